// @file The attack buttons of the guild-battle screen.
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleAttackButtons.h"

#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleAttackButtonsDelegate.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsGvgBattleAttackButtons";
// Indexed by eGvgAttackButtonAnimType, so the order must follow the enum: 0 is "onAll", 1 is
// "onSingle", 2 is "off". A new look needs an enum value, an entry here and a wider range check in
// playAnimation().
const char* const kTimelines[] = { "onAll", "onSingle", "off" };
}  // namespace

CCBPartsGvgBattleAttackButtons* CCBPartsGvgBattleAttackButtons::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgBattleAttackButtons>(parent, reader);
}

// The manager is kept without being retained, for the timelines that playAnimation() starts later.
void CCBPartsGvgBattleAttackButtons::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) m_animationManager = reader->getAnimationManager();
}

// Both names are answered for this node only. Any other target or name gives null, so a button
// renamed in the layout must be renamed here too.
SEL_CCControlHandler CCBPartsGvgBattleAttackButtons::onResolveCCBCCControlSelector(CCObject* target,
                                                                                   const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedAttack:")) return cccontrol_selector(&CCBPartsGvgBattleAttackButtons::pressedAttack);
  if (isMemberName(name, "pressedFullAttack:")) {
    return cccontrol_selector(&CCBPartsGvgBattleAttackButtons::pressedFullAttack);
  }
  return nullptr;
}

bool CCBPartsGvgBattleAttackButtons::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeHint_")) return bindMember(m_hint, node, kSource);
  return false;
}

void CCBPartsGvgBattleAttackButtons::playAnimation(int type) {
  // The check guards the table index below. A value such as -1 or 3 is logged and the buttons keep
  // their present look.
  if (type < eAnimOnAll || type > eAnimOff) {
    CCLog("Assert failed: %s playAnimation: unknown type %d", kSource, type);
    return;
  }
  PvpParts::runTimeline(m_animationManager, kTimelines[type]);
}

void CCBPartsGvgBattleAttackButtons::showHint(bool shown) {
  if (m_hint) m_hint->setVisible(shown);
}

// The press is passed on as it is: this part does not check which look is showing, so whether an
// attack may start is for the delegate to decide. The delegate's default handlers are empty.
void CCBPartsGvgBattleAttackButtons::pressedAttack(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->atkBtnClicked();
}

void CCBPartsGvgBattleAttackButtons::pressedFullAttack(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->fullAtkBtnClicked();
}
