// The scripted terminal: each line of the script is what is typed into the next field,
// then Enter. With a transcript stream it records, for every accept, the 24 rows as they
// stand while the input is awaited.
#pragma once

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

#include "common/screen/terminal.h"

namespace tb {

// The script had no line left for an accept; the program stops where it stands.
class ScriptEnded : public std::runtime_error {
 public:
  ScriptEnded(int accept_no, int row, int col);
  int accept_no, row, col;
};

class ScriptedTerminal : public Terminal {
 public:
  ScriptedTerminal(std::istream& script, std::ostream* transcript = nullptr)
      : script_(script), transcript_(transcript) {}
  int accepts() const { return accepts_; }
  // Writes the 24 rows to the transcript under a heading line.
  void record(std::string_view heading);

 protected:
  std::string read_field(const Field& field) override;

 private:
  std::istream& script_;
  std::ostream* transcript_;
  int accepts_ = 0;
};

}  // namespace tb
