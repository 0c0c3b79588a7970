// @file The quest start sequence against a loopback server: versions and the archive, the start, a boss area's execution, the leaders' images and the scene it ends in.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/QuestWork.h"
#include "Classes/ccb/scene/quest/QuestManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ResourceManager.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/card/MCard.h"
#include "data/master/character/MCharacterStandImage.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "engine/base/CCDictionary.h"
#include "tests/api/DownloadTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;

// The API type that answerCharacter replies to and that the leader tests count requests for.
constexpr int kCharacterApi = 165;
// Keys the stored version row and the quest record, so storeVersion and storedVersion work on the
// chapter that is being started.
constexpr int kChapter = 3;
// Also written out as 21 in the JSON of answerCharacter; change both together.
constexpr int kLeaderCharacter = 21;

// Drives QuestManager from its entry calls to the scene change or the error popup. The answer
// helpers put replies on the loopback server, the store helpers and leaderDeck decide what the
// device already has, and m_quest is the shared record that the sequence reads and fills. A test
// sets these up, starts the sequence, waits in changed(), then checks the scenes, the requests and
// the record.
class QuestManagerTest : public apitest::DownloadTest {
 protected:
  void SetUp() override {
    apitest::DownloadTest::SetUp();
    setScene(150);  // the story scene: requests go out without the data-version gate
    // Each entry is a function that returns a table's row layout. The deck tables start empty, so
    // a test has leaders only after calling leaderDeck.
    for (const auto& table : { &Data::MasterRowLayout<IUserDeck>::get, &Data::MasterRowLayout<IUserDeckCard>::get,
                               &Data::MasterRowLayout<IUserCard>::get, &Data::MasterRowLayout<MCard>::get,
                               &Data::MasterRowLayout<MCharacterStandImage>::get }) {
      testsupport::createMasterTableFor(table());
    }
    // Notes every scene id handed to the handler, so tests can compare the whole list: a second,
    // unwanted scene change would show up as well.
    SceneManager::getInstance()->setInterceptHandler([this](int id) {
      m_scenes.push_back(id);
      return true;
    });
    Data::GameDataManager* data = Data::GameDataManager::sharedManager();
    // Comes before getQuestGameData so that there is a record to fill in below.
    data->setQuestGameDataBeforeChapter(0, 0);
    m_quest = data->getQuestGameData();
    m_quest->chapterId = kChapter;
    m_quest->chapterType = Work::QUEST_CHAPTER_TYPE_NORMAL;
    m_quest->areaNumber = 2;
    m_quest->area.questAreaType = 1;
  }
  void TearDown() override {
    // The manager is shared and stays alive after an error, so it is released here to keep its
    // state out of the next test.
    QuestManager::releaseManager();
    apitest::DownloadTest::TearDown();
  }
  static std::string root() { return Data::ResourceManager::sharedResourceManager()->getDefaultPath(); }
  static Data::OResouceData* versions() { return Data::OtherDataManager::sharedManager()->getOResouceData(); }
  // Gives -1 when the chapter has no row, which no test uses as a real version.
  static int storedVersion() {
    for (const ODLQuestVer* row : versions()->getODLQuestVerListAll()) {
      if (row->chapterId == kChapter) return row->version;
    }
    return -1;
  }
  static void storeVersion(int version) {
    ODLQuestVer row;
    row.chapterId = kChapter;
    row.version = version;
    versions()->setODLQuestVer(row);
  }
  // The reply names the version and the archive's address. The address is built with m_server.url,
  // so the download comes back to the loopback server, where askedPath can count it.
  void answerResource(int version) {
    m_server.setReply("/files/quest3.png", LoopbackReply::file("archive bytes"));
    m_server.setReply(pathOf(Work::QuestWork::kApiQuestResource),
                      LoopbackReply::json(okReply("\"resourceVersion\":" + std::to_string(version) +
                                                  ",\"resourceFilePath\":\"" + m_server.url("/files/quest3.png") + "\"")));
  }
  // The default status 0 lets the sequence go on; a test passes another code to have the start
  // refused.
  void answerStart(int status = 0) {
    m_server.setReply(pathOf(Work::QuestWork::kApiQuestStart), LoopbackReply::json(codeReply(status)));
  }
  // One active deck whose leader is a card of kLeaderCharacter; its image is on the device or not.
  void leaderDeck(bool imagePresent) {
    // The rows form a chain: active deck 1, its card uc-1, card 40, character 21. If one link is
    // changed alone, the leader can no longer be traced to its character.
    testsupport::insertMaster("IUserDeck", { { "userId", "501" }, { "deckNo", "1" }, { "activeFlg", "1" } });
    testsupport::insertMaster("IUserDeckCard", { { "userId", "501" }, { "deckNo", "1" }, { "dispNo", "1" },
                                                 { "lineNo", "1" }, { "formationType", "1" }, { "userCardId", "uc-1" } });
    testsupport::insertMaster("IUserCard", { { "userCardId", "uc-1" }, { "cardId", "40" }, { "userId", "501" } });
    testsupport::insertMaster("MCard", { { "cardId", "40" }, { "characterId", std::to_string(kLeaderCharacter) } });
    // Costume 11 and pose 1 are the same pair that answerCharacter offers, so both describe one
    // image. Without this row the sequence has to ask for it.
    if (imagePresent) {
      ODLCharacterVer row;
      row.characterId = kLeaderCharacter;
      row.costumeType = 11;
      row.poseType = 1;
      row.version = 1;
      versions()->setODLCharacterVer(row);
    }
  }
  void answerCharacter() {
    m_server.setReply("/files/c21.png", LoopbackReply::file("image"));
    m_server.setReply(pathOf(kCharacterApi),
                      LoopbackReply::json(okReply("\"characterResourceList\":[{\"characterId\":21,\"resourceList\":["
                                                  "{\"characterId\":21,\"costumeType\":11,\"poseType\":1,\"version\":2,"
                                                  "\"signedUrl\":\"" + m_server.url("/files/c21.png") + "\"}]}]")));
  }
  // Waits for a scene change or an open popup. It returns at once if m_scenes already holds an
  // entry, so a test that runs the sequence twice must clear the list first. hasManager is asked
  // first because sharedManager would create a manager again after its release.
  bool changed() {
    return runUntil([this] { return !m_scenes.empty() || (QuestManager::hasManager() && QuestManager::sharedManager()->isPopupOpen()); });
  }
  size_t asked(int apiType) const {
    size_t count = 0;
    for (const auto& request : m_server.requests()) count += request.path == pathOf(apiType) ? 1 : 0;
    return count;
  }
  // For downloaded files, which have a path of their own and no API type.
  size_t askedPath(const std::string& path) const {
    size_t count = 0;
    for (const auto& request : m_server.requests()) count += request.path == path ? 1 : 0;
    return count;
  }

  // Borrowed from GameDataManager, not owned.
  Data::QuestGameData* m_quest { nullptr };
  std::vector<int> m_scenes;
};

// Stored 4 and answered 4: the archive is not requested, yet the resource answer still reaches the
// record.
TEST_F(QuestManagerTest, AnEqualStoredVersionSkipsTheDownload) {
  storeVersion(4);
  answerResource(4);
  answerStart();
  QuestManager::sharedManager()->stateApiQuestGetResourceInfoStart();
  ASSERT_TRUE(changed());
  EXPECT_EQ(std::vector<int>{ QuestManager::kQuestScene }, m_scenes);
  EXPECT_EQ(0u, askedPath("/files/quest3.png"));
  EXPECT_EQ(4, m_quest->resourceInfo.resourceVersion) << "the answer is in the hand-over record";
  EXPECT_FALSE(QuestManager::hasManager()) << "released after the scene change";
}

// With no row stored the version starts at -1; after the download it must be the answered 5.
TEST_F(QuestManagerTest, WithoutAStoredRowTheArchiveIsDownloadedAndTheRowStoredAfterwards) {
  answerResource(5);
  answerStart();
  QuestManager::sharedManager()->stateApiQuestGetResourceInfoStart();
  ASSERT_TRUE(changed());
  EXPECT_EQ(1u, askedPath("/files/quest3.png"));
  EXPECT_EQ(5, storedVersion());
  EXPECT_EQ(1u, asked(Work::QuestWork::kApiQuestStart));
  EXPECT_EQ(std::vector<int>{ QuestManager::kQuestScene }, m_scenes);
}

// The boss execution is requested, then the story scene opens with the boss scene set as the one
// to follow it.
TEST_F(QuestManagerTest, ABossAreaWithABossStoryPlaysItAndReturnsToTheBoss) {
  storeVersion(4);
  answerResource(4);
  answerStart();
  // The reply names area 8 while the request must carry 2. The differing numbers show that the
  // record took its area from the answer and not from what was sent.
  m_server.setReply(pathOf(Work::QuestWork::kApiQuestExecute),
                    LoopbackReply::json(okReply("\"questAreaType\":2,\"questAreaId\":8")));
  m_quest->area.questAreaType = 2;
  m_quest->hasBoss = true;
  m_quest->hasBossNovel = true;
  m_quest->bossNovel.novelId = 77;
  QuestManager::sharedManager()->stateApiQuestGetResourceInfoStart();
  ASSERT_TRUE(changed());
  EXPECT_EQ(std::vector<int>{ QuestManager::kStoryScene }, m_scenes);
  Data::NovelGameData novel;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getNovelGameData(&novel));
  EXPECT_EQ(77u, novel.novelId);
  EXPECT_EQ(QuestManager::kBossScene, novel.nextSceneId);
  EXPECT_EQ(8, m_quest->executeResult.questAreaId);
  CCDictionary* execute = bodyOf(pathOf(Work::QuestWork::kApiQuestExecute));
  EXPECT_EQ(2, apitest::numberOf(execute, "questAreaId"));
}

TEST_F(QuestManagerTest, TheAreaStartStoryPlaysOnlyTheFirstTimeAndEveryStartClearsTheFlag) {
  storeVersion(4);
  answerResource(4);
  answerStart();
  m_quest->hasOpeningNovel = true;
  m_quest->openingNovel.novelId = 12;
  // The second round uses the same record with the flag off, so the same opening story is present
  // but must be passed over.
  for (bool firstTime : { true, false }) {
    SCOPED_TRACE(firstTime);
    m_scenes.clear();
    m_quest->flag = firstTime;
    QuestManager::sharedManager()->stateApiQuestGetResourceInfoStart();
    ASSERT_TRUE(changed());
    EXPECT_EQ(std::vector<int>{ firstTime ? QuestManager::kStoryScene : QuestManager::kQuestScene }, m_scenes);
    EXPECT_FALSE(m_quest->flag);
  }
}

// The leader's image row exists, so neither the character request nor the resource request goes
// out.
TEST_F(QuestManagerTest, LeadersWithTheirImagesPresentChangeSceneWithoutADownload) {
  leaderDeck(true);
  answerStart();
  QuestManager::sharedManager()->stateApiQuestGetResourceInfoStartWithBurst(kChapter, 2);
  ASSERT_TRUE(changed());
  EXPECT_EQ(0u, asked(kCharacterApi));
  EXPECT_EQ(0u, asked(Work::QuestWork::kApiQuestResource)) << "the burst entry asks for no resources";
  EXPECT_EQ(std::vector<int>{ QuestManager::kQuestScene }, m_scenes);
}

// The image download succeeds and the start is refused; the success must not hide the refusal.
TEST_F(QuestManagerTest, ARefusedStartGoesHomeEvenWhenALeadersImageWasDownloaded) {
  leaderDeck(false);
  answerCharacter();
  answerStart(22308);
  QuestManager::sharedManager()->stateApiQuestGetResourceInfoStartWithBurst(kChapter, 1);
  ASSERT_TRUE(changed());
  EXPECT_EQ(1u, asked(kCharacterApi));
  EXPECT_EQ(std::vector<int>{ QuestManager::kHomeScene }, m_scenes);
  // Asserted before sharedManager is called, since that call would otherwise make a new manager
  // with no error to read.
  ASSERT_TRUE(QuestManager::hasManager()) << "kept after an error";
  EXPECT_EQ(QuestManager::kErrorStart, QuestManager::sharedManager()->getErrorKind());
}

TEST_F(QuestManagerTest, EachErrorPopupClosesToTheHome) {
  struct Case {
    const char* name;
    int kind;
  };
  // The order matters: the boss case stores version 5, and a download case placed after it would
  // find its version equal and skip the download.
  const Case cases[] = { { "resource information", QuestManager::kErrorResourceInfo },
                         { "archive download", QuestManager::kErrorResourceDownload },
                         { "boss execution", QuestManager::kErrorExecute } };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_scenes.clear();
    // Each case needs a new manager, because the one from the case before is kept after its error.
    QuestManager::releaseManager();
    // Good replies are set first, then the branch for the case replaces one of them, so the
    // sequence stops at that step and not earlier.
    answerResource(5);
    answerStart();
    m_quest->area.questAreaType = 1;
    if (c.kind == QuestManager::kErrorResourceInfo) {
      m_server.setReply(pathOf(Work::QuestWork::kApiQuestResource), LoopbackReply::json(codeReply(22308)));
    }
    if (c.kind == QuestManager::kErrorResourceDownload) m_server.setReply("/files/quest3.png", LoopbackReply::error(404));
    if (c.kind == QuestManager::kErrorExecute) {
      // Matches the answered version 5, so the archive is skipped and the sequence reaches the
      // boss execution.
      storeVersion(5);
      m_quest->area.questAreaType = 2;
      m_server.setReply(pathOf(Work::QuestWork::kApiQuestExecute), LoopbackReply::json(codeReply(500)));
    }
    // The pointer stays usable to the end of the round because an error keeps the manager; after a
    // normal scene change it would be released.
    QuestManager* manager = QuestManager::sharedManager();
    manager->stateApiQuestGetResourceInfoStart();
    ASSERT_TRUE(changed());
    EXPECT_TRUE(manager->isPopupOpen());
    EXPECT_EQ(c.kind, manager->getErrorKind());
    // The popup alone changes no scene; the home follows only when its button is pressed.
    EXPECT_TRUE(m_scenes.empty());
    manager->pressedPopupNeutralButton(nullptr);
    EXPECT_FALSE(manager->isPopupOpen());
    EXPECT_EQ(std::vector<int>{ QuestManager::kHomeScene }, m_scenes);
  }
}

}  // namespace
