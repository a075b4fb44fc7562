// A day of the demo office driven only through the command line, as the office runs it:
// scores typed in `ledger`, the day's wagers imported, `settle` for the date, and the
// files exported afterwards. Guards the road from the typed score to the posted balance.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli.h"
#include "support/office_fixtures.h"

namespace tb::testing {
namespace {

using ::testing::HasSubstr;

constexpr std::string_view kDemoDate = "261222";  // the pinned clock's date

// One export line per record, keyed by its first `key_length` bytes.
std::string line_of(const std::string& exported, std::string_view key) {
  std::istringstream lines(exported);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with(key)) return line;
  ADD_FAILURE() << "no exported record " << key;
  return {};
}

std::string script_file(const std::filesystem::path& folder, const std::string& name,
                        const std::vector<std::string>& lines) {
  auto path = folder / name;
  std::ofstream out(path);
  for (const auto& line : lines) out << line << '\n';
  return path.string();
}

TEST(DemoDay, ScoresWagersAndSettlementPostTheBalances) {
  TestOffice scratch;  // only its folder is used: the demo office lives beside it
  const std::string db = (scratch.folder() / "demo.db").string();
  auto run = [&](std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), {"--db", db});
    CliResult result = cli(args, input);
    EXPECT_EQ(result.status, 0) << result.err;
    return result;
  };
  run({"init", "--demo"});
  run({"--script", script_file(scratch.folder(), "nba.txt", {"Y", "501", "102", "98", "999"}), "ledger", "06",
       std::string(kDemoDate), "1", " "});
  run({"--script", script_file(scratch.folder(), "nfl.txt", {"Y", "101", "20", "24", "999"}), "ledger", "06",
       std::string(kDemoDate), "3", " "});

  // LAKERS -4.5 win by 4 (lost), CELTICS +4.5 (won), PATRIOTS -3 win by 4 (won).
  std::string wagers;
  for (const CustRecord& wager : {
           straight_bet({1001, kDemoDate}, '1', 501, -45, 100),
           straight_bet({1002, kDemoDate}, '1', 502, +45, 50),
           straight_bet({101, kDemoDate}, '1', 501, -45, 200),  // the layoff account
           parlay({1004, kDemoDate}, {'1', 502, '0', +45}, {{'3', 102, '0', -30}}, 100, 100, 26),
       })
    wagers += std::string(wager.bytes()) + "\n";
  run({"import", "CUSTFILE"}, wagers);

  const std::string screens = (scratch.folder() / "settle-screens.txt").string();
  run({"--script", script_file(scratch.folder(), "settle.txt", {"D", "", "", "", "Y", "Y", "P", ""}), "--screens",
       screens, "settle", "  ", std::string(kDemoDate), " ", " "});
  EXPECT_THAT(file_bytes(screens), HasSubstr("Processing Complete"));

  const std::string accounts = run({"export", "CUSTFILE"}).out;
  const struct {
    const char* key;
    const char* balance;
    const char* comment;
  } balances[] = {
      {"1001", "+000140", "250 less the 110 laid on a lost straight bet"},
      {"1002", "-000070", "-120 and 50 won"},
      {"0101", "+000220", "the layoff account's loss counts for it"},
      {"1004", "+001760", "1,500 and a 2-team parlay won at 10.0/26"},
      {"1005", "+000075", "no wager: unchanged"},
  };
  for (const auto& b : balances) {
    std::string master = line_of(accounts, std::string(b.key) + "00000000000");
    EXPECT_EQ(master.substr(29, 7), b.balance) << b.comment;
  }
  for (const char* wager : {"1001261222150", "1002261222150", "0101261222150", "1004261222150"})
    EXPECT_EQ(line_of(accounts, wager).substr(150, 1), "9") << wager << " posted";

  // NBA straight wagered 110 + 55, result -110 + 50 (Debit); the parlay shares 50 and 130.
  std::string nba = line_of(run({"export", "LINEFILE"}).out, "1000000000");
  EXPECT_EQ(nba.substr(127, 18), "00000016500000006p");
  EXPECT_EQ(nba.substr(163, 18), "000000050000000130");
}

}  // namespace
}  // namespace tb::testing
