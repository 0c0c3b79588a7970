// @file A part that only plays the timelines of its layout.
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"

#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

using namespace Zorvik::CCB::Parts;

// Runs layout timelines by name and reports their end to a delegate. onLoadCCB takes the reader's
// animation manager and registers the part with it, which is what brings
// completedAnimationSequenceNamed about. Call-function keyframes take a separate path through
// actionCallback, which just records that it ran.
CCBPartsBasicAnim::~CCBPartsBasicAnim() { m_delegate = nullptr; }

CCBPartsBasicAnim* CCBPartsBasicAnim::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsBasicAnim>(parent, reader);
}

CCBPartsBasicAnim* CCBPartsBasicAnim::createFromCCB() {
  // The cast gives null when nothing was loaded or the layout's root is another type, so callers
  // have to check.
  return dynamic_cast<CCBPartsBasicAnim*>(Util::loadCustomParts("CCBPartsBasicAnim", CCBPartsBasicAnimBuilderLoader::loader()));
}

bool CCBPartsBasicAnim::init() { return CCNode::init(); }

void CCBPartsBasicAnim::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsBasicAnim::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsBasicAnim::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }

SEL_CallFuncN CCBPartsBasicAnim::onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "actionCallback:")) return nullptr;
  return callfuncN_selector(&CCBPartsBasicAnim::actionCallback);
}

bool CCBPartsBasicAnim::onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) { return false; }

void CCBPartsBasicAnim::completedAnimationSequenceNamed(const char* name) {
  // The part passes itself along, so one owner can tell several parts apart. It stays visible
  // after the end; hiding it is left to the owner.
  if (m_delegate) m_delegate->onCCBPartsBasicAnimCompleted(this, name);
}

void CCBPartsBasicAnim::playAnimation(const char* name) {
  // Comes before the checks, so a null name or a missing manager still shows the part.
  setVisible(true);
  if (m_animationManager && name) m_animationManager->runAnimationsForSequenceNamed(name);
}

// The text is not cleared afterwards, so it tells that a keyframe has fired, not how often.
void CCBPartsBasicAnim::actionCallback(CCNode* /*sender*/) { m_lastCallback = "actionCallback:"; }
