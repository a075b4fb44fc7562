/*
 * Checks that sport control records exist and changes one of them. change_control leaves the read,
 * change, rewrite and journal note to rewritten, which reports only success or failure. On failure
 * change_control then shows the missing-record message.
 */
#include "setup/control_records.h"

#include "common/program/unit_journal.h"
#include "common/records/journal_fields.h"
#include "common/screen/missing_control_message.h"
#include "common/storage/unit_of_work.h"

namespace tb::setup {

bool controls_on_file(Terminal& terminal, LineFile& lines, std::span<const Sport> sports) {
  auto missing = missing_control(lines, sports);
  if (missing) show_missing_control(terminal, *missing);
  return !missing;
}

namespace {

bool rewritten(Platform& platform, std::string_view function, LineFile& lines, Sport sport,
               const std::function<void(LineRecord&)>& change) {
  // Both failure returns leave before commit, and the unit ends with this function.
  UnitOfWork unit(platform.office);
  LineRecord control;
  if (!lines.read(control_key(sport), control).is_ok()) return false;
  // Copied before the change runs, so the journal note can compare old and new bytes.
  const LineRecord before = control;
  change(control);
  if (!lines.rewrite(control).is_ok()) return false;
  // Noted before commit, so the row belongs to the same unit as the rewrite.
  unit_journal(platform, "setup")
      .note(function, kLineFileKind, control.get(line::line_key),
            changed_fields(line_fields(control), before.bytes(), control.bytes()));
  unit.commit();
  return true;
}

}  // namespace

// The message waits for the operator only after the unit has ended.
bool change_control(Platform& platform, std::string_view function, Terminal& terminal, LineFile& lines, Sport sport,
                    const std::function<void(LineRecord&)>& change) {
  if (rewritten(platform, function, lines, sport, change)) return true;
  show_missing_control(terminal, control_key(sport));
  return false;
}

}  // namespace tb::setup
