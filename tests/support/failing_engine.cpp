/*
 * Wraps an engine and the cursors it opens so that changes are counted before they are passed on.
 * The cursors report each change to the engine's write_or_fail, which holds the one count for all
 * files; the unit calls keep the depth and unit number that decide whether a change counts.
 */
#include "support/failing_engine.h"

namespace tb::testing {
namespace {

// Reads and positioning pass straight through. Each change calls the seam first, so a chosen write
// throws before the real cursor sees it.
class FailingCursor : public FileCursor {
 public:
  FailingCursor(FailingEngine& seam, std::unique_ptr<FileCursor> cursor) : seam_(seam), cursor_(std::move(cursor)) {}
  FileStatus read(std::string_view key, char* record) override { return cursor_->read(key, record); }
  FileStatus start(std::string_view key, StartMode mode) override { return cursor_->start(key, mode); }
  FileStatus read_next(char* record) override { return cursor_->read_next(record); }
  FileStatus read_previous(char* record) override { return cursor_->read_previous(record); }
  FileStatus write(std::string_view record) override {
    seam_.write_or_fail("write");
    return cursor_->write(record);
  }
  FileStatus rewrite(std::string_view record) override {
    seam_.write_or_fail("rewrite");
    return cursor_->rewrite(record);
  }
  FileStatus erase(std::string_view key) override {
    seam_.write_or_fail("delete");
    return cursor_->erase(key);
  }
  void rewind() override { cursor_->rewind(); }
  void empty() override {
    seam_.write_or_fail("emptying a file");
    cursor_->empty();
  }

 private:
  // A reference only: the engine must outlive the cursors it opened.
  FailingEngine& seam_;
  std::unique_ptr<FileCursor> cursor_;
};

class FailingSequence : public SequenceCursor {
 public:
  FailingSequence(FailingEngine& seam, std::unique_ptr<SequenceCursor> cursor)
      : seam_(seam), cursor_(std::move(cursor)) {}
  FileStatus append(std::string_view record) override {
    seam_.write_or_fail("write");
    return cursor_->append(record);
  }
  FileStatus read_next(char* record) override { return cursor_->read_next(record); }
  void rewind() override { cursor_->rewind(); }
  void empty() override {
    seam_.write_or_fail("emptying a file");
    cursor_->empty();
  }

 private:
  FailingEngine& seam_;
  std::unique_ptr<SequenceCursor> cursor_;
};

}  // namespace

Office FailingEngine::office(const std::filesystem::path& path, int unit, int write, FailingEngine*& seam) {
  auto engine = std::make_unique<FailingEngine>(open_office_engine(path), unit, write);
  // Taken before the engine moves into the Office, which then owns it; the pointer is good only
  // while that engine lives.
  seam = engine.get();
  return Office(path, std::move(engine));
}

void FailingEngine::write_or_fail(const char* what) {
  if (!in_chosen_unit()) return;
  // The count starts at 1, so write 0 never matches. With unit 2 and write 3, the third change of
  // the second unit throws; later ones pass, as the count has moved on.
  if (++writes_ != write_) return;
  failed_ = true;
  throw StorageError(std::string("disk full: the office could not be written (") + what +
                     ": the fault seam's write " + std::to_string(write_) +
                     "); the work under way was not kept: make room on the disk and do it again");
}

std::unique_ptr<FileCursor> FailingEngine::open_indexed(const FileKind& file) {
  return std::make_unique<FailingCursor>(*this, engine_->open_indexed(file));
}

std::unique_ptr<SequenceCursor> FailingEngine::open_sequential(const FileKind& file) {
  return std::make_unique<FailingSequence>(*this, engine_->open_sequential(file));
}

void FailingEngine::begin_unit() {
  engine_->begin_unit();
  // A nested unit only deepens the current one; it gets no number of its own.
  if (depth_++ == 0) ++units_;
}

void FailingEngine::commit_unit() {
  // Only the outermost commit counts. A throw here comes before the real commit and leaves depth_
  // at 1, which roll_back_unit then takes back to 0.
  if (depth_ == 1) write_or_fail("commit");
  engine_->commit_unit();
  --depth_;
}

void FailingEngine::roll_back_unit() {
  --depth_;
  engine_->roll_back_unit();
}

}  // namespace tb::testing
