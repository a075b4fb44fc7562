/*
 * Runs the round robin dialog from the number of games to the written parlays. enter_round_robin()
 * collects the games row by row, asks the stake once with the first, and builds all the parlays
 * before it asks for acceptance. That one list gives the risk and win figures and then goes to
 * write_parlays(), so the parlays shown are the parlays written. Nothing reaches the writer until
 * the operator accepts, and a sport that cannot be taken ends the dialog before that.
 */
#include "wagers/round_robin_entry.h"

#include <optional>
#include <vector>

#include "common/records/display_edit.h"
#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"
#include "wagers/entry_fields.h"
#include "wagers/entry_messages.h"
#include "wagers/leg_step.h"
#include "wagers/line_slots.h"
#include "wagers/multi_team_wager.h"
#include "wagers/risk_line.h"
#include "wagers/round_robin.h"
#include "wagers/wager_writer.h"

namespace tb::wagers {
namespace {

inline constexpr NumberEdit kTotalWageredEdit{7, true, true, true};

// "Entry Must be 3-4" stands in place of the prompt while the count is typed again.
int ask_games(EntryDialog& dialog) {
  clear_message_line(dialog.terminal);
  prompt_at(dialog.terminal, ask::kHowManyGames);
  for (;;) {
    Amount games = accept_number(dialog.terminal, kMessageLine, ask::kHowManyGamesCol, 1, 0, false);
    // Later steps rely on this range: the parlay list names games up to 3 whatever the count, so a
    // smaller one would make parlay_of() index past the games.
    if (games == 3 || games == 4) return int(games);
    show(dialog.terminal, message::kEntryMustBe34);
  }
}

// One game on its row, as a team of the parlays it heads or joins; nothing when its sport
// is not one a round robin takes or has no odds. A team not on file, or whose game is
// scored, is asked again on the same row.
std::optional<WagerTeam> ask_game(EntrySession& session) {
  EntryDialog& dialog = session.dialog;
  for (;;) {
    Sport sport = accept_sport(dialog);
    // Cleared only once a sport is typed, so the message about a refused team can be read until
    // then.
    clear_message_line(dialog.terminal);
    // A sport that is not taken gives up the whole round robin, unlike a wrong team number, which
    // is asked again.
    if (!sport.is_known() || sport.is_baseball() || sport.is_hockey()) {
      show_and_wait(dialog.terminal, message::kInvalidWager);
      return std::nullopt;
    }
    // The games head the round robin's parlays, each paid at its own sport's odds.
    if (!sport_has_odds(session, sport)) return std::nullopt;
    int team_no = accept_team_no(dialog);
    LineRecord team;
    if (!session.files.lines.read(line_key(sport, session.files.sched_date, team_no), team).is_ok()) {
      show(dialog.terminal, message::kInvalidTeam);
      continue;
    }
    if (game_scored_told(session, team)) continue;
    WagerTeam game = wager_team(team);
    show_team_name(dialog, team);
    Amount line = shown_line(team), total = shown_total(team);
    show_line(dialog, line);
    show_total(dialog, total);
    game.side = ask_side_over_under(dialog);
    show_marker(dialog, game.side == Side::kSide ? "SD" : over_under_marker(game.side));
    // The number the bettor gets and the number the stake is counted at are the same here: the
    // line for a side, the total for an over or under.
    game.taken_at = game.counted_at = game.side == Side::kSide ? line : total;
    // Only the number the game was taken at stays on the row.
    if (game.side == Side::kSide) clear_total(dialog);
    else clear_line(dialog);
    return game;
  }
}

// 1 accepts, 9 cancels.
bool accepted(Terminal& terminal) {
  // Another answer draws the prompts again and waits for a new one.
  for (;;) {
    clear_message_line(terminal);
    prompt_at(terminal, ask::kAcceptKey);
    prompt_at(terminal, ask::kAccept);
    prompt_at(terminal, ask::kCancelKey);
    prompt_at(terminal, ask::kCancel);
    char answer = accept_answer(terminal, kMessageLine, ask::kAcceptCol);
    if (answer == '1') return true;
    if (answer == '9') return false;
  }
}

// The parlay of the games `numbers` (from 1, its first game first), at the odds of its
// first game's sport for its number of teams.
WagerValue parlay_of(const EntryFiles& files, const std::vector<WagerTeam>& games, const std::vector<int>& numbers,
                     Amount stake) {
  WagerValue wager = files.new_wager(WagerKind::kParlay);
  wager.stake = stake;
  wager.team_count = int(numbers.size());
  // Game numbers count from 1 and the vector from 0, so parlay (2,4) takes games[1] and games[3].
  for (int number : numbers) wager.teams.push_back(games[number - 1]);
  // The first team pushed decides the odds: parlay (2,4) is paid at the two-team odds of game 2's
  // sport. If that sport has no odds, both figures come from an empty Odds.
  const SportOdds* odds = files.odds.find(wager.teams.front().sport);
  Odds paid = odds ? parlay_odds(*odds, wager.team_count) : Odds{};
  wager.lay_odds = paid.lay10;
  wager.take_odds = paid.take;
  return wager;
}

std::vector<WagerValue> parlays_of(const EntryFiles& files, const std::vector<WagerTeam>& games, bool including_all,
                                   Amount stake) {
  std::vector<WagerValue> parlays;
  for (const auto& numbers : round_robin_parlays(int(games.size()), including_all))
    parlays.push_back(parlay_of(files, games, numbers, stake));
  return parlays;
}

// The outcome of the last parlay written or refused.
WriteOutcome write_parlays(EntrySession& session, const std::vector<WagerValue>& parlays) {
  EntryDialog& dialog = session.dialog;
  for (const WagerValue& wager : parlays) {
    // Each parlay is a write of its own. If the third is refused, the first two stay written and
    // listed, and the rest are not tried.
    const Written written = session.files.writer().write(wager);
    if (written.outcome == WriteOutcome::kBetsPerTeamFull) show_and_wait(dialog.terminal, message::kMaxBetsPerTeam);
    if (written.outcome == WriteOutcome::kActionFull) show_and_wait(dialog.terminal, message::kActionTooLarge);
    if (written.outcome == WriteOutcome::kGameScored) show_and_wait(dialog.terminal, message::kGameScored);
    // A parlay written with a team missing still counts as written, so it is listed and the loop
    // goes on.
    if (written.outcome != WriteOutcome::kWritten && written.outcome != WriteOutcome::kWrittenTeamMissing)
      return written.outcome;
    const WagerTeam& first = wager.teams.front();
    // Added only after the write, so a refused parlay leaves no entry. The recap finds the wager
    // again by its first team and this sequence number.
    dialog.entry_list.push_back({first.sport, first.team_no, written.wager_seq});
  }
  return WriteOutcome::kWritten;
}

}  // namespace

AfterWager enter_round_robin(EntrySession& session) {
  EntryDialog& dialog = session.dialog;
  Terminal& terminal = dialog.terminal;
  int count = ask_games(dialog);
  clear_entry_rows(terminal, dialog.date_text);
  // Stands one before the first row because the loop steps it forward before each game; the field
  // functions take their row from it.
  dialog.entry_line = kLineBeforeFirstLeg;
  terminal.put(kFirstEntryRow, entry_col::kType, wager_type::kParlay);
  std::vector<WagerTeam> games;
  Amount stake = 0;
  for (int g = 1; g <= count; ++g) {
    ++dialog.entry_line;
    std::optional<WagerTeam> game = ask_game(session);
    if (!game) {
      // Gives back the row of the game that was not taken.
      --dialog.entry_line;
      return AfterWager::kNextChoice;
    }
    games.push_back(std::move(*game));
    // Asked after the first game only, since every parlay carries the same stake.
    if (g == 1) stake = accept_stake(dialog);
  }
  clear_message_line(terminal);
  prompt_at(terminal, ask::kIncludingAll);
  bool including_all = ask_yes_no(terminal, kMessageLine, ask::kIncludingAllCol, 'N') == 'Y';
  clear_prompt_line(terminal);
  terminal.put(kPromptRow, ask::kTotalWagered.col, ask::kTotalWagered.text, ask::kTotalWagered.emphasis);
  terminal.put(kPromptRow, ask::kTotalWageredCol,
               edit_number(round_robin_total(stake, count, including_all), kTotalWageredEdit));
  const std::vector<WagerValue> parlays = parlays_of(session.files, games, including_all, stake);
  show_risk_and_win(dialog, risk_and_win(parlays));
  bool accept = accepted(terminal);
  // Both lines are cleared before the writing, so a refusal comes up on an empty line and is not
  // wiped by this step.
  clear_prompt_line(terminal);
  clear_message_line(terminal);
  // Nothing is written unless accepted. Only a missing account changes where entry goes next; the
  // other refusals have already been shown.
  if (accept && write_parlays(session, parlays) == WriteOutcome::kAccountGone)
    return AfterWager::kAccountGone;
  return AfterWager::kNextChoice;
}

}  // namespace tb::wagers
