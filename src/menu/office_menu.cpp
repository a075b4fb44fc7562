#include "menu/office_menu.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"
#include "menu/board/board.h"
#include "menu/caller_forms.h"
#include "menu/menu_screen.h"
#include "menu/schedule_default.h"
#include "menu/sport_question.h"

namespace tb {
namespace {

struct Chosen {
  const Program* program = nullptr;
  const ProgramFunction* function = nullptr;
};

// The typed choice without its spaces, in upper case: "07p" and "07 P" are "07P".
std::string normalised(std::string_view typed) {
  std::string out;
  for (unsigned char c : typed)
    if (c != ' ') out += char(std::toupper(c));
  return out;
}

Chosen find_choice(const std::vector<const Program*>& programs, const std::string& choice) {
  for (const Program* program : programs) {
    if (!program->functions) continue;
    for (const ProgramFunction& function : *program->functions)
      if (function.choice == choice) return {program, &function};
  }
  return {};
}

// The programs' functions, then the menu's own.
Chosen find_choice_of_menu(const std::vector<const Program*>& programs, const std::string& choice) {
  const Chosen chosen = find_choice(programs, choice);
  return chosen.program ? chosen : find_choice({&board_program()}, choice);
}

void ask_schedule_date(Terminal& t, MenuState& state) {
  clear_message(t);
  t.put(kMessageRow, 1, "Schedule Date ?", Emphasis::kBright);
  t.put(kMessageRow, 25, "(YYMMDD)");
  const std::string typed = accept_digits(t, kMessageRow, 17, 6, state.sched_date);
  if (typed != state.sched_date) state.date_is_latest_on_file = false;
  state.sched_date = typed;
}

bool takes(const Program& program, Parameter parameter) {
  for (const CallPlace& place : program.order)
    if (place.parameter == parameter) return true;
  return false;
}

// The program's parameters: its defaults, the function's code and mode, the menu's date and sport.
CallParameters parameters(Platform& platform, const Chosen& chosen, const MenuState& state) {
  const Program& program = *chosen.program;
  CallParameters params = parameters_in_order(program.order, {}, platform.clock);
  auto place = [&](Parameter parameter, std::string value) {
    if (takes(program, parameter)) params[parameter] = std::move(value);
  };
  if (!chosen.function->code.empty()) place(Parameter::kCode, std::string(chosen.function->code));
  if (!chosen.function->mode.empty()) place(Parameter::kMode, std::string(chosen.function->mode));
  place(Parameter::kSchedDate, state.sched_date);
  place(Parameter::kSport, std::string(1, state.sport));
  return params;
}

// The menu's form for the program and, on row 1 to the right, where no function writes, how
// the function ends.
std::vector<FormText> caller_form(const Chosen& chosen) {
  std::vector<FormText> form;
  if (const CallerForm* program_form = caller_form_for(chosen.program->name, chosen.function->choice))
    form.assign(program_form->begin(), program_form->end());
  const std::string_view way_out = chosen.function->way_out;
  if (!way_out.empty()) form.push_back({1, kColumns + 1 - int(way_out.size()), way_out, Emphasis::kBright});
  return form;
}

// What the function printed: its file, or why the report is not on file; "" for nothing.
// Every job's file is new, so a job whose file differs from the last one before is the
// function's.
std::string print_note(const std::optional<PrintedJob>& before, const std::optional<PrintedJob>& after) {
  if (!after || (before && before->file == after->file && before->failure == after->failure)) return "";
  if (after->failure) return "not printed: " + *after->failure;
  return after->file ? std::filesystem::absolute(*after->file).string() : "";
}

void run_function(Platform& platform, const Chosen& chosen, MenuState& state) {
  for (Ask ask : chosen.function->asks) {
    if (ask == Ask::kScheduleDate) ask_schedule_date(platform.terminal, state);
    if (ask == Ask::kSport) state.sport = ask_sport(platform.terminal, state.sport);
  }
  CallParameters params = parameters(platform, chosen, state);
  const std::optional<PrintedJob> job_before = platform.printer.last_job();
  const std::vector<FormText> form_texts = caller_form(chosen);
  const CallerForm form(form_texts);
  Platform called = platform;
  called.form = form_texts.empty() ? nullptr : &form;
  called.board = [&platform](std::string_view sched_date, Sport sport) { board_over_screen(platform, sched_date, sport); };
  chosen.program->call(called, params);
  if (takes(*chosen.program, Parameter::kSport) && !params.sport.empty()) state.sport = params.sport[0];
  // A function that prints says so either way; any other only when it printed (setup's
  // odds functions print the pitcher rosters).
  state.printed = print_note(job_before, platform.printer.last_job());
  state.printing_returned = chosen.function->prints || !state.printed.empty();
}

}  // namespace

void office_menu(Platform& platform, const std::vector<const Program*>& programs) {
  Terminal& t = platform.terminal;
  const ScheduleDefault offered = default_schedule_date(platform.office, platform.clock);
  MenuState state{offered.sched_date, '1', offered.latest_on_file, "", false};
  for (;;) {
    draw_menu(platform, programs, state);
    Chosen chosen;
    for (;;) {
      const std::string choice = normalised(accept_text(t, kMessageRow, kChoiceCol, kChoiceWidth, ""));
      if (choice == kLeaveChoice) return;
      chosen = find_choice_of_menu(programs, choice);
      if (chosen.program) break;
      t.put(kMessageRow, 18, "Invalid Function ... Re-Enter", Emphasis::kAlert);
    }
    run_function(platform, chosen, state);
  }
}

Program office_menu_program(const std::vector<const Program*>& programs) {
  return {"menu", {}, [&programs](Platform& platform, CallParameters&) { office_menu(platform, programs); }};
}

}  // namespace tb
