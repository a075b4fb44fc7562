/*
 * Asks for a sport on the message row beside a legend built from kSports, and returns just codes
 * that Sport knows.
 */
#include "menu/sport_question.h"

#include <string>

#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"

namespace tb {
namespace {

std::string sport_codes() {
  std::string codes;
  for (Sport sport : kSports) {
    if (!codes.empty()) codes += ' ';
    codes += std::string(1, sport.code()) + "=" + std::string(sport.name());
  }
  return codes;
}

}  // namespace

char ask_sport(Terminal& terminal, char offered) {
  clear_message(terminal);
  terminal.put(kMessageRow, 1, "Sport ?", Emphasis::kBright);
  terminal.put(kMessageRow, 12, sport_codes());
  for (;;) {
    const char sport = accept_answer(terminal, kMessageRow, 9, offered);
    // An unknown code brings no message, just the question again with the same sport offered.
    if (Sport(sport).is_known()) return sport;
  }
}

}  // namespace tb
