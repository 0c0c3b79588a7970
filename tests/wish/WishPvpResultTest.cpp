// @file The rival battle result on fixture layouts: the PvP result then the material view, the
// drops into the grid on the stepped director, the bonus banners and their timeline callbacks,
// the skip, the beloved-up presentation by its configured type, and the battle details table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/cardBeLoved/CCBPartsCardBelovedUpAnime.h"
#include "Classes/ccb/parts/cardBeLoved/CCBPartsCardBelovedUpAnimeZv.h"
#include "Classes/ccb/parts/cardBeLoved/CCBPartsContainerCardBelovedUp.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResult.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultContainer.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainer.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerPvpResult.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResult.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResultDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResultGetMaterial.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResultItem.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResultText.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/popup/PopupFeature.h"
#include "data/user/IUser.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCTableView.h"
#include "tests/popups/PopupMasterTestKit.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tests/wish/WishPartsKit.h"

namespace wishtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using Material = CCBPartsWishPvpResultGetMaterial;

constexpr float kViewHeight = 30;  // lower than one row of the grid (64 higher on a tall screen)
// Longer than the last banner callback, which comes at 5 x 0.2 = 1.0 s, so that the end of the
// timeline can be told apart from that callback.
constexpr float kBonusSeconds = 1.2f;
// The layouts and the taps use the same coordinates, so a moved button moves its tap too. The
// three buttons lie far enough apart that a tap reaches the intended one.
constexpr float kResultX = 160;
constexpr float kResultY = 40;
constexpr float kSkipX = 160;
constexpr float kSkipY = 300;
constexpr float kNextX = 40;
constexpr float kButtonsY = 100;
constexpr int kRewardItem = 31;

// The fixture is also the panel's delegate, so a test can count how often the panel reports its
// end. The layouts are written once per test, and the battle result is stored separately by each
// test before it loads a part.
class WishPvpResultTest : public WishPartsTest, public CCBPartsWishPvpResultDelegate {
 protected:
  // The base class goes first because the files below are written into its sandbox. The popup
  // frames, the popup feature and the user table are there for the tests in which a popup opens.
  void SetUp() override {
    WishPartsTest::SetUp();
    popupstest::writePopupFrames(m_sandbox.bundle());
    PopupFeature::registerFeature();
    testsupport::createMasterTable<IUser>();
    writeLayouts();
  }
  void TearDown() override {
    // Popups hang on the scene and would outlive their test. The first tag finds the beloved
    // popup, and -1 is the default tag of a cocos2d node, which finds children without a tag.
    // Several children can share a tag, so the inner loop repeats until none is found.
    for (int tag : { Material::kBelovedPopupTag, -1 }) {
      while (CCNode* popup = scene()->getChildByTag(tag)) popup->removeFromParent();
    }
    WishPartsTest::TearDown();
  }

  void endWishPvpResult(CCBPartsWishPvpResult* /*result*/) override { ++m_ends; }

  // Writes the whole set of layouts that a panel reaches through its sub-documents and custom
  // parts. The texts and pictures are kept to the members the tests look at.
  void writeLayouts() const {
    LayoutNode item(CCBPartsWishPvpResultItem::kLayout);
    item.contentSize(40, 40).child(member("CCSprite", "ccbSpriteThumb_"));
    popupstest::writeLayoutTo(m_sandbox.bundle(), CCBPartsWishPvpResultItem::kLayout, item);
    // The six banners share one class and differ only in file name. They contain no digit part
    // here, so these tests count banners and leave the rates to the tests of the parts.
    for (const char* banner : { "CCBPartsWishPvpMojiKaikyu", "CCBPartsWishPvpMojiZenryokuAttack",
                                "CCBPartsWishPvpMojiZenryoku", "CCBPartsWishPvpMojiTokkou", "CCBPartsWishPvpMojiFever",
                                "CCBPartsWishPvpMojiWin" }) {
      popupstest::writeLayoutTo(m_sandbox.bundle(), banner, LayoutNode("CCBPartsWishPvpMojiBonus").contentSize(100, 30));
    }
    writeMaterialLayout();
    popupstest::writeLayoutTo(m_sandbox.bundle(), Zorvik::CCBPartsPvpResult::kLayout,
                              LayoutNode(Zorvik::CCBPartsPvpResult::kLayout).contentSize(320, 200));
    popupstest::writeLayoutTo(m_sandbox.bundle(), CCBPartsWishPvpResult::kWinBackground,
                              LayoutNode("CCNode").contentSize(320, 480));
    // The starting height of 10 shows that the shift for a tall screen is added to the layout's
    // own position and does not replace it.
    popupstest::writeLayoutTo(m_sandbox.bundle(), CCBPartsWishPvpResult::kLoseBackground,
                              LayoutNode("CCNode").contentSize(320, 480).position(0, 10));
    LayoutNode panel(CCBPartsWishPvpResult::kLayout);
    panel.contentSize(320, 480)
        .child(member("CCNode", "ccbNodeBG_"))
        .child(testsupport::documentSubFile("ccbPartsPvpResult_", "CCBPartsPvpResult.ccb"))
        .child(testsupport::documentSubFile("ccbPartsWishPvpResultGetMaterial_", "CCBPartsWishPvpResultGetMaterial.ccb"))
        .child(button("ccbCtlBtnResult_", "pressedResult:", kResultX, kResultY));
    popupstest::writeLayoutTo(m_sandbox.bundle(), CCBPartsWishPvpResult::kLayout, panel);

    LayoutNode anime(CCBPartsCardBelovedUpAnime::kLayout);
    anime.contentSize(320, 240)
        .child(member("CCNode", "ccbNodeCard_"))
        .child(button("ccbCtlBtnSkip_", "pressedSkip:", 160, 200));
    LayoutBuilder animeBuilder;
    // Each type of the animation gets a timeline of the same length, so one step passes the end
    // whichever type is played.
    for (int type = 0; type < CCBPartsCardBelovedUpAnime::kTypeCount; ++type) {
      animeBuilder.sequence(CCBPartsCardBelovedUpAnime::timelineName(type), kTimelineSeconds);
    }
    animeBuilder.root(anime).writeTo(m_sandbox.bundle(), std::string(CCBPartsCardBelovedUpAnime::kLayout) + ".ccbi");
    LayoutNode popupContent("CCBPartsContainerCardBelovedUp");
    popupContent.contentSize(270, 200).child(popupstest::layouts::label("ccbLabelWarning_").visible(false));
    popupstest::writeLayoutTo(m_sandbox.bundle(), "CCBPartsContainerCardBelovedUp", popupContent);
  }

  // The material view: its six banner slots, a scroll view lower than one row, the skip over the
  // screen, the buttons' node, and its timelines; "bonus" ends banner n at n x 0.2 s.
  void writeMaterialLayout() const {
    LayoutNode root(Material::kLayout);
    root.contentSize(320, 480).customFloat("ccbPropItemInDuration_", 0.1f);
    for (int slot = 1; slot <= 6; ++slot) root.child(member("CCNode", "ccbBonusAnime" + std::to_string(slot)));
    // Direction 1 is vertical scrolling in cocos2d-x. The low view makes the content's height
    // depend on the number of rows.
    root.child(LayoutNode("CCBPartsScrollTemplateView")
                   .member("ccbScrollView_", kCCBTargetTypeDocumentRoot)
                   .position(0, 150)
                   .contentSize(280, kViewHeight)
                   .propIntegerLabeled("direction", 1));
    for (const char* node : { "ccbNodeResult_", "ccbNodeGetMaterial_", "ccbNodeLineTop_", "ccbNodeLineBottom_",
                              "ccbNodeCardBelovedUp_" }) {
      root.child(member("CCNode", node));
    }
    root.child(member("CCSprite", "ccbSpriteWin_")).child(member("CCSprite", "ccbSpriteLose_"));
    root.child(button("ccbCtlBtnSkip_", "pressedScreen:", kSkipX, kSkipY));
    // The next button is a child of the buttons' node, so it is hidden along with it. Its position
    // is relative to that node, which is why the test converts it to world coordinates before
    // tapping.
    root.child(LayoutNode("CCNode")
                   .member("ccbNodeButtons_", kCCBTargetTypeDocumentRoot)
                   .child(button("ccbCtlBtnNext_", "pressedNext:", kNextX, kButtonsY)));
    LayoutBuilder builder;
    for (int type = 0; type < Material::kTimelineCount; ++type) {
      builder.sequence(Material::timelineName(type), type == Material::kBonus ? kBonusSeconds : kTimelineSeconds);
    }
    // Callbacks run from "bonus1End:" at 0.2 s to "bonus5End:" at 1.0 s. There is none for a sixth
    // banner; with six bonuses the drops go on when the timeline itself ends.
    for (int n = 1; n <= 5; ++n) {
      builder.callback(Material::kBonus, 0.2f * static_cast<float>(n), "bonus" + std::to_string(n) + "End:");
    }
    builder.root(root).writeTo(m_sandbox.bundle(), std::string(Material::kLayout) + ".ccbi");
  }

  // Puts one battle result into the game data manager, where the view reads it, so it has to run
  // before the view is loaded. The items are copies of a single reward, which makes the order
  // after a shuffle irrelevant to the checks.
  static void storeResult(int items, int normalGetCount, int bonuses, bool belovedUp = false, bool win = true) {
    Data::WishGameData record;
    record.pvpResult.win = win;
    record.pvpResult.normalGetCount = normalGetCount;
    // With no items the reward list stays empty instead of holding a reward with count 0.
    if (items > 0) {
      Work::Reward reward;
      reward.rewardType = 1;
      reward.rewardId = kRewardItem;
      reward.count = items;
      record.pvpResult.rewardList = { reward };
    }
    for (int i = 0; i < bonuses; ++i) {
      Work::WishPvpBonusInfo bonus;
      // Keeps the kind between 1 and 6: the seventh bonus, i = 6, is kind 1 again.
      bonus.bonusType = i % 6 + 1;
      bonus.rate = 1.5f;
      record.pvpResult.wishPvpBonusInfoList.push_back(bonus);
    }
    record.pvpResult.isCardBelovedUp = belovedUp;
    std::snprintf(record.pvpResult.cardBelovedUpResult.userCardId,
                  sizeof record.pvpResult.cardBelovedUpResult.userCardId, "card-7");
    Data::GameDataManager::sharedManager()->setWishGameData(&record);
  }

  // The material view, entered and past its "in" timeline.
  Material* openMaterial() {
    auto* view = load<Material, CCBPartsWishPvpResultGetMaterialBuilderLoader>(Material::kLayout);
    if (!view) return nullptr;
    view->playAnimation(Material::kIn);
    step(kTimelineSeconds + 0.01f);
    return view;
  }
  // The icons are the only children of the scroll content, so their number is the number of drops
  // so far. A missing view or content counts as none.
  static unsigned shownItems(Material* view) {
    return view && view->getContent() ? view->getContent()->getChildrenCount() : 0;
  }
  // Looks at the node's own flag only; a hidden parent is not noticed.
  static bool buttonsShown(Material* view) { return view->getButtons() && view->getButtons()->isVisible(); }
  CCBPartsPopupMaster* belovedPopup() const {
    return dynamic_cast<CCBPartsPopupMaster*>(scene()->getChildByTag(Material::kBelovedPopupTag));
  }

  // Ends reported by the panel, which the first test expects to go from 0 to 1 when "out" is over.
  int m_ends { 0 };
};

TEST_F(WishPvpResultTest, ThePvpResultComesFirstAndItsButtonBringsTheMaterialViewUntilItsOut) {
  // The last argument makes it a loss, which selects both the background and the jingle checked
  // below.
  storeResult(0, 0, 0, false, false);
  auto* panel = load<CCBPartsWishPvpResult, CCBPartsWishPvpResultBuilderLoader>(CCBPartsWishPvpResult::kLayout);
  ASSERT_NE(nullptr, panel);
  panel->setDelegate(this);
  ASSERT_NE(nullptr, panel->getMaterialView());
  EXPECT_FALSE(panel->getMaterialView()->isVisible());
  ASSERT_EQ(1u, panel->getBackgroundNode()->getChildrenCount()) << "the loss background";
  const float tallShift = ScreenConst::isTallScreen() ? ScreenConst::kTallScreenShift : 0;
  EXPECT_FLOAT_EQ(10 + tallShift,
                  static_cast<CCNode*>(panel->getBackgroundNode()->getChildren()->objectAtIndex(0))->getPositionY())
      << "a loss background moves up on a tall screen";
  // Comparing the whole list also shows that no second sound was played while the panel loaded.
  EXPECT_EQ((std::vector<std::string> { Material::kLoseJingle }), effects());

  testsupport::TouchSimulator().tap(CCPoint(kResultX, kResultY));
  Material* view = panel->getMaterialView();
  EXPECT_TRUE(view->isVisible());
  EXPECT_FALSE(panel->getPvpResult()->isVisible());
  EXPECT_FALSE(panel->getBackgroundNode()->isVisible());
  // The button belongs to the panel and not to the hidden PvP result, so it must be switched off
  // itself or another tap could start the change again.
  EXPECT_FALSE(panel->getResultButton()->isEnabled());
  EXPECT_EQ("in", timelineOf(view));

  // The step covers "in" and the first drop interval of 0.1 s, with 0.05 s to spare.
  step(kTimelineSeconds + 0.15f);
  EXPECT_TRUE(buttonsShown(view)) << "nothing won: the first drop finds nothing and shows the buttons";
  testsupport::TouchSimulator().tap(view->getButtons()->convertToWorldSpace(CCPoint(kNextX, kButtonsY)));
  EXPECT_EQ("out", timelineOf(view));
  // The tap only starts "out"; the delegate is told once that timeline has run, so the count is
  // checked on both sides of the step.
  EXPECT_EQ(0, m_ends);
  step(kTimelineSeconds + 0.01f);
  EXPECT_EQ(1, m_ends);
}

TEST_F(WishPvpResultTest, MaterialsDropSevenToARowEveryTenthOfASecond) {
  struct Case {
    int items;
    int rows;
  };
  // An empty list still takes one row; the content is never lower than the view.
  for (const Case& c : std::vector<Case> { { 0, 1 }, { 7, 1 }, { 15, 3 } }) {
    // The ordinary count equals the number of items and there are no bonuses, so the buttons come
    // with the last drop and no banner gets in between.
    storeResult(c.items, c.items, 0);
    Material* view = openMaterial();
    ASSERT_NE(nullptr, view);
    ASSERT_NE(nullptr, view->getContent());
    const CCSize viewSize = view->getScrollView()->getViewSize();
    // Fifteen items need 3 rows x 40 = 120, more than the view. Seven need 40, which is above the
    // 30 of a normal view but below the 94 of a tall one, so the expected height is taken from the
    // view's actual size.
    const float height = std::max(viewSize.height, 40.0f * static_cast<float>(c.rows));
    EXPECT_FLOAT_EQ(height, view->getContent()->getContentSize().height) << c.items;
    EXPECT_FLOAT_EQ(viewSize.width, view->getContent()->getContentSize().width);
    // Moves the readings a little away from the drop times, so each step of 0.1 s below contains
    // exactly one drop.
    step(0.02f);
    for (int k = 0; k < c.items; ++k) {
      EXPECT_FALSE(buttonsShown(view)) << c.items << " " << k;
      step(0.1f);
      ASSERT_EQ(static_cast<unsigned>(k + 1), shownItems(view)) << c.items << " " << k;
      auto* icon = dynamic_cast<CCBPartsWishPvpResultItem*>(view->getContent()->getChildren()->objectAtIndex(k));
      ASSERT_NE(nullptr, icon);
      EXPECT_EQ(kRewardItem, icon->getItemId());
      // Columns run from the left and rows from the top. For 15 items, drop 9 is in column 2 of
      // the second row: x 80, y 120 - 40 = 80.
      EXPECT_FLOAT_EQ(static_cast<float>(k % 7) * 40, icon->getPositionX()) << k;
      EXPECT_FLOAT_EQ(height - static_cast<float>(k / 7) * 40, icon->getPositionY()) << k;
    }
    // With nothing to drop, no loop step has passed, so the one tick that finds the list empty is
    // still needed for the buttons.
    if (c.items == 0) step(0.1f);
    EXPECT_TRUE(buttonsShown(view)) << c.items;
    // Takes the finished view off the scene, so that it does not keep running beside the view of
    // the next case.
    view->removeFromParent();
  }
}

TEST_F(WishPvpResultTest, TheBonusBannersComeBetweenTheOrdinaryAndTheBonusMaterials) {
  struct Case {
    int items;
    int normal;
    int bonuses;
    float resumeAt;  // seconds into "bonus" when the drops resume
  };
  // Every item ordinary: the resumed drop finds nothing left. Six bonuses resume at the timeline's end.
  const std::vector<Case> cases = { { 3, 3, 2, 0.4f }, { 4, 2, 3, 0.6f }, { 3, 2, 6, kBonusSeconds } };
  for (const Case& c : cases) {
    storeResult(c.items, c.normal, c.bonuses);
    Material* view = openMaterial();
    ASSERT_NE(nullptr, view);
    // The last ordinary drop starts the banners at once, without another interval. With 3 ordinary
    // items "bonus" begins 0.3 s after "in" has ended.
    step(0.1f * static_cast<float>(c.normal) + 0.01f);
    EXPECT_EQ(static_cast<unsigned>(c.normal), shownItems(view));
    EXPECT_EQ("bonus", timelineOf(view)) << c.bonuses;
    EXPECT_FALSE(buttonsShown(view));
    // Stops shortly before the callback of the last banner in use, or before the end of the
    // timeline with six, to show that earlier callbacks do not resume the drops.
    step(c.resumeAt - 0.05f);
    EXPECT_EQ(static_cast<unsigned>(c.normal), shownItems(view)) << "still in the banners";
    // The first 0.06 s pass the resume point. Then comes one interval for each item left and one
    // more, because the buttons wait for a drop that finds nothing. With 4 items and 2 ordinary
    // ones that makes three intervals.
    step(0.06f + 0.1f * static_cast<float>(c.items - c.normal + 1));
    EXPECT_EQ(static_cast<unsigned>(c.items), shownItems(view)) << c.bonuses;
    EXPECT_TRUE(buttonsShown(view)) << c.bonuses;
    view->removeFromParent();
  }
}

TEST_F(WishPvpResultTest, SkipDuringTheBannersShowsEverythingAndNoBonusTimelineFollows) {
  // Five items with two ordinary ones leave three that only the skip can bring in at this moment.
  storeResult(5, 2, 2);
  Material* view = openMaterial();
  ASSERT_NE(nullptr, view);
  // Two drops take 0.2 s, so the banners have just begun when the tap comes.
  step(0.21f);
  ASSERT_EQ("bonus", timelineOf(view));
  testsupport::TouchSimulator().tap(CCPoint(kSkipX, kSkipY));
  EXPECT_EQ(5u, shownItems(view));
  EXPECT_EQ("loop", timelineOf(view));
  EXPECT_TRUE(buttonsShown(view));
  EXPECT_FALSE(view->getSkipButton()->isEnabled());
  // Goes beyond the whole length of "bonus", so a callback or an end still pending from the
  // interrupted timeline would have fired by now and shown itself in the checks.
  step(kBonusSeconds + 0.5f);
  EXPECT_EQ(5u, shownItems(view));
  EXPECT_EQ("loop", timelineOf(view)) << "neither \"none\" nor \"bonus\" again";
}

TEST_F(WishPvpResultTest, SevenBonusesFillTheSixSlotsOnly) {
  // The single item is ordinary, and the seven banners are already in their slots once the view is
  // open.
  storeResult(1, 1, 7);
  Material* view = openMaterial();
  ASSERT_NE(nullptr, view);
  for (int slot = 1; slot <= 6; ++slot) {
    ASSERT_NE(nullptr, view->getBonusSlot(slot));
    // One child in each slot means the seventh banner was left out, not stacked on top of another.
    EXPECT_EQ(1u, view->getBonusSlot(slot)->getChildrenCount()) << slot;
  }
  EXPECT_EQ(nullptr, view->getBonusSlot(7));
  EXPECT_GE(logLines("7 bonuses for 6 banner slots"), 1u);
}

struct BelovedCase {
  const char* type;  // "WISH_BELOVED_POPUP"; "" for none
  // Whether a presentation runs at all. The popup depends on the same flag, because it follows the
  // animation.
  bool animation;
  // Which of the two animation classes is expected; of no interest when there is no animation.
  bool zv;
};

// A separate suite on the same fixture: GoogleTest repeats only the TEST_P below for each case,
// not the tests of the base fixture.
class WishPvpBelovedTest : public WishPvpResultTest, public ::testing::WithParamInterface<BelovedCase> {};

TEST_P(WishPvpBelovedTest, ThePresentationFollowsItsConfiguredTypeAndTheDropsWaitForItsPopup) {
  const BelovedCase& c = GetParam();
  // The limit turns up as the 3 in the warning text checked further down.
  setConfig(Material::kBelovedLimitKey, "3");
  // An empty type leaves the setting unwritten, which tests the default instead of an empty value.
  if (*c.type) setConfig(Material::kBelovedTypeKey, c.type);
  storeResult(2, 2, 0, true);
  Material* view = openMaterial();
  ASSERT_NE(nullptr, view);
  CCNode* node = view->getBelovedNode();
  ASSERT_EQ(c.animation ? 1u : 0u, node->getChildrenCount());
  if (c.animation) {
    CCNode* anime = static_cast<CCNode*>(node->getChildren()->objectAtIndex(0));
    auto* zv = dynamic_cast<CCBPartsCardBelovedUpAnimeZv*>(anime);
    EXPECT_EQ(c.zv, zv != nullptr);
    if (zv) {
      ASSERT_NE(nullptr, zv->getSkipButton());
      EXPECT_EQ(Util::getPopupContainerButtonToucnPriority(), zv->getSkipButton()->getTouchPriority());
    }
    if (!c.zv) {
      EXPECT_EQ(Material::kBelovedAnimeTag, anime->getTag());
    }
    // The view has been open past the end of "in", yet the drop timer must not have started.
    EXPECT_EQ(0u, shownItems(view)) << "the drops wait for the presentation";
    step(kTimelineSeconds + 0.05f);
    EXPECT_EQ(c.zv ? 0u : 1u, node->getChildrenCount()) << "the button form leaves its node";
    EXPECT_EQ(c.zv, node->isVisible()) << "the plain form's node is hidden";
  }
  CCBPartsPopupMaster* popup = belovedPopup();
  ASSERT_EQ(c.animation, popup != nullptr);
  if (popup) {
    auto* content = dynamic_cast<CCBPartsContainerCardBelovedUp*>(popup->getContainer());
    ASSERT_NE(nullptr, content);
    ASSERT_NE(nullptr, content->getLabelWarning());
    EXPECT_STREQ("※対抗戦での親愛度アップは1日3回までです", content->getLabelWarning()->getString());
    EXPECT_EQ(255, content->getLabelWarning()->getColor().b);
    // Long enough for both materials to drop if the popup were not holding them back.
    step(0.3f);
    EXPECT_EQ(0u, shownItems(view)) << "the drops wait for the popup";
    // Removing the popup from the scene may release the last reference to it. The extra retain
    // keeps the pointer valid for the callback, and the release afterwards balances it.
    popup->retain();
    popup->removeFromParent();
    // Called directly in place of the popup's closing animation; this is the signal that lets the
    // drops begin.
    view->endRemovePopupAnimation(popup, PopupMasterTypes::kPositive);
    popup->release();
  }
  // Two intervals of 0.1 s and some slack. For type "3" this is the first time that passes after
  // "in", so its drops start without any wait.
  step(0.25f);
  EXPECT_EQ(2u, shownItems(view));
}

// Unset, "0" and "1" all give the plain animation, "2" gives the other class and "3" gives none,
// so drops follow at once.
INSTANTIATE_TEST_SUITE_P(Types, WishPvpBelovedTest,
                         ::testing::Values(BelovedCase { "", true, false }, BelovedCase { "1", true, false },
                                           BelovedCase { "2", true, true }, BelovedCase { "3", false, false },
                                           BelovedCase { "0", true, false }));

TEST_F(WishPvpResultTest, ABelovedCallbackOfTheOtherTypeIsLoggedAndIgnored) {
  setConfig(Material::kBelovedTypeKey, "2");
  storeResult(1, 1, 0);
  Material* view = openMaterial();
  ASSERT_NE(nullptr, view);
  // This callback belongs to the plain animation, while "2" is configured. It must leave a log
  // line and open no popup.
  view->endCardBelovedAnime();
  EXPECT_GE(logLines("Assert failed: unexcepted type belovedAnimFixType_ = 2"), 1u);
  EXPECT_EQ(nullptr, belovedPopup());
}

TEST_F(WishPvpResultTest, TheDetailsTableSizesItsRowsByTabAndKeepsTheVisiblePart) {
  using Details = CCBPartsWishContainerPvpResult;
  popupstest::writeLayoutTo(m_sandbox.bundle(), Details::kLayout, LayoutNode(Details::kLayout).contentSize(290, 200));
  // The file name is the details view's own, but the root names the list container shared with the
  // PvP result, so that class is created for the row.
  popupstest::writeLayoutTo(m_sandbox.bundle(), Details::kListLayout,
                            LayoutNode(CCBPartsPvpResultListContainer::kLayout).contentSize(290, 100));
  popupstest::writeLayoutTo(m_sandbox.bundle(), CCBPartsWishPvpResultText::kLayout,
                            LayoutNode(CCBPartsWishPvpResultText::kLayout).contentSize(290, 150));
  Data::PvpGameData record;
  // One action more than the three that count towards the height, so the upper limit is really
  // used. The record has to be stored before the details are loaded, since they measure it.
  record.battleData.cooperationSkillActionList.resize(4);
  Data::GameDataManager::sharedManager()->setPvpGameData(&record);
  const float skill = Zorvik::CCBPartsPvpResultContainer::calcSkillNodeHeight(record.battleData);

  auto* details = load<Details, CCBPartsWishContainerPvpResultBuilderLoader>(Details::kLayout);
  ASSERT_NE(nullptr, details);
  CCTableView* table = details->getTableView();
  ASSERT_NE(nullptr, table);
  EXPECT_EQ(Details::kTablePriority, table->getTouchPriority());
  EXPECT_FLOAT_EQ(skill, details->getSkillNodeHeight());
  EXPECT_FLOAT_EQ(163 + 3 * 60, skill) << "at most three detail rows";
  struct Row {
    unsigned idx;
    float height;
  };
  // Row 0 takes the height of the text layout, row 1 takes no room on the first tab, and row 2 is
  // the skill node plus 15, here 343 + 15 = 358.
  for (const Row& row : std::vector<Row> { { 0, 150 }, { 1, 0 }, { 2, skill + 15 } }) {
    EXPECT_FLOAT_EQ(row.height, details->tableCellSizeForIndex(table, row.idx).height) << row.idx;
    EXPECT_FLOAT_EQ(290, details->tableCellSizeForIndex(table, row.idx).width);
  }
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsWishPvpResultText*>(details->getRowPart(0)));

  // Scrolls 100 away from the end, because at the limit a table that merely jumped back to its
  // start could pass unnoticed.
  table->setContentOffset(CCPoint(0, table->minContainerOffset().y + 100));
  // The offset is measured from the bottom of the content, so the sum with the height gives the
  // position of its top edge. Row 2 grows from 358 to 515, and the offset has to drop by the same
  // 157 to keep the visible part in place.
  const float topBefore = table->getContentOffset().y + table->getContentSize().height;
  // Changes tab, page and list height in one call; row 2 becomes 500 + 15 = 515 high.
  details->reloadNodeList(2101, 2, 500);
  EXPECT_FLOAT_EQ(515, details->tableCellSizeForIndex(table, 2).height);
  EXPECT_FLOAT_EQ(topBefore, table->getContentOffset().y + table->getContentSize().height);
  EXPECT_EQ(2, details->getPagingIndex());
  // Fetched after the reload, since the row must show the new tab and page and not those it was
  // first built with.
  auto* list = dynamic_cast<CCBPartsPvpResultListContainer*>(details->getRowPart(2));
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(2101, list->getCurrentTab());
  EXPECT_EQ(2, list->getCurrentPage());
}

}  // namespace
}  // namespace wishtest
