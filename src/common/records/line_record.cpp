/*
 * Builds the keys of the schedule file and fills a new team record with its starting values. The
 * key goes in first, then the name, then the fields of the sport's own layout, and last the
 * handles that both layouts keep at the same place.
 */
#include "common/records/line_record.h"

namespace tb {

std::string line_key(Sport sport, std::string_view sched_date, int team_no) {
  // The date must be six characters, or the team number misses bytes 7 to 9. Padding makes team 7
  // "007", so keys sort by team number within a date.
  return std::string(1, sport.code()) + std::string(sched_date) + digits_text(team_no, 3);
}

std::string control_key(Sport sport) { return std::string(1, sport.code()) + "000000000"; }

bool is_control_record(const LineRecord& record) {
  return record.get(line::sched_date) == "000000" && record.raw(line::team_no) == "000";
}

LineRecord new_team_record(Sport sport, std::string_view sched_date, int team_no, std::string_view name) {
  LineRecord record;
  record.put_raw(line::line_key, line_key(sport, sched_date, team_no));
  record.set(line::team_name, name);
  if (sport.is_baseball()) {
    for (int k = 1; k <= int(line::kMoneyLineSlots); ++k) {
      record.set(line::ml_price(k), 0);
      record.set(line::ml_action(k), 0);
    }
    record.set(line::run_line, 0);
    for (int k = 1; k <= int(line::kBaseballTotalSlots); ++k) {
      record.set(line::bb_total(k), 0);
      record.set(line::bb_over_action(k), 0);
      record.set(line::bb_under_action(k), 0);
    }
    for (int k = 1; k <= int(line::kTotalPrices); ++k) {
      record.set(line::total_price(k), 0);
      // The side starts at 1, over, because 0 is neither of its two values.
      record.set(line::total_price_side(k), 1);
    }
    // The current slot starts at 1 even with none used, since slots are numbered from 1.
    record.set(line::cur_ml_slot, 1);
    record.set(line::ml_slots_used, 0);
    record.set(line::cur_bb_total_slot, 1);
    record.set(line::bb_total_slots_used, 0);
    record.set(line::cur_total_price, 1);
    record.set(line::baseball_score, 0);
    record.set(line::pitcher_no, 0);
  } else {
    for (int k = 1; k <= int(line::kLineSlots); ++k) {
      record.put_raw(line::slot_line(k), line::kNoLine);
      record.set(line::slot_line_action(k), 0);
      record.put_raw(line::slot_total(k), line::kNoTotal);
      record.set(line::slot_total_action(k), 0);
    }
    record.set(line::cur_line_slot, 1);
    record.set(line::cur_total_slot, 1);
    record.set(line::line_slots_used, 0);
    record.set(line::total_slots_used, 0);
    record.set(line::final_score, 0);
    // Set only in this branch: in baseball these bytes overlap the pitcher number at 219.
    record.set(line::teaser_handle, 0);
  }
  record.set(line::straight_handle, 0);
  record.set(line::total_handle, 0);
  record.set(line::parlay_handle, 0);
  return record;
}

}  // namespace tb
