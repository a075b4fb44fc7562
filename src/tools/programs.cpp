#include "tools/programs.h"

#include "ledger/ledger.h"
#include "review/review.h"
#include "settle/settle.h"
#include "setup/setup.h"
#include "wagers/wagers.h"

namespace tb {

const std::vector<const Program*>& programs() {
  static const std::vector<const Program*> table = {&wagers::program(), &ledger::program(), &settle::program(),
                                                      &review::program(), &setup::program()};
  return table;
}

const Program* find_program(std::string_view name) {
  for (const Program* program : programs())
    if (program->name == name) return program;
  return nullptr;
}

}  // namespace tb
