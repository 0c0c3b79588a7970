// @file The PvP event's full-attack button.
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnFullAttack.h"

#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnFullAttackDelegate.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"

// Draws the full-attack button from the battle points alone, without any status or promotion text.
// InitializeData takes the points from the record on entering, updatePvpPoint takes them from the
// caller, and both pass them to draw. A press is handed to the delegate, if one is set.
CCBPartsPvpBtnFullAttack* CCBPartsPvpBtnFullAttack::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpBtnFullAttack>(parent, reader);
}

CCBPartsPvpBtnFullAttack* CCBPartsPvpBtnFullAttack::createFromCCB() {
  return dynamic_cast<CCBPartsPvpBtnFullAttack*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpBtnFullAttackBuilderLoader::loader()));
}

void CCBPartsPvpBtnFullAttack::onEnter() {
  CCBPartsPvpBattleButtonBase::onEnter();
  InitializeData();
}

void CCBPartsPvpBtnFullAttack::InitializeData() {
  Data::PvpGameData record;
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  draw(record.topData.pvpUser.remainingOffensePoint);
}

// Draws from the argument rather than reading the record again.
void CCBPartsPvpBtnFullAttack::updatePvpPoint(int bp) {
  storeRemainingPoint(bp);
  draw(bp);
}

// The balloon does not depend on the points; only the on/off state does: 4 points give off, 5 give
// on.
void CCBPartsPvpBtnFullAttack::draw(int bp) {
  setBaloonVisible(true);
  runOnOff(bp >= kFullAttackPoints);
}

void CCBPartsPvpBtnFullAttack::onPressed() {
  if (m_delegate) m_delegate->onPressedFullAttack();
}
