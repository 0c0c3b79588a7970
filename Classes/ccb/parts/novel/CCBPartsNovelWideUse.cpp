// @file A one-shot story effect (such as an emotion mark) that plays a named timeline and then goes.
#include "Classes/ccb/parts/novel/CCBPartsNovelWideUse.h"

#include "Classes/ccb/parts/novel/CCBPartsNovelWideUseDelegate.h"

#include "Classes/core/Util.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

using namespace Zorvik::CCB::Parts;

CCBPartsNovelWideUse* CCBPartsNovelWideUse::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsNovelWideUse>(parent, reader);
}

CCBPartsNovelWideUse* CCBPartsNovelWideUse::createFromLayout(const char* layoutFile) {
  return dynamic_cast<CCBPartsNovelWideUse*>(
      Util::loadCustomParts("CCBPartsNovelWideUse", layoutFile, CCBPartsNovelWideUseBuilderLoader::loader()));
}

bool CCBPartsNovelWideUse::init() { return CCNode::init(); }

void CCBPartsNovelWideUse::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsNovelWideUse::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsNovelWideUse::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsNovelWideUse::onAssignCCBMemberVariable(CCObject* /*target*/, const char* /*name*/, CCNode* /*node*/) {
  return false;
}

void CCBPartsNovelWideUse::playAnimation(const char* name) {
  if (!m_animationManager || !name || !m_animationManager->hasSequenceNamed(name)) {
    engine::errorLine(engine::formatLine("CCBPartsNovelWideUse: no timeline \"%s\"", name ? name : ""));
    if (!m_delegate) removeFromParent();  // a kept effect stays
    return;
  }
  m_playing = name;
  m_animationManager->runAnimationsForSequenceNamed(name);
}

void CCBPartsNovelWideUse::completedAnimationSequenceNamed(const char* name) {
  if (m_delegate) {
    m_playing.clear();
    m_delegate->endWideUseAnimation(this, name ? name : "");
    return;
  }
  if (m_playing.empty() || !name || m_playing != name) return;
  m_playing.clear();
  // Removed by an action, outside the timeline's own step that reports the end.
  runAction(CCRemoveSelf::create());
}
