// The record layouts: keys and record kinds, the offsets of the repeated areas (line
// slots, teaser entries, baseball slots, wager legs), and that every record kind goes to
// its file and comes back byte for byte, the bytes no field names included.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/records/cust_record.h"
#include "common/records/line_record.h"
#include "common/records/small_records.h"
#include "common/storage/indexed_file.h"
#include "common/storage/sequential_file.h"
#include "support/test_office.h"
#include "tools/control_defaults.h"

namespace tb {
namespace {

// The parts have fixed widths, with numbers padded by leading zeros. The wager key splits as 0007
// 261222 3 101 2: four digits of account, six of date, one of sport, three of team and one of
// sequence, 15 in all. The master key fills the same 15 with the account and zeros; the line and
// control keys take 10.
TEST(RecordKeys, KeysAreBuiltFromTheirParts) {
  struct Case {
    std::string key, expected;
    const char* comment;
  };
  const Case cases[] = {
      {line_key(Sport('6'), "261222", 7), "6261222007", "team line record: sport, date, team"},
      {control_key(Sport('3')), "3000000000", "sport control record: the sport and nine zeros"},
      {master_key(7), "000700000000000", "account master: the account and eleven zeros"},
      {wager_key(7, "261222", Sport('3'), 101, 2), "000726122231012", "wager: account, date, sport, team, sequence"},
      {std::string(cust::kAnchorKey), "000000000000001", "the anchor: account 0000, sequence 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.key, c.expected) << c.comment;
}

// The wager here has nothing set but its key, so is_master() must tell it from a master by the
// key. Account 0000 shows how close two kinds come: its master key is fifteen zeros, and the
// anchor's differs only in the last digit.
TEST(RecordKeys, RecordKindsAreKnownByTheZeroPartsOfTheKey) {
  CustRecord wager;
  wager.put_raw(cust::cust_key, wager_key(7, "261222", Sport('3'), 101, 1));
  struct Case {
    bool actual, expected;
    const char* comment;
  };
  const Case cases[] = {
      {is_master(new_master(7, "SMITH", 0, 0, "261222")), true, "a master"},
      {is_master(wager), false, "a wager is no master"},
      {is_master(anchor_record()), false, "the anchor is no master (its sequence is 1)"},
      {is_anchor(anchor_record()), true, "the anchor"},
      {is_anchor(new_master(0, "", 0, 0, "000000")), false, "account 0000's master key is not the anchor"},
      {is_control_record(default_control_record(Sport('7'))), true, "a sport control record"},
      {is_control_record(new_team_record(Sport('7'), "261222", 1, "RANGERS")), false, "a team line record"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.comment;
}

// Keys compare byte by byte as text, which agrees with numeric order only while the parts keep
// their leading zeros: 009 sorts before 010, but a bare 9 would sort after 10. The zeros that fill
// a master or control key put it ahead of the dated records of its account or sport, so a pass in
// key order meets that record first.
TEST(RecordKeys, KeyOrderPutsEachRecordWhereThePassesExpectIt) {
  struct Case {
    std::string before, after;
    const char* comment;
  };
  const Case cases[] = {
      {master_key(7), wager_key(7, "000001", Sport('1'), 1, 1), "a master sorts before its first possible wager"},
      {wager_key(7, "991231", Sport('7'), 999, 9), master_key(8), "the last wager of an account before the next master"},
      {std::string(cust::kAnchorKey), master_key(1), "the anchor before the first account"},
      {control_key(Sport('3')), line_key(Sport('3'), "000101", 1), "a sport's control record before its schedule"},
      {line_key(Sport('2'), "991231", 999), control_key(Sport('3')), "a schedule ends at the next sport's control record"},
      {line_key(Sport('1'), "261222", 9), line_key(Sport('1'), "261222", 10), "team 009 before team 010 (leading zeros)"},
  };
  for (const auto& c : cases) EXPECT_LT(c.before, c.after) << c.comment;
}

// One field set through its accessor lands at exactly these bytes, and nowhere else.
template <class R>
struct PlacementCase {
  const char* comment;
  std::function<void(R&)> set;
  std::size_t offset;
  std::string bytes;
};

template <class R>
void expect_placements(const std::vector<PlacementCase<R>>& cases) {
  for (const auto& c : cases) {
    R record;
    c.set(record);
    // The whole record is compared with blanks that have the one field laid over them, so a field
    // that is too wide or a setter that touches a neighbour fails as well as a wrong offset. This
    // also requires a new record to be all blanks. replace() swaps equal lengths, which keeps the
    // size at kLength.
    std::string expected(R::kLength, ' ');
    expected.replace(c.offset, c.bytes.size(), c.bytes);
    EXPECT_EQ(record.bytes(), expected) << c.comment;
  }
}

// The same bytes have two meanings: byte 183 is total_slots_used in one layout and cur_ml_slot in
// the baseball one, and byte 20 starts both slot_line(1) and ml_price(1). The setters work here on
// a record with no sport in it, so it is the caller who must pick the right set of fields.
TEST(RecordLayouts, LineRecordFieldsSitAtTheirOffsets) {
  using namespace line;
  // Slots are 20 bytes and count from 1, with the line at +0, its action at +4, the total at +10
  // and the total action at +14, so slot_total_action(7) is at 20 + 120 + 14 = 154. Baseball uses
  // other steps: 10 bytes put ml_action(6) at 20 + 50 + 4 = 74, 15 bytes put bb_under_action(5) at
  // 83 + 60 + 9 = 152, and 5 bytes put total_price_side(5) at 158 + 20 + 4 = 182.
  expect_placements<LineRecord>({
      {"slot 1 line at 20: +3.5 in tenths", [](auto& r) { r.set(slot_line(1), 35); }, 20, "+035"},
      {"slot 3 at 20 + 20 x 2", [](auto& r) { r.set(slot_line(3), -70); }, 60, "-070"},
      {"slot 8 line at 160", [](auto& r) { r.set(slot_line(8), 5); }, 160, "+005"},
      {"slot 2 line action at +4, sign in the last digit", [](auto& r) { r.set(slot_line_action(2), -25); }, 44,
       "00002u"},
      {"slot 1 total at +10: 215.5 in tenths", [](auto& r) { r.set(slot_total(1), 2155); }, 30, "2155"},
      {"slot 7 total action (under at slot 3's total)", [](auto& r) { r.set(slot_total_action(7), 40); }, 154,
       "000040"},
      {"current line slot", [](auto& r) { r.set(cur_line_slot, 2); }, 180, "2"},
      {"total slots used", [](auto& r) { r.set(total_slots_used, 4); }, 183, "4"},
      {"final score", [](auto& r) { r.set(final_score, 7); }, 184, "007"},
      {"straight handle, 7 digits", [](auto& r) { r.set(straight_handle, -1); }, 197, "000000q"},
      {"teaser handle", [](auto& r) { r.set(teaser_handle, 3); }, 216, "000003"},
      {"baseball money line slot 1", [](auto& r) { r.set(ml_price(1), -140); }, 20, "-140"},
      {"baseball money line slot 6 action", [](auto& r) { r.set(ml_action(6), 12); }, 74, "000012"},
      {"baseball run line", [](auto& r) { r.set(run_line, -15); }, 80, "-15"},
      {"baseball total slot 2 at 83 + 15", [](auto& r) { r.set(bb_total(2), 85); }, 98, "085"},
      {"baseball total slot 1 over action", [](auto& r) { r.set(bb_over_action(1), 5); }, 86, "000005"},
      {"baseball total slot 5 under action", [](auto& r) { r.set(bb_under_action(5), -5); }, 152, "00000u"},
      {"baseball total price 1", [](auto& r) { r.set(total_price(1), -110); }, 158, "-110"},
      {"baseball total price 5 side", [](auto& r) { r.set(total_price_side(5), 2); }, 182, "2"},
      {"baseball current money-line slot", [](auto& r) { r.set(cur_ml_slot, 1); }, 183, "1"},
      {"baseball current total price", [](auto& r) { r.set(cur_total_price, 3); }, 187, "3"},
      {"baseball score", [](auto& r) { r.set(baseball_score, 7); }, 189, "07"},
      {"listed pitcher", [](auto& r) { r.set(pitcher_no, 16); }, 219, "016"},
  });
}

// baseball_line and straight_odds.take are the same two bytes at 13, so a control record can hold
// only one of them and setting one overwrites the other.
TEST(RecordLayouts, ControlRecordFieldsSitAtTheirOffsets) {
  using namespace line;
  // A pair of odds takes 5 bytes, lay in 3 and take in 2. parlay_odds(n) starts at 20 + 5 x (n -
  // 2), so the take for 5 teams is at 35 + 3 = 38. teaser_odds(p, n) starts at 40 + 25 x (p - 1) +
  // 5 x (n - 2), which gives 110 for 3 and 6. Run totals are 9 bytes each from 127, so the eighth
  // is at 127 + 63 = 190.
  expect_placements<LineRecord>({
      {"straight LAY 11.0", [](auto& r) { r.set(straight_odds.lay, 110); }, 10, "110"},
      {"straight TK", [](auto& r) { r.set(straight_odds.take, 10); }, 13, "10"},
      {"baseball line in the straight TK bytes", [](auto& r) { r.set(baseball_line, 15); }, 13, "15"},
      {"total LAY", [](auto& r) { r.set(total_odds.lay, 105); }, 15, "105"},
      {"parlay of 2 teams", [](auto& r) { r.set(parlay_odds(2).lay, 100); }, 20, "100"},
      {"parlay of 5 teams TK", [](auto& r) { r.set(parlay_odds(5).take, 20); }, 38, "20"},
      {"teaser point type 1, 2 teams at 40", [](auto& r) { r.set(teaser_odds(1, 2).lay, 110); }, 40, "110"},
      {"teaser point type 2, 4 teams at 40 + 25 + 10", [](auto& r) { r.set(teaser_odds(2, 4).lay, 100); }, 75,
       "100"},
      {"teaser point type 3, 6 teams TK at 110 + 3", [](auto& r) { r.set(teaser_odds(3, 6).take, 40); }, 113, "40"},
      {"straight imbalance", [](auto& r) { r.set(straight_imbalance, 1500); }, 115, "001500"},
      {"total imbalance", [](auto& r) { r.set(total_imbalance, 999999); }, 121, "999999"},
      {"run total 1, straight wagered", [](auto& r) { r.set(run_totals(1), 100); }, 127, "000000100"},
      {"run total 8, teaser result, negative", [](auto& r) { r.set(run_totals(8), -101); }, 190, "00000010q"},
      {"hockey line style", [](auto& r) { r.set(hockey_line_style, "2"); }, 199, "2"},
      {"collect on ties, parlays", [](auto& r) { r.set(collect_parlay, "Y"); }, 202, "Y"},
  });
}

// Master and wager records overlay each other: acct_name fills bytes 19 to 28, where a wager keeps
// wager_type at 22 and starts its stake at 27. A field of the wrong kind would therefore write
// over the other kind's data.
TEST(RecordLayouts, CustRecordFieldsSitAtTheirOffsets) {
  using namespace cust;
  // leg_team_no, leg_side_choice and leg_line count from 0, so index 1 is the second team and 5
  // the sixth, unlike the slots of a line record. Signs are stored in two ways: balance and
  // wager_line put + or - in front, while ytd_amount, bb_line and bb_leg_price fold a minus into
  // the last digit, so -15 becomes 01u and -1400 becomes 140p.
  expect_placements<CustRecord>({
      {"YTD, sign in the last digit", [](auto& r) { r.set(ytd_amount, -3); }, 15, "000s"},
      {"account name", [](auto& r) { r.set(acct_name, "SMITH"); }, 19, "SMITH     "},
      {"a negative balance stores - at 29", [](auto& r) { r.set(balance, -120); }, 29, "-000120"},
      {"last activity", [](auto& r) { r.set(last_activity, 0); }, 42, "+000000"},
      {"wager type", [](auto& r) { r.set(wager_type, "TEA"); }, 22, "TEA"},
      {"stake", [](auto& r) { r.set(stake, 50); }, 27, "000050"},
      {"second team of a parlay at 45", [](auto& r) { r.set(leg_team_no(1), 102); }, 46, "102"},
      {"teaser points option is leg 1's side choice", [](auto& r) { r.set(leg_side_choice(1), "2"); }, 56, "2"},
      {"sixth team's line ends at 129", [](auto& r) { r.set(leg_line(5), -65); }, 125, "-0065"},
      {"wager line", [](auto& r) { r.set(wager_line, -35); }, 130, "-035"},
      {"lay odds", [](auto& r) { r.set(lay_odds, 110); }, 138, "110"},
      {"baseball home pitcher", [](auto& r) { r.set(even_pitcher, 18); }, 58, "018"},
      {"baseball visitor pitcher", [](auto& r) { r.set(odd_pitcher, 3); }, 61, "003"},
      {"baseball money-line price", [](auto& r) { r.set(ml_price, -140); }, 133, "-140"},
      {"baseball run line", [](auto& r) { r.set(bb_line, -15); }, 137, "01u"},
      {"baseball parlay leg 4 total price ends at 132", [](auto& r) { r.set(bb_leg_total_price(4), 110); }, 130,
       "110"},
      {"baseball parlay leg 2 price", [](auto& r) { r.set(bb_leg_price(2), -1400); }, 76, "140p"},
      {"result amount", [](auto& r) { r.set(result_amount, -55); }, 143, "-000055"},
      {"wager status", [](auto& r) { r.set(wager_status, "8"); }, 150, "8"},
  });
}

// A record with its named fields set and every byte that no field names holding a mark,
// high bytes included, so a round trip shows whether anything is lost.
template <class R>
R marked(std::string_view key, const std::function<void(R&)>& fill) {
  R record;
  // The marks run from 0x80 to 0xFE and start over every 127 bytes, so none of them is a blank, a
  // digit or a newline, and bytes that moved by a few places no longer match.
  for (std::size_t i = 0; i < R::kLength; ++i) record.data()[i] = char(0x80 + i % 0x7F);
  // The key goes in after the marks and the named fields after the key; the other way round the
  // marks would wipe them out. The length of the key passed in decides how many leading bytes are
  // replaced.
  record.put_raw(TextField{0, key.size()}, key);
  fill(record);
  return record;
}

template <class R, class F>
void expect_round_trip(Office& office, const R& original, const std::function<void(R&)>& change,
                       const char* comment) {
  // The file is opened on the office passed in, so record kinds that share a file class also share
  // its records. The keys used with one file therefore have to differ from kind to kind.
  F file(office);
  // A failed ASSERT leaves only this helper, not the test that called it, so the remaining record
  // kinds are still tried.
  ASSERT_TRUE(file.write(original).is_ok()) << comment;
  R back;
  ASSERT_TRUE(file.read(original.bytes().substr(0, file.key_length()), back).is_ok()) << comment;
  EXPECT_EQ(back, original) << comment;
  R changed = back;
  // The change must leave the key bytes alone, because the read after the rewrite still asks for
  // the original's key.
  change(changed);
  ASSERT_TRUE(file.rewrite(changed).is_ok()) << comment;
  // back still holds the record from before the change, so a read that reported success without
  // filling it would fail the comparison below.
  ASSERT_TRUE(file.read(original.bytes().substr(0, file.key_length()), back).is_ok()) << comment;
  EXPECT_EQ(back, changed) << comment << ": after a rewrite";
}

TEST(RecordLayouts, EveryRecordKindRoundTripsWithItsUnnamedBytes) {
  testing::TestOffice test;
  Office& office = test.office();
  using LineFn = std::function<void(LineRecord&)>;
  using CustFn = std::function<void(CustRecord&)>;
  expect_round_trip<LineRecord, LineFile>(
      office, marked<LineRecord>("1261222501", [](auto& r) { r.set(line::slot_line(1), -45); }),
      LineFn([](auto& r) { r.set(line::slot_line_action(1), -20); }), "team line record");
  expect_round_trip<LineRecord, LineFile>(
      office, marked<LineRecord>("6261222901", [](auto& r) { r.set(line::ml_price(1), 120); }),
      LineFn([](auto& r) { r.set(line::pitcher_no, 4); }), "baseball team line record");
  expect_round_trip<LineRecord, LineFile>(office, default_control_record(Sport('1')),
                                          LineFn([](auto& r) { r.set(line::run_totals(2), -5000); }),
                                          "sport control record");
  expect_round_trip<CustRecord, CustFile>(office, marked<CustRecord>(cust::kAnchorKey, [](auto&) {}),
                                          CustFn([](auto& r) { r.set(cust::acct_name, "X"); }), "anchor record");
  expect_round_trip<CustRecord, CustFile>(
      office, marked<CustRecord>(master_key(1002), [](auto& r) { r.set(cust::balance, -120); }),
      CustFn([](auto& r) { r.set(cust::balance, 80); }), "account master");
  expect_round_trip<CustRecord, CustFile>(
      office, marked<CustRecord>(wager_key(1002, "261222", Sport('3'), 101, 1), [](auto& r) { r.set(cust::stake, 50); }),
      CustFn([](auto& r) { r.set(cust::wager_status, "8"); }), "wager record");
  expect_round_trip<ScoreRecord, ScoreFile>(office, ScoreRecord("1101024017"),
                                            std::function<void(ScoreRecord&)>([](auto& r) {
                                              r.set(score::second_team_score, "020");
                                            }),
                                            "score record");
  expect_round_trip<NetRecord, NetFile>(office, NetRecord("1002-000120"), std::function<void(NetRecord&)>([](auto& r) {
                                          r.set(net::net_result, 45);
                                        }),
                                        "net result record");
  expect_round_trip<PitcherRecord, PitcherFile>(
      office, marked<PitcherRecord>("016", [](auto& r) { r.set(pitcher::team_name, "CUBS"); }),
      std::function<void(PitcherRecord&)>([](auto& r) { r.set(pitcher::pitcher_name, "FOSTER"); }),
      "pitcher record");
}

// The accounts go in as 1003, 101 and 1001, in no sorted order, so a file that arranged its
// records by account would fail. Reading takes no key: after rewind() each read gives the next
// record, and the fourth read, with three records written, has to report the end.
TEST(RecordLayouts, ListingRecordsComeBackInTheOrderWritten) {
  testing::TestOffice test;
  ListingFile file(test.office());
  file.empty();
  std::vector<ListingRecord> written;
  for (const char* account : {"1003", "0101", "1001"}) {
    ListingRecord record = marked<ListingRecord>("1030", [&](auto& r) { r.set(listing::acct_no, std::stoi(account)); });
    written.push_back(record);
    ASSERT_TRUE(file.write(record).is_ok());
  }
  file.rewind();
  for (const auto& expected : written) {
    ListingRecord back;
    ASSERT_TRUE(file.read(back).is_ok());
    EXPECT_EQ(back, expected);
  }
  ListingRecord past;
  EXPECT_TRUE(file.read(past).is_end());
}

}  // namespace
}  // namespace tb
