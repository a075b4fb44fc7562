/*
 * Prints the pitcher file as one list, walking on from number 001 until a read fails or number 999
 * comes up. A change of team name between two records starts the next roster, whose first line
 * also carries its number and team.
 */
#include "setup/roster_print.h"

#include "common/printer/page_control.h"
#include "common/printer/print_job_end.h"
#include "common/printer/print_line.h"
#include "common/records/display_edit.h"
#include "common/screen/screen_conventions.h"
#include "common/storage/indexed_file.h"
#include "setup/report_start.h"
#include "setup/roster_rules.h"

namespace tb::setup {
namespace {

// The number that ends the list when it is read.
constexpr Amount kLastPitcherNo = 999;

void print_headings(LinePageControl& page, std::string_view date) {
  page.print(3, PrintLine().at(1, "TALLYBOOK").at(24, "PITCHING ROSTERS").at(54, "As Of Date:").at(67, edited_date(date)));
  page.print(3, PrintLine().at(10, "ROSTER #").at(22, "TEAM NAME").at(36, "PITCHER #").at(50, "PITCHER NAME"));
}

PrintLine pitcher_line(const PitcherRecord& record) {
  return PrintLine()
      .at(38, zero_suppressed(record.get(pitcher::pitcher_no), 3))
      .at(50, record.get(pitcher::pitcher_name));
}

// A roster's first line carries its number and team; a new page comes first before
// rosters 04, 07, ... so that three rosters share a page.
void start_roster(LinePageControl& page, const PitcherRecord& record) {
  const int roster = int(record.get(pitcher::roster_no));
  if (roster_starts_page(roster)) page.new_page();
  page.print(1, pitcher_line(record).at(12, zero_suppressed(roster, 2)).at(22, record.get(pitcher::team_name)));
}

}  // namespace

void print_rosters(SetupCall& call) {
  Terminal& t = call.terminal();
  PitcherFile pitchers(call.office());
  PitcherRecord record;
  // This read comes before the print job is opened, so a missing 001 leaves no empty job; it also
  // sets the place from which read_next goes on.
  if (!pitchers.read("001", record).is_ok()) return;
  PrintJob job = call.platform.printer.open("pitching-rosters");
  show_printing(t);
  // The callback refers to `page` itself, so it must not run until the constructor has finished;
  // begin() is a separate step after it.
  LinePageControl page(job, [&] { print_headings(page, call.sched_date); });
  page.begin();
  start_roster(page, record);
  // A copy of the name, because the next read overwrites the record it came from.
  std::string team(record.get(pitcher::team_name));
  while (pitchers.read_next(record).is_ok() && record.get(pitcher::pitcher_no) != kLastPitcherNo) {
    if (record.get(pitcher::team_name) != team) {
      page.print(2, PrintLine());
      start_roster(page, record);
      team = record.get(pitcher::team_name);
    } else {
      page.print(1, pitcher_line(record));
    }
  }
  end_print_job(t, job);
  clear_message(t);
}

}  // namespace tb::setup
