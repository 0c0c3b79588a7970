// @file The raid card picker from the development layouts: the bottom buttons, the party built by taps and saved in the list's order, badges, the full party, sort and filter, hidden party cards, back without saving, the first visit's choices and the data groups on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/button/CCBPartsTwoButtons.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidContainerDeckCardSelect.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/scene/raid/deck/CCBSceneRaidDeckSelectCard.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "data/work/CardDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCTableView.h"
#include "tests/raid/RaidDeckScreensTestKit.h"
#include "tools/dev-layouts/RaidDevLayouts.h"

namespace raidtest {
namespace {

// Plays through the raid card picker by touch and compares the screen with the party file. Each
// test adds its cards and saves a party before it opens the picker, because the picker starts from
// that party. Taps change only the picker's working party; the file changes when the decide button
// is pressed, which savedIds then shows. Thumbnails are looked up by user card id in the
// container's table, so a helper sees just what the current sort, filter and scroll position show.
constexpr std::vector<std::string>::size_type kSlots = 10;

class RaidDeckSelectCardSceneTest : public RaidDeckScreensTest {
 protected:
  // Sets 14008 as the scene to return to, which the decision test expects; the test of the back
  // button replaces it with 14002.
  void SetUp() override {
    RaidDeckScreensTest::SetUp();
    Data::GameDataManager::sharedManager()->setRaidDeckReturnSceneId(14008);
  }
  CCBSceneRaidDeckSelectCard* openPicker() {
    return open<CCBSceneRaidDeckSelectCard, CCBSceneRaidDeckSelectCardBuilderLoader>("CCBSceneRaidDeckSelectCard");
  }
  static CCBPartsThumb* thumbOf(CCNode* node, const std::string& userCardId) { return shownThumb(node, userCardId); }
  // The card must be on show, so one hidden by the filter fails here with its id. The assertion
  // ends only this helper, not the test.
  void tapCard(CCBSceneRaidDeckSelectCard* picker, const std::string& userCardId) {
    CCBPartsThumb* thumb = thumbOf(picker->getContainer()->getTableView(), userCardId);
    ASSERT_NE(nullptr, thumb) << userCardId;
    m_finger.tap(thumb);
  }
  // Gives false for a card the table does not show as well, so a false answer alone does not prove
  // that the card is listed.
  static bool greyed(CCBSceneRaidDeckSelectCard* picker, const std::string& userCardId) {
    CCBPartsThumb* thumb = thumbOf(picker->getContainer()->getTableView(), userCardId);
    return thumb && thumb->getGrayOut() && thumb->getGrayOut()->isVisible();
  }
  // The number on the thumbnail, or "" when its background is hidden or the card is not on show.
  // It reads text, so a third slot is "3".
  static std::string badge(CCBSceneRaidDeckSelectCard* picker, const std::string& userCardId) {
    CCBPartsThumb* thumb = thumbOf(picker->getContainer()->getTableView(), userCardId);
    if (!thumb || !thumb->getSpriteNumberBG()->isVisible()) return "";
    return thumb->getLabelSelectedNumber()->getString();
  }
  static bool enabled(CCBSceneRaidDeckSelectCard* picker, int button) {
    return picker->getTwoButtons()->getButton(button)->isEnabled();
  }
  // Fills up to the ten slots of a party file: { "uc1" } becomes "uc1" followed by nine "".
  static std::vector<std::string> padded(std::vector<std::string> ids) {
    ids.resize(kSlots);
    return ids;
  }
  // The right button takes the decision; the left one, in tapClear, empties the selection.
  void tapDecide(CCBSceneRaidDeckSelectCard* picker) {
    m_finger.tap(picker->getTwoButtons()->getButton(CCBPartsTwoButtons::kRightButton));
  }
  void tapClear(CCBSceneRaidDeckSelectCard* picker) {
    m_finger.tap(picker->getTwoButtons()->getButton(CCBPartsTwoButtons::kLeftButton));
  }
};

TEST_F(RaidDeckSelectCardSceneTest, BothBottomButtonsNeedASelectedCard) {
  addCard(1, 100, 100, 10);
  addCard(2, 100, 100, 10);
  // The picker opens with this one card selected, which is why the clear button is enabled before
  // any tap.
  saveParty({ id(1) });
  CCBSceneRaidDeckSelectCard* picker = openPicker();
  ASSERT_NE(nullptr, picker);
  EXPECT_TRUE(enabled(picker, CCBPartsTwoButtons::kLeftButton));
  tapClear(picker);
  EXPECT_TRUE(picker->getSelected().empty());
  EXPECT_FALSE(enabled(picker, CCBPartsTwoButtons::kLeftButton));
  EXPECT_FALSE(enabled(picker, CCBPartsTwoButtons::kRightButton));
  // The party file still holds uc1 although the picker's selection is empty.
  EXPECT_EQ(padded({ id(1) }), savedIds()) << "clearing saves nothing";
  tapCard(picker, id(2));
  EXPECT_EQ(std::vector<std::string> { id(2) }, picker->getSelected());
  EXPECT_TRUE(enabled(picker, CCBPartsTwoButtons::kLeftButton));
  EXPECT_TRUE(enabled(picker, CCBPartsTwoButtons::kRightButton));
  // uc2 alone is selected and costs 10; 2000 is the limit set by the kit's SetUp.
  EXPECT_EQ("10/2000", std::string(picker->getPartyPointLabel()->getString()));
}

TEST_F(RaidDeckSelectCardSceneTest, RowsPlaceFiveThumbnailsTaggedByRowAndColumnAndTheBarWinsOverTheList) {
  // Seven cards at five to a row make two rows, the second holding uc2 and uc1.
  for (int n = 1; n <= 7; ++n) addCard(n, 100, 100, 10);
  saveParty({ id(1) });
  CCBSceneRaidDeckSelectCard* picker = openPicker();
  ASSERT_NE(nullptr, picker);
  EXPECT_EQ(2, picker->getContainer()->getRowCount());
  // Newest first: uc7 opens the first row, uc2 the second.
  struct Case {
    int card;
    int tag;
    float x;
  };
  // The tag is 50000 + 10 * row + column and x is 44 + 58 * column: uc3, the fifth card, has
  // column 4, so 50004 and 276, and uc1 in row 1, column 1 has 50011 and 102.
  const Case cases[] = { { 7, 50000, 44 }, { 6, 50001, 102 }, { 3, 50004, 276 }, { 2, 50010, 44 }, { 1, 50011, 102 } };
  for (const Case& c : cases) {
    CCBPartsThumb* thumb = thumbOf(picker->getContainer()->getTableView(), id(c.card));
    ASSERT_NE(nullptr, thumb) << c.card;
    EXPECT_EQ(c.tag, thumb->getTag()) << c.card;
    EXPECT_FLOAT_EQ(c.x, thumb->getPositionX()) << c.card;
    // The height is the same for both rows because a node's position counts from its parent, not
    // from the table.
    EXPECT_FLOAT_EQ(32, thumb->getPositionY()) << c.card;
  }
  // On the tall test screen the list drops 32 points and grows 64.
  ASSERT_TRUE(ScreenConst::isTallScreen());
  EXPECT_FLOAT_EQ(devlayouts::RaidDevDeck::kPickerListY - 32, picker->getContainer()->getPositionY());
  EXPECT_FLOAT_EQ(devlayouts::RaidDevDeck::kPickerListHeight + 64, picker->getContainer()->getTableView()->getViewSize().height);
  // The bar's buttons must have the popup's touch priority; with the list's own, a touch on the
  // bar could go to a thumbnail under it.
  const int popup = Util::getPopupToucnPriority();
  for (CCControlButton* button : { picker->getSortButton(), picker->getDisplayButton(), picker->getInfoButton(),
                                   picker->getTwoButtons()->getButton(CCBPartsTwoButtons::kRightButton) }) {
    EXPECT_EQ(popup, button->getTouchPriority());
  }
}

TEST_F(RaidDeckSelectCardSceneTest, TheDecisionSavesTheListsOrderNotTheOrderOfChoosingThenSevenEmptySlots) {
  for (int n = 1; n <= 5; ++n) addCard(n, 100, 100, 10);
  // Some saved party is needed to start from; it is cleared below, so uc5 must not turn up in the
  // result.
  saveParty({ id(5) });
  CCBSceneRaidDeckSelectCard* picker = openPicker();
  ASSERT_NE(nullptr, picker);
  EXPECT_STREQ("新着順", picker->getSortLabel()->getString());
  tapClear(picker);
  tapCard(picker, id(1));
  tapCard(picker, id(2));
  tapCard(picker, id(3));
  // The badge follows the order of choosing, so uc1 shows 1 although it is saved in the third
  // slot.
  EXPECT_EQ("1", badge(picker, id(1)));
  tapDecide(picker);
  EXPECT_EQ(padded({ id(3), id(2), id(1) }), savedIds()) << "newest first, as the list shows them";
  ASSERT_FALSE(askedScenes().empty());
  // The decision asks for the return scene that SetUp stored.
  EXPECT_EQ(14008, askedScenes().back());
}

TEST_F(RaidDeckSelectCardSceneTest, RemovingThePartysSecondCardMovesTheThirdUpToBadgeTwo) {
  for (int n = 1; n <= 4; ++n) addCard(n, 100, 100, 10);
  // Slots 1 to 3 hold uc1, uc2 and uc3, so at first each badge equals the card's own number.
  saveParty({ id(1), id(2), id(3) });
  CCBSceneRaidDeckSelectCard* picker = openPicker();
  ASSERT_NE(nullptr, picker);
  EXPECT_EQ("3", badge(picker, id(3)));
  // A tap on a card that is already in the party takes it out.
  tapCard(picker, id(2));
  EXPECT_EQ("1", badge(picker, id(1)));
  EXPECT_EQ("", badge(picker, id(2)));
  EXPECT_EQ("2", badge(picker, id(3)));
  // The badges number the party's slots, uc1 before uc3, whereas getSelected goes by the list,
  // where the newer uc3 comes first.
  EXPECT_EQ((std::vector<std::string> { id(3), id(1) }), picker->getSelected()) << "in the list's order";
}

TEST_F(RaidDeckSelectCardSceneTest, AFullPartyGreysEveryOtherCardUntilOneLeavesThenCostAndKindStillCount) {
  // The ten party cards cost 100 of the 200 points. 100 are left while the party is full and 110
  // once a card has gone.
  setDeckPoint(200);
  std::vector<std::string> party;
  for (int n = 1; n <= 10; ++n) {
    addCard(n, 100, 100, 10);
    party.push_back(id(n));
  }
  // Fits by cost and by kind, so only the full party can grey it.
  addCard(11, 100, 100, 10);
  addCard(12, 100, 100, 150);  // more than the points a removal frees
  IUserCard twin = addCard(13, 100, 100, 10);
  twin.cardId = 1001;  // the same kind as the first card
  // addCard returned a copy, so the new card id counts only after the card is stored again. uc13
  // now shares card id 1001 with uc1.
  Data::CardDataWork().setIUserCard(twin);
  saveParty(party);
  CCBSceneRaidDeckSelectCard* picker = openPicker();
  ASSERT_NE(nullptr, picker);
  // With 100 points left uc11 could be paid for, so its grey-out shows that the number of cards
  // counts by itself.
  for (int n : { 11, 12, 13 }) EXPECT_TRUE(greyed(picker, id(n))) << n;
  tapCard(picker, id(11));
  EXPECT_EQ(kSlots, picker->getSelected().size()) << "a greyed card takes no tap";

  // Taking uc10 out opens one slot; from here each card is judged by its cost and its kind.
  tapCard(picker, id(10));
  EXPECT_FALSE(greyed(picker, id(11)));
  EXPECT_TRUE(greyed(picker, id(12))) << "110 points left, it costs 150";
  EXPECT_TRUE(greyed(picker, id(13))) << "its kind is in the party";
  tapCard(picker, id(11));
  EXPECT_EQ(kSlots, picker->getSelected().size());
  tapDecide(picker);
  const std::vector<std::string> saved = savedIds();
  // uc11 was chosen last and would come tenth by order of choosing; the list's order puts it
  // first.
  EXPECT_EQ(id(11), saved.front()) << "the newest first";
  EXPECT_EQ(saved.end(), std::find(saved.begin(), saved.end(), id(10)));
}

TEST_F(RaidDeckSelectCardSceneTest, ANewSortKeepsTheScrollPositionANewFilterGoesBackToTheTop) {
  addSkill(1, "炎", 1, 0);
  addEffect(1, "攻撃上昇", 1);
  // Attack runs from 101 to 140 without ties, and the even cards have the skill: forty cards fill
  // 8 rows, the twenty with the skill 4.
  for (int n = 1; n <= 40; ++n) addCard(n, 100 + n, 100, 10, n % 2 == 0 ? 1 : 0);
  saveParty({ id(1) });
  CCBSceneRaidDeckSelectCard* picker = openPicker();
  ASSERT_NE(nullptr, picker);
  CCTableView* table = picker->getContainer()->getTableView();
  ASSERT_NE(nullptr, table);
  // The offset right after opening is the top of the list; the later checks are measured from it.
  const CCPoint top = table->getContentOffset();
  // A shift of 120 is two rows of 60 points, well inside a list of eight rows.
  const CCPoint scrolled(top.x, top.y + 120);
  table->setContentOffset(scrolled);

  m_finger.tap(picker->getSortButton());
  EXPECT_EQ(CCBSceneRaidDeckSelectCard::kPickerSort, picker->getPickerMode());
  // For the sort, the picker's row and the stored type are the same number, here 9.
  ASSERT_TRUE(choosePickerRow(picker->getPickerNode(), 9));  // attack, high first
  EXPECT_FLOAT_EQ(scrolled.y, table->getContentOffset().y);
  EXPECT_STREQ("攻撃高い順", picker->getSortLabel()->getString());
  // The choice is kept twice, in the user defaults and in GameDataManager, and both must agree.
  EXPECT_EQ(9, CCUserDefault::sharedUserDefault()->getIntegerForKey("cardListSortType", 0));
  EXPECT_EQ(9, Data::GameDataManager::sharedManager()->getCardSelectSortType());
  EXPECT_EQ(8, picker->getContainer()->getRowCount());

  m_finger.tap(picker->getDisplayButton());
  EXPECT_EQ(CCBSceneRaidDeckSelectCard::kPickerFilter, picker->getPickerMode());
  ASSERT_TRUE(choosePickerRow(picker->getPickerNode(), 1));  // the first skill effect
  EXPECT_EQ(4, picker->getContainer()->getRowCount()) << "the twenty skill cards";
  // The offset is view height minus content height at the top of the list. Going from 8 rows to 4
  // makes the content 4 * 60 = 240 points shorter, so the top's offset is 240 higher.
  EXPECT_FLOAT_EQ(top.y + 4 * 60, table->getContentOffset().y) << "the top of a shorter list";
  // The stored filter is one more than the picker's row: row 1 is kept as 2.
  EXPECT_EQ(2, CCUserDefault::sharedUserDefault()->getIntegerForKey("cardListSkillFilterType", 1));
  EXPECT_EQ(CCBSceneRaidDeckSelectCard::kPickerNone, picker->getPickerMode());
}

TEST_F(RaidDeckSelectCardSceneTest, PartyCardsHiddenByAFilterStayInThePartyAndAreSaved) {
  addSkill(1, "炎", 1, 0);
  addEffect(1, "攻撃上昇", 1);
  // uc1 and uc3 have the skill, uc2 has none, so the filter below hides one of the two party
  // cards.
  addCard(1, 100, 100, 10, 1);
  addCard(2, 100, 100, 10);
  addCard(3, 100, 100, 10, 1);
  saveParty({ id(1), id(2) });
  CCBSceneRaidDeckSelectCard* picker = openPicker();
  ASSERT_NE(nullptr, picker);
  m_finger.tap(picker->getDisplayButton());
  ASSERT_TRUE(choosePickerRow(picker->getPickerNode(), 1));
  EXPECT_EQ(nullptr, thumbOf(picker->getContainer()->getTableView(), id(2)));
  // getSelected lists only the party cards on show; uc2 is still in the party, as the saved file
  // proves at the end.
  EXPECT_EQ(std::vector<std::string> { id(1) }, picker->getSelected());
  tapCard(picker, id(3));
  tapDecide(picker);
  // The hidden uc2 is saved at its place in newest-first order, between uc3 and uc1, not put at
  // the end.
  EXPECT_EQ(padded({ id(3), id(2), id(1) }), savedIds());
}

TEST_F(RaidDeckSelectCardSceneTest, BackLeavesThePartyFileAsItWasAndGoesToTheReturnScene) {
  addCard(1, 100, 100, 10);
  addCard(2, 100, 100, 10);
  saveParty({ id(1) });
  // Differs from the id set in SetUp, so the last check proves that the back button uses the
  // current value.
  Data::GameDataManager::sharedManager()->setRaidDeckReturnSceneId(14002);
  CCBSceneRaidDeckSelectCard* picker = openPicker();
  ASSERT_NE(nullptr, picker);
  // Changes the working party first; without this tap an unchanged file would prove nothing.
  tapCard(picker, id(2));
  m_finger.tap(picker->getInnerHeader()->getBackButton());
  EXPECT_EQ(padded({ id(1) }), savedIds());
  ASSERT_FALSE(askedScenes().empty());
  EXPECT_EQ(14002, askedScenes().back());
}

TEST_F(RaidDeckSelectCardSceneTest, AFirstVisitTakesSortAndFilterFromTheUserDefaults) {
  addCard(1, 100, 100, 10);
  saveParty({ id(1) });
  CCUserDefault::sharedUserDefault()->setIntegerForKey("cardListSortType", 3);
  CCUserDefault::sharedUserDefault()->setIntegerForKey("cardListSkillFilterType", 2);
  // 18 is the sort type before a choice has been made in this run. It must still stand here, or
  // the picker would not take the stored defaults.
  ASSERT_EQ(18, Data::GameDataManager::sharedManager()->getCardSelectSortType());
  CCBSceneRaidDeckSelectCard* picker = openPicker();
  ASSERT_NE(nullptr, picker);
  // Opening the picker copies the two user defaults into GameDataManager; no picker row has been
  // chosen.
  EXPECT_EQ(3, Data::GameDataManager::sharedManager()->getCardSelectSortType());
  EXPECT_EQ(2, Data::GameDataManager::sharedManager()->getCardSelectSkillDisplayType());
  EXPECT_STREQ("コスト高い順", picker->getSortLabel()->getString());
  EXPECT_EQ(3, picker->getContainer()->getSort());
  EXPECT_EQ(2, picker->getContainer()->getFilter());
  EXPECT_STREQ("スキル効果1", picker->getDisplayLabel()->getString());
  // Filter 2 is row 1, the same shift by one as when a filter is chosen and stored.
  EXPECT_EQ(1, picker->getDisplayLabel()->getTag()) << "the filter's row";
}

}  // namespace
}  // namespace raidtest
