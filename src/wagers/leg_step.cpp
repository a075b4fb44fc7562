/*
 * Takes the first leg of a wager from its sport to its team name on screen. first_leg_step asks in
 * turn for the sport, a teaser's points and the team number, and returns nothing once a check
 * fails, after a message is shown. The other shared functions serve further legs too: wager_team
 * copies a record into a wager's team, and game_scored_told turns down a game already scored.
 */
#include "wagers/leg_step.h"

#include "common/records/wager.h"
#include "common/screen/field_entry.h"
#include "common/screen/missing_control_message.h"
#include "wagers/entry_fields.h"
#include "common/records/wager_figures.h"
#include "wagers/entry_messages.h"
#include "wagers/scored_game.h"
#include "wagers/wager_writer.h"

namespace tb::wagers {
namespace {

constexpr int kMostBaseballParlayTeams = 4;

Sport typed_sport(EntryDialog& dialog) {
  for (;;) {
    ++dialog.entry_line;
    Sport sport = accept_sport(dialog);
    clear_message_line(dialog.terminal);
    if (sport.is_known()) return sport;
    show(dialog.terminal, message::kInvalidSport);
    dialog.sport_param = "0";
    --dialog.entry_line;
  }
}

// 1 to 3, with its marker beside the team count.
int ask_teaser_points(EntryDialog& dialog, Sport sport) {
  for (;;) {
    show_prompt(dialog.terminal, sport.is_football() ? std::span<const MessagePart>(menu::kFootballPoints)
                                                      : std::span<const MessagePart>(menu::kBasketballPoints));
    char answer = accept_answer(dialog.terminal, kPromptRow, menu::kPointsCol);
    // Any other key asks again without a message; '2' gives point type 2.
    if (answer < '1' || answer > '3') continue;
    int point_type = answer - '0';
    dialog.terminal.put(dialog.entry_line, entry_col::kTeaserPoints, teaser_marker(sport, point_type));
    return point_type;
  }
}

}  // namespace

WagerTeam wager_team(const LineRecord& team) {
  WagerTeam wagered;
  wagered.sport = Sport::of(team.get(line::sport_code));
  wagered.team_no = int(team.get(line::team_no));
  wagered.name = std::string(team.get(line::team_name));
  return wagered;
}

bool sport_has_odds(EntrySession& session, Sport sport) {
  if (session.files.odds.loaded(sport)) return true;
  show_missing_control(session.dialog.terminal, control_key(sport));
  return false;
}

bool game_scored_told(EntrySession& session, const LineRecord& team) {
  // The lookup uses the record's own sport and number, so it also suits a leg of another sport
  // than the first.
  if (!game_has_final_score(session.files.lines, session.files.sched_date, Sport::of(team.get(line::sport_code)),
                            int(team.get(line::team_no))))
    return false;
  show_and_wait(session.dialog.terminal, message::kGameScored);
  return true;
}

std::optional<FirstLeg> first_leg_step(EntrySession& session, WagerChoice choice, int team_count) {
  EntryDialog& dialog = session.dialog;
  EntryFiles& files = session.files;
  Terminal& terminal = dialog.terminal;
  FirstLeg leg{typed_sport(dialog), 0, 0, 0, {}};
  if (!sport_has_odds(session, leg.sport)) {
    // Undoes the step typed_sport made, so that the next attempt starts on the same line.
    --dialog.entry_line;
    return std::nullopt;
  }
  if (choice == WagerChoice::kParlay && leg.sport.is_baseball() && team_count > kMostBaseballParlayTeams) {
    show(terminal, message::kEntryMustBe24);
    return std::nullopt;
  }
  if (choice == WagerChoice::kTeaser) {
    if (!leg.sport.takes_teasers()) {
      show_and_wait(terminal, message::kInvalidWager);
      --dialog.entry_line;
      return std::nullopt;
    }
    leg.point_type = ask_teaser_points(dialog, leg.sport);
  }
  leg.team_no = accept_team_no(dialog);
  // A sequence of 0 means none is free for this team, and the entry list is left as it was.
  if (free_wager_seq(files.accounts, files.acct_no, files.sched_date, leg.sport, leg.team_no) == 0) {
    show_and_wait(terminal, message::kMaxBetsPerTeam);
    return std::nullopt;
  }
  if (files.layoff()) show_and_wait(terminal, message::kLayoffCaution);
  // Taken before the push, so it is the index of the new entry; write_multi_team later puts the
  // written sequence there.
  leg.list_index = dialog.entry_list.size();
  dialog.entry_list.push_back({leg.sport, leg.team_no, kNotWritten});
  if (!files.lines.read(line_key(leg.sport, files.sched_date, leg.team_no), leg.team).is_ok()) {
    show(terminal, message::kInvalidTeam);
    --dialog.entry_line;
    return std::nullopt;
  }
  if (game_scored_told(session, leg.team)) {
    --dialog.entry_line;
    return std::nullopt;
  }
  show_team_name(dialog, leg.team);
  return leg;
}

}  // namespace tb::wagers
