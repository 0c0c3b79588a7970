// @file The platform manager: credentials in the secure store, device ids, the database copy at
// start-up, mail and share forms, and the switches forwarded to the Java side.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>

#include "engine/event/CCNotificationCenter.h"
#include "engine/platform/CCUserDefault.h"
#include "libs/webview/WebViewUtil.h"
#include "platform/AndroidPluginManager.h"
#include "platform/FeatureServices.h"
#include "platform/OSPluginManager.h"
#include "tests/bridge/BridgeFixture.h"
#include "tests/support/TempDir.h"

namespace {

using bridge_test::BridgeTest;
using bridge_test::kBridge;
using bridge_test::kHelper;
using engine::JavaValue;

// Reads the whole file in binary, so no byte is converted. A file that cannot be opened gives the
// empty text and no error; callers that look for the absence of something must first check that
// the file has content.
std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The plugin manager keeps values in three places: its cache, the secure store on the Java side
// and the user defaults file. The helpers here separate them: restart() drops what is only in
// memory, and defaultsFile() shows what really reached the disk.
class PluginManagerTest : public BridgeTest {
 protected:
  // A restart of the app: the user defaults read from their file again, the cache is empty.
  void restart() {
    m_files->restartUserDefaults();
    AndroidPluginManager::sharedAndroidPluginManager()->resetCache();
  }
  // Flushes first, because a value that is only in memory would not yet be in the file.
  std::string defaultsFile() {
    CCUserDefault::sharedUserDefault()->flush();
    return fileText(CCUserDefault::getXMLFilePath());
  }
};

// Writes each credential, restarts, and then looks in four places: the getters, the secure store,
// the defaults file and the log. The last two must hold none of the secrets checked.
TEST_F(PluginManagerTest, CredentialsLiveOnlyInTheSecureStore) {
  // A control value: finding "kept" in the file later shows that the file was written and read, so
  // the missing secrets mean something.
  CCUserDefault::sharedUserDefault()->setStringForKey("unrelated", "kept");
  OSPluginManager::setUuid("uuid-3f1c");
  OSPluginManager::setSignature("sig-secret-77");
  OSPluginManager::setUserId("4242");
  OSPluginManager::setSessionId("session-key-9");
  OSPluginManager::setExpireDate("2020-02-01T00:00:00");
  OSPluginManager::setUuid(nullptr);  // ignored

  // Empties the cache, so the getters below can only answer from the secure store.
  restart();
  EXPECT_STREQ("uuid-3f1c", OSPluginManager::getUuid());
  EXPECT_STREQ("sig-secret-77", OSPluginManager::getSignature());
  EXPECT_STREQ("4242", OSPluginManager::getUserId());
  EXPECT_STREQ("session-key-9", OSPluginManager::getSessionId());
  EXPECT_STREQ("2020-02-01T00:00:00", OSPluginManager::getExpireDate());

  auto stored = m_javaSide->storedValues();
  EXPECT_EQ("uuid-3f1c", stored["UUID"]);
  EXPECT_EQ("sig-secret-77", stored["Signature"]);
  EXPECT_EQ("4242", stored["UserId"]);
  // The key is spelled SeesinId in the store. Correcting it in the code would leave the session
  // ids already stored under the old key unfound.
  EXPECT_EQ("session-key-9", stored["SeesinId"]);
  EXPECT_EQ("2020-02-01T00:00:00", stored["ExpireDate"]);

  const std::string defaults = defaultsFile();
  ASSERT_NE(std::string::npos, defaults.find("kept"));
  for (const char* secret : { "uuid-3f1c", "sig-secret-77", "session-key-9", "2020-02-01T00:00:00" }) {
    EXPECT_EQ(std::string::npos, defaults.find(secret)) << secret;
    EXPECT_EQ(0u, logsContaining(secret)) << secret;
  }
}

// An empty value does not count as cached: two reads make two calls to the Java side. Once a value
// is set, the cache answers and the store is not asked again.
TEST_F(PluginManagerTest, AGetterReadsTheStoreAgainWhileItsValueIsEmpty) {
  EXPECT_STREQ("", OSPluginManager::getSessionId());
  EXPECT_STREQ("", OSPluginManager::getSessionId());
  EXPECT_EQ(2u, m_java->callsTo("getSecureString").size());
  OSPluginManager::setSessionId("s1");
  // Forgets the calls recorded so far, so the check below counts only those of the next getter.
  m_java->clear();
  EXPECT_STREQ("s1", OSPluginManager::getSessionId());
  EXPECT_TRUE(m_java->callsTo("getSecureString").empty());
}

// The pattern is that of a version 4 UUID: the third group starts with 4 and the fourth with 8, 9,
// a or b. The id must stay the same on a second call and after a restart, so it has to be saved
// when it is made.
TEST_F(PluginManagerTest, TheFallbackDeviceIdIsARandomUuidMadeOnce) {
  const std::string first = OSPluginManager::getAndroidId();
  EXPECT_TRUE(
      std::regex_match(first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
      << first;
  EXPECT_EQ(first, OSPluginManager::getAndroidId());
  restart();
  EXPECT_EQ(first, OSPluginManager::getAndroidId());
  // An id stored under "androidId" takes precedence over the fallback at once, even though the
  // fallback has already been made and used.
  CCUserDefault::sharedUserDefault()->setStringForKey("androidId", "platform-id");
  EXPECT_EQ("platform-id", OSPluginManager::getAndroidId());
}

TEST_F(PluginManagerTest, DeviceFactsComeFromTheJavaSide) {
  m_java->onStatic(kBridge, "getNetworkType", "()Ljava/lang/String;", JavaValue("Network_WIFI"));
  m_java->onStatic(kBridge, "getFileSystemFreeSize", "()Ljava/lang/String;", JavaValue("1024"));
  EXPECT_EQ("Network_WIFI", OSPluginManager::getNetworkType());
  EXPECT_EQ("1024", OSPluginManager::getFileSystemFreeSize());
  // A method the Java side lacks gives the empty text.
  EXPECT_EQ("", OSPluginManager::getFileSystemTotalSize());
  EXPECT_EQ("", OSPluginManager::getAdid());
  // The build version is the exception in this test: it is read from the user defaults and not
  // asked of the Java side.
  CCUserDefault::sharedUserDefault()->setStringForKey("androidVersionCode", "361");
  EXPECT_EQ("361", OSPluginManager::getApplicationBuildVersion());
  EXPECT_EQ("", OSPluginManager::getAndroidDeviceCode());
}

// One comparison: `stored` goes into the user defaults, `given` is passed to checkOldVersion, and
// `older` says whether the stored version must count as the older one.
struct VersionCase {
  const char* stored;
  const char* given;
  bool older;
};

// GoogleTest finds this by argument lookup and uses it to name a case in its messages; without it,
// it would print the raw bytes of the struct.
void PrintTo(const VersionCase& c, std::ostream* out) { *out << '"' << c.stored << "\" vs \"" << c.given << '"'; }

class VersionCompareTest : public PluginManagerTest, public ::testing::WithParamInterface<VersionCase> {};

// The result is true when the stored version is lower than the given one. The direction matters,
// since checkAndUpdateDatabase replaces the master database for an older stored version.
TEST_P(VersionCompareTest, NumbersCompareAsNumbers) {
  CCUserDefault::sharedUserDefault()->setStringForKey("android_version", GetParam().stored);
  EXPECT_EQ(GetParam().older, OSPluginManager::checkOldVersion(GetParam().given))
      << GetParam().stored << " vs " << GetParam().given;
}

// Parts compare as numbers, so 3.10.0 is newer than 3.6.1 although "1" sorts before "6" as text. A
// shorter version is settled by the parts it has: 4 is newer than 3.6.1, while 3 is older. An
// empty text on either side gives true, a suffix such as "-beta" does not disturb the comparison
// with 3.6.2, and letters rank below 0.0.1.
INSTANTIATE_TEST_SUITE_P(
    Versions, VersionCompareTest,
    ::testing::Values(VersionCase{ "1.9.9", "3.6.1", true }, VersionCase{ "3.6.1", "3.6.1", false },
                      VersionCase{ "3.10.0", "3.6.1", false }, VersionCase{ "3.6.0", "3.6.1", true },
                      VersionCase{ "3.6.1", "", true }, VersionCase{ "", "3.6.1", true },
                      VersionCase{ "3", "3.6.1", true }, VersionCase{ "4", "3.6.1", false },
                      VersionCase{ "3.6.1-beta", "3.6.2", true }, VersionCase{ "x.y.z", "0.0.1", true }));

// Tells by content which file survived: the bundle holds the "new" texts and haveOldFiles() puts
// the "old" ones into the writable folder. The stored android_version decides what
// checkAndUpdateDatabase does with them.
class DatabaseCopyTest : public PluginManagerTest {
 protected:
  void SetUp() override {
    PluginManagerTest::SetUp();
    m_files->bundle().write("MasterDB.db", "master-new");
    m_files->bundle().write("other.db", "other-new");
    // Records each saved download version instead of storing it, so a test can also show that none
    // was saved.
    FeatureServices::get().saveDownloadVersion = [this](int kind, uint32_t version) {
      m_versions.emplace_back(kind, version);
    };
  }
  // Turns the recorded Java calls into pairs of file name and flag. With true an existing file is
  // overwritten; with false it is only written if it is missing.
  std::vector<std::pair<std::string, bool>> copies() const {
    std::vector<std::pair<std::string, bool>> list;
    for (const auto& args : argumentsOf("copyAssetsToNative")) list.emplace_back(args[0].asString(), args[1].asBool());
    return list;
  }
  std::string storedVersion() { return CCUserDefault::sharedUserDefault()->getStringForKey("android_version", ""); }
  void haveOldFiles() {
    m_files->writable().write("MasterDB.db", "master-old");
    m_files->writable().write("other.db", "other-old");
  }

  std::vector<std::pair<int, uint32_t>> m_versions;
};

using Copies = std::vector<std::pair<std::string, bool>>;

// No android_version is stored, which is what marks a first launch. Both files are then forced,
// even over existing ones, and the credentials are cleared.
TEST_F(DatabaseCopyTest, FirstLaunchCopiesBothAndClearsCredentials) {
  haveOldFiles();
  OSPluginManager::setSessionId("left-from-an-old-install");
  // Leaves the session id in the secure store only. The clearing must therefore reach the store: a
  // getter that finds its cache empty would read the old id from there again.
  AndroidPluginManager::sharedAndroidPluginManager()->resetCache();
  OSPluginManager::checkAndUpdateDatabase();
  EXPECT_EQ((Copies{ { "MasterDB.db", true }, { "other.db", true } }), copies());
  EXPECT_EQ("master-new", m_files->writable().read("MasterDB.db"));
  EXPECT_EQ("other-new", m_files->writable().read("other.db"));
  EXPECT_EQ("3.6.1", storedVersion());
  EXPECT_STREQ("", OSPluginManager::getSessionId());
  EXPECT_STREQ("", OSPluginManager::getUuid());
  // The first launch saves no download version, unlike the update in the next test.
  EXPECT_TRUE(m_versions.empty());
}

// 1.9.9 is below 3.6.1, so MasterDB.db is copied with the flag true and replaced. other.db is
// copied with false and keeps its old content because it exists.
TEST_F(DatabaseCopyTest, AnOlderStoredVersionForcesTheMasterDatabase) {
  haveOldFiles();
  CCUserDefault::sharedUserDefault()->setStringForKey("android_version", "1.9.9");
  OSPluginManager::checkAndUpdateDatabase();
  EXPECT_EQ((Copies{ { "MasterDB.db", true }, { "other.db", false } }), copies());
  // One entry only: kind 1 with 4294967295, which is 2^32 - 1, the largest value a uint32_t holds.
  EXPECT_EQ((std::vector<std::pair<int, uint32_t>>{ { 1, 4294967295u } }), m_versions);
  EXPECT_EQ("master-new", m_files->writable().read("MasterDB.db"));
  EXPECT_EQ("other-old", m_files->writable().read("other.db"));
  EXPECT_EQ("3.6.1", storedVersion());
}

// Neither an equal nor a higher stored version forces a copy. Both files are still requested, with
// the flag false, so that a lost one is restored from the bundle.
TEST_F(DatabaseCopyTest, TheSameOrANewerStoredVersionOnlyRestoresMissingFiles) {
  for (const char* stored : { "3.6.1", "3.10.0" }) {
    // Each round starts afresh: the calls are forgotten, the master file is old again and other.db
    // is removed. Without this the second round would see the copies and the restored file of the
    // first.
    m_java->clear();
    m_files->writable().write("MasterDB.db", "master-old");
    std::remove(m_files->writable().file("other.db").c_str());
    CCUserDefault::sharedUserDefault()->setStringForKey("android_version", stored);
    OSPluginManager::checkAndUpdateDatabase();
    EXPECT_EQ((Copies{ { "MasterDB.db", false }, { "other.db", false } }), copies()) << stored;
    EXPECT_EQ("master-old", m_files->writable().read("MasterDB.db"));
    EXPECT_EQ("other-new", m_files->writable().read("other.db"));
    // The newer 3.10.0 must stay as it is and not be lowered to the app's 3.6.1.
    EXPECT_EQ(stored, storedVersion());
  }
  EXPECT_TRUE(m_versions.empty());
}

// The OS version and model contain &, = and # on purpose. Unencoded, "14&x=1" would begin a new
// field x in the mail link, and "#7" would cut the rest off as a fragment.
TEST_F(PluginManagerTest, SupportMailEncodesSubjectAndBody) {
  m_java->onStatic(kHelper, "getOSVersion", "()Ljava/lang/String;", JavaValue("14&x=1"));
  m_java->onStatic(kHelper, "getDeviceModel", "()Ljava/lang/String;", JavaValue("Pixel #7"));
  m_java->onStatic(kBridge, "mailTo", "(Ljava/lang/String;)V");
  OSPluginManager::openContact(42);
  auto mails = argumentsOf("mailTo");
  ASSERT_EQ(1u, mails.size());
  const std::string link = mails[0][0].asString();
  const std::string prefix = "mailto:" + AndroidPluginManager::supportMailAddress() + "?subject=";
  ASSERT_EQ(0u, link.find(prefix)) << link;
  // The first "&body=" is the true border, since an & inside the subject would have to appear as
  // %26.
  const size_t body = link.find("&body=");
  ASSERT_NE(std::string::npos, body);
  // Nothing of the texts can start another query field: both parts decode back to themselves.
  const std::string subject = link.substr(prefix.size(), body - prefix.size());
  EXPECT_EQ(std::string::npos, subject.find_first_of("&?= "));
  EXPECT_EQ("ゼルヴォス　お問い合わせ", WebViewUtil::urlDecode(subject));
  // 6 is the length of "&body=".
  const std::string text = link.substr(body + 6);
  EXPECT_EQ(std::string::npos, text.find_first_of("&?=# \n"));
  EXPECT_EQ(
      "お問い合わせ内容(ご記入をお願いいたします)：\n\n\nユーザID：42\nOSバージョン：14&x=1\n"
      "アプリケーションバージョン：3.6.1\n機種名：Pixel #7",
      WebViewUtil::urlDecode(text));
}

// The Java side has two mailTo methods that differ only in their signature. With files the one
// with five arguments is used: address, subject, body, file names and count. Nothing is
// URL-encoded here, as the values travel as separate arguments and not in a link.
TEST_F(PluginManagerTest, SupportMailWithFilesGoesToTheFiveArgumentForm) {
  m_java->onStatic(kBridge, "mailTo", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
  const char* files[] = { "a.log", "b.log" };
  OSPluginManager::openContact(7, files, 2);
  auto mails = argumentsOf("mailTo");
  ASSERT_EQ(1u, mails.size());
  EXPECT_EQ(AndroidPluginManager::supportMailAddress(), mails[0][0].asString());
  EXPECT_EQ("ゼルヴォス　お問い合わせ", mails[0][1].asString());
  EXPECT_NE(std::string::npos, mails[0][2].asString().find("ユーザID：7"));
  // Each name is followed by a comma, the last one included, so two files give two commas.
  EXPECT_EQ("a.log,b.log,", mails[0][3].asString());
  EXPECT_EQ(2, mails[0][4].asInt());
}

// The type picks the channel: 1 and 2 open a web page in a popup, 3 opens a Line link, 4 a mail.
// An unknown type such as 9 does nothing, which the exact counts below confirm.
TEST_F(PluginManagerTest, ShareFormsByType) {
  m_java->onStatic(kBridge, "feedLine", "(Ljava/lang/String;)V");
  m_java->onStatic(kBridge, "mailTo", "(Ljava/lang/String;)V");
  std::vector<std::pair<std::string, std::string>> popups;
  // Puts the requested type into the address, so the expected 344 and 345 show which page was
  // asked for.
  FeatureServices::get().apiUrl = [](int type) { return "https://h/" + std::to_string(type); };
  FeatureServices::get().webviewPopup = [&popups](const std::string& title, const std::string& url) -> CCNode* {
    popups.emplace_back(title, url);
    return nullptr;
  };
  OSPluginManager::postSNS(1, "x");
  OSPluginManager::postSNS(2, "x");
  OSPluginManager::postSNS(3, "助けて & go");
  OSPluginManager::postSNS(4, "a&b");
  OSPluginManager::postSNS(9, "x");
  EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{ { "Twitter投稿画面", "https://h/344" },
                                                               { "Facebook投稿画面", "https://h/345" } }),
            popups);
  auto lines = argumentsOf("feedLine");
  ASSERT_EQ(1u, lines.size());
  // The text is encoded byte by byte in UTF-8: 助 is the three bytes E5 8A A9. A space becomes %20
  // and not +, and & becomes %26.
  EXPECT_EQ("line://msg/text/%E5%8A%A9%E3%81%91%E3%81%A6%20%26%20go", lines[0][0].asString());
  auto mails = argumentsOf("mailTo");
  ASSERT_EQ(1u, mails.size());
  // No address stands before the "?": the player chooses who receives the mail.
  EXPECT_EQ(0u, mails[0][0].asString().find("mailto:?subject="));
  EXPECT_NE(std::string::npos, mails[0][0].asString().find("&body=a%26b"));
}

// The speaker starts switched off, so the first call changes nothing and stays on the C++ side. Of
// the two calls with true only the first is a change, which leaves one call to Java.
TEST_F(PluginManagerTest, SpeakerIsSetOnlyWhenItChanges) {
  m_java->onStatic(kBridge, "setSoundSpeaker", "(Z)V");
  OSPluginManager::setSpeaker(false);
  OSPluginManager::setSpeaker(true);
  OSPluginManager::setSpeaker(true);
  EXPECT_TRUE(OSPluginManager::isSpeaker());
  auto calls = argumentsOf("setSoundSpeaker");
  ASSERT_EQ(1u, calls.size());
  EXPECT_TRUE(calls[0][0].asBool());
}

// With true the third argument is the writable folder plus "image/". The second call, with no name
// and false, passes a Java null for the name and an empty folder; the null must not turn into an
// empty text.
TEST_F(PluginManagerTest, IndicatorNameCarriesTheImageFolder) {
  m_java->onStatic(kBridge, "setIndicatorName", "(Ljava/lang/String;ILjava/lang/String;)V");
  OSPluginManager::setIndicatorName("produce", 6, true);
  OSPluginManager::setIndicatorName(nullptr, 0, false);
  auto calls = argumentsOf("setIndicatorName");
  ASSERT_EQ(2u, calls.size());
  EXPECT_EQ("produce", calls[0][0].asString());
  EXPECT_EQ(6, calls[0][1].asInt());
  EXPECT_EQ(m_files->writablePath() + "image/", calls[0][2].asString());
  EXPECT_TRUE(calls[1][0].isNull());
  EXPECT_EQ("", calls[1][2].asString());
}

// None of these Java methods is registered here. The touch and indicator switches pass over that
// in silence, while the speaker and sound calls leave one log line each.
TEST_F(PluginManagerTest, MissingJavaMethodsAreSkippedQuietlyOrLogged) {
  OSPluginManager::setTouchEnable(false);
  OSPluginManager::setCommonIndicator(true, false);
  // Must come before the next calls, which do write "jni:" lines.
  EXPECT_EQ(0u, logsContaining("jni:"));
  // The value has to be true: false equals the starting state and would return before Java is
  // asked.
  OSPluginManager::setSpeaker(true);
  EXPECT_EQ(1u, logsContaining("jni:setSoundSpeakerが存在しない"));
  OSPluginManager::releaseOsBgm();
  EXPECT_EQ(1u, logsContaining("jni:releaseSoundが存在しない"));
}

// The listener's count is read straight after playMovie returns, without running a frame in
// between. Code waiting for "endMovie" must therefore be registered before the call, as it is
// here.
TEST_F(PluginManagerTest, PlayMoviePostsEndMovieAtOnce) {
  struct Listener : CCObject {
    void heard(CCObject*) { ++count; }
    int count{ 0 };
  } listener;
  CCNotificationCenter::sharedNotificationCenter()->addObserver(&listener, callfuncO_selector(&Listener::heard),
                                                                "endMovie", nullptr);
  OSPluginManager::playMovie("anime_op.mp4");
  // The listener lives on the stack, so it has to leave the notification center before the test
  // ends; a later "endMovie" would otherwise call an object that is gone.
  CCNotificationCenter::sharedNotificationCenter()->removeObserver(&listener, "endMovie");
  EXPECT_EQ(1, listener.count);
}

}  // namespace
