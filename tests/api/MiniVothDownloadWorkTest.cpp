// @file The mini room's resource downloads over loopback: the request chain, URL lists by version, the progress popup, failures and the one-character work.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Work/DownLoadWork.h"
#include "Classes/Work/DownloadVothCharaWork.h"
#include "Classes/Work/MiniVothDownloadWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ApiDownloadPopup.h"
#include "Classes/network/ClientPlatform.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/scene/CCNode.h"
#include "platform/FeatureServices.h"
#include "tests/api/DownloadTestSupport.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;
using Work::MiniVothDownloadWork;

// Runs the mini room's download works against a loopback server that serves both the JSON lists
// and the files they point to. ApiRequestResourceEtc asks for one list after the other, fetches
// what is newer than the stored versions, stores the new versions and reports through
// callbackResourceDownload when the chain reaches its end. The fixture's helpers build the replies
// and register the files they name, while a scripted popup lets a test decide when the hide ends.
// The one-character work is checked separately, with CharaAnswers as its delegate.
struct DownloadAnswers : Work::MiniVothDownloadWorkDelegate {
  std::vector<int> downloads;
  std::vector<std::pair<int, std::string>> errors;
  void callbackApiError(int code, std::string message) override { errors.emplace_back(code, message); }
  void callbackResourceDownload(int type) override { downloads.push_back(type); }
};

// Writes its three callbacks into one list, so a single comparison checks which of them came, with
// which number, and in what order.
struct CharaAnswers : Work::DownloadVothCharaWorkDelegate {
  std::vector<std::string> events;
  void getResourceCharacterCallback(int id) override { events.push_back("done " + std::to_string(id)); }
  void getResourceCharacterCallbackError(int id) override { events.push_back("none " + std::to_string(id)); }
  void callbackDownloadVothCharaWorkError(int code, std::string) override {
    events.push_back("error " + std::to_string(code));
  }
};

// A progress popup whose hide ends only when the test says so.
struct ScriptedPopup : Network::ApiDownloadPopup {
  std::function<void()> hidden;
  // Points to the fixture's list, so the values can still be read after the popup is destroyed.
  // The opener sets this pointer and hiding before it hands the popup out, as both are
  // dereferenced without a check.
  std::vector<float>* gauges { nullptr };
  bool* hiding { nullptr };
  // Notes the request to hide and leaves hidden uncalled, which holds the work between the start
  // and the end of the hide.
  void hide() override { *hiding = true; }
  void setGauge(float percent) override { gauges->push_back(percent); }
};

class MiniVothDownloadWorkTest : public apitest::DownloadTest {
 protected:
  void SetUp() override {
    apitest::DownloadTest::SetUp();
    m_work.setDelegate(&m_answers);
    Network::ApiDownloadPopup::setOpener([this](std::function<void()> hidden) {
      auto popup = std::make_unique<ScriptedPopup>();
      popup->hidden = std::move(hidden);
      popup->gauges = &m_gauges;
      popup->hiding = &m_hiding;
      // Taken before the move, since popup is null afterwards. The pointer does not own the popup
      // and is valid as long as the receiver of the unique_ptr keeps it.
      m_popup = popup.get();
      ++m_popupsOpened;
      return std::unique_ptr<Network::ApiDownloadPopup>(std::move(popup));
    });
    m_savedPopup = FeatureServices::get().singleButtonPopup;
    FeatureServices::get().singleButtonPopup = [this](const std::string&, const std::string& message,
                                                      const std::string&) -> CCNode* {
      m_popupTexts.push_back(message);
      return nullptr;
    };
  }
  void TearDown() override {
    // The opener and the popup hook set in SetUp both capture this, so they are replaced before
    // the fixture is destroyed; a later call would otherwise reach a dead object.
    Network::ApiDownloadPopup::resetOpener();
    FeatureServices::get().singleButtonPopup = m_savedPopup;
    apitest::DownloadTest::TearDown();
  }

  static Data::OResouceData* versions() { return Data::OtherDataManager::sharedManager()->getOResouceData(); }
  // Registers a reply with the file's bytes and returns the URL to it, so naming a file in a JSON
  // reply is enough to make it downloadable.
  std::string file(const std::string& name) {
    m_server.setReply("/files/" + name, LoopbackReply::file("bytes of " + name));
    return m_server.url("/files/" + name);
  }
  // Each entry is an interior id and its version. The entry { 5, 2 } with one file gives id 5,
  // version 2 and the file in5_0.png; with filesEach 10 the names run from _0 to _9. The files are
  // registered on the server while the text is built.
  std::string interiors(const std::vector<std::pair<int, int>>& entries, int filesEach = 1) {
    std::string list;
    for (const auto& entry : entries) {
      std::string files;
      for (int i = 0; i < filesEach; ++i) {
        const std::string name = "in" + std::to_string(entry.first) + "_" + std::to_string(i) + ".png";
        files += (files.empty() ? "" : ",") + std::string("{\"signedUrl\":\"") + file(name) + "\",\"extensionType\":\"1\"}";
      }
      list += (list.empty() ? "" : ",") + std::string("{\"minivothInteriorId\":") + std::to_string(entry.first) +
              ",\"version\":" + std::to_string(entry.second) + ",\"resourceList\":[" + files + "]}";
    }
    return okReply("\"interiorResourceList\":[" + list + "]");
  }
  std::vector<std::string> apiPaths() const {
    std::vector<std::string> paths;
    for (const auto& request : m_server.requests()) {
      if (request.path.rfind("/minivoth/", 0) == 0) paths.push_back(request.path);
    }
    return paths;
  }

  DownloadAnswers m_answers;
  MiniVothDownloadWork m_work;
  ScriptedPopup* m_popup { nullptr };
  int m_popupsOpened { 0 };
  std::vector<float> m_gauges;
  bool m_hiding { false };
  std::vector<std::string> m_popupTexts;
  std::function<CCNode*(const std::string&, const std::string&, const std::string&)> m_savedPopup;
};

// The requests go out as room, interiors, characters, gimmicks, though the call takes the gimmick
// ids before the character ids. With room version 7 stored and 9 asked for, the room request lists
// two versions. At the end of the chain the versions of all four kinds are stored.
TEST_F(MiniVothDownloadWorkTest, TheChainAsksForTheRoomVersionsThenInteriorsCharactersAndGimmicks) {
  // The chain's answers announce data versions 0, which the device holds: no gate in between.
  for (int kind : { Data::OResouceData::kMasterData, Data::OResouceData::kImageResource,
                    Data::OResouceData::kSoundResource, Data::OResouceData::kCcbiResource }) {
    Work::DownLoadWork::saveVersion(kind, 0);
  }
  Work::DownLoadWork::saveVersion(MiniVothDownloadWork::kRoomResourceKind, 7);
  Data::MinivothGameData record;
  record.roomGet.roomResourceVersion = 9;
  Data::GameDataManager::sharedManager()->setMinivothGameData(&record);
  m_server.setReply(pathOf(280), LoopbackReply::json(okReply(
      "\"resource\":[{\"id\":1,\"version\":9,\"resourceList\":[{\"signedUrl\":\"" + file("room.png") +
      "\",\"extensionType\":\"1\"}]}]")));
  m_server.setReply(pathOf(281), LoopbackReply::json(interiors({ { 5, 2 } })));
  m_server.setReply(pathOf(283), LoopbackReply::json(okReply(
      "\"characterResourceList\":[{\"characterId\":3,\"version\":1,\"signedUrl\":\"" + file("c3.png") + "\"}]")));
  m_server.setReply(pathOf(282), LoopbackReply::json(okReply(
      "\"gimmickResourceList\":[{\"minivothGimmickId\":4,\"version\":2,\"signedUrl\":\"" + file("g4.png") + "\"}]")));
  ASSERT_TRUE(m_work.ApiRequestResourceEtc({ 5 }, { 4 }, { 3 }, 9));
  ASSERT_TRUE(runUntil([&] { return !m_answers.downloads.empty(); }));
  EXPECT_EQ((std::vector<std::string> { pathOf(280), pathOf(281), pathOf(283), pathOf(282) }), apiPaths());
  CCArray* roomVersions = dynamic_cast<CCArray*>(bodyOf(pathOf(280))->objectForKey("roomVersionList"));
  ASSERT_NE(nullptr, roomVersions);
  ASSERT_EQ(2u, roomVersions->count());
  EXPECT_EQ(std::vector<int> { MiniVothDownloadWork::kTypeEtc }, m_answers.downloads);
  EXPECT_EQ(0, m_popupsOpened) << "four files show no popup";
  EXPECT_EQ(9, Work::DownLoadWork::getCurrentResouceVer(MiniVothDownloadWork::kRoomResourceKind));
  ASSERT_NE(nullptr, versions()->getODLVothInteriorVer(5));
  EXPECT_EQ(2, versions()->getODLVothInteriorVer(5)->version);
  EXPECT_NE(nullptr, versions()->getODLVothCharacterVer(3));
  EXPECT_NE(nullptr, versions()->getODLVothGimmickVer(4));
}

// Interior 5 is held at version 2 and offered at 2, so it is skipped and its date 111 stays.
// Interior 6 has no stored version and is fetched.
TEST_F(MiniVothDownloadWorkTest, OnlyNewerVersionsAreFetchedAndAnEmptyChainReportsAtOnce) {
  versions()->setODLVothInteriorVer({ 5, 2, 111 });
  m_server.setReply(pathOf(281), LoopbackReply::json(interiors({ { 5, 2 }, { 6, 1 } })));
  m_work.ApiRequestResourceEtc({ 5, 6 }, {}, {}, 0);
  ASSERT_TRUE(runUntil([&] { return !m_answers.downloads.empty(); }));
  EXPECT_EQ(0u, m_server.sendCount("/files/in5_0.png"));
  EXPECT_EQ(1u, m_server.sendCount("/files/in6_0.png"));
  EXPECT_EQ(111, versions()->getODLVothInteriorVer(5)->updateDatetime) << "an equal version is not rewritten";

  m_answers.downloads.clear();
  m_work.ApiRequestResourceEtc({}, {}, {}, 0);
  // No runUntil stands before this check: with empty lists and room version 0 the callback comes
  // before ApiRequestResourceEtc returns.
  EXPECT_EQ(std::vector<int> { MiniVothDownloadWork::kTypeEtc }, m_answers.downloads) << "nothing to fetch";
}

TEST_F(MiniVothDownloadWorkTest, TenFilesShowThePopupAndTheDelegateWaitsForItsHide) {
  m_server.setReply(pathOf(281), LoopbackReply::json(interiors({ { 1, 1 } }, 9)));
  m_work.ApiRequestResourceEtc({ 1 }, {}, {}, 0);
  ASSERT_TRUE(runUntil([&] { return !m_answers.downloads.empty(); }));
  EXPECT_EQ(0, m_popupsOpened) << "nine files";

  m_answers.downloads.clear();
  // Drops what the first answer announced about data versions, so that the next request is not
  // held back.
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  // Uses id 2, because interior 1 is now stored at version 1 and the same version would not be
  // fetched again, leaving no files to show a popup for.
  m_server.setReply(pathOf(281), LoopbackReply::json(interiors({ { 2, 1 } }, 10)));
  m_work.ApiRequestResourceEtc({ 2 }, {}, {}, 0);
  // Waits for the hide and not for the delegate, whose callback does not come until the test calls
  // hidden below.
  ASSERT_TRUE(runUntil([&] { return m_hiding; }));
  EXPECT_EQ(1, m_popupsOpened);
  EXPECT_TRUE(m_answers.downloads.empty()) << "not before the hide has ended";
  ASSERT_FALSE(m_gauges.empty());
  EXPECT_FLOAT_EQ(100.0f, m_gauges.back());
  m_popup->hidden();
  EXPECT_EQ(std::vector<int> { MiniVothDownloadWork::kTypeEtc }, m_answers.downloads);
}

TEST_F(MiniVothDownloadWorkTest, AFailedTransferTellsThePlayerStoresNothingAndStillReports) {
  m_server.setReply(pathOf(281), LoopbackReply::json(interiors({ { 7, 3 } })));
  // Has to come after interiors(), which registers a good reply for the same path; this one
  // replaces it.
  m_server.setReply("/files/in7_0.png", LoopbackReply::error(500));
  m_work.ApiRequestResourceEtc({ 7 }, {}, {}, 0);
  ASSERT_TRUE(runUntil([&] { return !m_answers.downloads.empty(); }));
  EXPECT_EQ(std::vector<std::string> { MiniVothDownloadWork::kFailedText }, m_popupTexts);
  EXPECT_EQ(nullptr, versions()->getODLVothInteriorVer(7));
}

// The two codes part ways: 23605 sets roomDownloadError in the shared record and lets the chain go
// on to the characters, while 23999 goes to the delegate with its message and ends the chain, so
// callbackResourceDownload does not come.
TEST_F(MiniVothDownloadWorkTest, NoResourcesMarkTheHandOverAndOtherCodesReachTheDelegate) {
  m_server.setReply(pathOf(281), LoopbackReply::json(codeReply(23605)));
  m_server.setReply(pathOf(283), LoopbackReply::json(codeReply(23999, "\"errorMessage\":\"だめです\"")));
  m_work.ApiRequestResourceEtc({ 1 }, {}, { 2 }, 0);
  ASSERT_TRUE(runUntil([&] { return !m_answers.errors.empty(); }));
  Data::MinivothGameData record;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getMinivothGameData(&record));
  EXPECT_TRUE(record.roomDownloadError);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(283))) << "the chain went on past 23605";
  EXPECT_EQ(23999, m_answers.errors[0].first);
  EXPECT_EQ("だめです", m_answers.errors[0].second);
  EXPECT_TRUE(m_answers.downloads.empty());
}

// The two queued replies are used in turn: the file list for character 8, then code 23605 for
// character 9. That code comes out as none 9 and not as error 23605, so missing resources have a
// callback of their own.
TEST_F(MiniVothDownloadWorkTest, TheCharacterWorkFetchesANewCharacterAndReportsMissingOnes) {
  CharaAnswers answers;
  Work::DownloadVothCharaWork work;
  work.setDelegate(&answers);
  m_server.queueReply(pathOf(283), LoopbackReply::json(okReply(
      "\"characterResourceList\":[{\"characterId\":8,\"version\":1,\"signedUrl\":\"" + file("c8.png") + "\"}]")));
  m_server.queueReply(pathOf(283), LoopbackReply::json(codeReply(23605)));
  EXPECT_FALSE(Work::DownloadVothCharaWork::hasMinivothChara(8));
  work.ApiRequestResourceCharacter(8);
  ASSERT_TRUE(runUntil([&] { return !answers.events.empty(); }));
  EXPECT_TRUE(Work::DownloadVothCharaWork::hasMinivothChara(8));
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  work.ApiRequestResourceCharacter(9);
  ASSERT_TRUE(runUntil([&] { return answers.events.size() == 2; }));
  EXPECT_EQ((std::vector<std::string> { "done 8", "none 9" }), answers.events);
}

}  // namespace
