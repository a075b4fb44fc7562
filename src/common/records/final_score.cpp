/*
 * Compares scores as raw characters, so a blank baseball score becomes "0" and two spaces, still
 * below "000" because a space sorts before the digits.
 */
#include "common/records/final_score.h"

namespace tb {
namespace {

constexpr std::string_view kNoScore = "000";

}  // namespace

std::string score_file_score(const LineRecord& team) {
  if (Sport::of(team.get(line::sport_code)).is_baseball()) return std::string(1, '0').append(team.raw(line::baseball_score));
  return std::string(team.raw(line::final_score));
}

bool has_final_score(const LineRecord& odd_team, const LineRecord& opponent) {
  return score_file_score(odd_team) > kNoScore || score_file_score(opponent) > kNoScore;
}

}  // namespace tb
