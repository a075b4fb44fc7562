#include "wagers/multi_team_wager.h"

#include <algorithm>

#include "common/screen/list_pager.h"
#include "wagers/entry_messages.h"
#include "wagers/six_team_parlay.h"

namespace tb::wagers {

Odds parlay_odds(const SportOdds& odds, int team_count) {
  if (team_count <= kMostParlayOddsTeams) return odds.parlay_for(team_count);
  Odds five = odds.parlay_for(kMostParlayOddsTeams);
  return {kSixTeamParlayLay,
          six_team_parlay_take(five.lay10, five.take, odds.straight.lay10, odds.straight.take)};
}

CustRecord multi_team_record(const EntrySession& session, Sport sport, int team_no, int seq,
                             std::string_view name, std::string_view type, Amount stake, int team_count) {
  CustRecord record =
      new_wager_record({session.acct_no, session.sched_date, sport, team_no, seq, name, type, stake, 0});
  record.set(cust::team_count, team_count);
  return record;
}

AfterWager write_multi_team(EntrySession& session, CustRecord& record, const FirstLeg& first,
                            const SharesInHand& in_hand) {
  // A wager begun low on the screen puts its last legs below row 14: those rows go too.
  clear_rows(session.terminal, kLastEntryRow + 1, std::max(session.entry_line, kLastEntryRow));
  clear_entry_rows(session.terminal, session.date_text);
  draw_caller_form(session.terminal, session.platform.form);
  session.entry_line = kLineBeforeFirstLeg;
  WriteOutcome outcome = session.writer().write(record, first.sport, first.team_no, in_hand);
  if (outcome == WriteOutcome::kBetsPerTeamFull) show_and_wait(session.terminal, message::kMaxBetsPerTeam);
  if (outcome == WriteOutcome::kActionFull) show_and_wait(session.terminal, message::kActionTooLarge);
  if (outcome == WriteOutcome::kWritten || outcome == WriteOutcome::kWrittenTeamMissing)
    session.entry_list[first.list_index].seq = int(record.get(cust::wager_seq));
  return after_wager(session, outcome);
}

}  // namespace tb::wagers
