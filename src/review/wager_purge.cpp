/*
 * The preview and the purge walk the customer file alike, from the anchor key upward, and both let
 * is_purged choose, so on an unchanged file the preview counts what the purge will try to erase.
 * The purge works inside one unit: it erases, gathers the facts of what went, writes the journal
 * row and commits last, which keeps deletions and row together.
 */
#include "review/wager_purge.h"

#include <set>
#include <string>

#include "common/program/unit_journal.h"
#include "common/records/purge_row.h"
#include "common/storage/unit_of_work.h"
#include "review/purge_rule.h"

namespace tb::review {
namespace {

// What one purge took, for its journal row.
struct Purged {
  PurgeFacts facts;
  void add(const CustRecord& wager) {
    const std::string date(wager.get(cust::wager_date));
    // Dates rise only within an account, so the range is a running minimum and maximum. The first
    // wager sets the first date whatever stood there.
    if (facts.wagers++ == 0 || date < facts.first) facts.first = date;
    if (date > facts.last) facts.last = date;
    facts.stakes += wager.get(cust::stake);
  }
};

void note_purge(Platform& platform, std::string_view working_date, Purged& purged) {
  purged.facts.through = working_date;
  // A purge that took nothing still gets its row, with "-" for both dates.
  if (purged.facts.wagers == 0) purged.facts.first = purged.facts.last = "-";
  unit_journal(platform, kPurgeProgram).note(kPurgeFunction, kCustFileKind, "", purge_items(purged.facts));
}

}  // namespace

PurgePreview purge_preview(CustFile& cust_file, std::string_view working_date) {
  PurgePreview preview;
  // Holds each date once and in order: its size is the count, its two ends the range.
  std::set<std::string, std::less<>> dates;
  if (cust_file.start(cust::kAnchorKey, IndexedFile::StartMode::kNotLessThan).is_ok()) {
    CustRecord record;
    while (cust_file.read_next(record).is_ok()) {
      if (!is_purged(record, working_date)) continue;
      ++preview.wagers;
      dates.emplace(record.get(cust::wager_date));
    }
  }
  preview.dates = int(dates.size());
  if (!dates.empty()) {
    preview.first_date = *dates.begin();
    preview.last_date = *dates.rbegin();
  }
  return preview;
}

Amount purge_wagers(Platform& platform, CustFile& cust_file, std::string_view working_date) {
  UnitOfWork unit(platform.office);
  Purged purged;
  if (cust_file.start(cust::kAnchorKey, IndexedFile::StartMode::kNotLessThan).is_ok()) {
    CustRecord record;
    while (cust_file.read_next(record).is_ok()) {
      if (!is_purged(record, working_date)) continue;
      // A record that could not be erased is left out of the journal's figures and of the returned
      // count.
      if (cust_file.erase(record.get(cust::cust_key)).is_ok()) purged.add(record);
    }
  }
  note_purge(platform, working_date, purged);
  unit.commit();
  return purged.facts.wagers;
}

}  // namespace tb::review
