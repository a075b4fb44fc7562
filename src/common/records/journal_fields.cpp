/*
 * Builds one table of named byte ranges for each record layout and picks the table that fits a
 * given record. The same bytes mean different things in different layouts, so cust_fields and
 * line_fields settle the record's kind and sport before they hand out a table. The tables are
 * function-local statics, built on first use and unchanged afterwards, which keeps the returned
 * spans and field pointers valid while the program runs. Renaming a field here affects reading
 * too: wager_field_named finds fields by these same names.
 */
#include "common/records/journal_fields.h"

#include <deque>
#include <string>
#include <vector>

namespace tb {
namespace {

// An odds pair as one field: LAY and TK side by side ("11010").
DigitsField whole(line::OddsField odds) { return {odds.lay.offset, odds.lay.length + odds.take.length}; }

// A table built once: its numbered names are kept beside it for as long as the program runs.
// Its fields name its own strings: it is moved (a moved deque keeps its strings where they
// are), never copied.
class Table {
 public:
  Table() = default;
  Table(Table&&) = default;
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;
  template <class F>
  Table& add(std::string_view name, F field) {
    // Only a view of the name is stored, so it must be a literal or a string held in names_.
    fields_.push_back({name, field.offset, field.length});
    return *this;
  }
  template <class F>
  Table& add(std::string_view name, int number, F field) {
    return add(numbered(name, number), field);
  }
  // The pair is journaled as one five-byte field, which works because odds_at puts the take odds
  // directly behind the lay odds.
  Table& add(std::string_view name, int number, line::OddsField odds) { return add(name, number, whole(odds)); }
  // "leg_line_2": the name kept for as long as the table.
  std::string_view numbered(std::string_view name, int number) {
    // Adding at the end of a deque leaves its earlier strings in place. A vector could relocate
    // them as it grows, and the views already stored in fields_ would dangle.
    return names_.emplace_back(std::string(name) + "_" + std::to_string(number));
  }
  FieldTable fields() const { return fields_; }

 private:
  std::deque<std::string> names_;
  std::vector<NamedField> fields_;
};

Table master_table() {
  Table t;
  t.add("ytd_amount", cust::ytd_amount).add("acct_name", cust::acct_name).add("balance", cust::balance);
  t.add("as_of_date", cust::as_of_date).add("last_activity", cust::last_activity);
  return t;
}

// Every wager's fields before its kind's area.
Table wager_start() {
  Table t;
  // The key in bytes 0 to 14 is left out of the table, as a journal row has its own field for it.
  t.add("wager_team_name", cust::wager_team_name).add("wager_type", cust::wager_type);
  t.add("team_count", cust::team_count).add("side_choice", cust::side_choice).add("stake", cust::stake);
  t.add("entry_time", cust::entry_time).add("sched_date_text", cust::sched_date_text);
  return t;
}

Table& wager_end(Table& t) { return t.add("result_amount", cust::result_amount).add("wager_status", cust::wager_status); }

Table wager_table() {
  Table t = wager_start();
  // Five legs of 17 bytes fill bytes 45 to 129, and the line, total and odds follow from 130 to
  // 142. A teaser's points option is byte 56, so a change of it appears under leg_side_choice_1.
  for (int j = 1; j <= 5; ++j) {
    t.add("leg_sport", j, cust::leg_sport(j)).add("leg_team_no", j, cust::leg_team_no(j));
    t.add("leg_team_name", j, cust::leg_team_name(j)).add("leg_side_choice", j, cust::leg_side_choice(j));
    t.add("leg_line", j, cust::leg_line(j));
  }
  t.add("wager_line", cust::wager_line).add("wager_total", cust::wager_total);
  t.add("lay_odds", cust::lay_odds).add("take_odds", cust::take_odds);
  wager_end(t);
  return t;
}

Table baseball_table() {
  Table t = wager_start();
  t.add("even_pitcher", cust::even_pitcher).add("odd_pitcher", cust::odd_pitcher);
  t.add("ml_price", cust::ml_price).add("bb_line", cust::bb_line).add("bb_total_price", cust::bb_total_price);
  wager_end(t);
  return t;
}

Table baseball_parlay_table() {
  Table t = wager_start();
  // These legs are 22 bytes long and include the first team, so four of them fill bytes 45 to 132.
  // Their names partly repeat those of the 17-byte legs at other offsets: leg_sport_2 is byte 67
  // here and byte 62 there.
  for (int j = 1; j <= 4; ++j) {
    t.add("leg_sport", j, cust::bb_leg_sport(j)).add("leg_team_no", j, cust::bb_leg_team_no(j));
    t.add("leg_team_name", j, cust::bb_leg_team_name(j)).add("leg_side_choice", j, cust::bb_leg_side_choice(j));
    t.add("leg_price", j, cust::bb_leg_price(j)).add("leg_even_pitcher", j, cust::bb_leg_even_pitcher(j));
    t.add("leg_odd_pitcher", j, cust::bb_leg_odd_pitcher(j)).add("leg_total_price", j, cust::bb_leg_total_price(j));
  }
  wager_end(t);
  return t;
}

// The limits, options and run totals every control record has.
Table& control_end(Table& t) {
  t.add("straight_imbalance", line::straight_imbalance).add("total_imbalance", line::total_imbalance);
  // Eight totals of nine bytes run from 127 to 198, right up to the hockey line style at 199.
  for (int k = 1; k <= int(line::kRunTotals); ++k) t.add("run_totals", k, line::run_totals(k));
  return t.add("hockey_line_style", line::hockey_line_style).add("collect_on_ties", line::collect_on_ties);
}

Table control_table() {
  Table t;
  t.add("straight_odds", whole(line::straight_odds)).add("total_odds", whole(line::total_odds));
  // The number in the name is the count of teams, not a position: parlay_odds_3 is the second
  // pair, at byte 25.
  for (int n = 2; n <= 5; ++n) t.add("parlay_odds", n, line::parlay_odds(n));
  // These names carry two numbers, point type and then teams: teaser_odds_2_3 starts at 40 + 25 +
  // 5 = 70. The inner name is itself kept in names_.
  for (int p = 1; p <= kTeaserPointTypes; ++p)
    for (int n = 2; n <= 6; ++n) t.add(t.numbered("teaser_odds", p), n, line::teaser_odds(p, n));
  control_end(t);
  return t;
}

// The baseball record holds no odds: its prices live in the team records.
Table baseball_control_table() {
  Table t;
  t.add("baseball_line", line::baseball_line);
  control_end(t);
  return t;
}

// A team's final score and the stakes wager entry counted on it (so that a cancelled
// wager takes back exactly what it added).
Table team_table() {
  Table t;
  // Only the stakes in a slot are named, so a change of the posted line or total yields no item.
  for (int k = 1; k <= int(line::kLineSlots); ++k) t.add("slot_line_action", k, line::slot_line_action(k));
  for (int k = 1; k <= int(line::kLineSlots); ++k) t.add("slot_total_action", k, line::slot_total_action(k));
  t.add("final_score", line::final_score).add("straight_handle", line::straight_handle);
  t.add("total_handle", line::total_handle).add("parlay_handle", line::parlay_handle);
  t.add("teaser_handle", line::teaser_handle);
  return t;
}

Table baseball_team_table() {
  Table t;
  for (int k = 1; k <= int(line::kMoneyLineSlots); ++k) t.add("ml_action", k, line::ml_action(k));
  for (int k = 1; k <= int(line::kBaseballTotalSlots); ++k) {
    t.add("bb_over_action", k, line::bb_over_action(k)).add("bb_under_action", k, line::bb_under_action(k));
  }
  t.add("baseball_score", line::baseball_score).add("straight_handle", line::straight_handle);
  t.add("total_handle", line::total_handle).add("parlay_handle", line::parlay_handle);
  // The pitcher number occupies bytes 219 to 221, the second half of the teaser handle in other
  // sports, which is why this table has no teaser handle.
  t.add("pitcher_no", line::pitcher_no);
  return t;
}


const Table& wager() {
  static const Table table = wager_table();
  return table;
}
const Table& baseball() {
  static const Table table = baseball_table();
  return table;
}
const Table& baseball_parlay() {
  static const Table table = baseball_parlay_table();
  return table;
}

}  // namespace

FieldTable cust_fields(const CustRecord& record) {
  static const Table master = master_table();
  // The master test comes first because byte 10 of a master is a zero of its key, not a sport. The
  // wrong table would misread money: bytes 29 to 35 are a master's balance, but part of the stake
  // and the entry time in a wager.
  if (is_master(record)) return master.fields();
  if (!Sport::of(record.get(cust::sport_code)).is_baseball()) return wager().fields();
  return record.get(cust::wager_type) == "PAR" ? baseball_parlay().fields() : baseball().fields();
}

const NamedField* wager_field_named(Sport sport, std::string_view name) {
  if (!sport.is_baseball()) return field_named(wager().fields(), name);
  // The search order does not affect the bytes found: the names both tables share are the common
  // start and end fields, which have the same offsets in each.
  const NamedField* field = field_named(baseball().fields(), name);
  return field ? field : field_named(baseball_parlay().fields(), name);
}

FieldTable line_fields(const LineRecord& record) {
  static const Table control = control_table(), baseball_control = baseball_control_table(), team = team_table(),
                     baseball_team = baseball_team_table();
  const bool baseball = Sport::of(record.get(line::sport_code)).is_baseball();
  // A control record carries its sport in byte 0 as a team record does, so both tests are needed
  // to choose among the four tables.
  if (is_control_record(record)) return baseball ? baseball_control.fields() : control.fields();
  return baseball ? baseball_team.fields() : team.fields();
}

}  // namespace tb
