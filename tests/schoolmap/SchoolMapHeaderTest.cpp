// @file The school map's header: its clock on the game clock, the notice of a new game day or zone, and what each view type shows.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapHeader.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapHeaderDelegate.h"
#include "data/master/school/MNormalTimeZone.h"
#include "data/user/IUserMinivothMoney.h"
#include "engine/layout/CCBFormat.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/schoolmap/SchoolMapTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"

namespace schoolmaptest {
namespace {

using Header = CCBPartsSchoolMapHeader;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Runs the header on a generated layout and a game clock set to a Japan time, then steps frames
// and watches the date label, the count of date writes and the notices sent to the delegate. SetUp
// writes the layout and two time zones that meet at 12:01. Each test sets the clock and only then
// calls enter, because the date is expected to be right without a single frame having been
// stepped.
LayoutNode documentMember(const char* className, const char* name) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot);
  // Comparing through std::string compares the characters; two const char pointers would compare
  // addresses.
  if (std::string(className) == "CCLabelTTF") node.propText("string", "");
  return node;
}

// Counts the notices without telling a new zone from a new game day, as both arrive through the
// same call.
struct Notices : CCBPartsSchoolMapHeaderDelegate {
  int changes { 0 };
  void headerChangeTimeZone() override { ++changes; }
};

class SchoolMapHeaderTest : public SchoolMapTest {
 protected:
  void SetUp() override {
    SchoolMapTest::SetUp();
    LayoutNode root("CCBPartsSchoolMapHeader");
    root.child(documentMember("CCSprite", "ccbSpriteTimeIcon"))
        .child(documentMember("CCLabelTTF", "ccbLabelDate"))
        .child(documentMember("CCLabelTTF", "ccbLabelMapName"))
        .child(documentMember("CCNode", "ccbNodeAreaPlace"))
        .child(documentMember("CCLabelTTF", "ccbLabelAreaName"))
        .child(documentMember("CCLabelTTF", "ccbLabelPlaceName"))
        .child(documentMember("CCNode", "ccbNodeStudents"))
        .child(documentMember("CCNode", "ccbScale9BG"))
        .child(documentMember("CCNode", "ccbNodeRoomGroup_"))
        .child(documentMember("CCLabelTTF", "ccbRoomPointLabel_"))
        .child(documentMember("CCLabelTTF", "ccbRoomCoinLabel_"));
    LayoutBuilder().root(root).writeTo(m_sandbox.bundle(), "CCBPartsSchoolMapHeader.ccbi");
    // 00:00 to 12:00:59 and 12:01 to 23:59:59 of the Japan day.
    normalZone(1, 0, 43259, "morning");
    // Starts one second after the morning's last, 43259, so no second of the day lies in both
    // zones or in neither.
    normalZone(2, 43260, 86399, "daytime");
  }
  void TearDown() override {
    if (m_header) m_header->removeFromParentAndCleanup(true);
    m_header.reset();
    SchoolMapTest::TearDown();
  }
  // The delegate is set before the header joins the scene, so a notice sent on entering would be
  // counted too. A failed ASSERT here returns from enter only, not from the test that called it.
  void enter() {
    m_header.reset(Header::createFromCCB());
    ASSERT_NE(nullptr, m_header.get());
    m_header->setDelegate(&m_notices);
    CCDirector::sharedDirector()->getRunningScene()->addChild(m_header.get());
  }
  std::string date() const { return m_header->getDateLabel()->getString(); }

  Notices m_notices;
  engine::RetainPtr<Header> m_header;
};

TEST_F(SchoolMapHeaderTest, TheDateIsWrittenWhenTheMinuteChangesAndTheZoneChangeIsNoticedOnce) {
  setNowJst("2020-06-15T12:00:05");  // 03:00:05 UTC, a Monday
  enter();
  EXPECT_EQ("6/15(月)12:00", date());
  EXPECT_EQ(1, m_header->getDateWrites());
  // Takes the clock to 12:00:15.5, within the minute already written, so the label must not be
  // written again.
  testsupport::advanceSeconds(10.5f);
  EXPECT_EQ(1, m_header->getDateWrites()) << "the same minute";
  EXPECT_EQ(0, m_notices.changes) << "entering is no change";
  // Now 12:01:05.5, past second 43260, where the daytime zone begins: new minute and new zone in
  // one step.
  testsupport::advanceSeconds(50.0f);
  EXPECT_EQ("6/15(月)12:01", date());
  EXPECT_EQ(1, m_notices.changes) << "the daytime zone began";
  // 12:02:05.5 is still daytime, so the change already noticed must not be reported again.
  testsupport::advanceSeconds(60.0f);
  EXPECT_EQ(1, m_notices.changes);
}

TEST_F(SchoolMapHeaderTest, ANewGameDayIsNoticedInTheSameZone) {
  setNowJst("2020-06-16T03:59:20");
  enter();
  // From 03:59:20 to 04:00:10.5. The game day turns at 04:00 while the morning zone runs on to
  // 12:00:59, so the one notice can come only from the day.
  testsupport::advanceSeconds(50.5f);
  EXPECT_EQ("6/16(火)04:00", date());
  EXPECT_EQ(1, m_notices.changes);
}

TEST_F(SchoolMapHeaderTest, ViewTypesTwoAndThreeShowTheStudentsOrTheRoomMoney) {
  // The shared fixture does not create this table, so the test does so before inserting its row.
  testsupport::createMasterTable<IUserMinivothMoney>();
  IUserMinivothMoney money;
  money.userId = 501;
  money.boardPoint = 12;
  money.miniCoin = 340;
  testsupport::insertRow(money);
  setNowJst("2020-06-15T12:00:05");
  enter();
  struct Case {
    Header::eViewType type;
    bool students;
    bool room;
  };
  // At most one of the two groups shows. The order also checks that a group shown by one type is
  // hidden again by the next, such as the room's on the change to the casino.
  const Case cases[] = { { Header::kViewTypeNormal, false, false },
                         { Header::kViewTypeStudents, true, false },
                         { Header::kViewTypeRoom, false, true },
                         { Header::kViewTypeCasino, false, false } };
  for (const Case& c : cases) {
    m_header->setViewType(c.type);
    EXPECT_EQ(c.students, m_header->getStudentsNode()->isVisible()) << c.type;
    EXPECT_EQ(c.room, m_header->getRoomGroup()->isVisible()) << c.type;
  }
  // Fills the labels from the money row: miniCoin 340 goes to the coin label and boardPoint 12 to
  // the point label.
  m_header->setRoomInfo();
  EXPECT_STREQ("340", m_header->getRoomCoinLabel()->getString());
  EXPECT_STREQ("12", m_header->getRoomPointLabel()->getString());
  // The area and place tables are empty here, so neither id finds a row.
  m_header->setAreaPlaceName(77, 78);
  EXPECT_STREQ("", m_header->getAreaLabel()->getString()) << "no rows: no names";
}

}  // namespace
}  // namespace schoolmaptest
