// A fresh office in a temporary folder for one test, with verbs to fill its files and to
// run a program on the scripted terminal. In the server tests (built with
// TALLYBOOK_TEST_ON_SERVER) the office is kept on the test cluster, in a database of its
// own, and the folder holds only what the programs print.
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
#include "support/fresh_folder.h"
#include "support/test_cluster.h"

namespace tb::testing {

// Every record of a file of the office, in key order, as bytes.
std::vector<std::string> records_of(Office& office, const FileKind& kind);
// Every record of every file of the office: each indexed file in key order, the sequential
// one in the order written.
std::vector<std::vector<std::string>> every_record(Office& office);

class TestOffice {
 public:
  // A new, empty office (every file present, no records) with the clock at `now` (YYMMDDHHMM).
  explicit TestOffice(std::string_view now = "2612221030");

  Office& office() { return *office_; }
  const std::filesystem::path& folder() const { return folder_.path(); }
  // The office's name for --db and Office::open: its file, or on the server its address.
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
    std::string storage_failure;  // run_on: what the failed storage said, when it ended the program
  };
  Run run(const std::function<void(Platform&)>& program, const std::vector<std::string>& script);
  // As run, with `before_accept(n)` called while accept n (from 1) waits, before its line is
  // typed: what another terminal does between this program's read and its write.
  Run run(const std::function<void(Platform&)>& program, const std::vector<std::string>& script,
          const std::function<void(int)>& before_accept);
  // The program on `office` (this office's file on another engine), with this office's clock
  // and printer; a StorageError that ends the program is caught and kept in the run.
  // `before_accept` as in run.
  Run run_on(Office& office, const std::function<void(Platform&)>& program, const std::vector<std::string>& script,
             const std::function<void(int)>& before_accept);
  // A program at another terminal: its own connection to the same office file.
  Run run_elsewhere(const std::function<void(Platform&)>& program, const std::vector<std::string>& script);

  // The files the printer wrote, oldest first, each as its whole text.
  std::vector<std::string> printed() const;

 private:
  FreshFolder folder_;  // first made, last removed: after the office is closed
#ifdef TALLYBOOK_TEST_ON_SERVER
  ServerDatabase database_;  // the office's home on the test cluster
#endif
  std::filesystem::path db_;
  Clock clock_;
  Printer printer_;
  std::unique_ptr<Office> office_;
};

}  // namespace tb::testing
