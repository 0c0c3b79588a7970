// @file The support log: daily file names, scrambled lines in plain append mode, retention at start.
#include "Classes/core/ZelvothContactLog.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "Classes/core/ZelvothTime.h"
#include "tests/appshell/AppShellTest.h"

namespace appshelltest {
namespace {

// Writes through ZelvothContactLog into the test's writable folder and reads the files back, raw
// with logBytes or unscrambled with plainLog. A file's name joins a fixed word, the game clock's
// date and the user id, so the tests steer it through setUserIdSource and the clock. Unless a test
// sets the time itself, the expected names and texts rest on a game time of 2024-03-01 12:00 in
// Japan.
class ZelvothContactLogTest : public AppShellTest {
 protected:
  void TearDown() override {
    // The source is set on the class, not on an instance, so it is cleared here to keep one test's
    // id out of the next test's file names.
    ZelvothContactLog::setUserIdSource(nullptr);
    AppShellTest::TearDown();
  }
  std::string logBytes(const std::string& fileName) const {
    return m_files.writable().read(std::string(ZelvothContactLog::kFolderName) + "/" + fileName);
  }
  // Unscrambles line by line: the key starts again after every line break.
  std::string plainLog(const std::string& fileName) const {
    const std::string& key = ZelvothContactLog::logKey();
    std::string plain;
    size_t keyIndex = 0;
    for (char byte : logBytes(fileName)) {
      const char c = static_cast<char>(byte ^ key[keyIndex % key.size()]);
      plain += c;
      // The restart looks at the unscrambled character, because the line break is scrambled too.
      // "first line\n" uses key positions 0 to 10, and the byte after it uses position 0 again.
      keyIndex = c == '\n' ? 0 : keyIndex + 1;
    }
    return plain;
  }
};

TEST_F(ZelvothContactLogTest, LinesAreScrambledAndAppendedToTodaysFile) {
  ZelvothContactLog::setUserIdSource([] { return std::string("123456"); });
  ZelvothContactLog* log = ZelvothContactLog::getInstance();
  EXPECT_EQ("Zelvoth_20240301_123456", log->todayFileName());
  log->logWrite("first line");
  log->logWrite("first line");
  const std::string bytes = logBytes("Zelvoth_20240301_123456");
  // Each line has 11 bytes with its break, so 22 in all: scrambling adds no header and no padding.
  ASSERT_EQ(2 * std::string("first line\n").size(), bytes.size());
  // The key restarts for every line, so equal lines give equal bytes; none of them is plain.
  EXPECT_EQ(bytes.substr(0, bytes.size() / 2), bytes.substr(bytes.size() / 2));
  EXPECT_EQ(std::string::npos, bytes.find("first"));
  EXPECT_EQ("first line\nfirst line\n", plainLog("Zelvoth_20240301_123456"));
}

TEST_F(ZelvothContactLogTest, ScramblingTwiceGivesTheTextBack) {
  // In UTF-8 the literal has 23 bytes, so the length 24 takes in its closing null byte and the
  // round trip covers a zero byte as well.
  const std::string text = std::string("日本語 and bytes \x01\x7f\xff", 24);
  const std::string scrambled = ZelvothContactLog::decrypted(text, ZelvothContactLog::logKey());
  EXPECT_NE(text, scrambled);
  EXPECT_EQ(text, ZelvothContactLog::decrypted(scrambled, ZelvothContactLog::logKey()));
}

TEST_F(ZelvothContactLogTest, TheDateInTheNameFollowsTheGameClockAcrossMidnight) {
  ZelvothContactLog::setUserIdSource([] { return std::string("7"); });
  ZelvothContactLog* log = ZelvothContactLog::getInstance();
  ZelvothTime::sharedTime()->setNowTimeServer("2024-03-01T23:59:59");
  log->logWrite("before");
  // One second moves the game clock to 2024-03-02 00:00:00. The same instance has to work out the
  // file name again for the second write.
  m_clock.advance(1);
  log->logWrite("after");
  EXPECT_EQ("before\n", plainLog("Zelvoth_20240301_7"));
  EXPECT_EQ("after\n", plainLog("Zelvoth_20240302_7"));
}

TEST_F(ZelvothContactLogTest, AUserIdThatIsNotANumberStaysOutOfThePath) {
  // One character that is not a digit drops the whole id: "12/34" leaves the part after the
  // underscore empty, not "1234".
  for (const char* id : { "../../etc/x", "12/34", "abc", "12 3" }) {
    ZelvothContactLog::setUserIdSource([id] { return std::string(id); });
    EXPECT_EQ("Zelvoth_20240301_", ZelvothContactLog::getInstance()->todayFileName()) << id;
  }
  ZelvothContactLog::getInstance()->logWrite("kept");
  EXPECT_EQ("kept\n", plainLog("Zelvoth_20240301_"));
  ZelvothContactLog::setUserIdSource(nullptr);
  EXPECT_EQ("Zelvoth_20240301_", ZelvothContactLog::getInstance()->todayFileName());
}

TEST_F(ZelvothContactLogTest, StartUpKeepsTheThreeNewestLogFiles) {
  const auto now = std::filesystem::file_time_type::clock::now();
  const std::string folder = std::string(ZelvothContactLog::kFolderName) + "/";
  for (int day = 1; day <= 5; ++day) {
    const std::string path = m_files.writable().write(folder + "Zelvoth_2024020" + std::to_string(day) + "_1", "x");
    // Day 1 becomes 120 hours old and day 5 becomes 24, so order by name and order by age agree.
    std::filesystem::last_write_time(path, now - std::chrono::hours(24 * (6 - day)));
  }
  // This file is newer than the logs but takes none of the three places, and it is neither listed
  // nor deleted.
  m_files.writable().write(folder + "other.txt", "kept");
  ZelvothContactLog* log = ZelvothContactLog::getInstance();
  std::vector<std::string> names;
  for (const auto& file : log->getContactLogFileList()) names.push_back(file.name);
  std::sort(names.begin(), names.end());
  EXPECT_EQ((std::vector<std::string> { "Zelvoth_20240203_1", "Zelvoth_20240204_1", "Zelvoth_20240205_1" }), names);
  EXPECT_EQ("kept", m_files.writable().read(folder + "other.txt"));
}

TEST_F(ZelvothContactLogTest, TheContactBlockStartsWithTheTime) {
  ZelvothContactLog::getInstance()->logWriteWithContactInfo();
  EXPECT_EQ("--- 2024-03-01T12:00:00 ( JST 2024-03-01 12:00:00 )\n", plainLog("Zelvoth_20240301_"));
}

}  // namespace
}  // namespace appshelltest
