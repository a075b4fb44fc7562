#include "wagers/leg_step.h"

#include "common/records/wager.h"
#include "common/screen/field_entry.h"
#include "common/screen/missing_control_message.h"
#include "wagers/entry_fields.h"
#include "common/records/wager_figures.h"
#include "wagers/entry_messages.h"
#include "wagers/wager_writer.h"

namespace tb::wagers {
namespace {

constexpr int kMostBaseballParlayTeams = 4;

Sport typed_sport(EntrySession& session) {
  for (;;) {
    ++session.entry_line;
    Sport sport = accept_sport(session);
    clear_message_line(session.terminal);
    if (sport.is_known()) return sport;
    show(session.terminal, message::kInvalidSport);
    session.sport_param = "0";
    --session.entry_line;
  }
}

// 1 to 3, with its marker beside the team count.
int ask_teaser_points(EntrySession& session, Sport sport) {
  for (;;) {
    show_prompt(session.terminal, sport.is_football() ? std::span<const MessagePart>(menu::kFootballPoints)
                                                      : std::span<const MessagePart>(menu::kBasketballPoints));
    char answer = accept_answer(session.terminal, kPromptRow, menu::kPointsCol);
    if (answer < '1' || answer > '3') continue;
    int point_type = answer - '0';
    session.terminal.put(session.entry_line, entry_col::kTeaserPoints, teaser_marker(sport, point_type));
    return point_type;
  }
}

}  // namespace

std::string_view record_team_name(const LineRecord& team) { return team.get(line::team_name).substr(0, 7); }

bool sport_has_odds(EntrySession& session, Sport sport) {
  if (session.odds.loaded(sport)) return true;
  show_missing_control(session.terminal, control_key(sport));
  return false;
}

std::optional<FirstLeg> first_leg_step(EntrySession& session, WagerChoice choice, int team_count) {
  Terminal& terminal = session.terminal;
  FirstLeg leg{typed_sport(session), 0, 0, 0, {}};
  if (!sport_has_odds(session, leg.sport)) {
    --session.entry_line;
    return std::nullopt;
  }
  if (choice == WagerChoice::kParlay && leg.sport.is_baseball() && team_count > kMostBaseballParlayTeams) {
    show(terminal, message::kEntryMustBe24);
    return std::nullopt;
  }
  if (choice == WagerChoice::kTeaser) {
    if (!leg.sport.takes_teasers()) {
      show_and_wait(terminal, message::kInvalidWager);
      --session.entry_line;
      return std::nullopt;
    }
    leg.point_type = ask_teaser_points(session, leg.sport);
  }
  leg.team_no = accept_team_no(session);
  if (free_wager_seq(session.accounts, session.acct_no, session.sched_date, leg.sport, leg.team_no) == 0) {
    show_and_wait(terminal, message::kMaxBetsPerTeam);
    return std::nullopt;
  }
  if (session.layoff()) show_and_wait(terminal, message::kLayoffCaution);
  leg.list_index = session.entry_list.size();
  session.entry_list.push_back({leg.sport, leg.team_no, kNotWritten});
  if (!session.lines.read(line_key(leg.sport, session.sched_date, leg.team_no), leg.team).is_ok()) {
    show(terminal, message::kInvalidTeam);
    --session.entry_line;
    return std::nullopt;
  }
  show_team_name(session, leg.team);
  return leg;
}

}  // namespace tb::wagers
