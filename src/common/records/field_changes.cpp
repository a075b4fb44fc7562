/*
 * Turns the difference between two byte images of a record into named text items, and such items
 * back into bytes. changed_fields writes them; read_items parses them, and read_changes sorts its
 * result for plain_value and put_back. What is read back consists of views into the changes text
 * and pointers into the field table, so both must outlive it.
 */
#include "common/records/field_changes.h"

#include <algorithm>

namespace tb {
const NamedField* field_named(FieldTable fields, std::string_view name) {
  auto found = std::find_if(fields.begin(), fields.end(), [&](const NamedField& f) { return f.name == name; });
  return found == fields.end() ? nullptr : &*found;
}

ChangeItems changed_fields(FieldTable fields, std::string_view before, std::string_view after) {
  ChangeItems items;
  for (const NamedField& field : fields) {
    std::string_view old_bytes = before.substr(field.offset, field.length);
    std::string_view new_bytes = after.substr(field.offset, field.length);
    if (old_bytes == new_bytes) continue;
    std::string item(field.name);
    item.append("=").append(old_bytes).append(">").append(new_bytes);
    items.push_back(std::move(item));
  }
  return items;
}

std::string change_item(std::string_view name, std::string_view value) {
  return std::string(name) + "=" + std::string(value);
}

// A field item's values are as long as its field, whatever bytes they hold; a plain item
// ends at the next space. The area's padding ends the items.
std::vector<ReadItem> read_items(const FieldLookup& lookup, std::string_view changes) {
  std::vector<ReadItem> items;
  std::size_t at = 0;
  while ((at = changes.find_first_not_of(' ', at)) != std::string_view::npos) {
    const std::size_t equals = changes.find('=', at);
    const std::size_t space = changes.find(' ', at);
    // An equals sign beyond the next space belongs to a later word. When no space follows either,
    // the position becomes npos and the loop ends.
    if (equals == std::string_view::npos || equals > space) {  // not an item: passed over
      at = space;
      continue;
    }
    const std::string_view name = changes.substr(at, equals - at);
    const std::size_t value = equals + 1;
    const NamedField* field = lookup(name);
    // The field's length, not a space, finds the end: in "balance=+001000>+001110" the value
    // starts at 8, ">" must stand at 15 and the item ends at 23. An item that fails this test is
    // read as plain, even under a field's name.
    if (field && value + 2 * field->length + 1 <= changes.size() && changes[value + field->length] == '>') {
      items.push_back({name, field, {}, changes.substr(value, field->length),
                       changes.substr(value + field->length + 1, field->length)});
      at = value + 2 * field->length + 1;
      continue;
    }
    items.push_back(
        {name, nullptr, changes.substr(value, space == std::string_view::npos ? space : space - value), {}, {}});
    at = space;
  }
  return items;
}

ReadChanges read_changes(FieldTable fields, std::string_view changes) {
  ReadChanges read;
  for (const ReadItem& item : read_items([&](std::string_view name) { return field_named(fields, name); }, changes)) {
    if (item.field) read.fields.push_back({item.field, item.before, item.after});
    else read.plain.push_back(std::string_view(item.name.data(), item.value.data() + item.value.size() - item.name.data()));
  }
  return read;
}

std::optional<std::string_view> plain_value(const ReadChanges& read, std::string_view name) {
  // Checking for the equals sign right after the name keeps "game" from matching an item called
  // "games".
  for (std::string_view item : read.plain)
    if (item.size() > name.size() && item.starts_with(name) && item[name.size()] == '=')
      return item.substr(name.size() + 1);
  return std::nullopt;
}

// Offsets are not checked against the record's length, so the record must have the layout the
// items were read with.
void put_back(const ReadChanges& read, std::span<char> record) {
  for (const FieldChange& change : read.fields)
    std::copy(change.before.begin(), change.before.end(), record.begin() + std::ptrdiff_t(change.field->offset));
}

}  // namespace tb
