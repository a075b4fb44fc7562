#include "common/screen/ncurses_terminal.h"

#include <curses.h>
#include <term.h>

#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

namespace tb {
namespace {

// The signal that asked the program to end (Ctrl-C, a kill, a hang-up), noted by the handler
// and acted on outside it: giving the terminal back is not safe inside a signal handler.
// The signals are held back while the program works and let through only while it waits
// for a key, so that one that comes just before the wait ends the wait instead of being
// noted too late.
volatile std::sig_atomic_t signal_to_end_with = 0;

extern "C" void note_signal(int signal_number) { signal_to_end_with = signal_number; }

sigset_t signals_that_end() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, signal_number);
  return set;
}

// The signal mask while a key is awaited: the program's own, with the ending signals let in.
sigset_t waiting_mask;

void note_signals() {
  const sigset_t ending = signals_that_end();
  sigprocmask(SIG_BLOCK, &ending, &waiting_mask);
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) sigdelset(&waiting_mask, signal_number);
  struct sigaction action{};
  action.sa_handler = note_signal;
  sigemptyset(&action.sa_mask);
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal_number, &action, nullptr);
}

// The signals back to their default, and let through: one held back ends the program now.
void stop_noting_signals() {
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal_number, SIG_DFL);
  const sigset_t ending = signals_that_end();
  sigprocmask(SIG_UNBLOCK, &ending, nullptr);
}

// The terminal given back, then the program ended by the signal as if it had no handler.
[[noreturn]] void restore_and_reraise(int signal_number) {
  endwin();
  stop_noting_signals();
  std::raise(signal_number);
  std::_Exit(128 + signal_number);
}

void end_if_signalled() {
  if (signal_to_end_with != 0) restore_and_reraise(signal_to_end_with);
}

// The next key, ERR once the input has ended. The keys are read without waiting
// (nodelay); the wait is a ppoll that lets the ending signals in for its length only.
int next_key() {
  for (bool input_was_ready = false;;) {
    const int key = getch();
    if (key != ERR) return key;
    if (input_was_ready) return ERR;  // ready to read, and nothing there: the input ended
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = ppoll(&input, 1, nullptr, &waiting_mask);
    end_if_signalled();
    input_was_ready = ready > 0;
  }
}

attr_t attribute_of(Emphasis emphasis) {
  switch (emphasis) {
    case Emphasis::kBright: return A_BOLD;
    case Emphasis::kAlert: return A_REVERSE;
    case Emphasis::kNormal: break;
  }
  return A_NORMAL;
}

constexpr int kEnter = '\n';
constexpr int kRepaint = 'L' & 0x1F;  // Ctrl-L, as every full-screen program takes it

bool large_enough() { return LINES >= kRows && COLS >= kColumns; }

bool is_erase(int key) { return key == KEY_BACKSPACE || key == 127 || key == 8; }

// Whether the terminal library knows the type TERM names. Asked apart from newterm, which
// leaves memory behind when it refuses a type.
bool terminal_type_known() {
  int error = 0;
  if (setupterm(nullptr, fileno(stdout), &error) != OK) return false;
  del_curterm(cur_term);
  return true;
}

[[noreturn]] void unusable_type() {
  const char* type = std::getenv("TERM");
  if (!type || !*type) throw TerminalUnusable("TERM is not set: set it to the type of the operator's terminal");
  throw TerminalUnusable("cannot use the terminal type " + std::string(type) +
                         ": set TERM to the type of the operator's terminal");
}

// The terminal named by TERM, or an error the command reports (initscr would end the
// process itself, with a status of its own, when the type is unknown). The keys come from
// standard input: without a terminal there no operator can answer, and the program would
// wait on input that never comes.
::screen* open_terminal() {
  if (!terminal_type_known()) unusable_type();
  if (!isatty(STDIN_FILENO))
    throw TerminalUnusable("standard input is not a terminal: run the program at the operator's terminal, "
                           "or give it a script with --script FILE");
  if (::screen* terminal = newterm(nullptr, stdout, stdin)) return terminal;
  unusable_type();
}

}  // namespace

NcursesTerminal::NcursesTerminal() : screen_of_terminal_(open_terminal()) {
  set_term(screen_of_terminal_);
  if (LINES < kRows || COLS < kColumns) {
    int height = LINES, width = COLS;
    endwin();
    delscreen(screen_of_terminal_);
    throw TerminalUnusable("the terminal is " + std::to_string(width) + "x" + std::to_string(height) +
                           "; TALLYBOOK needs at least 80 columns and 24 rows");
  }
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  note_signals();
}

NcursesTerminal::~NcursesTerminal() {
  endwin();
  delscreen(screen_of_terminal_);
  stop_noting_signals();
  if (signal_to_end_with != 0) std::raise(signal_to_end_with);
}

void NcursesTerminal::draw() {
  for (int row = 1; row <= kRows; ++row)
    for (int col = 1; col <= kColumns; ++col) {
      const Cell& cell = screen_.cell(row, col);
      mvaddch(row - 1, col - 1, chtype(shown_char(cell.ch)) | attribute_of(cell.emphasis));
    }
}

void NcursesTerminal::screen_changed() {
  end_if_signalled();
  draw();
  refresh();
}

// The whole screen drawn anew: after a resize, or when something else wrote on the terminal.
void NcursesTerminal::repaint() {
  clearok(curscr, TRUE);
  draw();
}

// A window made smaller than 80x24 is told so and the field waits, its keys ignored, until
// the window is large enough again.
void NcursesTerminal::wait_until_large_enough() {
  while (!large_enough()) {
    erase();
    mvaddstr(0, 0, ("The window is " + std::to_string(COLS) + "x" + std::to_string(LINES) +
                    "; TALLYBOOK needs at least 80 columns and 24 rows: make it larger").c_str());
    refresh();
    for (int key = 0; key != KEY_RESIZE;) {
      key = next_key();
      if (key == ERR) restore_and_reraise(SIGHUP);
    }
  }
  repaint();
}

std::string NcursesTerminal::read_field(const Field& field) {
  draw();
  std::string typed;
  const std::string shown = screen_.text_at(field.row, field.col, field.width);
  for (;;) {
    // What stands in the field: the value shown until the first key, then the keys typed.
    std::string visible = typed.empty() ? shown : typed;
    visible.resize(field.width, ' ');
    for (char& c : visible) c = shown_char(static_cast<unsigned char>(c));
    mvaddnstr(field.row - 1, field.col - 1, visible.c_str(), field.width);
    move(field.row - 1, field.col - 1 + std::min<int>(typed.size(), field.width - 1));
    refresh();
    int key = next_key();
    // The input ended (the line dropped, the terminal closed) without the hang-up
    // signal: the program ends as a hang-up ends it, never waiting on a closed input.
    if (key == ERR) restore_and_reraise(SIGHUP);
    if (key == KEY_RESIZE) {
      wait_until_large_enough();
      continue;
    }
    if (key == kRepaint) {
      repaint();
      continue;
    }
    if (key == kEnter || key == '\r' || key == KEY_ENTER) return typed;
    if (is_erase(key)) {
      if (!typed.empty()) typed.pop_back();
      continue;
    }
    if (key < 0 || key > 0xFF) continue;
    std::string longer = typed + char(key);
    if (typed_into(field, longer) == longer) typed = longer;
    else beep();
  }
}

}  // namespace tb
