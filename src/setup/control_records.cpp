#include "setup/control_records.h"

#include "common/screen_conventions.h"
#include "common/unit_of_work.h"

namespace tb::setup {

std::optional<std::string> missing_control(LineFile& lines, std::span<const Sport> sports) {
  LineRecord control;
  for (Sport sport : sports)
    if (!lines.read(control_key(sport), control).is_ok()) return control_key(sport);
  return std::nullopt;
}

void show_missing_control(Terminal& terminal, const std::string& key) {
  acknowledge(terminal, "Control Record " + key + " Missing - Restore It With tallybook import LINEFILE");
}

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
