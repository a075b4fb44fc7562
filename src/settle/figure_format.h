// The figures settle shows ("Amount W/L", "Opening:", "This Run:", "Closing:"): nine
// characters holding the lowest six digits, a thousands comma, a floating "-".
#pragma once

#include <string>

#include "common/number_forms.h"

namespace tb::settle {

inline constexpr int kFigureWidth = 9;
std::string figure_text(Amount amount);

}  // namespace tb::settle
