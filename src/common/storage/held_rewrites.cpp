// The held rewrites and deletes of the storage: the records a pass rewrote or deleted as it
// read them, kept in key order and written to their file in one ranged statement. The
// statement walks the range once and asks held_record(key), an application function that
// answers from the run being written, for each row's new record (or whether to delete it);
// the rows of the range that the pass did not change keep theirs. Every held change must meet
// its row: the count of rows changed is checked.
#include <algorithm>

#include "common/storage/office.h"
#include "common/storage/storage.h"

namespace tb {

std::string_view Storage::HeldRun::entry(std::size_t i) const {
  return std::string_view(entries).substr(i * width(), width());
}

std::string_view Storage::HeldRun::find(std::string_view wanted) {
  // Asked in rising key order the hint only moves on; asked again from the start (a statement
  // that gathers the rows before it changes them), it is found again by halves.
  if (hint > 0 && wanted <= key(hint - 1)) {
    std::size_t low = 0, high = count;
    while (low < high) {
      std::size_t mid = (low + high) / 2;
      if (key(mid) < wanted) low = mid + 1; else high = mid;
    }
    hint = low;
  }
  while (hint < count && key(hint) < wanted) ++hint;
  if (hint < count && key(hint) == wanted) return entry(hint);
  return {};
}

void Storage::add_held_record_function() {
  // Direct only: no trigger or view of a foreign database can call it.
  sqlite3_create_function_v2(db_, "held_record", 1, SQLITE_UTF8 | SQLITE_DIRECTONLY, this, &Storage::held_record,
                             nullptr, nullptr, nullptr);
}

void Storage::held_record(sqlite3_context* context, int, sqlite3_value** argv) {
  auto* storage = static_cast<Storage*>(sqlite3_user_data(context));
  HeldRun* run = storage->flushing_;
  if (!run || sqlite3_value_type(argv[0]) != SQLITE_BLOB) return sqlite3_result_null(context);
  std::string_view key(static_cast<const char*>(sqlite3_value_blob(argv[0])), std::size_t(sqlite3_value_bytes(argv[0])));
  std::string_view record = run->find(key);
  if (record.empty()) return sqlite3_result_null(context);
  // The run is not touched while its statement steps.
  sqlite3_result_blob(context, record.data(), int(record.size()), SQLITE_STATIC);
}

void Storage::hold_rewrite(const FileKind& file, const void* holder, std::string_view record) {
  hold(file, holder, record, false);
}

void Storage::hold_delete(const FileKind& file, const void* holder, std::string_view key) {
  hold(file, holder, key, true);
}

void Storage::hold(const FileKind& file, const void* holder, std::string_view entry, bool deletes) {
  HeldRun& run = held_[file.number];
  std::string_view key = entry.substr(0, file.key_length);
  if (run.count > 0 && (run.holder != holder || run.deletes != deletes || key < last_held_key(file)))
    flush_held(file);
  // The same record rewritten again: the last rewrite stands. (A deleted one is never held
  // again: the cursor finds it gone.)
  if (run.count > 0 && key == last_held_key(file)) {
    run.entries.replace((run.count - 1) * run.width(), run.width(), entry);
    return;
  }
  run.file = &file;
  run.holder = holder;
  run.deletes = deletes;
  run.entries.append(entry);
  ++run.count;
  if (run.count >= held_run_limit_) flush_held(file);
}

bool Storage::holds_for(const FileKind& file, const void* holder) const {
  const HeldRun& run = held_[file.number];
  return run.count > 0 && run.holder == holder;
}

bool Storage::holds_deletes_for_another(const FileKind& file, const void* holder) const {
  const HeldRun& run = held_[file.number];
  return run.count > 0 && run.deletes && run.holder != holder;
}

bool Storage::holds_delete_of(const FileKind& file, const void* holder, std::string_view key) const {
  const HeldRun& run = held_[file.number];
  return holds_for(file, holder) && run.deletes && last_held_key(file) == key;
}

std::string_view Storage::last_held_key(const FileKind& file) const {
  const HeldRun& run = held_[file.number];
  return run.count > 0 ? run.key(run.count - 1) : std::string_view();
}

void Storage::flush_held(const FileKind& file) {
  HeldRun& run = held_[file.number];
  if (run.count == 0) return;
  std::string table(file.name);
  const std::string held_range = " WHERE key BETWEEN ?1 AND ?2 AND held_record(key) IS NOT NULL";
  sqlite3_stmt* stmt = statement(run.deletes ? "DELETE FROM " + table + held_range
                                             : "UPDATE " + table + " SET record = held_record(key)" + held_range);
  const char* what = run.deletes ? "delete" : "rewrite";
  const char* done = run.deletes ? "deleted" : "rewritten";
  std::string_view first = run.key(0), last = run.key(run.count - 1);
  sqlite3_bind_blob(stmt, 1, first.data(), int(first.size()), SQLITE_STATIC);
  sqlite3_bind_blob(stmt, 2, last.data(), int(last.size()), SQLITE_STATIC);
  flushing_ = &run;
  run.hint = 0;
  int rc = sqlite3_step(stmt);
  flushing_ = nullptr;
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  std::size_t written = rc == SQLITE_DONE ? std::size_t(sqlite3_changes(db_)) : 0;
  std::size_t held = run.count;
  run.entries.clear();
  run.count = 0;
  run.holder = nullptr;
  bump_generation(file);
  check(rc, what);
  if (written != held)
    throw StorageError(std::string(what) + " failed in " + path_.string() + ": " + std::to_string(held - written) +
                       " of " + std::to_string(held) + " records " + done + " in " + table + " were no longer there");
}

void Storage::flush_all_held() {
  for (HeldRun& run : held_)
    if (run.file) flush_held(*run.file);
}

void Storage::drop_all_held() {
  for (HeldRun& run : held_) {
    run.entries.clear();
    run.count = 0;
    run.holder = nullptr;
  }
}

void Storage::release_holder(const FileKind& file, const void* holder) {
  HeldRun& run = held_[file.number];
  if (run.holder == holder) run.holder = nullptr;
}

}  // namespace tb
