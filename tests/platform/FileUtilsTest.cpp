// @file File utilities: writable folder, search order resolution, reading and writing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::ScopedFileSandbox;
using testsupport::TempDir;

// Checks how the file utilities turn a name into a path and then read or write the file behind it,
// using real files in temporary folders. Lookup goes through the search paths in order, tries the
// resolution folders inside each and gives the name back unchanged when nothing matches. These
// settings live in the shared CCFileUtils object, while the sandbox member supplies the bundle and
// writable folders. The log is cleared before each test, so counts of log lines start from zero.
class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::LogRecorder::getInstance()->clear(); }

  CCFileUtils* files() const { return CCFileUtils::sharedFileUtils(); }

  ScopedFileSandbox m_sandbox;
};

TEST_F(FileUtilsTest, WritablePathEndsInSlashAndIsCreated) {
  EXPECT_EQ(m_sandbox.writablePath(), files()->getWritablePath());
  std::string nested = m_sandbox.writablePath() + "a/b";
  files()->setWritablePath(nested);
  // The closing slash is added when the caller leaves it out, so a file name can be appended to
  // the result directly.
  EXPECT_EQ(nested + "/", files()->getWritablePath());
  EXPECT_TRUE(std::filesystem::is_directory(nested));
}

TEST_F(FileUtilsTest, DefaultWritablePathFollowsTheDataHome) {
  TempDir dataHome;
  const char* previous = std::getenv("XDG_DATA_HOME");
  // The text is copied because setenv may invalidate what getenv returned; previous serves
  // afterwards only to tell whether the variable was set at all.
  std::string saved = previous ? previous : "";
  ::setenv("XDG_DATA_HOME", dataHome.path().c_str(), 1);
  // Dropping the shared object makes the next files() call build a new one, which works out its
  // writable path from the changed variable.
  CCFileUtils::purgeFileUtils();

  std::string path = files()->getWritablePath();
  EXPECT_EQ(dataHome.path() + "/game/", path);
  EXPECT_TRUE(std::filesystem::is_directory(path));

  if (previous) {
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
}

// Search paths are tried in order, and inside each the resolution folders in order.
TEST_F(FileUtilsTest, SearchPathsTimesResolutionFoldersFirstMatchWins) {
  TempDir first;
  TempDir second;
  first.write("sd/both.png", "1");
  second.write("hd/both.png", "2");
  second.write("hd/second-only.png", "3");
  first.write("root.png", "4");
  first.write("hd/order.png", "5");
  first.write("sd/order.png", "6");
  files()->setSearchPaths({ first.path(), second.path() });
  files()->setSearchResolutionsOrder({ "hd", "sd/" });

  // both.png is found in the first path's sd folder although the second path has it under hd,
  // since a search path is exhausted before the next is tried. Both copies of order.png sit in the
  // first path, so there hd beats sd.
  const std::vector<std::pair<std::string, std::string>> cases = {
    { "both.png", first.file("sd/both.png") },
    { "second-only.png", second.file("hd/second-only.png") },
    { "root.png", first.file("root.png") },
    { "order.png", first.file("hd/order.png") },
    { "missing.png", "missing.png" },
    { "/absolute/missing.png", "/absolute/missing.png" },
  };
  for (const auto& entry : cases) {
    EXPECT_EQ(entry.second, files()->fullPathForFilename(entry.first)) << entry.first;
  }
  // The slash missing from hd is added and an empty entry is appended. That last entry is what
  // finds root.png directly under a search path.
  EXPECT_EQ((std::vector<std::string>{ "hd/", "sd/", "" }), files()->getSearchResolutionsOrder());
}

TEST_F(FileUtilsTest, FileWrittenAfterAMissIsFound) {
  EXPECT_EQ("late.ccbi", files()->fullPathForFilename("late.ccbi"));
  EXPECT_FALSE(files()->isFileExist("late.ccbi"));
  // The earlier miss must not be remembered: the same name has to resolve as soon as the file
  // exists.
  std::string written = m_sandbox.bundle().write("late.ccbi", "x");
  EXPECT_EQ(written, files()->fullPathForFilename("late.ccbi"));
  EXPECT_TRUE(files()->isFileExist("late.ccbi"));
}

// The game's order: the download folder (absolute) first, then folders of the package.
TEST_F(FileUtilsTest, AbsoluteResolutionFolderShadowsThePackage) {
  std::string downloads = files()->getWritablePath();
  files()->setSearchResolutionsOrder({ downloads, "", "image/" });
  std::string packaged = m_sandbox.bundle().write("image/card.png", "packaged");
  EXPECT_EQ(packaged, files()->fullPathForFilename("card.png"));

  // card.png has already resolved to the package copy, and that answer has to give way once a copy
  // appears in a folder that stands earlier in the order.
  std::string downloaded = m_sandbox.writable().write("card.png", "downloaded");
  EXPECT_EQ(downloaded, files()->fullPathForFilename("card.png"));
  EXPECT_EQ("downloaded", files()->getStringFromFile("card.png"));
}

TEST_F(FileUtilsTest, EmptySearchPathsMeanTheResourceRootAndRelativePathsSitUnderIt) {
  EXPECT_EQ(std::vector<std::string>{ m_sandbox.bundlePath() }, files()->getSearchPaths());
  std::string inRoot = m_sandbox.bundle().write("a.plist", "root");
  std::string inSub = m_sandbox.bundle().write("extra/a.plist", "sub");
  EXPECT_EQ(inRoot, files()->fullPathForFilename("a.plist"));

  files()->setSearchPaths({ "extra" });
  EXPECT_EQ(std::vector<std::string>{ m_sandbox.bundlePath() + "extra/" }, files()->getSearchPaths());
  EXPECT_EQ(inSub, files()->fullPathForFilename("a.plist"));
  // The new entry goes behind extra, so the copy in extra is still found first.
  files()->addSearchPath("");
  EXPECT_EQ(inSub, files()->fullPathForFilename("a.plist"));
}

TEST_F(FileUtilsTest, GetFileDataOfAMissingFileIsNullWithOneLogLine) {
  // Starting from 99 shows that the failed read itself sets the size to 0.
  unsigned long size = 99;
  unsigned char* data = files()->getFileData("nowhere.png", "rb", &size);
  EXPECT_EQ(nullptr, data);
  EXPECT_EQ(0u, size);
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("nowhere.png"));
  // A folder is not a file.
  std::filesystem::create_directories(m_sandbox.bundlePath() + "folder");
  EXPECT_EQ(nullptr, files()->getFileData("folder", "rb", &size));
  EXPECT_FALSE(files()->isFileExist("folder"));
}

TEST_F(FileUtilsTest, GetFileDataReturnsTheBytesWithATerminatorAfterThem) {
  // The length is passed because of the zero byte in the middle; without it the string would end
  // after ab.
  const std::string bytes("ab\0cd", 5);
  m_sandbox.bundle().write("blob.bin", bytes);
  m_sandbox.bundle().write("empty.bin", "");
  unsigned long size = 0;
  unsigned char* data = files()->getFileData("blob.bin", "rb", &size);
  ASSERT_NE(nullptr, data);
  EXPECT_EQ(bytes, std::string(reinterpret_cast<char*>(data), size));
  // The terminator is not part of the size: 5 bytes are reported and the buffer holds at least 6.
  EXPECT_EQ(0, data[size]);
  delete[] data;

  data = files()->getFileData("empty.bin", "rb", &size);
  // An empty file gives a buffer with size 0, which sets it apart from a missing file, where the
  // pointer is null. The caller frees the buffer with delete[] in both successful cases.
  ASSERT_NE(nullptr, data);
  EXPECT_EQ(0u, size);
  delete[] data;
}

TEST_F(FileUtilsTest, WriteToFileGoesUnderTheWritablePathAndReplacesAtomically) {
  EXPECT_TRUE(files()->writeToFile("sub/dir/data.txt", "first"));
  EXPECT_TRUE(files()->writeToFile("sub/dir/data.txt", "second"));
  EXPECT_EQ("second", m_sandbox.writable().read("sub/dir/data.txt"));
  EXPECT_EQ("second", files()->getStringFromFile(m_sandbox.writablePath() + "sub/dir/data.txt"));
  size_t entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(m_sandbox.writablePath() + "sub/dir")) {
    (void)entry;
    ++entries;
  }
  // Two writes leave a single entry, so no temporary file stays behind next to data.txt.
  EXPECT_EQ(1u, entries);
  EXPECT_FALSE(files()->writeToFile("", "x"));
}

TEST_F(FileUtilsTest, FullPathFromRelativeFile) {
  // Each row holds a file, the file it is relative to and the expected path. The folder is
  // whatever precedes the last slash of the second column, so a.ccbi contributes nothing and /res/
  // is taken whole, while an absolute first column ignores the second.
  const std::vector<std::vector<std::string>> cases = {
    { "b.png", "/res/ccbi/a.ccbi", "/res/ccbi/b.png" },
    { "b.png", "a.ccbi", "b.png" },
    { "/abs/b.png", "/res/a.ccbi", "/abs/b.png" },
    { "sub/b.png", "/res/", "/res/sub/b.png" },
  };
  for (const auto& entry : cases) {
    EXPECT_EQ(entry[2], files()->fullPathFromRelativeFile(entry[0].c_str(), entry[1].c_str()));
  }
  EXPECT_TRUE(files()->isAbsolutePath("/a"));
  EXPECT_FALSE(files()->isAbsolutePath("a/b"));
  EXPECT_FALSE(files()->isAbsolutePath(""));
}

}  // namespace
