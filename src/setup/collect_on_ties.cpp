// Collect on ties: per sport and wager type, whether a tie is collected (the wager loses,
// "Y") or not ("N"). After each change the whole table is read again from the file.
#include "common/screen/field_entry.h"
#include "common/screen/screen_conventions.h"
#include "setup/control_records.h"
#include "setup/odds_functions.h"
#include "setup/odds_screen.h"
#include "setup/prompts.h"
#include "setup/setup_header.h"
#include "setup/tie_answer.h"

namespace tb::setup {
namespace {

constexpr SportRow kTiesRows[] = {{Sport('1'), 12}, {Sport('2'), 13}, {Sport('3'), 15}, {Sport('4'), 16},
                                  {Sport('5'), 17}, {kBaseball, 19},  {kHockey, 20}};
// The flags of straight bets, totals, parlays and teasers, in the order of the types 1 to 4.
constexpr TextField kFlags[] = {line::collect_straight, line::collect_total, line::collect_parlay,
                                line::collect_teaser};
constexpr int kFlagCols[] = {26, 32, 38, 44};

void draw_table(SetupCall& call, LineFile& lines) {
  Terminal& t = call.terminal();
  setup_header(t, call.sched_date);
  t.clear_row(10);
  t.put(8, 26, centred("COLLECT ON TIES", 17), Emphasis::kBright);
  t.put(10, 25, "STR", Emphasis::kBright);
  t.put(10, 31, "TOT", Emphasis::kBright);
  t.put(10, 37, "PAR", Emphasis::kBright);
  t.put(10, 43, "TEA", Emphasis::kBright);
  LineRecord control;
  for (const SportRow& r : kTiesRows) {
    t.put(r.row, 19, std::string(r.sport.code_text()) + ".", Emphasis::kBright);
    if (!lines.read(control_key(r.sport), control).is_ok()) continue;
    for (int type = 0; type < 4; ++type) t.put(r.row, kFlagCols[type], control.get(kFlags[type]));
  }
}

constexpr Message kGoOnPrompt{{1, "1=Continue, 9=Exit", Emphasis::kBright}, {}, 20};
constexpr Message kSportPrompt{{1, "Sport:", Emphasis::kBright}, {}, 8};
constexpr Message kTypePrompt{{1, "Type:", Emphasis::kBright}, {10, "(1=Str 2=Tot 3=Par 4=Tea)", Emphasis::kNormal}, 7};
constexpr Message kCollectPrompt{
    {1, "Collect/No Collect:", Emphasis::kBright}, {21, "C=Collect on Ties, N=No", Emphasis::kNormal}, 45};

}  // namespace

void collect_on_ties(SetupCall& call, LineFile& lines) {
  Terminal& t = call.terminal();
  SetupState& state = call.state;
  draw_table(call, lines);
  if (controls_on_file(t, lines, kSports)) {
    for (;; draw_table(call, lines)) {
      if (ask_until(t, kGoOnPrompt, state.ties_go_on, "19") == kExit) break;
      const Sport sport(ask_until(t, kSportPrompt, state.ties_sport, "1234567"));
      const int type = ask_until(t, kTypePrompt, state.ties_type, "1234") - '0';
      const char flag = *collect_flag(ask_until(t, kCollectPrompt, state.ties_answer, "CN"));
      change_control(call.platform, "ties", t, lines, sport,
                     [&](LineRecord& record) { record.set(kFlags[type - 1], std::string(1, flag)); });
    }
  }
}

}  // namespace tb::setup
