// A settlement run cut off in its unit on the server: by the server ending its connection
// (the line lost) the program says so and ends with status 2; by a kill of the terminal's
// process the server takes the unit back when it sees the connection gone. Either way the
// files are as they were before the run, and settling the date again settles it in full,
// as on an office file.
#include <gtest/gtest.h>

#include <fstream>

#include "common/storage/date_claim.h"
#include "support/cli.h"
#include "support/fresh_folder.h"
#include "support/killed_program.h"
#include "support/test_cluster.h"

namespace tb::testing {
namespace {

const std::vector<std::string> kSettleScript = {"D", "", "", "", "Y", "Y", "P", ""};
// The files the run's unit writes (SCORFILE is loaded in a unit of its own before it).
constexpr const char* kFiles[] = {"LINEFILE", "CUSTFILE", "CXTNFILE"};

// The demo office with its first NBA and NFL games scored, ready to settle 26/12/22.
void a_day_to_settle(const std::string& db, const std::filesystem::path& folder) {
  ASSERT_EQ(cli({"--db", db, "init", "--demo"}).status, 0);
  const struct {
    const char* sport;
    std::vector<std::string> typed;
  } scores[] = {{"1", {"Y", "501", "102", "98", "999"}}, {"3", {"Y", "101", "20", "24", "999"}}};
  for (const auto& s : scores) {
    const auto script = folder / (std::string("scores-") + s.sport);
    std::ofstream out(script);
    for (const auto& line : s.typed) out << line << '\n';
    out.close();
    ASSERT_EQ(cli({"--db", db, "--script", script.string(), "ledger", "06", "261222", s.sport, " "}).status, 0);
  }
}

std::string exports_of(const std::string& db) {
  std::string all;
  for (const char* file : kFiles) all += cli({"--db", db, "export", file}).out;
  return all;
}

CliResult settle(const std::string& db, const std::filesystem::path& folder) {
  const auto script = folder / "settle";
  std::ofstream out(script);
  for (const auto& line : kSettleScript) out << line << '\n';
  out.close();
  return cli({"--db", db, "--printer", (folder / "print").string(), "--script", script.string(), "settle", "  ",
              "261222", " ", " "});
}

// The same day settled on an office file: what a run settled in full leaves.
std::string settled_on_file(const std::filesystem::path& folder) {
  const std::string file = (folder / "office.db").string();
  a_day_to_settle(file, folder);
  EXPECT_EQ(settle(file, folder).status, 0);
  return exports_of(file);
}

// A trigger that does `action` when the settlement posts to account 1004's master.
void at_the_posting_of_1004(const ServerDatabase& office, const std::string& action) {
  office.exec("CREATE FUNCTION cut() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN " + action +
              "; RETURN NEW; END $$");
  office.exec("CREATE TRIGGER cut AFTER UPDATE ON custfile FOR EACH ROW "
              "WHEN (NEW.key = '100400000000000'::bytea) EXECUTE FUNCTION cut()");
}

TEST(LostTerminal, ALineLostMidRunIsToldTheRunUndoneAndSettledAgainInFull) {
  const FreshFolder folder;
  const std::string settled = settled_on_file(folder.path());
  ServerDatabase office;
  a_day_to_settle(office.address(), folder.path());
  const std::string before = exports_of(office.address());
  at_the_posting_of_1004(office, "PERFORM pg_terminate_backend(pg_backend_pid()); PERFORM pg_sleep(5)");

  CliResult cut = settle(office.address(), folder.path());
  EXPECT_EQ(cut.status, 2);
  EXPECT_TRUE(cut.err.starts_with("tallybook: the connection to the office at ")) << cut.err;
  EXPECT_NE(cut.err.find("the work under way was not kept"), std::string::npos) << cut.err;
  EXPECT_TRUE(exports_of(office.address()) == before) << "nothing of the run is on file";

  office.exec("DROP TRIGGER cut ON custfile");
  EXPECT_EQ(settle(office.address(), folder.path()).status, 0);
  EXPECT_TRUE(exports_of(office.address()) == settled) << "settled again, in full";
}

TEST(LostTerminal, ATerminalKilledMidRunLeavesNothingOfIt) {
  const FreshFolder folder;
  const std::string settled = settled_on_file(folder.path());
  ServerDatabase office;
  a_day_to_settle(office.address(), folder.path());
  const std::string before = exports_of(office.address());
  // The server looks at an idle connection every tenth of a second, so it sees a killed
  // terminal while the run waits in the trigger.
  office.exec("ALTER DATABASE " + office.name() + " SET client_connection_check_interval = '100ms'");
  at_the_posting_of_1004(office, "PERFORM pg_sleep(60)");

  {
    ProgramProcess terminal(office.address(), folder / "screens", {"settle", "  ", "261222", " ", " "});
    for (const auto& line : kSettleScript) terminal.type(line + "\n");
    const std::string waiting = "SELECT count(*) FROM pg_stat_activity WHERE datname = '" + office.name() +
                                "' AND wait_event = 'PgSleep'";
    ASSERT_TRUE(wait_for([&] { return office.value(waiting) == "1"; })) << "the run reached account 1004";
    EXPECT_TRUE(terminal.kill_now());
  }
  const std::string running = "SELECT count(*) FROM pg_stat_activity WHERE datname = '" + office.name() +
                              "' AND pid <> pg_backend_pid()";
  ASSERT_TRUE(wait_for([&] { return office.value(running) == "0"; })) << "the server ended the killed connection";
  EXPECT_TRUE(exports_of(office.address()) == before) << "nothing of the run is on file";

  office.exec("DROP TRIGGER cut ON custfile");
  EXPECT_EQ(settle(office.address(), folder.path()).status, 0);
  EXPECT_TRUE(exports_of(office.address()) == settled) << "settled again, in full";
}

TEST(LostTerminal, AKilledTerminalsDateClaimGoesWithItsConnection) {
  const FreshFolder folder;
  ServerDatabase office;
  a_day_to_settle(office.address(), folder.path());
  Office here = Office::open(office.address());
  {
    // Wager entry keeps the date, claims it and waits for the first account.
    ProgramProcess terminal(office.address(), folder / "screens", {"wagers", "  ", "261222", "1"});
    terminal.type("Y\n");
    // Watched on the server, not by claiming: a settlement claim tried meanwhile would
    // turn the wager entry away.
    const std::string entry_claims = "SELECT count(*) FROM pg_locks l JOIN pg_database d ON d.oid = l.database "
                                     "WHERE d.datname = '" + office.name() + "' AND l.locktype = 'advisory' "
                                     "AND l.mode = 'ShareLock' AND l.granted";
    ASSERT_TRUE(wait_for([&] { return office.value(entry_claims) == "1"; })) << "wager entry claimed the date";
    DateClaim refused(here, DateWork::kSettlement, "261222");
    EXPECT_FALSE(refused.held());
    EXPECT_EQ(refused.in_the_way(), DateWork::kWagerEntry);
    EXPECT_TRUE(terminal.kill_now());
  }
  EXPECT_TRUE(wait_for([&] { return DateClaim(here, DateWork::kSettlement, "261222").held(); }))
      << "the server released the killed terminal's claim";
}

}  // namespace
}  // namespace tb::testing
