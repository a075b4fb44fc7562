#include "tools/programs.h"

#include "ledger/ledger.h"
#include "settle/settle.h"

namespace tb {
namespace {

ProgramEntry ledger_entry() {
  // The score functions confirm or change the schedule date in their own dialog.
  const std::vector<Ask> sport{Ask::kSport};
  return {
      "ledger",
      [](const Clock& clock) { return std::vector<std::string>{"06", clock.yymmdd(), "1", " "}; },
      [](Platform& platform, std::vector<std::string>& p) { ledger(platform, p[0], p[1], p[2], p[3]); },
      {.code = 0, .sched_date = 1, .sport = 2, .mode = 3},
      {
          {"06", "ENTER FINAL SCORES", "06", " ", sport},
          {"07D", "VERIFY ENTERED SCORES", "07", "D", sport},
          {"07P", "PRINT FINAL SCORES", "07", "P", sport},
          {"08", "ACCOUNT FILE ADD", "08", " ", {}},
          {"09V", "ACCOUNT FILE VERIFY", "09", "V", {}},
          {"09D", "ACCOUNT DELETION", "09", "D", {}},
          {"09", "ACCOUNT EDITING", "09", " ", {}},
          {"10", "ACCOUNT FILE PRINT", "10", "P", {Ask::kScheduleDate}},
      },
  };
}

// The run confirms or changes its date in its own dialog.
ProgramEntry settle_entry() {
  return {
      "settle",
      [](const Clock& clock) { return std::vector<std::string>{"  ", clock.yymmdd(), " ", " "}; },
      [](Platform& platform, std::vector<std::string>& p) { settle(platform, p[0], p[1], p[2], p[3]); },
      {.sched_date = 1},
      {{"S", "SETTLE WAGERS", "", "", {}}},
  };
}

}  // namespace

const std::vector<ProgramEntry>& programs() {
  static const std::vector<ProgramEntry> table = {ledger_entry(), settle_entry()};
  return table;
}

const ProgramEntry* find_program(std::string_view name) {
  for (const auto& entry : programs())
    if (entry.name == name) return &entry;
  return nullptr;
}

}  // namespace tb
