// The text form of a record for export and import: one record a line, printable ASCII as
// it is, a backslash as \\ and every other byte as \xHH, so any record survives the trip.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tb {

std::string record_to_text(std::string_view record);
// Text quoted from input into a message: every byte outside printable ASCII as \xHH (a
// backslash stays as it is), so no control byte reaches the operator's terminal.
std::string printable_text(std::string_view text);
// The record's bytes, or nothing when the line holds a bad escape.
std::optional<std::string> record_from_text(std::string_view line);

}  // namespace tb
