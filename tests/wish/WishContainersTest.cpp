// @file The wish menu, bingo points and material-get popup contents on fixture layouts: scene
// ids from the buttons' tags through the touch dispatcher, the help page for tag -1, the switch
// button by menu mode, the points with separators and the material counts before and after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerBingo.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerMaterialGet.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerMenu.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerMenuDelegate.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishPartsKit.h"

namespace wishtest {
namespace {

using Menu = CCBPartsWishContainerMenu;
using popupstest::layouts::label;

// Counts the taps that reach the delegate, so a test can tell one call from none or several.
class Board : public CCBPartsWishContainerMenuDelegate {
 public:
  void menuBbsTapped() override { ++count; }
  int count { 0 };
};

class WishContainersTest : public WishPartsTest {
 protected:
  void SetUp() override {
    WishPartsTest::SetUp();
    // The frames and pictures must be in the sandbox bundle before a test loads its part, since
    // the help popup and the switch button's background sprites are built from them.
    popupstest::writePopupFrames(m_sandbox.bundle());
    writePictures({ Menu::kTextureTbl[1], Menu::kTextureTbl[2] });
    // Records the requested scene and returns true to take the change over, so the tests compare
    // ids without entering the real scenes. The lambda captures the fixture, which is why TearDown
    // has to remove it.
    SceneManager::getInstance()->setInterceptHandler([this](SceneManager::SceneId id) {
      m_changes.push_back(id);
      return true;
    });
  }
  void TearDown() override {
    // The scene manager is a singleton and outlives the fixture. Leaving the handler set would let
    // a later scene change write into a destroyed object, so it goes first, before the base
    // teardown.
    SceneManager::getInstance()->setInterceptHandler(nullptr);
    WishPartsTest::TearDown();
  }
  // Writes a small menu layout and loads it. The numbers given to a button are its x, its y and,
  // where present, its tag; the tests tap at these same positions, so moving a button here means
  // changing the taps as well.
  Menu* menu() {
    testsupport::LayoutNode root(Menu::kLayout);
    root.contentSize(320, 544)
        .child(button("ccbCtlBtnLeftTop_", "pressedWishBtn:", 40, 400))
        .child(button("ccbCtlBtnRightTop_", "pressedBbs:", 280, 400))
        .child(button("ccbCtlBtn1_", "pressedMenuButton:", 40, 200, 1000))
        .child(button("ccbCtlBtn2_", "pressedMenuButton:", 100, 200, 15005))
        .child(button("ccbCtlBtn3_", "pressedMenuButton:", 160, 200, -1))
        .child(button("ccbCtlBtn4_", "pressedMenuButton:", 220, 200, 2000))
        .child(member("CCSprite", "ccbSpriteNoticeIcon_"));
    popupstest::writeLayoutTo(m_sandbox.bundle(), Menu::kLayout, root);
    auto* part = load<Menu, CCBPartsWishContainerMenuBuilderLoader>(Menu::kLayout);
    // A failed load skips the delegate and returns null, which the callers turn into a fatal
    // failure.
    if (part) part->setDelegate(&m_board);
    return part;
  }
  // A scene change shows the untouchable loading indicator; the test drops it after each tap.
  void tap(float x, float y) {
    testsupport::TouchSimulator().tap(CCPoint(x, y));
    SceneManager::getInstance()->hideLoadingIndicatorForced();
  }

  // Scene ids in the order they were requested; the handler appends to it and the tests read or
  // clear it.
  std::vector<SceneManager::SceneId> m_changes;
  Board m_board;
};

// Three tagged buttons, the board button and the help button are tapped in turn, to show that the
// tag decides between a scene change and the help popup and that the board goes to the delegate.
TEST_F(WishContainersTest, MenuButtonsChangeToTheirTaggedScenesAndTagMinusOneOpensHelp) {
  Menu* part = menu();
  ASSERT_NE(nullptr, part);
  EXPECT_EQ(Util::getPopupButtonToucnPriority(), part->getButton(3)->getTouchPriority());
  tap(40, 200);
  tap(100, 200);
  tap(220, 200);
  // The tags 1000, 15005 and 2000 arrive unchanged as scene ids, in the order of the taps.
  EXPECT_EQ((std::vector<SceneManager::SceneId> { 1000, 15005, 2000 }), m_changes);
  tap(280, 400);
  EXPECT_EQ(1, m_board.count);
  // Counted just before the help tap, so the comparison below shows that exactly one node was
  // added to the scene.
  const unsigned before = scene()->getChildrenCount();
  tap(160, 200);
  // Still three changes: -1 was not passed on as a scene id.
  EXPECT_EQ(3u, m_changes.size());
  auto* help = dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildByTag(Menu::kHelpPopupTag));
  ASSERT_NE(nullptr, help);
  EXPECT_EQ(before + 1, scene()->getChildrenCount());
  EXPECT_STREQ("ヘルプ", help->getTitleLabel()->getString());
  EXPECT_NE(nullptr, help->getWebView());
}

TEST_F(WishContainersTest, TheSwitchButtonLeadsByMenuModeAndShowsItsPicture) {
  Menu* part = menu();
  ASSERT_NE(nullptr, part);
  // Before a mode is set the switch button has nowhere to lead, so the tap must not request a
  // scene.
  tap(40, 400);
  EXPECT_TRUE(m_changes.empty());
  struct Case {
    Menu::eMenuMode mode;
    SceneManager::SceneId scene;
  };
  for (const Case& c : { Case { Menu::kMenuModeCreate, 15002 }, Case { Menu::kMenuModeQuest, 15001 } }) {
    // Cleared in each pass so the comparison sees the current mode's id alone: 15002 in create
    // mode, then 15001 in quest mode on the same part.
    m_changes.clear();
    part->setMenuMode(c.mode);
    // The mode's picture has to be there for the disabled state too, or the button would lose its
    // look while disabled.
    CCScale9Sprite* normal = part->getButton(0)->getBackgroundSpriteForState(CCControlStateNormal);
    ASSERT_NE(nullptr, normal);
    EXPECT_NE(nullptr, part->getButton(0)->getBackgroundSpriteForState(CCControlStateDisabled));
    tap(40, 400);
    EXPECT_EQ((std::vector<SceneManager::SceneId> { c.scene }), m_changes);
  }
  part->setNoticeIcon(false);
  EXPECT_FALSE(part->getNoticeIcon()->isVisible());
}

TEST_F(WishContainersTest, BingoPointsShowWithThousandsSeparators) {
  testsupport::LayoutNode root(CCBPartsWishContainerBingo::kLayout);
  root.child(label("ccbLabelRankingPoint_"));
  popupstest::writeLayoutTo(m_sandbox.bundle(), CCBPartsWishContainerBingo::kLayout, root);
  auto* part = load<CCBPartsWishContainerBingo, CCBPartsWishContainerBingoBuilderLoader>(
      CCBPartsWishContainerBingo::kLayout);
  ASSERT_NE(nullptr, part);
  part->setLabelInfo(1234567);
  EXPECT_STREQ("1,234,567pt", part->getPointsLabel()->getString());
  // The second call on the same part shows that the text is replaced, and that zero is written as
  // a number and not left empty.
  part->setLabelInfo(0);
  EXPECT_STREQ("0pt", part->getPointsLabel()->getString());
}

// One part is given an item the player holds and a second one an item without rows, so the
// computed counts and the fallback texts are both covered.
TEST_F(WishContainersTest, AMaterialShowsTheCountsBeforeAndAfterTheGain) {
  testsupport::LayoutNode single("CCNode");
  // Starts hidden, so finding it visible later proves that setLabelInfo showed it. Its width of
  // 200 differs from the root's 300 to make clear which size the part takes.
  single.member("ccbNodeSingle_", kCCBTargetTypeDocumentRoot)
      .contentSize(200, 80)
      .visible(false)
      .child(member("CCSprite", "ccbSpriteThumb_"))
      .child(label("ccbLabelMaterialName_"))
      .child(label("ccbLabelMaterialCountGet_"))
      .child(label("ccbLabelMaterialCountBefore_"))
      .child(label("ccbLabelMaterialCountAfter_"))
      .child(label("ccbLabelFreeGet_"));
  testsupport::LayoutNode root(CCBPartsWishContainerMaterialGet::kLayout);
  root.contentSize(300, 300).child(single).child(member("CCNode", "ccbNodeMulti_"));
  popupstest::writeLayoutTo(m_sandbox.bundle(), CCBPartsWishContainerMaterialGet::kLayout, root);
  // The item's name and the held count come from these two rows. The count of 7 stands for the
  // state after the gain.
  addConsumeItem(500, "月の花");
  setItem(500, 7);
  using Get = CCBPartsWishContainerMaterialGet;
  Get* held = load<Get, CCBPartsWishContainerMaterialGetBuilderLoader>(Get::kLayout);
  ASSERT_NE(nullptr, held);
  // Gain 3 of item 500. The held 7 already includes the gain, so the count before is 7 - 3 = 4 and
  // the count after is 7.
  held->setLabelInfo(Work::Reward { 3, 1, 500 });
  EXPECT_TRUE(held->getSingleNode()->isVisible());
  EXPECT_FALSE(held->getMultiNode()->isVisible());
  // The part takes over the single node's width, 200, in place of the root's 300.
  EXPECT_EQ(200, held->getContentSize().width);
  EXPECT_STREQ("月の花", held->getNameLabel()->getString());
  EXPECT_STREQ("3", held->getGainedLabel()->getString());
  EXPECT_STREQ("4", held->getBeforeLabel()->getString());
  EXPECT_STREQ("7", held->getAfterLabel()->getString());

  // A fresh part, so no text from the first case can remain. Item 501 has neither a name nor a
  // held count: the gain still comes from the reward itself, while the texts that need a row show
  // a dash.
  Get* missing = load<Get, CCBPartsWishContainerMaterialGetBuilderLoader>(Get::kLayout);
  ASSERT_NE(nullptr, missing);
  missing->setLabelInfo(Work::Reward { 2, 1, 501 });
  EXPECT_STREQ("2", missing->getGainedLabel()->getString());
  EXPECT_STREQ("-", missing->getNameLabel()->getString());
  EXPECT_STREQ("-", missing->getBeforeLabel()->getString());
  EXPECT_STREQ("-", missing->getAfterLabel()->getString());
}

}  // namespace
}  // namespace wishtest
