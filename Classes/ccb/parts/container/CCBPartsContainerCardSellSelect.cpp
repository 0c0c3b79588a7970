// @file The grid of the player's cards for picking cards to sell.
#include "Classes/ccb/parts/container/CCBPartsContainerCardSellSelect.h"

#include <algorithm>

#include "Classes/Work/SellChecker.h"
#include "Classes/ccb/parts/container/CCBPartsContainerCardSellSelectDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardEvolution.h"
#include "data/work/CardDataWork.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCScene.h"
#include "platform/RunningScene.h"

// Keeps the sale choice as a number in each entry of m_records, where 0 means not chosen and the
// chosen cards count up from 1. Taps and the recommendation change these numbers, reload the table
// and then tell the delegate. The coin sum, the count, the warnings and the id list are worked out
// from the records on each call, so they cannot drift from what is chosen.
CCBPartsContainerCardSellSelect* CCBPartsContainerCardSellSelect::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerCardSellSelect>(parent, reader);
}

void CCBPartsContainerCardSellSelect::decorateTile(CCBPartsThumb* thumb, const ThumbRecord& record) {
  thumb->setNumberSprite(static_cast<unsigned int>(record.number));
}

// Gives 0 when nothing is chosen, so the first card picked gets number 1.
int CCBPartsContainerCardSellSelect::highestNumber() const {
  int highest = 0;
  for (const ThumbRecord& record : m_records) highest = std::max(highest, record.number);
  return highest;
}

void CCBPartsContainerCardSellSelect::toggle(ThumbRecord& record) {
  if (record.number == 0) {
    record.number = highestNumber() + 1;
    return;
  }
  // The number is kept before it is cleared because the loop closes the gap it leaves. With cards
  // numbered 1, 2, 3 and 4, dropping 2 turns 3 into 2 and 4 into 3, while 1 stays.
  const int dropped = record.number;
  record.number = 0;
  for (ThumbRecord& other : m_records) {
    if (other.number > dropped) --other.number;
  }
}

void CCBPartsContainerCardSellSelect::singleTapFromThumb(CCObject* sender) {
  auto* thumb = dynamic_cast<CCBPartsThumb*>(sender);
  if (!isShownTile(thumb)) return;
  ThumbRecord* record = recordOf(thumb->getUserCardId());
  if (!record || record->isDeckCard()) return;
  // A tap on a protected card does not change the choice. It brings up the tips popup, or nothing
  // once pressedCheck has stored true under the same key.
  if (thumb->isProtectVisible()) {
    if (CCUserDefault::sharedUserDefault()->getBoolForKey(kProtectTipsKey, false)) return;
    CCBPartsPopupMaster* popup = PopupUtil::naviCharaPopup(kProtectTips, nullptr, true, "今後表示しない", this);
    if (CCScene* scene = RunningScene::scene(); popup && scene) scene->addChild(popup);
    return;
  }
  toggle(*record);
  // Letting one card go can renumber others, so the table is reloaded and not just the tapped
  // tile.
  reloadTable(false);
  if (m_delegate) m_delegate->changedSellSelection();
}

void CCBPartsContainerCardSellSelect::longTapFromThumb(CCObject* sender) {
  auto* thumb = dynamic_cast<CCBPartsThumb*>(sender);
  if (!m_delegate || !isShownTile(thumb) || (getTableView() && getTableView()->isTouchMoved())) return;
  m_delegate->longTapSellThumb(thumb);
}

void CCBPartsContainerCardSellSelect::selectByRecommend() {
  // Earlier picks, also those made by hand, are cleared first, so the numbering can start again at
  // 1.
  for (ThumbRecord& record : m_records) record.number = 0;
  Data::CardDataWork cards;
  int next = 1;
  for (const IUserCard& card : m_cards) {
    ThumbRecord* record = recordOf(card.userCardId);
    if (!record || record->isDeckCard() || card.protectionFlg == 1) continue;
    MCardEvolution evolution;
    // A card whose evolution row cannot be read is passed over, just like one with a battle skill.
    if (!cards.getMCardEvolution(&evolution, card.cardId, card.limitBreakCount) || evolution.cardBattleSkillId != 0) {
      continue;
    }
    Work::SellWarning warning;
    // A failed check leaves the card out, since its warnings are then not known.
    if (!Work::SellChecker::checkWarning(card.userCardId, warning)) continue;
    if (warning.rareFlag || warning.backFlag || warning.partnerFlag) continue;
    record->number = next++;
  }
  reloadTable(true);
  if (m_delegate) m_delegate->changedSellSelection();
}

int CCBPartsContainerCardSellSelect::calcSumCoin() const {
  Data::CardDataWork cards;
  int sum = 0;
  for (const ThumbRecord& record : m_records) {
    MCard master;
    // A chosen card without a master row adds nothing to the sum.
    if (record.number != 0 && cards.getMCard(&master, record.cardId)) sum += master.soldPrice;
  }
  return sum;
}

int CCBPartsContainerCardSellSelect::getSelectedCount() const {
  return static_cast<int>(std::count_if(m_records.begin(), m_records.end(),
                                        [](const ThumbRecord& record) { return record.number != 0; }));
}

void CCBPartsContainerCardSellSelect::checkWarningFlag(Work::SellWarning* warning) const {
  if (!warning) return;
  for (const ThumbRecord& record : m_records) {
    if (record.number == 0) continue;
    Work::SellWarning one;
    Work::SellChecker::checkWarning(record.userCardId.c_str(), one);
    warning->merge(one);
  }
}

std::vector<std::string> CCBPartsContainerCardSellSelect::getSellUserCardIdList() const {
  std::vector<std::string> ids;
  // The outer loop over m_cards sets the order, not the numbers. If the third card was picked
  // first and the first card second, the ids still come out as first, then third.
  for (const IUserCard& card : m_cards) {
    for (const ThumbRecord& record : m_records) {
      if (record.number != 0 && record.userCardId == card.userCardId) ids.push_back(record.userCardId);
    }
  }
  return ids;
}

void CCBPartsContainerCardSellSelect::setSelectedUserCardList() const {
  Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
  Data::CardSelectTypeData select;
  // The stored data is read first and just its list is replaced, so whatever else it holds is
  // written back as it was.
  manager->getCardSelectTypeData(&select);
  select.selectedInfoList.clear();
  for (const ThumbRecord& record : m_records) {
    if (record.number != 0) select.selectedInfoList.push_back({ record.userCardId, record.number });
  }
  manager->setCardSelectTypeData(&select);
}

void CCBPartsContainerCardSellSelect::pressedCheck(bool checked) {
  CCUserDefault::sharedUserDefault()->setBoolForKey(kProtectTipsKey, checked);
  CCUserDefault::sharedUserDefault()->flush();
}
