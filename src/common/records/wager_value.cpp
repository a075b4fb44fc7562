#include "common/records/wager_value.h"

namespace tb {
namespace {

std::string_view type_code(const WagerValue& wager) {
  switch (wager.kind) {
    case WagerKind::kStraight: return wager_type::kStraight;
    case WagerKind::kTotal: return wager_type::kTotal;
    case WagerKind::kParlay:
    case WagerKind::kBaseballParlay: return wager_type::kParlay;
    case WagerKind::kTeaser: return wager_type::kTeaser;
    case WagerKind::kBaseballSide: return baseball_side_type(wager.condition);
    case WagerKind::kBaseballTotal: return baseball_total_type(wager.condition);
    case WagerKind::kNotGraded: break;
  }
  return "";
}

// The first team's line (a side) or total (over, under) and the odds, sports 1 to 5 and 7.
void put_first_team(CustRecord& record, const WagerValue& wager) {
  const WagerTeam& first = wager.teams.front();
  const bool side = first.side == Side::kSide;
  record.set(cust::wager_line, side ? first.taken_at : 0);
  record.set(cust::wager_total, side ? 0 : first.taken_at);
  record.set(cust::lay_odds, wager.lay_odds);
  record.set(cust::take_odds, wager.take_odds);
}

// The further teams of a parlay or teaser, sports 1 to 5 and 7, in leg entries 1 onward;
// a teaser's legs carry its points option where a parlay's carry their side.
void put_further_legs(CustRecord& record, const WagerValue& wager) {
  const char teaser_option = teaser_points_option(wager.point_type);
  for (std::size_t i = 1; i < wager.teams.size(); ++i) {
    const WagerTeam& team = wager.teams[i];
    const int j = int(i);
    record.put_raw(cust::leg_sport(j), team.sport.code_text());
    record.set(cust::leg_team_no(j), team.team_no);
    record.set(cust::leg_team_name(j), team.name);
    const char choice = wager.kind == WagerKind::kTeaser ? teaser_option : side_code(team.side);
    record.put_raw(cust::leg_side_choice(j), std::string(1, choice));
    record.set(cust::leg_line(j), team.taken_at);
  }
}

void put_pitchers(CustRecord& record, const ListedPitchers& pitchers) {
  record.set(cust::even_pitcher, pitchers.home);
  record.set(cust::odd_pitcher, pitchers.visitor);
}

// A baseball side stands on its money line, or on its run line when the money line is zero.
void put_baseball_side(CustRecord& record, const WagerTeam& team) {
  put_pitchers(record, team.pitchers);
  record.set(cust::ml_price, team.price);
  if (team.price == 0) record.set(cust::bb_line, team.taken_at);
}

void put_baseball_total(CustRecord& record, const WagerTeam& team) {
  put_pitchers(record, team.pitchers);
  record.set(cust::bb_line, team.taken_at);
  record.set(cust::bb_total_price, team.price);
}

// Every team of a baseball parlay, the first included, in baseball leg entries 1 onward:
// each a side at its money line times ten, or at its run line when the money line is zero.
void put_baseball_legs(CustRecord& record, const WagerValue& wager) {
  for (std::size_t i = 0; i < wager.teams.size(); ++i) {
    const WagerTeam& team = wager.teams[i];
    const int j = int(i) + 1;
    record.put_raw(cust::bb_leg_sport(j), team.sport.code_text());
    record.set(cust::bb_leg_team_no(j), team.team_no);
    record.set(cust::bb_leg_team_name(j), team.name);
    record.put_raw(cust::bb_leg_side_choice(j), std::string(1, side_code(Side::kSide)));
    record.set(cust::bb_leg_price(j), team.price != 0 ? team.price * 10 : team.taken_at);
    record.set(cust::bb_leg_even_pitcher(j), team.pitchers.home);
    record.set(cust::bb_leg_odd_pitcher(j), team.pitchers.visitor);
  }
  record.put_raw(cust::bb_parlay_tail, "+000000");
}

}  // namespace

CustRecord wager_record(const WagerValue& wager, int wager_seq, Amount entry_time) {
  const WagerTeam& first = wager.teams.front();
  CustRecord record = new_wager_record({wager.acct_no, wager.sched_date, first.sport, first.team_no, wager_seq,
                                        first.name, type_code(wager), wager.stake, entry_time});
  record.set(cust::team_count, wager.team_count);
  record.put_raw(cust::side_choice, std::string(1, side_code(first.side)));
  record.put_raw(cust::wager_status, std::string(1, status_for_stake(wager.stake)));
  switch (wager.kind) {
    case WagerKind::kStraight:
    case WagerKind::kTotal: put_first_team(record, wager); break;
    case WagerKind::kParlay:
    case WagerKind::kTeaser:
      put_first_team(record, wager);
      put_further_legs(record, wager);
      break;
    case WagerKind::kBaseballSide: put_baseball_side(record, first); break;
    case WagerKind::kBaseballTotal: put_baseball_total(record, first); break;
    case WagerKind::kBaseballParlay: put_baseball_legs(record, wager); break;
    case WagerKind::kNotGraded: break;
  }
  return record;
}

}  // namespace tb
