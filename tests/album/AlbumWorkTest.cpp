// @file The album work: mission names and collaborations over fixture rows, and voice lists against the loopback server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/AlbumWork.h"
#include "Classes/Work/CollaboWork.h"
#include "Classes/Work/DownLoadWork.h"
#include "Classes/network/DownloadResouce.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/character/MCollaborationCharacter.h"
#include "data/master/school/MMainMission.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCNumber.h"
#include "tests/album/VoiceTestKit.h"
#include "tests/api/DownloadTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"

namespace {

namespace fs = std::filesystem;
using albumtest::OfferedVoice;
using testsupport::LoopbackReply;
using Work::CharacterVoiceKey;

constexpr int kVoiceList = 110;

struct Listener : Work::albumWorkDelegate {
  std::vector<bool> told;
  void voiceResourceListDownloaded(bool ok) override { told.push_back(ok); }
};

std::vector<int> numbersOf(CCDictionary* body, const char* key) {
  std::vector<int> numbers;
  auto* list = body ? dynamic_cast<CCArray*>(body->objectForKey(key)) : nullptr;
  for (unsigned i = 0; list && i < list->count(); ++i) {
    if (auto* number = dynamic_cast<CCNumber*>(list->objectAtIndex(i))) numbers.push_back(number->getIntValue());
  }
  return numbers;
}

class AlbumWorkTest : public apitest::DownloadTest {
 protected:
  void SetUp() override {
    apitest::DownloadTest::SetUp();
    nestDownloadRoot();
    // Every downloaded kind stands at version 0, so the gate lets the requests after an
    // accepted answer through.
    for (int kind = 1; kind <= 4; ++kind) Work::DownLoadWork::saveVersion(kind, 0);
    m_work.delegate = &m_listener;
  }
  static fs::path root() { return Data::ResourceManager::sharedResourceManager()->getDefaultPath(); }
  // Serves an archive at "/voice/<name>" and answers its address.
  std::string serveArchive(const std::string& name, const std::string& bytes) {
    m_server.setReply("/voice/" + name, LoopbackReply::zip(bytes));
    return m_server.url("/voice/" + name);
  }
  std::vector<std::string> archivePathsAsked() const {
    std::vector<std::string> paths;
    for (const auto& request : m_server.requests()) {
      if (request.path.rfind("/voice/", 0) == 0) paths.push_back(request.path);
    }
    return paths;
  }
  bool told() { return runUntil([this] { return !m_listener.told.empty(); }); }

  Listener m_listener;
  Work::AlbumWork m_work;
  albumtest::ArchiveMaker m_archives;
};

// ---- names and collaborations ----

TEST_F(AlbumWorkTest, AMissionsNameIsItsRowsNameUnchanged) {
  testsupport::createMasterTable<MMainMission>();
  MMainMission mission;
  mission.mainMissionId = 5;
  std::snprintf(mission.missionName, sizeof mission.missionName, "%s", "第1章　はじまり");
  testsupport::insertRow(mission);
  EXPECT_EQ("第1章　はじまり", Work::AlbumWork::getMainMissionName(5));
  EXPECT_EQ("", Work::AlbumWork::getMainMissionName(6));
}

TEST_F(AlbumWorkTest, ACharactersCollaborationIsItsFirstRowInMasterOrder) {
  testsupport::createMasterTable<MCollaborationCharacter>();
  EXPECT_EQ(-1, Work::CollaboWork::getCollaborationIdFromCharacterId(7)) << "no rows at all";
  for (const auto& [collaborationId, characterId] : std::vector<std::pair<int, int>> { { 3, 8 }, { 4, 7 }, { 2, 7 } }) {
    MCollaborationCharacter row;
    row.collaborationId = collaborationId;
    row.characterId = characterId;
    testsupport::insertRow(row);
  }
  EXPECT_EQ(4, Work::CollaboWork::getCollaborationIdFromCharacterId(7));
  EXPECT_EQ(3, Work::CollaboWork::getCollaborationIdFromCharacterId(8));
  EXPECT_EQ(-1, Work::CollaboWork::getCollaborationIdFromCharacterId(9));
}

// ---- voice lists ----

TEST_F(AlbumWorkTest, AListIsAskedForOneRequestPerVoiceGroupInTheOrderTheGroupsFirstAppear) {
  const std::vector<CharacterVoiceKey> list = { { 10, 1 }, { 12, 2 }, { 11, 1 }, { 10, 1 } };
  const auto groups = Work::AlbumWork::groupsOf(list);
  ASSERT_EQ(2u, groups.size());
  EXPECT_EQ(1, groups[0].voiceGroupType);
  EXPECT_EQ((std::vector<int> { 10, 11 }), groups[0].characterIds) << "a pair named twice is asked for once";
  EXPECT_EQ(2, groups[1].voiceGroupType);
  EXPECT_EQ((std::vector<int> { 12 }), groups[1].characterIds);
}

// Version 3 offered over 3 stored is up to date; 2 over 1 is fetched, unpacked and written.
TEST_F(AlbumWorkTest, OnlyTheArchivesAboveTheStoredVersionsAreFetched) {
  if (!albumtest::hasZipTool()) GTEST_SKIP() << "the zip tool is missing";
  albumtest::storeVoiceVersion(10, 1, 3);
  albumtest::storeVoiceVersion(11, 1, 1);
  const std::string url10 = serveArchive("chara010.zip", m_archives.zip({ { "voice/chara010_01.mp3", "ten" } }));
  const std::string url11 = serveArchive("chara011.zip", m_archives.zip({ { "voice/chara011_01.mp3", "eleven" } }));
  m_server.setReply(pathOf(kVoiceList), LoopbackReply::json(albumtest::voiceListReply(
                                            { { 10, 1, 3, url10 }, { 11, 1, 2, url11 + "?sig=a/b" } })));

  m_work.ApiRequestGetVoiceResourceList({ { 10, 1 }, { 11, 1 } });
  ASSERT_TRUE(told());
  EXPECT_EQ(std::vector<bool> { true }, m_listener.told);
  ASSERT_EQ(1u, m_server.sendCount(pathOf(kVoiceList)));
  CCDictionary* body = bodyOf(pathOf(kVoiceList));
  EXPECT_EQ(1, apitest::numberOf(body, "voiceGroupType"));
  EXPECT_EQ((std::vector<int> { 10, 11 }), numbersOf(body, "characterIdList"));
  EXPECT_EQ("array", apitest::kindOf(body->objectForKey("characterIdList")));
  EXPECT_EQ(std::vector<std::string> { "/voice/chara011.zip" }, archivePathsAsked());
  EXPECT_EQ(2, albumtest::storedVoiceVersion(11, 1));
  EXPECT_EQ(3, albumtest::storedVoiceVersion(10, 1));
  std::ifstream unpacked(root() / "chara011_01.mp3");
  std::string text;
  unpacked >> text;
  EXPECT_EQ("eleven", text);
  EXPECT_FALSE(fs::exists(root() / "chara011.zip")) << "the archive goes once unpacked";
  EXPECT_FALSE(m_work.isRunning());
}

// A 404 is tried again as every file download is, then fails that archive alone: the archive
// after it still comes, and the list ends false.
TEST_F(AlbumWorkTest, AnArchiveThatNeverComesTellsFalseAndKeepsItsVersion) {
  if (!albumtest::hasZipTool()) GTEST_SKIP() << "the zip tool is missing";
  albumtest::storeVoiceVersion(11, 1, 1);
  const std::string url12 = serveArchive("chara012.zip", m_archives.zip({ { "voice/chara012_01.mp3", "twelve" } }));
  m_server.setReply(pathOf(kVoiceList), LoopbackReply::json(albumtest::voiceListReply(
                                            { { 11, 1, 2, m_server.url("/voice/gone.zip") }, { 12, 1, 1, url12 } })));
  m_work.ApiRequestGetVoiceResourceList({ { 11, 1 }, { 12, 1 } });
  ASSERT_TRUE(told());
  EXPECT_EQ(std::vector<bool> { false }, m_listener.told);
  EXPECT_EQ(static_cast<size_t>(Data::DownloadResouce::kMaxTries), m_server.sendCount("/voice/gone.zip"));
  EXPECT_EQ(1, albumtest::storedVoiceVersion(11, 1));
  EXPECT_EQ(1, albumtest::storedVoiceVersion(12, 1));
  EXPECT_TRUE(fs::exists(root() / "chara012_01.mp3"));
}

TEST_F(AlbumWorkTest, AnArchiveEntryClimbingOutOfTheFolderIsRefusedWhole) {
  if (!albumtest::hasZipTool()) GTEST_SKIP() << "the zip tool is missing";
  albumtest::storeVoiceVersion(11, 1, 1);
  const std::string url = serveArchive("chara011.zip", m_archives.zip({ { "voice/good.mp3", "good" }, { "../zz-escaped-entry", "out" } }));
  m_server.setReply(pathOf(kVoiceList), LoopbackReply::json(albumtest::voiceListReply({ { 11, 1, 2, url } })));
  m_work.ApiRequestGetVoiceResourceList({ { 11, 1 } });
  ASSERT_TRUE(told());
  EXPECT_EQ(std::vector<bool> { false }, m_listener.told);
  EXPECT_EQ(1, albumtest::storedVoiceVersion(11, 1));
  EXPECT_FALSE(fs::exists(root() / "zz-escaped-entry"));
  EXPECT_FALSE(fs::exists(root().parent_path() / "zz-escaped-entry"));
  EXPECT_FALSE(fs::exists(root().parent_path().parent_path() / "zz-escaped-entry"));
  EXPECT_FALSE(fs::exists(root() / "good.mp3")) << "nothing of a refused archive is written";
}

// An address whose last part names no file: the bytes come but are not saved anywhere.
TEST_F(AlbumWorkTest, AnAddressWithoutAFileNameFailsItsArchive) {
  albumtest::storeVoiceVersion(11, 1, 1);
  m_server.setReply("/voice/", LoopbackReply::file("bytes"));
  m_server.setReply(pathOf(kVoiceList), LoopbackReply::json(albumtest::voiceListReply(
                                            { { 11, 1, 2, m_server.url("/voice/") + "?name=../../zz-escaped-entry" } })));
  m_work.ApiRequestGetVoiceResourceList({ { 11, 1 } });
  ASSERT_TRUE(told());
  EXPECT_EQ(std::vector<bool> { false }, m_listener.told);
  EXPECT_EQ(1, albumtest::storedVoiceVersion(11, 1));
  EXPECT_EQ(1u, m_server.sendCount("/voice/"));
  EXPECT_FALSE(fs::exists(root().parent_path() / "zz-escaped-entry"));
}

TEST_F(AlbumWorkTest, TwoVoiceGroupsSendTwoRequestsTheFirstGroupFirst) {
  m_server.queueReply(pathOf(kVoiceList), LoopbackReply::json(albumtest::voiceListReply({})));
  m_server.queueReply(pathOf(kVoiceList), LoopbackReply::json(albumtest::voiceListReply({})));
  m_work.ApiRequestGetVoiceResourceList({ { 10, 1 }, { 12, 2 } });
  ASSERT_TRUE(told());
  EXPECT_EQ(std::vector<bool> { true }, m_listener.told);
  ASSERT_EQ(2u, m_server.sendCount(pathOf(kVoiceList)));
  EXPECT_EQ(1, apitest::numberOf(bodyOf(pathOf(kVoiceList), 0), "voiceGroupType"));
  EXPECT_EQ(std::vector<int> { 10 }, numbersOf(bodyOf(pathOf(kVoiceList), 0), "characterIdList"));
  EXPECT_EQ(2, apitest::numberOf(bodyOf(pathOf(kVoiceList), 1), "voiceGroupType"));
  EXPECT_EQ(std::vector<int> { 12 }, numbersOf(bodyOf(pathOf(kVoiceList), 1), "characterIdList"));
}

TEST_F(AlbumWorkTest, AnEmptyListTellsTrueOnTheNextFrameWithoutARequest) {
  m_work.ApiRequestGetVoiceResourceList({});
  EXPECT_TRUE(m_listener.told.empty()) << "not from inside the call";
  testsupport::advanceFrames(1);
  EXPECT_EQ(std::vector<bool> { true }, m_listener.told);
  testsupport::advanceFrames(2);
  EXPECT_EQ(1u, m_listener.told.size());
  EXPECT_EQ(0u, m_server.requestCount());
}

// An error answer fails its group; the next group is still asked for.
TEST_F(AlbumWorkTest, ARefusedRequestTellsFalseAndTheNextGroupIsStillAskedFor) {
  m_server.queueReply(pathOf(kVoiceList), LoopbackReply::json(apitest::codeReply(1, "\"errorMessage\":\"no\"")));
  m_server.queueReply(pathOf(kVoiceList), LoopbackReply::json(albumtest::voiceListReply({})));
  m_work.ApiRequestGetVoiceResourceList({ { 10, 1 }, { 12, 2 } });
  ASSERT_TRUE(told());
  EXPECT_EQ(std::vector<bool> { false }, m_listener.told);
  EXPECT_EQ(2u, m_server.sendCount(pathOf(kVoiceList)));
}

// Failed requests are sent again; past the road's five retries the player goes to the title and
// the list ends without a word, so that no scene change covers the error popup.
TEST_F(AlbumWorkTest, MoreThanFiveRetriesGoToTheTitle) {
  m_server.setReply(pathOf(kVoiceList), LoopbackReply::error(500));
  m_work.ApiRequestGetVoiceResourceList({ { 10, 1 } });
  ASSERT_TRUE(runUntil([this] { return !m_work.isRunning(); }));
  EXPECT_EQ(6u, m_server.sendCount(pathOf(kVoiceList)));
  EXPECT_EQ(2, SceneManager::getInstance()->getErrorNextSceneId());
  EXPECT_TRUE(m_listener.told.empty());
  EXPECT_EQ(0, SceneManager::getInstance()->getIndicatorCount());
}

}  // namespace
