/*
 * Gathers changes into one run per file and sends each run as a single statement over arrays. A
 * run holds one kind of change from one holder, so a change of another kind or holder flushes it
 * first and the server sees them in order. The index maps a record's leading key bytes to its
 * place in the entries, and the largest key bounds what a read could meet. Flushing empties the
 * run, picks the statement by kind and checks the row count against the entries.
 */
#include "common/storage/postgresql/pg_held_changes.h"

#include <algorithm>
#include <cstdint>

#include "common/records/office_files.h"
#include "common/storage/postgresql/pg_engine.h"
#include "common/storage/storage_error.h"

namespace tb {
namespace {

constexpr std::uint32_t kByteaOid = 17;

// Most significant byte first, as the binary format requires: 4096 goes out as 00 00 10 00.
void put_int32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((value >> shift) & 0xFF));
}

}  // namespace

std::string bytea_array(const std::vector<std::string>& items, std::size_t prefix) {
  std::string out;
  put_int32(out, 1);  // one dimension
  put_int32(out, 0);  // no nulls
  put_int32(out, kByteaOid);
  put_int32(out, std::uint32_t(items.size()));
  put_int32(out, 1);  // counted from 1
  for (const std::string& item : items) {
    // The default prefix is the largest size_t, so the minimum then takes the whole item.
    const std::size_t length = std::min(prefix, item.size());
    put_int32(out, std::uint32_t(length));
    out.append(item, 0, length);
  }
  return out;
}

void PgHeldChanges::hold(const FileKind& file, const void* holder, HeldKind kind, std::string_view entry) {
  Run& run = runs_[file.number];
  if (!run.entries.empty() && (run.holder != holder || run.kind != kind)) flush(file);
  run.holder = holder;
  run.kind = kind;
  std::string key(entry.substr(0, file.key_length));
  // A second change to a key overwrites the first in place. Each key thus appears once in the
  // statement, which the row count check in flush relies on.
  if (auto held = run.index.find(key); held != run.index.end()) {
    run.entries[held->second].assign(entry);
    return;
  }
  // The index takes the size before the append, so the first entry gets place 0.
  run.index.emplace(key, run.entries.size());
  run.entries.emplace_back(entry);
  if (key > run.last_key) run.last_key = std::move(key);
  if (run.entries.size() >= run_limit_) flush(file);
}

bool PgHeldChanges::held_by(const FileKind& file, const void* holder) const {
  const Run& run = runs_[file.number];
  // A flushed run keeps its old holder, so emptiness has to be tested too.
  return run.entries.empty() || run.holder == holder;
}

bool PgHeldChanges::replace(const FileKind& file, std::string_view record) {
  Run& run = runs_[file.number];
  if (run.kind == HeldKind::kDelete) return false;
  auto held = run.index.find(std::string(record.substr(0, file.key_length)));
  if (held == run.index.end()) return false;
  // The kind stays as it was: a held write is still inserted, now with the new contents.
  run.entries[held->second].assign(record);
  return true;
}

bool PgHeldChanges::holds_delete_of(const FileKind& file, std::string_view key) const {
  const Run& run = runs_[file.number];
  return run.kind == HeldKind::kDelete && run.index.count(std::string(key)) > 0;
}

bool PgHeldChanges::holds_from(const FileKind& file, std::string_view key) const {
  const Run& run = runs_[file.number];
  // The largest key suffices: with 100 and 500 held, a read from 300 meets the run and one from
  // 600 does not.
  return !run.entries.empty() && run.last_key >= key;
}

bool PgHeldChanges::flush(const FileKind& file) {
  Run& run = runs_[file.number];
  if (run.entries.empty()) return false;
  const std::string table = table_of(file);
  // The run is emptied first: a failure ends the unit, and nothing held survives it.
  std::vector<std::string> entries = std::move(run.entries);
  run.entries.clear();
  run.index.clear();
  run.last_key.clear();
  long written = 0;
  const char* done = "rewritten";
  switch (run.kind) {
    case HeldKind::kDelete:
      written = connection_.run("DELETE FROM " + table + " WHERE key = ANY($1::bytea[])", {bytea_array(entries)},
                                "delete").changed();
      done = "deleted";
      break;
    case HeldKind::kRewrite:
      // Unnest pairs the two arrays by position, so both must be built from the same entries in
      // the same order.
      written = connection_.run("UPDATE " + table + " AS t SET record = u.record FROM unnest($1::bytea[], " +
                                    "$2::bytea[]) AS u(key, record) WHERE t.key = u.key",
                                {bytea_array(entries, file.key_length), bytea_array(entries)}, "rewrite").changed();
      break;
    case HeldKind::kWrite:
      written = connection_.run("INSERT INTO " + table + " (key, record) SELECT * FROM unnest($1::bytea[], " +
                                    "$2::bytea[])",
                                {bytea_array(entries, file.key_length), bytea_array(entries)}, "write").changed();
      done = "written";
      break;
  }
  // Every record held was read in this unit (or written to a file it emptied): one gone
  // since means the files are not as the unit saw them, and the unit must not go on.
  if (written != long(entries.size()))
    throw StorageError(std::to_string(long(entries.size()) - written) + " of " + std::to_string(entries.size()) +
                       " records " + done + " in " + std::string(file.name) + " were no longer there in the office at " +
                       connection_.shown());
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
  // The holder is only compared as an address. Clearing it keeps a later cursor at the same
  // address from passing as the owner.
  if (run.holder == holder) run.holder = nullptr;
}

}  // namespace tb
