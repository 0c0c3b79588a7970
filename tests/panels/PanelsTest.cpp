// @file The item-use, comment and small confirmation panels: counts against caps and owned stock,
// the comment's limit, and the texts the layouts are filled with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/popup/gacha/CCBPartsGachaContainerVothMedalGet.h"
#include "Classes/ccb/parts/popup/guild/CCBPartsContainerGuildBuyConfirm.h"
#include "Classes/ccb/parts/popup/guild/CCBPartsContainerGuildInvestConfirm.h"
#include "Classes/ccb/parts/popup/mydata/CCBPartsPopupCommentContainer.h"
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItem.h"
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItemDelegate.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestGetCard.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestMessage.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestSelectItem.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestSelectItemDelegate.h"
#include "Classes/core/Util.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/item/MConsumeItemEffect.h"
#include "data/master/minivoth/MMinivothCharacter.h"
#include "data/user/IUserConsumeItem.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "Classes/popup/PopupPanels.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/TouchSimulator.h"

namespace panelstest {
namespace {

using popupstest::PopupsTest;
using testsupport::LayoutNode;
using testsupport::TouchSimulator;
using Zorvik::CCB::Parts::Popup::CCBPartsPopupCommentContainer;

// Builds a layout node that carries a member binding on the document root, which is how a loaded
// panel gets hold of its children by name. The name must therefore match the one the panel binds;
// x and y default to the origin for nodes whose position plays no part in a test.
LayoutNode member(const std::string& className, const std::string& name, float x = 0, float y = 0) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot).position(x, y);
  return node;
}

// Slots count from 0 but the bound names count from 1, so slot 0 becomes "ccbControlButton1" with
// tag 0. The tag alone tells the buttons apart, since all of them send the same "pressIcon:"
// selector, and they send it when the finger lifts inside the button.
LayoutNode slotButton(int slot, float x, float y) {
  LayoutNode button = member("CCBPartsButtonSoundTap", "ccbControlButton" + std::to_string(slot + 1), x, y);
  button.tag(slot)
      .propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressIcon:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return button;
}

// Stands in for the owner of either item panel. Both delegate interfaces are satisfied by the
// single override, so the same object can be handed to the battle point panel and to the quest
// panel.
class UseLog : public CCBPartsContainerPvpSelectItemDelegate, public CCBPartsContainerQuestSelectItemDelegate {
 public:
  // Each report is stored as item id, "x", count: three of item 3 become "3x3". Keeping the
  // reports in order lets a test check repeated ones as well as the last.
  void selectUseItemId(int itemId, int count) override { uses.push_back(std::to_string(itemId) + "x" + std::to_string(count)); }
  std::vector<std::string> uses;
};

class PanelsTest : public PopupsTest {
 protected:
  // Creates only the tables the item panels need. Tests that look up characters or cards create
  // those tables themselves before inserting rows.
  void SetUp() override {
    PopupsTest::SetUp();
    createTable(Data::MasterRowLayout<MConsumeItem>::get());
    createTable(Data::MasterRowLayout<MConsumeItemEffect>::get());
    createTable(Data::MasterRowLayout<IUserConsumeItem>::get());
  }
  // Gives one item its name, its effect and its owned stock, which live in three tables joined by
  // itemId. The effect is passed as text so that fractions such as "0.3" go in unchanged.
  void item(int itemId, const char* name, const char* effect, int owned) {
    insertRow("MConsumeItem", { { "itemId", std::to_string(itemId) }, { "name", name } });
    insertRow("MConsumeItemEffect", { { "itemId", std::to_string(itemId) }, { "effectValue", effect } });
    insertRow("IUserConsumeItem", { { "userId", "0" }, { "itemId", std::to_string(itemId) },
                                    { "count", std::to_string(owned) } });
  }
  template <class Panel, class Loader>
  Panel* read(const std::string& className, const LayoutNode& root) {
    // The layout has to be written before the load, because the loader finds it by the same class
    // name.
    writeLayout(className, root);
    auto* panel = dynamic_cast<Panel*>(Util::loadCustomParts(className.c_str(), Loader::loader()));
    // A fatal ASSERT cannot be used in a function that returns a value, so a failed load or a
    // wrong type is recorded here and null is returned. Callers repeat the check with ASSERT_NE
    // before they touch the panel.
    EXPECT_NE(nullptr, panel);
    if (panel) scene()->addChild(panel);
    return panel;
  }
  // Panels are given the address of this log. It belongs to the fixture, so it outlives the test
  // body, and it starts empty because googletest builds a new fixture for each test.
  UseLog m_log;
  TouchSimulator m_finger;
};

TEST(ItemUseRules, CountsStayBelowCapsOwnedStockAndTheMaximum) {
  using Quest = CCBPartsContainerQuestSelectItem;
  // Item 1 (cap 1) is not raised to 2; item 3 (cap 4) stops at the owned count.
  EXPECT_EQ(1, Quest::raisedUseCount(0, Quest::capOfSlot(0), 9));
  EXPECT_EQ(1, Quest::raisedUseCount(1, Quest::capOfSlot(0), 9));
  // The arguments are the current count, the slot's cap and the owned stock. With 9 owned, stock
  // never decides here: slot 1 rises from 1 to 2 and then stays at 2.
  EXPECT_EQ(2, Quest::raisedUseCount(1, Quest::capOfSlot(1), 9));
  EXPECT_EQ(2, Quest::raisedUseCount(2, Quest::capOfSlot(1), 9));
  EXPECT_EQ(4, Quest::raisedUseCount(3, Quest::capOfSlot(2), 9));
  EXPECT_EQ(4, Quest::raisedUseCount(4, Quest::capOfSlot(2), 9));
  // Here stock decides: the cap of 4 would allow a third item, but only 2 are owned.
  EXPECT_EQ(2, Quest::raisedUseCount(2, Quest::capOfSlot(2), 2));
  // Both results equal the product of the three arguments divided by 100: 60 × 50 × 1 gives 30,
  // and 30 × 50 × 3 gives 45.
  EXPECT_EQ(30, Quest::previewPoints(60, 50, 1));
  EXPECT_EQ(45, Quest::previewPoints(30, 50, 3));
  using TwoSlot = CCBPartsContainerTwoSlotSelectItem;
  // For an item worth 1 and a maximum of 5, starting from 4, the first item is accepted because 4
  // + 1 lands exactly on 5, and the second is refused. Starting from 0, the fifth is accepted and
  // the sixth refused.
  EXPECT_TRUE(TwoSlot::canAddItem(1, 1, 5, 4));
  EXPECT_FALSE(TwoSlot::canAddItem(1, 2, 5, 4));
  EXPECT_TRUE(TwoSlot::canAddItem(1, 5, 5, 0));
  EXPECT_FALSE(TwoSlot::canAddItem(1, 6, 5, 0));
}

// Layout shared by the battle point tests. The buttons sit at the same positions as their cells,
// (70, 100) and (200, 100), so a tap at a cell's position lands on its button.
LayoutNode pvpLayout() {
  LayoutNode root("CCBPartsContainerPvpSelectItem");
  root.contentSize(270, 200)
      .child(member("CCSprite", "ccbSpriteItemSelect"))
      .child(member("CCNode", "ccbNodeCell1", 70, 100))
      .child(member("CCNode", "ccbNodeCell2", 200, 100))
      .child(member("CCNode", "ccbNodeItem1Icon"))
      .child(member("CCNode", "ccbNodeItem2Icon"))
      .child(member("CCLabelTTF", "ccbLabelItem1Count"))
      .child(member("CCLabelTTF", "ccbLabelItem2Count"))
      .child(member("CCLabelTTF", "ccbNodeItem1Info"))
      .child(member("CCLabelTTF", "ccbNodeItem2Info"))
      .child(member("CCLabelTTF", "ccbLabelItemUseCount_"))
      .child(member("CCSprite", "ccbSpriteItemUseCountBG_"))
      .child(slotButton(0, 70, 100))
      .child(slotButton(1, 200, 100));
  return root;
}

TEST_F(PanelsTest, BattlePointItemsAreAddedWhileTheReachedValueStaysBelowFive) {
  // The first slot shows item 4, worth 1 with 9 in stock, and the second shows item 5, worth 5
  // with none. The large stock leaves the maximum of 5 as the only limit on the taps below.
  item(4, "BP回復薬", "1", 9);
  item(5, "BP全回復薬", "5", 0);
  auto* panel = read<CCBPartsContainerPvpSelectItem, CCBPartsContainerPvpSelectItemBuilderLoader>(
      "CCBPartsContainerPvpSelectItem", pvpLayout());
  ASSERT_NE(nullptr, panel);
  panel->setDelegate(&m_log);
  // Starts from a value of 4, which leaves room for a single point.
  panel->initSetting(4, false);
  EXPECT_STREQ("9", panel->getCountLabel(0)->getString());
  EXPECT_STREQ("0", panel->getCountLabel(1)->getString());
  EXPECT_FALSE(panel->getSlotButton(1)->isEnabled()) << "no stock: the slot is disabled";

  // The first tap raises the value from 4 to 5. The second is refused, yet it still reports to the
  // delegate with the count unchanged, hence two equal entries in the log.
  m_finger.tap(CCPoint(70, 100));
  m_finger.tap(CCPoint(70, 100));
  EXPECT_EQ(1, panel->getUseCount());
  EXPECT_EQ(5, panel->getShownValue());
  EXPECT_EQ((std::vector<std::string> { "4x1", "4x1" }), m_log.uses);

  // Clearing this panel is reported too, as item 0 with count 0. The quest panel stays silent in
  // the same situation.
  panel->clearSelectedItem();
  EXPECT_EQ("0x0", m_log.uses.back());
  // Starting again from 0 leaves room for five items, so two of the seven taps have no effect
  // although 9 are owned.
  panel->initSetting(0, false);
  for (int i = 0; i < 7; ++i) m_finger.tap(CCPoint(70, 100));
  EXPECT_EQ(5, panel->getUseCount());
  EXPECT_STREQ("5", panel->getUseCountLabel()->getString());
}

// Three slots built in a loop, each with its own cell, labels and button. The select-count nodes
// begin hidden, so one that becomes visible was shown by the panel.
LayoutNode questLayout() {
  LayoutNode root("CCBPartsContainerQuestSelectItem");
  root.contentSize(270, 200)
      .child(member("CCSprite", "ccbSpriteItemSelect"))
      .child(member("CCSprite", "ccbSpriteQuestPGauge"))
      .child(member("CCSprite", "ccbSpriteExpGauge"));
  for (int slot = 0; slot < 3; ++slot) {
    const std::string n = std::to_string(slot + 1);
    // Puts the slots at x = 50, 135 and 220, the coordinates the quest test taps.
    const float x = 50.0f + 85.0f * static_cast<float>(slot);
    root.child(member("CCNode", "ccbNodeCell" + n, x, 100))
        .child(member("CCNode", "ccbNodeItem" + n + "Icon"))
        .child(member("CCLabelTTF", "ccbLabelItem" + n + "Count"))
        .child(member("CCLabelTTF", "ccbLabelItem" + n + "Name"))
        .child(member("CCNode", "ccbSelectCountNode" + n).visible(false))
        .child(member("CCLabelTTF", "ccbSelectCountLabel" + n))
        .child(slotButton(slot, x, 100));
  }
  return root;
}

TEST_F(PanelsTest, QuestItemsStopAtTheirCapsAndAtTheOwnedCount) {
  // Stocks are chosen so that each slot stops for a different reason: items 1 and 2 have more than
  // their caps of 1 and 2, while item 3 has 3, one less than its cap of 4.
  item(1, "QP回復薬(小)", "0.3", 5);
  item(2, "QP回復薬(中)", "0.5", 5);
  item(3, "QP回復薬(大)", "1", 3);
  auto* panel = read<CCBPartsContainerQuestSelectItem, CCBPartsContainerQuestSelectItemBuilderLoader>(
      "CCBPartsContainerQuestSelectItem", questLayout());
  ASSERT_NE(nullptr, panel);
  panel->setDelegate(&m_log);
  panel->initSetting(false);
  // The stored effect "0.3" is read back as a whole percentage, 30.
  EXPECT_EQ(30, CCBPartsContainerQuestSelectItem::getQuePValue(1));

  m_finger.tap(CCPoint(50, 100));
  m_finger.tap(CCPoint(50, 100));
  EXPECT_EQ(1, panel->getUseCount()) << "item 1 stays at its cap of 1";
  // The count label shows what would remain after use: 5 owned less 1 selected is 4.
  EXPECT_STREQ("4", panel->getCountLabel(0)->getString());

  // Selecting another slot starts a new count. Three taps stop at item 2's cap of 2, and the slot
  // just left shows its full stock of 5 again.
  for (int i = 0; i < 3; ++i) m_finger.tap(CCPoint(135, 100));
  EXPECT_EQ(2, panel->getUseCount());
  EXPECT_STREQ("5", panel->getCountLabel(0)->getString()) << "the slot left is reset";
  EXPECT_FALSE(panel->getSelectCountNode(0)->isVisible());

  for (int i = 0; i < 5; ++i) m_finger.tap(CCPoint(220, 100));
  EXPECT_EQ(3, panel->getUseCount()) << "item 3 stops at the 3 owned, below its cap of 4";
  EXPECT_STREQ("3", panel->getSelectCountLabel(2)->getString());
  EXPECT_EQ("3x3", m_log.uses.back());

  // The number of reports is taken before clearing, so that any extra call to the delegate would
  // show up as a larger size.
  const size_t told = m_log.uses.size();
  panel->clearSelectedItem();
  EXPECT_EQ(told, m_log.uses.size()) << "clearing tells the quest owner nothing";
  EXPECT_EQ(0, panel->getSelectItemId());
}

TEST(CommentLimit, TextsAreCutToSixtyFourCharacters) {
  const std::string ascii64(64, 'a');
  EXPECT_EQ(ascii64, CCBPartsPopupCommentContainer::limitComment(ascii64));
  EXPECT_EQ(ascii64, CCBPartsPopupCommentContainer::limitComment(std::string(70, 'a')));
  std::string kana;
  // Each kana takes three bytes in UTF-8, so the input is 70 characters but 210 bytes. A cut at 64
  // bytes would split a character; the expected result is 64 whole ones, 192 bytes.
  for (int i = 0; i < 70; ++i) kana += "あ";
  const std::string cut = CCBPartsPopupCommentContainer::limitComment(kana);
  EXPECT_EQ(64 * 3u, cut.size()) << "characters, not bytes";
  EXPECT_EQ(64, Util::wlen(cut.c_str()));
}

TEST(MedalNotice, LayoutTextsAreFilledWithoutBeingUsedAsFormats) {
  using Medal = CCBPartsGachaContainerVothMedalGet;
  EXPECT_EQ("リリィを持っています", Medal::fillPlaceholder("%sを持っています", "%s", "リリィ"));
  // A doubled percent sign comes out as a single one, as it would from printf, so layouts written
  // in that style still read correctly.
  EXPECT_EQ("メダル×3枚 (100%)", Medal::fillPlaceholder("メダル×%d枚 (100%%)", "%d", "3"));
  // Other percent sequences pass through as plain text. Under printf, "%n" and "%x" would each
  // consume an argument that nobody supplied.
  EXPECT_EQ("%n %x 2", Medal::fillPlaceholder("%n %x %d", "%d", "2"));
  // Only the first occurrence is replaced; the second "%s" remains.
  EXPECT_EQ("a b %s", Medal::fillPlaceholder("a %s %s", "%s", "b"));
}

TEST_F(PanelsTest, TheMedalNoticeKeepsTheLayoutsWording) {
  createTable(Data::MasterRowLayout<MMinivothCharacter>::get());
  // Only character 7 exists, so the id 8 used below finds no name.
  insertRow("MMinivothCharacter", { { "minivothCharacterId", "7" }, { "name", "リリィ" } });
  LayoutNode root("CCBPartsGachaContainerVothMedalGet");
  root.child(member("CCLabelTTF", "ccbLabelHasChara_").propText("string", "%sを持っています"))
      .child(member("CCLabelTTF", "ccbLabelMedal_").propText("string", "メダルを%d枚獲得"));
  auto* panel = read<CCBPartsGachaContainerVothMedalGet, CCBPartsGachaContainerVothMedalGetBuilderLoader>(
      "CCBPartsGachaContainerVothMedalGet", root);
  ASSERT_NE(nullptr, panel);
  // The two labels are filled independently: the missing character leaves the first as the layout
  // wrote it, while the count of 2 still goes into the second.
  panel->setMedalInfo(8, 2);
  EXPECT_STREQ("%sを持っています", panel->getLabelHasChara()->getString()) << "an unknown character keeps the layout";
  EXPECT_STREQ("メダルを2枚獲得", panel->getLabelMedal()->getString());
}

TEST_F(PanelsTest, ConfirmationsAndQuestMessagesShowWhatTheyAreGiven) {
  LayoutNode buy("CCBPartsContainerGuildBuyConfirm");
  buy.child(member("CCNode", "ccbNodeImage_"))
      .child(member("CCLabelTTF", "ccbLabelConfirm_"))
      .child(member("CCLabelTTF", "ccbLabelPrice_"))
      .child(member("CCLabelTTF", "ccbLabelGuildHolding_"));
  auto* buyPanel = read<CCBPartsContainerGuildBuyConfirm, CCBPartsContainerGuildBuyConfirmBuilderLoader>(
      "CCBPartsContainerGuildBuyConfirm", buy);
  ASSERT_NE(nullptr, buyPanel);
  buyPanel->setData("ギルド旗", 300, 1200, "guild_flag.png");
  EXPECT_STREQ("ギルド旗を購入しますか？", buyPanel->getLabelConfirm()->getString());
  EXPECT_STREQ("300", buyPanel->getLabelPrice()->getString());
  EXPECT_STREQ("1200", buyPanel->getLabelGuildHolding()->getString());

  LayoutNode invest("CCBPartsContainerGuildInvestConfirm");
  for (const char* name : { "ccbLabelConfirm_", "ccbLabelGuildHoldingBefore_", "ccbLabelGuildHoldingAfter_",
                            "ccbLabelMyHoldingBefore_", "ccbLabelMyHoldingAfter_" }) {
    invest.child(member("CCLabelTTF", name));
  }
  auto* investPanel = read<CCBPartsContainerGuildInvestConfirm, CCBPartsContainerGuildInvestConfirmBuilderLoader>(
      "CCBPartsContainerGuildInvestConfirm", invest);
  ASSERT_NE(nullptr, investPanel);
  // The figures agree with one another: the guild goes from 1000 to 1100 and the player from 500
  // to 400 for an investment of 100. Of the holdings, only the player's final one is read back.
  investPanel->setData(100, 1000, 1100, 500, 400);
  EXPECT_STREQ("100コインを投資しますか？", investPanel->getLabelConfirm()->getString());
  EXPECT_STREQ("400", investPanel->getLabelMyHoldingAfter()->getString());

  LayoutNode message("CCBPartsContainerQuestMessage");
  message.child(member("CCLabelTTF", "ccbLabelMessage1", 135, 40))
      .child(member("CCLabelTTF", "ccbLabelMessage2", 135, 33))
      .child(member("CCSprite", "ccbSpriteLine"));
  auto* messagePanel = read<CCBPartsContainerQuestMessage, CCBPartsContainerQuestMessageBuilderLoader>(
      "CCBPartsContainerQuestMessage", message);
  ASSERT_NE(nullptr, messagePanel);
  // A single line moves the first label up from the layout's 40 to 50 and hides the second label.
  messagePanel->setNormalData("ひとこと");
  EXPECT_FLOAT_EQ(50, messagePanel->getLabelMessage1()->getPositionY());
  EXPECT_FALSE(messagePanel->getLabelMessage2()->isVisible());
  // Called on the same panel, so the two-line form has to work after the one-line form has already
  // moved and hidden things. The first label ends at 67, which is 27 above its layout position.
  messagePanel->set2LineData("一行目", "二行目");
  EXPECT_FLOAT_EQ(67, messagePanel->getLabelMessage1()->getPositionY());
  EXPECT_TRUE(messagePanel->getSpriteLine()->isVisible());
  EXPECT_STREQ("二行目", messagePanel->getLabelMessage2()->getString());
}

TEST_F(PanelsTest, TheObtainedCardNoticeMovesOnlyWithOverflow) {
  createTable(Data::MasterRowLayout<MCardEvolution>::get());
  insertRow("MCardEvolution", { { "cardId", "77" }, { "limitBreakCount", "0" }, { "name", "星の魔女" } });
  LayoutNode root("CCBPartsContainerQuestGetCard");
  root.child(member("CCNode", "ccbNodeIcon", 135, 60))
      .child(member("CCNode", "ccbNodeTitle", 135, 110))
      .child(member("CCLabelTTF", "ccbLabelGetName", 135, 20))
      .child(member("CCLabelTTF", "ccbLabelOverName").visible(false))
      .child(member("CCSprite", "ccbSpriteMessageBg", 135, 40))
      .child(member("CCScale9Sprite", "ccbScaleSpriteMessageBg", 135, 40));
  auto* plain = read<CCBPartsContainerQuestGetCard, CCBPartsContainerQuestGetCardBuilderLoader>(
      "CCBPartsContainerQuestGetCard", root);
  ASSERT_NE(nullptr, plain);
  // Without overflow the icon keeps its layout position, and one child is placed in it.
  plain->setData(77, false);
  EXPECT_STREQ("星の魔女", plain->getLabelGetName()->getString());
  EXPECT_EQ(CCPoint(135, 60), plain->getNodeIcon()->getPosition());
  EXPECT_EQ(1u, plain->getNodeIcon()->getChildrenCount());
  // A second panel is loaded from the same layout, so its offsets are measured from untouched
  // positions.
  auto* overflow = read<CCBPartsContainerQuestGetCard, CCBPartsContainerQuestGetCardBuilderLoader>(
      "CCBPartsContainerQuestGetCard", root);
  ASSERT_NE(nullptr, overflow);
  // Covers two cases at once. Card 99 has no row, which is logged once and does not stop the rest
  // of the call; the overflow flag shows the extra label, lifts the icon by 10 (60 to 70) and the
  // title by 11 (110 to 121).
  overflow->setData(99, true);
  // The text is matched literally, spelling included, so it must change together with the message
  // the panel logs.
  EXPECT_EQ(1u, logLinesContaining("!!![card_id = 99] card_data Noting!!!"));
  EXPECT_TRUE(overflow->getLabelOverName()->isVisible());
  EXPECT_EQ(CCPoint(135, 70), overflow->getNodeIcon()->getPosition());
  EXPECT_EQ(CCPoint(135, 121), overflow->getNodeTitle()->getPosition());
}

}  // namespace
}  // namespace panelstest

namespace panelstest {
namespace {

// The fixture and pvpLayout are still visible here, because every unnamed namespace block within
// panelstest in this source is the same namespace.
TEST_F(PanelsTest, TheBattlePointPopupMakesThePanelFromItsLayout) {
  item(4, "BP回復薬", "1", 2);
  item(5, "BP全回復薬", "5", 0);
  // Only the layout is written; makePanel does the loading itself, so the read helper is not used
  // and the panel is not added to the scene.
  writeLayout("CCBPartsContainerPvpSelectItem", pvpLayout());
  PopupPanelArgs args;
  args.pvpSelectItemDelegate = &m_log;
  auto* panel = dynamic_cast<CCBPartsContainerPvpSelectItem*>(CCBPartsContainerPvpSelectItem::makePanel(args));
  ASSERT_NE(nullptr, panel);
  // The stock of 2 is already loaded and shown when makePanel returns, without the test calling
  // initSetting.
  EXPECT_EQ(2, panel->getOwnedCount(0));
  EXPECT_STREQ("2", panel->getCountLabel(0)->getString());
}

}  // namespace
}  // namespace panelstest
