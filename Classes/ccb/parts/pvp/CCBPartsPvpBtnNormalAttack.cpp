// @file The PvP event's normal-attack button.
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnNormalAttack.h"

#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnNormalAttackDelegate.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

// Reuses the battle-start button's whole drawing flow and replaces two steps of it: how the
// tooltip is shown and who hears the press.
CCBPartsPvpBtnNormalAttack* CCBPartsPvpBtnNormalAttack::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpBtnNormalAttack>(parent, reader);
}

CCBPartsPvpBtnNormalAttack* CCBPartsPvpBtnNormalAttack::createFromCCB() {
  return dynamic_cast<CCBPartsPvpBtnNormalAttack*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpBtnNormalAttackBuilderLoader::loader()));
}

// The text is set even when empty. With no wins left, type 1 hides the balloon but type 5 still
// shows it.
void CCBPartsPvpBtnNormalAttack::applyTooltip(const Work::PvpUser& status, int battleType, const std::string& text) {
  if (m_tooltip) m_tooltip->setString(text.c_str());
  setBaloonVisible(battleType != 1 || status.remainingPromotionWinRankCount >= 1);
}

// Uses this class's own m_delegate; the base class's is private and separate.
void CCBPartsPvpBtnNormalAttack::onPressed() {
  if (m_delegate) m_delegate->onPressedNormalAttack();
}
