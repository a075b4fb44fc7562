#include "tools/programs.h"

namespace tb {

const std::vector<ProgramEntry>& programs() {
  static const std::vector<ProgramEntry> table = {};
  return table;
}

const ProgramEntry* find_program(std::string_view name) {
  for (const auto& entry : programs())
    if (entry.name == name) return &entry;
  return nullptr;
}

}  // namespace tb
