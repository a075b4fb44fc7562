// A program as its callers see it: its name, its call order, and the functions it offers,
// each selected by a function code and a mode. A program's table of functions is written
// once, beside its dispatch, and the dispatch and the office menu both read it.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "common/program/call_parameters.h"
#include "common/program/platform.h"

namespace tb {

// What the menu asks the operator for before it calls a function; the rest of the
// parameters are the function's own or the program's defaults.
enum class Ask { kScheduleDate, kSport };

// One function of a program.
struct ProgramFunction {
  std::string_view choice;  // what the operator types on the menu: the office's code for it ("07P")
  std::string_view title;   // the function's title ("PRINT FINAL SCORES")
  std::string_view code;    // the function code that selects it ("07"); empty when the program has none
  std::string_view mode;    // the mode or option the menu passes ("P")
  bool any_mode = false;    // selected by its code whatever the mode, once the other modes are tried
  std::vector<Ask> asks = {};
  std::string_view way_out = {};  // how the operator ends it ("999 Ends Entry"), shown by the menu
  bool prints = false;            // it prints a report: the menu tells the print file afterwards
};

using FunctionTable = std::vector<ProgramFunction>;

// A program keeps its functions in a table of its own entries, each holding the function as
// it is `shown` and what the program runs for it; these two read any such table.

// The entry that `code` and `mode` select, or nothing: the other functions of the code are
// tried before one that takes any mode.
template <class Entry>
const Entry* find_function(const std::vector<Entry>& table, std::string_view code, std::string_view mode) {
  const Entry* any = nullptr;
  for (const Entry& entry : table) {
    if (entry.shown.code != code) continue;
    if (entry.shown.mode == mode) return &entry;
    if (entry.shown.any_mode && !any) any = &entry;
  }
  return any;
}

template <class Entry>
FunctionTable shown_of(const std::vector<Entry>& table) {
  FunctionTable shown;
  for (const Entry& entry : table) shown.push_back(entry.shown);
  return shown;
}

struct Program {
  std::string_view name;
  CallOrder order;
  // Runs one call; the program changes only the parameters it hands back.
  std::function<void(Platform&, CallParameters&)> call;
  const FunctionTable* functions = nullptr;  // none: the program offers nothing on the menu
  std::string_view summary = {};             // what it is for, one line of the command line's help
};

}  // namespace tb
