// A fresh office in a temporary folder for one test, with verbs to fill its files and to
// run a program on the scripted terminal.
#pragma once

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/printer/printer.h"
#include "common/program/platform.h"
#include "common/records/clock.h"
#include "common/screen/scripted_terminal.h"
#include "common/storage/indexed_file.h"
#include "common/storage/office.h"

namespace tb::testing {

// Who works at the test's terminal: the journal names this clerk for everything a test runs.
inline const Who kClerk{"clerk", "pts/7"};

// Every record of a file of the office, in key order, as bytes.
std::vector<std::string> records_of(Office& office, const FileKind& kind);

class TestOffice {
 public:
  // A new, empty office (every file present, no records) with the clock at `now` (YYMMDDHHMM).
  explicit TestOffice(std::string_view now = "2612221030");
  ~TestOffice();

  Office& office() { return *office_; }
  const std::filesystem::path& folder() const { return folder_; }
  const std::filesystem::path& db_path() const { return db_; }
  const Clock& clock() const { return clock_; }
  const Printer& printer() const { return printer_; }

  // Writes records as they are (refusing duplicates, so a test sees its own mistakes).
  void put(const LineRecord& record);
  void put(const CustRecord& record);
  void put(const PitcherRecord& record);
  // Reads a record back; fails the test when it is missing.
  LineRecord line(std::string_view key);
  CustRecord cust(std::string_view key);
  bool has_cust(std::string_view key);

  // The script's lines are typed one per accept. Returns the screen at return (or where the
  // script ran out: then `ended` is set).
  struct Run {
    Screen screen;
    std::string transcript;
    bool script_ended = false;
  };
  Run run(const std::function<void(Platform&)>& program, const std::vector<std::string>& script);
  // As run, with `before_accept(n)` called while accept n (from 1) waits, before its line is
  // typed: what another terminal does between this program's read and its write.
  Run run(const std::function<void(Platform&)>& program, const std::vector<std::string>& script,
          const std::function<void(int)>& before_accept);
  // A program at another terminal: its own connection to the same office file.
  Run run_elsewhere(const std::function<void(Platform&)>& program, const std::vector<std::string>& script);

  // The files the printer wrote, oldest first, each as its whole text.
  std::vector<std::string> printed() const;

 private:
  std::filesystem::path folder_, db_;
  Clock clock_;
  Printer printer_;
  std::unique_ptr<Office> office_;
};

}  // namespace tb::testing
