// @file The season front group and the crown lock popup through fixture layouts: each group's support card, a crown lock tap with its lock number, and the crowns needed and held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpSeasonDeckForm.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsListPvpSeasonDeckForm.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsPopupCrownLock.h"
#include "Classes/customView/FitScrollView.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpDeckBackGroup.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpSeasonDeckFrontGroup.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpSeasonDeckFrontGroupDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnailDeckFront.h"
#include "Classes/core/Util.h"
#include "data/user/IUserCard.h"
#include "data/work/CardDataWork.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/TouchSimulator.h"

namespace {

using testsupport::LayoutNode;

// Like a plain nested layout reference, but placed at a point, because the touch tests below
// depend on where each tile lies.
LayoutNode tile(const std::string& member, const std::string& file, float x, float y) {
  LayoutNode node("CCBFile");
  node.member(member, kCCBTargetTypeDocumentRoot).position(x, y).propCCBFile("ccbFile", file + ".ccb");
  return node;
}

// The tag carries the lock number, and every lock sends the same "pressedCrownLock:" message to
// the root, so the tag tells them apart. With the anchor at the corner, a lock covers 40 points to
// the right of and above its position.
LayoutNode crownLock(int lock, float x, float y) {
  LayoutNode made("CCControlButton");
  made.tag(lock).position(x, y).anchorPoint(0, 0)
      .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedCrownLock:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

// Leaders on top, support tiles in the middle, the crown locks below them.
LayoutNode seasonGroupLayout() {
  LayoutNode root(CCBPartsPvpSeasonDeckFrontGroup::kSeasonLayout);
  root.contentSize(320, 260);
  for (int g = 1; g <= 5; ++g) {
    // Five columns of 64 points fill the 320 point width: group 1 starts at 0, group 3 at 128,
    // group 5 at 256. The tap points in the tests are worked out from these columns.
    const float x = 64.0f * static_cast<float>(g - 1);
    root.child(tile("ccbThumbnailDeck0" + std::to_string(g) + "_", "CCBPartsThumbnailDeckFront", x, 190))
        .child(tile("ccbPartsSupportThumb" + std::to_string(g) + "_", "CCBPartsThumb", x, 120))
        .child(crownLock(g, x + 10, 10));
  }
  return root;
}

// Both kinds of event go into one list with a word in front, so a single comparison checks what
// was heard and in which order.
struct Heard : CCBPartsPvpSeasonDeckFrontGroupDelegate {
  void onSingleTap(int group) override { events.push_back("group " + std::to_string(group)); }
  void pressedCrownLock(int lock) override { events.push_back("lock " + std::to_string(lock)); }
  std::vector<std::string> events;
};

class PvpDeckSeasonPartsTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    createTable(Data::MasterRowLayout<IUserCard>::get());
    // Card ids are 40 plus the number, so "uc-1" has card id 41. The tests use this to tell that a
    // tile shows the right row.
    for (int i = 1; i <= 3; ++i) {
      insertRow("IUserCard", { { "userCardId", "uc-" + std::to_string(i) }, { "cardId", std::to_string(40 + i) } });
    }
    for (const char* name : { "CCBPartsThumb", "CCBPartsThumbnailDeckFront" }) {
      writeLayout(name, popupstest::layouts::markedTile(name));
    }
    writeLayout(CCBPartsPvpSeasonDeckFrontGroup::kSeasonLayout, seasonGroupLayout());
  }
  // Builds a deck entry around a stored card. The user card is read from the table, so the number
  // must be one of the three rows inserted in SetUp(). dispNo is the group the card belongs to.
  static Work::PvpDeckCard card(int number, int dispNo, int lineNo, int formation) {
    Work::PvpDeckCard made;
    made.dispNo = dispNo;
    made.lineNo = lineNo;
    made.formationType = formation;
    Data::CardDataWork().getIUserCard(&made.userCard, ("uc-" + std::to_string(number)).c_str());
    return made;
  }
};

TEST_F(PvpDeckSeasonPartsTest, EachGroupShowsItsSupportCardAndACrownLockNamesItsNumber) {
  auto* group = dynamic_cast<CCBPartsPvpSeasonDeckFrontGroup*>(Util::loadCustomParts(
      CCBPartsPvpSeasonDeckFrontGroup::kSeasonLayout, CCBPartsPvpSeasonDeckFrontGroup::kSeasonLayout,
      CCBPartsPvpSeasonDeckFrontGroupBuilderLoader::loader()));
  ASSERT_NE(nullptr, group);
  scene()->addChild(group);
  // Catches a layout member or callback that finds no match in the loaded parts, before later
  // checks fail for a less clear reason.
  EXPECT_EQ(0u, bindingErrors());
  // The first list holds the leaders, the second the support cards. Supports are placed by dispNo
  // and not by their position in the list: the second entry has dispNo 4 and must appear in tile
  // 4.
  group->setDeckData({ card(1, 1, 1, 1) }, { card(2, 2, 4, 3), card(3, 4, 4, 3) });
  EXPECT_EQ(41u, group->getLeader(1)->getCardId());
  EXPECT_EQ("uc-2", group->getSupportThumb(2)->getUserCardId());
  EXPECT_EQ("uc-3", group->getSupportThumb(4)->getUserCardId());
  // Group 1 has a leader but no support card, so its support tile must stay empty, with card id 0.
  EXPECT_EQ(0u, group->getSupportThumb(1)->getCardId());

  Heard heard;
  group->setSeasonDelegate(&heard);
  testsupport::TouchSimulator finger;
  // The lock of slot 3 starts at 128 + 10 = 138 and ends at 178, and it spans 10 to 50 in height.
  // The tap at (158, 30) is its centre.
  finger.tap(CCPoint(64 * 2 + 30, 30));  // the lock of slot 3
  finger.tap(CCPoint(64 + 30, 150));     // group 2's support card
  EXPECT_EQ((std::vector<std::string>{ "lock 3", "group 2" }), heard.events);
}

TEST_F(PvpDeckSeasonPartsTest, TheCrownLockPopupShowsTheCrownsNeededAndHeld) {
  LayoutNode root(CCBPartsPopupCrownLock::kLayout);
  writeLayout(CCBPartsPopupCrownLock::kLayout, root.contentSize(270, 120)
                                                   .child(popupstest::layouts::label("crown_", 100, 40))
                                                   .child(popupstest::layouts::label("needCrown_", 100, 80)));
  auto* popup = dynamic_cast<CCBPartsPopupCrownLock*>(Util::loadCustomParts(
      CCBPartsPopupCrownLock::kLayout, CCBPartsPopupCrownLock::kLayout, CCBPartsPopupCrownLockBuilderLoader::loader()));
  ASSERT_NE(nullptr, popup);
  // The number is given before the popup enters the scene, and the label is read afterwards.
  // Twelve differs from the expected zero crowns, so swapped labels would be noticed.
  popup->setUnlockCrown(12);
  scene()->addChild(popup);
  EXPECT_STREQ("12", popup->getNeedCrownLabel()->getString());
  EXPECT_STREQ("0", popup->getCrownLabel()->getString()) << "no season: no crowns";
}

// Tap entries list formation, deck number and group in that order, so "tap 1 2 1" is group 1 of
// the front formation in deck 2.
struct PageHeard : CCBPartsCellPvpSeasonDeckFormDelegate {
  void pressedCrownLock(int lock) override { events.push_back("lock " + std::to_string(lock)); }
  void pressedListFrameThumbnailTap(int formation, int deckNo, int group) override {
    events.push_back("tap " + std::to_string(formation) + " " + std::to_string(deckNo) + " " + std::to_string(group));
  }
  std::vector<std::string> events;
};

TEST_F(PvpDeckSeasonPartsTest, TheSeasonPageShowsPlainNumbersAndPassesCrownLockTapsOn) {
  LayoutNode back(CCBPartsPvpDeckBackGroup::kLayout);
  writeLayout(CCBPartsPvpDeckBackGroup::kLayout, back.contentSize(320, 70));
  LayoutNode root(CCBPartsCellPvpSeasonDeckForm::kSeasonLayout);
  // This layout has no active mark, name bar or defence labels, and the page must accept a deck
  // without them. The front group sits at (0, 0), so tap points inside the page are the same as in
  // the group's own layout.
  root.contentSize(320, 440)
      .child(tile("ccbPartsPvpSeasonDeckFrontGroup_", CCBPartsPvpSeasonDeckFrontGroup::kSeasonLayout, 0, 0))
      .child(tile("ccbPartsDeckBackGroup_", CCBPartsPvpDeckBackGroup::kLayout, 0, 300))
      .child(popupstest::layouts::label("ccbLabelDeckName_", 20, 420))
      .child(popupstest::layouts::label("ccbLabelFrontAtkPoint_", 100, 400))
      .child(popupstest::layouts::label("ccbLabelBackAtkPoint_", 200, 400))
      .child(popupstest::layouts::label("ccbLabelPartyCost_", 280, 400));
  writeLayout(CCBPartsCellPvpSeasonDeckForm::kSeasonLayout, root);
  CCBPartsCellPvpSeasonDeckForm* page = CCBPartsCellPvpSeasonDeckForm::createFromCCB();
  ASSERT_NE(nullptr, page);
  scene()->addChild(page);
  EXPECT_EQ(0u, bindingErrors());
  // The deck number is left unset. The number 2 in the tap entry below matches the page index 1
  // plus one.
  Work::PvpDeck deck;
  deck.name = "季節";
  deck.baseOffense = 12345;
  deck.offense = 1234567;
  deck.cost = 3;
  deck.costLimit = 50;
  // The leader goes to group 1 and the support card to group 3, so a support card placed by list
  // position would land in the wrong tile.
  deck.frontCards = { card(1, 1, 1, 1) };
  deck.supportCards = { card(2, 3, 4, 3) };
  PageHeard heard;
  page->setSeasonDelegate(&heard);
  page->setDeckData(&deck, 1, 1, true);
  // No separators here, whereas the ordinary deck page shows the same value as "12,345".
  EXPECT_STREQ("12345", page->getFrontAttackLabel()->getString());
  EXPECT_STREQ("1234567", page->getTotalAttackLabel()->getString());
  EXPECT_STREQ("3/50", page->getCostLabel()->getString());
  // The page hands out its front group under a more general type. The cast checks that the season
  // variant was really loaded through the nested layout.
  auto* front = dynamic_cast<CCBPartsPvpSeasonDeckFrontGroup*>(page->getFrontGroup());
  ASSERT_NE(nullptr, front);
  EXPECT_EQ("uc-2", front->getSupportThumb(3)->getUserCardId());

  testsupport::TouchSimulator finger;
  // Slot 5 starts at 256, so its lock covers 266 to 306 and the tap lands at 286.
  finger.tap(CCPoint(64 * 4 + 30, 30));  // the lock of slot 5
  // The leader tiles are placed at height 190, so this is 30 points right of and above the
  // position of the first one.
  finger.tap(CCPoint(30, 220));          // the leader of group 1
  EXPECT_EQ((std::vector<std::string>{ "lock 5", "tap 1 2 1" }), heard.events);
}

struct ListHeard : CCBPartsListPvpSeasonDeckFormDelegate {
  void pressedCrownLock(int lock) override { events.push_back("lock " + std::to_string(lock)); }
  std::vector<std::string> events;
};

TEST_F(PvpDeckSeasonPartsTest, TheSeasonListPagesSeasonDecksWithArrowsAndPassesCrownLocksOn) {
  LayoutNode back(CCBPartsPvpDeckBackGroup::kLayout);
  writeLayout(CCBPartsPvpDeckBackGroup::kLayout, back.contentSize(320, 70));
  LayoutNode page(CCBPartsCellPvpSeasonDeckForm::kSeasonLayout);
  // The page here has one label and no front group, so there is no lock to touch. That is why the
  // lock event is sent by a direct call at the end.
  writeLayout(CCBPartsCellPvpSeasonDeckForm::kSeasonLayout,
              page.contentSize(320, 440).child(popupstest::layouts::label("ccbLabelFrontAtkPoint_", 100, 400)));
  LayoutNode content("CCLayer");
  content.member("ccbScrollContent", kCCBTargetTypeDocumentRoot);
  LayoutNode root(CCBPartsListPvpSeasonDeckForm::kSeasonLayout);
  writeLayout(CCBPartsListPvpSeasonDeckForm::kSeasonLayout,
              root.contentSize(320, 440)
                  .child(content)
                  .child(popupstest::layouts::node("ccbPartsArrowL_", 10, 200))
                  .child(popupstest::layouts::node("ccbPartsArrowR_", 310, 200)));
  auto* list = dynamic_cast<CCBPartsListPvpSeasonDeckForm*>(Util::loadCustomParts(
      CCBPartsListPvpSeasonDeckForm::kSeasonLayout, CCBPartsListPvpSeasonDeckForm::kSeasonLayout,
      CCBPartsListPvpSeasonDeckFormBuilderLoader::loader()));
  ASSERT_NE(nullptr, list);
  scene()->addChild(list);
  // Five decks with default values, of which only the second gets a number. Page 1 can show 23456
  // only if it was filled from the deck of its own index.
  std::vector<Work::PvpDeck> decks(5);
  decks[1].baseOffense = 23456;
  ListHeard heard;
  list->setDecks(&decks);
  list->setSeasonDelegate(&heard);
  // The decks must be in place before the pages are created. No starting index is given, so the
  // list opens on its first page, which the arrow checks rely on.
  list->createList(1);
  list->updateListNode(1, 1);
  auto* second = dynamic_cast<CCBPartsCellPvpSeasonDeckForm*>(list->getCell(1));
  ASSERT_NE(nullptr, second) << "season pages";
  EXPECT_STREQ("23456", second->getFrontAttackLabel()->getString());
  // List and page layouts are both 440 high, so the scroll view must show the full height of a
  // season page.
  EXPECT_FLOAT_EQ(440.0f, list->getScrollView()->getViewSize().height);
  // On the first of five pages there is nothing to the left, so only the right arrow stays
  // visible.
  list->setArrow();
  EXPECT_FALSE(list->getArrowLeft()->isVisible());
  EXPECT_TRUE(list->getArrowRight()->isVisible());
  // Follows the whole chain without a touch: the page reports to the list, and the list passes the
  // lock number to its own delegate.
  second->pressedCrownLock(2);
  EXPECT_EQ(std::vector<std::string>{ "lock 2" }, heard.events);
}

}  // namespace
