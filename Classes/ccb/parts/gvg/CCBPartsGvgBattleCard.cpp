// @file A circle's card on the guild-battle screen.
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleCard.h"

#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleCardDelegate.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsGvgBattleCard";
// Shared by actionTimeline(), which builds the names, and timelineEnded(), which recognises them.
// The timelines in the layout must begin with the same text, or their end is not reported.
constexpr const char* kActionPrefix = "Action";
}  // namespace

CCBPartsGvgBattleCard* CCBPartsGvgBattleCard::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgBattleCard>(parent, reader);
}

// A node callback carries no number, so each text type has its own selector. Each one leads to a
// small wrapper that passes its index to teropText().
SEL_CallFuncN CCBPartsGvgBattleCard::onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "teropText0:")) return callfuncN_selector(&CCBPartsGvgBattleCard::teropText0);
  if (isMemberName(name, "teropText1:")) return callfuncN_selector(&CCBPartsGvgBattleCard::teropText1);
  if (isMemberName(name, "teropText2:")) return callfuncN_selector(&CCBPartsGvgBattleCard::teropText2);
  if (isMemberName(name, "teropText3:")) return callfuncN_selector(&CCBPartsGvgBattleCard::teropText3);
  if (isMemberName(name, "teropText4:")) return callfuncN_selector(&CCBPartsGvgBattleCard::teropText4);
  return nullptr;
}

bool CCBPartsGvgBattleCard::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteCard_")) return bindMember(m_card, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbNodeNeutral_")) return bindMember(m_neutral, node, kSource);
  return false;
}

void CCBPartsGvgBattleCard::setCardImage(int cardId, int limitBreakCount) {
  PvpParts::showCardImage(m_card.get(), cardId, limitBreakCount);
}

void CCBPartsGvgBattleCard::setName(const std::string& name) {
  if (m_name) m_name->setString(name.c_str());
}

// Only the neutral node is switched. The card image and the name stay as they were last set.
void CCBPartsGvgBattleCard::setNeutral(bool neutral) {
  if (m_neutral) m_neutral->setVisible(neutral);
}

// Group 2 and type 1 give "Action2_1". The numbers are not checked here, so the caller must pass a
// pair that the layout has a timeline for.
std::string CCBPartsGvgBattleCard::actionTimeline(int group, int type) {
  return kActionPrefix + std::to_string(group) + "_" + std::to_string(type);
}

void CCBPartsGvgBattleCard::playAction(int group, int type) { run(actionTimeline(group, type)); }

// rfind() with position 0 matches only at the start of the name, so "Action2_1" is reported and a
// timeline with another beginning is not. The delegate is not told which action ended, so it has
// to keep track of that itself.
void CCBPartsGvgBattleCard::timelineEnded(const std::string& name) {
  if (name.rfind(kActionPrefix, 0) != 0 || !m_delegate) return;
  m_delegate->animationSequenceEnd();
}

// The cast relies on the callback numbers 0 to 4 matching the order of eTeropTextType: 3, for
// example, is the resonance text. The side comes from setEnemy(), which should be called before an
// action plays, as it is false by default.
void CCBPartsGvgBattleCard::teropText(int type) {
  if (m_delegate) m_delegate->showTeropText(static_cast<CCBPartsGvgBattleCardDelegate::eTeropTextType>(type), m_enemy);
}
