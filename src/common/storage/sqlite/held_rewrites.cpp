// The held runs written to their file in one ranged statement. The statement walks the range
// once and asks held_record(key), an application function that answers from the run being
// written, for each row's new record (or whether to delete it); the rows of the range that
// the pass did not change keep theirs. Every held change must meet its row: the count of
// rows changed is checked.
#include "common/storage/sqlite/held_rewrites.h"

#include "common/storage/sqlite/sqlite_engine.h"
#include "common/storage/storage_error.h"

namespace tb {

std::string_view HeldRewrites::Run::entry(std::size_t i) const {
  return std::string_view(entries).substr(i * width(), width());
}

std::string_view HeldRewrites::Run::find(std::string_view wanted) {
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

void HeldRewrites::Run::clear() {
  entries.clear();
  count = 0;
  holder = nullptr;
}

HeldRewrites::HeldRewrites(SqliteEngine& engine) : engine_(engine) {
  // Direct only: no trigger or view of a foreign database can call it.
  sqlite3_create_function_v2(engine_.db(), "held_record", 1, SQLITE_UTF8 | SQLITE_DIRECTONLY, this,
                             &HeldRewrites::held_record, nullptr, nullptr, nullptr);
}

void HeldRewrites::held_record(sqlite3_context* context, int, sqlite3_value** argv) {
  auto* held = static_cast<HeldRewrites*>(sqlite3_user_data(context));
  Run* run = held->flushing_;
  if (!run || sqlite3_value_type(argv[0]) != SQLITE_BLOB) return sqlite3_result_null(context);
  std::string_view key(static_cast<const char*>(sqlite3_value_blob(argv[0])), std::size_t(sqlite3_value_bytes(argv[0])));
  std::string_view record = run->find(key);
  if (record.empty()) return sqlite3_result_null(context);
  // The run is not touched while its statement steps.
  sqlite3_result_blob(context, record.data(), int(record.size()), SQLITE_STATIC);
}

void HeldRewrites::hold(const FileKind& file, const HoldHandle& holder, std::string_view entry, bool deletes) {
  Run& run = run_of(file);
  std::string_view key = entry.substr(0, file.key_length);
  if (run.count > 0 && (run.holder != &holder || run.deletes != deletes || key < run.last_key())) flush(file);
  // The same record rewritten again: the last rewrite stands. (A deleted one is never held
  // again: the cursor finds it gone.)
  if (run.count > 0 && key == run.last_key()) {
    run.entries.replace((run.count - 1) * run.width(), run.width(), entry);
    return;
  }
  run.file = &file;
  run.holder = &holder;
  run.deletes = deletes;
  run.entries.append(entry);
  ++run.count;
  if (run.count >= run_limit_) flush(file);
}

void HeldRewrites::flush(const FileKind& file) {
  Run& run = run_of(file);
  if (run.count == 0) return;
  std::string table(file.name);
  const std::string held_range = " WHERE key BETWEEN ?1 AND ?2 AND held_record(key) IS NOT NULL";
  sqlite3_stmt* stmt = engine_.statement(run.deletes ? "DELETE FROM " + table + held_range
                                                     : "UPDATE " + table + " SET record = held_record(key)" + held_range);
  const char* what = run.deletes ? "delete" : "rewrite";
  const char* done = run.deletes ? "deleted" : "rewritten";
  std::string_view first = run.key(0), last = run.last_key();
  sqlite3_bind_blob(stmt, 1, first.data(), int(first.size()), SQLITE_STATIC);
  sqlite3_bind_blob(stmt, 2, last.data(), int(last.size()), SQLITE_STATIC);
  flushing_ = &run;
  run.hint = 0;
  int rc = sqlite3_step(stmt);
  flushing_ = nullptr;
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  std::size_t written = rc == SQLITE_DONE ? std::size_t(sqlite3_changes(engine_.db())) : 0;
  std::size_t held = run.count;
  run.clear();
  engine_.bump_generation(file);
  engine_.check(rc, what);
  if (written != held)
    throw StorageError(std::string(what) + " failed in " + engine_.path().string() + ": " +
                       std::to_string(held - written) + " of " + std::to_string(held) + " records " + done + " in " +
                       table + " were no longer there");
}

void HeldRewrites::flush_all() {
  for (Run& run : runs_)
    if (run.file) flush(*run.file);
}

void HeldRewrites::drop_all() {
  for (Run& run : runs_) run.clear();
}

bool HoldHandle::holds_run() const {
  const HeldRewrites::Run& run = held_.run_of(file_);
  return run.count > 0 && run.holder == this;
}

bool HoldHandle::holds_delete_of(std::string_view key) const {
  return holds_run() && held_.run_of(file_).deletes && held_.run_of(file_).last_key() == key;
}

bool HoldHandle::another_holds_deletes() const {
  const HeldRewrites::Run& run = held_.run_of(file_);
  return run.count > 0 && run.deletes && run.holder != this;
}

void HoldHandle::let_go() {
  HeldRewrites::Run& run = held_.run_of(file_);
  if (run.holder == this) run.holder = nullptr;
}

}  // namespace tb
