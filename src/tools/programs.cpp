#include "tools/programs.h"

#include "settle/settle.h"

namespace tb {

const std::vector<ProgramEntry>& programs() {
  static const std::vector<ProgramEntry> table = {
      {"settle",
       [](const Clock& clock) { return std::vector<std::string>{"  ", clock.yymmdd(), " ", " "}; },
       [](Platform& platform, std::vector<std::string>& p) { settle(platform, p[0], p[1], p[2], p[3]); }},
  };
  return table;
}

const ProgramEntry* find_program(std::string_view name) {
  for (const auto& entry : programs())
    if (entry.name == name) return &entry;
  return nullptr;
}

}  // namespace tb
