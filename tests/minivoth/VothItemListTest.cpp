// @file Tests of the mini item list: pages and rows, the count against the cap, the sell selection and its request, the tutorial item, the kept sort, the popups of each list type and the deck removal request against a loopback server.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemList.h"

#include <gtest/gtest.h>

#include "Classes/Work/MiniVothWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCLabelTTF.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/minivoth/VothItemListKit.h"

namespace minivothtest {
namespace {

using testsupport::LoopbackReply;

// A missing popup or label yields "(none)", so a comparison fails with readable output and no null
// is dereferenced.
std::string textOf(CCBPartsPopupMaster* popup) {
  CCLabelTTF* label = popup ? popup->getContainerStringLabel() : nullptr;
  return label ? label->getString() : "(none)";
}

// The ids of a text list member of a request body.
std::vector<std::string> textsOf(CCDictionary* body, const char* key) {
  // A null body, an absent key or a value that is not an array gives an empty result. Entries that
  // are not strings are skipped, so a wrongly typed id shows up as a shorter list.
  std::vector<std::string> texts;
  auto* list = body ? dynamic_cast<CCArray*>(body->objectForKey(key)) : nullptr;
  for (unsigned i = 0; list && i < list->count(); ++i) {
    if (auto* text = dynamic_cast<CCString*>(list->objectAtIndex(i))) texts.push_back(text->getCString());
  }
  return texts;
}

TEST_F(VothItemListTest, AnEmptyListShowsTheDefaultCapAndOneEmptyRow) {
  List* empty = open(List::kListItem);
  ASSERT_NE(nullptr, empty);
  // Without a configuration row the cap falls back to 999.
  EXPECT_STREQ("0/999", empty->getCountLabel()->getString()) << "no MINIVOTH_ITEM_MAX_COUNT";
  EXPECT_EQ(1u, empty->numberOfCellsInTableView(empty->getTable())) << "one empty row";
  // The row exists although there is nothing to show in it, so the list must still return a cell
  // for index 0.
  CCTableViewCell* row = empty->tableCellAtIndex(empty->getTable(), 0);
  ASSERT_NE(nullptr, row);
  EXPECT_EQ(nullptr, row->getChildByTag(List::kPagerTag)) << "no pager for one page";
}

// Rows go in before the first query: the owned items are read once per test.
TEST_F(VothItemListTest, TwoHundredAndFiveItemsFillThreePagesTheLastWithOneRow) {
  // The ids differ, so each item gets a master row of its own.
  for (int id = 1; id <= 205; ++id) owned("u" + std::to_string(id), id);
  List* list = open(List::kListItem);
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(100, list->getPageSize());
  // 205 items at 100 to a page need two full pages and a third for the remaining 5.
  EXPECT_EQ(3, list->getPageCount());
  EXPECT_STREQ("205/999", list->getCountLabel()->getString());
  // The first page has 100 / 5 = 20 thumbnail rows, plus the pager row.
  EXPECT_EQ(21u, list->numberOfCellsInTableView(list->getTable()));
  // Pages count from 1 here, so 3 is the last page. It holds the 5 items left after 200, exactly
  // one full row.
  list->pagerPageChanged(nullptr, 3);
  ASSERT_EQ(2u, list->numberOfCellsInTableView(list->getTable())) << "one thumbnail row and the pager row";
  for (int column = 0; column < 5; ++column) EXPECT_NE(nullptr, thumbAt(list, 0, column)) << column;
  CCTableViewCell* pagerRow = list->tableCellAtIndex(list->getTable(), 1);
  ASSERT_NE(nullptr, pagerRow);
  ASSERT_NE(nullptr, pagerRow->getChildByTag(List::kPagerTag));
  EXPECT_TRUE(pagerRow->getChildByTag(List::kPagerTag)->isVisible());
  // The row under the thumbnails holds the pager alone.
  EXPECT_EQ(nullptr, thumbAt(list, 1, 0));
}

TEST_F(VothItemListTest, TheCapComesFromTheConfiguration) {
  // Inserted before the list opens, as the count label is expected to show the cap straight away.
  config(List::kItemCapKey, "300");
  owned("a", 1);
  List* list = open(List::kListItem);
  ASSERT_NE(nullptr, list);
  EXPECT_STREQ("1/300", list->getCountLabel()->getString());
}

// A, B and C selected, then B again: C becomes 2 and the sale sends A and C in that order.
TEST_F(VothItemListTest, TheSellSelectionIsRenumberedAndSentInSelectionOrder) {
  // The loves fall from A to D, so sorting by highest love gives the order A, B, C, D.
  owned("A", 1, 30);
  owned("B", 2, 20);
  owned("C", 3, 10);
  owned("D", 4, 5);
  owned("X", 9, 0, 1);  // cannot be sold: not in the sell list
  character(12);
  deck(2, 12, 1);
  // This makes D an item in use: it stays in the sell list but cannot be picked.
  deckItem(2, 2, 1, "D");
  // Must precede open(), since the list takes its sort from the stored key.
  CCUserDefault::sharedUserDefault()->setIntegerForKey(List::kSortKey, ScopedVothSort::kItemLoveHigh);
  List* list = open(List::kListSell);
  ASSERT_NE(nullptr, list);
  EXPECT_EQ((std::vector<std::string> { "A", "B", "C", "D" }), order(list));
  EXPECT_TRUE(list->getTwoButtons()->isVisible());
  EXPECT_FALSE(list->getTwoButtons()->getButton(CCBPartsTwoButtons::kRightButton)->isEnabled());
  ASSERT_NE(nullptr, thumbOf(list, "D"));
  EXPECT_FALSE(thumbOf(list, "D")->isActive()) << "in a deck";
  // The tap is handed to the list directly, so it is the list that must refuse an inactive
  // thumbnail.
  list->pressedVothItemThumb(thumbOf(list, "D"));
  EXPECT_TRUE(list->getSelection().empty());

  // The first three taps number A, B and C as 1, 2 and 3. The second tap on B deselects it, and C
  // moves up from 3 to 2. The thumbnail is looked up again for each tap, so no pointer is held
  // across a change of the list.
  for (const char* id : { "A", "B", "C", "B" }) list->pressedVothItemThumb(thumbOf(list, id));
  EXPECT_EQ((std::vector<std::string> { "A", "C" }), list->getSelection());
  EXPECT_EQ(1, thumbOf(list, "A")->getSelectedNumber());
  // 0 stands for not selected; the numbers of selected items start at 1.
  EXPECT_EQ(0, thumbOf(list, "B")->getSelectedNumber());
  EXPECT_EQ(2, thumbOf(list, "C")->getSelectedNumber());
  EXPECT_TRUE(list->getTwoButtons()->getButton(CCBPartsTwoButtons::kRightButton)->isEnabled());

  // The answer must be in place before the request goes out. The balance before the sale is not in
  // the reply: the message gets it as 130 - 30 = 100.
  answerOk(Work::MiniVothWork::kApiItemSell, "\"addMiniCoin\":30,\"afterMiniCoin\":130");
  // The button only opens the confirmation. The request is sent by the popup's positive button.
  list->buttonClicked(CCBPartsTwoButtons::kRightButton);
  ASSERT_NE(nullptr, popup(List::kPopupSell));
  list->pressedPopupPositiveButton(popup(List::kPopupSell));
  // Lets the request and its reply run their course, as neither completes inside the press itself.
  pump(3);
  EXPECT_EQ((std::vector<std::string> { "A", "C" }),
            textsOf(bodyOf(pathOf(Work::MiniVothWork::kApiItemSell)), "sellUserMinivothItemIdList"));
  EXPECT_EQ("現在の所持ミニコイン：100\n売却後の所持ミニコイン：130", textOf(popup(List::kPopupMessage)));
  // One notice for the whole sale, though two items were sold.
  EXPECT_EQ(1, m_coinUpdates);
  // The reply carries only coin figures, so which items leave the list follows from what was sent,
  // not from the answer.
  EXPECT_EQ((std::vector<std::string> { "B", "D" }), order(list)) << "the sold items left the list";
  EXPECT_TRUE(list->getSelection().empty());
}

TEST_F(VothItemListTest, ClearEmptiesTheSelectionAndAGivenUnsellableItemIsInactive) {
  owned("A", 1);
  owned("X", 9, 0, 1);
  // Built by hand: the master half is read back from the row inserted above, and of the owned half
  // only the id is filled in.
  Data::TVothItemInfo unsellable;
  Data::MiniVothDataWork().getMMinivothItem(9, &unsellable.mMinivothItem);
  std::strcpy(unsellable.iUserMinivothItem.userMinivothItemId, "X");
  Data::TVothItemInfo plain;
  Data::MiniVothDataWork().getMMinivothItem(1, &plain.mMinivothItem);
  std::strcpy(plain.iUserMinivothItem.userMinivothItemId, "A");
  // Not opened through open(), because the items have to be handed over before the list enters the
  // scene. No delegate is set on this list.
  List* list = List::createFromCCB();
  ASSERT_NE(nullptr, list);
  list->setListType(List::kListSell);
  list->setVothItemInfoList({ plain, unsellable });
  scene()->addChild(list);
  // Given items are all kept, even the unsellable one, which is merely inactive. A sell list that
  // gathers its own items leaves such an item out.
  ASSERT_EQ(2u, list->getDisplayList().size());
  EXPECT_FALSE(thumbOf(list, "X")->isActive());
  list->pressedVothItemThumb(thumbOf(list, "A"));
  EXPECT_EQ(1u, list->getSelection().size());
  list->buttonClicked(CCBPartsTwoButtons::kLeftButton);
  EXPECT_TRUE(list->getSelection().empty());
  EXPECT_EQ(0, thumbOf(list, "A")->getSelectedNumber());
  // With the selection empty there is nothing to clear, so the left button is disabled again.
  EXPECT_FALSE(list->getTwoButtons()->getButton(CCBPartsTwoButtons::kLeftButton)->isEnabled());
}

TEST_F(VothItemListTest, DuringTheTutorialItsItemStandsFirstWhateverTheSort) {
  owned("a", 1, 30);
  // Its love of 1 is the lowest of the three, so the sort alone would place it last.
  owned("tutorial", 7, 1);
  owned("b", 2, 20);
  // Names master item 7 as the tutorial's item. The owned id "tutorial" has no part in the choice.
  config("MINIVOTH_INIT_MINIVOTH_ITEM_ID", "7");
  CCUserDefault::sharedUserDefault()->setIntegerForKey(List::kSortKey, ScopedVothSort::kItemLoveHigh);
  // Undoes the completed progress that the fixture's SetUp stored.
  CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::VothTutorialWork::kProgressKey, 0);
  List* during = open(List::kListItem);
  ASSERT_NE(nullptr, during);
  EXPECT_EQ((std::vector<std::string> { "tutorial", "a", "b" }), order(during));
  CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::VothTutorialWork::kProgressKey,
                                                      Work::VothTutorialWork::kProgressComplete);
  // A second list is opened because the progress has changed since the first was built. The item
  // now falls to its place by love: 30, 20, 1.
  List* after = open(List::kListItem);
  ASSERT_NE(nullptr, after);
  EXPECT_EQ((std::vector<std::string> { "a", "b", "tutorial" }), order(after));
}

// The pickers open only in the room scene's picker node; a sort pick is kept for the next
// list, a filter pick is not.
TEST_F(VothItemListTest, ASortPickIsKeptForTheNextListAndAFilterPickIsNot) {
  owned("a", 1, 10);
  owned("b", 2, 30);
  List* first = open(List::kListItem);
  ASSERT_NE(nullptr, first);
  first->pressedSort(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(List::kPickerNone, first->getPickerMode()) << "no room scene: the button does nothing";

  CCNode* holder = CCNode::create();
  scene()->addChild(holder);
  // The first hook supplies the node that pickers are added to; the second, which reports a deck
  // change, is not needed here. The captured pointer stays valid while the scene holds the node.
  VothRoomHooks::set({ [holder]() { return holder; }, nullptr });
  first->pressedSort(nullptr, CCControlEventTouchUpInside);
  ASSERT_EQ(List::kPickerSort, first->getPickerMode());
  EXPECT_EQ(1u, holder->getChildrenCount());
  // The picker reports a row counted from 0 while the sort types count from 1, hence the - 1. The
  // text passed along is empty, so the row alone decides the sort.
  first->pickerClose(CCString::create(""), ScopedVothSort::kItemLoveHigh - 1);
  EXPECT_EQ(List::kPickerNone, first->getPickerMode());
  EXPECT_EQ((std::vector<std::string> { "b", "a" }), order(first));
  EXPECT_EQ(ScopedVothSort::getTileTextItemSort(ScopedVothSort::kItemLoveHigh), first->getSortLabel()->getString());
  // The pick is written to the user defaults at once, which is how the next list finds it.
  EXPECT_EQ(ScopedVothSort::kItemLoveHigh, CCUserDefault::sharedUserDefault()->getIntegerForKey(List::kSortKey, 1));

  first->pressedFilter(nullptr, CCControlEventTouchUpInside);
  ASSERT_EQ(List::kPickerFilter, first->getPickerMode());
  const std::vector<MiniVothUtil::eVothItemFilter> offers = VothItemListRules::offeredFilters();
  // Guards the access to offers[1] below.
  ASSERT_GT(offers.size(), 1u);
  // The row is an index into the offered filters, not a filter's own value, so the check goes
  // through `offers`.
  first->pickerClose(CCString::create(""), 1);
  EXPECT_EQ(offers[1], first->getFilter());

  // A list of another type, which shows that the kept sort is shared between the types. Its filter
  // starts at 0 again.
  List* next = open(List::kListChoice);
  ASSERT_NE(nullptr, next);
  EXPECT_EQ(ScopedVothSort::kItemLoveHigh, next->getSortType());
  EXPECT_EQ((std::vector<std::string> { "b", "a" }), order(next));
  EXPECT_EQ(0, static_cast<int>(next->getFilter()));
}

// Which popup a tap opens: by list type and deck status.
TEST_F(VothItemListTest, ATapOpensThePopupOfTheListTypeAndDeckStatus) {
  owned("free", 1);
  owned("held", 2);
  character(12);
  deck(2, 12, 1);
  deckItem(2, 2, 1, "held");
  struct Case {
    int type;
    const char* id;
    int popupTag;
  };
  // In the item list a free item opens its details and one held by a deck opens the in-deck popup.
  // In the choice list a free item leads to the question whether to take it.
  const Case cases[] = {
    { List::kListItem, "free", List::kPopupDetail },
    { List::kListItem, "held", List::kPopupInDeck },
    { List::kListChoice, "free", List::kPopupChoose },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " in type " + std::to_string(c.type));
    List* list = open(c.type);
    ASSERT_NE(nullptr, list);
    ASSERT_NE(nullptr, thumbOf(list, c.id));
    list->pressedVothItemThumb(thumbOf(list, c.id));
    EXPECT_EQ(c.id, list->getCurrentItem());
    EXPECT_NE(nullptr, popup(c.popupTag));
    // The popup hangs on the scene, not on the list, so it is removed by itself; left there, it
    // could be found by a later check.
    scene()->removeChildByTag(c.popupTag);
    list->removeFromParent();
  }
  List* choice = open(List::kListChoice);
  ASSERT_NE(nullptr, choice);
  choice->pressedVothItemThumb(thumbOf(choice, "free"));
  choice->pressedPopupPositiveButton(popup(List::kPopupChoose));
  // The loop above confirmed no popup, so this press makes the only entry.
  EXPECT_EQ((std::vector<std::string> { "free" }), m_choices);
}

// Taking "s2" off deck 2: the main item keeps its stored number 4, the others are renumbered;
// deck 3's item is not sent.
TEST_F(VothItemListTest, RemovingAnItemSendsTheDecksOtherItemsRenumbered) {
  owned("m1", 11);
  owned("s1", 21);
  owned("s2", 22);
  owned("s3", 23);
  owned("o1", 31);
  character(12);
  deck(2, 12, 1);
  // Frame type 1 with number 4: a number that renumbering from 1 would change, so the check below
  // shows that it is kept.
  deckItem(2, 1, 4, "m1");
  deckItem(2, 2, 1, "s1");
  // Deck 3's row lies between those of deck 2, so the items to send must be chosen by deck number
  // and not by their position in the table.
  deckItem(3, 2, 1, "o1");
  deckItem(2, 2, 2, "s2");
  deckItem(2, 2, 3, "s3");
  answerOk(Work::MiniVothWork::kApiDeckItemEdit,
           "\"minivothDeck\":{\"deckNo\":2,\"minivothDeckItemList\":[]}");
  int refreshed = 0;
  // 0 means that the hook was not called. The lambda refers to a local, so the hook must not
  // outlive this test; TearDown clears it.
  VothRoomHooks::set({ nullptr, [&refreshed](int deckNo) { refreshed = deckNo; } });
  List* list = open(List::kListItem);
  ASSERT_NE(nullptr, list);
  // Removal takes three steps: the tap opens the in-deck popup, its positive button opens the
  // confirmation, and only the positive button there sends the request.
  list->pressedVothItemThumb(thumbOf(list, "s2"));
  ASSERT_NE(nullptr, popup(List::kPopupInDeck));
  list->pressedPopupPositiveButton(popup(List::kPopupInDeck));
  ASSERT_NE(nullptr, popup(List::kPopupRemove));
  list->pressedPopupPositiveButton(popup(List::kPopupRemove));
  pump(3);
  CCDictionary* body = bodyOf(pathOf(Work::MiniVothWork::kApiDeckItemEdit));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(2, apitest::numberOf(body, "deckNo"));
  // Each entry reads id:frame type:number. With s2 gone, s1 keeps 1 and s3 moves from 3 to 2,
  // while m1 keeps its 4.
  EXPECT_EQ((std::vector<std::string> { "m1:1:4", "s1:2:1", "s3:2:2" }), sentDeckItems());
  EXPECT_EQ("外しました。", textOf(popup(List::kPopupMessage)));
  // The delegate hears of the removal as a choice of no item.
  EXPECT_EQ((std::vector<std::string> { "" }), m_choices);
  // The hook receives the number of the edited deck.
  EXPECT_EQ(2, refreshed);
}

TEST_F(VothItemListTest, ARefusedSaleShowsTheMessageAndKeepsTheSelection) {
  owned("A", 1);
  // The server answers, but with an error code and a message of its own, and that message is what
  // the popup must show.
  m_server.setReply(pathOf(Work::MiniVothWork::kApiItemSell),
                    LoopbackReply::json(apitest::codeReply(28001, "\"errorMessage\":\"売却できません\"")));
  List* list = open(List::kListSell);
  ASSERT_NE(nullptr, list);
  list->pressedVothItemThumb(thumbOf(list, "A"));
  list->buttonClicked(CCBPartsTwoButtons::kRightButton);
  list->pressedPopupPositiveButton(popup(List::kPopupSell));
  pump(3);
  EXPECT_EQ("売却できません", popupText());
  // Nothing was sold, so the selection stays for another try, and the delegate is not told of any
  // change in coins.
  EXPECT_EQ((std::vector<std::string> { "A" }), list->getSelection());
  EXPECT_EQ(0, m_coinUpdates);
}

TEST(VothScrollGuardTest, MoreThanTenPointsFromTheStartMarksTheTouchMoved) {
  VothScrollGuard guard;
  // Before the first begin() there is no start to measure from, so even a large offset does not
  // count as movement.
  guard.scrolled(-300);
  EXPECT_FALSE(guard.isMoved()) << "no touch yet";
  guard.begin(-100);
  // A distance of exactly 10 is still a tap.
  guard.scrolled(-110);
  EXPECT_FALSE(guard.isMoved());
  // From -100 to -89 is 11 points, the first whole step over the limit, and this time in the other
  // direction: the distance counts, not its sign.
  guard.scrolled(-89);
  EXPECT_TRUE(guard.isMoved());
  // Back at the start the distance is 0, yet the mark stays, so a drag that returns to where it
  // began is not taken for a tap.
  guard.scrolled(-100);
  EXPECT_TRUE(guard.isMoved()) << "stays moved until the next touch";
  guard.begin(-100);
  EXPECT_FALSE(guard.isMoved());
}

}  // namespace
}  // namespace minivothtest
