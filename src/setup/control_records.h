// Reading and changing the sport control records ("1000000000" to "7000000000"). A change
// is one unit of work: the record is read again inside it, only the fields the operator
// typed are set, and it is rewritten; a record that is not there is never written. An
// office lacking one of the seven records gets a message that names it.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "common/program/platform.h"
#include "common/records/sport.h"
#include "common/screen/terminal.h"
#include "common/storage/indexed_file.h"
#include "common/storage/missing_control.h"

namespace tb::setup {

// Every one of `sports` on file; otherwise the message for the first missing one, false.
bool controls_on_file(Terminal& terminal, LineFile& lines, std::span<const Sport> sports);

// Re-reads the sport's record, applies `change`, rewrites it, all in one unit of work with
// its journal row, written for setup's `function` ("odds", "limits", "ties", "options").
// False (nothing written, the message shown) when the record is no longer there.
bool change_control(Platform& platform, std::string_view function, Terminal& terminal, LineFile& lines, Sport sport,
                    const std::function<void(LineRecord&)>& change);

}  // namespace tb::setup
