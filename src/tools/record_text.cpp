/*
 * Turns record bytes into one line of printable text and back. Both writers share one escaping
 * loop and differ in whether a backslash is doubled. Only the doubled form can be read back
 * without doubt.
 */
#include "tools/record_text.h"

#include <charconv>

namespace tb {
namespace {

bool printable(unsigned char c) { return c >= 0x20 && c <= 0x7E; }

std::string escaped(std::string_view bytes, bool backslash_too) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  // Taken as unsigned, so a byte above 0x7F cannot give a negative index into the hex digits.
  for (unsigned char c : bytes) {
    if (c == '\\' && backslash_too) {
      text += "\\\\";
    } else if (printable(c)) {
      text += char(c);
    } else {
      text += "\\x";
      text += kHex[c >> 4];
      text += kHex[c & 0xF];
    }
  }
  return text;
}

}  // namespace

std::string record_to_text(std::string_view record) { return escaped(record, true); }

std::string printable_text(std::string_view text) { return escaped(text, false); }

std::optional<std::string> record_from_text(std::string_view line) {
  std::string bytes;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\\') {
      bytes += line[i];
      continue;
    }
    if (i + 1 < line.size() && line[i + 1] == '\\') {
      bytes += '\\';
      ++i;
      continue;
    }
    // Four characters such as \x0A just fit; three are refused.
    if (i + 3 >= line.size() || line[i + 1] != 'x') return std::nullopt;
    std::string_view hex = line.substr(i + 2, 2);
    unsigned value = 0;
    auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // Both digits must be used up: in \x4G the conversion stops after the 4.
    if (ec != std::errc() || end != hex.data() + 2) return std::nullopt;
    bytes += char(value);
    i += 3;
  }
  return bytes;
}

}  // namespace tb
