// @file Scene changes through the intercept manager: the check order, the tutorials, the gate, school resources, card images, the prefetch slots and the error exits.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneInterceptManager.h"
#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/DownLoadWork.h"
#include "Classes/Work/DownloadCardWork.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLPopup.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/scene/pvp/PvpBattleResources.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiWork.h"
#include "Classes/network/ResourceManager.h"
#include "data/local/OResouceData.h"
#include "data/master/pvp/MSeasonPvp.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCScene.h"
#include "tests/intercept/InterceptTestKit.h"
#include "tests/support/MasterRows.h"

namespace intercepttest {
namespace {

using testsupport::LoopbackReply;

// The resource group the school files are stored under. It is used for storeVersion and
// getCurrentResouceVer, and must match the resourceType 8 written into schoolListReply.
constexpr int kSchoolGroup = 8;
// The kinds of the download requests. The school list and the gate's resource lists share
// kEachGet, so a test that serves both has to tell them apart by the body.
constexpr int kEachGet = 164;
constexpr int kCharacterGet = 165;
constexpr int kCardGet = 167;

CCUserDefault* defaults() { return CCUserDefault::sharedUserDefault(); }

// Counts the changes to a scene that were recorded in the history. A change held by the gate or a
// download is not counted until it goes on, which the tests use to prove both the holding and the
// single resume.
size_t timesAsked(int id) {
  const auto& ids = SceneManager::getInstance()->getHistory().ids();
  return static_cast<size_t>(std::count(ids.begin(), ids.end(), id));
}

// Adds builders for the two download answers, which carry file addresses and version numbers that
// vary by test.
class SceneInterceptTest : public InterceptTest {
 protected:
  // The reply of the school resource list: the files of group 8 at `version`.
  std::string schoolListReply(int version, const std::vector<std::string>& urls) const {
    // A comma goes before each file except the first. With no urls the list stays empty but the
    // version is still sent, which some tests use to raise the version without a transfer.
    std::string files;
    for (const std::string& url : urls) files += (files.empty() ? "" : ",") + ("{\"signedUrl\":\"" + url + "\",\"extensionType\":1}");
    return apitest::okReply("\"resource\":[{\"resourceType\":8,\"version\":" + std::to_string(version) +
                            ",\"resourceList\":[" + files + "]}]");
  }
  std::string cardReply(int cardId, const std::string& url) const {
    return apitest::okReply("\"cardResourceList\":[{\"cardId\":" + std::to_string(cardId) +
                            ",\"version\":1,\"resourceList\":[{\"signedUrl\":\"" + url + "\"}]}]");
  }
};

// ---- the check order ----

TEST_F(SceneInterceptTest, TheDeckFormLandsOnTheSeasonDeckFormDuringASeason) {
  // The deck screen's tutorial is marked as seen; otherwise the first change to 2200 would land on
  // scene 500.
  defaults()->setBoolForKey("yonkoma_tutorial_deck", true);
  testsupport::createMasterTable<MSeasonPvp>();
  const long now = ZelvothTime::sharedTime()->getNowTimeJST();
  // The season itself starts in an hour, but its public period is already open (from 60 seconds
  // ago to 9000 seconds ahead). Landing on 2250 now shows that the public period decides.
  testsupport::insertMaster("MSeasonPvp", { { "seasonPvpId", "1" }, { "startDatetime", ZelvothTime::getAPIFormat(now + 3600) },
                                            { "endDatetime", ZelvothTime::getAPIFormat(now + 7200) },
                                            { "publicStartDatetime", ZelvothTime::getAPIFormat(now - 60) },
                                            { "publicEndDatetime", ZelvothTime::getAPIFormat(now + 9000) } });
  scenes()->changeScene(2200, false);
  EXPECT_TRUE(landsOn(2250)) << "announced: the season deck form";
  // Moving the clock by 10000 goes past the public end at 9000, so the same change stays on 2200.
  m_clock->advance(10000.0);
  scenes()->changeScene(2200, false);
  EXPECT_TRUE(landsOn(2200)) << "after the season";
}

TEST_F(SceneInterceptTest, AScreenOpenedTheFirstTimeShowsItsFourPanelTutorialFirst) {
  ASSERT_TRUE(scenes()->changeScene(2200, false));
  ASSERT_TRUE(landsOn(500));
  // The tutorial scene reads its pictures and the screen to open afterwards from this record, so
  // it must be stored by the time scene 500 runs.
  Data::ImageTutorialData images;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getImageTutorialGameData(&images));
  EXPECT_EQ((std::vector<std::string> { "yonkoma_tutorial_deck_01_1.jpg", "yonkoma_tutorial_deck_01_2.jpg",
                                        "yonkoma_tutorial_deck_01_3.jpg" }),
            images.imageNames);
  // The value is the scene that was asked for, kept because the change itself was replaced by one
  // to 500.
  EXPECT_EQ(2200, images.value);
  EXPECT_TRUE(defaults()->getBoolForKey("yonkoma_tutorial_deck", false));
  // The indicator raised for the change must be taken down on the tutorial's path too; a count
  // left above zero would stay with the following scenes.
  EXPECT_EQ(0, scenes()->getIndicatorCount());

  scenes()->changeScene(2200, false);
  EXPECT_TRUE(landsOn(2200)) << "the second time the screen opens at once";

  // The stored battle type starts at 3, so the 1 read below shows that the PvP tutorial resets it.
  defaults()->setIntegerForKey("pvpBattleType", 3);
  scenes()->changeScene(6000, false);
  ASSERT_TRUE(landsOn(500));
  EXPECT_EQ(1, defaults()->getIntegerForKey("pvpBattleType", 0));
}

TEST_F(SceneInterceptTest, TheTutorialComesBeforeTheSchoolDownload) {
  // Announced version 5 against stored version 1 makes a download due. The zero requests and the
  // missing popup below therefore come from the order of the checks, not from there being nothing
  // to fetch.
  announceSchool(5);
  storeVersion(kSchoolGroup, 1);
  scenes()->changeScene(3000, false);
  ASSERT_TRUE(landsOn(500));
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kEachGet)));
  EXPECT_EQ(nullptr, intercept()->getDownloadPopup());
  Data::ImageTutorialData images;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getImageTutorialGameData(&images));
  EXPECT_EQ(2u, images.imageNames.size());
}

// ---- the check order with a data update due ----

// A master version newer than the stored one: the gate's update (game start, then the table).
class DueUpdateTest : public SceneInterceptTest {
 protected:
  static constexpr int kGameStartGet = 162;

  // Stored master version 4 against announced version 5 makes the gate's update due, while the
  // other three announced versions are 0. The reply source reads the two member strings when a
  // request arrives, so a test may replace them after SetUp.
  void SetUp() override {
    SceneInterceptTest::SetUp();
    makeTable("MAlpha", { "id", "name" });
    storeVersion(Data::OResouceData::kMasterData, 4);
    announce(5, 0, 0, 0);
    serveUpdate(0);
    m_schoolList = apitest::okReply();
    // The school list is told from the gate's resource lists by what it asks for.
    m_server.setReplySource([this, each = pathOf(kEachGet)](const testsupport::LoopbackRequest& request) {
      // Both lists arrive on one path. A body that names schoolVersionList gets the school answer;
      // any other request, such as the gate's own list, gets the resource lists.
      const bool school = request.path == each && request.body.find("schoolVersionList") != std::string::npos;
      return LoopbackReply::json(school ? m_schoolList : m_resourceLists);
    });
  }
  // The gate's replies, each announcing the school resources' version as every reply does.
  void serveUpdate(int school) {
    const std::string announced = "{\"schoolResourceVersion\":\"" + std::to_string(school) + "\",";
    // Replaces the reply's opening brace with a brace and the version field: {"a":1} becomes
    // {"schoolResourceVersion":"0","a":1}. The reply has to start with a brace and hold at least
    // one member, or the added comma would break the JSON.
    auto announcing = [&announced](std::string reply) { return reply.replace(0, 1, announced); };
    m_server.setReply(pathOf(kGameStartGet), LoopbackReply::json(announcing(gameStartReply({ "MAlpha" }, 5))));
    m_server.setReply(pathOf(163), LoopbackReply::json(announcing(tableReply("MAlpha", { "{\"id\":1,\"name\":\"a\"}" }))));
    // The resource lists are kept as a string and not set as a fixed reply, because their path is
    // shared with the school list and answered by the reply source.
    m_resourceLists = announcing(apitest::okReply());
  }
  // The number of game starts tells whether the gate's update has run: 0 before it and 1 after it.
  size_t gameStarts() const { return m_server.sendCount(pathOf(kGameStartGet)); }

  std::string m_resourceLists;
  std::string m_schoolList;
};

// The tutorial takes the change first: the gate then holds the change to the tutorial scene
// (its first change after the screen's), not the screen's own.
TEST_F(DueUpdateTest, TheTutorialComesBeforeTheGateWhichRunsOnTheChangeAfterIt) {
  // Makes sure that an update is really due, or the order checked below would prove nothing.
  ASSERT_TRUE(Network::ApiWork(nullptr).needUpdate());
  ASSERT_TRUE(scenes()->changeScene(2200, false));
  EXPECT_TRUE(defaults()->getBoolForKey("yonkoma_tutorial_deck", false)) << "the tutorial took the change";
  EXPECT_EQ(500, intercept()->getTargetSceneId()) << "the gate holds the change to the tutorial scene";
  // The screen's own change was given up for the tutorial, so it leaves no entry in the history.
  EXPECT_EQ(0u, timesAsked(2200));
  ASSERT_TRUE(landsOn(500));
  EXPECT_EQ(1u, gameStarts());
  EXPECT_EQ(5, storedVersion(Data::OResouceData::kMasterData));

  ASSERT_TRUE(scenes()->changeScene(2200, false));
  ASSERT_TRUE(landsOn(2200));
  EXPECT_EQ(1u, gameStarts()) << "nothing left to update";
}

TEST_F(DueUpdateTest, TheGateComesBeforeTheCardDownload) {
  // Each call of the collector adds the number of game starts seen at that moment, so the vector
  // holds both how often the cards were looked at and whether the update came before.
  std::vector<size_t> gameStartsWhenCardsChecked;
  intercept()->registerCardCollector(6001, [&] {
    gameStartsWhenCardsChecked.push_back(gameStarts());
    return std::vector<int> { 1 };
  });
  m_server.setReply(pathOf(kCardGet), LoopbackReply::json(cardReply(1, serveFile("card_1.png", "C1"))));
  ASSERT_TRUE(scenes()->changeScene(6001, false));
  EXPECT_EQ(6001, intercept()->getTargetSceneId()) << "the gate holds the change";
  EXPECT_TRUE(gameStartsWhenCardsChecked.empty());
  ASSERT_TRUE(landsOn(6001));
  // One entry shows a single call, and its value 1 shows that the game start had been sent by
  // then. A check made before the gate would have recorded 0.
  EXPECT_EQ((std::vector<size_t> { 1 }), gameStartsWhenCardsChecked) << "the cards are looked at once, after the update";
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kCardGet)));
  EXPECT_TRUE(Work::DownloadCardWork::isResouceExist(1));
}

TEST_F(DueUpdateTest, TheGateComesBeforeTheSchoolDownload) {
  Data::DownLoadGameData versions;
  // The fifth version is the school resources'. At 3 against the stored 1 it makes a school
  // download due in addition to the master update from 4 to 5.
  versions.versions = { 5, 0, 0, 0, 3 };
  Data::GameDataManager::sharedManager()->setDownLoadGameData(versions);
  storeVersion(kSchoolGroup, 1);
  // The gate's replies announce the school version again, so they have to repeat 3; the 0 from
  // SetUp would take the due school download away.
  serveUpdate(3);
  m_schoolList = schoolListReply(3, {});
  ASSERT_TRUE(scenes()->changeScene(7005, false));
  EXPECT_EQ(7005, intercept()->getTargetSceneId()) << "the gate holds the change";
  // The school download has not begun while the gate holds the change, so its popup does not exist
  // yet.
  EXPECT_EQ(nullptr, intercept()->getDownloadPopup());
  ASSERT_TRUE(landsOn(7005));
  EXPECT_EQ(3, Work::DownLoadWork::getCurrentResouceVer(kSchoolGroup));
  std::vector<std::string> asked;
  // Walks the requests in the order of arrival. The gate's table and resource-list requests match
  // neither test and are left out, so the result compares just the two steps in question.
  for (const testsupport::LoopbackRequest& request : m_server.requests()) {
    const bool school = request.body.find("schoolVersionList") != std::string::npos;
    if (request.path == pathOf(kGameStartGet) || school) asked.push_back(school ? "school list" : "game start");
  }
  EXPECT_EQ((std::vector<std::string> { "game start", "school list" }), asked);
}

// A feature's row of the id table runs after the checks, in place of the manager's own.
TEST_F(SceneInterceptTest, AFeaturesRowRunsAfterTheChecksAndAnAbsentFeatureLetsTheChangeGoOn) {
  std::vector<int> ran;
  // The row takes the change over: it takes down the indicator and leads to 12001 without going
  // through the checks again. Returning true reports the change as handled.
  SceneInterceptRows::get().setRow(12000, [&ran](int id) {
    ran.push_back(id);
    scenes()->hideLoadingIndicator();
    scenes()->changeSceneNoIntercept(12001, false);
    return true;
  });
  EXPECT_TRUE(scenes()->changeScene(12000, false));
  // The row table is shared and the lambda holds a reference to the local vector, so the row is
  // removed as soon as the call is over. The row has run by then, inside changeScene.
  SceneInterceptRows::get().removeRow(12000);
  EXPECT_EQ(std::vector<int> { 12000 }, ran);
  ASSERT_TRUE(landsOn(12001));
  EXPECT_EQ(0u, timesAsked(12000));
  EXPECT_TRUE(SceneInterceptRows::get().hasRow(100)) << "the tutorial's row is kept";

  // With the row gone, the same id falls back to the manager's own handling, which opens the
  // scene.
  scenes()->changeScene(12000, false);
  EXPECT_TRUE(landsOn(12000)) << "without the guild feature the change goes on";
}

// ---- the gate ----

TEST_F(SceneInterceptTest, PresentationScenesSkipTheGateAndOthersRunIt) {
  scenes()->changeScene(4001, false);
  // Read directly after the change: no gate work was created for the result scene, whereas the
  // change to 1000 below creates it even though no update is served.
  EXPECT_EQ(nullptr, intercept()->getApiWork());
  ASSERT_TRUE(landsOn(4001));
  scenes()->changeScene(1000, false);
  EXPECT_NE(nullptr, intercept()->getApiWork());
  EXPECT_TRUE(landsOn(1000));
}

TEST_F(SceneInterceptTest, ANewerMasterVersionIsDownloadedBeforeTheChangeRunsAgain) {
  makeTable("MAlpha", { "id", "name" });
  // The other three kinds are stored at 0 to match the announced zeros, so the master data is the
  // one kind that is behind.
  for (int kind : { Data::OResouceData::kImageResource, Data::OResouceData::kSoundResource,
                    Data::OResouceData::kCcbiResource }) {
    storeVersion(kind, 0);
  }
  storeVersion(Data::OResouceData::kMasterData, 4);
  announce(5, 0, 0, 0);
  m_server.setReply(pathOf(162), LoopbackReply::json(gameStartReply({ "MAlpha" }, 5)));
  m_server.setReply(pathOf(163), LoopbackReply::json(tableReply("MAlpha", { "{\"id\":1,\"name\":\"a\"}" })));
  m_server.setReply(pathOf(kEachGet), LoopbackReply::json(apitest::okReply()));
  // Starts from the present count, so an earlier entry for the home scene does not disturb the
  // comparison.
  const size_t before = timesAsked(1000);

  EXPECT_TRUE(scenes()->changeScene(1000, false));
  EXPECT_EQ(1000, intercept()->getTargetSceneId());
  EXPECT_EQ(before, timesAsked(1000)) << "the gate holds the change";
  ASSERT_TRUE(landsOn(1000));
  EXPECT_EQ(1, rowCount("MAlpha"));
  EXPECT_EQ(5, storedVersion(Data::OResouceData::kMasterData));
  // The held change is not in the history; the run after the update adds the single entry.
  EXPECT_EQ(before + 1, timesAsked(1000)) << "the change ran once more and went on";
  settle();  // the home screen's own indicator goes once its panel is in
  EXPECT_EQ(0, scenes()->getIndicatorCount());
}

// ---- school resources ----

TEST_F(SceneInterceptTest, AnOutdatedSchoolMapDownloadsUnderItsPopupThenAsksForTheStatus) {
  announceSchool(3);
  storeVersion(kSchoolGroup, 1);
  // The first file is served at once and the second is slow, which gives the gauge time to show
  // the halfway value.
  const std::string first = serveFile("school_a.png", "A");
  // The second file comes late enough that the first one's save is seen even on a loaded machine.
  m_server.setReply("/files/school_b.png", LoopbackReply::slow(1.5, LoopbackReply::file("B")));
  m_server.setReply(pathOf(kEachGet),
                    LoopbackReply::json(schoolListReply(3, { first, m_server.url("/files/school_b.png") })));
  m_server.setReply(pathOf(131), LoopbackReply::json(apitest::okReply("\"placeInfoList\":[]")));

  ASSERT_TRUE(scenes()->changeScene(5000, false));
  CCBPartsDLPopup* popup = intercept()->getDownloadPopup();
  ASSERT_NE(nullptr, popup);
  const CCSize size = CCDirector::sharedDirector()->getWinSize();
  EXPECT_FLOAT_EQ(size.width / 2, popup->getPosition().x);
  // The centre is lowered by 20 points, and by a further 32 on the fixture's tall screen. The
  // normal-screen test expects the 20 alone.
  EXPECT_FLOAT_EQ(size.height / 2 - 20 - 32, popup->getPosition().y) << "a tall screen";
  EXPECT_EQ(1000, popup->getZOrder());
  // The popup hangs on the scene that is still running, since the school map is not opened until
  // the files are in.
  EXPECT_EQ(CCDirector::sharedDirector()->getRunningScene(), popup->getParent());
  ASSERT_NE(nullptr, popup->getGauge());
  EXPECT_EQ(75, popup->getGauge()->getValue()) << "the dummy progress while the list is asked for";

  // Collects each new gauge value once. The condition is evaluated again and again while waiting,
  // so it doubles as a sampler.
  std::vector<int> gauge;
  ASSERT_TRUE(runUntil([&] {
    // The popup is fetched anew on each pass, because it is gone once the download ends; a pointer
    // kept from the start would no longer be valid.
    if (intercept()->getDownloadPopup() && intercept()->getDownloadPopup()->getGauge()) {
      const int value = intercept()->getDownloadPopup()->getGauge()->getValue();
      if (gauge.empty() || gauge.back() != value) gauge.push_back(value);
    }
    // Waits for both the running scene and the manager's current id, as either alone may change
    // before the other.
    return runningSceneId() == 5000 && scenes()->getCurrentSceneId() == 5000;
  }));
  // One of two files gives 50. The dummy progress of 75 comes first, so the values do not simply
  // rise.
  EXPECT_NE(gauge.end(), std::find(gauge.begin(), gauge.end(), 50)) << "one of two files saved";
  EXPECT_EQ(100, gauge.back());
  EXPECT_EQ(3, Work::DownLoadWork::getCurrentResouceVer(kSchoolGroup));
  CCDictionary* asked = bodyOf(pathOf(kEachGet));
  ASSERT_NE(nullptr, asked);
  auto* versions = dynamic_cast<CCArray*>(asked->objectForKey("schoolVersionList"));
  ASSERT_NE(nullptr, versions) << "the school list is asked for by its own version list";
  EXPECT_EQ(1u, versions->count());
  // The school request shares its path with the general lists, so the absence of an image list
  // shows that it was not widened to other resources.
  EXPECT_EQ(nullptr, asked->objectForKey("imageVersionList"));
  EXPECT_TRUE(std::ifstream(Data::ResourceManager::sharedResourceManager()->getDefaultPath() + "school_b.png").good());
  EXPECT_EQ(nullptr, intercept()->getDownloadPopup());
  EXPECT_EQ(nullptr, intercept()->getDownloadWork());
  EXPECT_EQ(1u, m_server.sendCount(pathOf(131))) << "the map status, once the files are in";
  EXPECT_EQ(0, scenes()->getIndicatorCount());
}

TEST_F(SceneInterceptTest, TheSchoolPopupSitsTwentyPointsBelowTheMiddleOfANormalScreen) {
  CCEGLView::sharedOpenGLView()->setFrameSize(640, 960);
  // A design size of 320 by 480 gives a middle of 240, so the popup is expected at 220, without
  // the tall screen's extra 32 points.
  CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, 480, kResolutionShowAll);
  announceSchool(2);
  // The half-second delay keeps the list pending while the popup's position is read.
  m_server.setReply(pathOf(kEachGet), LoopbackReply::slow(0.5, LoopbackReply::json(schoolListReply(2, {}))));
  ASSERT_TRUE(scenes()->changeScene(7005, false));
  ASSERT_NE(nullptr, intercept()->getDownloadPopup());
  EXPECT_FLOAT_EQ(480 / 2 - 20, intercept()->getDownloadPopup()->getPosition().y);
  ASSERT_TRUE(landsOn(7005));
  EXPECT_EQ(2, Work::DownLoadWork::getCurrentResouceVer(kSchoolGroup)) << "an empty list still brings the version";
}

TEST_F(SceneInterceptTest, AnUpToDateSchoolMapOpensWithoutAPopup) {
  announceSchool(3);
  // The stored version equals the announced one, so the download step is passed over; the status
  // request is still served because the map asks for it.
  storeVersion(kSchoolGroup, 3);
  m_server.setReply(pathOf(131), LoopbackReply::json(apitest::okReply("\"placeInfoList\":[]")));
  scenes()->changeScene(5000, false);
  EXPECT_EQ(nullptr, intercept()->getDownloadPopup());
  ASSERT_TRUE(landsOn(5000));
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kEachGet)));
}

// ---- card images ----

TEST_F(SceneInterceptTest, OnlyTheMissingCardsOfTheResultAreDownloaded) {
  // Storing version 1 for card 2 counts it as present, so of the collected cards 1 and 2 only card
  // 1 should be in the request.
  Work::saveDownloadVersion(2, 1);
  intercept()->registerCardCollector(7008, [] { return std::vector<int> { 1, 2 }; });
  m_server.setReply(pathOf(kCardGet), LoopbackReply::json(cardReply(1, serveFile("card_1.png", "C1"))));
  ASSERT_TRUE(scenes()->changeScene(7008, false));
  ASSERT_TRUE(landsOn(7008));
  CCDictionary* body = bodyOf(pathOf(kCardGet));
  ASSERT_NE(nullptr, body);
  auto* sent = dynamic_cast<CCArray*>(body->objectForKey("cardIdList"));
  ASSERT_NE(nullptr, sent);
  EXPECT_EQ(1u, sent->count());
  EXPECT_TRUE(Work::DownloadCardWork::isResouceExist(1));
  // The change waited for the card and was then recorded once, not once before and once after the
  // download.
  EXPECT_EQ(1u, timesAsked(7008));
}

TEST_F(SceneInterceptTest, AFailedCardDownloadIsLoggedAndTheSceneOpens) {
  intercept()->registerCardCollector(7008, [] { return std::vector<int> { 1 }; });
  // The entry has neither a card id nor files, so the download step fails although the request
  // itself succeeded. This is a logged failure and not an error exit.
  m_server.setReply(pathOf(kCardGet), LoopbackReply::json(apitest::okReply("\"cardResourceList\":[{}]")));
  scenes()->changeScene(7008, false);
  ASSERT_TRUE(landsOn(7008));
  EXPECT_EQ(1u, logLinesContaining("Assert failed: CardDownloadCallback fail"));
  EXPECT_FALSE(Work::DownloadCardWork::isResouceExist(1));
}

TEST_F(SceneInterceptTest, AResultSceneWithoutACollectorOpensAtOnce) {
  // Having no collector for the scene counts as having no cards to fetch, so no request is sent.
  scenes()->changeScene(4005, false);
  ASSERT_TRUE(landsOn(4005));
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kCardGet)));
}

// Cards first, then the battle's stand images: the scene changes once, after both.
TEST_F(SceneInterceptTest, TheBattleSceneChangesOnceAfterTheCardsAndTheStandImages) {
  intercept()->registerCardCollector(6008, [] { return std::vector<int> { 1 }; });
  // Records how often the scene had been entered when the stand images were checked; the
  // collector's call is thereby placed in time without any waiting.
  std::vector<size_t> askedWhenStandImagesChecked;
  intercept()->registerStandImageCollector(6008, [&] {
    askedWhenStandImagesChecked.push_back(timesAsked(6008));
    return std::vector<SceneInterceptManager::StandImage> { { 10, 0, 0 } };
  });
  m_server.setReply(pathOf(kCardGet), LoopbackReply::json(cardReply(1, serveFile("card_1.png", "C1"))));
  // The delay leaves a gap after the cards in which a change made too early would be recorded,
  // giving a count above one.
  m_server.setReply(pathOf(kCharacterGet), LoopbackReply::slow(0.2, LoopbackReply::json(apitest::okReply())));
  ASSERT_TRUE(scenes()->changeScene(6008, false));
  ASSERT_TRUE(landsOn(6008));
  settle();
  EXPECT_EQ(1u, timesAsked(6008));
  // A single 0 means one check, made while the battle scene had not yet been entered.
  EXPECT_EQ((std::vector<size_t> { 0 }), askedWhenStandImagesChecked)
      << "checked after the cards, before the scene changed";
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kCharacterGet)));
  EXPECT_TRUE(Work::DownloadCardWork::isResouceExist(1));
  EXPECT_EQ(0, scenes()->getIndicatorCount());
}

TEST_F(SceneInterceptTest, TheCardSelectGachaFetchesItsCardListFirst) {
  Data::GachaGameDataStruct gacha;
  // The request takes its gacha id from this stored record, so it has to be there before the
  // change.
  gacha.gachaId = 31;
  Data::GameDataManager::sharedManager()->setGachaGameData(&gacha);
  m_server.setReply(pathOf(107), LoopbackReply::json(apitest::okReply(
                                     "\"requiredNumber\":3,\"mixerUserCardList\":[{\"userCardId\":\"uc-1\"}]")));
  ASSERT_TRUE(scenes()->changeScene(4800, false));
  EXPECT_EQ(107, intercept()->getLastApiKind());
  ASSERT_TRUE(landsOn(4800));
  EXPECT_EQ(31, apitest::numberOf(bodyOf(pathOf(107)), "gachaId"));
  // The same struct is filled again from the manager, so the card list checked below is the one
  // the answer stored.
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getGachaGameData(&gacha));
  EXPECT_EQ(3, gacha.mixerCardList.requiredNumber);
  EXPECT_EQ(1u, gacha.mixerCardList.mixerUserCardList.size());
}

// ---- error exits ----

TEST_F(SceneInterceptTest, ErrorExitsLeadByCodeThenByTheLastPrefetch) {
  struct Case {
    int code;
    int lastApiKind;
    int landing;
  };
  // 28130 and 28132 decide by the code alone, with no prefetch set. Code 1 has no exit of its own,
  // so the last prefetch decides: 107 leads to 4000, and 277 and 278 lead to 1000. With kind 0 the
  // exit is scene 2.
  const Case cases[] = { { 28130, 0, 30000 }, { 28132, 0, 1000 }, { 1, 107, 4000 },
                         { 1, 277, 1000 },    { 1, 278, 1000 },   { 1, 0, 2 } };
  // The room opens after its room get.
  m_server.setReply(pathOf(277), LoopbackReply::json(apitest::okReply()));
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.code) + "/" + std::to_string(test.lastApiKind));
    // Set anew for each case, so that the check after the callback sees it cleared every time.
    Data::GameDataManager::sharedManager()->setFromGachaResult(true);
    intercept()->setLastApiKind(test.lastApiKind);
    intercept()->callbackApiError(test.code, "通信に失敗しました");
    EXPECT_FALSE(Data::GameDataManager::sharedManager()->isFromGachaResult());
    settle();
    // Three of the landings are 1000, so the count is taken before the tap and compared with one
    // more afterwards.
    const size_t asked = timesAsked(test.landing);
    ASSERT_TRUE(tapNeutralButton());
    ASSERT_TRUE(runUntil([&] { return runningSceneId() == test.landing; }));
    // Runs on after the landing, so that a second change, if one were queued, would show in the
    // count and in the scene ids checked next.
    settle();
    EXPECT_EQ(asked + 1, timesAsked(test.landing));
    EXPECT_EQ(test.landing, runningSceneId());
    EXPECT_EQ(test.landing, scenes()->getCurrentSceneId());
    EXPECT_EQ(nullptr, openPopup());
  }
}

TEST_F(SceneInterceptTest, TheGachaListsErrorGoesBackToTheGachaTop) {
  // Here the error arrives through the real request, so the last prefetch is set by the change
  // itself and not by hand as in the table above.
  m_server.setReply(pathOf(107), LoopbackReply::json(apitest::codeReply(1, "\"errorMessage\":\"選べません\"")));
  scenes()->changeScene(4800, false);
  ASSERT_TRUE(runUntil([] { return openPopup() != nullptr; }));
  settle();
  ASSERT_TRUE(tapNeutralButton());
  settle();
  EXPECT_EQ(4000, runningSceneId());
  // The settle before this lets a repeated change show; the gacha top must have been entered once.
  EXPECT_EQ(1u, timesAsked(4000));
}

}  // namespace
}  // namespace intercepttest

namespace intercepttest {
namespace {

// The PvP playback's own collectors, over a stored record: both decks' cards and the picked
// back members, then the super-cooperation characters' stand images; the scene opens once.
TEST_F(SceneInterceptTest, ThePvpPlaybackFetchesBothDecksAndThePickedBackMembersThenOpensOnce) {
  Data::PvpGameData record;
  Work::PvpBattleCard own;
  own.cardId = 7101;
  Work::PvpBattleSubCard support;
  support.cardId = 7102;
  // The support card hangs below the main card, so the collector has to go down one level to find
  // 7102.
  own.pvpBattleSubCardList = { support };
  record.battleData.userPvpBattleDeck.mainPvpBattleCardList = { own };
  // The player's side gets two back members, so that the pick leaves one out; the other side has a
  // single one, 7202, which must then be the picked one.
  record.battleData.userPvpBattleDeck.subPvpCardList.resize(2);
  record.battleData.userPvpBattleDeck.subPvpCardList[0].cardId = 7103;
  record.battleData.userPvpBattleDeck.subPvpCardList[1].cardId = 7104;
  Work::PvpBattleCard theirs;
  theirs.cardId = 7201;
  record.battleData.targetUserPvpBattleDeck.mainPvpBattleCardList = { theirs };
  record.battleData.targetUserPvpBattleDeck.subPvpCardList.resize(1);
  record.battleData.targetUserPvpBattleDeck.subPvpCardList[0].cardId = 7202;
  MSuperCooperationSkillSerif line;
  line.characterId = 31;
  line.poseType = 2;
  // Two lines of the same character and pose are stored, yet one character request is expected.
  record.battleData.superCooperationSerifMap[1] = { line, line };
  // The collectors read the stored record when the scene is changed, so it has to be in place
  // before then.
  Data::GameDataManager::sharedManager()->setPvpGameData(&record);
  PvpBattleResources::registerWith(intercept());
  m_server.setReply(pathOf(kCardGet), LoopbackReply::json(apitest::okReply("\"cardResourceList\":[]")));
  m_server.setReply(pathOf(kCharacterGet), LoopbackReply::json(apitest::okReply()));

  ASSERT_TRUE(scenes()->changeScene(6008, false));
  ASSERT_TRUE(landsOn(6008));
  settle();
  EXPECT_EQ(1u, timesAsked(6008));
  Data::PvpGameData picked;
  // The pick is written back to the stored record, so the test reads it from there and needs no
  // fixed choice.
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getPvpGameData(&picked));
  const int ownBack = picked.battleData.userPvpBattleDeck.subPvpCardList.at(picked.playerBackMemberIndex).cardId;
  // Follows from the pick: if 7103 was chosen, 7104 must not be asked for, and the other way
  // round.
  const int otherBack = ownBack == 7103 ? 7104 : 7103;
  ASSERT_EQ(1u, m_server.sendCount(pathOf(kCardGet)));
  std::string cards;
  for (const testsupport::LoopbackRequest& request : m_server.requests()) {
    if (request.path == pathOf(kCardGet)) cards = request.body;
  }
  // Covers the main card, its support card and the picked back member, then the same for the
  // opponent, who has no support card. The ids are searched as text in the body, which works
  // because none of them is part of another.
  for (int id : { 7101, 7102, ownBack, 7201, 7202 }) {
    EXPECT_NE(std::string::npos, cards.find(std::to_string(id))) << id << " in " << cards;
  }
  EXPECT_EQ(std::string::npos, cards.find(std::to_string(otherBack))) << "the back member not picked";
  ASSERT_EQ(1u, m_server.sendCount(pathOf(kCharacterGet)));
  // The request count above is 1, so this loop checks one body, which must name character 31 from
  // the stored lines.
  for (const testsupport::LoopbackRequest& request : m_server.requests()) {
    if (request.path != pathOf(kCharacterGet)) continue;
    EXPECT_NE(std::string::npos, request.body.find("31")) << request.body;
  }
}

}  // namespace
}  // namespace intercepttest
