// @file Tests of the strengthening screens' parts: the confirmations, the coin panel, the material
// strip's slots and pages, and the base-card panel.
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/card/CardListPartsRegistration.h"
#include "Classes/ccb/parts/container/CCBPartsCardSellContainer.h"
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceAskUseCardContainer.h"
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceAskUseItemContainer.h"
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceCardInfo.h"
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceCardInfoDelegate.h"
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceContent.h"
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceContentDelegate.h"
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceItem.h"
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceMoneyInfo.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/popup/CCBPartsContainerNavi.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "data/master/card/MCardBattleSkill.h"
#include "data/work/CardDataWork.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/cards/CardPartsTestKit.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/CardListDevLayouts.h"

namespace cardstest {
namespace {

using popupstest::layouts::label;
using popupstest::layouts::node;
using popupstest::layouts::sprite;
using testsupport::LayoutNode;

// Runs the strengthening screens' parts on small layouts written for the test and checks what they
// show and report. Each test writes a layout whose member names are the ones the part binds to,
// loads it through the part's own loader into the running scene, then calls setters or taps
// buttons and reads back labels, marks and visibility. Two recording delegates collect the parts'
// callbacks as strings, so both the order and the absence of a callback can be checked. Card and
// kind rows have to be in the tables before an id is handed to a part, since the part looks its
// figures up by id.
LayoutNode subFile(const std::string& member, const std::string& file, float x, float y) {
  LayoutNode made("CCBFile");
  made.member(member, kCCBTargetTypeDocumentRoot).position(x, y).propCCBFile("ccbFile", file + ".ccb");
  return made;
}

// Serves both the card and the item confirmation, which bind the same six members and differ here
// in the root's class name alone. The count of six and the warning label's place at (150, 65)
// matter to the mark checks in the card test.
LayoutNode askUseLayout(const std::string& className) {
  LayoutNode root(className);
  root.contentSize(260, 160)
      .child(node("ccbNodeCoinCentering_", 130, 140))
      .child(label("ccbPartsLabelCoin_", 130, 140))
      .child(label("ccbPartsLabelSkillupNumber_", 130, 120))
      .child(label("ccbPartsSelectMessage_", 130, 100))
      .child(label("ccbPartsSelectWarning_", 150, 65))
      .child(label("ccbPartsLabelCoinEtc_", 200, 140));
  return root;
}

// Adds the load step to the card fixture; the strip and panel fixtures further down derive from it
// and reuse that step.
class EnhancePartsTest : public CardPartsTest {
 protected:
  // Writes the layout under the name it is then loaded by, so writing has to come first. A failed
  // load or a root of another class comes back as null and is not added to the scene, which is why
  // callers assert on the result before using it. On success the scene holds the part, and the
  // caller gets a plain pointer that it must not release.
  template <class Part, class Loader>
  Part* load(const std::string& name, const LayoutNode& root) {
    writeLayout(name, root);
    auto* part = dynamic_cast<Part*>(Util::loadCustomParts(name.c_str(), Loader::loader()));
    if (part) scene()->addChild(part);
    return part;
  }
};

// Walks the confirmation through no warning, all four and a single one on the same part, so that
// text and mark left by one call would show up in the next. The mark's image is written before the
// part is loaded.
TEST_F(EnhancePartsTest, AskUseCardJoinsItsWarningsBetweenLinesAndPlacesTheSrMark) {
  writeImage(CCBPartsCardSellContainer::kWarningMarkImage);
  auto* part = load<CCBPartsEnhanceAskUseCardContainer, CCBPartsEnhanceAskUseCardContainerBuilderLoader>(
      "CCBPartsEnhanceAskUseCardContainer", askUseLayout("CCBPartsEnhanceAskUseCardContainer"));
  ASSERT_NE(nullptr, part);
  EXPECT_EQ(0u, bindingErrors());

  // No flag is set, so the warning text is empty and no mark exists. The rate keeps its one
  // decimal: 12.5 gives "12.5".
  part->setParameter(1500, 12.5f, 3, false, false, false, false);
  EXPECT_STREQ("1500", part->getLabelCoin()->getString());
  EXPECT_STREQ("12.5", part->getLabelSkillupNumber()->getString());
  EXPECT_STREQ("3人の生徒が選択されています。", part->getSelectMessage()->getString());
  EXPECT_STREQ("", part->getSelectWarning()->getString());
  EXPECT_EQ(nullptr, part->getWarningMark());

  // With all four flags set, the lines follow the order of the flags, joined by a line break with
  // none after the last. The rate 10.0 loses its decimals and reads "10".
  part->setParameter(100, 10.0f, 2, true, true, true, true);
  EXPECT_STREQ("10", part->getLabelSkillupNumber()->getString());
  EXPECT_STREQ("R以上の生徒が選択されています。\nSR以上の生徒が選択されています。\n"
               "キズナ爆発中の生徒が選択されています。\n後衛の生徒が選択されています。",
               part->getSelectWarning()->getString());
  ASSERT_NE(nullptr, part->getWarningMark());
  // The mark sits lower the more lines there are: 59 with these four lines against 71 with one
  // below, 12 points over three lines, or 4 a line.
  EXPECT_FLOAT_EQ(59.0f, part->getWarningMark()->getPositionY());

  // The second flag alone gives the SR line with no line break before or after it, which shows
  // that breaks are put between lines rather than added to each.
  part->setParameter(100, 0.5f, 1, false, true, false, false);
  EXPECT_STREQ("SR以上の生徒が選択されています。", part->getSelectWarning()->getString());
  ASSERT_NE(nullptr, part->getWarningMark());
  EXPECT_FLOAT_EQ(71.0f, part->getWarningMark()->getPositionY());
  CCLabelTTF* warning = part->getSelectWarning();
  // The mark stands 10 points left of the text's left edge, and that edge is half the label's
  // width from its centre. A text 200 wide centred at 150 would put the mark at 150 - 100 - 10 =
  // 40.
  EXPECT_FLOAT_EQ(warning->getPositionX() - warning->getContentSize().width * 0.5f - 10.0f,
                  part->getWarningMark()->getPositionX());
  // Two calls in a row asked for a mark, yet one is present: a new call replaces the former mark.
  // Were marks to pile up, the count would be 8.
  EXPECT_EQ(7u, part->getChildrenCount());  // six members and one mark
}

// Checks number formats in two parts. The confirmations print coins as plain digits, while the
// coin panel groups them by thousands and adds a percent sign to the rate.
TEST_F(EnhancePartsTest, AskUseItemAndTheCoinPanelFormatTheirNumbers) {
  auto* item = load<CCBPartsEnhanceAskUseItemContainer, CCBPartsEnhanceAskUseItemContainerBuilderLoader>(
      "CCBPartsEnhanceAskUseItemContainer", askUseLayout("CCBPartsEnhanceAskUseItemContainer"));
  ASSERT_NE(nullptr, item);
  item->setParameter(250, 33.25f, 4);
  EXPECT_STREQ("250", item->getLabelCoin()->getString());
  // Two decimals survive here, so the rate is not rounded to one place.
  EXPECT_STREQ("33.25", item->getLabelSkillupNumber()->getString());
  EXPECT_STREQ("4個のアイテムが選択されています。", item->getSelectMessage()->getString());

  LayoutNode money("CCBPartsEnhanceMoneyInfo");
  money.child(label("ccbLabelCurrentCoin_")).child(label("ccbLabelConsumeCoin_")).child(label("ccbLabelPercent_"));
  auto* panel = load<CCBPartsEnhanceMoneyInfo, CCBPartsEnhanceMoneyInfoBuilderLoader>("CCBPartsEnhanceMoneyInfo", money);
  ASSERT_NE(nullptr, panel);
  panel->setCurrentCoin(1234567);
  panel->setConsumeCoin(999);
  panel->setSkillLevelUp(12.5f);
  // Grouping starts at four digits: 1234567 becomes "1,234,567", while 999 below stays as it is.
  EXPECT_STREQ("1,234,567", panel->getLabelCurrentCoin()->getString());
  EXPECT_STREQ("999", panel->getLabelConsumeCoin()->getString());
  EXPECT_STREQ("12.5%", panel->getLabelPercent()->getString());
  // A whole rate drops its decimals before the sign is added, so 10.0 reads "10%" and not "10.0%".
  panel->setSkillLevelUp(10.0f);
  EXPECT_STREQ("10%", panel->getLabelPercent()->getString());
}

// Keeps the strip's callbacks in the order they arrive. A tap is stored with the thumb's tag, so a
// test can tell which entry was reported as well as that one was.
class StripOwner : public CCBPartsEnhanceContentDelegate {
 public:
  void pressedEnhanceContentButton() override { events.push_back("content"); }
  void pressedEnhanceContentCenterButton() override { events.push_back("center"); }
  void singleTapEnhanceContentThumb(CCBPartsThumb* thumb) override {
    events.push_back("tap:" + std::to_string(thumb->getTag()));
  }
  std::vector<std::string> events;
};

// Builds a strip of ten slots and the item lists to fill it; the paging and the chosen-cards tests
// share both.
class EnhanceContentTest : public EnhancePartsTest {
 protected:
  // The slot's layout is written before the strip's because the strip refers to it ten times by
  // file name. Everything the strip binds has to be present under its exact member name, or
  // bindingErrors() would not stay at zero.
  CCBPartsEnhanceContent* loadStrip() {
    LayoutNode slot("CCBPartsEnhanceItem");
    slot.contentSize(58, 58)
        .child(sprite("ccbSpriteBG_"))
        .child(subFile("ccbPartsThumb_", "CCBPartsThumb", 0, 0))
        .child(label("ccbLabelCount_", 0, -20));
    writeLayout("CCBPartsEnhanceItem", slot);
    LayoutNode group = node("ccbNodeButtonGroup_", 0, 0);
    group.child(button("ccbButtonContent_", "contentBtnClicked:", 0, 40, 20))
        .child(button("ccbButtonCenter_", "contentBtnCenterClicked:", 0, 160, 20))
        .child(button("ccbButtonRight_", "contentBtnRightClicked:", 0, 280, 20));
    LayoutNode root("CCBPartsEnhanceContent");
    root.contentSize(320, 200);
    for (int i = 0; i < 10; ++i) {
      char name[32];
      // Member names count from 01 while the loop counts from 0, so slot 0 is bound as
      // "ccbPartsEnhanceItem01_".
      std::snprintf(name, sizeof name, "ccbPartsEnhanceItem%02d_", i + 1);
      // Two rows of five, 60 points apart. Slot 7, for example, lies at x = 30 + 60 * 2 = 150 and
      // y = 150 - 60 * 1 = 90.
      root.child(subFile(name, "CCBPartsEnhanceItem", 30 + 60 * (i % 5), 150 - 60 * (i / 5)));
    }
    root.child(group)
        .child(button("ccbButtonL_", "pressedArrow:", 10, 10, 100, 20, 40))
        .child(button("ccbButtonR_", "pressedArrow:", 11, 310, 100, 20, 40))
        .child(node("ccbNodeArrowL_", 10, 100))
        .child(node("ccbNodeArrowR_", 310, 100));
    // The layer is built as a named local inside a lambda because it needs a class of its own,
    // which the node, label and sprite helpers do not give. It starts hidden.
    root.child([] {
      LayoutNode mask("CCLayerColor");
      mask.member("ccbLayerColorMask_", kCCBTargetTypeDocumentRoot).visible(false);
      return mask;
    }());
    return load<CCBPartsEnhanceContent, CCBPartsEnhanceContentBuilderLoader>("CCBPartsEnhanceContent", root);
  }
  // Gives each entry values that reveal its index: entry i has count i + 1, id 100 + i and image
  // item_i.png. Entry 20 is thus 21 pieces of item 120 with item_20.png, which lets a test see
  // which entry a slot shows. The count must not be negative, as it becomes the size of the
  // vector.
  static std::vector<ConsumeItemInfo> items(int count) {
    std::vector<ConsumeItemInfo> list(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      list[i].count = static_cast<unsigned int>(i + 1);
      list[i].item.itemId = 100 + i;
      std::snprintf(list[i].item.imagePath, sizeof list[i].item.imagePath, "item_%d.png", i);
    }
    return list;
  }
  // Asks all ten slots, so every one of them has to be bound; a missing slot would be dereferenced
  // as null.
  static int shownSlots(CCBPartsEnhanceContent* strip) {
    int shown = 0;
    for (int i = 0; i < 10; ++i) shown += strip->getItem(i)->isThumbnailVisible() ? 1 : 0;
    return shown;
  }
};

// Follows a list of 25 through its three pages, then swaps in a shorter list while the last page
// is showing. Page numbers count from 0.
TEST_F(EnhanceContentTest, ItemsArePagedByTenWithArrowsHiddenAtTheEnds) {
  CCBPartsEnhanceContent* strip = loadStrip();
  ASSERT_NE(nullptr, strip);
  EXPECT_EQ(0u, bindingErrors());
  strip->setEnhanceContentType(CCBPartsEnhanceContent::kEnhanceContentTypePresent);
  EXPECT_FALSE(strip->getNodeButtonGroup()->isVisible());
  EXPECT_EQ("ui_present_item_bg.png", strip->getItem(9)->getBgName());

  strip->setItemList(items(25), true);
  struct Page {
    int shown;
    bool left, right;
    int firstTag;
  };
  // 25 entries split into 10, 10 and 5. The tag is the entry's index in the whole list and not in
  // the page, so the first slot's tag runs 0, 10, 20.
  const Page pages[] = { { 10, false, true, 0 }, { 10, true, true, 10 }, { 5, true, false, 20 } };
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(p, strip->getItemPage());
    EXPECT_EQ(pages[p].shown, shownSlots(strip)) << p;
    EXPECT_EQ(pages[p].left, strip->getNodeArrowL()->isVisible()) << p;
    EXPECT_EQ(pages[p].right, strip->getNodeArrowR()->isVisible()) << p;
    EXPECT_EQ(pages[p].firstTag, strip->getItem(0)->getThumb()->getTag()) << p;
    // The tap comes after the checks, so each round looks at the page the former tap opened. The
    // third tap falls on the last page and has to leave the number at 2.
    testsupport::TouchSimulator().tap(strip->getButtonR());
  }
  EXPECT_EQ(2, strip->getItemPage());  // no page past the last
  // The first slot of page 2 holds entry 20, whose count is 20 + 1.
  EXPECT_STREQ("21個", strip->getItem(0)->getLabelCount()->getString());
  EXPECT_EQ("item_20.png", strip->getItem(0)->getThumb()->getCharacterImagePath());

  // Five entries fill page 0 alone, so the strip falls back to it even though the second argument
  // is false here.
  strip->setItemList(items(5), false);  // page 2 no longer exists
  EXPECT_EQ(0, strip->getItemPage());
  EXPECT_EQ(5, shownSlots(strip));
  EXPECT_FALSE(strip->getNodeArrowR()->isVisible());
  // On page 0 the left arrow has nowhere to go, and the page number must not turn negative.
  testsupport::TouchSimulator().tap(strip->getButtonL());
  EXPECT_EQ(0, strip->getItemPage());

  StripOwner owner;
  strip->setDelegate(&owner);
  strip->singleTapFromThumb(strip->getItem(3)->getThumb());
  // The long tap reaches the strip but leaves no event with this owner; the list below holds the
  // single tap alone.
  strip->longTapFromThumb(strip->getItem(3)->getThumb());
  EXPECT_EQ((std::vector<std::string> { "tap:3" }), owner.events);
  // The owner is a local and the strip stays in the scene after it is gone, so the strip must let
  // go of the pointer first.
  strip->setDelegate(nullptr);
}

// Fills the strip by card ids instead of items: first with more cards than slots, then with a gap
// in the list, and at the end presses the three buttons of the group.
TEST_F(EnhanceContentTest, ChosenCardsFillTheFirstTenSlotsAndTheNextSlotIsMarked) {
  insertKind(5, 11);
  std::vector<std::string> ids;
  // Eleven cards for ten slots, with levels from 10 to 20, so that slot 0 must read "Lv.10" and
  // card c10 must find no place.
  for (int i = 0; i < 11; ++i) {
    ids.push_back("c" + std::to_string(i));
    insertCard(ids.back(), 5, { { "level", std::to_string(10 + i) } });
  }
  setPartner("c1");
  CCBPartsEnhanceContent* strip = loadStrip();
  ASSERT_NE(nullptr, strip);
  strip->setEnhanceContentType(CCBPartsEnhanceContent::kEnhanceContentTypeCard);
  EXPECT_TRUE(strip->getNodeButtonGroup()->isVisible());
  // The eleventh id is dropped without moving the others: the last slot shows c9 with tag 9.
  strip->setSelectedCardList(ids);
  EXPECT_EQ(10, shownSlots(strip));
  EXPECT_EQ("c9", strip->getItem(9)->getThumb()->getUserCardId());
  EXPECT_EQ(9, strip->getItem(9)->getThumb()->getTag());
  EXPECT_EQ("Lv.10", strip->getItem(0)->getThumb()->getLevelText());
  EXPECT_TRUE(strip->getItem(1)->getThumb()->getSpriteReader()->isVisible());  // the partner
  EXPECT_FALSE(strip->getItem(0)->getThumb()->getSpriteReader()->isVisible());

  // The mode is switched on before the new list is given, because filling the list is what decides
  // which slot is marked as next.
  strip->setBaseSelectedMode(true);
  strip->setSelectedCardList({ "c0", "", "c2" });  // an empty id leaves its slot free
  // Slot 1 is the first free one, so it is shown with its add background although it has no card.
  // Slot 3 is free too but stays hidden, for one slot is marked and not every free one.
  CCBPartsEnhanceItem* next = strip->getItem(1);
  EXPECT_TRUE(next->isThumbnailVisible());
  EXPECT_TRUE(next->getThumb()->getSpriteAddBG()->isVisible());
  EXPECT_FALSE(strip->getItem(3)->isThumbnailVisible());
  EXPECT_FALSE(strip->getItem(3)->getThumb()->getSpriteAddBG()->isVisible());

  // Slots run from 0 to 9, so 10 is the first index out of range. The call logs an assertion and
  // returns, and the test goes on.
  strip->clearThmbnail(10);
  EXPECT_EQ(1u, logLinesContaining("Assert failed: PG error. index=10"));

  StripOwner owner;
  strip->setDelegate(&owner);
  // The two handlers are called directly without a sender, and each is passed on to the owner.
  strip->contentBtnClicked(nullptr, CCControlEventTouchUpInside);
  strip->contentBtnCenterClicked(nullptr, CCControlEventTouchUpInside);
  // The right button stays inside the strip: it changes what the thumbs show and tells the owner
  // nothing. The new choice is also stored in the shared game data, where other screens can read
  // it.
  testsupport::TouchSimulator().tap(strip->getButtonRight());
  EXPECT_EQ((std::vector<std::string> { "content", "center" }), owner.events);
  EXPECT_EQ(ZelvothCommon::kThumbStatusLevel, strip->getStatusType());
  EXPECT_EQ(ZelvothCommon::kThumbStatusLevel, Data::GameDataManager::sharedManager()->getCardThumbStatusType());
  strip->setDelegate(nullptr);
}

// Records the id of each card the panel hands over. An empty list therefore means that the panel
// refused the tap.
class PanelOwner : public CCBPartsEnhanceCardInfoDelegate {
 public:
  void onTapThumb(CCBPartsThumb* /*thumb*/, const SceneEvolutionCardMaterial& material) override {
    ids.push_back(material.userCard.userCardId);
  }
  std::vector<std::string> ids;
};

// Prepares a kind and its battle skill for the base-card panel and offers a way to clear popups
// between taps.
class EnhanceCardInfoTest : public EnhancePartsTest {
 protected:
  // Gathers the popups first and removes them afterwards, since removing one during the walk would
  // change the child list being walked. The count of shown popups is reset as well, so that it
  // agrees with a scene that has none.
  void closePopups() {
    std::vector<CCBPartsPopupMaster*> popups;
    collect(scene(), popups);
    for (CCBPartsPopupMaster* popup : popups) popup->removeFromParent();
    Util::resetCurrentShowPopupCount();
  }
  // The base set-up runs first because the card tables must exist before the kind is inserted. The
  // battle skill's table is created here, ahead of its row.
  void SetUp() override {
    EnhancePartsTest::SetUp();
    // Kind 5: SR, level cap 50, cost 12; its battle skill 900 "炎の矢".
    insertKind(5, 21, { { "cost", "12" }, { "finalMaxCardBelovedPoint", "500" } },
               { { "maxLevel", "50" }, { "name", "アリス" }, { "cardBattleSkillId", "900" } });
    createTable(Data::MasterRowLayout<MCardBattleSkill>::get());
    insertRow("MCardBattleSkill", { { "cardBattleSkillId", "900" }, { "name", "炎の矢" } });
  }
  // The card figures start hidden and the "choose base" picture starts visible, so a test can see
  // the panel swap the two. The button covers the panel's full 320 by 120, which makes a tap on
  // its centre count as a tap on the panel.
  CCBPartsEnhanceCardInfo* loadPanel() {
    LayoutNode info = node("ccbNodeCardInfo_", 0, 0);
    info.visible(false)
        .child(subFile("ccbPartsThumb_", "CCBPartsThumb", 40, 60))
        .child(label("ccbLabelRarity_"))
        .child(label("ccbLabelName_"))
        .child([] {
          LayoutNode gauge("CCBPartsGaugeCardBeloved");
          gauge.member("ccbGaugeBeloved_", kCCBTargetTypeDocumentRoot);
          return gauge;
        }())
        .child([] {
          LayoutNode bar("CCBPartsGaugeBarSprite");
          bar.member("ccbPartsGaugeBarSprite_", kCCBTargetTypeDocumentRoot);
          return bar;
        }())
        .child(label("ccbLabelLevel_"))
        .child(label("ccbLabelCost_"))
        .child(label("ccbLabelPercent_"))
        .child(label("ccbLabelAttack_"))
        .child(label("ccbLabelDefense_"))
        .child(label("ccbLabelSkillLevelAndName_"))
        .child(sprite("ui_common_leader_000_"));
    LayoutNode root("CCBPartsEnhanceCardInfo");
    root.contentSize(320, 120)
        .child(sprite("ccbSpriteChooseBase_", 160, 60))
        .child(info)
        .child(button("ccbControlButton_", "chooseBaseClicked:", 0, 160, 60, 320, 120));
    return load<CCBPartsEnhanceCardInfo, CCBPartsEnhanceCardInfoBuilderLoader>("CCBPartsEnhanceCardInfo", root);
  }
};

// Shows one card as base and as material and then a second one at its level cap, so values taken
// from the card can be told from those taken from its kind.
TEST_F(EnhanceCardInfoTest, ShowsTheBaseCardsFigures) {
  // Its own cost is 0, which stands for "not set" and makes the panel use the kind's 12.
  insertCard("a", 5, { { "level", "3" }, { "totalExp", "250" }, { "cost", "0" }, { "offense", "1200" },
                       { "defense", "800" }, { "skillLevel", "2" } });
  // Level 50 equals the kind's cap, its cost is its own, and skill level 0 means that no skill is
  // shown even though the kind has one.
  insertCard("max", 5, { { "level", "50" }, { "totalExp", "999999" }, { "cost", "9" }, { "skillLevel", "0" } });
  setPartner("a");
  CCBPartsEnhanceCardInfo* panel = loadPanel();
  ASSERT_NE(nullptr, panel);
  EXPECT_EQ(0u, bindingErrors());
  // Neither an empty nor an unknown id is an error; the panel keeps asking for a base card.
  panel->setUserCardId("");
  panel->setUserCardId("unknown");
  EXPECT_TRUE(panel->getSpriteChooseBase()->isVisible());

  panel->setUserCardId("a");
  EXPECT_FALSE(panel->getSpriteChooseBase()->isVisible());
  EXPECT_TRUE(panel->getNodeCardInfo()->isVisible());
  EXPECT_STREQ("SR", panel->getLabelRarity()->getString());
  EXPECT_STREQ("アリス", panel->getLabelName()->getString());
  EXPECT_STREQ("3", panel->getLabelLevel()->getString());
  EXPECT_STREQ("12", panel->getLabelCost()->getString());  // own cost 0: the master's
  // The percentage is the progress within the current level. The bar uses the same value as a
  // scale, 50% being 0.5.
  EXPECT_STREQ("50%", panel->getLabelPercent()->getString());
  EXPECT_FLOAT_EQ(0.5f, panel->getExperienceBar()->getScaleX());
  EXPECT_STREQ("1200", panel->getLabelAttack()->getString());
  EXPECT_STREQ("[Lv.2]炎の矢", panel->getLabelSkillLevelAndName()->getString());
  // The same partner is marked in one of two places depending on its role: on the panel as the
  // base, on the thumb as a material. The other mark has to be off each time.
  EXPECT_TRUE(panel->getLeaderMark()->isVisible());  // the partner as the base
  EXPECT_FALSE(panel->getThumb()->getSpriteReader()->isVisible());

  SceneEvolutionCardMaterial material;
  Data::CardDataWork().getIUserCard(&material.userCard, "a");
  panel->setCardMaterial(material);  // as a material the tile carries the mark
  EXPECT_FALSE(panel->getLeaderMark()->isVisible());
  EXPECT_TRUE(panel->getThumb()->getSpriteReader()->isVisible());

  panel->setUserCardId("max");
  // At the cap the progress is full, whatever the card's total experience.
  EXPECT_STREQ("100%", panel->getLabelPercent()->getString());
  EXPECT_STREQ("9", panel->getLabelCost()->getString());
  EXPECT_STREQ("無し", panel->getLabelSkillLevelAndName()->getString());
}

// A protected card may not be given up as the evolution partner. The tap is refused each time, but
// the explanation can be turned off by the player.
TEST_F(EnhanceCardInfoTest, AProtectedPartnerIsRefusedWithTipsUntilTheyAreSwitchedOff) {
  insertCard("locked", 5, { { "protectionFlg", "1" } });
  insertCard("free", 5);
  CCBPartsEnhanceCardInfo* panel = loadPanel();
  ASSERT_NE(nullptr, panel);
  PanelOwner owner;
  panel->setDelegate(&owner);
  panel->setCardInfoType(ZelvothCommon::kCardSelectTypeEvolutionPartner);
  panel->setUserCardId("locked");
  EXPECT_TRUE(panel->getThumb()->isProtectVisible());
  EXPECT_TRUE(panel->getThumb()->getGrayOut()->isVisible());

  // The refusal shows in two ways: the owner gets no card and exactly one tips popup opens.
  testsupport::TouchSimulator().tap(panel->getControlButton());
  EXPECT_TRUE(owner.ids.empty());
  std::vector<CCBPartsContainerNavi*> tips;
  collect(scene(), tips);
  ASSERT_EQ(1u, tips.size());
  EXPECT_STREQ(CCBPartsEnhanceCardInfo::kProtectTips, tips[0]->getTextLabel()->getString());
  EXPECT_STREQ("今後表示しない", tips[0]->getSubTextLabel()->getString());
  // Ticking the box writes the setting at once, before the popup is closed.
  tips[0]->pressedCheck(nullptr, CCControlEventTouchUpInside);  // ticks "do not show again"
  EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey("protectTipsEvolution"));
  // The first tips have to go before the next tap, or the search below would find them again and
  // the check for silence would fail.
  closePopups();

  testsupport::TouchSimulator().tap(panel->getControlButton());
  // A fresh list is used because collect() appends to what it is given.
  std::vector<CCBPartsContainerNavi*> again;
  collect(scene(), again);
  EXPECT_TRUE(again.empty());  // silent now
  EXPECT_TRUE(owner.ids.empty());

  // The same panel type accepts an unprotected card, so the refusal comes from the card's flag.
  panel->setUserCardId("free");
  testsupport::TouchSimulator().tap(panel->getControlButton());
  EXPECT_EQ((std::vector<std::string> { "free" }), owner.ids);
  panel->setDelegate(nullptr);
}

// With no card set, a tap on the panel depends on its type alone: a base type stores the selection
// and asks for the picker, a material type does neither.
TEST_F(EnhanceCardInfoTest, BaseTypesStoreTheSelectionAndOpenTheBasePicker) {
  CCBPartsEnhanceCardInfo* panel = loadPanel();
  ASSERT_NE(nullptr, panel);
  panel->setCardInfoType(ZelvothCommon::kCardSelectTypeConvergeBase);
  testsupport::TouchSimulator().tap(panel->getControlButton());
  EXPECT_EQ((std::vector<int> { 2001 }), askedScenes());
  Data::CardGameData stored;
  // Read after the tap, since the tap is what stores the type for the picker; ConvergeBase is
  // stored as 5.
  Data::GameDataManager::sharedManager()->getCardGameData(&stored);
  EXPECT_EQ(5, stored.cardSelectType);

  panel->setCardInfoType(ZelvothCommon::kCardSelectTypeEnhanceMaterial);
  testsupport::TouchSimulator().tap(panel->getControlButton());
  // askedScenes() keeps all requests so far, so a size still at 1 means that the second tap added
  // none.
  EXPECT_EQ(1u, askedScenes().size());  // type 2 does nothing
}

// Guards against a layout whose name has no loader or whose members do not match the part. A new
// development layout is covered as soon as it is in the list.
TEST_F(EnhancePartsTest, EveryDevelopmentLayoutReadsWithItsRegisteredLoader) {
  // The library starts empty, so a loader found below can have come from the registration alone.
  CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newEmptyCCNodeLoaderLibrary();
  registerCardListParts(library);
  // Registration without a library has to be harmless.
  registerCardListParts(nullptr);
  for (auto& [file, layout] : devlayouts::cardListLayouts()) {
    layout.writeTo(m_files.bundle(), file);
    // Cuts the five characters of ".ccbi", as loaders and loadCustomParts go by the bare name:
    // "CCBPartsThumb.ccbi" has 18 characters and leaves 13.
    const std::string name = file.substr(0, file.size() - 5);
    CCNodeLoader* loader = library->getCCNodeLoader(name.c_str());
    if (name == "CCBPartsCardBelovedPopUpNumber") {
      EXPECT_EQ(nullptr, loader);  // a plain node tree
      continue;
    }
    ASSERT_NE(nullptr, loader) << name;
    CCNode* part = Util::loadCustomParts(name.c_str(), loader);
    EXPECT_NE(nullptr, part) << name;
    // Checked after each load, so the message names the layout with which the first binding error
    // appeared.
    EXPECT_EQ(0u, bindingErrors()) << name;
  }
}

}  // namespace
}  // namespace cardstest
