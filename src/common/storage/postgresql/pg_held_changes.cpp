#include "common/storage/postgresql/pg_held_changes.h"

#include <cstdint>

#include "common/records/office_files.h"
#include "common/storage/postgresql/pg_engine.h"

namespace tb {
namespace {

constexpr std::uint32_t kByteaOid = 17;

void put_int32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((value >> shift) & 0xFF));
}

}  // namespace

std::string bytea_array(const std::vector<std::string_view>& items) {
  std::string out;
  put_int32(out, 1);  // one dimension
  put_int32(out, 0);  // no nulls
  put_int32(out, kByteaOid);
  put_int32(out, std::uint32_t(items.size()));
  put_int32(out, 1);  // counted from 1
  for (std::string_view item : items) {
    put_int32(out, std::uint32_t(item.size()));
    out.append(item);
  }
  return out;
}

bool PgHeldChanges::hold(const FileKind& file, const void* holder, std::string_view entry, bool deletes) {
  Run& run = runs_[file.number];
  bool flushed = false;
  if (!run.entries.empty() && (run.holder != holder || run.deletes != deletes)) flushed = flush(file);
  run.holder = holder;
  run.deletes = deletes;
  run.entries.emplace_back(entry);
  if (run.entries.size() >= run_limit_) flushed = flush(file) || flushed;
  return flushed;
}

bool PgHeldChanges::holds_delete_of(const FileKind& file, const void* holder, std::string_view key) const {
  const Run& run = runs_[file.number];
  return run.holder == holder && run.deletes && !run.entries.empty() && run.entries.back() == key;
}

bool PgHeldChanges::flush(const FileKind& file) {
  Run& run = runs_[file.number];
  if (run.entries.empty()) return false;
  const std::string table = table_of(file);
  std::vector<std::string_view> keys, records;
  for (const std::string& entry : run.entries) {
    keys.push_back(std::string_view(entry).substr(0, file.key_length));
    records.push_back(entry);
  }
  // The entries are cleared first: a failure ends the unit, and nothing held survives it.
  std::vector<std::string> entries = std::move(run.entries);
  run.entries.clear();
  if (run.deletes) {
    connection_.run("DELETE FROM " + table + " WHERE key = ANY($1::bytea[])", {bytea_array(keys)}, "delete");
  } else {
    connection_.run("UPDATE " + table + " AS t SET record = u.record FROM unnest($1::bytea[], $2::bytea[])" +
                        " AS u(key, record) WHERE t.key = u.key",
                    {bytea_array(keys), bytea_array(records)}, "rewrite");
  }
  return true;
}

void PgHeldChanges::flush_all() {
  for (const FileKind* file : kOfficeFiles) flush(*file);
}

void PgHeldChanges::drop_all() {
  for (Run& run : runs_) run = Run{};
}

void PgHeldChanges::let_go(const FileKind& file, const void* holder) {
  Run& run = runs_[file.number];
  if (run.holder == holder) run.holder = nullptr;
}

}  // namespace tb
