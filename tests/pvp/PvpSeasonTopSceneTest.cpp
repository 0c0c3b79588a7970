// @file The season PvP top against a loopback server on the development layouts: the first
// content chosen from the previous scene, the music by season phase, the arrival (rank-down,
// reward popup, first-visit tutorial), the battle button with and without points, the child
// views and the way back, and the view stored on exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsPagerTutorial.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItem.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpSeasonRankBG.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonSelectTargerUser.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopButtons.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopView.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonBtnBattleStart.h"
#include "Classes/ccb/parts/pvpSeason/ranking/CCBPartsPvpSeasonRankingList.h"
#include "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardList.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/pvpSeason/CCBScenePvpSeasonTop.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/popup/PopupPanels.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpSeasonWork.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/common/MConfig.h"
#include "data/master/event/MEvent.h"
#include "data/master/pvp/MPvpRank.h"
#include "data/master/pvp/MSeasonPvp.h"
#include "data/master/pvp/MSeasonPvpRank.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserConsumeItemExpire.h"
#include "data/user/IUserMoney.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "middleware/sound/SoundSettings.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SoundRecorder.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using apitest::okReply;
using testsupport::LoopbackReply;
using Top = CCBScenePvpSeasonTop;
using Entry = PvpSeasonTopEntry;

// Requests are matched against these paths as whole strings, in the reply source and in
// requestsTo(), so the trailing slash counts.
constexpr const char* kMatchingPath = "/pvp/targets/matching2/";
constexpr const char* kItemUsePath = "/user/item/use/";
// Used for the config row that the game reads and for the time arithmetic in setPoints(), so both
// sides convert points to seconds at the same rate.
constexpr int kRecoverySeconds = 600;
// The player, user 9, stands before the computer opponent, user 8, so a test can tell the list's
// own sorting from the order of the answer.
constexpr const char* kMatchingAnswer =
    "\"pvpBattleType\":5,\"ratingCount\":120,\"rank\":42,\"matchingPvpTargetUserList\":["
    "{\"userId\":9,\"name\":\"相手\",\"npc\":false},{\"userId\":8,\"name\":\"見習い\",\"npc\":true}]";
// The three lists hold one, two and no entries, so an answer stored under the wrong list shows up
// in the counts.
constexpr const char* kRankingAnswer =
    "\"seasonPvpTopRankingUserList\":[{\"rankingUser\":{\"userId\":31,\"rank\":1}}],"
    "\"seasonPvpNearRankingUserList\":[{\"rankingUser\":{\"userId\":32,\"rank\":5}},"
    "{\"rankingUser\":{\"userId\":33,\"rank\":6}}],\"seasonPvpGuildRankingUserList\":[]";

Data::GameDataManager* gameData() { return Data::GameDataManager::sharedManager(); }

// Reads the manager afresh on each call, so a test has to call it again after the scene has acted;
// a record taken earlier does not show the change.
Data::PvpGameData storedRecord() {
  Data::PvpGameData record;
  gameData()->getPvpGameData(&record);
  return record;
}

void store(const Data::PvpGameData& record) { gameData()->setPvpGameData(&record); }

// The offset is in seconds from the present Japanese time: at(-86400) is this time yesterday,
// at(86400) this time tomorrow.
std::string at(long offset) { return ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() + offset); }

// SetUp() leaves a player with full points, a finished first visit, no season and no items. A test
// changes what it needs and then calls open(). Adding the scene runs the arrival at once, so
// whatever the arrival reads has to be in place before that call.
class PvpSeasonTopSceneTest : public apitest::ApiTest {
 protected:
  // The order matters: the base fixture comes first because the sandbox and the server are used
  // below, and the tables have to exist before the config rows go in.
  void SetUp() override {
    apitest::ApiTest::SetUp();
    CCEGLView::sharedOpenGLView()->setFrameSize(640, 1136);
    // The device holds every data version the answers announce, so no answer starts a download.
    for (int kind : { Data::OResouceData::kMasterData, Data::OResouceData::kImageResource,
                      Data::OResouceData::kSoundResource, Data::OResouceData::kCcbiResource }) {
      ODLResourceVer row;
      row.resouceType = kind;
      row.version = 1000;
      Data::OtherDataManager::sharedManager()->getOResouceData()->setODLResourceVer(row);
    }
    std::string failed;
    // The layouts have to be on disk before open() loads the scene. A failure here is fatal, and
    // googletest then skips the test body.
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    // The tables start empty, and that is a state the tests rely on: without an MSeasonPvp row no
    // season runs, and without an IUserConsumeItem row the battle button leads to the shop popup.
    for (auto create : { &testsupport::createMasterTable<IUserCard>, &testsupport::createMasterTable<IUserMoney>,
                         &testsupport::createMasterTable<IUserConsumeItem>,
                         &testsupport::createMasterTable<IUserConsumeItemExpire>,
                         &testsupport::createMasterTable<MConfig>, &testsupport::createMasterTable<MEvent>,
                         &testsupport::createMasterTable<MPvpRank>, &testsupport::createMasterTable<MSeasonPvp>,
                         &testsupport::createMasterTable<MSeasonPvpRank> }) {
      create();
    }
    popupstest::writePopupFrames(m_sandbox.bundle());
    PopupPanels::add(PopupPanels::kPvpSelectItem, &CCBPartsContainerPvpSelectItem::makePanel);
    // The maximum of 5 is repeated as a literal in setPoints(); a change to one needs the other.
    config("PVP_OFFENSE_MAX_POINT", 5);
    config("PVP_OFFENSE_COUNT_RECOVERY_SECONDS", kRecoverySeconds);
    setScene(Top::kSceneId);
    // Each request succeeds by default, but only the matching and the ranking carry data. An item
    // use therefore gets a bare success with no new point count, which is why the item test sets
    // the points itself afterwards.
    m_server.setReplySource([](const testsupport::LoopbackRequest& request) {
      if (request.path == kMatchingPath) return LoopbackReply::json(okReply(kMatchingAnswer));
      if (request.path == pathOf(Work::PvpSeasonWork::kApiRanking)) return LoopbackReply::json(okReply(kRankingAnswer));
      return LoopbackReply::json(okReply());
    });
    // The first visit is over unless a test says otherwise.
    CCUserDefault::sharedUserDefault()->setBoolForKey(Top::kFirstVisitKey, true);
    // Full points let the battle button go straight to the matching; tests of the item and shop
    // popups lower them to 0.
    setPoints(5);
  }
  // The game data sits in a shared manager that outlives the fixture, so it is cleared here to
  // keep a record from reaching the next test.
  void TearDown() override {
    Data::GameDataManager::clearAll();
    apitest::ApiTest::TearDown();
  }

  static void config(const char* key, int value) {
    testsupport::insertMaster("MConfig", { { "configKeyType", key }, { "value", std::to_string(value) } });
  }
  // Points are kept as the moment when all five will be back, not as a count. With 600 seconds a
  // point, 5 points give now, 1 point gives now + 2400 and 0 points give now + 3000.
  static void setPoints(int points) {
    gameData()->setPvpBpMaxRecoveryTime(now() + (5 - points) * kRecoverySeconds);
  }
  // The row belongs to the current user, and item 4 is the id that the tests later pass to
  // selectUseItemId().
  static void giveBpItems(int count) {
    testsupport::insertMaster("IUserConsumeItem", { { "userId", std::to_string(Work::MyUserWork::getUserId()) },
                                                    { "itemId", "4" }, { "count", std::to_string(count) } });
  }
  // The season runs from yesterday to tomorrow, and its public period reaches one day further on
  // both sides, so the present lies well inside both.
  static void runningSeason(int seasonId) {
    testsupport::insertMaster("MSeasonPvp", { { "seasonPvpId", std::to_string(seasonId) },
                                              { "name", "開発シーズン" },
                                              { "startDatetime", at(-86400) }, { "endDatetime", at(86400) },
                                              { "publicStartDatetime", at(-2 * 86400) },
                                              { "publicEndDatetime", at(2 * 86400) } });
  }

  // Entered as if coming from `previous`; the running scene runs the arrival as it is added.
  Top* open(int previous = 1000) {
    // Set before the scene is loaded and added, because the arrival picks its first content by
    // this id.
    SceneManager::getInstance()->setPreviousSceneId(previous);
    auto* top = dynamic_cast<Top*>(Util::loadCustomParts("CCBScenePvpSeasonTop", CCBScenePvpSeasonTopBuilderLoader::loader()));
    // A failed load, or a root of another class, gives null, so each caller asserts on the result
    // before using it.
    if (!top) return nullptr;
    scene()->addChild(top);
    return top;
  }
  // Looks at the direct children of the running scene. Popups and the tutorial hang there and not
  // under the top, so removing the top does not remove them.
  CCNode* child(int tag) const { return scene()->getChildByTag(tag); }
  // Null both when no child has the tag and when the child is not a popup, since dynamic_cast
  // passes null through.
  CCBPartsPopupMaster* popup(int tag) const { return dynamic_cast<CCBPartsPopupMaster*>(child(tag)); }
  // Counts what the server has logged since the last clearLog(), by exact path.
  size_t requestsTo(const std::string& path) const {
    size_t count = 0;
    for (const auto& request : m_server.requests()) count += request.path == path ? 1 : 0;
    return count;
  }
  // A missing header or label gives an empty string, so the comparison in the test fails with a
  // readable message instead of crashing.
  static std::string title(Top* top) {
    CCBPartsInnerHeader* header = top->getInnerHeader();
    return header && header->getLabelHeader() ? header->getLabelHeader()->getString() : "";
  }
  // A missing header or button counts as not shown.
  static bool backShown(Top* top) {
    CCBPartsInnerHeader* header = top->getInnerHeader();
    return header && header->getBackButton() && header->getBackButton()->isVisible();
  }
  // The blur is read from the visibility of the background's blur node; a missing background or
  // node counts as not blurred.
  static bool blurred(Top* top) {
    CCBPartsPvpSeasonRankBG* background = top->getRankBG();
    return background && background->getBlurNode() && background->getBlurNode()->isVisible();
  }
  // Searches one level only and returns the first child of type T. A null node gives null, and so
  // does a node without a child array, which the loop condition checks because getChildren() may
  // return null.
  template <class T>
  static T* firstChildOf(CCNode* node) {
    CCArray* children = node ? node->getChildren() : nullptr;
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* found = dynamic_cast<T*>(children->objectAtIndex(i))) return found;
    }
    return nullptr;
  }
  // Walks from the page through its button row to the control itself. Any missing link gives null,
  // so the test needs a single assertion before it taps.
  static CCControlButton* battleButton(Top* top) {
    CCBPartsPvpSeasonTopView* page = top->getPage();
    CCBPartsPvpSeasonTopButtons* buttons = page ? page->getButtons() : nullptr;
    CCBPartsPvpSeasonBtnBattleStart* start = buttons ? buttons->getBattleStartButton() : nullptr;
    return start ? start->getButton() : nullptr;
  }
};

// Each case opens a new top and removes it at the end. The removal is part of the check, since
// leaving the scene is what writes the last view.
TEST_F(PvpSeasonTopSceneTest, TheFirstContentFollowsThePreviousSceneTheStoredViewAndTheResumeFlag) {
  struct Case {
    int previous;
    int storedView;
    bool resume;
    int viewState;         // after the answers
    const char* request;   // the one request sent, or null
    bool rankingTabReset;
  };
  // With the resume flag set, 2250 reopens the opponents from the stored answer, while 6002 asks
  // for a new matching. 30000 brings back a stored ranking but not stored opponents; 1003 and 2300
  // do the reverse. 1000 leads to the page even with the flag set and opponents stored.
  const Case cases[] = {
    { 2250, 0, true, Entry::kViewTargets, nullptr, true },
    { 6002, 0, true, Entry::kViewTargets, kMatchingPath, true },
    { 30000, Entry::kViewRanking, false, Entry::kViewRanking, "ranking", false },
    { 30000, Entry::kViewTargets, false, Entry::kViewPage, nullptr, true },
    { 1003, Entry::kViewTargets, false, Entry::kViewTargets, nullptr, true },
    { 2300, Entry::kViewTargets, false, Entry::kViewTargets, nullptr, true },
    { 2300, Entry::kViewRanking, false, Entry::kViewPage, nullptr, true },
    { 2250, 0, false, Entry::kViewPage, nullptr, true },
    { 1000, Entry::kViewTargets, true, Entry::kViewPage, nullptr, true },
  };
  const std::string rankingPath = pathOf(Work::PvpSeasonWork::kApiRanking);
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.previous) + ", stored view " + std::to_string(c.storedView));
    // The request count below is a total, so the requests of the previous case have to go first.
    m_server.clearLog();
    Data::PvpGameData record;
    record.seasonTopResumeFlg = c.resume;
    record.matchingData.matchingPvpTargetUserList.resize(1);
    // User 77 does not occur in the server's matching answer, which holds 9 and 8, so finding 77
    // afterwards proves that the stored list was used.
    record.matchingData.matchingPvpTargetUserList[0].userId = 77;
    store(record);
    gameData()->m_pvpSeasonTopLastView = c.storedView;
    // 2001 differs from the reset value 2000, so a reset can be seen; only the return to the
    // ranking keeps it.
    gameData()->m_pvpSeasonRankingTab = 2001;
    Top* top = open(c.previous);
    ASSERT_NE(nullptr, top);
    pump(3);
    // The word ranking in the table is a marker for the path that pathOf() builds; other entries
    // are used as they stand.
    const std::string request = c.request ? (std::string(c.request) == "ranking" ? rankingPath : c.request) : "";
    // The total and the count for the path work together: one request was sent, and it was the
    // expected one.
    EXPECT_EQ(c.request ? 1u : 0u, m_server.requestCount());
    if (c.request) {
      EXPECT_EQ(1u, requestsTo(request));
    }
    EXPECT_EQ(c.viewState, top->getViewState());
    // The three views that are not the page share one look: the background is blurred and the
    // scrolling page is hidden.
    EXPECT_EQ(c.viewState != Entry::kViewPage, blurred(top));
    EXPECT_EQ(c.viewState != Entry::kViewPage, !top->getScrollTemplateView()->isVisible());
    EXPECT_EQ(c.viewState == Entry::kViewTargets, top->getTargetList() != nullptr);
    EXPECT_EQ(c.rankingTabReset ? 2000 : 2001, gameData()->m_pvpSeasonRankingTab);
    if (c.previous == 2250 || c.previous == 6002) {
      EXPECT_FALSE(storedRecord().seasonTopResumeFlg) << "the resume flag is used up";
    }
    if (c.viewState == Entry::kViewTargets && !c.request) {
      ASSERT_EQ(1u, storedRecord().matchingData.matchingPvpTargetUserList.size());
      EXPECT_EQ(77, storedRecord().matchingData.matchingPvpTargetUserList[0].userId) << "the stored answer is kept";
    }
    // The view is stored on exit, so the removal has to come before the check. It also empties the
    // scene for the next case.
    top->removeFromParent();
    EXPECT_EQ(c.viewState, gameData()->m_pvpSeasonTopLastView) << "the view is stored on exit";
  }
}

// Both arrivals use the same stored rank and differ in the season row alone, so the music can be
// traced to the running season.
TEST_F(PvpSeasonTopSceneTest, TheRunningSeasonPlaysItsRankMusicAndNoSeasonChangesNothing) {
  testsupport::SoundRecorder sound;
  sound.setDefaultLength(engine::SoundSettings::kEndless);
  Data::PvpGameData record;
  record.topData.seasonPvpInfo.seasonPvpRank = 15;  // background 3
  store(record);
  Top* top = open();
  ASSERT_NE(nullptr, top);
  EXPECT_EQ(0u, sound.audio().count("playBackgroundMusic"));
  top->removeFromParent();

  runningSeason(1);
  top = open();
  ASSERT_NE(nullptr, top);
  ASSERT_NE(nullptr, top->getRankBG());
  // Rank 15 selects background 3, and the same number ends the music's file name.
  EXPECT_EQ(3, top->getRankBG()->getMusicNumber());
  EXPECT_EQ("bgm_pvpseason_top_rank_3.mp3", SoundManager::sharedSoundManager()->getPlayingBgm());
  EXPECT_EQ("対抗戦", title(top));
  EXPECT_FALSE(backShown(top));
}

TEST_F(PvpSeasonTopSceneTest, ADemotionAndAPendingRewardHoldTheTutorialBackUntilTheNextVisit) {
  // Undoes the finished first visit from SetUp(), so this arrival would be due to show the
  // tutorial.
  CCUserDefault::sharedUserDefault()->setBoolForKey(Top::kFirstVisitKey, false);
  config("SEASON_PVP_TUTORIAL_COUNT", 3);
  Data::PvpGameData record;
  // The type is a fixed character array, so snprintf limits the copy to its size and ends it with
  // a zero.
  std::snprintf(record.topData.pvpUser.promotionDemotionType, sizeof record.topData.pvpUser.promotionDemotionType,
                "%s", "DEMOTION");
  record.topData.pvpRewardList.push_back({ 1, 2, 3, 4 });
  store(record);
  testsupport::SoundRecorder sound;
  Top* top = open();
  ASSERT_NE(nullptr, top);
  EXPECT_EQ(1u, top->getRankDownNode()->getChildrenCount());
  // The names are kept in a local because std::find and the comparison need iterators from one and
  // the same vector.
  const std::vector<std::string> effects = sound.effectFileNames();
  EXPECT_NE(effects.end(), std::find(effects.begin(), effects.end(), "se_2048.mp3"));
  CCBPartsPopupMaster* reward = popup(Top::kRewardPopupTag);
  ASSERT_NE(nullptr, reward);
  EXPECT_STREQ("報酬獲得", reward->getTitleLabel()->getString());
  EXPECT_EQ(nullptr, child(Top::kTutorialTag));
  // The first visit is not used up while the tutorial is held back; otherwise the second arrival
  // below would not show it.
  EXPECT_FALSE(CCUserDefault::sharedUserDefault()->getBoolForKey(Top::kFirstVisitKey, false));
  // The popup is a child of the running scene, so it needs its own removal besides that of the
  // top.
  reward->removeFromParent();
  top->removeFromParent();

  record.topData.pvpRewardList.clear();
  // A zero in the first place makes the type an empty string, and the rank-down node then stays
  // empty on the next arrival.
  record.topData.pvpUser.promotionDemotionType[0] = '\0';
  store(record);
  top = open();
  ASSERT_NE(nullptr, top);
  EXPECT_EQ(0u, top->getRankDownNode()->getChildrenCount());
  auto* pager = dynamic_cast<CCBPartsPagerTutorial*>(child(Top::kTutorialTag));
  ASSERT_NE(nullptr, pager);
  EXPECT_EQ(3, pager->getPageCount());
  // The search text includes the quotation marks, so it matches this whole file name and not a
  // longer one that contains it.
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("\"ui_tutorial_pvp_001.png\""))
      << "the first page shows the first image";
  EXPECT_FLOAT_EQ(Top::kTutorialY, pager->getPositionY());
  EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey(Top::kFirstVisitKey, false));
  // Closing goes through the top, which takes the pager off the running scene itself.
  top->closeBtnClickCallback();
  EXPECT_EQ(nullptr, child(Top::kTutorialTag));
}

// No SEASON_PVP_TUTORIAL_COUNT row is added here, so the count is missing and the pager gets no
// pages. It still opens, logs its text once and uses up the first visit.
TEST_F(PvpSeasonTopSceneTest, WithNoTutorialCountThePagerOpensWithNoImages) {
  CCUserDefault::sharedUserDefault()->setBoolForKey(Top::kFirstVisitKey, false);
  store({});
  // The log may already hold this text, so the check below compares against the count taken before
  // the arrival.
  const size_t asserts = engine::LogRecorder::getInstance()->countContaining(CCBPartsPagerTutorial::kNoImagesText);
  Top* top = open();
  ASSERT_NE(nullptr, top);
  auto* pager = dynamic_cast<CCBPartsPagerTutorial*>(child(Top::kTutorialTag));
  ASSERT_NE(nullptr, pager);
  EXPECT_EQ(0, pager->getPageCount());
  EXPECT_EQ(asserts + 1, engine::LogRecorder::getInstance()->countContaining(CCBPartsPagerTutorial::kNoImagesText));
  EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey(Top::kFirstVisitKey, false));
}

TEST_F(PvpSeasonTopSceneTest, TheBattleButtonSlidesThePageOutAndTheMatchingOpensTheOpponentList) {
  store({});
  Top* top = open();
  ASSERT_NE(nullptr, top);
  testsupport::advanceFrames(2);
  CCControlButton* button = battleButton(top);
  ASSERT_NE(nullptr, button);
  testsupport::TouchSimulator().tap(button);
  // The slide starts with the tap itself: no pump has run yet, so the answer cannot be the cause.
  EXPECT_TRUE(top->getPage()->isSliding());
  // pump() lets the request and its answer through; the seconds after it let the slide reach its
  // full distance.
  pump(3);
  testsupport::advanceSeconds(0.2f);
  EXPECT_FLOAT_EQ(CCBPartsPvpSeasonTopView::kSlideDistance, top->getPage()->getMoveNode()->getPositionX());
  ASSERT_EQ(1u, requestsTo(kMatchingPath));
  EXPECT_EQ(Entry::kViewTargets, top->getViewState());
  EXPECT_EQ("対戦相手選択", title(top));
  EXPECT_TRUE(backShown(top));
  EXPECT_TRUE(blurred(top));
  ASSERT_NE(nullptr, top->getTargetList());
  const Data::PvpGameData record = storedRecord();
  EXPECT_EQ(5, record.matchingData.pvpBattleType);
  EXPECT_EQ(120, record.matchingData.ratingCount);
  EXPECT_EQ(42, record.matchingData.rank);
  ASSERT_EQ(2u, record.matchingData.matchingPvpTargetUserList.size());
  // The answer names user 9 before user 8. Finding 8 at index 0 shows that the sorted order goes
  // back into the record, so positions in the list and in the record agree.
  EXPECT_EQ(8, record.matchingData.matchingPvpTargetUserList[0].userId) << "the list writes the computer first";
}

// With no points and two items the battle button offers the items first. The path is then choice,
// item request, used popup, its closing, and only then the matching.
TEST_F(PvpSeasonTopSceneTest, AfterAnItemUseTheMatchingWaitsForTheUsedPopupToClose) {
  store({});
  setPoints(0);
  giveBpItems(2);
  Top* top = open();
  ASSERT_NE(nullptr, top);
  top->onBattleStartCallback();
  CCBPartsPopupMaster* items = popup(Top::kItemPopupTag);
  ASSERT_NE(nullptr, items);
  EXPECT_EQ(nullptr, popup(Top::kShopPopupTag));
  top->pressedPopupPositiveButton(items);
  pump(3);
  EXPECT_EQ(0u, m_server.requestCount()) << "nothing chosen: no use of item 0";
  top->selectUseItemId(4, 1);
  // The neutral button drops the choice made just before, so the positive button that follows has
  // nothing to use.
  top->pressedPopupNeutralButton(items);
  top->pressedPopupPositiveButton(items);
  pump(3);
  EXPECT_EQ(0u, m_server.requestCount()) << "the neutral button cleared the choice";

  top->selectUseItemId(4, 1);
  top->pressedPopupPositiveButton(items);
  pump(3);
  ASSERT_EQ(1u, requestsTo(kItemUsePath));
  CCBPartsPopupMaster* used = popup(Top::kUsedPopupTag);
  ASSERT_NE(nullptr, used);
  EXPECT_STREQ("使用しました", used->getContainerStringLabel()->getString());
  EXPECT_EQ(0u, requestsTo(kMatchingPath)) << "not while the used popup is up";

  // The canned answer to the item use carries no points, so the gained point is set by hand before
  // the popup's closing leads to the matching.
  setPoints(1);
  // Reports the end of the popup's closing animation directly, so the test need not play it.
  top->endRemovePopupAnimation(used, PopupMasterTypes::kNeutral);
  pump(3);
  EXPECT_EQ(1u, requestsTo(kMatchingPath));
  EXPECT_NE(nullptr, top->getTargetList());
}

// The item table is left empty, so the battle button has nothing to offer and opens the shop popup
// without a request.
TEST_F(PvpSeasonTopSceneTest, WithoutPointsOrItemsTheShopPopupLeadsToTheShop) {
  store({});
  setPoints(0);
  Top* top = open();
  ASSERT_NE(nullptr, top);
  top->onBattleStartCallback();
  CCBPartsPopupMaster* shop = popup(Top::kShopPopupTag);
  ASSERT_NE(nullptr, shop);
  EXPECT_EQ(0u, m_server.requestCount());
  top->pressedPopupPositiveButton(shop);
  EXPECT_EQ(1, gameData()->getShopGameData());
  // The scene change is read from the last id in the scene history.
  EXPECT_EQ(10110, SceneManager::getInstance()->getHistory().ids().back());
}

// An error code shows the message sent by the server; a dropped connection has no message, so the
// fixed text for a connection error appears.
TEST_F(PvpSeasonTopSceneTest, AFailedItemUseShowsItsMessage) {
  struct Case {
    LoopbackReply reply;
    const char* message;
  };
  const Case cases[] = {
    { LoopbackReply::json(apitest::codeReply(22001, "\"errorMessage\":\"使えません\"")), "使えません" },
    { LoopbackReply::dropped(), "通信エラーです。" },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    store({});
    setPoints(0);
    giveBpItems(1);
    Top* top = open();
    ASSERT_NE(nullptr, top);
    // Replaced only after the arrival, so the failure can meet nothing but the item use. The case
    // is captured by reference, and the array outlives the loop.
    m_server.setReplySource([&c](const testsupport::LoopbackRequest&) { return c.reply; });
    // The choice is made before the popup opens and still counts when its positive button is
    // pressed.
    top->selectUseItemId(4, 1);
    top->onBattleStartCallback();
    top->pressedPopupPositiveButton(popup(Top::kItemPopupTag));
    pump(8);
    EXPECT_EQ(nullptr, popup(Top::kUsedPopupTag));
    bool shown = false;
    // The test has no tag for the message popup, so it goes through the children of the scene and
    // compares their texts.
    CCArray* children = scene()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      auto* message = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i));
      CCLabelTTF* text = message ? message->getContainerStringLabel() : nullptr;
      shown = shown || (text && std::string(text->getString()) == c.message);
    }
    EXPECT_TRUE(shown);
    // Takes away the top together with its popups, so the next case cannot find a message left
    // over from this one.
    scene()->removeAllChildren();
  }
}

TEST_F(PvpSeasonTopSceneTest, TheRankingAndRewardViewsOpenInTheContainerAndBackReturnsThePage) {
  store({});
  Top* top = open();
  ASSERT_NE(nullptr, top);
  top->rankingClickCallback();
  // The blur comes with the click, before the ranking has been answered; the view state is checked
  // after the pump.
  EXPECT_TRUE(blurred(top));
  pump(3);
  EXPECT_EQ(Entry::kViewRanking, top->getViewState());
  EXPECT_EQ("シーズンランキング", title(top));
  EXPECT_TRUE(backShown(top));
  EXPECT_NE(nullptr, firstChildOf<CCBPartsPvpSeasonRankingList>(top->getChildContainer()));
  const Data::PvpGameData record = storedRecord();
  EXPECT_EQ(1u, record.seasonRankingData.seasonPvpTopRankingUserList.size());
  EXPECT_EQ(2u, record.seasonRankingData.seasonPvpNearRankingUserList.size());
  EXPECT_EQ(0u, record.seasonRankingData.seasonPvpGuildRankingUserList.size());

  // Back through the header's button: the page returns 0.1 s later.
  testsupport::TouchSimulator().tap(top->getInnerHeader()->getBackButton());
  EXPECT_EQ(Entry::kViewRanking, top->getViewState());
  testsupport::advanceSeconds(0.15f);
  EXPECT_EQ(Entry::kViewPage, top->getViewState());
  EXPECT_EQ(0u, top->getChildContainer()->getChildrenCount());
  EXPECT_EQ("対抗戦", title(top));
  EXPECT_FALSE(backShown(top));
  EXPECT_FALSE(blurred(top));
  EXPECT_TRUE(top->getScrollTemplateView()->isVisible());

  top->rewardClickCallback();
  // The reward view opens within the call, with no pump between, unlike the ranking.
  EXPECT_EQ(Entry::kViewReward, top->getViewState());
  EXPECT_EQ("報酬一覧", title(top));
  EXPECT_TRUE(blurred(top));
  EXPECT_NE(nullptr, firstChildOf<CCBPartsPvpSeasonRewardList>(top->getChildContainer()));
  // While the page slides, back does nothing.
  top->getPage()->partsAnim(false);
  top->backButtonClicked(nullptr);
  // The wait is longer than the 0.1 s that a return takes, so an unchanged view means that the
  // press was ignored and not merely late.
  testsupport::advanceSeconds(0.15f);
  EXPECT_EQ(Entry::kViewReward, top->getViewState());
}

TEST_F(PvpSeasonTopSceneTest, BackFromTheVersusPanelReturnsToTheOpponentList) {
  Data::PvpGameData record;
  // The resume flag and the stored opponent open the list at once from 2250, with no matching
  // request.
  record.seasonTopResumeFlg = true;
  record.matchingData.matchingPvpTargetUserList.resize(1);
  record.matchingData.matchingPvpTargetUserList[0].userId = 9;
  store(record);
  Top* top = open(2250);
  ASSERT_NE(nullptr, top);
  testsupport::advanceFrames(70);
  CCBPartsPvpSeasonSelectTargerUser* list = top->getTargetList();
  ASSERT_NE(nullptr, list);
  list->targetUserClickCallback(0);
  testsupport::advanceSeconds(0.2f);
  EXPECT_EQ(Entry::kViewPrepare, top->getViewState());
  EXPECT_EQ("対戦準備", title(top));
  EXPECT_TRUE(backShown(top));
  EXPECT_TRUE(blurred(top));
  // The view is already the versus panel after 0.2 s, but the blur stays until the panel has
  // settled.
  testsupport::advanceSeconds(1.0f);
  EXPECT_FALSE(blurred(top)) << "the versus panel settled";

  testsupport::TouchSimulator().tap(top->getInnerHeader()->getBackButton());
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ(Entry::kViewTargets, top->getViewState());
  EXPECT_EQ("対戦相手選択", title(top));
  EXPECT_TRUE(blurred(top));
  // Compares pointers: the list from before the pick is still in use and was not built again.
  EXPECT_EQ(list, top->getTargetList()) << "the list stays";
}

}  // namespace
