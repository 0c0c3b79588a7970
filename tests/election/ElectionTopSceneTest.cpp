// @file The election top on the development layouts over loopback: the opening view and tab, the student list's sorts and pages, the ranking's lists and notices, and the daily prediction.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ElectionWork/ElectionWork.h"
#include "Classes/ccb/parts/common/CCBPartsPagerCircle.h"
#include "Classes/ccb/parts/election/CCBPartsElectionBannerList.h"
#include "Classes/ccb/parts/election/CCBPartsElectionDailyPrefigureContainer.h"
#include "Classes/ccb/parts/election/CCBPartsElectionDailyPrefigureResultContainer.h"
#include "Classes/ccb/parts/election/ElectionPrefigureRules.h"
#include "Classes/ccb/parts/election/CCBPartsElectionPlate.h"
#include "Classes/ccb/parts/election/CCBPartsElectionPodium.h"
#include "Classes/ccb/parts/election/CCBPartsElectionTabRanking.h"
#include "Classes/ccb/parts/election/CCBPartsElectionTabVote.h"
#include "Classes/ccb/parts/election/cell/CCBPartsCellElectionCharacter.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/election/CCBSceneElectionTop.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/character/MCharacter.h"
#include "data/master/common/MBanner.h"
#include "data/master/election/MElectionDailyRankingPrefigure.h"
#include "data/master/election/MElectionEvent.h"
#include "data/master/event/MEvent.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"
#include "engine/scene/CCMenuItemSprite.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/election/ElectionSceneKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace electiontest {
namespace {

using PopupMasterTypes::kNeutral;
using PopupMasterTypes::kPositive;
using testsupport::LoopbackReply;

// `pathOf` turns this id into the path at which the prediction's answer is set and its sends are
// counted.
constexpr int kPrefigure = 267;

std::string at(long offset) { return gameTimeFromNow(offset); }
std::string reply(const std::string& members) { return replyAtGameTime(members); }

// Opens the whole screen on the development layouts with the server's answers given by the test. A
// test builds its data with `election`, adds any further master rows it needs and only then calls
// `open`.
class ElectionTopSceneTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    // The scene table is shared, so it is made anew for each test and destroyed again in
    // `TearDown`.
    SceneConst::destroyInstance();
    SceneConst::createInstance()->create();
    std::string failed;
    // The layouts go into the sandbox's bundle before any screen is loaded from it.
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    setScene(0);
    for (auto create : { &testsupport::createMasterTable<MCharacter>, &testsupport::createMasterTable<MEvent>,
                         &testsupport::createMasterTable<MElectionEvent>,
                         &testsupport::createMasterTable<MElectionDailyRankingPrefigure> }) {
      create();
    }
    // Needs the event table created just above.
    insertRunningElection();
  }
  void TearDown() override {
    // The scene goes first, so that no screen is left in it when the stored election is cleared.
    // That data is shared and would otherwise reach the next test.
    testsupport::resetScene();
    Data::GameDataManager::sharedManager()->clearAll();
    apitest::ApiTest::TearDown();
    SceneConst::destroyInstance();
  }

  // `count` students: rank i, phonetic name by id, attribute 1 to 3 in turn, upPoint 100 - i.
  static Data::ElectionGameData election(int count) {
    Data::ElectionGameData made;
    for (int i = 1; i <= count; ++i) {
      Work::CharacterRanking row;
      row.rank = i;
      // Ids are 100 plus the rank, so an expected id tells the rank at a glance: 111 is the
      // eleventh student.
      row.characterId = 100 + i;
      row.point = 1000 - i;
      row.beforeRank = i;
      // The rise falls with the rank, so sorting by it gives the same order as the ranking.
      row.upPoint = 100 - i;
      row.dailyRank = i;
      made.top.characterRankingList.push_back(row);
      MCharacter student;
      student.characterId = row.characterId;
      // Attributes repeat 1, 2, 3, so attribute 2 belongs to ids 102, 105, 108 and so on.
      student.attribute = 1 + (i - 1) % 3;
      std::snprintf(student.name, sizeof student.name, "生徒%d", i);
      std::snprintf(student.phoneticName, sizeof student.phoneticName, "n%03d", i);
      testsupport::insertRow(student);
    }
    // Voting still has an hour to go, the result is two days away, and the ranking began a minute
    // ago.
    made.top.votingEndDatetime = at(3600);
    made.top.resultAnnounceStartDatetime = at(86400 * 2);
    made.top.rankingStartDatetime = at(-60);
    // Today is day 3. Prediction rows count as today's only if they carry the same number.
    made.top.dateCount = 3;
    // The cells are made last, when every student's master row is in the table.
    made.cellCharacters = Work::ElectionWork::createCellCharacters(made.top.characterRankingList);
    return made;
  }
  // Takes its own copy of the data, so a test can change its original and open the screen a second
  // time.
  CCBSceneElectionTop* open(Data::ElectionGameData stored) {
    // The data is stored before the layout is loaded, because the screen takes its election from
    // the manager.
    Data::GameDataManager::sharedManager()->setElectionGameData(&stored);
    auto* top = dynamic_cast<CCBSceneElectionTop*>(
        Util::loadCustomParts("CCBSceneElectionTop", CCBSceneElectionTopBuilderLoader::loader()));
    // The caller must check for null: a layout that fails to load, or whose root is another class,
    // ends here.
    if (!top) return nullptr;
    CCDirector::sharedDirector()->getRunningScene()->addChild(top);
    // Two frames let the screen finish its opening before a test looks at it.
    testsupport::advanceFrames(2);
    return top;
  }
  // Today's (day 3) two prediction places of event 40.
  static void insertPrefigurePlaces() {
    for (int place : { 1, 2 }) {
      MElectionDailyRankingPrefigure row;
      row.eventId = 40;
      row.dateCount = 3;
      row.prefigureRanking = place;
      testsupport::insertRow(row);
    }
  }
  // Joins the texts of the labels directly inside the container. Labels nested deeper are not
  // read, and a missing popup or container gives an empty text.
  static std::string popupText(CCBPartsPopupMaster* popup) {
    if (!popup || !popup->getContainer()) return "";
    std::string found;
    CCArray* children = popup->getContainer()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* text = dynamic_cast<CCLabelTTF*>(children->objectAtIndex(i))) found += text->getString();
    }
    return found;
  }
  void tap(CCBPartsPopupMaster* popup, int type) {
    // A failed assertion leaves only this helper. The test goes on, with the failure recorded.
    ASSERT_NE(nullptr, popup);
    m_finger.tap(popup->getButton(type));
    // Half a second lets the popup close and whatever it leads to open.
    testsupport::advanceSeconds(0.5f);
  }
  static std::vector<int> ids(const std::vector<CCBPartsCellElectionCharacter*>& cells) {
    std::vector<int> out;
    for (auto* cell : cells) out.push_back(cell->getRow().characterId);
    return out;
  }

  testsupport::TouchSimulator m_finger;
};

TEST_F(ElectionTopSceneTest, FlagsChooseThePodiumViewAndHiddenRankingsOpenTheStudentList) {
  const struct {
    bool hide;
    bool calc;
    int savedTab;
    int view;
    int tab;
  } cases[] = {
    { true, false, 2002, 4, 2001 },
    { true, true, 2000, 4, 2001 },
    { false, true, 2002, 3, 2002 },
    { false, false, 2002, 1, 2002 },
    { false, false, 2000, 1, 2000 },
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.hide << test.calc << " saved " << test.savedTab);
    Data::ElectionGameData stored = election(5);
    stored.top.rankingHideFlg = test.hide;
    stored.top.calcFlg = test.calc;
    stored.tab = test.savedTab;
    CCBSceneElectionTop* top = open(stored);
    ASSERT_NE(nullptr, top);
    ASSERT_NE(nullptr, top->getPodium());
    EXPECT_EQ(test.view, top->getPodium()->getViewType());
    EXPECT_EQ(test.tab, top->getCurrentTab());
    // Each screen is taken out before the next opens, so that two never run side by side.
    top->removeFromParent();
    testsupport::advanceFrames(1);
  }
}

TEST_F(ElectionTopSceneTest, ASavedOffsetIsRestoredOnlyInsideTheViewsRange) {
  // 21 students make a list taller than the view, so there is a range to scroll in.
  Data::ElectionGameData stored = election(21);
  stored.tab = 2001;
  stored.scrollOffsetY = 9999.0f;
  CCBSceneElectionTop* top = open(stored);
  ASSERT_NE(nullptr, top);
  CCScrollView* view = top->getScrollView();
  ASSERT_NE(nullptr, view);
  // The lowest offset depends on the height of the content, so it is read from the opened view and
  // not written as a number.
  const float lowest = view->minContainerOffset().y;
  EXPECT_NE(9999.0f, view->getContentOffset().y) << "the default is never restored";
  top->removeFromParent();
  testsupport::advanceFrames(1);

  // 40 above the lowest offset lies inside the range, so it must come back exactly.
  stored.scrollOffsetY = lowest + 40;
  top = open(stored);
  ASSERT_NE(nullptr, top);
  EXPECT_FLOAT_EQ(lowest + 40, top->getScrollView()->getContentOffset().y);
}

TEST_F(ElectionTopSceneTest, TheStudentListSortsFiltersAndPages) {
  Data::ElectionGameData stored = election(21);
  stored.tab = 2001;
  // The saved page is used on opening: a page holds ten rows, so the second begins with the
  // eleventh student.
  stored.page = 2;
  CCBSceneElectionTop* top = open(stored);
  ASSERT_NE(nullptr, top);
  CCBPartsElectionTabVote* list = top->getVoteList();
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(3, list->getPageCount()) << "21 rows make 3 pages";
  ASSERT_FALSE(list->getCells().empty());
  EXPECT_EQ(111, list->getCells().front()->getRow().characterId) << "page 2 begins with row 11";

  // The number is the chosen line of the sort picker. The picker itself isn't needed, hence the
  // null.
  top->pickerClose(nullptr, 4);  // "リリィ": attribute 2 only
  EXPECT_EQ(1, list->getPage()) << "a new sort starts on page 1";
  Data::ElectionGameData kept;
  // Sort and page are written back to the manager, so the choice survives leaving the screen.
  Data::GameDataManager::sharedManager()->getElectionGameData(&kept);
  EXPECT_EQ(4, kept.sortType);
  EXPECT_EQ(1, kept.page);
  // Every third student from 102 on has attribute 2, seven in all, which fit on one page.
  EXPECT_EQ((std::vector<int> { 102, 105, 108, 111, 114, 117, 120 }), ids(list->getCells()));
  EXPECT_EQ(1, list->getPageCount());

  // This sort has no filter, so all 21 rows are back. They stand in order of rank, which leaves
  // student 121 alone on the third page.
  top->pickerClose(nullptr, 2);  // "急上昇順"
  top->pagerClicked(3);
  EXPECT_EQ(std::vector<int> { 121 }, ids(list->getCells()));
}

TEST_F(ElectionTopSceneTest, TheDailyListCountsWhileARowHasNoRankAndTheNoticeFollowsTheSubTab) {
  Data::ElectionGameData stored = election(6);
  // Only the fifth student lacks a daily rank. That one gap empties the whole daily list and puts
  // the counting text in its place.
  stored.cellCharacters[4].dailyRank = -1;
  stored.isDailyTab = true;
  CCBSceneElectionTop* top = open(stored);
  ASSERT_NE(nullptr, top);
  CCBPartsElectionTabRanking* ranking = top->getRanking();
  ASSERT_NE(nullptr, ranking);
  EXPECT_TRUE(ranking->getCells().empty());
  ASSERT_NE(nullptr, ranking->getCountingLabel());
  EXPECT_STREQ("現在ランキング集計中です。", ranking->getCountingLabel()->getString());
  ASSERT_NE(nullptr, top->getNoticeLabel());
  EXPECT_STREQ("デイリーランキングは毎日0時に更新されます。", top->getNoticeLabel()->getString());

  // The total list has its own ranks and isn't affected by the gap, so switching shows it and
  // changes the notice as well.
  ranking->tabClicked(CCBPartsTwoTabs::kTabSecond);
  EXPECT_STREQ("総合ランキングは1時間ごとに更新されます。", top->getNoticeLabel()->getString());
  EXPECT_EQ((std::vector<int> { 104, 105, 106 }), ids(ranking->getCells())) << "rows 4 on";
  // Going back must bring the daily notice again, so it follows the tab and isn't set just once.
  ranking->tabClicked(CCBPartsTwoTabs::kTabFirst);
  EXPECT_STREQ("デイリーランキングは毎日0時に更新されます。", top->getNoticeLabel()->getString());
}

TEST_F(ElectionTopSceneTest, APredictionIsChosenCheckedAndSentWithTodaysDay) {
  // The day's places have to be in the table before the screen opens.
  insertPrefigurePlaces();
  // The answer names one prediction although two are sent. The single stored entry checked below
  // can therefore only come from the server's answer.
  m_server.setReply(pathOf(kPrefigure), LoopbackReply::json(reply(
      "\"dailyRankingPrefigureList\":[{\"dateCount\":3,\"prefigureRanking\":1,\"characterId\":101}]")));
  CCBSceneElectionTop* top = open(election(5));
  ASSERT_NE(nullptr, top);
  top->pressedDailyBanner();
  testsupport::advanceSeconds(0.5f);
  // Tag 10 is the popup for choosing and tag 11 the one for checking.
  CCBPartsPopupMaster* choose = popupTagged(10);
  ASSERT_NE(nullptr, choose);
  auto* panel = dynamic_cast<CCBPartsElectionDailyPrefigureContainer*>(choose->getContainer());
  ASSERT_NE(nullptr, panel);
  const auto firstEnabled = [choose] { return choose->getButton(kPositive)->getButtonImage()->isEnabled(); };
  EXPECT_FALSE(firstEnabled());
  panel->choose(0, 0);
  EXPECT_FALSE(firstEnabled()) << "one row still waits";
  panel->choose(1, 1);
  EXPECT_TRUE(firstEnabled());
  // The first confirmation only opens the check popup. The request goes out on the second.
  tap(choose, kPositive);
  CCBPartsPopupMaster* check = popupTagged(11);
  ASSERT_NE(nullptr, check);
  tap(check, kPositive);
  // Lets the request reach the loopback server and its answer come back before the sends are
  // counted.
  pump(2);
  testsupport::advanceSeconds(0.5f);
  ASSERT_EQ(1u, m_server.sendCount(pathOf(kPrefigure)));
  CCDictionary* body = bodyOf(pathOf(kPrefigure));
  auto* sent = body ? dynamic_cast<CCArray*>(body->objectForKey("dailyRankingPrefigureList")) : nullptr;
  ASSERT_NE(nullptr, sent);
  ASSERT_EQ(2u, sent->count());
  for (unsigned i = 0; i < sent->count(); ++i) {
    auto* prediction = dynamic_cast<CCDictionary*>(sent->objectAtIndex(i));
    EXPECT_EQ(3.0, apitest::numberOf(prediction, "dateCount")) << "every prediction carries today's day";
    // An id of 0 would mean that a place was sent without its student.
    EXPECT_NE(0.0, apitest::numberOf(prediction, "characterId"));
  }
  EXPECT_EQ(1u, top->getElection().top.dailyRankingPrefigureList.size());
  // The thanks are looked for by their text among all popups of the scene, so the test doesn't
  // depend on a tag.
  bool thanked = false;
  CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
  for (unsigned i = 0; children && i < children->count(); ++i) {
    auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i));
    if (popup && popupText(popup).find("予想が完了しました。") != std::string::npos) thanked = true;
  }
  EXPECT_TRUE(thanked);
}

TEST_F(ElectionTopSceneTest, ARefusedPredictionShowsTheServersWordsAndStoresNothing) {
  // Only one place is open today, so a single choice is enough to enable the first button.
  MElectionDailyRankingPrefigure row;
  row.eventId = 40;
  row.dateCount = 3;
  row.prefigureRanking = 1;
  testsupport::insertRow(row);
  // A status other than 0 is a refusal. The answer still carries the game's time, so the election
  // stays running.
  m_server.setReply(pathOf(kPrefigure), LoopbackReply::json(
      "{\"status\":20001,\"responseDatetime\":\"" + at(0) + "\",\"errorMessage\":\"受付時間外です\"}"));
  CCBSceneElectionTop* top = open(election(5));
  ASSERT_NE(nullptr, top);
  top->pressedDailyBanner();
  testsupport::advanceSeconds(0.5f);
  CCBPartsPopupMaster* choose = popupTagged(10);
  ASSERT_NE(nullptr, choose);
  dynamic_cast<CCBPartsElectionDailyPrefigureContainer*>(choose->getContainer())->choose(0, 2);
  tap(choose, kPositive);
  tap(popupTagged(11), kPositive);
  pump(2);
  testsupport::advanceSeconds(0.5f);
  // The request did go out, so the empty list below is due to the refusal.
  ASSERT_EQ(1u, m_server.sendCount(pathOf(kPrefigure)));
  // The player's own choice must not be stored in place of the missing answer.
  EXPECT_TRUE(top->getElection().top.dailyRankingPrefigureList.empty());
  EXPECT_NE(nullptr, popupTagged(0)) << "a popup tells the refusal";
}

}  // namespace
}  // namespace electiontest

namespace electiontest {
namespace {

// The master rows of the day are read once per run, so each test decides them before opening.
void expectResultPopup(CCBPartsPopupMaster* popup, int buttons, int mode) {
  // The assertions only leave this helper, so each pointer is checked before it is used here.
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(buttons, popup->getButtonQuantity());
  auto* panel = dynamic_cast<CCBPartsElectionDailyPrefigureResultContainer*>(popup->getContainer());
  ASSERT_NE(nullptr, panel);
  ASSERT_NE(nullptr, panel->getTitleLabel());
  // The title is compared with the rule's own text for the mode, so the wording is checked in one
  // place only, the panel's tests.
  EXPECT_STREQ(ElectionPrefigureRules::resultTitle(mode), panel->getTitleLabel()->getString());
}

Work::PrefigureResult result(int predicted, int actual) {
  Work::PrefigureResult made;
  // Day 2 is the day before the election's day 3, so this is an earlier result.
  made.dateCount = 2;
  made.prefigureRanking = 1;
  made.prefigureCharacterId = predicted;
  made.prefigureResultCharacterId = actual;
  return made;
}

TEST_F(ElectionTopSceneTest, EarlierResultsOpenTheResultPanelWithTodaysButtonWhileRowsAreLeft) {
  // A row for day 3 means that the player can still predict today, which gives the result popup
  // its second button.
  MElectionDailyRankingPrefigure row;
  row.eventId = 40;
  row.dateCount = 3;
  row.prefigureRanking = 1;
  testsupport::insertRow(row);
  const struct {
    std::vector<Work::PrefigureResult> results;
    int mode;
  } cases[] = {
    { { result(101, 102), result(103, 103) }, 2 },
    { { result(101, 102) }, 0 },
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.mode);
    Data::ElectionGameData stored = election(5);
    stored.top.prefigureResultList = test.results;
    CCBSceneElectionTop* top = open(stored);
    ASSERT_NE(nullptr, top);
    testsupport::advanceSeconds(0.5f);
    expectResultPopup(popupTagged(12), PopupMasterTypes::kQuantityPositiveNegative, test.mode);
    // The popup of this case has to go, or the next search for tag 12 could find it again.
    clearRunningScene();
    testsupport::advanceFrames(1);
    // `election` inserts the same students in the next round, so the table is emptied by making it
    // anew.
    testsupport::createMasterTable<MCharacter>();
  }
}

TEST_F(ElectionTopSceneTest, EarlierResultsWithoutRowsForTodayOfferOnlyTheCloseButton) {
  Data::ElectionGameData stored = election(5);
  // A miss with no place left to predict today is mode 1, the thanks for taking part.
  stored.top.prefigureResultList = { result(101, 102) };
  CCBSceneElectionTop* top = open(stored);
  ASSERT_NE(nullptr, top);
  testsupport::advanceSeconds(0.5f);
  // Without today's button it is a different popup: a single neutral button and tag 0 in place of
  // 12.
  EXPECT_EQ(nullptr, popupTagged(12));
  expectResultPopup(popupTagged(0), PopupMasterTypes::kQuantityNeutral, 1);
}

}  // namespace
}  // namespace electiontest

namespace electiontest {
namespace {

TEST_F(ElectionTopSceneTest, APodiumStudentTappedClosesTheCurtainAndOpensTheirPage) {
  Data::ElectionGameData stored = election(5);
  // Opens on the student list, so the later check for tab 2000 shows that the tap changed the
  // saved tab.
  stored.tab = 2001;
  CCBSceneElectionTop* top = open(stored);
  ASSERT_NE(nullptr, top);
  ASSERT_NE(nullptr, top->getPodium());
  // Plates are counted from 0, so plate 1 holds the second student.
  CCBPartsElectionPlate* plate = top->getPodium()->getPlate(1);
  ASSERT_NE(nullptr, plate);
  // Cleared first, so that the scene id read at the end can only come from this tap.
  SceneManager::getInstance()->setNextSceneId(0);
  m_finger.tap(plate);
  // The election is saved at the tap itself, before the curtain has closed, so it is ready for the
  // next scene.
  Data::ElectionGameData kept;
  Data::GameDataManager::sharedManager()->getElectionGameData(&kept);
  EXPECT_EQ(102, kept.selectedCharacter.characterId) << "second place stands left";
  EXPECT_EQ(2000, kept.tab);
  EXPECT_EQ(1, kept.podiumViewType);
  // 9999 means that no scroll offset is kept, so the next opening won't restore one.
  EXPECT_FLOAT_EQ(9999.0f, kept.scrollOffsetY);
  EXPECT_FALSE(top->isEnableTap()) << "the curtain runs";
  // The next scene is set only when the curtain has closed, which half a second covers.
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(25001, SceneManager::getInstance()->getNextSceneId());
}

}  // namespace
}  // namespace electiontest

namespace electiontest {
namespace {

TEST_F(ElectionTopSceneTest, TheBannerStripTurnsEveryFiveSecondsOrBySwipeWaitsForAScrollAndItsDailyBannerStartsThePrediction) {
  testsupport::createMasterTable<MBanner>();
  // The daily prediction's banner first, then two others; a banner of another strip stays out.
  const int kinds[] = { CCBPartsElectionBannerList::kKindDaily, 1, 1, 1 };
  for (int i = 0; i < 4; ++i) {
    MBanner banner;
    banner.bannerId = 900 + i;
    // The first three banners belong to this strip. The fourth has another installation type, so
    // the pager must count 3 pages and not 4.
    banner.installationType = i < 3 ? CCBPartsElectionBannerList::kBannerGroup : 1;
    // The priority rises with the index and puts the daily banner on page 0, where the strip
    // starts and where the last tap must find it.
    banner.priority = i;
    banner.actionType = kinds[i];
    std::snprintf(banner.startDatetime, sizeof banner.startDatetime, "%s", at(-3600).c_str());
    std::snprintf(banner.endDatetime, sizeof banner.endDatetime, "%s", at(86400).c_str());
    testsupport::insertRow(banner);
  }
  insertPrefigurePlaces();
  CCBSceneElectionTop* top = open(election(5));
  ASSERT_NE(nullptr, top);
  CCBPartsElectionBannerList* strip = top->getBannerList();
  ASSERT_NE(nullptr, strip);
  EXPECT_EQ(0, strip->getPage());
  // A turn takes 5 s: at 4.5 s the first page is still there, and at 5.5 s the second is.
  testsupport::advanceSeconds(4.5f);
  EXPECT_EQ(0, strip->getPage());
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(1, strip->getPage());

  // A finger that has moved over the strip holds it; released short of a swipe, it turns nothing.
  const CCPoint centre = testsupport::TouchSimulator::worldCenterOf(strip);
  // 20 points to the side are enough to count as scrolling but too few for a swipe.
  const CCPoint aside(centre.x - 20, centre.y);
  m_finger.down(centre);
  m_finger.move(aside);
  // A turn falls due during these 6 s and is dropped, because the finger still holds the strip.
  testsupport::advanceSeconds(6.0f);
  EXPECT_EQ(1, strip->getPage()) << "a scroll is in progress";
  m_finger.up(aside);
  EXPECT_EQ(1, strip->getPage()) << "short of a swipe";
  EXPECT_EQ(nullptr, popupTagged(10)) << "a scroll is no tap";
  // After the release one more wait of 5 s brings the next page, and another one wraps from page 2
  // to 0.
  testsupport::advanceSeconds(5.0f);
  EXPECT_EQ(2, strip->getPage());
  testsupport::advanceSeconds(5.0f);
  EXPECT_EQ(0, strip->getPage()) << "the strip wraps";
  ASSERT_NE(nullptr, strip->getPager());
  EXPECT_EQ(3, strip->getPager()->getMaxPage());

  // Swipes turn a page each way, but not past the first.
  const CCPoint left(centre.x - 60, centre.y), right(centre.x + 60, centre.y);
  // On page 0 a swipe to the right does nothing. Only the timed turn wraps round.
  m_finger.drag(centre, right);
  EXPECT_EQ(0, strip->getPage()) << "no page before the first";
  m_finger.drag(centre, left);
  EXPECT_EQ(1, strip->getPage());
  // The swipe started a new wait, so 4.5 s later the page is still the same.
  testsupport::advanceSeconds(4.5f);
  EXPECT_EQ(1, strip->getPage()) << "a swipe starts the five seconds again";
  m_finger.drag(centre, right);
  EXPECT_EQ(0, strip->getPage());
  EXPECT_EQ(nullptr, popupTagged(10)) << "a swipe is no tap";

  testsupport::advanceSeconds(0.5f);
  // The strip is back on page 0, the daily banner. Well under 5 s have passed since the last
  // swipe, so no turn can put another banner under the finger.
  m_finger.tap(strip);
  testsupport::advanceSeconds(0.5f);
  EXPECT_NE(nullptr, popupTagged(10)) << "the daily banner opens the prediction";
}

}  // namespace
}  // namespace electiontest

namespace electiontest {
namespace {

TEST_F(ElectionTopSceneTest, ChangingTheTabKeepsTheTabBarWhereItWasOnScreen) {
  Data::ElectionGameData stored = election(21);
  stored.tab = CCBPartsThreeTabs::kTabSecond;
  CCBSceneElectionTop* top = open(stored);
  ASSERT_NE(nullptr, top);
  ASSERT_NE(nullptr, top->getTabs());
  CCScrollView* view = top->getScrollView();
  ASSERT_NE(nullptr, view);
  // Starts 120 above the lowest offset, away from the end of the range, so the view has room to
  // correct its offset.
  view->setContentOffset(CCPoint(0, view->minContainerOffset().y + 120));
  // The bar's height on the screen, not in the content, is what must stay the same.
  const float onScreen = top->getTabs()->convertToWorldSpace(CCPointZero).y;
  float height = view->getContentSize().height;
  // Both changes are made from the same starting place, one after the other, so a small shift at
  // each change would add up and show.
  for (auto tab : { CCBPartsThreeTabs::kTabThird, CCBPartsThreeTabs::kTabFirst }) {
    top->tabClicked(tab);
    testsupport::advanceFrames(1);
    EXPECT_EQ(tab, top->getCurrentTab());
    // Guards the check below: if the height stayed the same, the bar would keep its place without
    // any correction.
    EXPECT_NE(height, view->getContentSize().height) << "the content below the tabs changed its height";
    height = view->getContentSize().height;
    // The bar's place follows from the content's height and the scroll offset together, so a new
    // height with the old offset would move it under the player's finger.
    EXPECT_FLOAT_EQ(onScreen, top->getTabs()->convertToWorldSpace(CCPointZero).y) << "tab " << tab;
  }
}

}  // namespace
}  // namespace electiontest
