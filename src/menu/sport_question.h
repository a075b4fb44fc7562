// "Sport ?" on row 24, with the codes it takes ("1=NBA 2=NCAA HOOPS ... 7=HOCKEY"): asked by
// the menu before a function that works on one sport, and by the day's board shown from
// inside wager entry. Asked again until the code is a sport's.
#pragma once

#include "common/records/sport.h"
#include "common/screen/terminal.h"

namespace tb {

// `offered` stands in the field; Enter keeps it.
char ask_sport(Terminal& terminal, char offered);

}  // namespace tb
