#include "wagers/round_robin_entry.h"

#include <optional>
#include <vector>

#include "common/records/display_edit.h"
#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"
#include "wagers/entry_fields.h"
#include "wagers/entry_messages.h"
#include "wagers/leg_share.h"
#include "wagers/leg_step.h"
#include "wagers/line_slots.h"
#include "wagers/multi_team_wager.h"
#include "wagers/round_robin.h"
#include "wagers/wager_writer.h"

namespace tb::wagers {
namespace {

inline constexpr NumberEdit kTotalWageredEdit{7, true, true, true};

struct Game {
  Sport sport{'0'};
  int team_no = 0;
  std::string name;
  Side side = Side::kSide;
  Amount line_or_total = 0;
};

// "Entry Must be 3-4" stands in place of the prompt while the count is typed again.
int ask_games(EntrySession& session) {
  clear_message_line(session.terminal);
  prompt_at(session.terminal, ask::kHowManyGames);
  for (;;) {
    Amount games = accept_number(session.terminal, kMessageLine, ask::kHowManyGamesCol, 1, 0, false);
    if (games == 3 || games == 4) return int(games);
    show(session.terminal, message::kEntryMustBe34);
  }
}

// One game on its row; nothing when its sport is not one a round robin takes or has no odds.
std::optional<Game> ask_game(EntrySession& session) {
  for (;;) {
    Game game;
    game.sport = accept_sport(session);
    clear_message_line(session.terminal);
    if (!game.sport.is_known() || game.sport.is_baseball() || game.sport.is_hockey()) {
      show_and_wait(session.terminal, message::kInvalidWager);
      return std::nullopt;
    }
    // The games head the round robin's parlays, each paid at its own sport's odds.
    if (!sport_has_odds(session, game.sport)) return std::nullopt;
    game.team_no = accept_team_no(session);
    LineRecord team;
    if (!session.lines.read(line_key(game.sport, session.sched_date, game.team_no), team).is_ok()) {
      show(session.terminal, message::kInvalidTeam);
      continue;
    }
    game.name = std::string(record_team_name(team));
    show_team_name(session, team);
    Amount line = current_line(team), total = current_total(team);
    show_line(session, line);
    show_total(session, total);
    game.side = ask_side_over_under(session);
    show_marker(session, game.side == Side::kSide ? "SD" : over_under_marker(game.side));
    game.line_or_total = game.side == Side::kSide ? line : total;
    if (game.side == Side::kSide) clear_total(session);
    else clear_line(session);
    return game;
  }
}

// 1 accepts, 9 cancels.
bool accepted(EntrySession& session) {
  for (;;) {
    clear_message_line(session.terminal);
    prompt_at(session.terminal, ask::kAcceptKey);
    prompt_at(session.terminal, ask::kAccept);
    prompt_at(session.terminal, ask::kCancelKey);
    prompt_at(session.terminal, ask::kCancel);
    char answer = accept_answer(session.terminal, kMessageLine, ask::kAcceptCol);
    if (answer == '1') return true;
    if (answer == '9') return false;
  }
}

CustRecord parlay_record(EntrySession& session, const std::vector<Game>& games, const std::vector<int>& numbers,
                         Amount stake) {
  const Game& first = games[numbers[0] - 1];
  int team_count = int(numbers.size());
  CustRecord record =
      multi_team_record(session, first.sport, first.team_no, 1, first.name, wager_type::kParlay, stake, team_count);
  record.put_raw(cust::side_choice, std::string(1, side_code(first.side)));
  record.set(cust::wager_line, first.side == Side::kSide ? first.line_or_total : 0);
  record.set(cust::wager_total, first.side == Side::kSide ? 0 : first.line_or_total);
  const SportOdds* odds = session.odds.find(first.sport);
  Odds paid = odds ? parlay_odds(*odds, team_count) : Odds{};
  record.set(cust::lay_odds, paid.lay10);
  record.set(cust::take_odds, paid.take);
  for (int j = 1; j < team_count; ++j) {
    const Game& game = games[numbers[j] - 1];
    record.put_raw(cust::leg_sport(j), game.sport.code_text());
    record.set(cust::leg_team_no(j), game.team_no);
    record.set(cust::leg_team_name(j), game.name);
    record.put_raw(cust::leg_side_choice(j), std::string(1, side_code(game.side)));
    record.set(cust::leg_line(j), game.line_or_total);
  }
  return record;
}

std::vector<TeamShare> shares_of(const std::vector<Game>& games, const std::vector<int>& numbers, Amount stake) {
  Amount share = leg_share(stake, int(numbers.size()));
  std::vector<TeamShare> shares;
  for (int number : numbers) {
    const Game& game = games[number - 1];
    Side side = game.side;
    Amount at = game.line_or_total;
    shares.push_back({game.sport, game.team_no,
                      [share, side, at](LineRecord& team) { return add_parlay_share(team, share, side, at); }});
  }
  return shares;
}

// The outcome of the last parlay written or refused.
WriteOutcome write_parlays(EntrySession& session, const std::vector<Game>& games, bool including_all, Amount stake) {
  for (const auto& numbers : round_robin_parlays(int(games.size()), including_all)) {
    const Game& first = games[numbers[0] - 1];
    CustRecord record = parlay_record(session, games, numbers, stake);
    WriteOutcome outcome = session.writer().write(record, first.sport, first.team_no, shares_of(games, numbers, stake));
    if (outcome == WriteOutcome::kBetsPerTeamFull) show_and_wait(session.terminal, message::kMaxBetsPerTeam);
    if (outcome == WriteOutcome::kActionFull) show_and_wait(session.terminal, message::kActionTooLarge);
    if (outcome != WriteOutcome::kWritten && outcome != WriteOutcome::kWrittenTeamMissing) return outcome;
    session.entry_list.push_back({first.sport, first.team_no, int(record.get(cust::wager_seq))});
  }
  return WriteOutcome::kWritten;
}

}  // namespace

AfterWager enter_round_robin(EntrySession& session) {
  Terminal& terminal = session.terminal;
  int count = ask_games(session);
  clear_entry_rows(terminal, session.date_text);
  session.entry_line = kLineBeforeFirstLeg;
  terminal.put(kFirstEntryRow, entry_col::kType, wager_type::kParlay);
  std::vector<Game> games;
  Amount stake = 0;
  for (int g = 1; g <= count; ++g) {
    ++session.entry_line;
    std::optional<Game> game = ask_game(session);
    if (!game) {
      --session.entry_line;
      return AfterWager::kNextChoice;
    }
    games.push_back(*game);
    if (g == 1) stake = accept_stake(session);
  }
  clear_message_line(terminal);
  prompt_at(terminal, ask::kIncludingAll);
  bool including_all = ask_yes_no(terminal, kMessageLine, ask::kIncludingAllCol, 'N') == 'Y';
  clear_prompt_line(terminal);
  terminal.put(kPromptRow, ask::kTotalWagered.col, ask::kTotalWagered.text, ask::kTotalWagered.emphasis);
  terminal.put(kPromptRow, ask::kTotalWageredCol,
               edit_number(round_robin_total(stake, count, including_all), kTotalWageredEdit));
  bool accept = accepted(session);
  clear_prompt_line(terminal);
  clear_message_line(terminal);
  if (accept && write_parlays(session, games, including_all, stake) == WriteOutcome::kAccountGone)
    return AfterWager::kAccountGone;
  return AfterWager::kNextChoice;
}

}  // namespace tb::wagers
