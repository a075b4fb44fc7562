// The seven sport control records of a new office ("1000000000" to "7000000000"), with the
// office's usual settings until they are changed in `setup`:
//   straight and total odds   11.0 to 10 (sports 1 to 5 and 7)
//   parlay odds               2 teams 10.0/26, 3 teams 10.0/60, 4 teams 1.0/10, 5 teams 1.0/20
//   teaser odds (sports 1-5)  point type 1: 11.0/10 10.0/18 10.0/30 10.0/45 10.0/60 (2 to 6 teams)
//                             point type 2: 12.0/10 10.0/16 10.0/25 10.0/40 10.0/50
//                             point type 3: 13.0/10 10.0/15 10.0/20 10.0/30 10.0/40
//   imbalance amounts         5,000 straight, 2,500 totals (every sport)
//   collect on ties           "N" for straight, total, parlay and teaser (every sport)
//   hockey line style         "1" Split Line (record "7000000000")
//   baseball line             "10" cents; no odds in the baseball record
//   run totals                zero
#pragma once

#include "common/records/line_record.h"

namespace tb {

LineRecord default_control_record(Sport sport);

}  // namespace tb
