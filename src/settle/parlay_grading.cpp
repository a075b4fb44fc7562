#include "settle/parlay_grading.h"

#include <array>

#include "common/records/wager.h"

namespace tb::settle {
namespace {

constexpr int kMostTeams = 6;

// One team of a parlay or teaser: the first team is the wager's own fields, team i > 0
// its leg entry i.
class Team {
 public:
  Team(CustRecord& wager, int index, bool teaser) : wager_(wager), index_(index), teaser_(teaser) {}

  Sport sport() const { return Sport::of(index_ == 0 ? wager_.get(cust::sport_code) : wager_.get(cust::leg_sport(index_))); }
  Amount team_no() const { return index_ == 0 ? wager_.get(cust::team_no) : wager_.get(cust::leg_team_no(index_)); }
  // "1" over, "2" under; every teaser team, and any other choice, is a side.
  Side side() const {
    if (teaser_) return Side::kSide;
    return side_of(index_ == 0 ? wager_.get(cust::side_choice)[0] : wager_.get(cust::leg_side_choice(index_))[0]);
  }
  bool is_total() const { return side() != Side::kSide; }

  Amount line() const {
    if (index_ > 0) return wager_.get(cust::leg_line(index_));
    return is_total() ? wager_.get(cust::wager_total) : wager_.get(cust::wager_line);
  }
  void move_line(Amount points) {
    if (index_ == 0) wager_.set(cust::wager_line, wager_.get(cust::wager_line) + points);
    else wager_.set(cust::leg_line(index_), wager_.get(cust::leg_line(index_)) + points);
  }

  // How the team stands against its line.
  TotalResult result(const GameScore& game) const {
    if (is_total()) return compare_total(combined_score(game.first, game.second), line(), side() == Side::kOver);
    auto [own, opponent] = own_scores(game, team_no());
    Amount margin = side_margin(own, opponent, line());
    if (margin == 0) return TotalResult::kTie;
    return margin > 0 ? TotalResult::kWon : TotalResult::kLost;
  }

 private:
  CustRecord& wager_;
  int index_;
  bool teaser_;
};

void set_odds(CustRecord& wager, Odds odds) {
  wager.set(cust::lay_odds, odds.lay10);
  wager.set(cust::take_odds, odds.take);
}

// A tie takes one team out. A 6-team parlay is never reduced and a teaser never below 2
// teams; a parlay down to one team (or none) is paid at the straight odds.
void lower_working_count(CustRecord& wager, int& working, bool teaser, int point_type, const SportOdds& odds) {
  if (teaser) {
    if (working <= 2) return;
    --working;
    set_odds(wager, odds.teaser_for(point_type, working));
    return;
  }
  if (working >= kMostTeams) return;
  --working;
  set_odds(wager, working >= 2 ? odds.parlay_for(working) : odds.straight);
}

}  // namespace

Verdict grade_parlay_or_teaser(CustRecord& wager, const GameBook& games, const OddsTable& table) {
  bool teaser = wager_kind(wager) == WagerKind::kTeaser;
  int count = int(wager.get(cust::team_count));
  const Sport sport = Sport::of(wager.get(cust::sport_code));
  const SportOdds* odds = table.find(sport);
  if (count < 2 || count > kMostTeams || !odds) return Verdict::kNotGraded;
  const std::optional<int> teaser_type = teaser ? teaser_point_type(wager) : 1;
  if (!teaser_type) return Verdict::kNotGraded;
  const Amount points = teaser ? teaser_points_of(wager).value_or(0) : 0;
  const int point_type = *teaser_type;
  bool collects = teaser ? odds->collect_teaser : odds->collect_parlay;

  std::array<std::optional<GameScore>, kMostTeams> game;
  bool missing_score = false;
  for (int i = 0; i < count; ++i) {
    Team team(wager, i, teaser);
    game[i] = games.score(team.sport(), team.team_no());
    if (!game[i]) missing_score = true;
  }
  if (teaser && count == 2 && missing_score) return Verdict::kNotGraded;
  if (teaser) Team(wager, 0, teaser).move_line(points);

  // First pass: ties.
  int working = count;
  bool lost = false;
  for (int i = 0; i < count; ++i) {
    if (!game[i]) continue;
    Team team(wager, i, teaser);
    if (teaser && i > 0) team.move_line(points);
    if (team.result(*game[i]) != TotalResult::kTie) continue;
    if (collects) lost = true;
    else if (teaser && count == 2) return Verdict::kPush;
    else lower_working_count(wager, working, teaser, point_type, *odds);
  }
  if (lost) return Verdict::kLost;
  if (working == 0) return Verdict::kPush;

  // Second pass: losses. A tie was dealt with above and lets the pass go on.
  for (int i = 0; i < count; ++i)
    if (game[i] && Team(wager, i, teaser).result(*game[i]) == TotalResult::kLost) return Verdict::kLost;
  return missing_score ? Verdict::kNotGraded : Verdict::kWon;
}

}  // namespace tb::settle
