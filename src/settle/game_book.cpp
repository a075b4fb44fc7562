/*
 * Keeps scores and starting pitchers in two maps and answers the grading's lookups from them.
 * Scores are filed by sport and odd team, so either team of a game finds the same entry, while
 * pitchers are filed by each team's own number. load_game_book fills the maps before any lookup,
 * and a later record with the same key replaces the earlier one.
 */
#include "settle/game_book.h"

#include <algorithm>

namespace tb::settle {
namespace {

std::string score_key(Sport sport, Amount odd_team) {
  // Team 12 of sport "6" belongs to odd team 11, so its key is "6011".
  std::string key = digits_text(odd_team, 3);
  key.insert(key.begin(), sport.code());
  return key;
}

}  // namespace

void GameBook::add_score(const ScoreRecord& record) {
  scores_[std::string(record.get(score::score_key))] = {read_digits(record.get(score::first_team_score)),
                                                          read_digits(record.get(score::second_team_score))};
}

void GameBook::add_team_line(const LineRecord& record) {
  pitchers_[record.get(line::team_no)] = record.get(line::pitcher_no);
}

std::optional<GameScore> GameBook::score(Sport sport, Amount team_no) const {
  Amount odd = odd_team_of(team_no);
  if (odd < 0) return std::nullopt;
  auto it = scores_.find(score_key(sport, odd));
  if (it == scores_.end()) return std::nullopt;
  return it->second;
}

std::optional<Amount> GameBook::baseball_pitcher(Amount team_no) const {
  auto it = pitchers_.find(team_no);
  if (it == pitchers_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::pair<Sport, Amount>> GameBook::games() const {
  std::vector<std::pair<Sport, Amount>> games;
  for (const auto& [key, score] : scores_)
    if (const Amount odd = read_digits(key.substr(1)); odd != 0)  // the score file's leading record is no game
      games.emplace_back(Sport(key[0]), odd);
  for (const auto& [team_no, pitcher] : pitchers_) games.emplace_back(kBaseball, odd_team_of(team_no));
  auto order = [](const std::pair<Sport, Amount>& a, const std::pair<Sport, Amount>& b) {
    return std::pair(a.first.code(), a.second) < std::pair(b.first.code(), b.second);
  };
  // A game can be listed up to three times, by its score and by each team's pitcher. The maps have
  // no order and unique drops only neighbours, so the sort must come first.
  std::sort(games.begin(), games.end(), order);
  games.erase(std::unique(games.begin(), games.end()), games.end());
  return games;
}

OwnScores own_scores(const GameScore& game, Amount team_no) {
  // The first score is the odd team's, so the pair is turned round for an even team.
  if (is_odd_team(team_no)) return {game.first, game.second};
  return {game.second, game.first};
}

GameBook load_game_book(ScoreFile& scores, LineFile& lines, std::string_view run_date) {
  GameBook book;
  ScoreRecord score;
  while (scores.read_next(score).is_ok()) book.add_score(score);

  // The baseball team records of the run date: key "6" + date + team.
  std::string prefix(kBaseball.code_text());
  prefix.append(run_date);
  LineRecord team;
  // Keys are in order, so the first one without the prefix ends the date's records.
  if (lines.start(prefix, IndexedFile::StartMode::kNotLessThan).is_ok()) {
    while (lines.read_next(team).is_ok() && team.get(line::line_key).starts_with(prefix)) book.add_team_line(team);
  }
  return book;
}

}  // namespace tb::settle
