#include "menu/board/board_games.h"

#include "common/records/team_pairing.h"
#include "common/storage/indexed_file.h"

namespace tb {
namespace {

std::string pitcher_name_of(PitcherFile& pitchers, Amount pitcher_no) {
  PitcherRecord pitcher;
  if (pitcher_no == 0 || !pitchers.read(digits_text(pitcher_no, pitcher::kKeyLength), pitcher).is_ok())
    return std::string(pitcher::pitcher_name.length, ' ');
  return std::string(pitcher.get(pitcher::pitcher_name));
}

// An even team joins the game its odd partner opened just before it.
void place(std::vector<BoardGame>& games, BoardTeam team) {
  const Amount team_no = team.record.get(line::team_no);
  if (is_odd_team(team_no)) {
    games.push_back({std::move(team), std::nullopt});
    return;
  }
  if (!games.empty() && !games.back().home && games.back().visitor &&
      games.back().visitor->record.get(line::team_no) == partner_of(team_no)) {
    games.back().home = std::move(team);
    return;
  }
  games.push_back({std::nullopt, std::move(team)});
}

}  // namespace

std::vector<BoardGame> board_games(Office& office, std::string_view sched_date, Sport sport) {
  LineFile lines(office);
  PitcherFile pitchers(office);
  std::vector<BoardGame> games;
  const std::string first_key = line_key(sport, sched_date, 0);
  if (lines.start(first_key, IndexedFile::StartMode::kNotLessThan).is_ok()) {
    LineRecord record;
    // The key orders by sport, then date, then team: the date's games stand together.
    while (lines.read_next(record).is_ok() && record.raw(line::line_key).starts_with(first_key.substr(0, 7))) {
      if (is_control_record(record)) continue;  // a date typed as 000000
      BoardTeam team{record, ""};
      if (sport.is_baseball()) team.pitcher_name = pitcher_name_of(pitchers, record.get(line::pitcher_no));
      place(games, std::move(team));
    }
  }
  return games;
}

}  // namespace tb
