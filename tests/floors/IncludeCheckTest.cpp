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
  // The path must end in exactly "tests/fixtures", because only the suffix's length is cut off.
  // The slash before it stays: "/p/tests/fixtures" gives "/p/", so callers can append a relative
  // path directly.
  const std::string fixtures = GAME_TEST_FIXTURES;
  const std::string suffix = "tests/fixtures";
  return fixtures.substr(0, fixtures.size() - suffix.size());
}

// A status of -1 means that the check could not be started or did not exit normally. No test
// expects it, so such a run fails instead of passing as a verdict.
struct CheckResult {
  int status { -1 };
  std::string output;
};

// Runs the include check over `root`, with further arguments (a mode and its files) when given.
CheckResult runCheck(const std::string& root, const std::string& arguments = "") {
  // The shell splits the line at spaces, which lets `arguments` carry a mode and several files in
  // one string. Error output is merged into the pipe, so a Python traceback also shows up in a
  // failing test's message.
  const std::string command =
      "python3 " + projectRoot() + "scripts/check-includes --root " + root + " " + arguments + " 2>&1";
  CheckResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  // A line longer than the buffer arrives in pieces, which the appending joins again.
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
  // pclose() waits for the script and returns a wait status, not the exit code, so it has to be
  // unpacked before it is compared with 0 or 1.
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// The check over `root` fails with a line holding `message`.
void expectFailure(const std::string& root, const std::string& message) {
  const CheckResult result = runCheck(root);
  // Exactly 1, not just any failure: a shell that cannot find the command, for example, gives 127
  // and must not count as a reported include.
  EXPECT_EQ(1, result.status) << result.output;
  EXPECT_NE(std::string::npos, result.output.find(message)) << result.output;
}

// Three floors: the engine at the bottom, the data above it, the screens on top.
void writeTree(const TempDir& tree) {
  // Floors are listed from the bottom up, each with the paths it owns. Classes/core/Clock is a
  // file stem without extension and takes Clock.h and Clock.cpp out of the Classes/ folder, down
  // to the data floor.
  tree.write("cmake/floors.txt",
             "# a small map\n"
             "engine   engine/\n"
             "data     data/ Classes/core/Clock\n"
             "screens  Classes/\n");
  tree.write("engine/base/Node.h", "#pragma once\n");
  // The includes of this tree use three spellings: from the root, from Classes/ ("core/Clock.h")
  // and from the including file's own folder ("Clock.h" in Util.h). The check has to resolve each
  // one to a file before it can compare floors.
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

// One case for each spelling. In the last, both files share a folder, yet Clock.cpp belongs to
// data by its stem and Util.h to screens, so the include goes upward.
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
    // A new tree for each case, so that the failure can come only from the one planted file.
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
  // Data including screens goes upward and would fail without the exception written next.
  tree.write("data/Row.cpp", "#include \"Classes/core/Util.h\"\n");
  tree.write("cmake/floor-exceptions.txt", "# still to untie\ndata/Row.cpp -> Classes/core/Util.h\n");
  EXPECT_EQ(0, runCheck(tree.path()).status);

  // Now the include goes downward, but the exception is still listed. An entry that excuses
  // nothing is an error itself, which keeps the list from outliving its reasons.
  tree.write("data/Row.cpp", "#include \"engine/base/Node.h\"\n");
  const CheckResult stale = runCheck(tree.path());
  EXPECT_EQ(1, stale.status);
  EXPECT_NE(std::string::npos, stale.output.find("matches no upward include")) << stale.output;
}

TEST(IncludeCheckTest, AFileNoFloorOwnsFails) {
  TempDir tree("include-check");
  writeTree(tree);
  // The file includes nothing; lying outside every listed path is enough to fail.
  tree.write("platform/Bridge.cpp", "\n");
  const CheckResult result = runCheck(tree.path());
  EXPECT_EQ(1, result.status);
  EXPECT_NE(std::string::npos, result.output.find("platform/Bridge.cpp: no floor owns this file")) << result.output;
}

TEST(IncludeCheckTest, PassesOnTheProject) {
  const CheckResult result = runCheck(projectRoot());
  EXPECT_EQ(0, result.status) << result.output;
}

// The server records of the client's folder stand on the data floor by a stem pattern, and a
// feature folder is a library of its own, with the shared parts on the screens floor.
void writeRecordTree(const TempDir& tree) {
  // Paths overlap here on purpose. UserRowStore matches both data's User* and its own written-out
  // stem on client, and Classes/ccb/parts/cell/ matches both screens and the features pattern. In
  // both, the written-out path wins. A features pattern makes one library for each folder its last
  // "*" matches, such as features_wish.
  tree.write("cmake/floors.txt",
             "# records on the data floor\n"
             "data     data/ Classes/Work/*Records Classes/Work/User*\n"
             "client   Classes/Work/ Classes/Work/UserRowStore\n"
             "screens  Classes/ccb/parts/cell/\n"
             "features Classes/ccb/scene/*/ Classes/ccb/parts/*/\n");
}

TEST(IncludeCheckTest, AStemPatternOwnsTheFilesItMatchesInItsFolderOnly) {
  TempDir tree("include-check");
  writeRecordTree(tree);
  const struct {
    const char* file;
    const char* library;
  } cases[] = {
    { "Classes/Work/QuestRecords.h", "data" },
    { "Classes/Work/Records.h", "data" },  // the "*" matches no characters too
    { "Classes/Work/UserCard.h", "data" },
    { "Classes/Work/UserRowStore.cpp", "client" },  // a written-out stem wins over the pattern
    { "Classes/Work/QuestRecordsReader.cpp", "client" },
    { "Classes/Work/MyPageWork/MyPageRecords.h", "client" },  // the "*" does not cross a folder
    { "Classes/ccb/scene/wish/CCBSceneWishTop.cpp", "features_wish" },
    { "Classes/ccb/parts/cell/wish/CCBPartsWishCell.cpp", "screens" },
  };
  // None of these files is written to the tree: --classify decides by path alone. The tree's path
  // ends in a slash, so the names can be joined to it directly.
  std::string files;
  for (const auto& test : cases) files += std::string(" ") + tree.path() + test.file;
  const CheckResult result = runCheck(tree.path(), "--classify" + files);
  ASSERT_EQ(0, result.status) << result.output;
  for (const auto& test : cases) {
    // The answer is one line for each file: library, tab, path. Including the line end in the
    // search keeps a longer path from matching.
    EXPECT_NE(std::string::npos, result.output.find(std::string(test.library) + "\t" + tree.path() + test.file + "\n"))
        << test.file << "\n" << result.output;
  }
}

TEST(IncludeCheckTest, ADataFileIncludesRecordsButNotTheirReaders) {
  TempDir tree("include-check");
  writeRecordTree(tree);
  // Records may include one another, since QuestRecords and UserCard both stand on data. QuestWork
  // matches neither pattern and falls to client, from where including records goes downward.
  tree.write("Classes/Work/QuestRecords.h", "#pragma once\n#include \"Classes/Work/UserCard.h\"\n");
  tree.write("Classes/Work/UserCard.h", "#pragma once\n");
  tree.write("Classes/Work/QuestWork.h", "#pragma once\n#include \"Classes/Work/QuestRecords.h\"\n");
  tree.write("data/GameDataRecords.h", "#pragma once\n#include \"Classes/Work/QuestRecords.h\"\n");
  const CheckResult clean = runCheck(tree.path());
  EXPECT_EQ(0, clean.status) << clean.output;

  // The same data file now includes the reader instead of the records. That QuestWork itself
  // includes only records does not help: the direct include already leaves the data floor.
  tree.write("data/GameDataRecords.h", "#pragma once\n#include \"Classes/Work/QuestWork.h\"\n");
  expectFailure(tree.path(), "data/GameDataRecords.h: includes Classes/Work/QuestWork.h, which is on the client floor");
}

TEST(IncludeCheckTest, AFeatureIncludingAnotherFeaturesFolderFailsNamingTheSharedPartsRule) {
  TempDir tree("include-check");
  writeRecordTree(tree);
  // Three owners: features_wish, features_pvp and, for the cell folder, screens. Only the last
  // stands below the features and is open to all of them.
  tree.write("Classes/ccb/parts/wish/CCBPartsWishMap.h", "#pragma once\n");
  tree.write("Classes/ccb/parts/pvp/CCBPartsPvpDeck.h", "#pragma once\n");
  tree.write("Classes/ccb/parts/cell/wish/CCBPartsWishCell.h", "#pragma once\n");
  // Its own parts folder and the shared cells: passes.
  tree.write("Classes/ccb/scene/wish/CCBSceneWishTop.cpp",
             "#include \"Classes/ccb/parts/wish/CCBPartsWishMap.h\"\n"
             "#include \"Classes/ccb/parts/cell/wish/CCBPartsWishCell.h\"\n");
  const CheckResult clean = runCheck(tree.path());
  EXPECT_EQ(0, clean.status) << clean.output;

  // The PvP feature's parts: fails, naming the rule.
  tree.write("Classes/ccb/scene/wish/CCBSceneWishBattle.cpp", "#include \"Classes/ccb/parts/pvp/CCBPartsPvpDeck.h\"\n");
  // Both files stand on the features floor, so comparing floors alone would let this pass. The
  // check also has to compare the libraries.
  expectFailure(tree.path(),
                "Classes/ccb/scene/wish/CCBSceneWishBattle.cpp: includes Classes/ccb/parts/pvp/CCBPartsPvpDeck.h, a file "
                "of features_pvp, from features_wish; feature libraries are link-checked alone and cannot use each "
                "other (shared parts rule: a parts folder that more than one feature uses stands on the screens floor");
}

TEST(IncludeCheckTest, AFileCheckedAsOfAFloorMayIncludeOnlyThatFloorAndBelow) {
  TempDir tree("include-check");
  writeRecordTree(tree);
  // PvpRecords.h stands on data by the stem pattern and PvpWork.h on client by its folder, while
  // nothing in the map owns tests/.
  tree.write("Classes/Work/PvpRecords.h", "#pragma once\n");
  tree.write("Classes/Work/PvpWork.h", "#pragma once\n");
  tree.write("tests/support/Fixture.h", "#pragma once\n");
  const struct {
    const char* include;
    const char* message;  // empty: passes
  } cases[] = {
    { "Classes/Work/PvpRecords.h", "" },
    { "gtest/gtest.h", "" },  // not a project file
    { "Classes/Work/PvpWork.h", "tests/floors/Holder.cpp: includes Classes/Work/PvpWork.h, which is on the client floor above data" },
    { "tests/support/Fixture.h", "tests/floors/Holder.cpp: includes tests/support/Fixture.h, which stands on no floor" },
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.include);
    tree.write("tests/floors/Holder.cpp", std::string("#include \"") + test.include + "\"\n");
    // Holder.cpp has no floor of its own; --as judges it as if it stood on data. The cases that
    // pass also show that unowned files under tests/ are no error in this mode.
    const CheckResult result = runCheck(tree.path(), "--as data tests/floors/Holder.cpp");
    // An empty message stands for a passing case. The search below then holds as well, because
    // find("") returns 0 and not npos.
    EXPECT_EQ(*test.message ? 1 : 0, result.status) << result.output;
    EXPECT_NE(std::string::npos, result.output.find(test.message)) << result.output;
  }
}

// The data-floor records test holds PvP and raid records in a hand-over record with nothing from
// above the data floor.
TEST(IncludeCheckTest, TheDataFloorRecordsTestIncludesNothingAboveTheDataFloor) {
  // Runs on the real tree with the real floor map, so a new include in that test from above the
  // data floor, or from a folder without a floor, fails here.
  const CheckResult result = runCheck(projectRoot(), "--as data tests/floors/DataFloorRecordsTest.cpp");
  EXPECT_EQ(0, result.status) << result.output;
}

}  // namespace
