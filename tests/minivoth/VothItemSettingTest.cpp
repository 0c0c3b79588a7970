// @file Tests of the item setting: the stored deck on both tabs, the slot popup, the choice list kept open while adding, the changed test on the buttons, the recommendation fill, the save against a loopback server and the drawn new costume.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemSetting.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Classes/Work/MiniVothWork.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaStatus.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemSubNode.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/Util.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/minivoth/MMinivothItemSkillEffect.h"
#include "data/master/minivoth/MMinivothItemSkillInvocationCondition.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCMenuItemSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/minivoth/VothItemListKit.h"
#include "tests/minivoth/VothItemSettingKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace minivothtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::LoopbackReply;
using testsupport::TouchSimulator;
namespace layouts = popupstest::layouts;

constexpr int kChara = 12;
constexpr int kDeck = 2;
// The item type that marks an owned item as a costume in these tests.
constexpr int kCostumeType = 2;

// The prefix is added here, so callers give only the message and ordinary log lines with the same
// text are not counted.
size_t assertionsContaining(const std::string& text) {
  return engine::LogRecorder::getInstance()->countContaining("Assert failed: " + text);
}

// The fixture is the panel's delegate and keeps each report as one string, such as "2:chosen:0" or
// "2:saved:301". The order and number of reports can then be compared directly.
class VothItemSettingTest : public VothItemListTest, public CCBPartsVothItemSettingDelegate {
 protected:
  using Setting = CCBPartsVothItemSetting;

  void SetUp() override {
    VothItemListTest::SetUp();
    testsupport::createMasterTable<MMinivothItemSkillInvocationCondition>();
    testsupport::createMasterTable<MMinivothItemSkillEffect>();
    writeItemSettingLayouts(m_sandbox.bundle());
    popupstest::writeImageTo(m_sandbox.bundle(), Setting::kCharactersPicture, 20, 20);
    // Answers announce version 0 of everything: stored, so that no master update starts.
    Data::OResouceData* versions = Data::OtherDataManager::sharedManager()->getOResouceData();
    for (int kind : { Data::OResouceData::kMasterData, Data::OResouceData::kImageResource,
                      Data::OResouceData::kSoundResource, Data::OResouceData::kCcbiResource }) {
      versions->setODLResourceVer({ kind, 0, 0 });
    }
    // Every test starts with character 12 holding deck 2 and no items in it. Tests add their items
    // and deck items before opening the panel, because the stored deck is read when the character
    // is set.
    character(kChara);
    deck(kDeck, kChara, 1);
  }

  // An owned costume `userId` of master item `itemId`.
  static void costume(const std::string& userId, int itemId) { owned(userId, itemId, 0, 0, kCostumeType); }

  // Order matters: the delegate and the scene come first, then the character id, which loads the
  // deck. One frame is run so that the test sees the panel after an update. Null comes back after
  // a recorded failure.
  Setting* openSetting(int minivothCharacterId = kChara) {
    Setting* setting = Setting::createFromCCB();
    EXPECT_NE(nullptr, setting);
    if (!setting) return nullptr;
    setting->setDelegate(this);
    scene()->addChild(setting);
    setting->setVothCharaId(minivothCharacterId);
    testsupport::advanceFrames(1);
    return setting;
  }
  void showSubTab(Setting* setting) {
    // A real tap on the tab button is used, so the layout, the touch handling and the tab callback
    // are all covered. The sub page does not exist before this.
    m_finger.tap(setting->getTabs()->getTabButton(Setting::kTabSub));
    ASSERT_EQ(Setting::kTabSub, setting->getCurrentTab());
  }
  CCBPartsVothItemThumb* slot(Setting* setting, int number) {
    // Null until the sub tab has been shown once. Numbers start at 1, as in the layout.
    return setting->getSubNode() ? setting->getSubNode()->getThumb(number) : nullptr;
  }
  // Needs the sub tab to be showing, since the slot is used without a null check.
  void tapSlot(Setting* setting, int number) { m_finger.tap(slot(setting, number)->getButton()); }
  // Picks the owned item in the open choice list through its choice popup.
  void choose(Setting* setting, const std::string& userId) {
    // The choice list must be open already. A failed ASSERT leaves only this helper, so the test
    // itself goes on and fails at its own checks.
    CCBPartsVothItemList* list = setting->getItemList();
    ASSERT_NE(nullptr, list);
    CCBPartsVothItemThumb* thumb = thumbOf(list, userId);
    ASSERT_NE(nullptr, thumb) << userId;
    // Pressing a thumbnail only raises the question. The item is taken over by the popup's
    // positive button, so both steps are needed for one pick.
    list->pressedVothItemThumb(thumb);
    CCBPartsPopupMaster* question = popup(CCBPartsVothItemList::kPopupChoose);
    ASSERT_NE(nullptr, question) << userId;
    question->removeFromParent();
    list->pressedPopupPositiveButton(question);
  }
  // Keeps the order and any duplicates, so comparing two results also checks the positions in the
  // list.
  static std::vector<std::string> ids(const Setting::Items& list) {
    std::vector<std::string> made;
    for (const IUserMinivothItem& row : list) made.push_back(row.userMinivothItemId);
    return made;
  }
  // A child that is missing or is no button also reads as disabled, so "0" in buttonsState alone
  // does not prove that the button exists.
  static bool buttonEnabled(Setting* setting, int type) {
    CCNode* button = setting->getTwoButtons()->getChildByTag(type);
    auto* control = dynamic_cast<CCControlButton*>(button);
    return control && control->isEnabled();
  }
  // The left digit is cancel and the right one is save. The panel switches both together, so the
  // tests expect "00" or "11".
  static std::string buttonsState(Setting* setting) {
    return std::string(buttonEnabled(setting, CCBPartsTwoButtons::kLeftButton) ? "1" : "0") +
           (buttonEnabled(setting, CCBPartsTwoButtons::kRightButton) ? "1" : "0");
  }
  static std::string statusText(Setting* setting, const char* member) {
    // "(none)" keeps a missing status or label apart from a label whose text is empty.
    CCLabelTTF* label = setting->getStatus() ? setting->getStatus()->getLabel(member) : nullptr;
    return label ? label->getString() : "(none)";
  }
  // The save answer: the deck holds these "id:frame:dispNo:itemId" entries.
  void answerSave(const std::vector<std::string>& entries) {
    std::string list;
    for (const std::string& entry : entries) {
      // Finds the three colons that split an entry. For "b:2:1:3" they are at 1, 3 and 5, which
      // gives id "b", frame 2, display number 1 and master item 3. The id itself must not contain
      // a colon.
      const size_t a = entry.find(':');
      const size_t b = entry.find(':', a + 1);
      const size_t c = entry.find(':', b + 1);
      // The comma goes before every entry except the first, so no entries at all still give a
      // valid empty array.
      if (!list.empty()) list += ",";
      list += "{\"userMinivothItemId\":\"" + entry.substr(0, a) + "\",\"minivothDeckFrameType\":" +
              entry.substr(a + 1, b - a - 1) + ",\"dispNo\":" + entry.substr(b + 1, c - b - 1) +
              ",\"minivothItemId\":" + entry.substr(c + 1) + "}";
    }
    // The panel takes its stored deck from this answer. An answer that differs from the edited
    // lists therefore leaves the panel changed after the save.
    answerOk(Work::MiniVothWork::kApiDeckItemEdit,
             "\"minivothDeck\":{\"deckNo\":" + std::to_string(kDeck) + ",\"minivothDeckItemList\":[" + list + "]}");
  }

  // The last number is the costume to show, and 0 stands for none.
  void itemSelected(int deckNo, bool saved, int dressItemId) override {
    m_selected.push_back(std::to_string(deckNo) + (saved ? ":saved:" : ":chosen:") + std::to_string(dressItemId));
  }
  void itemEditDonePopupClosed() override { ++m_doneClosed; }

  TouchSimulator m_finger;
  std::vector<std::string> m_selected;
  int m_doneClosed { 0 };
};

TEST_F(VothItemSettingTest, BothTabsShowTheStoredDeckWithTheStatusAndTheButtonsOff) {
  // The third argument is the item's love value. The label checked below adds up the main item and
  // all sub items, not only the tab on show.
  owned("m1", 1, 10);
  owned("s1", 2, 1);
  owned("s2", 3, 2);
  deckItem(kDeck, 1, 1, "m1");
  deckItem(kDeck, 2, 1, "s1");
  deckItem(kDeck, 2, 2, "s2");
  Setting* setting = openSetting();
  ASSERT_NE(nullptr, setting);
  EXPECT_EQ(kDeck, setting->getDeckNo());
  EXPECT_EQ((std::vector<std::string> { "m1" }), ids(setting->getMainList()));
  EXPECT_EQ((std::vector<std::string> { "s1", "s2" }), ids(setting->getSubList()));
  ASSERT_NE(nullptr, setting->getMainCell());
  EXPECT_TRUE(setting->getMainCell()->isVisible());
  EXPECT_EQ("m1", setting->getMainCell()->getUserMinivothItemId());
  // Status 2 is a filled main cell; the test with an empty main slot expects 1.
  EXPECT_EQ(2, setting->getMainCell()->getStatus());
  EXPECT_EQ(nullptr, setting->getSubNode()) << "the sub page is made when its tab is first shown";
  EXPECT_EQ("13", statusText(setting, "ccbLovePointLabel_")) << "the character's 0 and the items' 10 + 1 + 2";
  EXPECT_EQ("00", buttonsState(setting));
  EXPECT_EQ("メイン", std::string(setting->getTabs()->getTabButton(Setting::kTabMain)->getTitleForState(
                       CCControlStateNormal)->getCString()));

  showSubTab(setting);
  ASSERT_NE(nullptr, setting->getSubNode());
  EXPECT_TRUE(setting->getSubNode()->isVisible());
  EXPECT_FALSE(setting->getMainCell()->isVisible());
  EXPECT_EQ("s2", slot(setting, 2)->getUserMinivothItemId());
  // Only the first empty slot offers the add mark. With two sub items that is slot 3, and slot 4
  // stays plain.
  EXPECT_TRUE(slot(setting, 3)->getAddSprite()->isVisible());
  EXPECT_FALSE(slot(setting, 4)->getAddSprite()->isVisible());
}

// The up node and the tab container move up by 32 on a tall screen only.
TEST_F(VothItemSettingTest, ATallScreenLiftsTheUpNodeAndTheTabContainer) {
  // The view is shared by all tests, so its size is kept here and put back at the end. Otherwise
  // later tests would run on the last size of the loop.
  const CCSize frame = CCEGLView::sharedOpenGLView()->getFrameSize();
  struct Case {
    float frameHeight;
    float lift;
  } cases[] = { { 1136, 32 }, { 960, 0 } };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frameHeight);
    // The size is set before the panel is made, so each case gets a new panel laid out for its
    // height. At 1136 the two nodes are at 492 and 132, at 960 at 460 and 100.
    CCEGLView::sharedOpenGLView()->setFrameSize(640, c.frameHeight);
    Setting* setting = openSetting();
    ASSERT_NE(nullptr, setting);
    CCNode* up = setting->getUpNode();
    CCNode* container = setting->getTabContainer();
    ASSERT_NE(nullptr, up);
    ASSERT_NE(nullptr, container);
    EXPECT_FLOAT_EQ(460 + c.lift, up->getPositionY());
    EXPECT_FLOAT_EQ(100 + c.lift, container->getPositionY());
    // Takes the panel off before the next case opens its own, so that two panels never share the
    // scene.
    setting->removeFromParent();
  }
  CCEGLView::sharedOpenGLView()->setFrameSize(frame.width, frame.height);
}

TEST_F(VothItemSettingTest, ACharacterWithoutADeckIsLoggedAndShowsNothing) {
  // SetUp gives no deck to character 99. The panel is still created and stays usable, with empty
  // lists and one logged message.
  Setting* setting = openSetting(99);
  ASSERT_NE(nullptr, setting);
  EXPECT_EQ(1u, assertionsContaining("IUserMinivothDeckが無い minivoth_character_id:99"));
  EXPECT_TRUE(setting->getMainList().empty());
}

TEST_F(VothItemSettingTest, AnEmptyMainSlotShowsTheAddMarkAndAnEmptyChoiceListTheNoItemsPopup) {
  Setting* setting = openSetting();
  ASSERT_NE(nullptr, setting);
  EXPECT_EQ(1, setting->getMainCell()->getStatus());
  EXPECT_TRUE(setting->getMainCell()->getThumb()->getAddSprite()->isVisible());
  // The user owns nothing, so the list would have no entries. The panel must not leave an empty
  // list behind and shows a popup in its place.
  m_finger.tap(setting->getMainCell()->getThumb()->getButton());
  EXPECT_FALSE(setting->isItemListOpen());
  EXPECT_EQ(nullptr, setting->getItemList());
  CCBPartsPopupMaster* shown = popup(Setting::kPopupNoItems);
  ASSERT_NE(nullptr, shown);
  EXPECT_STREQ("選択可能なアイテムがありません", shown->getContainerStringLabel()->getString());
}

// Ten free items added one by one through the empty slot: the list stays open until the tenth.
TEST_F(VothItemSettingTest, AddingSubItemsKeepsTheChoiceListOpenUntilTheTenth) {
  // Twelve items are owned so that two are still free after the tenth pick. The list then closes
  // because the slots are full and not because the items ran out.
  for (int id = 1; id <= 12; ++id) owned("i" + std::to_string(id), id);
  Setting* setting = openSetting();
  ASSERT_NE(nullptr, setting);
  showSubTab(setting);
  tapSlot(setting, 1);
  ASSERT_TRUE(setting->isItemListOpen());
  EXPECT_EQ(CCBPartsVothItemList::kListChoice, setting->getItemList()->getListType());
  EXPECT_EQ("00", buttonsState(setting)) << "off while the list is open";
  for (int id = 1; id <= 10; ++id) {
    SCOPED_TRACE(id);
    // The slot was tapped only once, so each further pick depends on the list having stayed open
    // after the one before. Picks are appended: the tenth item ends up in slot 10.
    choose(setting, "i" + std::to_string(id));
    EXPECT_EQ(static_cast<size_t>(id), setting->getSubList().size());
    EXPECT_EQ(id < 10, setting->isItemListOpen());
    EXPECT_EQ(id < 10, setting->getItemList() != nullptr);
  }
  EXPECT_EQ("11", buttonsState(setting)) << "the edited sub list differs from the stored one";
  // Every pick is reported at once, before anything is saved, and with 0 because none of these
  // items is a costume.
  EXPECT_EQ(10u, m_selected.size());
  EXPECT_EQ("2:chosen:0", m_selected.back());
  EXPECT_EQ("i10", slot(setting, 10)->getUserMinivothItemId());
}

// A chosen item shows its deck status in the list: the first pick is "in this deck" for the second.
TEST_F(VothItemSettingTest, TheChoiceListShowsTheEditedListsAndOtherDecksAsDeckStates) {
  owned("a", 1);
  owned("b", 2);
  owned("o", 3);
  // The item is placed in deck 3 while the panel edits deck 2, which is what makes its state 1 in
  // the list.
  deckItem(3, 2, 1, "o");
  Setting* setting = openSetting();
  ASSERT_NE(nullptr, setting);
  showSubTab(setting);
  tapSlot(setting, 1);
  choose(setting, "a");
  std::map<std::string, int> states;
  for (const Data::TVothItemInfo& item : setting->getItemList()->getDisplayList()) {
    states[item.iUserMinivothItem.userMinivothItemId] = item.deckStatus;
  }
  // Nothing has been saved, so the 2 for "a" can only come from the edited sub list. The list was
  // not opened again, so its states must have been refreshed after the pick.
  EXPECT_EQ((std::map<std::string, int> { { "a", 2 }, { "b", 0 }, { "o", 1 } }), states);
}

// Taking the main item off and putting the same one back leaves the deck as stored.
TEST_F(VothItemSettingTest, TheButtonsStayOffWhileTheEditedListsEqualTheStoredDeck) {
  owned("m1", 1);
  owned("x", 2);
  deckItem(kDeck, 1, 1, "m1");
  Setting* setting = openSetting();
  ASSERT_NE(nullptr, setting);
  // A filled slot opens the slot popup, while the same tap on an empty slot further down goes
  // straight to the choice list.
  m_finger.tap(setting->getMainCell()->getThumb()->getButton());
  CCBPartsPopupMaster* slotPopup = popup(Setting::kPopupSlot);
  ASSERT_NE(nullptr, slotPopup);
  setting->pressedPopupPos2Button(slotPopup);  // "外す"
  // The handler was called directly and not through the popup's button, so the popup is taken off
  // by hand before the slot is tapped again.
  slotPopup->removeFromParent();
  EXPECT_TRUE(setting->getMainList().empty());
  // The edited main list is empty and the stored one holds "m1", so there is something to cancel
  // and something to save.
  EXPECT_EQ("11", buttonsState(setting));
  EXPECT_EQ(1, setting->getMainCell()->getStatus());
  m_finger.tap(setting->getMainCell()->getThumb()->getButton());
  choose(setting, "m1");
  EXPECT_FALSE(setting->isItemListOpen()) << "a main pick closes the list";
  EXPECT_EQ((std::vector<std::string> { "m1" }), ids(setting->getMainList()));
  // The buttons follow a comparison of the lists and not a mark set by the first edit. An edit
  // that is undone by hand therefore turns them off again.
  EXPECT_EQ("00", buttonsState(setting));
  EXPECT_FALSE(setting->isChanged());
}

TEST_F(VothItemSettingTest, TheSlotPopupOffersFourButtonsAndChangeReplacesEveryEntryOfTheId) {
  owned("s1", 1);
  owned("s2", 2);
  owned("n", 3);
  deckItem(kDeck, 2, 1, "s1");
  deckItem(kDeck, 2, 2, "s2");
  // "s1" fills slots 1 and 3 on purpose. An operation on slot 3 must reach slot 1 too, because the
  // panel works with the item's id.
  deckItem(kDeck, 2, 3, "s1");
  Setting* setting = openSetting();
  ASSERT_NE(nullptr, setting);
  showSubTab(setting);
  tapSlot(setting, 3);
  // The panel remembers the tapped item by its user item id and not by slot number, so the later
  // change cannot tell the two entries apart.
  EXPECT_EQ("s1", setting->getCurrentItem());
  CCBPartsPopupMaster* slotPopup = popup(Setting::kPopupSlot);
  ASSERT_NE(nullptr, slotPopup);
  using Type = PopupMasterTypes::PopupButtonType;
  // The four buttons are the picture button at the first place, then take off at the second and
  // change at the third, which the tests call by position.
  EXPECT_EQ(PopupMasterTypes::kQuantityFour, slotPopup->getButtonQuantity());
  ASSERT_NE(nullptr, slotPopup->getButton(Type::kPos1));
  CCMenuItemSprite* picture = slotPopup->getButton(Type::kPos1)->getButtonImage();
  ASSERT_NE(nullptr, picture);
  EXPECT_NE(nullptr, picture->getChildByTag(CCBPartsPopupButton::kTextureButtonTag)) << "the picture button";
  EXPECT_FALSE(picture->isEnabled()) << "no mini-action characters: disabled";
  ASSERT_NE(nullptr, slotPopup->getContainer());
  setting->pressedPopupPos3Button(slotPopup);  // "変更する"
  slotPopup->removeFromParent();
  ASSERT_TRUE(setting->isItemListOpen());
  choose(setting, "n");
  EXPECT_FALSE(setting->isItemListOpen()) << "a change closes the list";
  // The change keeps the places, so s1, s2, s1 turns into n, s2, n, and the entry between the two
  // is left alone.
  EXPECT_EQ((std::vector<std::string> { "n", "s2", "n" }), ids(setting->getSubList()));
}

TEST_F(VothItemSettingTest, RemovingOnTheSubTabTakesEveryEntryOfTheIdAndCancelRestoresTheDeck) {
  owned("s1", 1, 5);
  owned("s2", 2, 7);
  deckItem(kDeck, 2, 1, "s1");
  deckItem(kDeck, 2, 2, "s2");
  deckItem(kDeck, 2, 3, "s1");
  Setting* setting = openSetting();
  ASSERT_NE(nullptr, setting);
  // "s1" is in the deck twice and counts twice: 5 + 7 + 5.
  EXPECT_EQ("17", statusText(setting, "ccbLovePointLabel_"));
  showSubTab(setting);
  tapSlot(setting, 1);
  CCBPartsPopupMaster* slotPopup = popup(Setting::kPopupSlot);
  ASSERT_NE(nullptr, slotPopup);
  setting->pressedPopupPos2Button(slotPopup);
  slotPopup->removeFromParent();
  EXPECT_EQ((std::vector<std::string> { "s2" }), ids(setting->getSubList()));
  // After both "s1" entries are gone the rest closes up, so "s2" moves from slot 2 to slot 1 and
  // the add mark appears at slot 2. The love value falls to the 7 of "s2".
  EXPECT_EQ("s2", slot(setting, 1)->getUserMinivothItemId());
  EXPECT_TRUE(slot(setting, 2)->getAddSprite()->isVisible());
  EXPECT_EQ("7", statusText(setting, "ccbLovePointLabel_"));
  EXPECT_EQ("11", buttonsState(setting));

  m_finger.tap(setting->getTwoButtons()->getChildByTag(CCBPartsTwoButtons::kLeftButton));  // "キャンセル"
  // Cancel reads the stored deck again, with its order and its duplicate, so the lists, the
  // buttons and the status must all be back at their first values.
  EXPECT_EQ((std::vector<std::string> { "s1", "s2", "s1" }), ids(setting->getSubList()));
  EXPECT_EQ("00", buttonsState(setting));
  EXPECT_EQ("17", statusText(setting, "ccbLovePointLabel_"));
}

// Love order with the main item and another deck's item left out; only four are free.
TEST_F(VothItemSettingTest, ARecommendationFillsOnlyAsManySlotsAsThereAreFreeItems) {
  owned("m", 1, 50);
  owned("l10", 2, 10);
  owned("l40", 3, 40);
  owned("l20", 4, 20);
  owned("l30", 5, 30);
  // With 100 this item has the highest love value of all, so it would come first if items of other
  // decks were not left out.
  owned("other", 6, 100);
  deckItem(kDeck, 1, 1, "m");
  deckItem(3, 2, 1, "other");
  CCNode* holder = CCNode::create();
  scene()->addChild(holder);
  // The panel asks the room, through this hook, for the node that holds its picker. The hook gives
  // a plain node here so that the picker can be counted, and the scene keeps that node alive.
  VothRoomHooks::set({ [holder]() { return holder; }, nullptr });
  Setting* setting = openSetting();
  ASSERT_NE(nullptr, setting);
  showSubTab(setting);
  m_finger.tap(setting->getSubNode()->getChildByTag(itemsetting::kDeckMenuTag));
  EXPECT_EQ(1u, holder->getChildrenCount()) << "the room's scroll picker";

  // The second argument is the index of the chosen row. Row 0 is the heading, so the edited list
  // and the buttons must stay untouched.
  setting->pickerClose(CCString::create(""), 0);  // "編成メニュー": nothing
  EXPECT_TRUE(setting->getSubList().empty());
  EXPECT_EQ("00", buttonsState(setting));

  setting->pickerClose(CCString::create(""), 2);  // "愛情"
  // The panel keeps the row's index, 2, and not that row's sort type, which is 4.
  EXPECT_EQ(2, setting->getRecommendation());
  EXPECT_EQ((std::vector<std::string> { "l40", "l30", "l20", "l10" }), ids(setting->getSubList()));
  EXPECT_STREQ("愛情", setting->getSubNode()->getAutoDeckLabel()->getString());
  EXPECT_EQ("l10", slot(setting, 4)->getUserMinivothItemId());
  EXPECT_TRUE(slot(setting, 5)->getAddSprite()->isVisible());
  // The main item's 50 plus the filled 40, 30, 20 and 10. The main item counts in the status but
  // is not offered again as a sub item.
  EXPECT_EQ("150", statusText(setting, "ccbLovePointLabel_"));
  EXPECT_EQ("11", buttonsState(setting));
}

// The main item with frame 1, then the sub items with frame 2, each numbered from 1.
TEST_F(VothItemSettingTest, SavingSendsMainThenSubItemsNumberedFromOneAndShowsTheSavedPopup) {
  owned("m1", 1);
  owned("a", 2);
  owned("b", 3);
  Setting* setting = openSetting();
  ASSERT_NE(nullptr, setting);
  m_finger.tap(setting->getMainCell()->getThumb()->getButton());
  choose(setting, "m1");
  showSubTab(setting);
  tapSlot(setting, 1);
  // "b" is picked before "a", so it must be sent with display number 1. The numbers follow the
  // order of the picks and not that of the owned items.
  choose(setting, "b");
  choose(setting, "a");
  // Adding sub items leaves the list open, and the buttons are off while it is. Without this call
  // the save button would not react to the tap.
  setting->closeItemList();
  ASSERT_EQ("11", buttonsState(setting));
  // The answer holds the same deck in the same order as the edited lists, so the panel counts as
  // unchanged after the save.
  answerSave({ "m1:1:1:1", "b:2:1:3", "a:2:2:2" });
  // The three picks were each reported as chosen. They are cleared so that only the report of the
  // save is left to compare.
  m_selected.clear();
  m_finger.tap(setting->getTwoButtons()->getChildByTag(CCBPartsTwoButtons::kRightButton));  // "保存する"
  // The request goes to the loopback server and back, so frames must run before the sent body, the
  // popup and the report can be checked.
  pump(3);
  EXPECT_EQ(kDeck, apitest::numberOf(bodyOf(pathOf(Work::MiniVothWork::kApiDeckItemEdit)), "deckNo"));
  EXPECT_EQ((std::vector<std::string> { "m1:1:1", "b:2:1", "a:2:2" }), sentDeckItems());
  CCBPartsPopupMaster* saved = popup(Setting::kPopupSaved);
  ASSERT_NE(nullptr, saved);
  EXPECT_STREQ("保存しました", saved->getContainerStringLabel()->getString());
  EXPECT_EQ("00", buttonsState(setting)) << "the deck now holds the edited lists";
  EXPECT_EQ((std::vector<std::string> { "2:saved:0" }), m_selected);
  // Only closing the saved popup tells the room that the edit is done; the save itself has already
  // been reported.
  setting->pressedPopupNeutralButton(saved);
  EXPECT_EQ(1, m_doneClosed);
  // The same popup under another tag checks that the handler goes by the tag: the counter stays at
  // 1 and an assertion is logged.
  saved->setTag(Setting::kPopupSlot);
  setting->pressedPopupNeutralButton(saved);
  EXPECT_EQ(1, m_doneClosed) << "another tag";
  EXPECT_EQ(1u, assertionsContaining("pressedPopupNeutralButton"));
}

TEST_F(VothItemSettingTest, ARefusedSaveShowsTheMessageAndKeepsTheEditedLists) {
  owned("a", 1);
  // The refusal is set up before the save is tapped. The text shown must be the one from the
  // answer and not one of the panel's own.
  m_server.setReply(pathOf(Work::MiniVothWork::kApiDeckItemEdit),
                    LoopbackReply::json(apitest::codeReply(28001, "\"errorMessage\":\"保存できません\"")));
  Setting* setting = openSetting();
  ASSERT_NE(nullptr, setting);
  showSubTab(setting);
  tapSlot(setting, 1);
  choose(setting, "a");
  setting->closeItemList();
  m_finger.tap(setting->getTwoButtons()->getChildByTag(CCBPartsTwoButtons::kRightButton));
  pump(3);
  EXPECT_EQ("保存できません", popupText());
  // A refused save must not lose the edit: the stored deck is unchanged, so the list still differs
  // from it and both buttons stay on for another try.
  EXPECT_EQ((std::vector<std::string> { "a" }), ids(setting->getSubList()));
  EXPECT_EQ("11", buttonsState(setting));
  EXPECT_EQ(nullptr, popup(Setting::kPopupSaved));
}

// c0 was already worn; c1 and c2 are new. The server keeps the deck at c0 so each save draws again.
TEST_F(VothItemSettingTest, ASaveWithTwoNewCostumesReportsEachWithEqualChanceAndNeverAnOldOne) {
  costume("c0", 300);
  costume("c1", 301);
  costume("c2", 302);
  // The stored deck has "c0" as its only sub item and no main item. That makes slot 2 the first
  // empty one and leaves 300 out of the draw.
  deckItem(kDeck, 2, 1, "c0");
  Setting* setting = openSetting();
  ASSERT_NE(nullptr, setting);
  // The edit ends with "c1" as main and "c0" and "c2" as sub items, so exactly 301 and 302 are
  // newly worn.
  m_finger.tap(setting->getMainCell()->getThumb()->getButton());
  choose(setting, "c1");
  showSubTab(setting);
  tapSlot(setting, 2);
  choose(setting, "c2");
  setting->closeItemList();
  answerSave({ "c0:2:1:300" });
  std::map<int, int> reported;
  constexpr int kSaves = 40;
  for (int seed = 0; seed < kSaves; ++seed) {
    // A fixed seed for each round makes the draws the same on every run, so the limits at the end
    // cannot fail by chance.
    Util::resetRandomSeed(static_cast<uint32_t>(seed));
    m_selected.clear();
    // The handler is called directly, so the loop does not depend on a tap reaching the button
    // while popups from earlier saves are about.
    setting->buttonClicked(CCBPartsTwoButtons::kRightButton);
    pump(3);
    ASSERT_EQ(1u, m_selected.size()) << seed;
    const std::string prefix = "2:saved:";
    // A search limited to position 0 is a test for the prefix. What follows is the number, so
    // "2:saved:301" counts for 301.
    ASSERT_EQ(0u, m_selected[0].rfind(prefix, 0)) << m_selected[0];
    ++reported[std::stoi(m_selected[0].substr(prefix.size()))];
  }
  // count() does not add a key, while the brackets used below do and give 0 for a costume that was
  // never reported.
  EXPECT_EQ(0, reported.count(300)) << "c0 was in the stored list";
  EXPECT_EQ(0, reported.count(0));
  EXPECT_EQ(kSaves, reported[301] + reported[302]);
  // A fair draw over these fixed seeds: each between 35 and 65 percent.
  EXPECT_GE(reported[301], kSaves * 35 / 100) << reported[302];
  EXPECT_GE(reported[302], kSaves * 35 / 100) << reported[301];
}

}  // namespace
}  // namespace minivothtest
