// @file The secure store: its file is the user's alone (mode 0600), values round-trip, bad lines survive.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

#include "engine/base/CCLog.h"
#include "host/SecureStore.h"
#include "tests/support/TempDir.h"

namespace {

using host::SecureStore;

unsigned int modeOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return 0;
  return info.st_mode & 0777;
}

class SecureStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::LogRecorder::getInstance()->clear(); }
  std::string path() const { return m_dir.file("secure-store"); }

  testsupport::TempDir m_dir { "secure-store" };
};

TEST_F(SecureStoreTest, FileIsReadableAndWritableByTheUserOnlyWhateverTheUmask) {
  for (mode_t umaskValue : {mode_t { 0 }, mode_t { 022 }, mode_t { 077 }}) {
    SCOPED_TRACE(umaskValue);
    const mode_t previous = ::umask(umaskValue);
    SecureStore store(path());
    std::string error;
    ASSERT_TRUE(store.load(error)) << error;
    EXPECT_TRUE(store.set("Signature", "secret-" + std::to_string(umaskValue)));
    ::umask(previous);
    EXPECT_EQ(modeOf(path()), 0600u);
  }
}

TEST_F(SecureStoreTest, ValuesRoundTripThroughTheFile) {
  const std::pair<std::string, std::string> entries[] = {
      {"UUID", "0f8fad5b-d9cb-469f-a165-70867728950e"},
      {"Signature", "a=b%c\nline two\r\tend"},
      {"SeesinId", ""},
      {"ExpireDate", "2024-01-02 03:04:05"},
      {"key=with%odd\nchars", "日本語の値"},
  };
  {
    SecureStore store(path());
    std::string error;
    ASSERT_TRUE(store.load(error));
    for (const auto& [key, value] : entries) ASSERT_TRUE(store.set(key, value));
  }
  SecureStore reread(path());
  std::string error;
  ASSERT_TRUE(reread.load(error)) << error;
  for (const auto& [key, value] : entries) {
    EXPECT_TRUE(reread.has(key)) << key;
    EXPECT_EQ(reread.get(key), value) << key;
  }
  EXPECT_EQ(reread.get("UserId"), "");
  EXPECT_FALSE(reread.has("UserId"));
  ASSERT_TRUE(reread.remove("UUID"));
  SecureStore afterRemove(path());
  ASSERT_TRUE(afterRemove.load(error));
  EXPECT_FALSE(afterRemove.has("UUID"));
  EXPECT_EQ(afterRemove.get("SeesinId"), "");
  EXPECT_TRUE(afterRemove.has("SeesinId"));
}

TEST_F(SecureStoreTest, AMissingFileIsAnEmptyStore) {
  SecureStore store(m_dir.file("none/secure-store"));
  std::string error;
  EXPECT_TRUE(store.load(error));
  EXPECT_EQ(store.get("UUID"), "");
}

TEST_F(SecureStoreTest, AFileWithWiderRightsIsNarrowedWhenLoaded) {
  m_dir.write("secure-store", "UserId=12\n");
  ASSERT_EQ(::chmod(path().c_str(), 0644), 0);
  SecureStore store(path());
  std::string error;
  ASSERT_TRUE(store.load(error));
  EXPECT_EQ(modeOf(path()), 0600u);
  EXPECT_EQ(store.get("UserId"), "12");
}

TEST_F(SecureStoreTest, LinesThatCannotBeReadAreLoggedAndKept) {
  m_dir.write("secure-store", "UserId=12\nno equals sign\nbad=%zz\nUUID=abc\n");
  ::chmod(path().c_str(), 0600);
  SecureStore store(path());
  std::string error;
  ASSERT_TRUE(store.load(error));
  EXPECT_EQ(store.get("UserId"), "12");
  EXPECT_EQ(store.get("UUID"), "abc");
  EXPECT_EQ(engine::LogRecorder::getInstance()->countContaining("cannot be read"), 2u);
  ASSERT_TRUE(store.set("UserId", "13"));
  const std::string bytes = m_dir.read("secure-store");
  EXPECT_NE(bytes.find("no equals sign\n"), std::string::npos);
  EXPECT_NE(bytes.find("bad=%zz\n"), std::string::npos);
  EXPECT_NE(bytes.find("UserId=13\n"), std::string::npos);
}

TEST_F(SecureStoreTest, EncodingEscapesOnlyWhatTheFileFormatNeeds) {
  EXPECT_EQ(SecureStore::encode("plain-text_1.2"), "plain-text_1.2");
  EXPECT_EQ(SecureStore::encode("a=b%c\n"), "a%3Db%25c%0A");
  std::string decoded;
  EXPECT_TRUE(SecureStore::decode("a%3db%25c%0A", decoded));
  EXPECT_EQ(decoded, "a=b%c\n");
  for (const char* bad : {"%", "%4", "%G1", "abc%"}) EXPECT_FALSE(SecureStore::decode(bad, decoded)) << bad;
}

}  // namespace
