// @file The board list on its development layout: row heights, own rows' delete buttons, card
// taps, loading older posts, the pull to update, the offsets and the reload flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/community/CCBPartsCellCommunityTopicBBSRightDelegate.h"
#include "Classes/ccb/parts/community/CCBPartsListCommunityTopicBBS.h"
#include "Classes/ccb/parts/community/CCBPartsListCommunityTopicBBSDelegate.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCTableViewCell.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/ScopedTimeZone.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using testsupport::TouchSimulator;

// Exercises the board list with real touches and simulated frames and records what it tells its
// two delegates, both played by one object so that the order of calls is kept in a single list.
// Rows are built as dictionaries of texts, handed to the list and shown by a reload. The scroll
// tests rest on one relation: the view is 200 points high, the first rows show at offset 200 minus
// the content height, and the last rows show at 0.
struct Told : CCBPartsListCommunityTopicBBSDelegate, CCBPartsCellCommunityTopicBBSRightDelegate {
  std::vector<std::string> calls;
  CCArray* rows { nullptr };
  float offset { 0 };
  void updateRequest() override { calls.push_back("update"); }
  void moreLoadRequest(CCArray* list, float y) override {
    calls.push_back("more");
    rows = list;
    offset = y;
  }
  void singleTapForThumb(int index, CCArray* list, float y) override {
    calls.push_back("thumb " + std::to_string(index));
    rows = list;
    offset = y;
  }
  void deleteBtnClicked(std::string responseId) override { calls.push_back("delete " + responseId); }
};

struct Row {
  std::string userId;
  float height;
  const char* deleted;
};

class CommunityTopicListTest : public popupstest::PopupsTest {
 protected:
  // The list stands at y 100 and reaches up to 300, so the drags start at 150 or 250 to land
  // inside it.
  static constexpr float kListY = 100;
  static constexpr float kListTop = 300;

  void SetUp() override {
    PopupsTest::SetUp();
    std::string failed;
    ASSERT_TRUE(devlayouts::writeAll(m_files.bundlePath(), failed)) << failed;
    m_list = CCBPartsListCommunityTopicBBS::createFromCCB();
    ASSERT_NE(nullptr, m_list);
    m_list->setPosition(CCPoint(0, kListY));
    m_list->setDelegate(&m_told);
    m_list->setCellDelegate(&m_told);
    scene()->addChild(m_list);
    // The table exists from this call on; the tests reach cells and offsets through it.
    m_list->createTableView();
    ASSERT_NE(nullptr, m_list->getTableView());
  }

  // Asked at run time, so that a row made with it belongs to the current player whatever the id
  // is.
  static std::string own() { return std::to_string(Work::MyUserWork::getUserId()); }

  static CCArray* rows(const std::vector<Row>& list) {
    CCArray* made = CCArray::create();
    // Response ids count from 1 while table rows count from 0: row 0 carries response "1".
    int id = 1;
    for (const Row& row : list) {
      CCDictionary* made_row = CCDictionary::create();
      made_row->setObject(CCString::create(std::to_string(id++)), "allBbsResponseId");
      made_row->setObject(CCString::create(row.userId), "userId");
      made_row->setObject(CCString::create("hello"), "comment");
      made_row->setObject(CCString::create("name"), "userName");
      made_row->setObject(CCString::create("2024-05-01 09:30:00"), "updateDate");
      made_row->setObject(CCString::create("100"), "userCartId");
      made_row->setObject(CCString::create(row.deleted), "deleted");
      // Every value is a text, heights included: 72 is stored as "72.000000".
      made_row->setObject(CCString::create(std::to_string(row.height)), "cellHeight");
      made->addObject(made_row);
    }
    return made;
  }

  void fill(const std::vector<Row>& list) {
    m_list->setTableList(rows(list));
    // New rows show only after a reload, which is also the step that consumes the reload flags.
    m_list->reloadTableView();
  }
  // 72 + 75 + 120 = 267 points, 67 more than the view, so the list can scroll.
  void threeRows() { fill({ { "999", 72, "0" }, { "999", 75, "0" }, { "999", 120, "0" } }); }

  CCNode* balloon(unsigned int idx) {
    CCTableViewCell* cell = m_list->getTableView()->cellAtIndex(idx);
    // cellAtIndex may give null for a row without a cell, and the tests then see a null balloon.
    return cell ? cell->getChildByTag(CCBPartsListCommunityTopicBBS::kBalloonTag) : nullptr;
  }
  CCControlButton* deleteButton(unsigned int idx) {
    CCNode* node = balloon(idx);
    if (!node) return nullptr;
    for (unsigned int i = 0; i < node->getChildrenCount(); ++i) {
      // The button is recognised by its class, so the first control button in the balloon is
      // taken.
      if (auto* button = dynamic_cast<CCControlButton*>(node->getChildren()->objectAtIndex(i))) return button;
    }
    return nullptr;
  }
  float offsetY() const { return m_list->getTableView()->getContentOffset().y; }

  // Down, a move that starts the drag, then `by` points more (up is positive), and up.
  static void drag(float startY, float by) {
    TouchSimulator finger;
    // The first move goes 10 points in the drag's direction and only starts the drag. A drag of
    // 140 from 150 runs through 160 to 300.
    const float start = by > 0 ? 10.0f : -10.0f;
    finger.down(CCPoint(160, startY));
    finger.move(CCPoint(160, startY + start));
    finger.move(CCPoint(160, startY + start + by));
    testsupport::advanceFrames(1);
    finger.up(CCPoint(160, startY + start + by));
    testsupport::advanceFrames(1);
  }

  CCBPartsListCommunityTopicBBS* m_list { nullptr };
  Told m_told;
};

TEST_F(CommunityTopicListTest, RowsTakeTheirHeightsInOrder) {
  threeRows();
  CCTableView* table = m_list->getTableView();
  EXPECT_FLOAT_EQ(267, table->getContentSize().height);
  // Positions count from the bottom of the content, so the first row is highest: 267 - 72 = 195,
  // then 195 - 75 = 120, then 0.
  const float expected[] = { 195, 120, 0 };
  for (unsigned int i = 0; i < 3; ++i) {
    ASSERT_NE(nullptr, table->cellAtIndex(i)) << i;
    EXPECT_FLOAT_EQ(expected[i], table->cellAtIndex(i)->getPositionY()) << i;
  }
}

TEST_F(CommunityTopicListTest, OnlyTheOwnUndeletedRowHasADeleteButtonAndItTellsItsResponse) {
  // One row for each case: own, own but deleted, and another user's.
  fill({ { own(), 72, "0" }, { own(), 72, "1" }, { "999", 72, "0" } });
  ASSERT_NE(nullptr, deleteButton(0));
  EXPECT_EQ(nullptr, deleteButton(1));
  EXPECT_EQ(nullptr, deleteButton(2));
  EXPECT_GT(balloon(0)->getPositionX(), balloon(2)->getPositionX()) << "own rows sit on the right";
  TouchSimulator().tap(deleteButton(0));
  EXPECT_EQ(m_told.calls, (std::vector<std::string> { "delete 1" }));
}

TEST_F(CommunityTopicListTest, ACardTapTellsItsRowWithTheRowsAndTheOffset) {
  threeRows();
  CCNode* thumb = balloon(1)->getChildByTag(CCBPartsListCommunityTopicBBS::kThumbTag);
  ASSERT_NE(nullptr, thumb);
  TouchSimulator().tap(thumb);
  EXPECT_EQ(m_told.calls, (std::vector<std::string> { "thumb 1" }));
  // The delegate gets the list's own array, not a copy, together with the offset needed to return
  // to the same place.
  EXPECT_EQ(m_list->getTableList(), m_told.rows);
  EXPECT_FLOAT_EQ(offsetY(), m_told.offset);
}

TEST_F(CommunityTopicListTest, ADragToTheEndAsksForOlderPostsOncePerFilling) {
  threeRows();
  m_list->setOffsetMin();
  drag(150, 140);
  EXPECT_EQ(m_told.calls, (std::vector<std::string> { "more" }));
  EXPECT_EQ(m_list->getTableList(), m_told.rows);
  // The drag starts at 200 - 267 = -67 and adds 140, which gives 73, beyond the end at 0. The 10
  // points that start the drag do not count.
  EXPECT_FLOAT_EQ(73, m_told.offset);
  m_list->setOffsetMin();
  drag(150, 140);
  EXPECT_EQ(1u, m_told.calls.size()) << "a second drag before the next filling";
  // Filling the list again allows a new request, so the silence of the next drag is due to the
  // switch alone.
  threeRows();
  m_list->setOffsetMin();
  m_list->setMoreLoadEnabled(false);
  drag(150, 140);
  EXPECT_EQ(1u, m_told.calls.size()) << "further loads are off";
}

TEST_F(CommunityTopicListTest, APullPastTheTopAsksForAnUpdateBeyondFortyPoints) {
  threeRows();
  m_list->setOffsetMin();
  // 39 points past the top is just short of the limit; 41 points, below, is just over it.
  drag(250, -39);
  EXPECT_TRUE(m_told.calls.empty());
  // Lets the content settle after the release before the next pull is measured.
  testsupport::advanceSeconds(1);
  m_list->setOffsetMin();
  drag(250, -41);
  EXPECT_EQ(m_told.calls, (std::vector<std::string> { "update" }));
}

TEST_F(CommunityTopicListTest, OffsetsAreSetAtOnceAndABounceStopsWhereTheContentStands) {
  fill(std::vector<Row>(8, Row { "999", 100, "0" }));
  m_list->setOffset(-100);
  EXPECT_FLOAT_EQ(-100, offsetY());
  EXPECT_FLOAT_EQ(0, m_list->getTableView()->getContentOffset().x);
  m_list->setOffsetMax();
  EXPECT_FLOAT_EQ(0, offsetY());
  m_list->setOffsetMin();
  // Eight rows of 100 points make 800, so the first rows show at 200 - 800 = -600.
  EXPECT_FLOAT_EQ(200 - 800, offsetY());
  // A quick flick leaves the content moving.
  TouchSimulator finger;
  finger.down(CCPoint(160, 150));
  finger.move(CCPoint(160, 160));
  finger.move(CCPoint(160, 220));
  finger.up(CCPoint(160, 220));
  testsupport::advanceFrames(1);
  m_list->stopScrollBounuce();
  // Taken right after the stop: a second later the content must not have moved from here.
  const float standing = offsetY();
  testsupport::advanceSeconds(1);
  EXPECT_FLOAT_EQ(standing, offsetY());
  // A pull past the top, released, moves the content back in an animation: stopping it leaves
  // the content where it stands too.
  m_list->setOffsetMin();
  drag(250, -30);
  testsupport::advanceFrames(2);
  m_list->stopScrollBounuce();
  const float pulled = offsetY();
  // Below -600 means the content was still on its way back from the pull to -630, so the stop
  // really interrupted an animation.
  EXPECT_GT(200 - 800, pulled) << "the content had already moved back";
  testsupport::advanceSeconds(1);
  EXPECT_FLOAT_EQ(pulled, offsetY());
}

TEST_F(CommunityTopicListTest, TheReloadFlagsKeepTheOffsetOrShowTheFirstRows) {
  fill(std::vector<Row>(5, Row { "999", 100, "0" }));
  // -300 is where five rows show their top (200 - 500). With eight rows the range reaches down to
  // -600, and the reload must keep -300 and not jump to an end.
  m_list->setNextPageLoad(true, -300);
  fill(std::vector<Row>(8, Row { "999", 100, "0" }));
  EXPECT_FLOAT_EQ(-300, offsetY());
  // Moves away from the first rows, so that reaching -600 can be put down to the flag.
  m_list->setOffsetMax();
  m_list->setReloadedAfterChange(true);
  fill(std::vector<Row>(8, Row { "999", 100, "0" }));
  EXPECT_FLOAT_EQ(200 - 800, offsetY()) << "the first rows";
  m_list->setOffsetMax();
  // A plain reload leaves the offset at 0; a flag still set would have moved it to -600 or -300.
  m_list->reloadTableView();
  EXPECT_FLOAT_EQ(0, offsetY()) << "each flag is cleared by its reload";
}

TEST_F(CommunityTopicListTest, TheDateIsShownAsJapanTimeInAnyZone) {
  // The rows carry 09:30 and must show 09:30; a conversion through the device's zone, 16 hours
  // behind Japan in May, would show another time.
  testsupport::ScopedTimeZone zone("America/Los_Angeles");
  threeRows();
  auto* date = dynamic_cast<CCLabelTTF*>(balloon(0)->getChildByTag(CCBPartsListCommunityTopicBBS::kDateTag));
  ASSERT_NE(nullptr, date);
  EXPECT_STREQ("2024/05/01 09:30", date->getString());
}

TEST_F(CommunityTopicListTest, TheRowHeightRule) {
  // The rule has a step: a laid-out height of 39 still gives the minimum of 72, while 40 gives 75.
  EXPECT_FLOAT_EQ(72, CCBPartsListCommunityTopicBBS::cellHeightForLaidOutHeight(39));
  EXPECT_FLOAT_EQ(75, CCBPartsListCommunityTopicBBS::cellHeightForLaidOutHeight(40));
  EXPECT_FLOAT_EQ(72, CCBPartsListCommunityTopicBBS::cellHeightFor("short"));
  // 400 wide letters without a space, so wrapping cannot depend on word breaks.
  const std::string longComment(400, 'W');
  EXPECT_GT(CCBPartsListCommunityTopicBBS::cellHeightFor(longComment), 72) << "a long comment wraps at the width";
}

}  // namespace
