// @file The story data service against a loopback server: story files, character lists and images, versions, retries and refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ErrorDictionaryLog.h"
#include "Classes/Work/NovelWork.h"
#include "Classes/network/ResourceManager.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/character/MCharacterStandImage.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/render/CCImage.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTextureCache.h"
#include "tests/api/DownloadTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

namespace fs = std::filesystem;
using testsupport::LoopbackReply;

constexpr int kCharacterApi = 165;
constexpr int kNovelApi = 166;
constexpr int kEventStoryApi = 249;
constexpr int kStoryScene = 150;

// All three are text because the property list and the dictionaries hold strings. The costume may
// be a number or a name: "school" matches costume 1 and "combat" matches costume 11.
struct Character {
  const char* id;
  const char* costume;
  const char* pose;
};

// What the service reports, with the stored version of character 7 seen at each progress step.
struct Listener : Work::NovelWorkCallBack, Work::NovelWorkDelegate {
  std::vector<Work::NovelWorkCBInfo> infos;
  std::vector<Work::APIEventStoryGetParam> eventStories;
  std::vector<std::pair<int, int>> progress;
  void done(Work::NovelWorkCBInfo info) { infos.push_back(info); }
  void eventStory(Work::APIEventStoryGetParam param) { eventStories.push_back(param); }
  // Called while files are being saved. The pair is the number of files saved so far and the
  // number of version records still waiting to be written.
  void completeDownloadProgress(int saved, int pending) override { progress.emplace_back(saved, pending); }
};

class NovelWorkTest : public apitest::DownloadTest {
 protected:
  // The download folder joins the search path so that character lists and images written there by
  // the tests can be found by name. The finish callback is registered here; the progress delegate
  // is left to the test that needs it.
  void SetUp() override {
    apitest::DownloadTest::SetUp();
    setScene(kStoryScene);  // the story scene: requests go out without the data-version gate
    CCFileUtils::sharedFileUtils()->addSearchPath(root());
    m_work.setCallback(&m_listener, Work::novelwork_selector(&Listener::done));
  }
  static std::string root() { return Data::ResourceManager::sharedResourceManager()->getDefaultPath(); }
  static Data::OResouceData* versions() { return Data::OtherDataManager::sharedManager()->getOResouceData(); }
  // Looks for an exact match of character, costume and pose. It gives -1 when there is no row,
  // which keeps that case apart from the version 0 that resetDownloadVersion leaves behind.
  static int stored(int id, int costume, int pose) {
    for (const ODLCharacterVer* row : versions()->getODLCharacterVerListAll()) {
      if (row->characterId == id && row->costumeType == costume && row->poseType == pose) return row->version;
    }
    return -1;
  }
  // Puts a version record on the device without any file, which is enough for the service to treat
  // the character as present.
  static void store(int id, int costume, int pose, int version) {
    ODLCharacterVer row;
    row.characterId = id;
    row.costumeType = costume;
    row.poseType = pose;
    row.version = version;
    versions()->setODLCharacterVer(row);
  }
  // Writes the character list property list under the download folder.
  static void writeCharaList(const std::string& name, const std::vector<Character>& characters) {
    const fs::path path = fs::path(root()) / name;
    // The name may contain a folder, as in novel/s01.plist, and opening the stream would not
    // create it.
    fs::create_directories(path.parent_path());
    std::ofstream out(path);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><array>";
    for (const Character& c : characters) {
      out << "<dict><key>characterId</key><string>" << c.id << "</string><key>costumeType</key><string>" << c.costume
          << "</string><key>poseType</key><string>" << c.pose << "</string></dict>";
    }
    out << "</array></plist>\n";
  }
  // Builds the same three keys as the property list, for requests that name their characters
  // directly. The array is autoreleased, so it is meant to be handed straight to a request.
  static CCArray* list(const std::vector<Character>& characters) {
    CCArray* array = CCArray::create();
    for (const Character& c : characters) {
      CCDictionary* entry = CCDictionary::create();
      entry->setObject(CCString::create(c.id), "characterId");
      entry->setObject(CCString::create(c.costume), "costumeType");
      entry->setObject(CCString::create(c.pose), "poseType");
      array->addObject(entry);
    }
    return array;
  }
  // The body contains the file's name, and the reply stands for every request to that path.
  void serveFile(const std::string& name) { m_server.setReply("/files/" + name, LoopbackReply::file("bytes of " + name)); }
  // Each URL ends in a query, which must not become part of the saved file's name: s01.spt?sig=1
  // is stored as s01.spt. The script path goes into the JSON as it is, so a caller has to escape
  // backslashes itself.
  std::string storyAnswer(const std::string& scriptPath, const std::vector<std::string>& files) const {
    std::string resources;
    for (const std::string& file : files) {
      resources += (resources.empty() ? "" : ",") + std::string("{\"signedUrl\":\"") + m_server.url("/files/" + file) +
                   "?sig=1\",\"extensionType\":\"1\"}";
    }
    return apitest::okReply("\"novelId\":1,\"version\":1,\"title\":\"t\",\"scriptPath\":\"" + scriptPath +
                            "\",\"resourceList\":[" + resources + "]");
  }
  // A resource of a character answer.
  std::string image(int id, int costume, int pose, int version) const {
    // The file name depends on the id alone, so two poses of one character would share the same
    // file and the same send count.
    return "{\"characterId\":" + std::to_string(id) + ",\"costumeType\":" + std::to_string(costume) +
           ",\"poseType\":" + std::to_string(pose) + ",\"version\":" + std::to_string(version) + ",\"signedUrl\":\"" +
           m_server.url("/files/c" + std::to_string(id) + ".png") + "\"}";
  }
  // Puts all the images under one outer entry with id 0, so the real ids have to come from the
  // images themselves. The reply is queued and serves one request, unlike setReply, which keeps
  // answering.
  void answerCharacters(const std::string& resources) {
    m_server.queueReply(pathOf(kCharacterApi), LoopbackReply::json(apitest::okReply(
        "\"characterResourceList\":[{\"characterId\":0,\"resourceList\":[" + resources + "]}]")));
  }
  // True as soon as any result is present. A test that sends several requests must clear infos in
  // between, or this returns at once with the earlier result.
  bool reported() {
    return runUntil([&] { return !m_listener.infos.empty(); });
  }
  // Reads the ids sent in the request chosen by index, and gives an empty list when there is no
  // body or no id list. An id sent as something other than text becomes a marker, so it fails the
  // comparison instead of being skipped.
  std::vector<std::string> askedIds(size_t index = 0) const {
    std::vector<std::string> ids;
    CCDictionary* body = bodyOf(pathOf(kCharacterApi), index);
    CCArray* list = body ? dynamic_cast<CCArray*>(body->objectForKey("characterIdList")) : nullptr;
    for (unsigned i = 0; list && i < list->count(); ++i) {
      auto* id = dynamic_cast<CCString*>(list->objectAtIndex(i));
      ids.push_back(id ? id->getCString() : "<not text>");
    }
    return ids;
  }
  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

  // Declared before m_work so that it is destroyed after it; the service holds pointers to this
  // listener.
  Listener m_listener;
  Work::NovelWork m_work;
};

TEST_F(NovelWorkTest, AStoryBringsItsFilesAndTheMissingCharacters) {
  store(5, 1, 1, 3);  // already on the device
  // Four kinds of entry: 5 in "school" is costume 1 and already stored, 7 in "combat" has no
  // record, 8 gives its costume as a number and has no record, and 0 is not a character to ask
  // for.
  writeCharaList("novel/s01.plist",
                 { { "5", "school", "1" }, { "7", "combat", "2" }, { "8", "1", "1" }, { "0", "1", "1" } });
  serveFile("s01.spt");
  for (const char* file : { "c7.png", "c8.png", "c9.png" }) serveFile(file);
  m_server.setReply(pathOf(kNovelApi), LoopbackReply::json(storyAnswer("novel/s01.spt", { "s01.spt" })));
  // The answer adds an image of character 9, which was not in the request, between the two that
  // were. It has to be passed over without disturbing the others.
  answerCharacters(image(7, 11, 2, 2) + "," + image(9, 1, 1, 1) + "," + image(8, 1, 1, 1));
  std::vector<int> versionOf7;
  m_work.delegate = &m_listener;

  m_work.ApiRequestNovelDownload(1, true);
  ASSERT_TRUE(reported());
  const Work::NovelWorkCBInfo& info = m_listener.infos.at(0);
  EXPECT_TRUE(info.result);
  EXPECT_EQ("", info.message);
  EXPECT_EQ("novel/s01.spt", info.scriptPath);
  // The list names are built from the script path by replacing its extension: novel/s01.spt gives
  // novel/s01.plist for the characters and novel/s01_voice.plist for the voices.
  EXPECT_EQ("novel/s01.plist", info.charaListPath);
  EXPECT_EQ("novel/s01_voice.plist", info.voiceListPath);
  EXPECT_EQ(1.0, apitest::numberOf(bodyOf(pathOf(kNovelApi)), "novelId"));
  EXPECT_TRUE(fs::exists(fs::path(root()) / "s01.spt"));
  EXPECT_EQ((std::vector<std::string>{ "7", "8" }), askedIds()) << "only the missing ones, id 0 left out";
  EXPECT_EQ(1u, m_server.sendCount("/files/c7.png"));
  EXPECT_EQ(1u, m_server.sendCount("/files/c8.png"));
  EXPECT_EQ(0u, m_server.sendCount("/files/c9.png")) << "an image not asked for";
  EXPECT_EQ(2, stored(7, 11, 2)) << "combat is costume 11";
  EXPECT_EQ(1, stored(8, 1, 1));
  EXPECT_EQ(-1, stored(9, 1, 1));
  // One progress step per saved file: the story's file, then the two images with their two
  // pending records.
  EXPECT_EQ((std::vector<std::pair<int, int>>{ { 1, 0 }, { 1, 2 }, { 2, 2 } }), m_listener.progress);
  // Versions follow the answer's order.
  std::vector<int> order;
  for (const ODLCharacterVer* row : versions()->getODLCharacterVerListAll()) order.push_back(row->characterId);
  EXPECT_EQ((std::vector<int>{ 5, 7, 8 }), order);
}

TEST_F(NovelWorkTest, VersionsAreWrittenOnlyOnceEveryFileIsSaved) {
  serveFile("c7.png");
  // A standing failure, so retries of this image fail as well while c7.png is saved at the first
  // attempt.
  m_server.setReply("/files/c8.png", LoopbackReply::error(500));
  answerCharacters(image(7, 1, 1, 2) + "," + image(8, 1, 1, 1));
  m_work.ApiRequestCharaResouceDownload(list({ { "7", "1", "1" }, { "8", "1", "1" } }), false);
  ASSERT_TRUE(reported());
  EXPECT_FALSE(m_listener.infos[0].result);
  EXPECT_EQ("ダウンロードに失敗しました", m_listener.infos[0].message);
  EXPECT_EQ(1u, m_server.sendCount("/files/c7.png"));
  // Versions are held back until the whole set is saved. Character 7 therefore still counts as
  // missing and would be asked for again by a later story.
  EXPECT_EQ(-1, stored(7, 1, 1)) << "its file was saved, but not every file";
}

TEST_F(NovelWorkTest, AnEqualVersionIsNotFetchedAgainAHigherOneIs) {
  // Both start at version 2. The answer offers 7 at version 2 and 8 at version 3, so c8.png is the
  // one file to fetch, and its record moves to 3.
  store(7, 1, 1, 2);
  store(8, 1, 1, 2);
  serveFile("c7.png");
  serveFile("c8.png");
  answerCharacters(image(7, 1, 1, 2) + "," + image(8, 1, 1, 3));
  m_work.ApiRequestCharaResouceDownload(list({ { "7", "1", "1" }, { "8", "1", "1" } }), false);
  ASSERT_TRUE(reported());
  EXPECT_TRUE(m_listener.infos[0].result);
  EXPECT_EQ(0u, m_server.sendCount("/files/c7.png"));
  EXPECT_EQ(1u, m_server.sendCount("/files/c8.png"));
  EXPECT_EQ(3, stored(8, 1, 1));
  EXPECT_EQ("", m_listener.infos[0].scriptPath) << "a character-only request";
  EXPECT_EQ("", m_listener.infos[0].charaListPath);

  writeCharaList("s02.plist", { { "7", "1", "1" }, { "8", "school", "1" } });
  // With true as the second argument, characters already on the device are left out. Both are
  // stored by now, "school" being read as costume 1, so nothing remains.
  EXPECT_EQ(0u, m_work.getCharaListFromScriptName("s02.spt", true)->count());
  // The reset keeps the rows and sets their versions to 0, as the check on character 8 shows. A
  // stored 0 counts as missing, just like no row.
  Work::NovelWork::resetDownloadVersion();
  EXPECT_EQ(2u, m_work.getCharaListFromScriptName("s02.spt", true)->count()) << "every character is missing again";
  EXPECT_EQ(0, stored(8, 1, 1));
  writeCharaList("s03.plist", { { "4", "1", "1" } });
  EXPECT_EQ(1u, m_work.getCharaListFromScriptName("s03", false)->count()) << "a name without a dot";
  // A list file that doesn't exist and a null name both give an empty array rather than null, so
  // callers can ask for its count directly.
  EXPECT_EQ(0u, m_work.getCharaListFromScriptName("missing.spt", false)->count());
  EXPECT_EQ(0u, m_work.getCharaListFromScriptName(nullptr, false)->count());
}

TEST_F(NovelWorkTest, AnEmptyImageEntryFailsAndWritesNothing) {
  serveFile("c7.png");
  // A good image followed by an empty object. The answer is turned down as a whole before any
  // download starts, which is why c7.png is not requested at all.
  answerCharacters(image(7, 1, 1, 2) + ",{}");
  m_work.ApiRequestCharaResouceDownload(list({ { "7", "1", "1" } }), false);
  ASSERT_TRUE(reported());
  EXPECT_FALSE(m_listener.infos[0].result);
  EXPECT_EQ("キャラリソース取得に失敗しました", m_listener.infos[0].message);
  EXPECT_EQ(1u, logged("APIレスポンスエラー: キャラリソース取得に失敗しました。"));
  EXPECT_EQ(0u, m_server.sendCount("/files/c7.png"));
  EXPECT_EQ(-1, stored(7, 1, 1));
}

TEST_F(NovelWorkTest, SixFailedSendsEndTheStoryWithAFailure) {
  // Taken before the request, so the later comparison shows that showing and hiding the indicator
  // balance out across the retries.
  const int indicator = SceneManager::getInstance()->getIndicatorCount();
  m_server.setReply(pathOf(kNovelApi), LoopbackReply::error(500));
  m_work.ApiRequestNovelDownload(3, true);
  ASSERT_TRUE(reported());
  EXPECT_EQ(indicator, SceneManager::getInstance()->getIndicatorCount()) << "one show, one hide, whatever the sends";
  EXPECT_EQ(6u, m_server.sendCount(pathOf(kNovelApi)));
  EXPECT_FALSE(m_listener.infos[0].result);
  EXPECT_EQ("ダウンロードに失敗しました", m_listener.infos[0].message);
  // Gives a surplus send or a second callback time to appear before the counts are checked again.
  pump(5);
  EXPECT_EQ(6u, m_server.sendCount(pathOf(kNovelApi))) << "never a seventh";
  EXPECT_EQ(1u, m_listener.infos.size());
}

TEST_F(NovelWorkTest, AnAnswerThatIsNotAJsonObjectIsSentAgain) {
  serveFile("s04.spt");
  // The first reply is valid JSON but an array, and the second is not JSON at all. Both count as
  // failed sends although the server answered normally, so the good reply is the third.
  m_server.queueReply(pathOf(kNovelApi), LoopbackReply::json("[1,2]"));
  m_server.queueReply(pathOf(kNovelApi), LoopbackReply::json("not json"));
  m_server.queueReply(pathOf(kNovelApi), LoopbackReply::json(storyAnswer("s04.spt", { "s04.spt" })));
  m_work.ApiRequestNovelDownload(4, false);
  ASSERT_TRUE(reported());
  EXPECT_EQ(3u, m_server.sendCount(pathOf(kNovelApi)));
  EXPECT_TRUE(m_listener.infos[0].result);
  EXPECT_EQ("s04.spt", m_listener.infos[0].scriptPath);
}

TEST_F(NovelWorkTest, AScriptPathLeavingTheResourceFolderIsRefused) {
  serveFile("x.spt");
  // A parent step at the start, an absolute path, a backslash and a parent step in the middle. The
  // four backslashes in the source are two in the JSON text and one once it is parsed.
  for (const char* path : { "../x.spt", "/x.spt", "novel\\\\x.spt", "novel/../../x.spt" }) {
    SCOPED_TRACE(path);
    // Without this, reported() would return at once on the previous path's result.
    m_listener.infos.clear();
    m_server.queueReply(pathOf(kNovelApi), LoopbackReply::json(storyAnswer(path, { "x.spt" })));
    m_work.ApiRequestNovelDownload(5, false);
    ASSERT_TRUE(reported());
    EXPECT_FALSE(m_listener.infos[0].result);
    EXPECT_EQ("ダウンロードに失敗しました", m_listener.infos[0].message);
    EXPECT_EQ("", m_listener.infos[0].scriptPath);
  }
  // The refusal comes before the downloads: the listed resource is plain x.spt and is being
  // served, yet it is not requested for any of the four paths.
  EXPECT_EQ(0u, m_server.sendCount("/files/x.spt"));
  // Two dots inside a name are accepted; it is a whole path segment of ".." that is refused.
  EXPECT_TRUE(Work::NovelWork::isSafeRelativePath("novel/a..b.spt"));
}

TEST_F(NovelWorkTest, TheEventStoryGivesUpWithAPopupAndNoCall) {
  // Event stories come back through their own selector type and handler, with a parameter object
  // in place of the usual result.
  m_work.setCallback(&m_listener, Work::novelwork_eventstory_selector(&Listener::eventStory));
  m_server.setReply(pathOf(kEventStoryApi), LoopbackReply::error(500));
  m_work.ApiRequestEventStoryGet(40, true);
  // Giving up makes no callback, so the popup's log line is the one sign that can be waited for.
  ASSERT_TRUE(runUntil([&] { return logged("通信エラーが発生しました。") > 0; }));
  EXPECT_EQ(6u, m_server.sendCount(pathOf(kEventStoryApi)));
  EXPECT_EQ(40.0, apitest::numberOf(bodyOf(pathOf(kEventStoryApi)), "eventId"));
  EXPECT_TRUE(m_listener.eventStories.empty());
  EXPECT_TRUE(m_listener.infos.empty());
  // The count is back at 0, so the next request on the same object starts with its full number of
  // tries.
  EXPECT_EQ(0, m_work.getRetryCount());

  // Takes the place of the standing 500, so the same service object can now succeed.
  m_server.setReply(pathOf(kEventStoryApi), LoopbackReply::json(apitest::okReply(
      "\"eventId\":40,\"eventType\":5,\"raidNovelList\":[{\"storyType\":2,\"storySeq\":1,\"novelId\":77}]")));
  m_work.ApiRequestEventStoryGet(40, false);
  ASSERT_TRUE(runUntil([&] { return !m_listener.eventStories.empty(); }));
  EXPECT_EQ(5, m_listener.eventStories[0].eventType);
  ASSERT_EQ(1u, m_listener.eventStories[0].raidNovelList.size());
  EXPECT_EQ(77, m_listener.eventStories[0].raidNovelList[0].novelId);
}

TEST_F(NovelWorkTest, TheStorysStandImagesArePreloaded) {
  testsupport::createMasterTable<MCharacterStandImage>();
  MCharacterStandImage stand;
  // Costume 11 in this row matches "combat" in the story's list. The image path is a stem from
  // which both file names come: chara005_combat.plist for the frames and chara005_combat_stand.png
  // for the texture.
  stand.characterId = 5;
  stand.costumeType = 11;
  stand.poseType = 1;
  std::snprintf(stand.imagePath, sizeof(stand.imagePath), "chara005_combat");
  testsupport::insertRow(stand);
  // With a stored version the character is not missing, so the preload has to work without a
  // character request.
  store(5, 11, 1, 2);
  writeCharaList("s06.plist", { { "5", "combat", "1" } });
  // A 4 by 4 image with four bytes per pixel: 16 * 4 = 64 bytes, all half intensity.
  std::string pixels(16 * 4, '\x80');
  auto* image = new CCImage();
  image->initWithRawData(&pixels[0], static_cast<int>(pixels.size()), 4, 4, 8, false);
  image->saveToFile((root() + "chara005_combat_stand.png").c_str(), false);
  // The image was made with new, so the test holds a reference of its own and gives it back here.
  image->release();
  // The temporary stream is closed at the end of this statement, so the whole frame list is on
  // disk before the request starts. Its single frame covers the full 4 by 4 texture and has the
  // same name as the texture file.
  std::ofstream(fs::path(root()) / "chara005_combat.plist")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
         "<key>chara005_combat_stand.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>"
         "<key>offset</key><string>{0,0}</string><key>rotated</key><false/><key>sourceColorRect</key>"
         "<string>{{0,0},{4,4}}</string><key>sourceSize</key><string>{4,4}</string></dict></dict>"
         "<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>"
         "<string>chara005_combat_stand.png</string></dict></dict></plist>\n";
  serveFile("s06.spt");
  m_server.setReply(pathOf(kNovelApi), LoopbackReply::json(storyAnswer("s06.spt", { "s06.spt" })));
  m_work.ApiRequestNovelDownload(6, false);
  ASSERT_TRUE(reported());
  EXPECT_TRUE(m_listener.infos[0].result);
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kCharacterApi))) << "every character is on the device";
  EXPECT_NE(nullptr, CCTextureCache::sharedTextureCache()->textureForKey("chara005_combat_stand.png"));
  EXPECT_NE(nullptr, CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("chara005_combat_stand.png"));
}

TEST_F(NovelWorkTest, TheLoggedErrorLeavesOutCredentials) {
  CCDictionary* message = CCDictionary::create();
  message->setObject(CCString::create("通信エラーです。"), "message");
  // The three private values share the prefix "secret-", so one search of the log covers them all.
  // The message is the part that must still appear.
  message->setObject(CCString::create("secret-session"), "sessionId");
  message->setObject(CCString::create("secret-signature"), "signature");
  message->setObject(CCString::create("secret-uuid"), "uuid");
  Work::logErrorDictionary("NovelWork", 500, message);
  EXPECT_EQ(1u, logged("NovelWork: request failed (500): message=通信エラーです。"));
  EXPECT_EQ(0u, logged("secret-"));
}

}  // namespace
