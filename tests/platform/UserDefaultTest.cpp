// @file The user-defaults store: values of every kind survive a restart; damaged files are set aside.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"
#include "tests/support/ScopedFileSandbox.h"

namespace {

using testsupport::ScopedFileSandbox;

// Checks the key-value store kept in UserDefault.xml. Tests write through the shared store, drop
// it with restartUserDefaults and fetch it again, so the second reading comes from disk. Values
// are held as text, which means that numbers need enough digits and strings need escaping to come
// back the same. A file that cannot be parsed is kept under a second name, logged as one error and
// replaced by an empty store.
const std::vector<std::string> kAwkwardStrings = {
  "",
  "ゴールド購入が完了しました。",
  "line one\nline two\r\nline three",
  "quotes \" and ' together",
  "<entry key=\"x\" value=\"y\"/>",
  "&amp; & &lt; &#x41; &",
  "tab\there",
  "  spaces around  ",
  std::string("nul\0byte", 8),
  "\x01\x02\x1f\x7f control",
  "\xff\xfe not UTF-8",
  "</userDefaultRoot>",
};

// Counts the error lines that name the store's file. The log keeps growing while one test goes
// through many damaged files, so callers compare with an earlier count.
size_t storeErrors() {
  size_t count = 0;
  for (const auto& line : engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error)) {
    if (line.find("UserDefault.xml") != std::string::npos) ++count;
  }
  return count;
}

// Writes a damaged file, opens the store and checks: one error, empty store, the old bytes
// kept aside, and the store works normally afterwards.
void expectDamagedFileIsReplaced(const ScopedFileSandbox& sandbox, const std::string& bytes) {
  size_t errorsBefore = storeErrors();
  // The store must be closed here: the file is read when the shared object is next created, and a
  // store already open would miss these bytes.
  sandbox.writable().write("UserDefault.xml", bytes);
  CCUserDefault* store = CCUserDefault::sharedUserDefault();
  // Many of the cut files still contain a complete entry for name, so the empty answer shows that
  // nothing is taken over from a damaged file.
  EXPECT_EQ("", store->getStringForKey("name"));
  EXPECT_EQ(errorsBefore + 1, storeErrors());
  EXPECT_EQ(bytes, sandbox.writable().read("UserDefault.xml.corrupt"));

  store->setStringForKey("name", "after");
  store->flush();
  // Loading again proves that the file written after the damage is well formed, as the error count
  // must not rise a second time.
  sandbox.restartUserDefaults();
  EXPECT_EQ("after", CCUserDefault::sharedUserDefault()->getStringForKey("name"));
  EXPECT_EQ(errorsBefore + 1, storeErrors());
  // Closes the store so that the next case can put its own file in place first.
  sandbox.restartUserDefaults();
}

class UserDefaultTest : public ::testing::Test {
 protected:
  // Damaged-file cases log many lines; they are checked through the recorder instead.
  void SetUp() override {
    engine::LogRecorder::getInstance()->clear();
    // Echo is a setting of the shared recorder, so the old value is kept here and put back in
    // TearDown.
    m_echo = engine::LogRecorder::getInstance()->echo();
    engine::LogRecorder::getInstance()->setEcho(false);
  }
  void TearDown() override { engine::LogRecorder::getInstance()->setEcho(m_echo); }

  bool m_echo { true };

  ScopedFileSandbox m_sandbox;
};

TEST_F(UserDefaultTest, EveryKindSurvivesARestart) {
  CCUserDefault* store = CCUserDefault::sharedUserDefault();
  store->setBoolForKey("on", true);
  store->setBoolForKey("off", false);
  store->setIntegerForKey("zero", 0);
  store->setIntegerForKey("min", INT_MIN);
  store->setIntegerForKey("max", INT_MAX);
  store->setFloatForKey("pi", 3.14159274f);
  store->setFloatForKey("tiny", 1e-30f);
  store->setFloatForKey("negative", -0.2f);
  store->setDoubleForKey("tenth", 0.1);
  store->setDoubleForKey("huge", 1e300);
  for (size_t i = 0; i < kAwkwardStrings.size(); ++i) {
    store->setStringForKey("text" + std::to_string(i), kAwkwardStrings[i]);
    // Awkward keys too.
    store->setStringForKey("key " + kAwkwardStrings[i], "value" + std::to_string(i));
  }
  store->flush();
  m_sandbox.restartUserDefaults();

  store = CCUserDefault::sharedUserDefault();
  // The defaults passed here differ from the stored values, so a lost key cannot pass for a stored
  // one.
  EXPECT_TRUE(store->getBoolForKey("on", false));
  EXPECT_FALSE(store->getBoolForKey("off", true));
  EXPECT_EQ(0, store->getIntegerForKey("zero", 5));
  EXPECT_EQ(INT_MIN, store->getIntegerForKey("min"));
  EXPECT_EQ(INT_MAX, store->getIntegerForKey("max"));
  // Compared exactly, without a tolerance: the text has to carry enough digits to give back the
  // same value, up to nine for a float and seventeen for a double.
  EXPECT_EQ(3.14159274f, store->getFloatForKey("pi"));
  EXPECT_EQ(1e-30f, store->getFloatForKey("tiny"));
  EXPECT_EQ(-0.2f, store->getFloatForKey("negative"));
  EXPECT_EQ(0.1, store->getDoubleForKey("tenth"));
  EXPECT_EQ(1e300, store->getDoubleForKey("huge"));
  for (size_t i = 0; i < kAwkwardStrings.size(); ++i) {
    SCOPED_TRACE(i);
    // The default differs from every stored string, which tells a stored empty string from a lost
    // one.
    EXPECT_EQ(kAwkwardStrings[i], store->getStringForKey("text" + std::to_string(i), "missing"));
    EXPECT_EQ("value" + std::to_string(i), store->getStringForKey("key " + kAwkwardStrings[i]));
  }
  EXPECT_EQ(0u, storeErrors());
}

TEST_F(UserDefaultTest, MissingKeysYieldTheDefaults) {
  CCUserDefault* store = CCUserDefault::sharedUserDefault();
  EXPECT_FALSE(store->getBoolForKey("absent"));
  EXPECT_TRUE(store->getBoolForKey("absent", true));
  EXPECT_EQ(0, store->getIntegerForKey("absent"));
  EXPECT_EQ(-7, store->getIntegerForKey("absent", -7));
  EXPECT_EQ(0.0f, store->getFloatForKey("absent"));
  EXPECT_EQ(2.5f, store->getFloatForKey("absent", 2.5f));
  EXPECT_EQ(0.0, store->getDoubleForKey("absent"));
  EXPECT_EQ("", store->getStringForKey("absent"));
  EXPECT_EQ("fallback", store->getStringForKey("absent", "fallback"));
  // Reading keys that are absent does not create the file.
  EXPECT_FALSE(CCUserDefault::isXMLFileExist());
}

TEST_F(UserDefaultTest, PurgeWritesPendingChangesAndLeavesNoTemporaryFiles) {
  // No flush follows, so the restart itself has to write the pending value.
  CCUserDefault::sharedUserDefault()->setIntegerForKey("count", 3);
  m_sandbox.restartUserDefaults();

  EXPECT_EQ(3, CCUserDefault::sharedUserDefault()->getIntegerForKey("count"));
  EXPECT_EQ(m_sandbox.writablePath() + "UserDefault.xml", CCUserDefault::getXMLFilePath());
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(m_sandbox.writablePath())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(std::vector<std::string>{ "UserDefault.xml" }, names);
}

TEST_F(UserDefaultTest, ValuesAreTextSoKindsReadAcrossTheWayTheEngineDoes) {
  CCUserDefault* store = CCUserDefault::sharedUserDefault();
  store->setIntegerForKey("number", 12);
  store->setStringForKey("flag", "true");
  store->setStringForKey("word", "abc");
  EXPECT_EQ("12", store->getStringForKey("number"));
  EXPECT_TRUE(store->getBoolForKey("flag"));
  // The key exists, so its text is converted and gives 0, and the default 9 is not used. Likewise
  // 12 is not accepted as true below, although the default there is true.
  EXPECT_EQ(0, store->getIntegerForKey("word", 9));
  EXPECT_FALSE(store->getBoolForKey("number", true));
}

TEST_F(UserDefaultTest, DamagedFilesAreLoggedOnceAndReplacedByAnEmptyStore) {
  std::string garbage;
  // 151 is odd and shares no factor with 256, so 512 steps go through every byte value twice,
  // starting 7, 158, 53. The bytes are the same on each run.
  for (int i = 0; i < 512; ++i) garbage += static_cast<char>((i * 151 + 7) % 256);
  // A file that exists but is empty counts as damaged, unlike a missing one, which opens as an
  // empty store without an error.
  const std::vector<std::pair<const char*, std::string>> cases = {
    { "garbage bytes", garbage },
    { "empty file", "" },
    { "wrong root", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist>\n</plist>\n" },
    { "bad escape",
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<userDefaultRoot>\n<entry key=\"name\" value=\"a&bogus;\"/>\n"
      "</userDefaultRoot>\n" },
    { "raw angle bracket",
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<userDefaultRoot>\n<entry key=\"name\" value=\"a<b\"/>\n"
      "</userDefaultRoot>\n" },
    { "text after the end",
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<userDefaultRoot>\n</userDefaultRoot>\nmore\n" },
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.first);
    expectDamagedFileIsReplaced(m_sandbox, entry.second);
  }
}

TEST_F(UserDefaultTest, EveryTruncationOfAGoodFileIsDetected) {
  CCUserDefault* store = CCUserDefault::sharedUserDefault();
  // The multi-byte characters and the escaped ampersand make some of the cuts below fall inside a
  // character or inside an escape.
  store->setStringForKey("name", "スズキ & \"co\"");
  store->setIntegerForKey("level", 42);
  store->setBoolForKey("seen", true);
  store->flush();
  m_sandbox.restartUserDefaults();
  const std::string good = m_sandbox.writable().read("UserDefault.xml");
  ASSERT_FALSE(good.empty());

  // Only the final newline may go; every shorter cut loses the closing tag or more.
  for (size_t length = 0; length + 1 < good.size(); ++length) {
    SCOPED_TRACE(length);
    expectDamagedFileIsReplaced(m_sandbox, good.substr(0, length));
  }
  size_t errors = storeErrors();
  // Each pass of the loop ends with the store closed, so the next access loads this file, and it
  // must do so without adding an error.
  m_sandbox.writable().write("UserDefault.xml", good.substr(0, good.size() - 1));
  EXPECT_EQ(42, CCUserDefault::sharedUserDefault()->getIntegerForKey("level"));
  EXPECT_EQ(errors, storeErrors());
}

}  // namespace
