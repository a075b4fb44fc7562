// Straight bets and totals of sports 1 to 5 and 7: the team's current line or total, the
// stake, over or under, then the function keys until the wager is written.
#include "common/screen/field_entry.h"
#include "wagers/entry_fields.h"
#include "wagers/entry_messages.h"
#include "wagers/game_changes.h"
#include "wagers/line_slots.h"
#include "wagers/single_wager.h"

namespace tb::wagers {
namespace {

// "6=Overlay Odds": the odds of this wager alone; a sign typed with LAY is ignored.
void overlay_odds(EntryDialog& dialog, WagerValue& wager) {
  Terminal& terminal = dialog.terminal;
  clear_message_line(terminal);
  terminal.put(kMessageLine, ask::kNewLay.col, ask::kNewLay.text, ask::kNewLay.emphasis);
  terminal.put(kMessageLine, ask::kNewTake.col, ask::kNewTake.text, ask::kNewTake.emphasis);
  Amount lay = accept_signed(terminal, kMessageLine, ask::kNewLayCol, 4, 0, 1);
  Amount take = accept_number(terminal, kMessageLine, ask::kNewTakeCol, 2, 0);
  wager.lay_odds = lay < 0 ? -lay : lay;
  wager.take_odds = take;
}

// "5=Change Line/Total": the wager carries the value typed; the game is moved to it, and the
// stake counted there, unless the change is refused.
void change_line_or_total(EntrySession& session, WagerTeam& team, bool straight) {
  EntryDialog& dialog = session.dialog;
  const Amount typed = straight ? ask_new_line(dialog) : ask_new_total(dialog);
  team.taken_at = typed;
  if (straight) show_line(dialog, typed);
  else show_total(dialog, typed);
  const bool made = straight ? change_line_of_game(session.files, team.sport, team.team_no, typed)
                             : change_total_of_game(session.files, team.sport, team.team_no, typed);
  if (made) team.counted_at = typed;
  else show_and_wait(dialog.terminal, message::kChangeNotMade);
}

}  // namespace

AfterWager enter_straight_or_total(EntrySession& session, FirstLeg& leg, WagerChoice choice) {
  EntryDialog& dialog = session.dialog;
  bool straight = choice == WagerChoice::kStraight;
  show_type(dialog, straight ? wager_type::kStraight : wager_type::kTotal);
  Amount posted = straight ? shown_line(leg.team) : shown_total(leg.team);
  if (straight) show_line(dialog, posted);
  else show_total(dialog, posted);
  WagerValue wager = single_wager(session, leg, straight ? WagerKind::kStraight : WagerKind::kTotal);
  WagerTeam& team = wager.teams.front();
  wager.stake = accept_stake(dialog);
  team.taken_at = team.counted_at = posted;
  const SportOdds* odds = session.files.odds.find(leg.sport);
  Odds taken = odds ? (straight ? odds->straight : odds->total) : Odds{};
  wager.lay_odds = taken.lay10;
  wager.take_odds = taken.take;
  if (!straight) {
    team.side = ask_over_under(dialog);
    show_marker(dialog, over_under_marker(team.side));
  }
  for (;;) {
    const FunctionKey key = ask_function_key(dialog, wager);
    if (key == FunctionKey::kChangeLineOrTotal) change_line_or_total(session, team, straight);
    else if (key == FunctionKey::kOverlayOdds) overlay_odds(dialog, wager);
    else if (key == FunctionKey::kNextEntry || key == FunctionKey::kRecapAndExit) break;
  }
  return write_single_wager(session, wager, leg);
}

}  // namespace tb::wagers
