// @file The consumable items a screen offers, and the item-use requests with their answers.
#include "Classes/Work/ItemWork.h"

#include "Classes/Work/UserRowStore.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "data/user/MyUserData.h"
#include "data/work/EventDataWork.h"
#include "data/work/ItemDataWork.h"
#include "engine/base/LogGuard.h"

namespace Work {

namespace {

// Categories beyond the mask's width are in no mask.
constexpr int kMaskBits = 31;

bool inMask(int categoryMask, int itemCategoryType) {
  if (itemCategoryType < 0 || itemCategoryType >= kMaskBits) return false;
  return (categoryMask & ItemWork::categoryBit(itemCategoryType)) != 0;
}

Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }

}  // namespace

// ---- reads ----

void ItemWork::initialize(int categoryMask, bool ownedOnly) {
  m_items.clear();
  m_userItems.clear();
  Data::ItemDataWork items;
  const int userId = Data::MyUserData::getMyUserId();
  for (const MConsumeItem& item : items.getMConsumeItemListAll()) {
    if (!inMask(categoryMask, item.itemCategoryType)) continue;
    IUserConsumeItem held;
    const bool holds = items.getIUserConsumeItem(&held, userId, item.itemId) && held.count > 0;
    if (ownedOnly && !holds) continue;
    m_items.push_back(item);
    if (holds) m_userItems.push_back(held);
  }
}

bool ItemWork::getMConsumeItem(MConsumeItem* out, unsigned int itemId) {
  if (!out) return false;
  return Data::ItemDataWork().getMConsumeItem(out, static_cast<int>(itemId));
}

bool ItemWork::getIUserConsumeItem(IUserConsumeItem* out, unsigned int userId, unsigned int itemId) {
  if (!out) return false;
  return Data::ItemDataWork().getIUserConsumeItem(out, static_cast<int>(userId), static_cast<int>(itemId));
}

bool ItemWork::isRareEventItem(int eventId, int itemId) {
  MEventItem row;
  return Data::EventDataWork().getMEventItem(eventId, itemId, &row) && row.eventItemType == kRareEventItemType;
}

// ---- requests ----

void ItemWork::setUsedItemId(unsigned int itemId, unsigned int count) {
  m_usedItemId = itemId;
  m_usedCount = count;
  m_hasUsedItem = true;
}

bool ItemWork::hasUsedItem() {
  if (m_hasUsedItem) return true;
  engine::assertFailed("no set itemId");
  // Nothing is sent, so the screen must not wait for an answer.
  if (WorkResponseDelegate* delegate = responseDelegate()) delegate->ApiConnectFailed();
  return false;
}

void ItemWork::ApiRequest(WorkResponseDelegate* delegate) {
  setResponseDelegate(delegate);
  if (!hasUsedItem()) return;
  send(kApiItemUse, generator()->createRequestDictionaryForUseritemUse(m_usedItemId, m_usedCount));
}

void ItemWork::ApiRequestItemUseNovel(unsigned int eventId, unsigned int novelId, WorkResponseDelegate* delegate) {
  setResponseDelegate(delegate);
  if (!hasUsedItem()) return;
  send(kApiItemUseNovel,
       generator()->createRequestDictionaryForUseritemUseNovel(m_usedItemId, m_usedCount, eventId, novelId));
}

// ---- answers ----

void ItemWork::storeUserRows(const AUserItemUseParam& use) {
  // Quest points come with the status; battle and raid points have no cached row of their own
  // and reach the screen as the answer's result value.
  if (use.hasUserStatus) UserRowStore::writeStatus(use.userStatus);
  if (use.hasUserMoney) UserRowStore::writeMoney(use.userMoney);
  for (const UserConsumeItem& item : use.userConsumeItemList) UserRowStore::writeConsumeItem(item);
  storeDiceRow(use);
}

void ItemWork::storeDiceRow(const AUserItemUseParam& use) {
  // Only a dice answer carries the row, and only a held dice record takes it: a quest or raid
  // item use leaves the dice record as it is.
  if (!use.hasUserDicegame) return;
  Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
  Data::DiceGameData dice;
  if (!manager->getDiceGameData(&dice)) return;
  dice.mapGet.userDicegame = use.userDicegame;
  manager->setDiceGameData(&dice);
}

void ItemWork::onAnswer(CCDictionary* answer) {
  WorkParameter::getAUserItemUseParamFromCCDictionary(answer, &m_useParam);
  if (getLastApiType() == kApiItemUseNovel) {
    WorkParameter::getAUserItemUseNovelParamFromCCDictionary(answer, &m_useNovelParam);
  }
  storeUserRows(m_useParam);
  m_hasUsedItem = false;
  if (WorkResponseDelegate* delegate = responseDelegate()) delegate->ApiConnectResponse();
}

}  // namespace Work
