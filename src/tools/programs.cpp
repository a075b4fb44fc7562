/*
 * Keeps the fixed tables that turn a typed name into a program to call: lookup walks the program
 * list, while a shortcut refers to its program by name, as text.
 */
#include "tools/programs.h"

#include "ledger/ledger.h"
#include "review/review.h"
#include "settle/settle.h"
#include "setup/setup.h"
#include "wagers/wagers.h"

namespace tb {

const std::vector<const Program*>& programs() {
  // Built on the first call and kept until the process ends, so the returned reference stays good.
  static const std::vector<const Program*> table = {&wagers::program(), &ledger::program(), &settle::program(),
                                                      &review::program(), &setup::program()};
  return table;
}

const std::vector<ProgramShortcut>& program_shortcuts() {
  // The second field must match a program's own name exactly, or find_program gives null for it.
  static const std::vector<ProgramShortcut> table{
      {"regrade", "settle", "R", "DATE", "regrade a settled date whose scores or starting pitchers were corrected",
       "Regrades the date YYMMDD (as `tallybook settle R DATE`): every graded wager of the date whose\n"
       "games' scores or starting pitchers differ now from those the journal says it was graded against\n"
       "has its posted result taken back and is graded again and posted, in one unit. The screen and a\n"
       "print job list each wager whose result changed and each account's net change. Regraded again with\n"
       "nothing corrected since, the date changes nothing; a date whose wagers were purged is refused.\n"},
  };
  return table;
}

const Program* find_program(std::string_view name) {
  // The first exact match wins; an unknown name gives null, which the caller has to test.
  for (const Program* program : programs())
    if (program->name == name) return program;
  return nullptr;
}

}  // namespace tb
