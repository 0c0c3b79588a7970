// @file The return-to-top button of the season lists.
#include "Classes/ccb/parts/pvpSeason/PvpSeasonReturnTopButton.h"

#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/ui/CCTableView.h"

namespace {
// Moves a list's button between a rest and a raised position, keeping no state of its own: the
// button's position and a tagged action tell whether a move is needed or under way.
constexpr float kEaseRate = 2;

void moveTo(CCNode* button, float y, float duration) {
  // A running move is never redirected, even when its target has become wrong; a later call has to
  // correct it.
  if (button->getPositionY() == y || button->getActionByTag(PvpSeasonReturnTopButton::kMoveActionTag)) return;
  CCAction* move =
      CCEaseInOut::create(CCMoveTo::create(duration, CCPoint(PvpSeasonReturnTopButton::kRestX, y)), kEaseRate);
  move->setTag(PvpSeasonReturnTopButton::kMoveActionTag);
  button->runAction(move);
}
}  // namespace

bool PvpSeasonReturnTopButton::follow(CCNode* button, float offsetY, float threshold) {
  if (!button) return false;
  const bool up = offsetY > threshold;
  // Raised means y = -16 + 50 = 34. The answer below is read after this call, so a move down that
  // has just begun still counts as on its way.
  moveTo(button, up ? kRestY + kRise : kRestY, kMoveTime);
  return up || button->getActionByTag(kMoveActionTag);
}

void PvpSeasonReturnTopButton::restWhileLoading(CCNode* button) {
  if (button) moveTo(button, kRestY, kLoadingMoveTime);
}

void PvpSeasonReturnTopButton::rest(CCNode* button) {
  if (!button) return;
  // Must come before the placement, or a move still running would shift the button again on the
  // next frame.
  button->stopActionByTag(kMoveActionTag);
  button->setPosition(CCPoint(kRestX, kRestY));
}

void PvpSeasonReturnTopButton::scrollToTop(CCTableView* table) {
  if (table) table->setContentOffsetInDuration(table->minContainerOffset(), kScrollTime);
}
