// The operator's terminal on ncurses: the screen model drawn at the edge, bright as bold
// and alert as reverse video, fields edited key by key; Ctrl-L and a resized window draw
// the whole screen anew. The terminal is restored on every
// way out, Ctrl-C included.
#pragma once

#include <stdexcept>

#include "common/screen/terminal.h"

struct screen;  // the terminal library's own screen

namespace tb {

// The terminal cannot show the office's 24x80 screen: its type is unknown, or it is too small.
class TerminalUnusable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class NcursesTerminal : public Terminal {
 public:
  NcursesTerminal();
  ~NcursesTerminal() override;
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

 protected:
  std::string read_field(const Field& field) override;
  void screen_changed() override;

 private:
  void draw();
  void repaint();
  void wait_until_large_enough();
  ::screen* screen_of_terminal_;
};

}  // namespace tb
