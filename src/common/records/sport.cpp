/*
 * Looks up a sport's screen and print names by its index, testing for a known code first so that
 * the table is not read out of range.
 */
#include "common/records/sport.h"

namespace tb {
namespace {

struct SportNames {
  std::string_view shown;
  std::string_view printed;
};

// Row order is code order: code "5" has index 4.
constexpr std::array<SportNames, Sport::kCount> kNames = {{
    {"NBA", "NBA"},
    {"NCAA HOOPS", "NCAA HOOPS"},
    {"NFL", "NFL"},
    {"NCAA FOOTBALL", "NCAA FBALL"},
    {"WFL", "CFL"},
    {"BASEBALL", "BASEBALL"},
    {"HOCKEY", "HOCKEY"},
}};

}  // namespace

std::string_view Sport::name() const { return is_known() ? kNames[index()].shown : std::string_view{}; }

std::string_view Sport::printed_name() const { return is_known() ? kNames[index()].printed : std::string_view{}; }

}  // namespace tb
