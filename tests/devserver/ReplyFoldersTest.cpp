// @file The stand-in server's reply files: request paths and master tables to files, folders searched in order, names that could leave the folders refused.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/TempDir.h"
#include "tools/dev-server/ReplyFolders.h"

namespace {

using devserver::ReplyFolders;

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
    SCOPED_TRACE(std::string(test.path) + " " + test.body);
    EXPECT_EQ(test.file, ReplyFolders::replyFileOf(test.path, test.body));
  }
}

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
  EXPECT_EQ(std::nullopt, folders.find("/entry", "{}")) << "a folder is no reply";
}

}  // namespace
