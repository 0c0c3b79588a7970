// @file The include check of the floors: a small fixture tree with a planted upward include, exceptions, and the project itself.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/TempDir.h"

namespace {

using testsupport::TempDir;

// The project's root: the test fixtures' folder is its tests/fixtures (which need not exist).
std::string projectRoot() {
  const std::string fixtures = GAME_TEST_FIXTURES;
  const std::string suffix = "tests/fixtures";
  return fixtures.substr(0, fixtures.size() - suffix.size());
}

struct CheckResult {
  int status { -1 };
  std::string output;
};

CheckResult runCheck(const std::string& root) {
  const std::string command = "python3 " + projectRoot() + "scripts/check-includes --root " + root + " 2>&1";
  CheckResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Three floors: the engine at the bottom, the data above it, the screens on top.
void writeTree(const TempDir& tree) {
  tree.write("cmake/floors.txt",
             "# a small map\n"
             "engine   engine/\n"
             "data     data/ Classes/core/Clock\n"
             "screens  Classes/\n");
  tree.write("engine/base/Node.h", "#pragma once\n");
  tree.write("data/Table.h", "#pragma once\n#include \"engine/base/Node.h\"\n#include \"core/Clock.h\"\n");
  tree.write("Classes/core/Clock.h", "#pragma once\n#include \"engine/base/Node.h\"\n");
  tree.write("Classes/core/Util.h", "#pragma once\n#include \"data/Table.h\"\n#include \"Clock.h\"\n");
}

TEST(IncludeCheckTest, PassesOnATreeThatIncludesOnlyDownward) {
  TempDir tree("include-check");
  writeTree(tree);
  const CheckResult result = runCheck(tree.path());
  EXPECT_EQ(0, result.status) << result.output;
}

TEST(IncludeCheckTest, FailsOnAPlantedUpwardInclude) {
  const struct {
    const char* file;
    const char* include;
    const char* message;
  } cases[] = {
    { "engine/base/Sound.cpp", "data/Table.h", "engine/base/Sound.cpp: includes data/Table.h, which is on the data floor" },
    { "data/Row.cpp", "core/Util.h", "data/Row.cpp: includes Classes/core/Util.h, which is on the screens floor" },
    { "Classes/core/Clock.cpp", "Util.h", "Classes/core/Clock.cpp: includes Classes/core/Util.h" },
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.file);
    TempDir tree("include-check");
    writeTree(tree);
    tree.write(test.file, std::string("#include \"") + test.include + "\"\n");
    const CheckResult result = runCheck(tree.path());
    EXPECT_EQ(1, result.status) << result.output;
    EXPECT_NE(std::string::npos, result.output.find(test.message)) << result.output;
  }
}

TEST(IncludeCheckTest, AListedExceptionPassesAndAStaleOneFails) {
  TempDir tree("include-check");
  writeTree(tree);
  tree.write("data/Row.cpp", "#include \"Classes/core/Util.h\"\n");
  tree.write("cmake/floor-exceptions.txt", "# still to untie\ndata/Row.cpp -> Classes/core/Util.h\n");
  EXPECT_EQ(0, runCheck(tree.path()).status);

  tree.write("data/Row.cpp", "#include \"engine/base/Node.h\"\n");
  const CheckResult stale = runCheck(tree.path());
  EXPECT_EQ(1, stale.status);
  EXPECT_NE(std::string::npos, stale.output.find("matches no upward include")) << stale.output;
}

TEST(IncludeCheckTest, AFileNoFloorOwnsFails) {
  TempDir tree("include-check");
  writeTree(tree);
  tree.write("platform/Bridge.cpp", "\n");
  const CheckResult result = runCheck(tree.path());
  EXPECT_EQ(1, result.status);
  EXPECT_NE(std::string::npos, result.output.find("platform/Bridge.cpp: no floor owns this file")) << result.output;
}

TEST(IncludeCheckTest, PassesOnTheProject) {
  const CheckResult result = runCheck(projectRoot());
  EXPECT_EQ(0, result.status) << result.output;
}

}  // namespace
