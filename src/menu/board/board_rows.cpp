/*
 * Lays out a game as two rows of texts with their columns, visitor first, and supplies the
 * headings to match. game_rows settles once for the whole game whether scores appear and which row
 * carries the total, and team_row fills in one team accordingly. Baseball and the other sports
 * have separate column sets and separate rules for a value that isn't posted.
 */
#include "menu/board/board_rows.h"

#include "common/records/current_offer.h"
#include "common/records/display_edit.h"

namespace tb {
namespace {

constexpr std::string_view kOff = "OFF";  // nothing posted

// Other sports.
constexpr int kLineCol = 18, kLineWidth = 5;
constexpr int kLineChangesCol = 26;
constexpr int kTotalCol = 31, kTotalWidth = 5;
constexpr int kTotalChangesCol = 39;
constexpr int kScoreCol = 45, kScoreWidth = 3;
// Baseball.
constexpr int kPitcherCol = 18;
// A column and its width give the last position used: 29 with width 6 ends at 34, clear of the
// change count at 37.
constexpr int kMoneyLineCol = 29, kMoneyLineWidth = 6;
constexpr int kMoneyLineChangesCol = 37;
constexpr int kBaseballTotalCol = 42, kBaseballTotalWidth = 4;
constexpr int kPriceCol = 48;
constexpr int kBaseballTotalChangesCol = 58;
constexpr int kBaseballScoreCol = 64, kBaseballScoreWidth = 2;

// A text wider than the field is returned whole, not cut, and then runs on to the right.
std::string right_justified(std::string text, int width) {
  if (int(text.size()) >= width) return text;
  return std::string(width - text.size(), ' ') + text;
}

// Tenths with every digit: "4.5", "10.0".
std::string tenths(Amount magnitude) {
  // The number is edited into a wide field and its leading blanks are dropped, leaving alignment
  // to the caller.
  const std::string wide = edit_number(magnitude, {.width = 12, .decimals = 1});
  return wide.substr(wide.find_first_not_of(' '));
}
// The sign is written apart from the magnitude: -35 gives "-3.5", 70 gives "+7.0", and zero takes
// a plus.
std::string signed_tenths(Amount value) { return (value < 0 ? "-" : "+") + tenths(value < 0 ? -value : value); }
std::string signed_whole(Amount value) { return (value < 0 ? "-" : "+") + std::to_string(value < 0 ? -value : value); }

Amount score_of(Sport sport, const LineRecord& team) {
  return team.get(sport.is_baseball() ? line::baseball_score : line::final_score);
}

// One score above zero is enough to show both, so in a 7 to 0 game the losing team's row gets its
// score too. A game at 0 to 0 counts as not scored.
bool is_scored(Sport sport, const BoardGame& game) {
  return (game.visitor && score_of(sport, game.visitor->record) > 0) ||
         (game.home && score_of(sport, game.home->record) > 0);
}

BoardRow team_row(Sport sport, const BoardTeam& team, bool first_of_game, bool scored) {
  const LineRecord& r = team.record;
  BoardRow row{{2, zero_suppressed(r.get(line::team_no), 3)}, {7, std::string(r.get(line::team_name))}};
  if (sport.is_baseball()) {
    const Amount money_line = current_money_line(r);
    row.push_back({kPitcherCol, team.pitcher_name});
    // A money line of 0 means none is posted, and the run line takes its place: -15 becomes
    // "RL-1.5", which just fills the 6 positions.
    row.push_back({kMoneyLineCol, right_justified(money_line != 0 ? signed_whole(money_line)
                                                                  : "RL" + signed_tenths(r.get(line::run_line)),
                                                  kMoneyLineWidth)});
    row.push_back({kMoneyLineChangesCol, std::to_string(money_line_changes(r))});
    if (first_of_game) {
      const Amount total = current_baseball_total(r);
      row.push_back({kBaseballTotalCol, right_justified(total != 0 ? tenths(total) : std::string(kOff),
                                                        kBaseballTotalWidth)});
      if (total != 0) {
        // The price is shown only beside a posted total. A price of -110 on side 2 reads "-110
        // UN"; other sides read "OV".
        const TotalPrice price = current_total_price(r);
        row.push_back({kPriceCol, signed_whole(price.price) + (price.side == 2 ? " UN" : " OV")});
      }
      row.push_back({kBaseballTotalChangesCol, std::to_string(baseball_total_changes(r))});
    }
    if (scored) row.push_back({kBaseballScoreCol, zero_suppressed(score_of(sport, r), kBaseballScoreWidth)});
    return row;
  }
  // Here an absent line is an empty optional, not 0 as in baseball, so a line of 0 is shown as a
  // number and not as OFF.
  const std::optional<Amount> spread = current_line(r);
  row.push_back({kLineCol, right_justified(spread ? signed_tenths(*spread) : std::string(kOff), kLineWidth)});
  row.push_back({kLineChangesCol, std::to_string(line_changes(r))});
  if (first_of_game) {
    const std::optional<Amount> total = current_total(r);
    row.push_back({kTotalCol, right_justified(total ? tenths(*total) : std::string(kOff), kTotalWidth)});
    row.push_back({kTotalChangesCol, std::to_string(total_changes(r))});
  }
  if (scored) row.push_back({kScoreCol, zero_suppressed(score_of(sport, r), kScoreWidth)});
  return row;
}

}  // namespace

// The headings have their own literal columns, so moving a column constant means changing these as
// well. "LINE" at 19 ends at 22, where the 5 positions from 18 end.
BoardRow board_headings(Sport sport) {
  if (sport.is_baseball())
    return {{2, "TM#"},   {7, "TEAM NAME"}, {18, "PITCHER"}, {30, "LINE"}, {36, "CHG"},
            {41, "TOTAL"}, {48, "PRICE"},    {57, "CHG"},     {63, "SCORE"}};
  return {{2, "TM#"}, {7, "TEAM NAME"}, {19, "LINE"}, {25, "CHG"}, {31, "TOTAL"}, {38, "CHG"}, {44, "SCORE"}};
}

std::vector<BoardRow> game_rows(Sport sport, const BoardGame& game) {
  const bool scored = is_scored(sport, game);
  // The total goes on the first team present: the home row carries it only when there is no
  // visitor. A missing team still yields an empty row, because print_board reads both entries.
  return {game.visitor ? team_row(sport, *game.visitor, true, scored) : BoardRow{},
          game.home ? team_row(sport, *game.home, !game.visitor, scored) : BoardRow{}};
}

}  // namespace tb
