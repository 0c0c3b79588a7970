// @file The wish work's rules over master data and the hand-over record: the current event, battle points, materials, bingo and roulette storing.
#include <algorithm>

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/WishWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/user/MyUserData.h"
#include "data/work/EventDataWork.h"
#include "data/work/ItemDataWork.h"
#include "data/work/WishDataWork.h"

namespace Work {

namespace {

// The game clock inside [start, end) of two server date texts (an empty text is time 0).
bool within(const char* start, const char* end) {
  return ZelvothTime::sharedTime()->betweenTime(ZelvothTime::getTimeFromAPIFormatJST(start),
                                                ZelvothTime::getTimeFromAPIFormatJST(end));
}

bool isWish(const MEvent& event) { return event.eventType == WishWork::kEventTypeWish; }

bool isPublicPeriod(const MEvent& event) {
  return within(event.publicStartDatetime, event.publicEndDatetime);
}

// An item with no row for this player counts as 0, the same as a row whose count is 0.
int ownedCount(int itemId) {
  IUserConsumeItem row;
  return Data::ItemDataWork().getIUserConsumeItem(&row, Data::MyUserData::getMyUserId(), itemId) ? row.count : 0;
}

// One item can have several expiring stocks, so their counts are added up; no stock gives 0.
int unexpiredCount(int itemId) {
  int count = 0;
  for (const IUserConsumeItemExpire& stock :
       Data::ItemDataWork().getIUserConsumeItemExpireListOverZero(Data::MyUserData::getMyUserId(), itemId)) {
    count += stock.count;
  }
  return count;
}

}  // namespace

int WishWork::getWishEventId() { return Data::EventDataWork().getPlayingOrPublicEventId(kEventTypeWish); }

bool WishWork::isEventPublic(int eventId) {
  for (const MEvent& event : Data::EventDataWork().getMEventListAll()) {
    // The first row with this id settles the answer: a disabled event is not public whatever its
    // dates say, and an unknown id falls through to false.
    if (event.eventId == eventId) return event.enableFlg != 0 && isPublicPeriod(event);
  }
  return false;
}

int WishWork::getPublicEndWishEventId() {
  for (const MEvent& event : Data::EventDataWork().getMEventListAll()) {
    // The window opens when play ends and closes when the public period ends, so an event still in
    // play is passed over.
    if (isWish(event) && within(event.endDatetime, event.publicEndDatetime)) return event.eventId;
  }
  return -1;
}

// An item 4 is worth five points, an item 5 one; the expiring stocks count only when the plain
// ones fall short.
bool WishWork::checkEnoughBpPosition() {
  // With 3 points, two of item 4 and one of item 5 the sum is 3 + 10 + 1 = 14, which falls short;
  // one expiring item 5 then brings it to 15.
  int points = MyUserWork().getNowPvpPoint() + 5 * ownedCount(kItemBattlePointFull) + ownedCount(kItemBattlePointOne);
  if (points >= kRequiredBattlePoints) return true;
  points += unexpiredCount(kItemBattlePointOne) + 5 * unexpiredCount(kItemBattlePointFull);
  return points >= kRequiredBattlePoints;
}

bool WishWork::isMaterial(int itemId) {
  const std::vector<MWishItem> items = Data::WishDataWork().getMWishItemListAll();
  return std::any_of(items.begin(), items.end(), [itemId](const MWishItem& item) { return item.itemId == itemId; });
}

void WishWork::getMessageListFromMemberHistory(const std::vector<WishGuildMemberHistory>& histories,
                                               std::vector<std::string>* lines) {
  // Lines are added behind whatever the list already holds; a null list is left alone.
  if (!lines) return;
  for (const WishGuildMemberHistory& history : histories) {
    lines->push_back(history.actionUserBean.name + "が" + history.history);
  }
}

void WishWork::updateWishBingo(const BingoInfo& bingo) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::WishGameData wish;
  data->getWishGameData(&wish);
  // The former state has to be saved before the new one overwrites it below. Going from sheet 2 to
  // sheet 3 leaves 2 as the previous state and sets the flag; a further answer for sheet 3 clears
  // the flag but keeps 2 as the previous state.
  if (bingo.bingoSheetCount != wish.currentBingo.bingoSheetCount) {
    wish.sheetChangedFlg = true;
    wish.previousBingo = wish.currentBingo;
  } else {
    wish.sheetChangedFlg = false;
  }
  // A count of -1 marks a state not learned yet. This check comes after the comparison because the
  // first answer also differs from -1 and would otherwise count as a change.
  if (wish.previousBingo.bingoSheetCount == -1) {
    wish.previousBingo = bingo;
    wish.sheetChangedFlg = false;
  }
  wish.currentBingo = bingo;
  data->setWishGameData(&wish);
}

void WishWork::updateWishRoulette(const RouletteInfo& roulette) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::WishGameData wish;
  // Unlike the bingo update, which stores a record even if the read found none, this one never
  // creates a record.
  if (!data->getWishGameData(&wish)) return;
  wish.rouletteInfo = roulette;
  data->setWishGameData(&wish);
}

}  // namespace Work
