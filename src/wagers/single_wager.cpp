#include "wagers/single_wager.h"

#include "wagers/entry_messages.h"

namespace tb::wagers {

CustRecord single_wager_record(const EntrySession& session, const FirstLeg& leg, std::string_view type,
                               Amount stake) {
  const EntryListItem& item = session.entry_list[leg.list_index];
  return new_wager_record({session.acct_no, session.sched_date, leg.sport, leg.team_no, item.seq,
                           record_team_name(leg.team), type, stake, 0});
}

AfterWager after_wager(const EntrySession& session, WriteOutcome outcome) {
  if (outcome == WriteOutcome::kAccountGone) return AfterWager::kAccountGone;
  return session.function_key == FunctionKey::kRecapAndExit ? AfterWager::kRecap : AfterWager::kNextChoice;
}

AfterWager write_single_wager(EntrySession& session, CustRecord& record, const FirstLeg& leg, const AddToTeam& add,
                              ActionCompared compared) {
  WriteOutcome outcome = session.writer().write(record, leg.sport, leg.team_no, {{leg.sport, leg.team_no, add}});
  switch (outcome) {
    case WriteOutcome::kWritten:
      session.entry_list[leg.list_index].seq = int(record.get(cust::wager_seq));
      check_imbalance(session, leg.sport, leg.sport, leg.team_no, compared, {});
      break;
    case WriteOutcome::kWrittenTeamMissing:
      session.entry_list[leg.list_index].seq = int(record.get(cust::wager_seq));
      break;
    case WriteOutcome::kBetsPerTeamFull: show_and_wait(session.terminal, message::kMaxBetsPerTeam); break;
    case WriteOutcome::kActionFull: show_and_wait(session.terminal, message::kActionTooLarge); break;
    case WriteOutcome::kAccountGone: break;
  }
  if (session.entry_line > kLastEntryLineBeforeReset) {
    session.entry_line = kLineBeforeFirstLeg;
    clear_message_line(session.terminal);
    clear_entry_rows(session.terminal, session.date_text);
  }
  return after_wager(session, outcome);
}

}  // namespace tb::wagers
