/*
 * Works out what a wager risks and wins and shows both on one row of the caller's form. The
 * figures are taken from a record built for the purpose, so they follow the same rules as a stored
 * wager. A round robin sums its parlays, and the display functions do nothing when there is no
 * form.
 */
#include "wagers/risk_line.h"

#include <string>
#include <utility>

#include "common/records/display_edit.h"
#include "common/records/risk_and_win.h"
#include "wagers/entry_screen.h"

namespace tb::wagers {
namespace {

// Every digit, thousands grouped, no padding: a win of a parlay at long odds can pass a
// million.
std::string figure_text(Amount amount) {
  std::string text = place_figure(amount, {1, true, true, true}, 1).text;
  // Leading blanks go, so the caption that follows can start right after the last digit.
  return text.substr(text.find_first_not_of(' '));
}

}  // namespace

RiskAndWin risk_and_win(const WagerValue& wager) {
  WagerValue so_far = wager;
  // Changes the copy only. With two of four teams typed the figures are those of a two-team
  // parlay, while the caller's wager keeps its count of four.
  if (so_far.kind == WagerKind::kBaseballParlay) so_far.team_count = int(so_far.teams.size());
  const CustRecord record = wager_record(so_far, 1, 0);
  const WagerKind kind = wager_kind(record);
  return {risked(kind, record), won(kind, record)};
}

RiskAndWin risk_and_win(const std::vector<WagerValue>& parlays) {
  RiskAndWin sum;
  for (const WagerValue& parlay : parlays) {
    const RiskAndWin one = risk_and_win(parlay);
    sum.risk += one.risk;
    sum.win += one.win;
  }
  return sum;
}

void show_risk_and_win(EntryDialog& dialog, const RiskAndWin& figures) {
  if (!dialog.form) return;
  // A shorter text would otherwise leave the end of a longer one standing.
  clear_risk_and_win(dialog);
  // The captions bright and the figures normal, as "Total Wagered" stands on the prompt line.
  const std::string risk = figure_text(figures.risk), win = figure_text(figures.win);
  // Each piece starts where the last one ended. With a risk of 110 the figure stands 5 columns
  // from the start, " To Win " 8 and the win 16.
  int col = kLineStartCol;
  for (const auto& [text, emphasis] : {std::pair<std::string_view, Emphasis>{"Risk ", Emphasis::kBright},
                                       {risk, Emphasis::kNormal},
                                       {" To Win ", Emphasis::kBright},
                                       {win, Emphasis::kNormal}}) {
    dialog.terminal.put(kRiskRow, col, text, emphasis);
    col += int(text.size());
  }
}

void show_risk_and_win(EntryDialog& dialog, const WagerValue& wager) {
  // Tested here too, so that no record is built when nothing would be shown.
  if (dialog.form) show_risk_and_win(dialog, risk_and_win(wager));
}

void clear_risk_and_win(EntryDialog& dialog) {
  if (dialog.form) dialog.terminal.put(kRiskRow, kLineStartCol, std::string(kColumns - kLineStartCol + 1, ' '));
}

}  // namespace tb::wagers
