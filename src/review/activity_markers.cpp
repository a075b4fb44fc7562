/*
 * Turns a wager's stored codes and amounts into the short texts shown on its activity line, and
 * reads its status for them.
 */
#include "review/activity_markers.h"

namespace tb::review {

std::string_view side_marker(std::string_view side_choice) {
  if (side_choice == "1") return "OV";
  if (side_choice == "2") return "UN";
  return "  ";
}

// 65 tenths gives 6 with remainder 5, so "6-"; any nonzero remainder counts as the half.
std::string points_marker(Amount points_tenths) {
  return std::to_string(points_tenths / 10) + (points_tenths % 10 != 0 ? "-" : " ");
}

bool is_graded(const CustRecord& wager) {
  const char status = wager.get(cust::wager_status)[0];
  return status == cust::kGraded || status == cust::kPosted;
}

// The status is tested first, so a zero result on an ungraded wager is not taken for no action.
bool shows_no_action(const CustRecord& wager) { return is_graded(wager) && wager.get(cust::result_amount) == 0; }

std::string_view pitcher_marker(Amount even_pitcher, Amount odd_pitcher) {
  if (even_pitcher != 0 && odd_pitcher != 0) return "LP";
  if (even_pitcher != 0) return "LH";
  if (odd_pitcher != 0) return "LV";
  return "AC";
}

}  // namespace tb::review
