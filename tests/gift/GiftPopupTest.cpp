// @file The presents popup over the running scene: its first page, openings by the player's taps,
// and the notice list's "GIFT" row.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/GiftWork.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/ccb/parts/cell/CCBPartsCellGiftReceiveList.h"
#include "Classes/ccb/parts/cell/CCBPartsCellGiftTop.h"
#include "Classes/ccb/parts/container/CCBPartsContainerGiftPopup.h"
#include "Classes/ccb/parts/container/CCBPartsContainerGiftTabPopup.h"
#include "Classes/ccb/parts/popup/CCBPartsListPopupTableView.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupGift.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupGiftDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupNotice.h"
#include "Classes/ccb/parts/popup/gacha/CCBPartsGachaContainerVothMedalGet.h"
#include "Classes/ccb/parts/released/CCBPartsReleasedBase.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/card/MCardEpisodeNovel.h"
#include "data/master/card/MCardEvolution.h"
#include "data/user/IUserMinivothMoney.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCTableView.h"
#include "tests/gift/GiftTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace {

using Zorvik::CCB::Parts::Cell::CCBPartsCellGiftReceiveList;
using Zorvik::CCB::Parts::Cell::CCBPartsCellGiftTop;
using Zorvik::CCB::Parts::Popup::CCBPartsPopupGift;
using testsupport::LoopbackReply;
using testsupport::TouchSimulator;
using namespace gifttest;

// Counts the delegate's calls, so a test can tell how often the popup reported a change. In the
// first test it stands at 1 after the fetched page and at 2 after the opening.
struct GiftListener : CCBPartsPopupGiftDelegate {
  void updateNoticeData() override { ++updates; }
  int updates { 0 };
};

class GiftPopupTest : public GiftTest {
 protected:
  // Puts a freshly made popup on the scene and delivers its first answer; null if the popup is not
  // the gift popup. The reply for the unopened page must be set before the popup is made, because
  // the popup asks for that page by itself. The half second of frames comes before answer(), so
  // the popup has had time to open.
  CCBPartsPopupGift* popupOf(CCBPartsPopupMaster* made) {
    auto* popup = dynamic_cast<CCBPartsPopupGift*>(made);
    if (!popup) return nullptr;
    scene()->addChild(popup);
    testsupport::advanceSeconds(0.5f);
    answer();
    return popup;
  }
  // Looks only at the direct children of the scene and returns the first gift popup among them, or
  // null. The child array itself may be null, which the loop condition covers.
  CCBPartsPopupGift* presentsOnScene() const {
    CCArray* children = scene()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
      if (auto* popup = dynamic_cast<CCBPartsPopupGift*>(children->objectAtIndex(i))) return popup;
    }
    return nullptr;
  }
  // A running total: a later check in the same test includes the requests counted by the earlier
  // ones.
  size_t requests(int apiType) const { return m_server.requestsTo(pathOf(apiType)).size(); }
};

TEST_F(GiftPopupTest, ItFetchesTheFirstPageOnOpeningAndOpensOnlyWhatThePlayerTaps) {
  // The total equals the number of records, so this page is the whole box.
  m_server.setReply(pathOf(kUnopened), LoopbackReply::gzip(page({ giftJson("a", 10, 0, 500), giftJson("b", 11, 0, 3) }, 2)));
  GiftListener listener;
  CCBPartsPopupGift* popup = popupOf(PopupUtil::giftPopup(&listener));
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(&listener, popup->getGiftDelegate());
  EXPECT_EQ(1u, requests(kUnopened));
  EXPECT_EQ(0u, requests(kOpen)) << "gifts open only on the player's taps";
  EXPECT_EQ(1, listener.updates);
  CCBPartsContainerGiftTabPopup* container = popup->getGiftContainer();
  ASSERT_NE(nullptr, container);
  EXPECT_EQ(popup->getContainer(), container);
  EXPECT_EQ(2, container->getTotalCount());
  CCTableView* table = container->getTableView();
  ASSERT_NE(nullptr, table);
  ASSERT_EQ(2u, container->numberOfCellsInTableView(table));

  // The open button of the first gift opens that one gift.
  CCTableViewCell* row = table->cellAtIndex(0);
  ASSERT_NE(nullptr, row);
  // The table's row is only a holder. The gift's own cell hangs below it under kGiftCellTag and
  // has to be fetched by that tag before its button can be reached.
  auto* cell = dynamic_cast<CCBPartsCellGiftTop*>(row->getChildByTag(CCBPartsContainerGiftPopup::kGiftCellTag));
  ASSERT_NE(nullptr, cell);
  // The answer to the opening carries the rest of the box, so the popup can show what is left
  // without asking for the list again: the next list request counted below is the second one, made
  // by reAccessGiftUnOpen().
  m_server.setReply(pathOf(kOpen), LoopbackReply::gzip(apitest::okReply(
      "\"unopenedCount\":1,\"unopenedUserGiftList\":[" + giftJson("b", 11, 0, 3) + "]")));
  // The tap goes to the cell's real button and not to a handler, so the whole way from the touch
  // to the request is covered.
  TouchSimulator().tap(cell->getOpenButton());
  answer();
  ASSERT_EQ(1u, requests(kOpen));
  // The body must name the tapped gift alone; with "b" in it too, one tap would have emptied the
  // box.
  auto* ids = dynamic_cast<CCArray*>(bodyOf(pathOf(kOpen))->objectForKey("userGiftIdList"));
  ASSERT_NE(nullptr, ids);
  ASSERT_EQ(1u, ids->count());
  EXPECT_STREQ("a", static_cast<CCString*>(ids->objectAtIndex(0))->getCString());

  // The result list shows the opened gift; the box below it holds what is left.
  auto* result = dynamic_cast<CCBPartsListPopupTableView*>(popup->getContainer());
  // The popup now has the result list as its container, where it had the gift tab container
  // before. The pointer to the tab container is still used below, so it has to stay alive while
  // the result is shown.
  ASSERT_NE(nullptr, result);
  EXPECT_EQ(CCBPartsListPopupTableView::kTableCellGiftReceive, result->getTableCellType());
  ASSERT_EQ(1u, result->getEntries()->count());
  CCTableViewCell* shown = result->getTableView()->cellAtIndex(0);
  ASSERT_NE(nullptr, shown);
  auto* received = dynamic_cast<CCBPartsCellGiftReceiveList*>(shown->getChildByTag(CCBPartsListPopupTableView::kContentTag));
  ASSERT_NE(nullptr, received);
  // The text is made from the gift's kind and count: kind 10 with count 500 reads as gold with
  // "500G".
  EXPECT_STREQ("ゴールド 500G", received->getGiftName()->getString());
  EXPECT_EQ(1u, container->getGiftDictionaries()->count());
  EXPECT_EQ(1, container->getTotalCount());
  EXPECT_EQ(2, listener.updates);

  // Fetching again asks for the first page.
  m_server.setReply(pathOf(kUnopened), LoopbackReply::gzip(page({ giftJson("b", 11, 0, 3) }, 1)));
  popup->reAccessGiftUnOpen();
  answer();
  EXPECT_EQ(2u, requests(kUnopened));
  // The second argument of bodyOf picks the request, counted from zero, so 1 is the fetch just
  // made. Its offset is 0 although the box already holds a gift; an offset of 1 would skip "b".
  EXPECT_EQ(0.0, apitest::numberOf(bodyOf(pathOf(kUnopened), 1), "offset"));
}

TEST_F(GiftPopupTest, ThePositiveButtonOpensTheGiftsThatFitInTheBoxOrder) {
  setItem(7, 5, 2);  // room 3
  // Traced through the room of 3: "i1" takes 2 and leaves 1, "g" is gold and needs no item room,
  // and "i2" needs 2 and no longer fits. A gift that cannot be taken must not stop the popup from
  // sending the others.
  m_server.setReply(pathOf(kUnopened), LoopbackReply::gzip(page(
      { giftJson("i1", 1, 7, 2), giftJson("g", 10, 0, 5), giftJson("i2", 1, 7, 2) }, 3)));
  CCBPartsPopupGift* popup = popupOf(PopupUtil::giftPopup());
  ASSERT_NE(nullptr, popup);
  // The answer has no lists at all; this test looks at what was sent and at the popup being still
  // there.
  m_server.setReply(pathOf(kOpen), LoopbackReply::gzip(apitest::okReply("")));
  popup->pressedPopupPositiveButton(popup);
  answer();
  ASSERT_EQ(1u, requests(kOpen));
  auto* ids = dynamic_cast<CCArray*>(bodyOf(pathOf(kOpen))->objectForKey("userGiftIdList"));
  ASSERT_NE(nullptr, ids);
  ASSERT_EQ(2u, ids->count()) << "the second item gift is past the room left";
  EXPECT_STREQ("i1", static_cast<CCString*>(ids->objectAtIndex(0))->getCString());
  EXPECT_STREQ("g", static_cast<CCString*>(ids->objectAtIndex(1))->getCString());
  EXPECT_NE(nullptr, presentsOnScene()) << "the popup stays open";
}

TEST_F(GiftPopupTest, AnOpeningWithNewEpisodesAndMedalsShowsBothNotices) {
  // The episode notice needs both master rows of card 300: the novel row makes the new card count,
  // and the evolution row gives the name shown in the notice.
  MCardEpisodeNovel novel {};
  novel.cardId = 300;
  testsupport::insertRow(novel);
  MCardEvolution base {};
  base.cardId = 300;
  std::snprintf(base.name, sizeof base.name, "%s", "ミナ");
  testsupport::insertRow(base);
  setPlayerLevel(5, 10);  // room for the student
  // The medal notice compares the answer with the cached balance. With 10 held, the 13 in the
  // answer is a rise of 3; without this row there would be nothing to compare and no notice.
  IUserMinivothMoney held {};
  held.userId = kPlayer;
  held.miniCharaMedal = 10;
  Data::MiniVothDataWork().setIUserMinivothMoney(held);
  m_server.setReply(pathOf(kUnopened), LoopbackReply::gzip(page({ giftJson("a", 2, 300, 1) }, 1)));
  CCBPartsPopupGift* popup = popupOf(PopupUtil::giftPopup());
  ASSERT_NE(nullptr, popup);
  // One answer feeds both notices: the new card leads to the episode notice, and the raised medals
  // with a character count of 2 lead to the medal notice.
  m_server.setReply(pathOf(kOpen), LoopbackReply::gzip(apitest::okReply(
      "\"userCardDictionaryList\":[{\"userId\":501,\"cardId\":300,\"limitBreakCount\":0}],"
      "\"userMinivothCharacterList\":[{\"userId\":501,\"minivothCharacterId\":44,\"count\":2}],"
      "\"userMinivothMoney\":{\"userId\":501,\"miniCharaMedal\":13}")));
  popup->openReceivable();
  answer();
  ASSERT_EQ(1u, requests(kOpen));
  CCBPartsReleasedBase* released = nullptr;
  CCBPartsGachaContainerVothMedalGet* medals = nullptr;
  CCArray* children = scene()->getChildren();
  // Both notices are popups beside the gift popup on the scene. They are told apart by the type of
  // their container, so the order in which they were added does not matter, and a missing one
  // leaves its pointer null.
  for (unsigned i = 0; children && i < children->count(); ++i) {
    auto* notice = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i));
    if (!notice || notice == popup) continue;
    if (auto* panel = dynamic_cast<CCBPartsReleasedBase*>(notice->getContainer())) released = panel;
    if (auto* panel = dynamic_cast<CCBPartsGachaContainerVothMedalGet*>(notice->getContainer())) medals = panel;
  }
  ASSERT_NE(nullptr, released);
  EXPECT_STREQ("ミナ", released->getNameLabel()->getString());
  EXPECT_STREQ("のエピソード前編が解放されました。", released->getInfoLabel()->getString());
  EXPECT_NE(nullptr, medals);
}

TEST_F(GiftPopupTest, TheNoticeListsGiftRowOpensThePresentsPopup) {
  // The type text "GIFT_COUNT" marks this arrival as the gift row. It is the only arrival in the
  // list, so it is row 0 in the tap below.
  Work::NewArrivals gifts;
  gifts.count = 2;
  std::snprintf(gifts.arrivalsType, sizeof gifts.arrivalsType, "%s", "GIFT_COUNT");
  MyPageManager::sharedManager()->setNewArrivalsList(std::vector<Work::NewArrivals>{ gifts });
  m_server.setReply(pathOf(kUnopened), LoopbackReply::gzip(page(goldGifts(0, 2), 2)));
  auto* notice = dynamic_cast<CCBPartsPopupNotice*>(PopupUtil::noticePopup(nullptr));
  ASSERT_NE(nullptr, notice);
  scene()->addChild(notice);
  testsupport::advanceSeconds(0.5f);
  // The handler is called directly with a bare cell that carries only the index, and with null for
  // the table, so this test covers what a touched row does and not the touch itself.
  CCTableViewCell* cell = CCTableViewCell::create();
  cell->setIdx(0);
  notice->getCellTouched(notice, nullptr, cell);
  // The gift popup gets its time to open before the answer is delivered, as in popupOf().
  testsupport::advanceSeconds(0.5f);
  answer();
  // The notice popup made this one, so the test has no pointer to it and must find it on the
  // scene.
  CCBPartsPopupGift* popup = presentsOnScene();
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(1u, requests(kUnopened));
  ASSERT_NE(nullptr, popup->getGiftContainer());
  EXPECT_EQ(2u, popup->getGiftContainer()->getGiftDictionaries()->count());
}

}  // namespace
