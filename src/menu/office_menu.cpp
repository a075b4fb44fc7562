#include "menu/office_menu.h"

#include <algorithm>
#include <cctype>

#include "common/field_entry.h"
#include "common/screen_conventions.h"
#include "menu/menu_screen.h"

namespace tb {
namespace {

struct Chosen {
  const ProgramEntry* program = nullptr;
  const ProgramFunction* function = nullptr;
};

// The typed choice without its spaces, in upper case: "07p" and "07 P" are "07P".
std::string normalised(std::string_view typed) {
  std::string out;
  for (unsigned char c : typed)
    if (c != ' ') out += char(std::toupper(c));
  return out;
}

Chosen find_choice(const std::vector<ProgramEntry>& registry, const std::string& choice) {
  for (const auto& program : registry)
    for (const auto& function : program.functions)
      if (function.choice == choice) return {&program, &function};
  return {};
}

void ask_schedule_date(Terminal& t, MenuState& state) {
  clear_message(t);
  t.put(kMessageRow, 1, "Schedule Date ?", Emphasis::kBright);
  t.put(kMessageRow, 25, "(YYMMDD)");
  state.sched_date = accept_digits(t, kMessageRow, 17, 6, state.sched_date);
}

void ask_sport(Terminal& t, MenuState& state) {
  clear_message(t);
  t.put(kMessageRow, 1, "Sport ?", Emphasis::kBright);
  t.put(kMessageRow, 12, "1 to 7");
  for (;;) {
    const char sport = accept_answer(t, kMessageRow, 9, state.sport);
    if (Sport(sport).is_known()) {
      state.sport = sport;
      return;
    }
  }
}

// The program's parameters: its defaults, the function's code and mode, the menu's date and sport.
std::vector<std::string> parameters(Platform& platform, const Chosen& chosen, const MenuState& state) {
  const ParameterPlaces& places = chosen.program->places;
  std::vector<std::string> params = chosen.program->defaults(platform.clock);
  auto place = [&](int index, std::string value) {
    if (index >= 0 && index < int(params.size())) params[index] = std::move(value);
  };
  if (!chosen.function->code.empty()) place(places.code, std::string(chosen.function->code));
  if (!chosen.function->mode.empty()) place(places.mode, std::string(chosen.function->mode));
  place(places.sched_date, state.sched_date);
  place(places.sport, std::string(1, state.sport));
  return params;
}

void run_function(Platform& platform, const Chosen& chosen, MenuState& state) {
  for (Ask ask : chosen.function->asks) {
    if (ask == Ask::kScheduleDate) ask_schedule_date(platform.terminal, state);
    if (ask == Ask::kSport) ask_sport(platform.terminal, state);
  }
  std::vector<std::string> params = parameters(platform, chosen, state);
  chosen.program->call(platform, params);
  const int sport_place = chosen.program->places.sport;
  if (sport_place >= 0 && sport_place < int(params.size()) && !params[sport_place].empty())
    state.sport = params[sport_place][0];
}

}  // namespace

void office_menu(Platform& platform, const std::vector<ProgramEntry>& registry) {
  Terminal& t = platform.terminal;
  MenuState state{platform.clock.yymmdd(), '1'};
  for (;;) {
    draw_menu(platform, registry, state);
    Chosen chosen;
    for (;;) {
      const std::string choice = normalised(accept_text(t, kMessageRow, kChoiceCol, kChoiceWidth, ""));
      if (choice == kLeaveChoice) return;
      chosen = find_choice(registry, choice);
      if (chosen.program) break;
      t.put(kMessageRow, 18, "Invalid Function ... Re-Enter", Emphasis::kAlert);
    }
    run_function(platform, chosen, state);
  }
}

const ProgramEntry& office_menu_entry() {
  static const ProgramEntry entry{"menu", [](const Clock&) { return std::vector<std::string>{}; },
                                  [](Platform& platform, std::vector<std::string>&) { office_menu(platform); }};
  return entry;
}

}  // namespace tb
