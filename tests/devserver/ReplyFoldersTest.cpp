// @file The stand-in server's reply files: request paths, bodies and master tables to files, folders searched in order, names that could leave the folders refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/TempDir.h"
#include "tools/dev-server/ReplyFolders.h"

namespace {

using devserver::ReplyFileName;
using devserver::ReplyFolders;
using Outcome = ReplyFolders::Lookup::Outcome;

// Each row goes to the static replyFileOf, which needs no folder or file on disk, so the table
// covers naming alone. The slash at the end is optional: "/version/status/" and "/auth/user" both
// lose their outer slashes and gain ".json". For a master request the first name in masterNameSet
// picks the file, so MCard and MConfig together name data/master/get/MCard.json. An empty set, a
// body that is not JSON or a table name with a slash in it names no file.
TEST(ReplyFoldersTest, PathsAndMasterTablesNameTheirFiles) {
  const struct {
    const char* path;
    const char* body;
    std::optional<std::string> file;
  } cases[] = {
    { "/version/status/", "{}", "version/status.json" },
    { "/auth/user", "", "auth/user.json" },
    { "/accountshift/result/put/", "{}", "accountshift/result/put.json" },
    { "/data/master/get/", "{\"masterNameSet\":[\"MCard\",\"MConfig\"]}", "data/master/get/MCard.json" },
    { "/data/master/get/", "{\"masterNameSet\":[]}", std::nullopt },
    { "/data/master/get/", "not json", std::nullopt },
    { "/data/master/get/", "{\"masterNameSet\":[\"../secret\"]}", std::nullopt },
    { "/data/master/get/", "{\"masterNameSet\":[\"a/b\"]}", std::nullopt },
    { "/../etc/passwd", "", std::nullopt },
    { "/a//b", "", std::nullopt },
    { "/a/./b", "", std::nullopt },
    { "/a%2e%2e/b", "", std::nullopt },
    { "/", "", std::nullopt },
    { "", "", std::nullopt },
  };
  for (const auto& test : cases) {
    // The loop shares one EXPECT line, so the trace is what tells which row failed.
    SCOPED_TRACE(std::string(test.path) + " " + test.body);
    EXPECT_EQ(test.file, ReplyFolders::replyFileOf(test.path, test.body));
  }
}

// The order of the vector is the search order. Both folders hold entry/get.json and the one listed
// first answers; version/status.json is only in the second, so the search falls through to it.
TEST(ReplyFoldersTest, TheFirstFolderHoldingTheFileAnswers) {
  testsupport::TempDir special("dev-server-special");
  testsupport::TempDir common("dev-server-common");
  special.write("entry/get.json", "{\"status\":0,\"userWarning\":{}}");
  common.write("entry/get.json", "{\"status\":0}");
  common.write("version/status.json", "{\"status\":0}");
  const ReplyFolders folders({ special.path(), common.path() });
  EXPECT_EQ(special.file("entry/get.json"), folders.find("/entry/get/", "{}"));
  EXPECT_EQ(common.file("version/status.json"), folders.find("/version/status/", "{}"));
  EXPECT_EQ(std::nullopt, folders.find("/register/user/", "{}"));
  // Only the directory "entry" exists under that name.
  EXPECT_EQ(std::nullopt, folders.find("/entry", "{}")) << "a folder is no reply";
}

// An "@" separates the stem from each name=value pair, so "execute@questAreaId=3@deckId=-2.json"
// has the stem "execute" and two fields. A value may be empty or hold dots, as in "rate=2.5" and
// "name=". A field without "=", an empty or repeated field name, a slash in a value, an empty stem
// or another extension makes the whole name invalid.
TEST(ReplyFoldersTest, FileNamesAskForBodyFields) {
  const struct {
    const char* name;
    bool valid;
    const char* stem;
    size_t fields;
  } cases[] = {
    { "execute.json", true, "execute", 0 },
    { "execute@questAreaId=3.json", true, "execute", 1 },
    { "execute@questAreaId=3@deckId=-2.json", true, "execute", 2 },
    { "execute@rate=2.5@name=.json", true, "execute", 2 },
    { "execute@questAreaId.json", false, "", 0 },
    { "execute@=3.json", false, "", 0 },
    { "execute@a=1@a=2.json", false, "", 0 },
    { "execute@a=1/2.json", false, "", 0 },
    { "@a=1.json", false, "", 0 },
    { "execute.zip", false, "", 0 },
    { ".json", false, "", 0 },
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const std::optional<ReplyFileName> name = ReplyFileName::parse(test.name);
    // ASSERT ends the test if a valid name fails to parse, so past the next line name holds a
    // value. The stem and field columns of invalid rows are not read.
    ASSERT_EQ(test.valid, name.has_value());
    if (!name) continue;
    EXPECT_EQ(test.stem, name->stem());
    EXPECT_EQ(test.fields, name->fields().size());
  }
}

// Served names keep their own extension, unlike reply names, which gain ".json".
TEST(ReplyFoldersTest, ServedFilesKeepTheirNamesInsideTheFilesFolder) {
  const struct {
    const char* path;
    std::optional<std::string> file;
  } cases[] = {
    { "/files/list/a.zip", "files/list/a.zip" },
    { "/files/top.html", "files/top.html" },
    { "/files/v1.2/x-y_z.tar.gz", "files/v1.2/x-y_z.tar.gz" },
    { "/files/../replies/auth/user.json", std::nullopt },
    { "/files/list/../../x", std::nullopt },
    { "/files//etc/passwd", std::nullopt },
    { "/files/.hidden", std::nullopt },
    { "/files/a/", std::nullopt },
    { "/files/", std::nullopt },
    { "/files", std::nullopt },
    { "/files/a b.png", std::nullopt },
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.path);
    // A path under /files counts as served even when it names no acceptable file. The two
    // questions are kept apart so that a bad path there is not taken for a reply path instead.
    EXPECT_TRUE(ReplyFolders::isServedPath(test.path));
    EXPECT_EQ(test.file, ReplyFolders::servedFileOf(test.path));
  }
  // The whole first segment must be "files"; sharing its first letters is not enough.
  EXPECT_FALSE(ReplyFolders::isServedPath("/filesystem/get/"));
}

// The front folder answers whatever it has a matching file for, even a plain file in front of
// a more specific one behind; a folder without a match leaves the request to the next.
TEST(ReplyFoldersTest, TheFrontFolderWithAMatchAnswersBeforeABetterMatchBehind) {
  testsupport::TempDir variant("dev-server-variant");
  testsupport::TempDir main("dev-server-main");
  variant.write("deck/update.json", "{}");
  variant.write("quest/execute@questAreaId=9.json", "{}");
  main.write("deck/update@deckId=1.json", "{}");
  main.write("quest/execute.json", "{}");
  const ReplyFolders folders({ variant.path(), main.path() });
  // The main folder has the closer match, update@deckId=1.json, but the plain file in the variant
  // folder already matches.
  EXPECT_EQ(variant.file("deck/update.json"), folders.find("/deck/update/", "{\"deckId\":1}"));
  EXPECT_EQ(variant.file("quest/execute@questAreaId=9.json"), folders.find("/quest/execute/", "{\"questAreaId\":9}"));
  // The variant folder's only quest file wants 9, so for 3 it has no match and the main folder
  // answers.
  EXPECT_EQ(main.file("quest/execute.json"), folders.find("/quest/execute/", "{\"questAreaId\":3}"));
}

// A reply file or a served file that is a link out of its folder is refused, not followed; a
// link inside the folder answers.
TEST(ReplyFoldersTest, LinksLeadingOutOfTheFolderAreRefused) {
  testsupport::TempDir outside("dev-server-outside");
  testsupport::TempDir replies("dev-server-replies");
  const std::string secret = outside.write("secret.json", "{\"secret\":1}");
  replies.write("files/inside.txt", "inside");
  // create_symlink does not make parent directories, and no file has been written under auth.
  std::filesystem::create_directories(replies.file("auth"));
  std::filesystem::create_symlink(secret, replies.file("auth/user.json"));
  std::filesystem::create_symlink(secret, replies.file("files/secret.json"));
  // Here the folder is the link and secret.json below it is an ordinary file, so checking only the
  // last part of the path would miss it.
  std::filesystem::create_symlink(outside.path(), replies.file("linked"));
  std::filesystem::create_symlink(replies.file("files/inside.txt"), replies.file("files/alias.txt"));
  const ReplyFolders folders({ replies.path() });
  // lookUp is used because its outcome tells Refused from Missing, which the optional returned by
  // find does not.
  EXPECT_EQ(Outcome::Refused, folders.lookUp("/auth/user/", "{}").outcome);
  EXPECT_EQ(Outcome::Refused, folders.lookUp("/files/secret.json", "").outcome);
  EXPECT_EQ(Outcome::Refused, folders.lookUp("/linked/secret/", "{}").outcome);
  EXPECT_EQ(Outcome::Found, folders.lookUp("/files/alias.txt", "").outcome);
  EXPECT_EQ(Outcome::Missing, folders.lookUp("/files/none.txt", "").outcome);
  EXPECT_EQ(Outcome::Refused, folders.lookUp("/files/../auth/user.json", "").outcome);
}

}  // namespace
