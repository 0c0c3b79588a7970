// @file The circle's activity log over the development layouts and the loopback server: the first
// page a moment after entry, the last page of a short page, and the next page on a pulled release.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Work/WishWork.h"
#include "Classes/ccb/parts/wish/CCBPartsWishGuildMember.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/parts/wish/CCBPartsWishGuildMemberCell.h"
#include "data/master/event/MEvent.h"
#include "data/user/MyUserData.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCTableView.h"
#include "engine/ui/CCTableViewCell.h"
#include "tests/storycatalog/StoryCatalogSceneKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LoopbackReply.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishTestSupport.h"
#include "tools/dev-layouts/WishDevLayouts.h"

namespace {

using testsupport::LoopbackReply;

// SetUp inserts the event row under this id, and the first test expects the same number back as
// eventId in the request body.
constexpr int kEventId = 72;

// A log page of `count` entries, newest first as the server sends them; entry 0 is the player's.
std::string logPage(int count, int from) {
  std::string list;
  for (int i = 0; i < count; ++i) {
    // Entry 0 gets the logged-in user's id and the others 901, 902 and so on, so a page holds one
    // line of the player's own beside those of strangers. The argument from shifts the names and
    // history texts, but not the user ids, minutes or card ids.
    const int userId = i == 0 ? Data::MyUserData::getMyUserId() : 900 + i;
    if (!list.empty()) list += ",";
    // The minute is a single digit after a fixed 0, so i % 10 keeps the date well formed for
    // longer pages: entry 10 reads 09:00 again.
    list += "{\"historyDatetime\":\"2026-03-04T09:0" + std::to_string(i % 10) + ":00\",\"history\":\"h" +
            std::to_string(from + i) + "\",\"actionUserBean\":{\"userId\":" + std::to_string(userId) +
            ",\"name\":\"u" + std::to_string(from + i) + "\",\"partnerCardId\":" + std::to_string(3000 + i) +
            ",\"partnerCardLimitBreakCount\":2}}";
  }
  return apitest::okReply("\"wishGuildMemberHistoryList\":[" + list + "]");
}

// A test registers the server's reply first, since openLog() already sends the first request, and
// then drives the log through release() and reads rows through cellAt().
class WishGuildMemberLogTest : public storycatalog::CatalogSceneTest {
 protected:
  void SetUp() override {
    CatalogSceneTest::SetUp();
    // The table has to exist before the event row can go into it.
    testsupport::createMasterTable<MEvent>();
    testsupport::insertRow(wishtest::wishEvent(kEventId, true, -3600, 3600, -3600, 7200));
  }

  std::string path() const { return pathOf(Work::WishWork::kApiWishGuildHistory); }

  CCBPartsWishGuildMember* openLog() {
    // The cast gives null if the layout yields another type, so callers assert on the result
    // before using it.
    auto* log = dynamic_cast<CCBPartsWishGuildMember*>(
        open("CCBPartsWishGuildMember", CCBPartsWishGuildMemberBuilderLoader::loader()));
    if (!log) return nullptr;
    // The first page is requested a moment after entry, so time has to pass and the pumps have to
    // run before the request and its answer are through. Without them the send count would still
    // be 0.
    testsupport::advanceSeconds(0.2f);
    pump(2);
    return log;
  }

  static CCBPartsWishGuildMemberCell* cellAt(CCBPartsWishGuildMember* log, unsigned idx) {
    // The row is asked for straight from the data source, without scrolling the table to it. A
    // missing row, a missing tagged child or a child of another type each end as null.
    CCTableViewCell* row = log->tableCellAtIndex(log->getTableView(), idx);
    return row ? dynamic_cast<CCBPartsWishGuildMemberCell*>(row->getChildByTag(CCBPartsWishGuildMemberCell::kTag))
               : nullptr;
  }

  void release(CCBPartsWishGuildMember* log, float offsetY) {
    // The offset is set without animation, so it is already in place when the release handler,
    // called directly instead of through a touch, reads it. The pumps then give a request time to
    // reach the server before it is counted.
    log->getTableView()->setContentOffset(CCPoint(0, offsetY), false);
    log->tapEnded(nullptr, CCControlEventTouchUpInside);
    pump(2);
  }
};

TEST_F(WishGuildMemberLogTest, AShortPageIsTheLastAndLaterReleasesRequestNothing) {
  // Nine entries are one short of the ten that the next test serves as a full page, which is how
  // the pager knows that nothing follows.
  m_server.setReply(path(), LoopbackReply::json(logPage(9, 0)));
  CCBPartsWishGuildMember* log = openLog();
  ASSERT_NE(nullptr, log);
  ASSERT_EQ(1u, m_server.sendCount(path()));
  CCDictionary* body = bodyOf(path());
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(kEventId, static_cast<int>(apitest::numberOf(body, "eventId")));
  EXPECT_EQ(0, static_cast<int>(apitest::numberOf(body, "offset")));
  EXPECT_TRUE(log->getPager().lastPage());
  ASSERT_EQ(9u, log->numberOfCellsInTableView(log->getTableView()));

  // Oldest on top, so the player's newest line is the last row.
  CCBPartsWishGuildMemberCell* mine = cellAt(log, 8);
  ASSERT_NE(nullptr, mine);
  // Entry 0 of nine lands in row 8 (9 - 1 - 0), and the label adds the particle to the name u0.
  EXPECT_EQ(std::string("u0が"), mine->getUserNameLabel()->getString());
  EXPECT_EQ((ccColor3B { 240, 47, 84 }), mine->getUserNameLabel()->getColor());
  EXPECT_EQ(std::string("h0"), mine->getActionLabel()->getString());
  // Just the hour and minute of 2026-03-04T09:00:00 are shown.
  EXPECT_EQ(std::string("09:00"), mine->getTimeLabel()->getString());
  ASSERT_NE(nullptr, mine->getThumb());
  EXPECT_EQ(3000u, mine->getThumb()->getCardId()) << "the actor's partner card";
  CCBPartsWishGuildMemberCell* other = cellAt(log, 0);
  ASSERT_NE(nullptr, other);
  // Row 0 holds entry 8, whose user id is 908, so its name takes the colour for other members.
  EXPECT_EQ((ccColor3B { 0, 122, 208 }), other->getUserNameLabel()->getColor());

  // The next test loads at one unit past the threshold, so at 100 past it the last-page state is
  // what holds the request back.
  release(log, devlayouts::WishPoints::kGuildMoreLoadThresholdY + 100);
  release(log, devlayouts::WishPoints::kGuildMoreLoadThresholdY + 100);
  EXPECT_EQ(1u, m_server.sendCount(path()));
}

TEST_F(WishGuildMemberLogTest, APulledReleaseLoadsTheNextPageAboveTheRowsShown) {
  m_server.setReply(path(), LoopbackReply::json(logPage(10, 0)));
  CCBPartsWishGuildMember* log = openLog();
  ASSERT_NE(nullptr, log);
  EXPECT_FALSE(log->getPager().lastPage());

  // One unit below the threshold here and one above it further down pin the border from both
  // sides.
  release(log, devlayouts::WishPoints::kGuildMoreLoadThresholdY - 1);
  EXPECT_EQ(1u, m_server.sendCount(path())) << "not pulled far enough";

  // Released while bouncing back towards the top: the list stops where it was let go.
  CCTableView* table = log->getTableView();
  const float pulledY = devlayouts::WishPoints::kGuildMoreLoadThresholdY + 1;
  table->setContentOffset(CCPoint(0, pulledY), false);
  // The half-second scroll is started and the release follows with no frame between, so tapEnded
  // meets a scroll action that is still running.
  table->setContentOffsetInDuration(CCPoint(0, 0), 0.5f);
  log->tapEnded(nullptr, CCControlEventTouchUpInside);
  pump(2);
  EXPECT_FLOAT_EQ(pulledY, table->getContentOffset().y);
  // The action must be gone as well as the offset held, because a remaining one would carry the
  // table on to 0 in later frames.
  EXPECT_EQ(nullptr, table->getContainer()->getActionByTag(CCScrollView::kAnimatedScrollTag));
  EXPECT_TRUE(log->getPager().loadingMore());
  EXPECT_EQ(10, log->getPager().offset()) << "the next page starts a page size further";
  EXPECT_EQ(Work::WishWork::kApiWishGuildHistory, log->getWork()->getRequestType());
  // Without the loading check this release would move the offset on to 20.
  release(log, devlayouts::WishPoints::kGuildMoreLoadThresholdY + 1);
  EXPECT_EQ(10, log->getPager().offset()) << "no second request while one loads";

  // The next page's answer, as the work hands it over.
  Work::ApiWishGuildHistoryParam page;
  // The rows are handed straight to the callback and carry just the texts h10 to h12, the part
  // that the checks read.
  for (int i = 0; i < 3; ++i) {
    Work::WishGuildMemberHistory row;
    row.history = "h" + std::to_string(10 + i);
    page.wishGuildMemberHistoryList.push_back(row);
  }
  log->callbackApiWishGuildHistory(page);
  ASSERT_EQ(13u, log->numberOfCellsInTableView(log->getTableView()));
  EXPECT_EQ(std::string("h12"), cellAt(log, 0)->getActionLabel()->getString());
  // With 13 rows in reversed order, row r shows h(12 - r): h12 on top, and h9, the oldest row of
  // the former page's visible end, at row 3.
  EXPECT_EQ(std::string("h9"), cellAt(log, 3)->getActionLabel()->getString());
  // Three rows are fewer than a page of ten, so this answer closes the list.
  EXPECT_TRUE(log->getPager().lastPage());
}

}  // namespace
