// `tallybook schedule FILE.csv`: the whole schedule in one unit of work, so a file refused
// at any line (a fault in the CSV, or a team already on file) leaves LINEFILE untouched.
#include <set>

#include "common/storage/indexed_file.h"
#include "common/storage/unit_of_work.h"
#include "tools/office_tools.h"
#include "tools/schedule_csv.h"

namespace tb {
namespace {

// A listed pitcher that PITCHERS does not hold would show a blank name and never match the
// starting pitcher typed with the score: loaded, but told.
void warn_of_unknown_pitchers(Office& office, const std::vector<ScheduledTeam>& teams,
                              std::vector<std::string>& warnings) {
  PitcherFile pitchers(office);
  PitcherRecord found;
  for (const auto& team : teams) {
    if (!Sport::of(team.record.raw(line::sport_code)).is_baseball() || team.record.get(line::pitcher_no) == 0)
      continue;
    const std::string_view pitcher_no = team.record.raw(line::pitcher_no);
    if (pitchers.read(pitcher_no, found).is_invalid_key())
      warnings.push_back("line " + std::to_string(team.line_no) + ", field pitcher: pitcher " +
                         std::string(pitcher_no) + " has no PITCHERS record (a blank name, never the starter)");
  }
}

}  // namespace

ScheduleLoaded load_schedule(Office& office, std::istream& csv) {
  std::vector<ScheduledTeam> teams = read_schedule_csv(csv);
  ScheduleLoaded loaded;
  UnitOfWork unit(office);
  LineFile file(office);
  std::set<std::string, std::less<>> dates;
  for (const auto& team : teams) {
    if (!file.write(team.record).is_ok())
      throw InputError("line " + std::to_string(team.line_no) + ", field team: " +
                       std::string(team.record.raw(line::line_key)) +
                       " is already on file; nothing of the schedule was written");
    dates.emplace(team.record.raw(line::sched_date));
  }
  warn_of_unknown_pitchers(office, teams, loaded.warnings);
  unit.commit();
  loaded.teams = int(teams.size());
  loaded.dates = int(dates.size());
  return loaded;
}

}  // namespace tb
