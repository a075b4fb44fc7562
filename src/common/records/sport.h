// The office's seven sports, by the one-digit code every record and call carries:
// 1 NBA, 2 NCAA HOOPS, 3 NFL, 4 NCAA FOOTBALL, 5 WFL, 6 BASEBALL, 7 HOCKEY. A code is kept
// as it was passed or read (a caller may pass anything); the rules of the sports hold for
// the seven known codes, and an unknown code belongs to no family and has no name.
#pragma once

#include <array>
#include <string_view>

#include "common/records/number_forms.h"

namespace tb {

class Sport {
 public:
  static constexpr int kCount = 7;

  constexpr explicit Sport(char code) : code_(code) {}
  // The sport of a one-character field or parameter; a blank one for an empty text.
  static constexpr Sport of(std::string_view text) { return Sport(text.empty() ? ' ' : text[0]); }

  constexpr char code() const { return code_; }
  std::string_view code_text() const { return {&code_, 1}; }
  constexpr bool is_known() const { return code_ >= '1' && code_ <= '7'; }
  // 0 for NBA to 6 for hockey; only for a known sport.
  constexpr int index() const { return code_ - '1'; }

  // The families whose rules differ: teaser points, odds tables, the forms of entry.
  constexpr bool is_basketball() const { return code_ == '1' || code_ == '2'; }
  constexpr bool is_football() const { return code_ >= '3' && code_ <= '5'; }
  constexpr bool is_baseball() const { return code_ == '6'; }
  constexpr bool is_hockey() const { return code_ == '7'; }
  // Teasers are taken on basketball and football only.
  constexpr bool takes_teasers() const { return is_basketball() || is_football(); }

  // The highlighted name on screens ("NCAA FOOTBALL"), and the printed one ("NCAA FBALL");
  // sport 5 shows as "WFL" and prints as "CFL". Empty for an unknown code.
  std::string_view name() const;
  std::string_view printed_name() const;

  friend constexpr bool operator==(Sport, Sport) = default;

 private:
  char code_;
};

inline constexpr Sport kBaseball{'6'};
inline constexpr Sport kHockey{'7'};
inline constexpr std::array<Sport, Sport::kCount> kSports{Sport('1'), Sport('2'), Sport('3'), Sport('4'),
                                                          Sport('5'), Sport('6'), Sport('7')};

// Teaser point types 1 to 3, stored as the points option "0" to "2".
inline constexpr int kTeaserPointTypes = 3;
// The points a teaser moves each line, in tenths: 4, 4.5 and 5 in basketball, 6, 6.5 and 7
// in football, for point types 1 to 3.
constexpr Amount teaser_points(Sport sport, int point_type) {
  return (sport.is_basketball() ? 40 : 60) + 5 * (point_type - 1);
}

}  // namespace tb
