// An office on the server is named by its address, and every condition that keeps a
// program from working on it is a message naming the server (never a password) and exit
// status 2, not a crash: a server that cannot be reached, a database with no office, an
// office of another version, a role without rights on its files, an office already there.
#include <gtest/gtest.h>

#include <sstream>

#include "support/cli.h"
#include "support/fresh_folder.h"
#include "support/test_cluster.h"
#include "tools/command_line.h"

namespace tb::testing {
namespace {

std::string folder_of_cluster() {
  const std::string address = cluster_address("postgres");
  return address.substr(5, address.find(' ') - 5);  // "host=FOLDER user=..."
}

TEST(ServerOffice, TheAddressChoosesTheServerAPathTheOfficeFile) {
  ServerDatabase uri_office, setting_office;
  const std::string folder = folder_of_cluster();
  const std::string uri = "postgresql:///" + uri_office.name() + "?host=" + folder + "&user=postgres";
  ASSERT_EQ(cli({"--db", uri, "init", "--demo"}).status, 0);
  EXPECT_EQ(cli({"--db", uri_office.address(), "export", "PITCHERS"}).out, cli({"--db", uri, "export", "PITCHERS"}).out)
      << "the URI and the key=value form name the same office";
  EXPECT_FALSE(cli({"--db", uri, "export", "PITCHERS"}).out.empty());

  // TALLYBOOK_DB names the server as --db does.
  std::istringstream in;
  std::ostringstream out, err;
  const Settings settings{setting_office.address(), "", "2612221030"};
  ASSERT_EQ(run_command_line({"init"}, settings, in, out, err), 0) << err.str();
  EXPECT_EQ(cli({"--db", setting_office.address(), "export", "LINEFILE"}).out.size(), 7u * 223u)
      << "the seven control records, on the server";

  // A path is an office file still, even beside a server office of the same name.
  const FreshFolder files;
  const std::string path = (files / uri_office.name()).string();
  ASSERT_EQ(cli({"--db", path, "init"}).status, 0);
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
  EXPECT_EQ(cli({"--db", path, "export", "PITCHERS"}).out, "") << "a new office file, not the demo office";
}

TEST(ServerOffice, WhatKeepsAProgramOffTheOfficeIsAMessage) {
  ServerDatabase office;
  const std::string folder = folder_of_cluster();
  const std::string shown = folder + "/" + office.name();
  ASSERT_EQ(cli({"--db", office.address(), "init"}).status, 0);
  const std::string before = cli({"--db", office.address(), "export", "LINEFILE"}).out;

  ServerDatabase empty;
  const std::string clerk = "clerk_" + office.name();
  office.exec("CREATE ROLE " + clerk + " LOGIN");
  const std::string reader = "reader_" + office.name();  // may read the files, not write them
  office.exec("CREATE ROLE " + reader + " LOGIN; GRANT SELECT ON ALL TABLES IN SCHEMA public TO " + reader);
  ServerDatabase other_version;
  ASSERT_EQ(cli({"--db", other_version.address(), "init"}).status, 0);
  other_version.exec("UPDATE tallybook_office SET schema_version = 2");

  const struct {
    std::string address;
    std::vector<std::string> command;
    std::string message;  // what standard error says
    const char* comment;
  } cases[] = {
      {"host=" + folder + "/gone user=postgres dbname=office", {"export", "CUSTFILE"},
       "tallybook: cannot reach the office at " + folder + "/gone/office: ", "no server at the socket"},
      {empty.address(), {"export", "CUSTFILE"},
       "tallybook: no office at " + folder + "/" + empty.name() + ": run `tallybook init` to create an office",
       "a database with no office in it"},
      {other_version.address(), {"export", "CUSTFILE"},
       "tallybook: the office at " + folder + "/" + other_version.name() +
           " was made by another version of TALLYBOOK (its files are of version 2, this one keeps version 1)",
       "an office of another version is not misread"},
      {"host=" + folder + " user=" + clerk + " dbname=" + office.name(), {"export", "CUSTFILE"},
       "tallybook: the role " + clerk + " has no rights on the office's version in the office at " + shown,
       "a role without rights is told at the start, not halfway through a unit"},
      {"host=" + folder + " user=" + reader + " dbname=" + office.name(), {"export", "CUSTFILE"},
       "tallybook: the role " + reader + " has no rights on LINEFILE in the office at " + shown,
       "a role that may only read is told too: every program may write"},
      {office.address(), {"init"}, "tallybook: an office already exists at " + shown + ": it is never touched",
       "init never touches an office already there"},
      {office.address() + " password=sesame", {"export", "CUSTFILE"},
       "tallybook: the office's address carries a password, and tallybook never takes one",
       "a password in the address is refused"},
      {"postgresql://postgres:sesame@/" + office.name() + "?host=" + folder, {"export", "CUSTFILE"},
       "tallybook: the office's address carries a password, and tallybook never takes one",
       "a password in a URI is refused too"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"--db", c.address};
    args.insert(args.end(), c.command.begin(), c.command.end());
    CliResult result = cli(args);
    EXPECT_EQ(result.status, 2) << c.comment;
    EXPECT_TRUE(result.err.starts_with(c.message)) << c.comment << ": " << result.err;
    EXPECT_EQ(result.err.find("sesame"), std::string::npos) << c.comment << ": the password is never shown";
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << c.comment << ": one line, no crash";
  }
  EXPECT_EQ(cli({"--db", office.address(), "export", "LINEFILE"}).out, before) << "the office as it was";
  office.exec("DROP ROLE " + clerk + "; DROP OWNED BY " + reader + "; DROP ROLE " + reader);
}

}  // namespace
}  // namespace tb::testing
