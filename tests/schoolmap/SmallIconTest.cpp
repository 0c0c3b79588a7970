// @file The small student icon: each student in turn for 2 to 4 seconds, one student kept, none hidden.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapSmallIcon.h"
#include "Classes/core/Util.h"
#include "data/master/character/MCharacterThumbnail.h"
#include "engine/layout/CCBFormat.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/schoolmap/SchoolMapTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/MasterRows.h"

namespace schoolmaptest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Builds a node that is bound by name to a member of the document root, here the icon itself, when
// the layout is loaded.
LayoutNode documentMember(const char* className, const char* name) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot);
  return node;
}

class SmallIconTest : public SchoolMapTest {
 protected:
  // The order matters: the layout has to be written into the sandbox bundle before createFromCCB
  // loads it by name, and the icon needs the running scene that the base SetUp leaves behind.
  void SetUp() override {
    SchoolMapTest::SetUp();
    testsupport::createMasterTable<MCharacterThumbnail>();
    LayoutNode root("CCBPartsSchoolMapSmallIcon");
    root.child(documentMember("CCBPartsSSCharaIcon", "ccbPartsSSCharaIcon"));
    for (const char* name : { "ccbSpriteChatIcon", "ccbSpritePromiseIcon", "ccbSpriteIconBG", "ccbSpriteMapBG",
                              "ccbSpritePlaceBG", "ccbSpriteIconFrame" }) {
      root.child(documentMember("CCSprite", name));
    }
    LayoutBuilder()
        .sequence("fadeIn", 0.2f)
        .sequence("fadeOut", 0.2f)
        .sequence("updown", 0.5f)
        .root(root)
        .writeTo(m_sandbox.bundle(), "CCBPartsSchoolMapSmallIcon.ccbi");
    // A fixed seed makes any random pause lengths the same on every run.
    Util::resetRandomSeed(20240);
    m_icon.reset(CCBPartsSchoolMapSmallIcon::createFromCCB());
    ASSERT_NE(nullptr, m_icon.get());
    // Being in the running scene is what lets the stepped frames drive the icon's timing.
    CCDirector::sharedDirector()->getRunningScene()->addChild(m_icon.get());
  }
  // Runs even when SetUp stopped at its assertion, hence the null check. The icon leaves the scene
  // and is released before the base class tears down.
  void TearDown() override {
    if (m_icon) m_icon->removeFromParentAndCleanup(true);
    m_icon.reset();
    SchoolMapTest::TearDown();
  }
  // For `count` changes, stepping a tenth of a second: how long the one before stayed and who
  // came next.
  std::vector<std::pair<float, unsigned int>> stays(int count) {
    // Gives up after 400 steps, about 40 seconds, and then returns fewer entries than asked for.
    // The first stay counts from this call, not from the moment the student appeared, so call it
    // right after startIconLoop to measure a full stay.
    std::vector<std::pair<float, unsigned int>> result;
    unsigned int shown = m_icon->getShownCharacterId();
    size_t index = m_icon->getNowIndex();
    float since = 0;
    for (int step = 0; step < 400 && static_cast<int>(result.size()) < count; ++step) {
      testsupport::advanceSeconds(0.1f);
      since += 0.1f;
      // Compares both index and id, so a move to another entry counts even if it shows the same
      // student.
      if (m_icon->getNowIndex() == index && m_icon->getShownCharacterId() == shown) continue;
      shown = m_icon->getShownCharacterId();
      result.emplace_back(since, shown);
      since = 0;
      index = m_icon->getNowIndex();
    }
    return result;
  }

  engine::RetainPtr<CCBPartsSchoolMapSmallIcon> m_icon;
};

TEST_F(SmallIconTest, EachStudentStaysTwoToFourSecondsInTurn) {
  m_icon->addCharacterData(11, Data::kSCHOOL_MAP_CHARACTER_STATUS_CHAT);
  m_icon->addCharacterData(12, Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_OFFER);
  m_icon->addCharacterData(13, Data::kSCHOOL_MAP_CHARACTER_STATUS_NOTHING);
  m_icon->startIconLoop();
  EXPECT_TRUE(m_icon->isVisible());
  // The first student is there as soon as the loop starts, before any frame is stepped.
  EXPECT_EQ(11u, m_icon->getShownCharacterId());
  EXPECT_TRUE(m_icon->getChatIcon()->isVisible());
  EXPECT_FALSE(m_icon->getPromiseIcon()->isVisible());
  std::vector<unsigned int> order { m_icon->getShownCharacterId() };
  // Steps of a tenth of a second see each pause to within one step.
  for (const auto& [stay, next] : stays(4)) {
    // The bounds are 2 and 4 seconds widened by 0.15: one step of 0.1 plus a little room for
    // rounding in the summed floats.
    EXPECT_GE(stay, 1.85f);
    EXPECT_LE(stay, 4.15f);
    order.push_back(next);
  }
  // Four changes for three students, so the last two entries can only come from starting the list
  // again.
  EXPECT_EQ((std::vector<unsigned int> { 11, 12, 13, 11, 12 }), order) << "the list wraps";
  m_icon->cancelIconLoop();
  // Relies on stays running through its full 40 seconds, ten times the longest pause, without
  // seeing a change.
  EXPECT_TRUE(stays(1).empty()) << "a cancelled loop shows nobody else";
}

TEST_F(SmallIconTest, OneStudentIsKeptAndAnEmptyListHides) {
  m_icon->addCharacterData(11, Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_ACCEPTED);
  m_icon->startIconLoop();
  for (int round = 0; round < 3; ++round) {
    // Slightly more than the longest pause, so each round passes a point where a longer list would
    // have moved on.
    testsupport::advanceSeconds(4.1f);
    EXPECT_TRUE(m_icon->isVisible());
    EXPECT_EQ(11u, m_icon->getShownCharacterId());
    EXPECT_TRUE(m_icon->getPromiseIcon()->isVisible());
  }
  // This icon gets no students and is not added to the scene, so startIconLoop itself must hide
  // it, without a frame being stepped.
  engine::RetainPtr<CCBPartsSchoolMapSmallIcon> empty(CCBPartsSchoolMapSmallIcon::createFromCCB());
  ASSERT_NE(nullptr, empty.get());
  empty->startIconLoop();
  EXPECT_FALSE(empty->isVisible());
}

TEST_F(SmallIconTest, TheStatusPicksTheIconAndTheDisplayTypeTheBackground) {
  struct Case {
    int status;
    bool chat;
    bool promise;
  };
  // One icon serves all rows, so the order tests switching off as well: 3 has to hide the chat
  // icon left by 2, and 5 the promise icon left by 4.
  const Case cases[] = { { 2, true, false }, { 3, false, true }, { 4, false, true }, { 5, false, false }, { 1, false, false } };
  for (const Case& c : cases) {
    m_icon->setIconType(c.status);
    EXPECT_EQ(c.chat, m_icon->getChatIcon()->isVisible()) << c.status;
    EXPECT_EQ(c.promise, m_icon->getPromiseIcon()->isVisible()) << c.status;
  }
  // The last row left both icons hidden. Setting 3 first shows the promise icon, so that 6 has
  // something visible to leave alone.
  m_icon->setIconType(3);
  m_icon->setIconType(6);
  EXPECT_TRUE(m_icon->getPromiseIcon()->isVisible()) << "a value above 5 changes nothing";
  m_icon->setDispType(CCBPartsSchoolMapSmallIcon::kDispTypeMap);
  EXPECT_TRUE(m_icon->getMapBg()->isVisible());
  EXPECT_FALSE(m_icon->getPlaceBg()->isVisible());
  // Switching back from the map type checks that each type also hides the other's background.
  m_icon->setDispType(CCBPartsSchoolMapSmallIcon::kDispTypePlace);
  EXPECT_FALSE(m_icon->getMapBg()->isVisible());
  EXPECT_TRUE(m_icon->getPlaceBg()->isVisible());
}

}  // namespace
}  // namespace schoolmaptest
