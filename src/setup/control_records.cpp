#include "setup/control_records.h"

#include "common/screen/missing_control_message.h"
#include "common/storage/unit_of_work.h"

namespace tb::setup {

bool controls_on_file(Terminal& terminal, LineFile& lines, std::span<const Sport> sports) {
  auto missing = missing_control(lines, sports);
  if (missing) show_missing_control(terminal, *missing);
  return !missing;
}

namespace {

bool rewritten(Office& office, LineFile& lines, Sport sport, const std::function<void(LineRecord&)>& change) {
  UnitOfWork unit(office);
  LineRecord control;
  if (!lines.read(control_key(sport), control).is_ok()) return false;
  change(control);
  if (!lines.rewrite(control).is_ok()) return false;
  unit.commit();
  return true;
}

}  // namespace

// The message waits for the operator only after the unit has ended.
bool change_control(Office& office, Terminal& terminal, LineFile& lines, Sport sport,
                    const std::function<void(LineRecord&)>& change) {
  if (rewritten(office, lines, sport, change)) return true;
  show_missing_control(terminal, control_key(sport));
  return false;
}

}  // namespace tb::setup
