// A change of a record as the journal tells it: each field that differs, by its name, with
// its bytes before and after ("balance=+001000>+001110"), and anything else the change was
// made from as a plain item ("game=3001:024-020"). Read back, the items give each field's
// old bytes again, so that a change the journal records can be taken back exactly.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

// A field of a record by the name the office gives it.
struct NamedField {
  std::string_view name;
  std::size_t offset, length;
};
using FieldTable = std::span<const NamedField>;

using ChangeItems = std::vector<std::string>;

// "name=old>new" for every field of `fields` whose bytes differ, in the table's order.
ChangeItems changed_fields(FieldTable fields, std::string_view before, std::string_view after);
// "name=value": the value holds no space.
std::string change_item(std::string_view name, std::string_view value);

// One item read back: a field item, with the field its name named, or a plain item.
struct ReadItem {
  std::string_view name;
  const NamedField* field;  // null for a plain item
  std::string_view value;   // a plain item's value
  std::string_view before, after;
};
// The field an item's name names, or null when the item is plain.
using FieldLookup = std::function<const NamedField*(std::string_view name)>;
// Every item of a journal row's changes, in order.
std::vector<ReadItem> read_items(const FieldLookup& lookup, std::string_view changes);
// The field of `fields` with that name, or null.
const NamedField* field_named(FieldTable fields, std::string_view name);

// One field item read back.
struct FieldChange {
  const NamedField* field;
  std::string_view before, after;
};

// The items of a journal row's changes, read with the fields of the record it names: the
// field items and, apart, the plain ones as they stand ("game=3001:024-020").
struct ReadChanges {
  std::vector<FieldChange> fields;
  std::vector<std::string_view> plain;
};
ReadChanges read_changes(FieldTable fields, std::string_view changes);

// The value of the first plain item called `name`, if there is one.
std::optional<std::string_view> plain_value(const ReadChanges& read, std::string_view name);
// Every field of `read` put back into `record` as it was before the change.
void put_back(const ReadChanges& read, std::span<char> record);

}  // namespace tb
