// The forms the office menu lays around the fields of the programs that draw only their
// fields: the column headings of wager entry's entry lines, the legend of its wager
// choices and the captions of its account line; the prompts of the settlement run; the
// column headings of account activity's wager lines.
#pragma once

#include <string_view>

#include "common/screen/caller_form.h"

namespace tb {

// The menu's form for the program of that name and the function chosen (its menu code,
// "12"), or none.
const CallerForm* caller_form_for(std::string_view program, std::string_view function);

}  // namespace tb
