// @file A side's status panel on the replay field.
#include "Classes/ccb/parts/pvp/CCBPartsPvpStatusUser.h"

#include "Classes/ccb/parts/pvp/CCBPartsPvpStatusNum.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows a side's name and attack value and plays the panel's timelines. The digits are left to the
// nested number block, which gets the side, the value and the changes from here, while the panel
// runs its own timeline beside it and falls back to "Default" when one ends.
constexpr const char* kSource = "CCBPartsPvpStatusUser.cpp";
}

CCBPartsPvpStatusUser* CCBPartsPvpStatusUser::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsPvpStatusUser>(parent, reader);
}

void CCBPartsPvpStatusUser::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    // The reader needs this loader to build the nested number block.
    library->registerCCNodeLoader("CCBPartsPvpStatusNum", CCBPartsPvpStatusNumBuilderLoader::loader());
  }
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsPvpStatusUser::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbUserName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbPartsUserAttackPoint_")) return bindMember(m_number, node, kSource);
  return false;
}

void CCBPartsPvpStatusUser::completedAnimationSequenceNamed(const char* name) {
  // Without this test the end of "Default" would start "Default" again without end.
  if (PvpParts::sameName(name, "Default")) return;
  PvpParts::runTimeline(m_animationManager, "Default");
}

void CCBPartsPvpStatusUser::setName(const char* text) {
  if (m_name) m_name->setString(text ? text : "");
}

void CCBPartsPvpStatusUser::setEnemy(bool enemy) {
  m_enemy = enemy;
  // The number block picks its digit sheet when a value is set, so call this before
  // setAttackPoint.
  if (m_number) m_number->setEnemy(enemy);
}

void CCBPartsPvpStatusUser::setAttackPoint(long long value) {
  m_attackPoint = value;
  if (m_number) m_number->setAttackPoint(value);
}

void CCBPartsPvpStatusUser::playPlayerStatusAnimation(int type, long long delta) {
  if (type == kBonusDefault) {
    PvpParts::runTimeline(m_animationManager, "Default");
    return;
  }
  if (type != kBonusChange) return;
  // Only the change is animated; m_attackPoint and the attack digits stay as they are until
  // setAttackPoint is called with the new total.
  if (m_number) m_number->playAnimationAndPoint(delta);
  // 0 runs "bonus", which agrees with the number block's own choice of row.
  PvpParts::runTimeline(m_animationManager, delta < 0 ? "penalty" : "bonus");
}

void CCBPartsPvpStatusUser::playSatusUpdateAnimation(int type) {
  if (type == kStatusOpening) PvpParts::runTimeline(m_animationManager, "opening");
  if (type == kStatusLineUp) PvpParts::runTimeline(m_animationManager, "seiretu");
}
