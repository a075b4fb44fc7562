/*
 * Feeds fields from script lines, one line for each accept, and can log the screen as it goes. The
 * count of accepts numbers both the transcript headings and the error raised when the script runs
 * out.
 */
#include "common/screen/scripted_terminal.h"

namespace tb {

ScriptEnded::ScriptEnded(int accept_no, int row, int col)
    : std::runtime_error("script ended at accept " + std::to_string(accept_no) + " (" +
                         std::to_string(row) + "," + std::to_string(col) + ")"),
      accept_no(accept_no),
      row(row),
      col(col) {}

void ScriptedTerminal::record(std::string_view heading) {
  if (!transcript_) return;
  *transcript_ << heading << '\n';
  for (int row = 1; row <= kRows; ++row) *transcript_ << screen_.row_text(row) << '\n';
  transcript_->flush();
}

std::string ScriptedTerminal::read_field(const Field& field) {
  ++accepts_;
  // Recorded before the line is read, so the transcript also holds the screen at which a script
  // ended.
  record("--- accept " + std::to_string(accepts_) + " at " + std::to_string(field.row) + "," +
         std::to_string(field.col) + " width " + std::to_string(field.width) + " ---");
  std::string line;
  if (!std::getline(script_, line)) throw ScriptEnded(accepts_, field.row, field.col);
  // Scripts with CRLF line ends leave a carriage return that getline keeps.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace tb
