// The operator's terminal: positioned output in three emphases onto the screen model and
// positioned input of fixed-width fields. Two kinds exist: the ncurses terminal for
// operators and the scripted terminal for tests and automation. Both take a field the
// same way, so a script line is exactly what an operator types before Enter.
#pragma once

#include <string>
#include <string_view>

#include "common/screen/screen.h"

namespace tb {

// What a field takes from the keyboard.
enum class FieldKind {
  kText,          // any printable character
  kDigits,        // digits and spaces, right-justified on Enter
  kSigned,        // digits, spaces, "+" and "-"
  kSignedTenths,  // as kSigned, and one decimal point with one digit after it
};

struct Field {
  int row, col, width;
  FieldKind kind = FieldKind::kText;
};

// The keys a field keeps: those its kind allows, up to its width; the rest are ignored.
std::string typed_into(const Field& field, std::string_view keys);

class Terminal {
 public:
  virtual ~Terminal() = default;

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  void clear() {
    screen_.clear();
    screen_changed();
  }
  void put(int row, int col, std::string_view text, Emphasis emphasis = Emphasis::kNormal) {
    screen_.put(row, col, text, emphasis);
    screen_changed();
  }
  void clear_row(int row) {
    screen_.clear_row(row);
    screen_changed();
  }
  // The screen put back as it stood when it was saved (after something drawn over it).
  void restore(const Screen& saved) {
    screen_ = saved;
    screen_changed();
  }
  void teletype(std::string_view bytes) {
    screen_.teletype(bytes);
    screen_changed();
  }

  // Shows `shown` in the field (padded to its width), waits for the operator and returns
  // what was typed before Enter, already cut to what the field takes. Empty: Enter alone.
  std::string accept(const Field& field, std::string_view shown);

 protected:
  virtual std::string read_field(const Field& field) = 0;
  // The screen model changed: a terminal the operator watches shows it at once (a status
  // such as "Printing ... Please Wait" stands while the work goes on, with no field open).
  virtual void screen_changed() {}
  Screen screen_;
};

}  // namespace tb
