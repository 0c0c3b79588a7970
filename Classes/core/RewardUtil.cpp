// @file Display name and picture of a reward of any kind.
#include "Classes/core/RewardUtil.h"

#include "data/master/MDataManager.h"
#include "data/master/card/MCardData.h"
#include "data/master/event/MEventData.h"
#include "data/master/item/MItemData.h"
#include "data/master/user/MUserData.h"

namespace {

// Turns a reward's kind and id into a name and picture, and picks the medals to show from an
// event's rewards. getRewardItem tries a fixed table first and scans a master table only for the
// item, card and badge kinds, so a kind listed in the fixed table never reaches the switch. An id
// with no matching row ends in an empty record, not an error. createRewardMedalList works apart
// from that lookup, on the event items alone.
struct FixedReward {
  int rewardType;
  const char* name;
  const char* thumbnailPath;
};

// Kinds shown the same whatever their id.
constexpr FixedReward kFixedRewards[] = {
  { 10, "ゴールド", "item_gold_100.jpg" },
  { 11, "コイン", "item_coin_1.jpg" },
  { 12, "引換券", "item_coupon_1.jpg" },
  { 13, "ガチャpt", "item_gachap_1.jpg" },
  { 14, "キズナpt", "item_kizuna_1.jpg" },
  { 15, "クエP", "item_queppotion_full_1.jpg" },
  { 16, "バトルポイント", "item_bppotion_full_1.jpg" },
  { 17, "メダル", "item_medal_1.jpg" },
  { 20, "レイド討伐貢献ポイント", "item_rankingpt_raid_1.jpg" },
  { 40, "チップ", "item_medal_1.jpg" },
  { 61, "寮枠拡張", "item_warehouse_1.jpg" },
  { 94, "ミニコイン", "item_minivoth_coin_1.jpg" },
  { 95, "ミニキャラメダル", "item_minivoth_medal_1.jpg" },
  { 999, "お助け貢献ポイント", "item_rankingpt_rescue_1.jpg" },
};

RewardUtil::Reward consumeItemReward(int itemId) {
  for (const MConsumeItem* row : Data::MDataManager::sharedManager()->getMItemData()->getMConsumeItemList()) {
    if (row->itemId == itemId) return { row->name, row->imagePath };
  }
  return {};
}

// The card's first form (limit-break count 0).
RewardUtil::Reward cardReward(int cardId) {
  // The list has rows for several limit-break counts, so the id alone does not settle the match.
  for (const MCardEvolution* row : Data::MDataManager::sharedManager()->getMCardData()->getMCardEvolutionListAll()) {
    if (row->cardId == cardId && row->limitBreakCount == 0) return { row->name, row->iconImagePath };
  }
  return {};
}

RewardUtil::Reward badgeReward(int badgeId) {
  for (const MBadge* row : Data::MDataManager::sharedManager()->getMUserData()->getMBadgeListAll()) {
    if (row->badgeId == badgeId) return { row->badgeName, row->badgeImagePath };
  }
  return {};
}

}  // namespace

RewardUtil::Reward RewardUtil::getRewardItem(int rewardType, int rewardId, int /*extra*/) {
  for (const FixedReward& fixed : kFixedRewards) {
    if (fixed.rewardType == rewardType) return { fixed.name, fixed.thumbnailPath };
  }
  switch (rewardType) {
    case REWARD_TYPE_CONSUME_ITEM: return consumeItemReward(rewardId);
    case REWARD_TYPE_CARD: return cardReward(rewardId);
    case REWARD_TYPE_BADGE: return badgeReward(rewardId);
    // The mini-room character, item and interior (91 to 93) are named from the mini-room master
    // tables here once they are loaded.
    default: return {};
  }
}

// Works in two passes: the first joins event items and rewards by id, the second picks at most one
// medal per kind.
std::vector<RewardUtil::RewardMedalData> RewardUtil::createRewardMedalList(const std::vector<Work::Reward>& rewards) {
  std::vector<RewardMedalData> kept;
  // The master rows form the outer loop, so the order of `rewards` does not affect the order of
  // `kept`.
  for (const MEventItem* row : Data::MDataManager::sharedManager()->getMEventData()->getMEventItemListAll()) {
    for (const Work::Reward& reward : rewards) {
      if (reward.rewardId != row->itemId) continue;
      kept.push_back({ *row, reward.count });
      // One medal per row: if an id comes twice, with counts 3 and 2, the medal shows 3.
      break;
    }
  }
  std::vector<RewardMedalData> medals;
  // The order of this list is the order of the result: kept kinds 1, 2, 2 give the first 2, then
  // the 1.
  for (int type : { 2, 1 }) {
    for (const RewardMedalData& medal : kept) {
      if (medal.item.eventItemType != type) continue;
      medals.push_back(medal);
      break;
    }
  }
  return medals;
}
