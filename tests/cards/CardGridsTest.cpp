// @file Tests of the card grids: rows of five tiles, the stored display and sort, taps, and the
// sale grid's numbering, refusals, totals and recommended choice.
#include <string>
#include <vector>

#include "Classes/ccb/parts/container/CCBPartsContainerCardListSelect.h"
#include "Classes/ccb/parts/container/CCBPartsContainerCardListSelectDelegate.h"
#include "Classes/ccb/parts/container/CCBPartsContainerCardSellSelect.h"
#include "Classes/ccb/parts/container/CCBPartsContainerCardSellSelectDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsContainerNavi.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "data/user/IUserDeckData.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCTableViewCell.h"
#include "tests/cards/CardPartsTestKit.h"

namespace cardstest {
namespace {

using testsupport::LayoutNode;

// Taps and long presses go into one list under different prefixes, so a single comparison checks
// which events arrived, for which card and in what order. An event that must not arrive shows as a
// missing entry.
class PickOwner : public CCBPartsContainerCardListSelectDelegate {
 public:
  void selectUserCard(const std::string& id) override { events.push_back("tap:" + id); }
  void longTapUserCard(const std::string& id) override { events.push_back("long:" + id); }
  std::vector<std::string> events;
};

// Counts the selection reports, so a refused tap shows as a count that did not move.
class SellOwner : public CCBPartsContainerCardSellSelectDelegate {
 public:
  void changedSellSelection() override { ++changes; }
  void longTapSellThumb(CCBPartsThumb* thumb) override { longs.push_back(thumb->getUserCardId()); }
  int changes { 0 };
  std::vector<std::string> longs;
};

class CardGridsTest : public CardPartsTest {
 protected:
  // Writes a bare 320 by 300 root layout under the given name and loads the grid through its own
  // loader. Cards, defaults and hand-over data have to be in place before the call, because the
  // grid has its cards and sort as soon as it is loaded. Returns null when the loaded node is not
  // a Grid; otherwise the scene keeps the node alive.
  template <class Grid, class Loader>
  Grid* load(const std::string& name) {
    LayoutNode root(name);
    root.contentSize(320, 300);
    writeLayout(name, root);
    auto* grid = dynamic_cast<Grid*>(Util::loadCustomParts(name.c_str(), Loader::loader()));
    if (grid) scene()->addChild(grid);
    return grid;
  }
  // Finds a tile by its cell and then by the tag 50000 + column. The result is null when the table
  // holds no cell for that row just now, so callers check it before use.
  static CCBPartsThumb* tile(CCBPartsContainerCardGrid* grid, unsigned int row, int column) {
    CCTableViewCell* cell = grid->getTableView()->cellAtIndex(row);
    return cell ? dynamic_cast<CCBPartsThumb*>(cell->getChildByTag(50000 + column)) : nullptr;
  }
  // Reads the grid's card list, not its tiles. Each id is followed by a space, so an expected
  // string ends in one too.
  static std::string order(const CCBPartsContainerCardGrid* grid) {
    std::string ids;
    for (const IUserCard& card : grid->getCards()) ids += std::string(card.userCardId) + " ";
    return ids;
  }
  // Puts the card into deck 1 of the test user. The formation type decides the line: the sale
  // tests use 1 for the front and 3 for the back.
  void insertDeckCard(const char* id, int formationType) {
    insertRow("IUserDeckCard", { { "userId", std::to_string(kMyUserId) }, { "deckNo", "1" },
                                 { "formationType", std::to_string(formationType) }, { "userCardId", id } });
  }
  // Gathers the popups first and removes them afterwards, so the tree does not change while it is
  // being walked.
  void closePopups() {
    std::vector<CCBPartsPopupMaster*> popups;
    collect(scene(), popups);
    for (CCBPartsPopupMaster* popup : popups) popup->removeFromParent();
  }
};

// Eleven cards at five to a row fill two rows and leave one card in the third, where the columns
// without a card must be hidden rather than missing.
TEST_F(CardGridsTest, ElevenCardsMakeThreeRowsOfTilesWithTwoSlotsHidden) {
  insertKind(1, 1);
  for (int i = 0; i < 11; ++i) {
    insertCard("c" + std::to_string(i), 1, { { "level", std::to_string(i + 1) } });
  }
  // These defaults must be stored before the load: the grid takes them over while loading and
  // passes them on to the GameDataManager, as the checks on the stored data show.
  CCUserDefault::sharedUserDefault()->setIntegerForKey("cardListSortType", 7);  // level, highest first
  CCUserDefault::sharedUserDefault()->setIntegerForKey("cardListSkillFilterType", 1);
  auto* grid = load<CCBPartsContainerCardListSelect, CCBPartsContainerCardListSelectBuilderLoader>(
      "CCBPartsContainerCardListSelect");
  ASSERT_NE(nullptr, grid);
  EXPECT_EQ(11, grid->getUserCardCount());
  EXPECT_EQ(3u, grid->numberOfCellsInTableView(grid->getTableView()));
  EXPECT_EQ(7, grid->getSortType());
  Data::CardSelectTypeData stored;
  Data::GameDataManager::sharedManager()->getCardSelectTypeData(&stored);
  EXPECT_EQ(7, stored.sortType);  // stored back
  EXPECT_EQ(1, stored.skillDisplayType);
  EXPECT_EQ("c10 c9 c8 c7 c6 c5 c4 c3 c2 c1 c0 ", order(grid));
  // Columns are 58 apart starting at 44, which puts the five tiles at x = 44, 102, 160, 218 and
  // 276.
  for (int i = 0; i < 5; ++i) {
    CCBPartsThumb* thumb = tile(grid, 0, i);
    ASSERT_NE(nullptr, thumb) << i;
    EXPECT_FLOAT_EQ(44.0f + 58.0f * i, thumb->getPositionX());
    EXPECT_FLOAT_EQ(32.0f, thumb->getPositionY());
  }
  // Row 2, column 0 is list index 2 * 5 + 0 = 10, the last card under this sort: c0 with level 1.
  EXPECT_EQ("c0", tile(grid, 2, 0)->getUserCardId());
  EXPECT_TRUE(tile(grid, 2, 0)->isVisible());
  EXPECT_FALSE(tile(grid, 2, 1)->isVisible());
  EXPECT_FALSE(tile(grid, 2, 4)->isVisible());

  PickOwner owner;
  grid->setDelegate(&owner);
  grid->singleTapFromThumb(tile(grid, 0, 1));
  grid->longTapFromThumb(tile(grid, 0, 2));
  // The slot still exists as a node, so the grid itself has to drop the tap. The expected list
  // therefore stays at two events.
  grid->singleTapFromThumb(tile(grid, 2, 3));  // a hidden slot
  EXPECT_EQ((std::vector<std::string> { "tap:c9", "long:c8" }), owner.events);
  // The owner is a local of the test while the grid stays in the scene, so the pointer is cleared
  // before the owner goes away.
  grid->setDelegate(nullptr);

  // Sort 8 is level with the lowest first, the exact reverse of 7 here because the eleven levels
  // all differ.
  grid->changeCardSort(8);
  EXPECT_EQ("c0 c1 c2 c3 c4 c5 c6 c7 c8 c9 c10 ", order(grid));
  grid->changeStatusType();
  EXPECT_EQ(ZelvothCommon::kThumbStatusLevel, Data::GameDataManager::sharedManager()->getCardThumbStatusType());
}

// The stored default 7 would give "b a " and the handed-over 8 gives "a b ", so the order alone
// tells which of the two the grid followed.
TEST_F(CardGridsTest, AChosenSortInTheHandOverWinsOverTheStoredDefaults) {
  insertKind(1, 1);
  insertCard("a", 1, { { "level", "1" } });
  insertCard("b", 1, { { "level", "2" } });
  CCUserDefault::sharedUserDefault()->setIntegerForKey("cardListSortType", 7);
  Data::CardSelectTypeData select;
  select.sortType = 8;
  select.skillDisplayType = 1;
  // Must come before the load, since the grid settles its sort while loading.
  Data::GameDataManager::sharedManager()->setCardSelectTypeData(&select);
  auto* grid = load<CCBPartsContainerCardListSelect, CCBPartsContainerCardListSelectBuilderLoader>(
      "CCBPartsContainerCardListSelect");
  ASSERT_NE(nullptr, grid);
  EXPECT_EQ(8, grid->getSortType());
  EXPECT_EQ("a b ", order(grid));
}

// Nine cards, most of them plain, with one card for each reason to refuse, warn or leave out of
// the recommendation: rarity (c), front line (d), battle skill (e), back line (f), partner (g) and
// lock (p). A test can then read from the ids which rule was applied.
class CardSellGridTest : public CardGridsTest {
 protected:
  void SetUp() override {
    CardGridsTest::SetUp();
    insertKind(1, 1, { { "soldPrice", "100" } });                                  // N, no skill
    insertKind(2, 11, { { "soldPrice", "500" } });                                 // R
    insertKind(3, 1, { { "soldPrice", "120" } }, { { "cardBattleSkillId", "9" } });  // N with a skill
    // Newest first: a to h.
    const char* ids[] = { "a", "b", "c", "d", "e", "f", "g", "h" };
    const int kinds[] = { 1, 1, 2, 1, 3, 1, 1, 1 };
    for (int i = 0; i < 8; ++i) {
      // The day is 9 - i, from 09 for a down to 02 for h, so sorting by newest first gives the
      // order of the ids. Eight cards keep the day to one digit after the zero.
      insertCard(ids[i], kinds[i], { { "insertDatetime", "2020-01-0" + std::to_string(9 - i) + "T00:00:00" } });
    }
    // The protection flag locks p, and day 00 places it behind h, at the end of the list.
    insertRow("IUserCard", { { "userId", std::to_string(kMyUserId) }, { "userCardId", "p" }, { "cardId", "1" },
                             { "limitBreakCount", "0" }, { "protectionFlg", "1" },
                             { "insertDatetime", "2020-01-00T00:00:00" } });
    insertRow("IUserDeck", { { "userId", std::to_string(kMyUserId) }, { "deckNo", "1" } });
    insertDeckCard("d", 1);  // front: not selectable
    insertDeckCard("f", 3);  // back: selectable with a warning, never recommended
    setPartner("g");
    // The source is a static setting shared by the whole process, which is why TearDown takes it
    // out again.
    Data::IUserDeckData::setPvpSeasonStatusSource([] { return 2; });
    CCUserDefault::sharedUserDefault()->setIntegerForKey("cardListSortType", 0);
  }
  void TearDown() override {
    Data::IUserDeckData::setPvpSeasonStatusSource(nullptr);
    CardGridsTest::TearDown();
  }
  CCBPartsContainerCardSellSelect* loadSell() {
    return load<CCBPartsContainerCardSellSelect, CCBPartsContainerCardSellSelectBuilderLoader>(
        "CCBPartsContainerCardSellSelect");
  }
  // Looks a tile up by card, so the tests do not depend on where the sort put it. Two rows of five
  // are enough for the nine cards; a null result means that no tile shows the id.
  static CCBPartsThumb* tileOf(CCBPartsContainerCardSellSelect* grid, const std::string& id) {
    for (unsigned int row = 0; row < 2; ++row) {
      for (int column = 0; column < 5; ++column) {
        CCBPartsThumb* thumb = tile(grid, row, column);
        if (thumb && thumb->getUserCardId() == id) return thumb;
      }
    }
    return nullptr;
  }
  // Lists the chosen cards in record order, not in the order of choice. Number 0 marks a card that
  // is not chosen and is left out.
  static std::string numbers(CCBPartsContainerCardSellSelect* grid) {
    std::string text;
    for (const auto& record : grid->getRecords()) {
      if (record.number != 0) text += record.userCardId + std::to_string(record.number) + " ";
    }
    return text;
  }
};

TEST_F(CardSellGridTest, UnselectingRenumbersTheHigherChoicesAndDeckCardsStayOut) {
  CCBPartsContainerCardSellSelect* grid = loadSell();
  ASSERT_NE(nullptr, grid);
  ASSERT_EQ("a b c d e f g h p ", order(grid));
  SellOwner owner;
  grid->setDelegate(&owner);
  // The refused d uses up no number: a, b and c take 1 to 3, and h, tapped after d, gets 4.
  for (const char* id : { "a", "b", "c", "d", "h" }) grid->singleTapFromThumb(tileOf(grid, id));
  EXPECT_EQ("a1 b2 c3 h4 ", numbers(grid));  // the front card d is refused
  // Letting go of number 2 moves only the numbers above it: c goes from 3 to 2 and h from 4 to 3,
  // while a keeps 1.
  grid->singleTapFromThumb(tileOf(grid, "b"));
  EXPECT_EQ("a1 c2 h3 ", numbers(grid));
  // The label on the tile has to follow the record, although h itself was not tapped again.
  EXPECT_EQ("3", std::string(tileOf(grid, "h")->getLabelSelectedNumber()->getString()));
  EXPECT_EQ(5, owner.changes);  // four choices and one let go
  EXPECT_EQ(3, grid->getSelectedCount());
  EXPECT_EQ(100 + 500 + 100, grid->calcSumCoin());
  EXPECT_EQ((std::vector<std::string> { "a", "c", "h" }), grid->getSellUserCardIdList());
  // The R card c raises the rare flag. The back flag stays down until f, which stands in the back
  // line, is chosen as well.
  Work::SellWarning warning;
  grid->checkWarningFlag(&warning);
  EXPECT_TRUE(warning.rareFlag);
  EXPECT_FALSE(warning.backFlag);
  grid->singleTapFromThumb(tileOf(grid, "f"));
  grid->checkWarningFlag(&warning);
  EXPECT_TRUE(warning.backFlag);

  // The hand-over keeps list order: f was chosen last as number 4, yet h with number 3 is the last
  // entry because it comes after f in the grid.
  grid->setSelectedUserCardList();
  Data::CardSelectTypeData stored;
  Data::GameDataManager::sharedManager()->getCardSelectTypeData(&stored);
  ASSERT_EQ(4u, stored.selectedInfoList.size());
  EXPECT_EQ("h", stored.selectedInfoList.back().userCardId);
  EXPECT_EQ(3, stored.selectedInfoList.back().number);
  grid->setDelegate(nullptr);
}

TEST_F(CardSellGridTest, ALockedCardShowsItsTipUntilTheyAreSwitchedOff) {
  CCBPartsContainerCardSellSelect* grid = loadSell();
  ASSERT_NE(nullptr, grid);
  CCBPartsThumb* locked = tileOf(grid, "p");
  ASSERT_NE(nullptr, locked);
  EXPECT_TRUE(locked->isProtectVisible());
  grid->singleTapFromThumb(locked);
  std::vector<CCBPartsContainerNavi*> tips;
  collect(scene(), tips);
  ASSERT_EQ(1u, tips.size());
  EXPECT_STREQ(CCBPartsContainerCardSellSelect::kProtectTips, tips[0]->getTextLabel()->getString());
  // Calls the handler directly in place of a touch on the check box. The choice is kept in the
  // user defaults, where the next tap on a locked card finds it.
  tips[0]->pressedCheck(nullptr, CCControlEventTouchUpInside);
  EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey("protectTipsSell"));
  // The first tip must leave the scene, or the second search would find it again and could not
  // show that the next tap opened none.
  closePopups();
  grid->singleTapFromThumb(locked);
  std::vector<CCBPartsContainerNavi*> again;
  collect(scene(), again);
  EXPECT_TRUE(again.empty());
  // A locked card takes no number, whether its tip is shown or not.
  EXPECT_EQ("", numbers(grid));
}

TEST_F(CardSellGridTest, TheRecommendationTakesOnlyPlainCardsInListOrder) {
  CCBPartsContainerCardSellSelect* grid = loadSell();
  ASSERT_NE(nullptr, grid);
  // The hand-picked c is missing from the result below, so the recommendation replaces an earlier
  // choice instead of adding to it, and numbering starts again at 1.
  grid->singleTapFromThumb(tileOf(grid, "c"));
  grid->selectByRecommend();
  // Not c (R), d (front), e (a battle skill), f (back), g (partner), p (locked).
  EXPECT_EQ("a1 b2 h3 ", numbers(grid));
  // The three recommended cards are of kind 1 and sell for 100 each.
  EXPECT_EQ(300, grid->calcSumCoin());
}

}  // namespace
}  // namespace cardstest
