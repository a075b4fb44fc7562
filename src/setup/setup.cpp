/*
 * Picks the work from the function code: 15 runs a report, 14 opens the odds menu with the date it
 * was given, and an empty code asks for the schedule date before opening the same menu. program()
 * describes these choices and passes the call parameters on to setup().
 */
#include "setup/setup.h"

#include "common/screen/date_dialog.h"
#include "setup/reports.h"
#include "setup/setup_header.h"
#include "setup/setup_menu.h"

namespace tb::setup {

void setup(Platform& platform, SetupState& state, const std::string& code, const std::string& sched_date,
           const std::string& option, bool on_own) {
  SetupCall call{platform, state, sched_date};
  if (code == "15") return run_report(call, option);
  if (code == "14") return setup_menu(call);
  // Reached with a code other than 14 or 15; only a start without a code goes on to the dialog.
  if (!on_own) return;
  setup_header(platform.terminal, call.sched_date);
  call.sched_date = schedule_date_dialog(platform.terminal, DateDialog::kSetup, call.sched_date);
  setup_menu(call);
}

const Program& program() {
  // The office's codes for the four faces of setup; the reports confirm or change the
  // schedule date in their own dialog.
  static const FunctionTable functions{
      {"14", "SETUP ODDS", "14", " "},
      {"15B", "TRANSACTION LISTING", "15", "B", false, {}, "", true},
      {"15C", "ACTION REPORT", "15", "C", false, {}, "", true},
      {"15", "PROFIT AND LOSS", "15", " ", true},
  };
  // Static, so the answers kept by the prompts last from one run of setup to the next within the
  // process.
  static SetupState kept;
  static const Program setup_program{
      "setup",
      {{Parameter::kCode, "", "function code 14 odds or 15 reports; none: its own menu"},
       {Parameter::kSchedDate, "", "schedule date YYMMDD"},
       {Parameter::kMode, " ", "with 15: B transaction listing, C action report, other profit and loss"}},
      [](Platform& platform, CallParameters& params) {
        setup(platform, kept, params.code, params.sched_date, params.mode, params.code.empty());
      },
      &functions,
      "odds tables, limits and options, pitcher rosters, the day's reports",
  };
  return setup_program;
}

}  // namespace tb::setup
