/*
 * Turns wager records into rows of a ten-column form and pages through the wagers of the current
 * entry list. A record is first worked into a RecapLine and put() then places that on a row. The
 * first team and the further legs take separate paths to the same structure, because the record
 * keeps them in different fields. show_in_recap_form() lays out one wager without paging, while
 * show_recap() reads each listed wager again from the account file and lets the pager choose the
 * row.
 */
#include "wagers/recap.h"

#include "common/records/display_edit.h"
#include "common/records/wager.h"
#include "common/records/wager_figures.h"
#include "common/screen/list_pager.h"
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

// Fields not set stay blank: a further leg leaves type, stake, team count and time empty, since
// they belong to the wager as a whole and stand on its first row.
struct RecapLine {
  char sport = ' ';
  Amount team_no = 0;
  std::string name, type, stake, team_count, marker, line, total, time;
};

// A baseball parlay team's price: its money line (kept times ten) or its run line.
std::string leg_price_form(Amount price) {
  // A price that counts as a money line is scaled down first, so -1500 goes to price_form() as
  // -150; a run line is passed on as it is.
  return is_money_line_price(price) ? price_form(price / 10) : run_line_form(price);
}

// The line of the wager itself (its first team).
RecapLine wager_line(const CustRecord& wager) {
  RecapLine out;
  const Sport sport = Sport::of(wager.get(cust::sport_code));
  const Side side = side_of(wager.get(cust::side_choice)[0]);
  out.sport = sport.code();
  out.team_no = wager.get(cust::team_no);
  out.name = std::string(wager.get(cust::wager_team_name));
  out.type = std::string(wager.get(cust::wager_type));
  out.stake = edit_number(wager.get(cust::stake), {9, true, true, true});
  Amount team_count = wager.get(cust::team_count);
  out.team_count = team_count == 0 ? " " : std::to_string(team_count);
  Amount hhmm = wager.get(cust::entry_time);
  // The time is one number, hours times 100 plus minutes: 1435 splits into 14 and 35 and shows as
  // 14:35.
  out.time = digits_text(hhmm / 100, 2) + ":" + digits_text(hhmm % 100, 2);
  const WagerKind kind = wager_kind(wager);
  // The order of these cases matters. Baseball parlays and totals must be picked out before the
  // general baseball case, which treats what is left as a side, and teasers before the over/under
  // test, because they carry a marker of their own.
  if (kind == WagerKind::kBaseballParlay) {
    out.line = leg_price_form(wager.get(cust::bb_leg_price(1)));
  } else if (kind == WagerKind::kBaseballTotal) {
    out.marker = over_under_marker(side);
    out.line = price_form(wager.get(cust::bb_total_price));
    out.total = baseball_total_form(wager.get(cust::bb_line));
  } else if (sport.is_baseball()) {
    out.marker = "  ";
    Amount money_line = wager.get(cust::ml_price);
    // A money line of 0 means the side was taken at the run line, which is kept in bb_line.
    out.line = money_line != 0 ? price_form(money_line) : run_line_form(wager.get(cust::bb_line));
  } else if (kind == WagerKind::kTeaser) {
    out.marker = teaser_marker(wager);
    // The record keeps the line without the teaser points, so they are added for display only.
    out.line = line_form(wager.get(cust::wager_line) + shown_teaser_points(wager));
  } else if (side != Side::kSide) {
    out.marker = over_under_marker(side);
    out.line = "     ";
    out.total = total_form(wager.get(cust::wager_total));
  } else {
    out.line = line_form(wager.get(cust::wager_line));
    out.total = total_form(0);
  }
  // Comes last because it replaces whatever marker the cases above have set.
  if (shows_no_action(wager)) out.marker = kNoActionMarker;
  return out;
}

// Further leg j (1 for the second team) of a parlay or teaser of sports other than baseball.
RecapLine leg_line(const CustRecord& wager, int j) {
  RecapLine out;
  out.sport = wager.get(cust::leg_sport(j))[0];
  out.team_no = wager.get(cust::leg_team_no(j));
  out.name = std::string(wager.get(cust::leg_team_name(j)));
  const Side side = side_of(wager.get(cust::leg_side_choice(j))[0]);
  // One field serves both uses: it is the total when the leg is an over or under, otherwise the
  // line.
  Amount value = wager.get(cust::leg_line(j));
  if (wager_kind(wager) == WagerKind::kTeaser) {
    out.marker = teaser_marker(wager);
    out.line = line_form(value + shown_teaser_points(wager));
  } else if (side != Side::kSide) {
    out.marker = over_under_marker(side);
    out.total = total_form(value);
  } else {
    out.line = line_form(value);
  }
  return out;
}

// Leg j (2 for the second team) of a baseball parlay.
RecapLine baseball_leg_line(const CustRecord& wager, int j) {
  RecapLine out;
  out.sport = wager.get(cust::bb_leg_sport(j))[0];
  out.team_no = wager.get(cust::bb_leg_team_no(j));
  out.name = std::string(wager.get(cust::bb_leg_team_name(j)));
  out.line = leg_price_form(wager.get(cust::bb_leg_price(j)));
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

bool is_baseball(const CustRecord& wager) { return Sport::of(wager.get(cust::sport_code)).is_baseball(); }
// Gives the number of the last leg, not a count of rows. Baseball legs start at 2 and the others
// at 1, so a three-team parlay runs over legs 2 and 3 in baseball and 1 and 2 elsewhere. Loops
// over the legs must start from the matching number.
int last_leg_of(const CustRecord& wager) { return is_baseball(wager) ? baseball_leg_count(wager) : further_leg_count(wager); }
RecapLine leg_line_of(const CustRecord& wager, int j) {
  return is_baseball(wager) ? baseball_leg_line(wager, j) : leg_line(wager, j);
}

}  // namespace

// Neither clears nor pages, so the caller must have rows enough free: a three-team parlay put at
// row 5 fills rows 5 to 7 and returns 8.
int show_in_recap_form(Terminal& terminal, int row, const CustRecord& wager) {
  put(terminal, row++, wager_line(wager));
  for (int j = is_baseball(wager) ? 2 : 1; j <= last_leg_of(wager); ++j) put(terminal, row++, leg_line_of(wager, j));
  return row;
}

void show_recap(EntrySession& session) {
  EntryDialog& dialog = session.dialog;
  EntryFiles& files = session.files;
  Terminal& terminal = dialog.terminal;
  clear_entry_rows(terminal, dialog.date_text);
  ListPager pager(terminal, {kFirstEntryRow, kLastLegRow, kLastEntryRow}, [&] { pause(terminal); });
  // Put again before each line, so the date is there whichever line comes first on a page.
  auto redraw_date = [&] { terminal.put(kDateRow, kDateCol, dialog.date_text); };
  for (const EntryListItem& item : dialog.entry_list) {
    // Such an entry has no sequence number to build a key from.
    if (item.seq == kNotWritten) continue;
    CustRecord wager;
    std::string key = wager_key(files.acct_no, files.sched_date, item.sport, item.team_no, item.seq);
    if (!files.accounts.read(key, wager).is_ok()) continue;
    // Taken before advance() moves the row, since the test is about the row the wager itself
    // stands on. A wager on row 12 leaves row 13 for a first leg; one on row 13 ends the page.
    bool ends_page = pager.row() > kLastWagerRow;
    redraw_date();
    put(terminal, pager.row(), wager_line(wager));
    pager.advance();
    // Done before the legs are put, so the legs of a wager that ends its page follow on the next
    // one.
    if (ends_page) pager.new_page();
    for (int j = is_baseball(wager) ? 2 : 1; j <= last_leg_of(wager); ++j) {
      pager.make_room();
      redraw_date();
      put(terminal, pager.row(), leg_line_of(wager, j));
      pager.advance();
    }
  }
  // Cleared only after the loop, which needs the sport, team and sequence number of each item to
  // find its record.
  dialog.entry_list.clear();
}

}  // namespace tb::wagers
