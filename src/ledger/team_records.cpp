/*
 * Reads team records by sport, date and team number, and stores typed scores without undoing what
 * others changed in the same record.
 */
#include "ledger/team_records.h"

#include "common/program/unit_journal.h"
#include "common/records/journal_fields.h"
#include "common/storage/unit_of_work.h"

namespace tb::ledger {

bool read_team(LedgerCall& call, int team_no, LineRecord& record) {
  return call.line_file.read(line_key(call.sport, call.sched_date, team_no), record).is_ok();
}

bool of_working_date(const LedgerCall& call, const LineRecord& record) {
  return record.get(line::sport_code) == call.sport.code_text() &&
         record.get(line::sched_date) == call.sched_date;
}

bool store_team(LedgerCall& call, const LineRecord& record, std::initializer_list<DigitsField> typed) {
  UnitOfWork unit(call.platform.office);
  LineRecord on_file;
  if (!call.line_file.read(record.get(line::line_key), on_file).is_ok()) return false;
  const LineRecord before = on_file;
  // The fresh copy receives the listed fields alone. If typed holds just the final score,
  // everything else stays as read a moment ago.
  for (DigitsField field : typed) on_file.put_raw(field, record.raw(field));
  if (!call.line_file.rewrite(on_file).is_ok()) return false;
  // The journal row is noted before the commit and compares the record's bytes before and after
  // the typed fields went in.
  unit_journal(call.platform, "ledger")
      .note("score", kLineFileKind, on_file.get(line::line_key),
            changed_fields(line_fields(on_file), before.bytes(), on_file.bytes()));
  unit.commit();
  return true;
}

std::string pitcher_name(LedgerCall& call, int pitcher_no) {
  PitcherRecord pitcher;
  // Without an open pitcher file, as in sports other than baseball, the read is skipped and ten
  // blanks keep the column's width.
  if (!call.pitchers || !call.pitchers->read(digits_text(pitcher_no, 3), pitcher).is_ok())
    return std::string(10, ' ');
  return std::string(pitcher.get(pitcher::pitcher_name));
}

}  // namespace tb::ledger
