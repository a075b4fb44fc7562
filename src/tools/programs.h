// The five programs as the command line and the office menu call them: each by its name,
// with its call parameters in order and the defaults for those not given, and the
// functions it offers on the office menu.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform.h"

namespace tb {

// What the menu asks the operator for before it calls a function; the rest of the
// parameters are the function's own or the program's defaults.
enum class Ask { kScheduleDate, kSport };

// One function of a program as the menu lists it.
struct ProgramFunction {
  std::string_view choice;  // what the operator types: the office's code for it ("06", "07P", "A")
  std::string_view title;   // the function's title ("ENTER FINAL SCORES")
  std::string_view code;    // the function code passed, if the program takes one ("07")
  std::string_view mode;    // the mode or option passed, if the program takes one ("P")
  std::vector<Ask> asks;
};

// Where each kind of parameter stands in a program's call order; -1: the program has none.
struct ParameterPlaces {
  int code = -1, sched_date = -1, sport = -1, mode = -1;
};

// A program joins the command line and the menu with one entry in programs.cpp, e.g.
//   {"settle", defaults, call, {.sched_date = 1}, {{"S", "SETTLE WAGERS", "", "", {}}}}
struct ProgramEntry {
  std::string_view name;
  // The parameters in call order, with defaults for the ones not given.
  std::function<std::vector<std::string>(const Clock&)> defaults;
  // Calls the program with the parameters by reference; it may change only what it is allowed to.
  std::function<void(Platform&, std::vector<std::string>&)> call;
  ParameterPlaces places = {};
  std::vector<ProgramFunction> functions = {};
};

// The programs built so far, in the office's order.
const std::vector<ProgramEntry>& programs();
const ProgramEntry* find_program(std::string_view name);

}  // namespace tb
