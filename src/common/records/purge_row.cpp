/*
 * Builds the change items of a purge's journal row and recovers the working date from such a row.
 * Both directions rely on the item name "through" and on the program and function constants, so
 * these must stay in step.
 */
#include "common/records/purge_row.h"

namespace tb {

ChangeItems purge_items(const PurgeFacts& purge) {
  return {change_item("through", purge.through), change_item("first", purge.first),
          change_item("last", purge.last), change_item("wagers", std::to_string(purge.wagers)),
          change_item("stakes", std::to_string(purge.stakes))};
}

std::optional<std::string> purged_through(const JournalRecord& row) {
  // A field matches when it starts with the text and holds nothing but spaces after it, so "purge"
  // padded matches and "purges" does not.
  auto is = [&](TextField field, std::string_view text) {
    const std::string_view value = row.get(field);
    return value.substr(0, text.size()) == text && value.find_first_not_of(' ', text.size()) == std::string_view::npos;
  };
  if (!is(journal::journal_program, kPurgeProgram) || !is(journal::journal_function, kPurgeFunction))
    return std::nullopt;
  std::optional<std::string_view> through = plain_value(read_changes({}, row.get(journal::journal_changes)), "through");
  if (!through) return std::nullopt;
  return std::string(*through);
}

}  // namespace tb
