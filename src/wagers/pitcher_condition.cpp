/*
 * Asks which listed pitchers a baseball wager depends on, looks up both pitchers of the game from
 * the two teams' line records, and blanks with a zero the one the chosen condition does not
 * require.
 */
#include "wagers/pitcher_condition.h"

#include "common/records/team_pairing.h"
#include "common/screen/field_entry.h"
#include "wagers/entry_messages.h"

namespace tb::wagers {

PitcherCondition ask_pitcher_condition(EntryDialog& dialog, bool total) {
  for (;;) {
    show_prompt(dialog.terminal, menu::kPitchers);
    char answer = accept_answer(dialog.terminal, kPromptRow, menu::kPitchersCol);
    if (answer == '0') return PitcherCondition::kAction;
    if (answer == '1') return PitcherCondition::kBothListed;
    // An answer outside 0 to 3 brings the prompt up again without a message.
    if (answer != '2' && answer != '3') continue;
    if (total) {
      show_and_wait(dialog.terminal, message::kOverUnderRequiresAction);
      continue;
    }
    return answer == '2' ? PitcherCondition::kHomeListed : PitcherCondition::kVisitorListed;
  }
}

ListedPitchers listed_pitchers(EntryFiles& files, const LineRecord& team) {
  Amount team_no = team.get(line::team_no);
  LineRecord partner;
  std::string partner_key(team.get(line::line_key));
  // Both teams' keys differ only in the three characters from offset 7, which hold the team
  // number, so the partner's key is made from the team's own.
  partner_key.replace(7, 3, digits_text(partner_of(team_no), 3));
  Amount partner_pitcher = 0;
  if (files.lines.read(partner_key, partner).is_ok()) partner_pitcher = partner.get(line::pitcher_no);
  Amount own = team.get(line::pitcher_no);
  // The odd team is the visitor. A partner record that cannot be read leaves its pitcher at 0.
  return is_odd_team(team_no) ? ListedPitchers{partner_pitcher, own} : ListedPitchers{own, partner_pitcher};
}

ListedPitchers pitchers_required(const ListedPitchers& listed, PitcherCondition condition) {
  switch (condition) {
    case PitcherCondition::kAction: return {};
    case PitcherCondition::kBothListed: return listed;
    case PitcherCondition::kHomeListed: return {listed.home, 0};
    case PitcherCondition::kVisitorListed: return {0, listed.visitor};
  }
  return {};
}

}  // namespace tb::wagers
