// @file The guild search list on the development layouts against the loopback server: the three
// modes, pages and the pager's offset, the own guild's cell, the apply popup and its answers, and
// the ranking mode's grades.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/parts/common/CCBPartsCommonFilter.h"
#include "Classes/ccb/parts/common/CCBPartsCommonFilterBtn.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/common/CCBPartsPager.h"
#include "Classes/ccb/parts/guild/SearchList/CCBPartsGuildSearchListCell.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildSearchList.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/MDataManager.h"
#include "data/master/common/MMessage.h"
#include "data/master/event/MEvent.h"
#include "data/master/event/MEventGrade.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCTableView.h"
#include "engine/ui/CCTableViewCell.h"
#include "tests/guild/GuildSceneTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"

namespace {

using apitest::okReply;
using testsupport::LoopbackReply;
using Work::GuildWork;

// Drives the real search list screen through taps and loopback answers, then checks its cells,
// request bodies, popups and scene changes. A test first queues the server's answer and then calls
// openList(), because opening already sends the first request. Further requests follow the same
// pattern: set the reply, call nextRequest(), act, pump(), and only then read the result. The open
// screen is kept in m_screen, and the cell and pager helpers look everything up through it. Master
// rows have to be inserted before the screen opens.
constexpr int kSearchList = 12006;
constexpr int kGuidance = 12100;

// A guild of the answers: id "g-<n>", policy and auto-approval as given.
std::string guildJson(int n, int policy = 2, int autoApprove = 0) {
  // snprintf cuts the text at 255 bytes, and cut JSON would no longer parse. With a one-digit n
  // and the names in UTF-8 the object takes about 200 bytes, so a longer name or more fields need
  // a bigger buffer.
  char text[256];
  // Guild 2 is the odd one out with an avgStrength of 0, which the cell shows as 測定中 instead of a
  // number. The others get 1000.
  std::snprintf(text, sizeof text,
                "{\"guild\":{\"guildId\":\"g-%d\",\"name\":\"サークル%d\",\"policyType\":%d,\"autoApproveFlg\":%d,"
                "\"avgStrength\":%d,\"memberCount\":3,\"maxMemberCount\":20,\"level\":2},"
                "\"guildOwnerUserDetail\":{\"userId\":%d,\"name\":\"部長\"}}",
                n, n, policy, autoApprove, n == 2 ? 0 : 1000, 100 + n);
  return text;
}

// A JSON array of `count` guilds numbered upwards from `first`, with guildJson's default policy
// and approval. guildList(1, 10) runs from g-1 to g-10, and a count of 0 gives "[]".
std::string guildList(int first, int count) {
  std::string list;
  // The parentheses matter: + binds tighter than ?:, so without them the first pass would add only
  // "", the list would stay empty and so would the whole array.
  for (int n = first; n < first + count; ++n) list += (list.empty() ? "" : ",") + guildJson(n);
  return "[" + list + "]";
}

// cellAt() and pagerAtTheEnd() use m_screen without a null check, so tests assert on openList()'s
// result before calling them.
class GuildSearchListSceneTest : public guildtest::GuildSceneTest {
 protected:
  void SetUp() override {
    GuildSceneTest::SetUp();
    // The tables start empty. Without event and grade rows the ranking mode has no grades to
    // offer, which one test relies on.
    testsupport::createMasterTable<MMessage>();
    testsupport::createMasterTable<MEvent>();
    testsupport::createMasterTable<MEventGrade>();
    // The fixed clock decides which events count as ended: one that closes on 2024-03-31 is over,
    // whatever day the tests run.
    ZelvothTime::sharedTime()->setNowTimeServer("2024-04-15T12:00:00");
  }
  // The request type is stored before the screen opens because it selects the mode and the
  // endpoint of the first request. The pump lets that request be answered before the caller looks
  // at the table. The result is null if the layout root is not a search list.
  CCBSceneGuildSearchList* openList(Work::eGuildRequestType kind) {
    GuildManager::sharedManager()->setGuildRequestType(kind);
    nextRequest();
    m_screen = open<CCBSceneGuildSearchList>(kSearchList, kGuidance);
    pump(2);
    return m_screen;
  }
  // Null when the table has no cell at the index at the moment, or when the row carries no guild
  // cell under that tag, as with the pager's row.
  CCBPartsGuildSearchListCell* cellAt(unsigned int index) {
    CCTableViewCell* row = m_screen->getTable()->cellAtIndex(index);
    return row ? dynamic_cast<CCBPartsGuildSearchListCell*>(row->getChildByTag(CCBSceneGuildSearchList::kCellTag)) : nullptr;
  }
  // Accepts null, so cellAt()'s result can go straight in. Each entry of getButtons() pairs the
  // control with its caption, and only the control is returned.
  CCControlButton* centreButton(CCBPartsGuildSearchListCell* cell) {
    return cell && !cell->getButtons().empty() ? cell->getButtons().front().first : nullptr;
  }
  // Scrolls the table to its end and answers the pager of the last cell.
  CCBPartsPager* pagerAtTheEnd() {
    CCTableView* table = m_screen->getTable();
    // The list stands at minContainerOffset when its first guild is at the top, so the maximum is
    // the other end, where the pager's row is.
    table->setContentOffset(CCPoint(0, table->maxContainerOffset().y));
    // The table needs a frame at the new offset to bring in its last row before cellAtIndex() can
    // find it.
    testsupport::advanceFrames(1);
    // With ten guilds there are 11 cells and the pager is at index 10. An empty list has no last
    // row, so this helper needs at least one result.
    CCTableViewCell* row = table->cellAtIndex(m_screen->numberOfCellsInTableView(table) - 1);
    return row ? dynamic_cast<CCBPartsPager*>(row->getChildByTag(CCBSceneGuildSearchList::kPagerTag)) : nullptr;
  }
  // Counts over the whole test and is not reset by nextRequest(): after the first page and one
  // page change it answers 2.
  size_t sent(int kind) const { return m_server.sendCount(pathOf(kind)); }
  // The one date fills both the end and the public end, so a test event stops running and being
  // public at the same moment. Both starts are fixed at the beginning of 2024, before the test
  // clock.
  static void event(int id, const char* publicEnd) {
    MEvent row {};
    row.eventId = id;
    row.eventType = 7;
    row.enableFlg = 1;
    std::snprintf(row.startDatetime, sizeof row.startDatetime, "%s", "2024-01-01T00:00:00");
    std::snprintf(row.publicStartDatetime, sizeof row.publicStartDatetime, "%s", "2024-01-01T00:00:00");
    std::snprintf(row.endDatetime, sizeof row.endDatetime, "%s", publicEnd);
    std::snprintf(row.publicEndDatetime, sizeof row.publicEndDatetime, "%s", publicEnd);
    testsupport::insertRow(row);
  }
  // The name is built from the id, so a filter button's title tells which grade is chosen: id 3
  // reads グレード3.
  static void grade(int eventId, int gradeId) {
    MEventGrade row {};
    row.eventId = eventId;
    row.gradeId = gradeId;
    std::snprintf(row.name, sizeof row.name, "グレード%d", gradeId);
    testsupport::insertRow(row);
  }

  // Null until openList() has run, and replaced by each further call.
  CCBSceneGuildSearchList* m_screen { nullptr };
};

TEST_F(GuildSearchListSceneTest, RecommendedGuildsFillTheTableAndTheOwnGuildHasNoApplyButton) {
  // The own guild is recognised by the local row, so it has to be stored before the list is
  // filled. It matches the second guild of the answer.
  storeLocalGuild("g-2");
  m_server.setReply(pathOf(GuildWork::kRecommend),
                    LoopbackReply::json(okReply("\"recommendGuildList\":[" + guildJson(1, 5, 1) + "," + guildJson(2, 9) + "]")));
  ASSERT_NE(nullptr, openList(Work::kGuildRequestRecommend));
  EXPECT_EQ(1u, sent(GuildWork::kRecommend));
  EXPECT_EQ(CCBSceneGuildSearchList::kModeRecommend, m_screen->getMode());
  EXPECT_STREQ("おすすめ検索", m_screen->getInnerHeader()->getLabelHeader()->getString());
  // Two guilds and the pager's cell.
  EXPECT_EQ(3u, m_screen->numberOfCellsInTableView(m_screen->getTable()));
  CCBPartsGuildSearchListCell* first = cellAt(0);
  ASSERT_NE(nullptr, first);
  EXPECT_STREQ("無言OK", first->getLabel("ccbPolicy_")->getString());
  EXPECT_STREQ("サークルレベルLv.2", first->getLabel("ccbLabelLv_")->getString());
  EXPECT_STREQ("3/20", first->getLabel("ccbRegistrationNumber_")->getString());
  EXPECT_STREQ("平均総戦闘力: 1000", first->getLabel("ccbLabelPower_")->getString());
  ASSERT_EQ(1u, first->getButtons().size());
  EXPECT_EQ("加入する", first->getButtons().front().second);
  EXPECT_TRUE(first->getNode("ccbNodeButton_")->isVisible());
  CCBPartsGuildSearchListCell* own = cellAt(1);
  ASSERT_NE(nullptr, own);
  // Only the node around the button is hidden; the cell is otherwise filled like the others, as
  // the next checks show.
  EXPECT_FALSE(own->getNode("ccbNodeButton_")->isVisible()) << "the player's own guild";
  EXPECT_STREQ("未設定", own->getLabel("ccbPolicy_")->getString()) << "policy 9";
  EXPECT_STREQ("平均総戦闘力: 測定中", own->getLabel("ccbLabelPower_")->getString());
}

// With ten guilds to a page, 25 results need three pages, and page 3 starts at offset (3 - 1) * 10
// = 20.
TEST_F(GuildSearchListSceneTest, TwentyFiveResultsGiveThreePagesAndPageThreeAsksFromTwenty) {
  // The screen takes its search terms from the manager when it opens, so they are stored first.
  // The name is checked again in the request body below.
  GuildManager::sharedManager()->setSearchParams("サークル", -1, -1, 0, 0);
  m_server.setReply(pathOf(GuildWork::kSearch),
                    LoopbackReply::json(okReply("\"totalGuildCount\":25,\"fetchGuildList\":" + guildList(1, 10))));
  ASSERT_NE(nullptr, openList(Work::kGuildRequestSearch));
  ASSERT_EQ(1u, sent(GuildWork::kSearch));
  EXPECT_EQ("サークル", apitest::textOf(bodyOf(pathOf(GuildWork::kSearch)), "name"));
  EXPECT_EQ(3, m_screen->getPages().count);
  EXPECT_EQ(1, m_screen->getPages().current);
  // Ten guilds and the pager's cell, although 25 were found: the table holds one page at a time.
  EXPECT_EQ(11u, m_screen->numberOfCellsInTableView(m_screen->getTable()));
  CCTableView* table = m_screen->getTable();
  EXPECT_FLOAT_EQ(table->minContainerOffset().y, table->getContentOffset().y) << "the first guild at the top";

  CCBPartsPager* pager = pagerAtTheEnd();
  ASSERT_NE(nullptr, pager);
  EXPECT_EQ(3, pager->getMaxPage());
  EXPECT_FALSE(pager->getPageButton(1)->isEnabled()) << "the current page";
  nextRequest();
  m_finger.tap(pager->getPageButton(3));
  pump(2);
  ASSERT_EQ(2u, sent(GuildWork::kSearch));
  // Bodies are counted from 0, so index 1 is the second request, the one the pager sent.
  EXPECT_EQ(20, apitest::numberOf(bodyOf(pathOf(GuildWork::kSearch), 1), "offset"));
  // The server repeats the same answer for both requests, so the page number can only come from
  // the offset asked for: 20 / 10 + 1 = 3.
  EXPECT_EQ(3, m_screen->getPages().current);
  EXPECT_FLOAT_EQ(table->minContainerOffset().y, table->getContentOffset().y) << "the new page from its first guild";
  // The pager is looked up again because the table was filled anew and the old pointer may belong
  // to a cell no longer in use. The lookup scrolls to the end, so the check of the top position
  // has to come before it.
  pager = pagerAtTheEnd();
  ASSERT_NE(nullptr, pager);
  EXPECT_EQ(3, pager->getCurrentPage());
  // No nextRequest() here, since the disabled button must not send anything. The count staying at
  // 2 proves it.
  m_finger.tap(pager->getPageButton(3));
  pump(1);
  EXPECT_EQ(2u, sent(GuildWork::kSearch)) << "the current page asks nothing";
}

// Zero guilds give zero cells, not one: the extra cell for the pager is added only when there is
// something to page through.
TEST_F(GuildSearchListSceneTest, NoResultGivesNoPagerCell) {
  m_server.setReply(pathOf(GuildWork::kSearch), LoopbackReply::json(okReply("\"totalGuildCount\":0,\"fetchGuildList\":[]")));
  GuildManager::sharedManager()->setSearchParams("none", -1, -1, 0, 0);
  ASSERT_NE(nullptr, openList(Work::kGuildRequestSearch));
  EXPECT_EQ(0u, m_screen->numberOfCellsInTableView(m_screen->getTable()));
}

TEST_F(GuildSearchListSceneTest, ApplyingAsksFirstAndADragFromTheButtonDoesNotApply) {
  m_server.setReply(pathOf(GuildWork::kRecommend),
                    LoopbackReply::json(okReply("\"recommendGuildList\":[" + guildJson(1, 2, 0) + "]")));
  ASSERT_NE(nullptr, openList(Work::kGuildRequestRecommend));
  CCControlButton* apply = centreButton(cellAt(0));
  ASSERT_NE(nullptr, apply);
  // Node space starts at the button's lower left corner, so half its size is the middle whatever
  // its anchor point is.
  const CCPoint centre = apply->convertToWorldSpace(ccp(apply->getContentSize().width / 2, apply->getContentSize().height / 2));
  // Three points sideways are already enough for the cell to treat the touch as a move.
  m_finger.drag(centre, ccp(centre.x + 3, centre.y), 2);
  // Waits as long as the real tap below does, so that a popup would have had time to appear and
  // null really means none came.
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(nullptr, topPopup()) << "a drag from the button";
  EXPECT_TRUE(cellAt(0)->isTouchMoved());

  // The same button works right after the drag, so the moved state must not outlive its touch.
  m_finger.tap(apply);
  testsupport::advanceSeconds(0.5f);
  CCBPartsPopupMaster* ask = topPopup();
  ASSERT_NE(nullptr, ask);
  EXPECT_EQ("加入申請しますか？", popupText(ask));
  // isJoinApplication true means the request now waits for approval. The player is not a member
  // yet, which is why no local guild row may exist at the end.
  m_server.setReply(pathOf(GuildWork::kApplicationRequest),
                    LoopbackReply::json(okReply("\"isJoinApplication\":true,\"guild\":{\"guildId\":\"g-1\"}")));
  nextRequest();
  answerPopup(ask, PopupMasterTypes::kPositive);
  pump(2);
  ASSERT_EQ(1u, sent(GuildWork::kApplicationRequest));
  EXPECT_EQ("g-1", apitest::textOf(bodyOf(pathOf(GuildWork::kApplicationRequest)), "guildId"));
  EXPECT_EQ(CCBSceneGuildSearchList::kApplied, popupText(topPopup()));
  EXPECT_EQ(0u, localGuildCount());
}

// A tap on the owner's thumbnail reaches it through the dispatcher and opens that guild's top.
TEST_F(GuildSearchListSceneTest, ATapOnTheOwnersThumbnailOpensThatGuildsTop) {
  m_server.setReply(pathOf(GuildWork::kRecommend),
                    LoopbackReply::json(okReply("\"recommendGuildList\":[" + guildJson(1, 2, 0) + "]")));
  ASSERT_NE(nullptr, openList(Work::kGuildRequestRecommend));
  CCNode* thumb = cellAt(0)->getNode("ccbChar_");
  ASSERT_NE(nullptr, thumb);
  // Drops the scenes recorded while the list was opened, so the comparison below sees only what
  // the tap caused.
  m_directScenes.clear();
  m_finger.tap(thumb);
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ((std::vector<int> { 12000 }), m_directScenes);
}

// autoApproveFlg 1 changes the question from applying to joining, and isJoinApplication false in
// the answer makes the player a member at once. Only then is the local row written and the way to
// the guild offered.
TEST_F(GuildSearchListSceneTest, JoiningAtOnceStoresTheLocalRowAndOffersTheGuild) {
  m_server.setReply(pathOf(GuildWork::kRecommend),
                    LoopbackReply::json(okReply("\"recommendGuildList\":[" + guildJson(1, 2, 1) + "]")));
  ASSERT_NE(nullptr, openList(Work::kGuildRequestRecommend));
  m_finger.tap(centreButton(cellAt(0)));
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ("加入しますか？", popupText(topPopup()));
  m_server.setReply(pathOf(GuildWork::kApplicationRequest),
                    LoopbackReply::json(okReply("\"isJoinApplication\":false,\"guildRoleId\":3,"
                                                "\"guild\":{\"guildId\":\"g-1\",\"name\":\"サークル1\"}")));
  nextRequest();
  answerPopup(topPopup(), PopupMasterTypes::kPositive);
  pump(2);
  CCBPartsPopupMaster* joined = topPopup();
  EXPECT_EQ(CCBSceneGuildSearchList::kJoined, popupText(joined));
  EXPECT_EQ("g-1", GuildWork::getMyGuildIdByDb());
  // Accepting the offer asks for the guild's top data before the scene changes, so this reply has
  // to be in place before the popup is answered.
  m_server.setReply(pathOf(GuildWork::kTopGet),
                    LoopbackReply::json(okReply("\"ownGuildId\":\"g-1\",\"guildRoleId\":3,\"guild\":{\"guildId\":\"g-1\"}")));
  nextRequest();
  answerPopup(joined, PopupMasterTypes::kPositive);
  pump(2);
  EXPECT_EQ(1u, sent(GuildWork::kTopGet));
  EXPECT_EQ((std::vector<int> { 12000 }), m_directScenes);
}

// No event row exists here. The filter node still shows but has no buttons, and the request goes
// out with grade 0 instead of being held back.
TEST_F(GuildSearchListSceneTest, TheRankingModeWithoutAnEndedBattleKeepsAnEmptyFilterAndAsksForGradeZero) {
  m_server.setReply(pathOf(GuildWork::kSearchRanking),
                    LoopbackReply::json(okReply("\"totalGuildCount\":1,\"fetchGuildList\":" + guildList(1, 1))));
  ASSERT_NE(nullptr, openList(Work::kGuildRequestSearchRankingGet));
  EXPECT_TRUE(m_screen->getFilter()->isVisible());
  EXPECT_EQ(0, m_screen->getFilter()->getFilterCount());
  ASSERT_EQ(1u, sent(GuildWork::kSearchRanking));
  EXPECT_EQ(0, apitest::numberOf(bodyOf(pathOf(GuildWork::kSearchRanking)), "gradeId"));
  CCBPartsGuildSearchListCell* cell = cellAt(0);
  ASSERT_NE(nullptr, cell);
  EXPECT_TRUE(cell->getNode("ccbNodeRank_")->isVisible());
  // The first cell of page 1 is rank 1.
  EXPECT_STREQ("1位", cell->getLabel("ccbLabelRank_")->getString());
}

TEST_F(GuildSearchListSceneTest, TheRankingGradesAreSortedHighestFirstAndAnUnsetIdTakesTheFirst) {
  // Ended about two weeks before the test clock, which makes it the battle whose grades are
  // offered.
  event(70, "2024-03-31T23:59:59");
  // Inserted as 1, 3, 2, neither rising nor falling, so table order alone cannot pass for the
  // sorted result.
  grade(70, 1);
  grade(70, 3);
  grade(70, 2);
  // Drops the master data manager, so that the one the screen uses is created after these rows are
  // in.
  Data::MDataManager::destroyInstance();
  m_server.setReply(pathOf(GuildWork::kSearchRanking),
                    LoopbackReply::json(okReply("\"totalGuildCount\":0,\"fetchGuildList\":[]")));
  ASSERT_NE(nullptr, openList(Work::kGuildRequestSearchRankingGet));
  ASSERT_EQ(3u, m_screen->getGrades().size());
  EXPECT_EQ(3, m_screen->getGrades()[0].gradeId);
  EXPECT_EQ(1, m_screen->getGrades()[2].gradeId);
  EXPECT_EQ(1, m_screen->getFilter()->getFilterCount());
  ASSERT_EQ(1u, sent(GuildWork::kSearchRanking));
  EXPECT_EQ(3, apitest::numberOf(bodyOf(pathOf(GuildWork::kSearchRanking)), "gradeId"));
  // The grade picked by default is also written back to the stored search parameters, not just
  // sent.
  EXPECT_EQ(3, GuildManager::sharedManager()->getSearchParams().value);

  CCBPartsCommonFilterBtn* button = m_screen->getFilter()->getFilterButton(0);
  ASSERT_NE(nullptr, button);
  EXPECT_EQ("グレード3", button->getTitle());
  // The tap opens the picker that choosePickerRow() works on, so it has to come first.
  m_finger.tap(button->getButton());
  nextRequest();
  // Rows count from 0 over the sorted grades 3, 2, 1, so row 2 is grade 1. The helper turns the
  // drum by row height, so the filter's own height is passed instead of the default of 48.
  choosePickerRow(2, CCBPartsCommonFilter::kPickerRowHeight);
  EXPECT_EQ("グレード1", button->getTitle());
  pump(2);
  ASSERT_EQ(2u, sent(GuildWork::kSearchRanking));
  EXPECT_EQ(1, apitest::numberOf(bodyOf(pathOf(GuildWork::kSearchRanking), 1), "gradeId"));
}

}  // namespace
