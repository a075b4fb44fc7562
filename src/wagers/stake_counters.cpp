/*
 * Adds a wager's stake, or a team's share of it, to the counters in that team's line record.
 * add_wager_team() picks the function for the kind of wager, and the functions for parlays and
 * teasers build on those for single bets. They change the record in memory only and report whether
 * the sums fit and a slot was found. After a false answer the record may be partly changed, so the
 * caller must not store it.
 */
#include "wagers/stake_counters.h"

#include "wagers/leg_share.h"
#include "wagers/line_slots.h"

namespace tb::wagers {
namespace {

// The largest magnitude `width` digits hold.
constexpr Amount most_for(std::size_t width) {
  // A width of 3 gives 1000 - 1 = 999.
  Amount most = 1;
  for (std::size_t i = 0; i < width; ++i) most *= 10;
  return most - 1;
}

bool add(LineRecord& team, LastDigitSignedField counter, Amount amount) {
  Amount sum = team.get(counter) + amount;
  // The sum is set before its range is known, so a false answer does not mean the counter was left
  // alone.
  team.set(counter, sum);
  return sum >= -most_for(counter.length) && sum <= most_for(counter.length);
}

// Each counter is added to even when an earlier one overflowed, so the caller sees one answer.
bool both(bool first, bool second) { return first && second; }

bool add_line_action(LineRecord& team, Amount amount, Amount line) {
  // Slot 0 means no slot holds this line; the test then stops before add() is reached.
  int k = slot_for_line(team, line);
  return k != 0 && add(team, line::slot_line_action(k), amount);
}

// Over stakes at total k are in slot k, under stakes in slot k + 4.
bool add_total_action(LineRecord& team, Amount amount, Side side, Amount total) {
  int k = slot_for_total(team, total);
  return k != 0 &&
         add(team, line::slot_total_action(side == Side::kUnder ? k + int(line::kTotalSlots) : k), amount);
}

}  // namespace

bool add_straight_stake(LineRecord& team, Amount stake, bool layoff, Amount at) {
  // A layoff stake of 100 adds 100 to the handle but takes 100 off the action at the line.
  return both(add(team, line::straight_handle, stake), add_line_action(team, layoff ? -stake : stake, at));
}

bool add_total_stake(LineRecord& team, Amount stake, Side side, Amount at) {
  return both(add(team, line::total_handle, stake), add_total_action(team, stake, side, at));
}

bool add_baseball_side_stake(LineRecord& team, Amount stake, bool layoff) {
  // Counts at the slot of the current money line, as no price is passed in.
  return both(add(team, line::straight_handle, stake),
              add(team, line::ml_action(current_ml_slot(team)), layoff ? -stake : stake));
}

bool add_baseball_total_stake(LineRecord& team, Amount stake, Side side) {
  int k = current_bb_total_slot(team);
  auto action = side == Side::kUnder ? line::bb_under_action(k) : line::bb_over_action(k);
  return both(add(team, line::total_handle, stake), add(team, action, stake));
}

bool add_parlay_share(LineRecord& team, Amount share, Side side, Amount at) {
  // A side's share goes to the parlay handle and the action at the line, but not to the straight
  // handle. An over or under share goes to the total handle as well.
  bool fits = add(team, line::parlay_handle, share);
  if (side == Side::kSide) return both(fits, add_line_action(team, share, at));
  return both(fits, add_total_stake(team, share, side, at));
}

bool add_teaser_share(LineRecord& team, Amount share, Amount at) {
  // The share is counted in two handles, teaser and straight. It passes false for layoff, so it
  // always adds to the action, whatever the account.
  return both(add(team, line::teaser_handle, share), add_straight_stake(team, share, false, at));
}

bool add_baseball_parlay_share(LineRecord& team, Amount share) {
  return both(add(team, line::parlay_handle, share), add_baseball_side_stake(team, share, false));
}

bool add_wager_team(LineRecord& team, const WagerValue& wager, const WagerTeam& wagered) {
  // Matters only to straight bets and baseball sides; the other kinds are counted alike for every
  // account.
  const bool layoff = is_layoff_account(wager.acct_no);
  const Amount share = leg_share(wager.stake, wager.team_count);
  switch (wager.kind) {
    case WagerKind::kStraight: return add_straight_stake(team, wager.stake, layoff, wagered.counted_at);
    case WagerKind::kTotal: return add_total_stake(team, wager.stake, wagered.side, wagered.counted_at);
    case WagerKind::kBaseballSide: return add_baseball_side_stake(team, wager.stake, layoff);
    case WagerKind::kBaseballTotal: return add_baseball_total_stake(team, wager.stake, wagered.side);
    case WagerKind::kParlay: return add_parlay_share(team, share, wagered.side, wagered.counted_at);
    case WagerKind::kTeaser: return add_teaser_share(team, share, wagered.counted_at);
    case WagerKind::kBaseballParlay: return add_baseball_parlay_share(team, share);
    case WagerKind::kNotGraded: break;
  }
  return true;  // never taken: it counts nothing
}

}  // namespace tb::wagers
