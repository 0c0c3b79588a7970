// @file The wish work's stored results on a fixture cache (quest step, treasure draw, rival battle, battle details copy) and its rules over master data.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/UserRowStore.h"
#include "Classes/Work/WishWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/local/OtherDataManager.h"
#include "data/master/wish/MWishItem.h"
#include "data/user/IUserConsumeItemExpire.h"
#include "data/user/MyUserData.h"
#include "data/work/ItemDataWork.h"
#include "tests/support/MasterRows.h"
#include "tests/wish/WishTestSupport.h"

namespace wishtest {
namespace {

using apitest::okReply;
using testsupport::LoopbackReply;
using Work::WishWork;

// Keeps the last battle result and how many came in. The count is needed because a second result
// overwrites the first. Callbacks other than the battle one stay with the inherited versions.
struct Heard : Work::WishWorkDelegate {
  Work::ApiWishQuestPvpExecuteParam battle;
  int battles { 0 };
  void callbackApiWishQuestPvpExecute(Work::ApiWishQuestPvpExecuteParam param) override {
    battle = param;
    ++battles;
  }
};

// Builds a stock of an item that runs out. The stock has its own itemId, and parentItemId names
// the item it stands for. expiresIn is in seconds from now, so a negative value gives a stock that
// has already expired.
IUserConsumeItemExpire expiring(int itemId, int parentItemId, int count, long expiresIn) {
  IUserConsumeItemExpire row {};
  row.userId = Data::MyUserData::getMyUserId();
  row.itemId = itemId;
  row.parentItemId = parentItemId;
  row.count = count;
  std::snprintf(row.expireDatetime, sizeof row.expireDatetime, "%s", at(expiresIn).c_str());
  return row;
}

// Returns -1 when there is no row, which keeps a missing stock apart from an emptied one, whose
// row remains with count 0.
int expiringCount(int itemId) {
  for (const IUserConsumeItemExpire& row : Data::ItemDataWork().getIUserConsumeItemExpireListAll()) {
    if (row.itemId == itemId) return row.count;
  }
  return -1;
}

class WishResultsTest : public WishTest {
 protected:
  void SetUp() override {
    WishTest::SetUp();
    m_work.setDelegate(&m_heard);
  }
  // Wraps the given members in a successful answer and leaves it standing for the path, so a later
  // request of the same kind gets it again unless it is replaced.
  void reply(int apiType, const std::string& members) {
    m_server.setReply(pathOf(apiType), LoopbackReply::json(okReply(members)));
  }
  static int coins() { return Work::UserRowStore::cachedMoney().coin; }
  // Reads the cached row, changes the coins and stores it back, so the other money columns keep
  // their values.
  static void setCoins(int coin) {
    IUserMoney money = Work::UserRowStore::cachedMoney();
    money.coin = coin;
    Work::UserRowStore::storeMoney(money);
  }

  Heard m_heard;
  WishWork m_work;
};

TEST_F(WishResultsTest, AQuestStepAddsOnlyAnItemDropAndALevelUpFillsTheBattlePoints) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  setItem(31, 5);
  struct Case {
    const char* members;
    int item31;
    int item32;  // -1: no row
    bool fullNow;
  };
  // The cases build on one another, so their order matters. Item 31 starts at 5 and becomes 5 + 2
  // = 7; item 32 has no row until the second case creates one with 2. The third drop has reward
  // type 2, which is not an item, so item 31 stays at 7 even though the id matches. Result type 2
  // is the level-up, the one case that fills the battle points.
  const std::vector<Case> cases = {
    { "\"resultType\":3,\"dropReward\":{\"count\":2,\"rewardType\":1,\"rewardId\":31}", 7, -1, false },
    { "\"resultType\":3,\"dropReward\":{\"count\":2,\"rewardType\":1,\"rewardId\":32}", 7, 2, false },
    { "\"resultType\":3,\"dropReward\":{\"count\":1,\"rewardType\":2,\"rewardId\":31}", 7, 2, false },
    { "\"resultType\":2", 7, 2, true },
    { "\"resultType\":1", 7, 2, false },
  };
  for (const Case& entry : cases) {
    // Put back before each step as a marker: still finding 12345 afterwards means that the step
    // left the recovery time alone.
    data->setPvpBpMaxRecoveryTime(12345);
    reply(WishWork::kApiWishQuestExecute,
          std::string(entry.members) + ",\"coin\":80,\"level\":12,\"maxVital\":30,\"maxVitalRecoveryTime\":\"" +
              at(600) + "\"");
    m_work.ApiRequestWishQuestExecute(7);
    pump(2);
    EXPECT_EQ(entry.item31, itemCount(31)) << entry.members;
    EXPECT_EQ(entry.item32, itemCount(32)) << entry.members;
    // Full battle points are expressed as a recovery time equal to the present moment.
    EXPECT_EQ(entry.fullNow ? ZelvothTime::sharedTime()->getNowTimeJST() : 12345, data->getPvpBpMaxRecoveryTime())
        << entry.members;
  }
  IUserConsumeItem dropped = Work::UserRowStore::cachedConsumeItem(32);
  EXPECT_EQ(0, dropped.useCount);
  // The reply's coin value is a total that replaces the cached one: five answers of 80 still leave
  // 80. The drop counts above are amounts to add.
  EXPECT_EQ(80, coins());
  EXPECT_EQ(30, Work::UserRowStore::cachedStatus().maxVital);
  EXPECT_EQ(at(600), Work::UserRowStore::cachedStatus().maxVitalRecoveryTime);
  EXPECT_EQ(12, Work::UserRowStore::cachedStatus().level);
}

TEST_F(WishResultsTest, ATreasureDrawStoresItemsAndCoinsAndTypeThreeKeepsTheBingo) {
  setCoins(100);
  setItem(31, 1);
  // Reward type 11 adds coins, 100 + 300 = 400, and type 1 adds items, 1 + 4 = 5. Type 2 shares
  // the id 31 but must not touch the item count.
  reply(WishWork::kApiWishQuestTreasureExecute,
        "\"rewardList\":[{\"rewardType\":11,\"rewardId\":0,\"count\":300},{\"rewardType\":1,\"rewardId\":31,\"count\":4},"
        "{\"rewardType\":2,\"rewardId\":31,\"count\":9}],\"bingoInfo\":{\"bingoSheetCount\":2},"
        "\"rouletteInfo\":{\"storedCount\":3}");
  m_work.ApiRequestWishQuestTreasureExecute(7, 1);
  pump(2);
  EXPECT_EQ(400, coins());
  EXPECT_EQ(5, itemCount(31)) << "the card reward changes no item";
  Data::WishGameData wish;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getWishGameData(&wish));
  EXPECT_EQ(2, wish.currentBingo.bingoSheetCount);
  EXPECT_EQ(3, wish.rouletteInfo.storedCount);

  // The reply still carries a new bingo and roulette, with values unlike the stored 2 and 3, so
  // the unchanged record proves that the execute type made the work ignore them.
  reply(WishWork::kApiWishQuestTreasureExecute,
        "\"rewardList\":[],\"bingoInfo\":{\"bingoSheetCount\":5},\"rouletteInfo\":{\"storedCount\":9}");
  m_work.ApiRequestWishQuestTreasureExecute(7, WishWork::kTreasureExecuteKeepBingo);
  pump(2);
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getWishGameData(&wish));
  EXPECT_EQ(2, wish.currentBingo.bingoSheetCount);
  EXPECT_EQ(3, wish.rouletteInfo.storedCount);
  EXPECT_EQ(400, coins());
}

TEST_F(WishResultsTest, AFinishedHuntEmptiesTheOpenedChests) {
  Data::OUserWishData* chests = Data::OtherDataManager::sharedManager()->getOUserWishData();
  // A locally saved chest row. Both requests below are for the same event, so the status in the
  // reply is what decides whether the row survives.
  OUserWishTreasureOpen opened {};
  opened.event_id = 7;
  opened.treasure_idx = 2;
  ASSERT_TRUE(chests->saveOUserWishTreasureOpen(opened));
  ASSERT_EQ(1u, chests->getOUserWishTreasureListAll().size());
  reply(WishWork::kApiWishQuestTreasureExecute, "\"wishQuestStatusType\":0");
  m_work.ApiRequestWishQuestTreasureExecute(7, 1);
  pump(2);
  EXPECT_EQ(1u, chests->getOUserWishTreasureListAll().size()) << "a hunt still running keeps them";
  reply(WishWork::kApiWishQuestTreasureExecute, "\"wishQuestStatusType\":1");
  m_work.ApiRequestWishQuestTreasureExecute(7, 1);
  pump(2);
  EXPECT_TRUE(chests->getOUserWishTreasureListAll().empty());
}

// Far enough ahead to stay unexpired once the answers have moved the game clock to their time.
constexpr long kLongAhead = 20L * 365 * 24 * 3600;

// Members of a battle answer, shaped for the checks below. The enemy's action and the player's
// action both carry a super-cooperation, so the sorting by side can be seen. The stock list names
// 105 and not 106, which shows what happens to a used stock that the server leaves out. The stock
// row carries the player's own user id.
std::string battleMembers(const std::string& fullAt) {
  return "\"pvpBattleType\":3,\"targetUserId\":55,\"win\":true,"
         "\"pvpUser\":{\"remainingOffensePoint\":3,\"offensePointMaxRecoveryDate\":\"" + fullAt + "\",\"pvpTicketSum\":9},"
         "\"pvpBattleTurnList\":[{\"pvpBattleActionList\":["
         "{\"enemy\":true,\"userCardId\":\"e1\",\"invocationSkill\":true,\"invocationSuperCooperationSkill\":true},"
         "{\"enemy\":false,\"userCardId\":\"p1\",\"invocationSupportSkill\":true,\"invocationSuperCooperationSkill\":true}]}],"
         "\"consumeItemList\":[{\"itemId\":5,\"count\":1,\"useCount\":2}],"
         "\"consumeItemExpireList\":[{\"userId\":" + std::to_string(Data::MyUserData::getMyUserId()) +
         ",\"itemId\":105,\"parentItemId\":5,\"count\":1,\"expireDatetime\":\"" + at(kLongAhead) + "\"}],"
         "\"normalGetCount\":4";
}

TEST_F(WishResultsTest, ARivalBattleStoresPointsItemsAndTheResultAndAnEscapeKeepsThePoints) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::ItemDataWork items;
  // Stocks 105 and 106 both stand for item 5, which the battle uses, and 107 stands for item 4,
  // which it does not.
  items.setIUserConsumeItemExpire(expiring(105, 5, 3, kLongAhead));
  items.setIUserConsumeItemExpire(expiring(106, 5, 2, kLongAhead));
  items.setIUserConsumeItemExpire(expiring(107, 4, 2, kLongAhead));
  setItem(5, 6);
  data->setPvpBp(1);
  const std::string fullAt = at(600);
  reply(WishWork::kApiWishQuestPvpExecute, battleMembers(fullAt));
  // The battle uses two of item 5. The work first empties the stocks of that item and then writes
  // the server's rows: 105 goes from 3 to 0 and then to 1, while 106 goes from 2 to 0 and stays
  // there. In the opposite order 105 would end at 0.
  m_work.ApiRequestWishQuestPvpExecute(7, 55, 1, { { 5, 2 } });
  pump(2);
  ASSERT_EQ(1, m_heard.battles);
  EXPECT_EQ(3, data->getPvpBp());
  EXPECT_EQ(ZelvothTime::getTimeFromAPIFormatJST(fullAt.c_str()), data->getPvpBpMaxRecoveryTime());
  EXPECT_EQ(9, Work::UserRowStore::cachedMoney().pvpTicket);
  EXPECT_EQ(1, itemCount(5)) << "the server's absolute count";
  EXPECT_EQ(1, expiringCount(105)) << "the server's remaining stock is written after the emptying";
  EXPECT_EQ(0, expiringCount(106)) << "a used stock the server no longer lists is empty";
  EXPECT_EQ(2, expiringCount(107)) << "another item's stock is untouched";
  // The enemy's super-cooperation is in the skill list but not in the player's list.
  ASSERT_EQ(1u, m_heard.battle.skillActionList.size());
  EXPECT_STREQ("e1", m_heard.battle.skillActionList[0].userCardId);
  ASSERT_EQ(1u, m_heard.battle.supportSkillActionList.size());
  ASSERT_EQ(1u, m_heard.battle.superCooperationSkillActionList.size());
  EXPECT_STREQ("p1", m_heard.battle.superCooperationSkillActionList[0].userCardId);
  Data::WishGameData wish;
  // The battle result goes to the delegate and also into the stored record, from which the battle
  // details copy is taken later.
  ASSERT_TRUE(data->getWishGameData(&wish));
  EXPECT_EQ(4, wish.pvpResult.normalGetCount);
  EXPECT_EQ(1u, wish.pvpResult.superCooperationSkillActionList.size());

  // The standing reply still offers 3 points and a new recovery time. Resetting both to other
  // values first shows that an escape skips them, although the delegate is still called.
  data->setPvpBp(1);
  data->setPvpBpMaxRecoveryTime(12345);
  m_work.ApiRequestWishQuestPvpExecute(7, 55, WishWork::kPvpExecuteEscape, {});
  pump(2);
  EXPECT_EQ(2, m_heard.battles);
  EXPECT_EQ(1, data->getPvpBp()) << "an escape leaves the battle points";
  EXPECT_EQ(12345, data->getPvpBpMaxRecoveryTime());
}

TEST_F(WishResultsTest, TheBattleDetailsCopyNeedsARecordAndTakesTheStoredBattleAndRival) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::PvpGameData before;
  // A marker scene id. It has to survive the first copy, which stops at the assert because there
  // is no wish record yet, and has to be gone after the second.
  before.returnSceneId = 77;
  data->setPvpGameData(&before);
  WishWork::copyWishGameDataToPvpGameData();
  EXPECT_TRUE(apitest::leaked("Assert failed: WishGameDataがまだ無い"));
  Data::PvpGameData pvp;
  ASSERT_TRUE(data->getPvpGameData(&pvp));
  EXPECT_EQ(77, pvp.returnSceneId) << "unchanged without a wish record";

  Data::WishGameData wish;
  wish.pvpTargetUser.userId = 55;
  wish.pvpResult.pvpBattleType = 3;
  wish.pvpResult.pvpUser.pvpTicketSum = 9;
  // The three lists get different sizes, 2, 1 and 3, so that a copy into the wrong list would be
  // noticed.
  wish.pvpResult.pvpBattleTurnList.resize(2);
  wish.pvpResult.cooperationSkillActionList.resize(1);
  wish.pvpResult.targetCooperationSkillActionList.resize(3);
  data->setWishGameData(&wish);
  WishWork::copyWishGameDataToPvpGameData();
  ASSERT_TRUE(data->getPvpGameData(&pvp));
  // The copy starts from a new battle record and does not merge into the old one, so 77 gives way
  // to -1.
  EXPECT_EQ(-1, pvp.returnSceneId) << "a fresh record";
  EXPECT_EQ(55, pvp.targetUser.userId);
  EXPECT_EQ(3, pvp.battleData.pvpBattleType);
  EXPECT_EQ(9, pvp.battleData.pvpUser.pvpTicketSum);
  EXPECT_EQ(2u, pvp.battleData.pvpBattleTurnList.size());
  EXPECT_EQ(1u, pvp.battleData.cooperationSkillActionList.size());
  EXPECT_EQ(3u, pvp.battleData.targetCooperationSkillActionList.size());
}

// The event table is read once and kept, so each test inserts its rows before the first look.
TEST_F(WishResultsTest, WithoutAWishEventThereIsNoCurrentOne) {
  MEvent raid = wishEvent(51, true, -60, 3600, -60, 7200);
  // The raid is in play right now and has its flag set, so its event type is the one reason it is
  // passed over.
  raid.eventType = 5;
  testsupport::insertRow(raid);
  EXPECT_EQ(-1, WishWork::getWishEventId());
  EXPECT_EQ(-1, WishWork::getPublicEndWishEventId());
}

TEST_F(WishResultsTest, AnEventOnlyInItsPublicPeriodIsCurrentWhateverItsFlag) {
  // Play ended an hour ago, but the public period runs for another hour. The flag is off:
  // getWishEventId does not ask for it, isEventPublic does.
  testsupport::insertRow(wishEvent(50, false, -7200, -3600, -7200, 3600));
  MEvent raid = wishEvent(51, true, -60, 3600, -60, 7200);
  raid.eventType = 5;
  testsupport::insertRow(raid);
  EXPECT_EQ(50, WishWork::getWishEventId());
  EXPECT_FALSE(WishWork::isEventPublic(50)) << "public needs the flag";
  EXPECT_EQ(50, WishWork::getPublicEndWishEventId());
}

TEST_F(WishResultsTest, ThePlayingEventComesBeforeAPublicOne) {
  // The event that is merely public goes in first, so taking the first match in table order would
  // return 50 instead of 52.
  testsupport::insertRow(wishEvent(50, false, -7200, -3600, -7200, 3600));
  testsupport::insertRow(wishEvent(52, true, -60, 3600, -60, 7200));
  EXPECT_EQ(52, WishWork::getWishEventId());
  EXPECT_TRUE(WishWork::isEventPublic(52));
  EXPECT_FALSE(WishWork::isEventPublic(99));
}

TEST_F(WishResultsTest, APeriodEndingNowDoesNotContainNow) {
  // The end offset 0 puts both ends exactly at now. Ends are exclusive, so the event is already
  // over at that moment.
  testsupport::insertRow(wishEvent(60, true, -3600, 0, -3600, 0));
  EXPECT_EQ(-1, WishWork::getWishEventId());
  EXPECT_FALSE(WishWork::isEventPublic(60));
  EXPECT_EQ(-1, WishWork::getPublicEndWishEventId());
}

TEST_F(WishResultsTest, APlayPeriodEndingNowLeavesTheEventInItsAfterPeriod) {
  // The public end is one second later than the play end, the smallest gap that still leaves the
  // event current at now.
  testsupport::insertRow(wishEvent(61, true, -3600, 0, -3600, 1));
  EXPECT_EQ(61, WishWork::getWishEventId()) << "only its public period holds now";
  EXPECT_EQ(61, WishWork::getPublicEndWishEventId());
}

TEST_F(WishResultsTest, FifteenBattlePointsAllowARivalBattleCountingUnexpiredStocksLast) {
  // A maximum of 2 points, already full. An item 4 counts for 5 points and an item 5 for 1, so 2 +
  // 2 x 5 + 3 x 1 = 15 just reaches the limit, and one item 5 fewer gives 14.
  setConfig("PVP_OFFENSE_MAX_POINT", "2");
  Data::GameDataManager::sharedManager()->setPvpBpMaxRecoveryTime(0);  // full: 2 points
  setItem(4, 2);
  setItem(5, 3);
  EXPECT_TRUE(WishWork::checkEnoughBpPosition()) << "2 + 10 + 3";
  setItem(5, 2);
  EXPECT_FALSE(WishWork::checkEnoughBpPosition()) << "14";
  Data::ItemDataWork items;
  // From 14 points, a stock of one item 5 that ran out a minute ago adds nothing, while the one
  // below with an hour left adds the single point that makes 15.
  items.setIUserConsumeItemExpire(expiring(205, 5, 1, -60));
  EXPECT_FALSE(WishWork::checkEnoughBpPosition()) << "an expired stock does not count";
  items.setIUserConsumeItemExpire(expiring(206, 5, 1, 3600));
  EXPECT_TRUE(WishWork::checkEnoughBpPosition());
}

TEST_F(WishResultsTest, MaterialsAndMemberLines) {
  MWishItem material {};
  material.itemId = 31;
  testsupport::insertRow(material);
  EXPECT_TRUE(WishWork::isMaterial(31));
  EXPECT_FALSE(WishWork::isMaterial(32));

  std::vector<Work::WishGuildMemberHistory> histories(2);
  histories[0].actionUserBean.name = "ミナ";
  histories[0].history = "宝箱を開けました";
  histories[1].actionUserBean.name = "ソラ";
  histories[1].history = "ビンゴしました";
  // The list starts with a line of its own to show that the call appends and does not clear. Each
  // new line is the member's name, the particle が and the history text, in the order of the
  // histories.
  std::vector<std::string> lines { "前の行" };
  WishWork::getMessageListFromMemberHistory(histories, &lines);
  EXPECT_EQ((std::vector<std::string> { "前の行", "ミナが宝箱を開けました", "ソラがビンゴしました" }), lines);
}

}  // namespace
}  // namespace wishtest
