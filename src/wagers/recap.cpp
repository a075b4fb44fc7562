#include "wagers/recap.h"

#include "common/records/display_edit.h"
#include "common/records/teaser_points.h"
#include "common/screen/list_pager.h"
#include "wagers/entry_forms.h"
#include "wagers/entry_messages.h"

namespace tb::wagers {
namespace {

// Columns of a recap line.
namespace col {
inline constexpr int kSport = 3;
inline constexpr int kTeam = 9;
inline constexpr int kName = 16;
inline constexpr int kType = 28;
inline constexpr int kStake = 31;
inline constexpr int kTeamCount = 43;
inline constexpr int kMarker = 48;
inline constexpr int kLine = 54;
inline constexpr int kTotal = 62;
inline constexpr int kTime = 69;
}  // namespace col

// A wager shown on a row below this one ends its page: the recap waits after it. A further
// leg goes no lower than kLastLegRow; the page waits before a leg that would.
inline constexpr int kLastWagerRow = 12;
inline constexpr int kLastLegRow = 13;

struct RecapLine {
  char sport = ' ';
  Amount team_no = 0;
  std::string name, type, stake, team_count, marker, line, total, time;
};

bool is_graded(const CustRecord& wager) {
  char status = wager.get(cust::wager_status)[0];
  return status == cust::kGraded || status == cust::kPosted;
}

std::string side_or_total_marker(char side_choice) {
  if (side_choice == '1') return "OV";
  if (side_choice == '2') return "UN";
  return "  ";
}

// The line of the wager itself (its first team).
RecapLine wager_line(const CustRecord& wager) {
  RecapLine out;
  Sport sport = Sport::of(wager.get(cust::sport_code));
  std::string_view type = wager.get(cust::wager_type);
  char side = wager.get(cust::side_choice)[0];
  out.sport = sport.code();
  out.team_no = wager.get(cust::team_no);
  out.name = std::string(wager.get(cust::wager_team_name));
  out.type = std::string(type);
  out.stake = edit_number(wager.get(cust::stake), {9, true, true, true});
  Amount team_count = wager.get(cust::team_count);
  out.team_count = team_count == 0 ? " " : std::to_string(team_count);
  Amount hhmm = wager.get(cust::entry_time);
  out.time = digits_text(hhmm / 100, 2) + ":" + digits_text(hhmm % 100, 2);
  if (sport.is_baseball() && type == "PAR") {
    Amount price = wager.get(cust::bb_leg_price(1));
    out.line = price >= 90 || price <= -90 ? price_form(price / 10) : run_line_form(price);
  } else if (sport.is_baseball()) {
    bool total = type[0] == 'T';
    out.marker = total ? side_or_total_marker(side) : "  ";
    if (total) {
      out.line = price_form(wager.get(cust::bb_total_price));
      out.total = baseball_total_form(wager.get(cust::bb_line));
    } else {
      Amount money_line = wager.get(cust::ml_price);
      out.line = money_line != 0 ? price_form(money_line) : run_line_form(wager.get(cust::bb_line));
    }
  } else if (type == "TEA") {
    int point_type = wager.get(cust::teaser_points_option)[0] - '0' + 1;
    out.marker = std::string(teaser_marker(sport, point_type));
    Amount line = wager.get(cust::wager_line);
    if (!is_graded(wager)) line += teaser_points_of(wager).value_or(0);
    out.line = line_form(line);
  } else if (side == '1' || side == '2') {
    out.marker = side_or_total_marker(side);
    out.line = "     ";
    out.total = total_form(wager.get(cust::wager_total));
  } else {
    out.line = line_form(wager.get(cust::wager_line));
    out.total = total_form(0);
  }
  if (is_graded(wager) && wager.get(cust::result_amount) == 0) out.marker = "NA";
  return out;
}

// Further leg j (1 for the second team) of a parlay or teaser of sports other than baseball.
RecapLine leg_line(const CustRecord& wager, int j) {
  RecapLine out;
  Sport first_sport = Sport::of(wager.get(cust::sport_code));
  out.sport = wager.get(cust::leg_sport(j))[0];
  out.team_no = wager.get(cust::leg_team_no(j));
  out.name = std::string(wager.get(cust::leg_team_name(j)));
  char choice = wager.get(cust::leg_side_choice(j))[0];
  Amount value = wager.get(cust::leg_line(j));
  if (wager.get(cust::wager_type) == "TEA") {
    int point_type = choice - '0' + 1;
    out.marker = std::string(teaser_marker(first_sport, point_type));
    if (!is_graded(wager)) value += teaser_points_of(wager).value_or(0);
    out.line = line_form(value);
  } else if (choice == '1' || choice == '2') {
    out.marker = side_or_total_marker(choice);
    out.total = total_form(value);
  } else {
    out.line = line_form(value);
  }
  return out;
}

// Further leg j (2 for the second team) of a baseball parlay.
RecapLine baseball_leg_line(const CustRecord& wager, int j) {
  RecapLine out;
  out.sport = wager.get(cust::bb_leg_sport(j))[0];
  out.team_no = wager.get(cust::bb_leg_team_no(j));
  out.name = std::string(wager.get(cust::bb_leg_team_name(j)));
  Amount price = wager.get(cust::bb_leg_price(j));
  out.line = price >= 90 || price <= -90 ? price_form(price / 10) : run_line_form(price);
  return out;
}

void put(Terminal& terminal, int row, const RecapLine& line) {
  terminal.put(row, col::kSport, std::string(1, line.sport));
  terminal.put(row, col::kTeam, zero_suppressed(line.team_no, 3));
  terminal.put(row, col::kName, line.name);
  terminal.put(row, col::kType, line.type);
  terminal.put(row, col::kStake, line.stake);
  terminal.put(row, col::kTeamCount, line.team_count);
  terminal.put(row, col::kMarker, line.marker);
  terminal.put(row, col::kLine, line.line);
  terminal.put(row, col::kTotal, line.total);
  terminal.put(row, col::kTime, line.time);
}

void pause(Terminal& terminal) { show_and_wait(terminal, message::kEnterToContinue); }

}  // namespace

void show_recap(EntrySession& session) {
  Terminal& terminal = session.terminal;
  clear_entry_rows(terminal, session.date_text);
  ListPager pager(terminal, {kFirstEntryRow, kLastLegRow, kLastEntryRow}, [&] { pause(terminal); });
  auto redraw_date = [&] { terminal.put(kDateRow, kDateCol, session.date_text); };
  for (const EntryListItem& item : session.entry_list) {
    if (item.seq == kNotWritten) continue;
    CustRecord wager;
    std::string key = wager_key(session.acct_no, session.sched_date, item.sport, item.team_no, item.seq);
    if (!session.accounts.read(key, wager).is_ok()) continue;
    bool ends_page = pager.row() > kLastWagerRow;
    redraw_date();
    put(terminal, pager.row(), wager_line(wager));
    pager.advance();
    if (ends_page) pager.new_page();
    bool baseball = Sport::of(wager.get(cust::sport_code)).is_baseball();
    int team_count = int(wager.get(cust::team_count));
    for (int j = baseball ? 2 : 1; j <= (baseball ? team_count : team_count - 1); ++j) {
      pager.make_room();
      redraw_date();
      put(terminal, pager.row(), baseball ? baseball_leg_line(wager, j) : leg_line(wager, j));
      pager.advance();
    }
  }
  session.entry_list.clear();
}

}  // namespace tb::wagers
