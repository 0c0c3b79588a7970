// @file What the stamp sheet of one card shows.
#include "Classes/ccb/scene/loginStamp/LoginStampSheet.h"

#include "Classes/Work/StampWork.h"
#include "data/master/stampcard/MStampcardSelectReward.h"
#include "data/work/StampcardDataWork.h"

namespace {

// The choice of a selection entry put into its day's reward (the picture stays); false when the
// choice has no reward row.
void applySelection(Work::StampReward& reward, const Work::StampcardSelect& entry) {
  MStampcardSelectReward row;
  if (!Data::StampcardDataWork().getMStampcardSelectReward(static_cast<unsigned int>(entry.selectRewardGroupId),
                                                           static_cast<unsigned int>(entry.selectNo), &row)) {
    return;
  }
  reward.kind = row.rewardType;
  reward.cardId = row.rewardId;
}

}  // namespace

int LoginStampSheet::cellCountFor(int maxCount) {
  // Seven to nine days match neither sheet and give 0, which isShowable turns down.
  if (maxCount >= kTenCells) return kTenCells;
  if (maxCount == 5 || maxCount == 6) return kFiveCells;
  return 0;
}

int LoginStampSheet::positionFor(int dayCount, int maxCount, bool loop) {
  // The day is handed back unclamped; isShowable rejects one past the card's last day.
  if (!loop) return dayCount;
  const int cells = maxCount <= 9 ? kFiveCells : kTenCells;
  // Day 12 on a five-cell sheet gives 12 % 5 = 2, the second cell; day 10 gives 0 and so cell 5.
  const int remainder = dayCount % cells;
  return remainder == 0 ? cells : remainder;
}

std::vector<Work::StampcardSelect> LoginStampSheet::selectionsWithin(const Work::StampCard& card, int maxCount) {
  std::vector<Work::StampcardSelect> within;
  for (const Work::StampcardSelect& entry : card.stampcardSelectList) {
    if (entry.dayCount >= 1 && entry.dayCount <= maxCount) within.push_back(entry);
  }
  return within;
}

LoginStampSheet LoginStampSheet::build(const Work::StampCard& card) {
  LoginStampSheet sheet;
  const int id = card.stampcardId;
  sheet.dayCount = card.dayCount;
  sheet.maxCount = Work::StampWork::getStampMaxCount(id);
  sheet.loop = Work::StampWork::isLoop(id, card.dayCount);
  const int days = sheet.maxCount;
  if (sheet.loop) {
    sheet.rewards.assign(static_cast<size_t>(days), Work::StampWork::getStampImagePath(id, days));
  } else {
    sheet.rewards = Work::StampWork::getStampImagePathList(id);
  }
  sheet.position = positionFor(card.dayCount, days, sheet.loop);
  if (isSelectLogin(card.stampcardType)) {
    // Bounded by the rewards really held, not by maxCount, so dayCount - 1 stays a valid index
    // even when the list is shorter than the card.
    for (const Work::StampcardSelect& entry : selectionsWithin(card, static_cast<int>(sheet.rewards.size()))) {
      applySelection(sheet.rewards[static_cast<size_t>(entry.dayCount - 1)], entry);
    }
  }
  // Everything below indexes rewards by position or takes its ends, so a sheet that fails the
  // check leaves with hasNext and completed both false.
  if (!sheet.isShowable()) return sheet;

  if (card.dayCount + 1 <= days) {
    // The position is 1-based and the list 0-based, so the same number points at the following
    // day: on day 3, rewards[3] is day 4.
    sheet.next = sheet.rewards[static_cast<size_t>(sheet.position)];
    sheet.hasNext = true;
  } else if (sheet.loop) {
    sheet.next = sheet.rewards.front();
    sheet.hasNext = true;
  } else {
    // A card that doesn't loop has used up its own days here; a following reward counts only when
    // it has a picture.
    const Work::StampReward following = Work::StampWork::getNextStampImagePath(id);
    if (!following.imagePath.empty()) {
      sheet.next = following;
      // Of the showable cards without a following picture, those of 6 or more than 10 days repeat
      // their last reward, and those of exactly 5 or 10 days are completed.
      sheet.hasNext = true;
    } else if (days == 6 || days > kTenCells) {
      sheet.next = sheet.rewards.back();
      sheet.hasNext = true;
    } else {
      sheet.completed = true;
    }
  }
  return sheet;
}

bool LoginStampSheet::isShowable() const {
  return cellCount() > 0 && position >= 1 && position <= maxCount &&
         static_cast<int>(rewards.size()) == maxCount;
}
