// The journal as the storage keeps it: a row for each change, in the unit of the change,
// numbered without a gap across units and terminals, a change too long for one row carried
// over whole items, and the changes of a record told by field and read back exactly.
#include "common/storage/journal.h"

#include <gtest/gtest.h>

#include "common/records/journal_fields.h"
#include "support/sqlite_office.h"
#include "common/storage/unit_of_work.h"
#include "support/journal_rows.h"
#include "support/record_builders.h"
#include "support/test_office.h"

namespace tb {
namespace {

using testing::JournalChange;
using testing::JournalRow;

// Differs from testing::kClerk in both the user and the terminal, so a row that carried the wrong
// one of either would fail the comparison.
const Who kOtherClerk{"nightclerk", "tty2"};

// Makes one journal entry in a unit of its own, the edit of a single fixed customer key. Each call
// builds a new Journal, so a number that runs on from one call to the next comes from the rows
// stored in the office, not from the object. With keep false the unit ends uncommitted when the
// function returns, and that rolls the entry back.
void note_in_a_unit(Office& office, const Clock& clock, const Who& who, const ChangeItems& items, bool keep = true) {
  UnitOfWork unit(office);
  Journal journal(office, clock, who, "ledger");
  journal.note("edit", kCustFileKind, "100100000000000", items);
  if (keep) unit.commit();
}

// The clock is given to ten digits and the row holds twelve: 2612221030 is stored as 261222103000,
// with zero seconds. The second entry changes clock, user and terminal together, while the
// sequence goes up by one.
TEST(Journal, EachRowCarriesItsSequenceTheClockWhoAndWhatChanged) {
  testing::TestOffice office("2612221030");
  note_in_a_unit(office.office(), office.clock(), testing::kClerk, {"balance=+001000>+001110"});
  const Clock later = Clock::fixed("2612231745");
  note_in_a_unit(office.office(), later, kOtherClerk, {"acct_name=SMITH     >SMITH JOHN", "ytd_amount=0000>001p"});
  // Two items of one note share a row with one space between them. Spaces also stand inside an
  // item, since SMITH is filled out to the ten bytes of its field.
  const std::vector<JournalRow> expected{
      {"0000000001", "261222103000", "clerk", "pts/7", "ledger", "edit", "CUSTFILE", "100100000000000",
       "balance=+001000>+001110"},
      {"0000000002", "261223174500", "nightclerk", "tty2", "ledger", "edit", "CUSTFILE", "100100000000000",
       "acct_name=SMITH     >SMITH JOHN ytd_amount=0000>001p"},
  };
  EXPECT_EQ(testing::journal_rows(office.office()), expected);
}

// The entry rolled back would have been number 2. The other connection then takes 2, and the first
// connection takes 3.
TEST(Journal, AUnitTakenBackLeavesNoRowAndLeavesNoGapInTheSequence) {
  testing::TestOffice office;
  note_in_a_unit(office.office(), office.clock(), testing::kClerk, {"balance=+001000>+001110"});
  note_in_a_unit(office.office(), office.clock(), testing::kClerk, {"balance=+001110>+009999"}, false);
  // Another terminal's connection to the same office numbers on from the last row kept.
  Office elsewhere = Office::open(office.db_path());
  note_in_a_unit(elsewhere, office.clock(), kOtherClerk, {"balance=+001110>+001000"});
  // The first connection writes again after the other one. A next number remembered from its own
  // last kept row would be 2 here, already taken.
  note_in_a_unit(office.office(), office.clock(), testing::kClerk, {"balance=+001000>+000990"});
  std::vector<std::string> seqs, changes;
  for (const JournalRow& row : testing::journal_rows(office.office())) {
    seqs.push_back(row.seq);
    changes.push_back(row.changes);
  }
  EXPECT_EQ(seqs, (std::vector<std::string>{"0000000001", "0000000002", "0000000003"}));
  EXPECT_EQ(changes, (std::vector<std::string>{"balance=+001000>+001110", "balance=+001110>+001000",
                                               "balance=+001000>+000990"}));
}

// The ninth item would bring the row to 807 + 1 + 100 = 908 bytes, past the 877, so it moves on
// whole instead of being cut.
TEST(Journal, AChangeTooLongForOneRowGoesOnOverFurtherRowsOfWholeItems) {
  testing::TestOffice office;
  // Eight items of 100 bytes and the spaces between them fill 807 of the 877 bytes a row
  // holds: the ninth goes on the next row, whole.
  const std::string item_a = "a=" + std::string(98, 'A'), item_b = "b=" + std::string(98, 'B');
  ChangeItems items;
  // Neighbouring items differ, so items put in the wrong order would show. The ninth, at i = 8, is
  // item_a, which is what the second row must hold.
  for (int i = 0; i < 9; ++i) items.push_back(i % 2 ? item_b : item_a);
  note_in_a_unit(office.office(), office.clock(), testing::kClerk, items);
  std::string first_row;
  for (int i = 0; i < 8; ++i) first_row += (i ? " " : "") + items[i];
  const std::vector<JournalChange> expected{
      {"ledger", "edit", "CUSTFILE", "100100000000000", first_row},
      {"ledger", "edit", "CUSTFILE", "100100000000000", item_a},
  };
  EXPECT_EQ(testing::journal_changes(office.office()), expected);
}

// The unit is committed here, so the absence of a row comes from the empty list and not from a
// rollback.
TEST(Journal, NothingChangedWritesNoRow) {
  testing::TestOffice office;
  note_in_a_unit(office.office(), office.clock(), testing::kClerk, {});
  EXPECT_TRUE(testing::journal_rows(office.office()).empty());
}

TEST(Journal, AnOfficeMadeBeforeTheJournalGetsItWhenOpened) {
  testing::TestOffice office;
  office.put(testing::account(1001, 500));
  // The table is dropped beneath an office already open, so it is Office::open on the same path
  // that has to make it again. The account put in before shows that this leaves existing records
  // alone.
  testing::sqlite_engine(office.office()).exec("DROP TABLE JOURNAL");
  Office reopened = Office::open(office.db_path());
  note_in_a_unit(reopened, office.clock(), testing::kClerk, {"balance=+000500>+000600"});
  ASSERT_EQ(testing::journal_rows(reopened).size(), 1u);
  CustRecord master;
  EXPECT_TRUE(CustFile(reopened).read(master_key(1001), master).is_ok()) << "the other files as they were";
}

// Each case goes full circle: change a copy, list the changed fields as items, join them into
// text, read that text back and restore the old values.
TEST(FieldChanges, EachChangedFieldIsToldByNameAndReadBackExactly) {
  CustRecord before = testing::account(1001, "SMITH", 1000, 25);
  struct Case {
    const char* comment;
    std::function<void(CustRecord&)> change;
    std::vector<std::string> items;
  };
  // Values appear as the record stores them. An amount of -11 in four bytes is 001q, the q being a
  // last digit 1 with a minus sign, and a name of eight characters keeps its two trailing spaces.
  const Case cases[] = {
      {"nothing changed", [](CustRecord&) {}, {}},
      {"one field", [](CustRecord& r) { r.set(cust::balance, 1110); }, {"balance=+001000>+001110"}},
      {"a name with spaces and the item's own marks in it",
       [](CustRecord& r) { r.set(cust::acct_name, "A=B >C D"); },
       {"acct_name=SMITH     >A=B >C D  "}},
      {"fields in record order, whatever order they changed in",
       [](CustRecord& r) {
         // Set in the reverse of record order, so the expected items can't simply follow the order
         // of the calls.
         r.set(cust::last_activity, -110);
         r.set(cust::ytd_amount, -11);
       },
       {"ytd_amount=0025>001q", "last_activity=+000000>-000110"}},
  };
  for (const Case& c : cases) {
    CustRecord after = before;
    c.change(after);
    const ChangeItems items = changed_fields(cust_fields(after), before.bytes(), after.bytes());
    EXPECT_EQ(items, c.items) << c.comment;
    std::string text;
    for (const std::string& item : items) text += item + " ";
    // An item that names no field of the record follows the field changes, then blanks. It must
    // not disturb the restored record, and its value must come back without the blanks.
    text += "game=3001:024-020 " + std::string(40, ' ');
    const ReadChanges read = read_changes(cust_fields(after), text);
    CustRecord taken_back = after;
    put_back(read, std::span<char>(taken_back.data(), CustRecord::kLength));
    EXPECT_EQ(taken_back, before) << c.comment << ": put back, the record is as it was";
    EXPECT_EQ(plain_value(read, "game"), std::optional<std::string_view>("3001:024-020")) << c.comment;
    // Names match whole: gam is only the beginning of game and finds nothing.
    EXPECT_EQ(plain_value(read, "gam"), std::nullopt) << c.comment;
  }
}

}  // namespace
}  // namespace tb
