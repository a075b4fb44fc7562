// One office day run through the command line twice, on an office file and on an office on
// the server, from the same start: the demo office (its wagers typed through wager entry),
// a wager taken at the counter, the scores, a backup, the settlement run, the line
// analysis, the transaction listing, the action report, the profit and loss figures, the
// purge of the day. Every step answers the same on both (status, output, every screen),
// prints the same reports, and leaves the same records in every file; the backups of both
// and the copies of each office onto the other engine export the same bytes.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "support/cli.h"
#include "support/fresh_folder.h"
#include "support/test_cluster.h"

namespace tb::testing {
namespace {

constexpr const char* kFiles[] = {"LINEFILE", "CUSTFILE", "SCORFILE", "CXTNFILE", "PITCHERS", "SOUTLN"};

struct Step {
  const char* name;
  std::vector<std::string> args;    // after --db and the printer
  std::vector<std::string> script;  // typed at the program, if it is one
};

const std::vector<Step>& office_day() {
  static const std::vector<Step> day{
      {"the demo office", {"init", "--demo"}, {}},
      {"a straight bet on the first NBA game", {"wagers", "  ", "261222", "1"},
       {"Y", "1005", "1", "1", "501", "100", "7", "9", "", "9999"}},
      {"the NBA scores", {"ledger", "06", "261222", "1", " "}, {"Y", "501", "102", "98", "999"}},
      {"the NFL scores", {"ledger", "06", "261222", "3", " "}, {"Y", "101", "20", "24", "999"}},
      {"the backup before the run", {"backup", "BACKUP"}, {}},
      {"the settlement run", {"settle", "  ", "261222", " ", " "}, {"D", "", "", "", "Y", "Y", "P", ""}},
      {"the line analysis", {"review", "  ", "261222", "1", "A"}, {"", "1", "", "501", "999", "9", "9"}},
      {"the transaction listing", {"setup", "15", "261222", "B"}, {"Y", "Y"}},
      {"the action report", {"setup", "15", "261222", "C"}, {"Y", "Y"}},
      {"the profit and loss figures", {"setup", "15", "261222", " "}, {"Y", "Y", "", "", "", "", "", ""}},
      {"the purge of the day", {"review", "  ", "261222", "1", "C"}, {"1", ""}},
  };
  return day;
}

struct Day {
  std::vector<std::string> answers;  // a step's status, output and screens
  std::vector<std::string> printed;  // the reports, in the order printed
  std::map<std::string, std::string> exports, backup_exports;
};

std::map<std::string, std::string> exports_of(const std::string& db) {
  std::map<std::string, std::string> exports;
  for (const char* file : kFiles) {
    CliResult result = cli({"--db", db, "export", file});
    EXPECT_EQ(result.status, 0) << file << ": " << result.err;
    exports[file] = result.out;
  }
  return exports;
}

Day run_day(const std::string& db, const std::filesystem::path& folder) {
  Day day;
  const std::string backup = (folder / "before-settle.db").string();
  for (const Step& step : office_day()) {
    std::vector<std::string> args{"--db", db, "--printer", (folder / "print").string()};
    const std::string screens = (folder / (std::string(step.name) + ".screens")).string();
    if (!step.script.empty()) {
      const std::string script = (folder / (std::string(step.name) + ".script")).string();
      std::ofstream out(script);
      for (const auto& line : step.script) out << line << '\n';
      args.insert(args.end(), {"--script", script, "--screens", screens});
    }
    for (const std::string& arg : step.args) args.push_back(arg == "BACKUP" ? backup : arg);
    CliResult result = cli(args);
    EXPECT_EQ(result.status, 0) << step.name << ": " << result.err;
    day.answers.push_back(std::to_string(result.status) + "\n" + result.out + result.err + file_bytes(screens));
  }
  for (const auto& name : folder_names(folder / "print")) day.printed.push_back(file_bytes(folder / "print" / name));
  day.exports = exports_of(db);
  day.backup_exports = exports_of(backup);
  return day;
}

// The server's name for an office as the outcome of init shows it, put back to the file's
// (and the server day's folder, where its backup goes, to the file day's).
std::string as_on_file(std::string text, const std::string& server, const std::string& file) {
  for (std::size_t at; (at = text.find(server)) != std::string::npos;) text.replace(at, server.size(), file);
  return text;
}

TEST(OfficeDay, TheSameDayOnAFileAndOnTheServerLeavesTheSameOffice) {
  const FreshFolder file_folder, server_folder;
  const std::string file = (file_folder / "office.db").string();
  ServerDatabase server;
  const Day on_file = run_day(file, file_folder.path());
  const Day on_server = run_day(server.address(), server_folder.path());

  ASSERT_EQ(on_server.answers.size(), on_file.answers.size());
  for (std::size_t i = 0; i < on_file.answers.size(); ++i)
    EXPECT_EQ(as_on_file(as_on_file(on_server.answers[i], server.address(), file), server_folder.path().string(),
                         file_folder.path().string()),
              on_file.answers[i])
        << office_day()[i].name << " answered otherwise on the server";
  EXPECT_NE(on_file.answers[5].find("Processing Complete"), std::string::npos) << "the run went to its end";
  EXPECT_EQ(on_server.printed, on_file.printed) << "the reports";
  EXPECT_EQ(on_file.printed.size(), 2u) << "the listing and the action report";
  for (const char* name : kFiles) {
    EXPECT_EQ(on_server.exports.at(name), on_file.exports.at(name)) << name << " after the day";
    EXPECT_EQ(on_server.backup_exports.at(name), on_file.backup_exports.at(name)) << name << " in the backup";
  }
  EXPECT_NE(on_file.backup_exports.at("CUSTFILE"), on_file.exports.at("CUSTFILE"))
      << "the backup holds the office before the run, not after it";

  // Each office copied onto the other engine exports the same bytes.
  ServerDatabase copied_to_server;
  const std::string copied_to_file = (server_folder / "copy.db").string();
  ASSERT_EQ(cli({"copy", "--from", file, "--to", copied_to_server.address()}).status, 0);
  ASSERT_EQ(cli({"copy", "--from", server.address(), "--to", copied_to_file}).status, 0);
  EXPECT_EQ(exports_of(copied_to_server.address()), on_file.exports) << "the office file on the server";
  EXPECT_EQ(exports_of(copied_to_file), on_server.exports) << "the server's office in a file";

}

TEST(OfficeCopy, NeverOverAnOfficeAlreadyThereAndNothingLeftOfOneUnfinished) {
  const FreshFolder folder;
  const std::string file = (folder / "office.db").string();
  ServerDatabase server, target;
  ASSERT_EQ(cli({"--db", file, "init", "--demo"}).status, 0);
  ASSERT_EQ(cli({"--db", server.address(), "init"}).status, 0);
  const auto file_before = exports_of(file), server_before = exports_of(server.address());

  const struct {
    std::string from, to;
    const char* comment;
  } refused[] = {
      {file, server.address(), "onto a server office already there"},
      {server.address(), file, "onto an office file already there"},
  };
  for (const auto& c : refused) {
    CliResult result = cli({"copy", "--from", c.from, "--to", c.to});
    EXPECT_EQ(result.status, 2) << c.comment;
    EXPECT_NE(result.err.find("already exists"), std::string::npos) << c.comment << ": " << result.err;
  }
  EXPECT_EQ(exports_of(file), file_before) << "the office file untouched";
  EXPECT_EQ(exports_of(server.address()), server_before) << "the server office untouched";

  // A copy the server refuses halfway (a record it will not take) leaves no office behind,
  // so the same copy can be made again.
  target.exec("CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "RAISE EXCEPTION 'no pitchers here'; END $$");
  // The refusal is put on PITCHERS as soon as the copy makes it.
  target.exec("CREATE FUNCTION arm() RETURNS event_trigger LANGUAGE plpgsql AS $$ BEGIN "
              "IF to_regclass('pitchers') IS NOT NULL AND NOT EXISTS (SELECT FROM pg_trigger WHERE tgname = 'refuse') "
              "THEN CREATE TRIGGER refuse BEFORE INSERT ON pitchers FOR EACH ROW EXECUTE FUNCTION refuse(); END IF; "
              "END $$");
  target.exec("CREATE EVENT TRIGGER arm ON ddl_command_end WHEN TAG IN ('CREATE TABLE') EXECUTE FUNCTION arm()");
  CliResult cut = cli({"copy", "--from", file, "--to", target.address()});
  EXPECT_EQ(cut.status, 2);
  EXPECT_NE(cut.err.find("no pitchers here"), std::string::npos) << cut.err;
  EXPECT_NE(cli({"--db", target.address(), "export", "LINEFILE"}).err.find("no office at"), std::string::npos)
      << "nothing of the copy stays";
}

}  // namespace
}  // namespace tb::testing
