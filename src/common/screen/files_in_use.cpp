/*
 * Copies the message row cell by cell, shows the retry message until one character is answered,
 * then writes the copy back.
 */
#include "common/screen/files_in_use.h"

#include <array>

#include "common/screen/message.h"
#include "common/screen/screen_conventions.h"

namespace tb {
namespace {

constexpr Message kFilesInUse{
    {1, "Files In Use", Emphasis::kAlert}, {14, "... Enter to Retry", Emphasis::kBright}, 33};

}  // namespace

void files_in_use(Terminal& terminal) {
  // Taken before the message is shown, because showing it clears the row.
  std::array<Cell, kColumns> stood;
  for (int col = 1; col <= kColumns; ++col) stood[col - 1] = terminal.screen().cell(kMessageRow, col);
  show_and_wait(terminal, kFilesInUse);
  for (int col = 1; col <= kColumns; ++col)
    terminal.put(kMessageRow, col, std::string(1, char(stood[col - 1].ch)), stood[col - 1].emphasis);
}

}  // namespace tb
