// The fault seam: an engine behind the same interface as the office's own that passes every
// call through to it, except one write, which fails as a full disk would (a StorageError,
// and nothing of that write reaches the files). The write is chosen by its unit and its
// place: the `write`-th write (write, rewrite, delete, empty, append; the commit counts as
// the unit's last) of the `unit`-th outermost unit begun, or of all the units together
// (`unit` 0), so that work split over several units shows. Run once with `write` 0 it fails
// nothing and counts the writes, so a test can then fail each of them in turn.
#pragma once

#include <filesystem>
#include <memory>

#include "common/storage/office.h"
#include "common/storage/storage_engine.h"

namespace tb::testing {

class FailingEngine : public StorageEngine {
 public:
  FailingEngine(std::unique_ptr<StorageEngine> engine, int unit, int write)
      : engine_(std::move(engine)), unit_(unit), write_(write) {}

  // The office at `path` on its own engine, behind a FailingEngine; `seam` points at it.
  static Office office(const std::filesystem::path& path, int unit, int write, FailingEngine*& seam);

  // The writes met so far in the chosen unit, its commit included.
  int writes_in_unit() const { return writes_; }
  // The outermost units begun so far.
  int units_begun() const { return units_; }
  bool failed() const { return failed_; }
  // Counts a write; throws the failure when it is the chosen one.
  void write_or_fail(const char* what);

  std::unique_ptr<FileCursor> open_indexed(const FileKind& file) override;
  std::unique_ptr<SequenceCursor> open_sequential(const FileKind& file) override;
  void begin_unit() override;
  void commit_unit() override;
  void roll_back_unit() override;
  void when_files_busy(std::function<void()> tell_operator) override {
    engine_->when_files_busy(std::move(tell_operator));
  }
  DateClaimAnswer claim_date(DateWork work, std::string_view date) override { return engine_->claim_date(work, date); }
  void back_up(const std::filesystem::path& dest) override { engine_->back_up(dest); }

 private:
  bool in_chosen_unit() const { return depth_ > 0 && (unit_ == 0 || units_ == unit_); }

  std::unique_ptr<StorageEngine> engine_;
  int unit_, write_;
  int units_ = 0;   // outermost units begun
  int depth_ = 0;
  int writes_ = 0;  // in the chosen unit
  bool failed_ = false;
};

}  // namespace tb::testing
