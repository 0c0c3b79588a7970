// @file The raid preparation's button rows read from their development layouts and driven by
// touches against the loopback server: the attacks with their point checks, the sent party, the
// recovery popup and the item use, refusals, the relief requests and the navigation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsRaidCellRaidPoint.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsContainerRaidSelectItem.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidCellPreparationAttackButton.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidCellPreparationReliefTwoButtons.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsRaidCellPreparationTwoButtons.h"
#include "Classes/core/GameDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/raid/RaidPreparationTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LoopbackReply.h"

namespace raidtest {
namespace {

using Attack = CCBPartsRaidCellPreparationAttackButton;
using Work::RaidWork;

// Taps the rows' buttons and checks the requests that reach the loopback server, the popups and
// the scene ids asked for. A test prepares the party, the held items and the server's reply, shows
// a row, taps it and lets the answer come in. An attack with enough points is sent at once;
// otherwise it stays pending while the recovery popup is open, and an item use that yields enough
// points sends it without another tap. The server's request counts run on through a test, so later
// steps compare with running totals.
constexpr int kItemUse = Work::ItemWork::kApiItemUse;

// A missing body, a missing key or a value that is not an array gives an empty list, so a request
// that was never sent fails the comparison instead of crashing the test.
std::vector<std::string> idsOf(CCDictionary* body, const char* key) {
  std::vector<std::string> ids;
  auto* list = body ? dynamic_cast<CCArray*>(body->objectForKey(key)) : nullptr;
  for (unsigned i = 0; list && i < list->count(); ++i) {
    ids.push_back(Work::WorkParameter::getStringFromCCObject(list->objectAtIndex(i), ""));
  }
  return ids;
}

class RaidPreparationRowsTest : public RaidPreparationTest {
 protected:
  void SetUp() override {
    RaidPreparationTest::SetUp();
    runEvent(kPreparationEvent, false);
  }

  // Adds the row to the director's running scene, the same one the loops below empty between
  // rounds. A null row is handed back for the test's own ASSERT.
  template <class Row>
  Row* shown(Row* row) {
    if (!row) return nullptr;
    row->setPosition(0, 100);
    CCDirector::sharedDirector()->getRunningScene()->addChild(row);
    testsupport::advanceFrames(1);
    return row;
  }
  // The points set here decide whether a tap sends the attack or offers recovery.
  Attack* attackRow(int points, const char* layout = Attack::kLayoutName) {
    Attack* row = shown(Attack::createFromCCB(layout));
    if (row) row->setRaidPoint(points);
    return row;
  }
  // The index counts the attack requests of the test from 0, in the order they were sent.
  CCDictionary* executeBody(size_t index = 0) const { return bodyOf(pathOf(RaidWork::kApiBossExecute), index); }
};

TEST_F(RaidPreparationRowsTest, EachAttackSendsItsTypeWhenThePointsSufficeAndElseOffersRecovery) {
  // A stored party is needed even where the points suffice, as an attack with an invalid party
  // ends in an error popup.
  saveParty({ 1, 2 }, 2);
  replyOk(RaidWork::kApiBossExecute, "\"thisTimeDamage\":10");
  struct Case {
    const char* slot;
    int points;
    const char* sent;  // null: the recovery popup opens instead
    // The attack that waits for points: 0 is the left one and 1 the right one, while 2 means that
    // none is waiting.
    int pending;
  };
  // The left attack costs 1 point and the right one 5, so both are tried at their cost and one
  // point below it. The middle one is free and goes out with 0 points.
  const Case cases[] = {
    { "left", 1, "NORMAL", 2 },       { "left", 0, nullptr, 0 },      { "right", 5, "SUICIDE", 2 },
    { "right", 4, nullptr, 1 },       { "mid", 0, "FIRST_TIMES", 2 },
  };
  size_t sends = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.slot) + " " + std::to_string(c.points));
    // Removes the last round's row and popup, so that the tap and lastPopup() meet this round's.
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
    Attack* row = attackRow(c.points);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(-100, row->getLeftButton()->getTouchPriority());
    EXPECT_EQ(-100, row->getMidButton()->getTouchPriority());
    EXPECT_EQ(-100, row->getRightButton()->getTouchPriority());
    const std::string slot = c.slot;
    tap(slot == "left" ? row->getLeftButton() : slot == "mid" ? row->getMidButton() : row->getRightButton());
    answer();
    EXPECT_EQ(c.pending, row->getPendingAttack());
    if (!c.sent) {
      EXPECT_EQ(sends, sent(RaidWork::kApiBossExecute));
      ASSERT_NE(nullptr, lastPopup());
      EXPECT_EQ(333, lastPopup()->getTag()) << "no recovery item held";
      continue;
    }
    ASSERT_EQ(++sends, sent(RaidWork::kApiBossExecute));
    // The bodies of earlier rounds are kept, so the newest one is at sends - 1.
    CCDictionary* body = executeBody(sends - 1);
    EXPECT_EQ(c.sent, apitest::textOf(body, "attackType"));
    EXPECT_EQ(kPreparationEvent, apitest::numberOf(body, "eventId"));
    EXPECT_EQ(kPreparationBattle, apitest::numberOf(body, "raidBattleId"));
  }
}

TEST_F(RaidPreparationRowsTest, EmptyPartySlotsAreLeftOutOfBothIdLists) {
  saveParty({ 2, 1 }, 3);
  replyOk(RaidWork::kApiBossExecute, "\"thisTimeDamage\":10");
  Attack* row = attackRow(0);
  ASSERT_NE(nullptr, row);
  tap(row->getMidButton());
  answer();
  ASSERT_EQ(1u, sent(RaidWork::kApiBossExecute));
  // The ids keep the order of the party, 2 before 1, and are not sorted.
  EXPECT_EQ((std::vector<std::string> { "2", "1" }), idsOf(executeBody(), "mainUserCardIdList"))
      << "eight empty slots are not sent";
  EXPECT_EQ((std::vector<std::string> { "3" }), idsOf(executeBody(), "subUserCardIdList"));
}

TEST_F(RaidPreparationRowsTest, AnInvalidPartyShowsTheErrorAndSendsNothing) {
  // No party is saved here, and 5 points are enough for the right attack, so it is the party and
  // not the points that stops it.
  Attack* row = attackRow(5);
  ASSERT_NE(nullptr, row);
  tap(row->getRightButton());
  answer();
  EXPECT_EQ(0u, sent(RaidWork::kApiBossExecute));
  ASSERT_NE(nullptr, lastPopup());
  EXPECT_EQ("デッキに不正なデータが含まれています", messageOf(lastPopup()));
  EXPECT_EQ((std::vector<std::string> { "閉じる" }), buttonTexts(lastPopup()));
}

TEST_F(RaidPreparationRowsTest, TheAnswerReplacesTheStoredBattleAndOpensThePlayback) {
  saveParty({ 1 }, 1);
  // An old result that the answer has to overwrite: 4321 is expected below, not 4326.
  Data::GameDataManager::sharedManager()->raidGameData().bossExecute.thisTimeDamage = 5;
  replyOk(RaidWork::kApiBossExecute,
          "\"thisTimeDamage\":4321,\"getSubjugationPoint\":300,\"subjugationPoint\":1300,"
          "\"subjugationPointCompRewardList\":[{\"rewardTargetType\":1,\"rewardTargetPoint\":1000}]");
  for (const char* layout : { Attack::kLayoutName, Attack::kReverseLayoutName }) {
    SCOPED_TRACE(layout);
    const bool reverse = std::string(layout) == Attack::kReverseLayoutName;
    Attack* row = attackRow(1, layout);
    ASSERT_NE(nullptr, row);
    // The layout and the flag are set separately, and it is the flag that moves the scene ids to
    // the other raid.
    row->setReverse(reverse);
    m_asked.clear();
    tap(row->getLeftButton());
    answer();
    const Work::APIRaidBossExecuteParam& stored = Data::GameDataManager::sharedManager()->raidGameData().bossExecute;
    EXPECT_EQ(4321, stored.thisTimeDamage);
    EXPECT_EQ(1300, stored.subjugationPoint);
    // The second round receives the same answer again, so a size of 1 also shows that the list is
    // replaced and not appended to.
    ASSERT_EQ(1u, stored.subjugationPointCompRewardList.size());
    EXPECT_EQ((std::vector<int> { reverse ? 14511 : 14011 }), m_asked);
  }
}

TEST_F(RaidPreparationRowsTest, RefusalsOfferTheEventTopAndHomeOnlyForTheirTwoCodes) {
  saveParty({ 1 }, 1);
  struct Case {
    int code;
    std::vector<std::string> buttons;
  };
  const Case cases[] = {
    { 24005, { "イベントTOP", "マイページ" } },
    { 24006, { "イベントTOP", "マイページ" } },
    { 24007, { "閉じる" } },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
    replyCode(RaidWork::kApiBossExecute, c.code, "\"errorMessage\":\"ボスは倒されました\"");
    Attack* row = attackRow(1);
    ASSERT_NE(nullptr, row);
    tap(row->getLeftButton());
    answer();
    CCBPartsPopupMaster* popup = lastPopup();
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(999, popup->getTag());
    EXPECT_EQ(c.buttons, buttonTexts(popup));
    EXPECT_EQ("ボスは倒されました", messageOf(popup));
    // With two buttons the row has to be the delegate, or the choice would lead nowhere; a popup
    // that just closes has nothing to report.
    EXPECT_EQ(c.buttons.size() == 2 ? static_cast<CCBPartsPopupMasterDelegate*>(row) : nullptr, popup->getDelegate());
  }
  // The event top and home of the refusal popup.
  Attack* row = attackRow(1);
  ASSERT_NE(nullptr, row);
  // This popup comes from the last round and has just a close button, but it carries the same tag
  // 999, and the handlers are called directly, so its buttons do not matter.
  CCBPartsPopupMaster* refusal = lastPopup();
  m_asked.clear();
  row->pressedPopupPositiveButton(refusal);
  row->pressedPopupNegativeButton(refusal);
  row->setReverse(true);
  row->pressedPopupPositiveButton(refusal);
  // The positive choice is the event top, 14000 or 14500 once reversed, and the negative one is
  // home, 1000.
  EXPECT_EQ((std::vector<int> { 14000, 1000, 14500 }), m_asked);
}

// ---- the recovery popup ----

class RaidRecoveryPopupTest : public RaidPreparationRowsTest {
 protected:
  // The row with those points, its attack tapped: the recovery popup is open.
  CCBPartsPopupMaster* openFor(Attack** made, int points, bool full) {
    Attack* row = attackRow(points);
    if (!row) return nullptr;
    *made = row;
    // The right attack needs 5 points and the left one 1. The given points must be below that, or
    // the attack is sent and no popup opens.
    tap(full ? row->getRightButton() : row->getLeftButton());
    settle();
    return row->getItemPopup();
  }
  // Null when the popup holds something other than the item picker.
  static CCBPartsContainerRaidSelectItem* pickerOf(CCBPartsPopupMaster* popup) {
    return dynamic_cast<CCBPartsContainerRaidSelectItem*>(popup->getContainer());
  }
  // A tap adds one piece of the cell's item: cell 0 holds item 6, the full recovery, and cell 1
  // item 7, worth one point. The popup must be the one with the picker, tag 444.
  static void pick(CCBPartsPopupMaster* popup, int cell, int times) {
    for (int i = 0; i < times; ++i) tap(pickerOf(popup)->getCell(cell).button.get());
  }
};

TEST_F(RaidRecoveryPopupTest, ExpiringStockAloneDecidesThatTheItemPopupOpens) {
  // One expiring piece of item 6 and no ordinary stock: if ordinary stock alone were counted, the
  // popup without items, tag 333, would open instead.
  ownExpiring(61, 6, 1);
  Attack* row = nullptr;
  CCBPartsPopupMaster* popup = openFor(&row, 0, false);
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(444, popup->getTag());
  EXPECT_EQ((std::vector<std::string> { "使用する", "閉じる", "取り消し" }), buttonTexts(popup));
  ASSERT_NE(nullptr, pickerOf(popup));
  EXPECT_EQ(1, pickerOf(popup)->getCell(0).stock) << "the picker shows the expiring stock";
}

TEST_F(RaidRecoveryPopupTest, WithoutAnyItemTheSchoolStoreOpensTheItemShop) {
  Attack* row = nullptr;
  CCBPartsPopupMaster* popup = openFor(&row, 0, false);
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(333, popup->getTag());
  EXPECT_EQ((std::vector<std::string> { "購買部", "閉じる" }), buttonTexts(popup));
  // Set to 0 first, so that the 1 read at the end can come from the press alone.
  Data::GameDataManager::sharedManager()->setShopGameDataWithId(0);
  m_asked.clear();
  popup->pressedPositiveButton();
  settle();
  EXPECT_EQ((std::vector<int> { 10110 }), m_asked);
  EXPECT_EQ(1, Data::GameDataManager::sharedManager()->getShopGameData());
}

TEST_F(RaidRecoveryPopupTest, AFullAttackWithTwoPointsNeedsThreeOnePointItemsOrAFullRecovery) {
  own(6, 1);
  own(7, 5);
  Attack* row = nullptr;
  CCBPartsPopupMaster* popup = openFor(&row, 2, true);
  ASSERT_NE(nullptr, popup);
  ASSERT_EQ(444, popup->getTag());
  // Two items raise 2 points to 4, one short of the 5 needed, so the button stays off and the
  // attack after use is 2, none. The third makes 2 + 3 = 5, and the full attack, 1, is announced
  // on the button.
  pick(popup, 1, 2);
  EXPECT_EQ(2, row->getSelectedItemCount());
  EXPECT_FALSE(positiveEnabled(popup)) << "2 + 2 < 5";
  EXPECT_EQ(2, row->getAttackAfterUse());
  pick(popup, 1, 1);
  EXPECT_TRUE(positiveEnabled(popup));
  EXPECT_EQ("全回復して\n６倍攻撃", buttonTexts(popup).at(0));
  EXPECT_EQ(1, row->getAttackAfterUse());

  // The neutral button clears the selection but keeps the popup open, so the next pick starts from
  // nothing. One full recovery is then enough where three of the other item were needed.
  popup->pressedNeutralButton();
  EXPECT_EQ(0, row->getSelectedItemCount());
  EXPECT_EQ("使用する", buttonTexts(popup).at(0));
  pick(popup, 0, 1);
  EXPECT_EQ(6, row->getSelectedItemId());
  EXPECT_TRUE(positiveEnabled(popup));
}

TEST_F(RaidRecoveryPopupTest, AnItemUseThatReachesTheNeedSendsTheAttackAndAShortOneSaysUsed) {
  saveParty({ 1 }, 1);
  own(7, 5);
  // Set before the item use, because the attack follows it without a further step of the test in
  // between.
  replyOk(RaidWork::kApiBossExecute, "\"thisTimeDamage\":10");
  // Normal attack from 0 points: one item, the answer gives 1 point, the attack goes out.
  Attack* row = nullptr;
  CCBPartsPopupMaster* popup = openFor(&row, 0, false);
  ASSERT_NE(nullptr, popup);
  pick(popup, 1, 1);
  EXPECT_EQ("回復して\n通常攻撃", buttonTexts(popup).at(0));
  replyOk(kItemUse, "\"resultValue\":1");
  popup->pressedPositiveButton();
  // One wait covers two requests in a row: the item use and the attack that its answer releases.
  answer();
  ASSERT_EQ(1u, sent(kItemUse));
  EXPECT_EQ(7, apitest::numberOf(bodyOf(pathOf(kItemUse)), "itemId"));
  EXPECT_EQ(1, row->getRaidPoint());
  ASSERT_EQ(1u, sent(RaidWork::kApiBossExecute)) << "no second tap";
  EXPECT_EQ("NORMAL", apitest::textOf(executeBody(), "attackType"));

  // Full attack from 2 points: three items picked, but the server leaves 4.
  settle();
  CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
  popup = openFor(&row, 2, true);
  ASSERT_NE(nullptr, popup);
  pick(popup, 1, 3);
  // resultValue is the new total, not a gain: the row then holds 4, not 2 + 4 = 6, although three
  // items should have made 5. As 4 is below the cost of the full attack, nothing is sent and the
  // popup just reports the use.
  replyOk(kItemUse, "\"resultValue\":4");
  popup->pressedPositiveButton();
  answer();
  EXPECT_EQ(2u, sent(kItemUse));
  EXPECT_EQ(4, row->getRaidPoint());
  // Marks count from 0, so mark 3 is the fourth point: the display follows the server's total as
  // well.
  EXPECT_TRUE(row->getRaidPointCell()->getMark(3)->isVisible());
  // Still the one attack from the first half of the test.
  EXPECT_EQ(1u, sent(RaidWork::kApiBossExecute));
  ASSERT_NE(nullptr, lastPopup());
  EXPECT_EQ("使用しました", messageOf(lastPopup()));
}

TEST_F(RaidRecoveryPopupTest, ARefusedOrLostItemUseSaysSoAndSendsNoAttack) {
  saveParty({ 1 }, 1);
  own(7, 5);
  struct Case {
    bool lost;
    const char* message;
  };
  // The refusal shows the server's own message, while the dropped connection brings none and gets
  // the client's text.
  const Case cases[] = { { false, "在庫がありません" }, { true, "通信エラーです。" } };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    CCDirector::sharedDirector()->getRunningScene()->removeAllChildren();
    if (c.lost) {
      m_server.setReply(pathOf(kItemUse), testsupport::LoopbackReply::dropped());
    } else {
      replyCode(kItemUse, 20001, "\"errorMessage\":\"在庫がありません\"");
    }
    Attack* row = nullptr;
    CCBPartsPopupMaster* popup = openFor(&row, 0, false);
    ASSERT_NE(nullptr, popup);
    pick(popup, 1, 1);
    popup->pressedPositiveButton();
    answer();
    ASSERT_NE(nullptr, lastPopup());
    EXPECT_EQ(c.message, messageOf(lastPopup()));
    // The points do not rise on the mere pick or send; without a good answer they stay at 0 and
    // the attack is held back.
    EXPECT_EQ(0, row->getRaidPoint());
    EXPECT_EQ(0u, sent(RaidWork::kApiBossExecute));
    settle();
  }
}

// ---- relief and navigation ----

TEST_F(RaidPreparationRowsTest, ReliefButtonsConfirmOrExplainByTheFlagsAndTheAnswerSetsThemAgain) {
  auto* row = shown(CCBPartsRaidCellPreparationReliefTwoButtons::createFromCCB());
  ASSERT_NE(nullptr, row);
  EXPECT_EQ(-100, row->getLeftButton()->getTouchPriority());
  EXPECT_EQ(-100, row->getRightButton()->getTouchPriority());
  // The first flag is for the request to everyone, the second for the one to the circle. A false
  // flag does not block its button: the tap still arrives and opens an explanation.
  row->setButtonEnable(true, false);
  tap(row->getRightButton());
  EXPECT_EQ("現在、援助依頼を送信できる\nサークルメンバーがいません。", messageOf(lastPopup()));
  // There is nothing to confirm, so no one is told when this popup closes.
  EXPECT_EQ(nullptr, lastPopup()->getDelegate());

  closePopups();
  tap(row->getLeftButton());
  CCBPartsPopupMaster* confirm = lastPopup();
  EXPECT_EQ("全体に救援要請を送りますか？", messageOf(confirm));
  EXPECT_EQ((std::vector<std::string> { "OK", "キャンセル" }), buttonTexts(confirm));
  // The reply holds the opposite of both flags set above, so the values read afterwards can come
  // from the answer alone.
  replyOk(RaidWork::kApiReliefrequestSend,
          "\"raidReliefStatusType\":1,\"reliefPossibleFlg\":false,\"reliefPossibleGuildFlg\":true");
  // The tap on the row has just opened the question; the request goes out with this confirmation.
  confirm->pressedPositiveButton();
  answer();
  ASSERT_EQ(1u, sent(RaidWork::kApiReliefrequestSend));
  CCDictionary* body = bodyOf(pathOf(RaidWork::kApiReliefrequestSend));
  // Type 2 is the request to everyone; the circle request in the next test sends 1.
  EXPECT_EQ(2, apitest::numberOf(body, "raidReliefType"));
  EXPECT_EQ(kPreparationBattle, apitest::numberOf(body, "raidBattleId"));
  EXPECT_EQ("全体に救援要請を送りました。", messageOf(lastPopup()));
  EXPECT_FALSE(row->isReliefPossible());
  EXPECT_TRUE(row->isGuildReliefPossible());

  closePopups();
  tap(row->getLeftButton());
  EXPECT_EQ("救援依頼の送信可能上限数\nに達しています。", messageOf(lastPopup())) << "the answer's flags hold now";
  // The count is still 1: the second tap explained the limit and sent nothing.
  EXPECT_EQ(1u, sent(RaidWork::kApiReliefrequestSend));
}

TEST_F(RaidPreparationRowsTest, ACircleRequestWithBothFlagsGoesToTheCircleAndANoTargetRefusalSaysSo) {
  auto* row = shown(CCBPartsRaidCellPreparationReliefTwoButtons::createFromCCB());
  ASSERT_NE(nullptr, row);
  // With both requests possible, the button tapped decides who is asked, not the flags.
  row->setButtonEnable(true, true);
  tap(row->getRightButton());
  EXPECT_EQ("サークルに救援要請を送りますか？", messageOf(lastPopup()));
  EXPECT_EQ(row, lastPopup()->getDelegate());
  // The server's "x" must not appear: for this code the row shows a text of its own.
  replyCode(RaidWork::kApiReliefrequestSend, 24008, "\"errorMessage\":\"x\"");
  lastPopup()->pressedPositiveButton();
  answer();
  EXPECT_EQ(1, apitest::numberOf(bodyOf(pathOf(RaidWork::kApiReliefrequestSend)), "raidReliefType"));
  EXPECT_EQ("対象となる人が見つかりませんでした。", messageOf(lastPopup()));
}

TEST_F(RaidPreparationRowsTest, TheNavigationRowLeadsToTheQuestOrItsSelectAndToTheBosses) {
  for (bool reverse : { false, true }) {
    SCOPED_TRACE(reverse);
    // The stored quest outlives the row, so the second round would otherwise start with quest 3
    // from the first.
    Data::GameDataManager::sharedManager()->clearRaidQuestGameData();
    auto* row = shown(CCBPartsRaidCellPreparationTwoButtons::createFromCCB(
        reverse ? CCBPartsRaidCellPreparationTwoButtons::kReverseLayoutName
                : CCBPartsRaidCellPreparationTwoButtons::kLayoutName));
    ASSERT_NE(nullptr, row);
    row->setReverse(reverse);
    EXPECT_EQ(-100, row->getLeftButton()->getTouchPriority());
    EXPECT_EQ(-100, row->getRightButton()->getTouchPriority());
    m_asked.clear();
    // Without a stored quest the left button leads to the quest select, 14004. Once quest 3 is
    // stored, the same button leads to the quest, 14005.
    tap(row->getLeftButton());
    Data::RaidQuestData quest;
    quest.raidQuestId = 3;
    Data::GameDataManager::sharedManager()->setRaidQuestGameData(&quest);
    tap(row->getLeftButton());
    tap(row->getRightButton());
    // The reverse side's scenes lie 500 higher, so 14004 becomes 14504.
    const int offset = reverse ? 500 : 0;
    EXPECT_EQ((std::vector<int> { 14004 + offset, 14005 + offset, 14006 + offset }), m_asked);
    row->setNewSpriteVisible(true);
    EXPECT_TRUE(row->getNewSprite()->isVisible());
  }
}

}  // namespace
}  // namespace raidtest
