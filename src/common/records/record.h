// A record of the office's files: a fixed-width byte buffer of its exact length. Fields
// are read and written through the typed field constants of each layout header, so every
// byte that no field names survives a read and a rewrite unchanged.
#pragma once

#include <array>
#include <span>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/records/number_forms.h"

namespace tb {

// The four kinds of field, each tied to its number form. Offsets count from 0; the
// length includes a sign character where the form has one.
struct TextField {
  std::size_t offset, length;
};
struct DigitsField {
  std::size_t offset, length;
};
struct SignDigitsField {
  std::size_t offset, length;
};
struct LastDigitSignedField {
  std::size_t offset, length;
};

template <std::size_t N>
class Record {
 public:
  static constexpr std::size_t kLength = N;

  Record() { bytes_.fill(' '); }
  explicit Record(std::string_view raw) { assign(raw); }

  void assign(std::string_view raw) {
    if (raw.size() != N) throw std::length_error("record of " + std::to_string(raw.size()) +
                                                 " bytes where " + std::to_string(N) + " belong");
    raw.copy(bytes_.data(), N);
  }
  std::string_view bytes() const { return {bytes_.data(), N}; }
  char* data() { return bytes_.data(); }

  // The bytes of any field as they stand, for comparisons "as characters".
  template <class F>
  std::string_view raw(F field) const {
    return bytes().substr(field.offset, field.length);
  }

  std::string_view get(TextField f) const { return raw(f); }
  void set(TextField f, std::string_view text) {
    for (std::size_t i = 0; i < f.length; ++i) bytes_[f.offset + i] = i < text.size() ? text[i] : ' ';
  }

  Amount get(DigitsField f) const { return read_digits(raw(f)); }
  void set(DigitsField f, Amount v) { write_digits(span(f), v); }

  Amount get(SignDigitsField f) const { return read_sign_digits(raw(f)); }
  void set(SignDigitsField f, Amount v) { write_sign_digits(span(f), v); }

  Amount get(LastDigitSignedField f) const { return read_last_digit_signed(raw(f)); }
  void set(LastDigitSignedField f, Amount v) { write_last_digit_signed(span(f), v); }

  // Puts bytes into a field as they are (a key part, a copied field), padded with spaces.
  template <class F>
  void put_raw(F field, std::string_view text) {
    set(TextField{field.offset, field.length}, text);
  }

  friend bool operator==(const Record&, const Record&) = default;

 private:
  template <class F>
  std::span<char> span(F f) {
    return std::span<char>(bytes_.data() + f.offset, f.length);
  }
  std::array<char, N> bytes_;
};

}  // namespace tb
