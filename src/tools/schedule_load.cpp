// `tallybook schedule FILE.csv`: the whole schedule in one unit of work, so a file refused
// at any line (a fault in the CSV, or a team already on file) leaves LINEFILE untouched.
#include "common/indexed_file.h"
#include "common/unit_of_work.h"
#include "tools/office_tools.h"
#include "tools/schedule_csv.h"

namespace tb {

void load_schedule(Office& office, std::istream& csv) {
  std::vector<ScheduledTeam> teams = read_schedule_csv(csv);
  UnitOfWork unit(office);
  LineFile file(office);
  file.open_input_output();
  for (const auto& team : teams)
    if (!file.write(team.record).is_ok())
      throw InputError("line " + std::to_string(team.line_no) + ", field team: " +
                       std::string(team.record.raw(line::line_key)) +
                       " is already on file; nothing of the schedule was written");
  file.close();
  unit.commit();
}

}  // namespace tb
