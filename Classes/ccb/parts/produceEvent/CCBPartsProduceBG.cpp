// @file The produce play's background.
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceBG.h"

#include <cstring>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/network/ResourceManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Draws the background picture and keeps its high-tension timeline going by restarting it at each
// end. playAnimation records the kind last started and whether the loop is wanted; the manager's
// completion callback reads that flag to replay or stop.
const char* const kSource = "Classes/ccb/parts/produceEvent/CCBPartsProduceBG";
// Indexed by Kind, so the order must match the enum.
const char* const kTimelines[2] = { "normal", "hitension" };

}  // namespace

CCBPartsProduceBG* CCBPartsProduceBG::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsProduceBG>(parent, reader);
}

CCBPartsProduceBG::~CCBPartsProduceBG() {
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

void CCBPartsProduceBG::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsProduceBG::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteBG")) return bindMember(m_sprite, node, kSource);
  return false;
}

void CCBPartsProduceBG::setBgImage(const char* file) {
  if (!m_sprite || !file || !*file) return;
  if (CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(file, true)) {
    Zorvik::CCB::Parts::setWholeTexture(m_sprite.get(), texture);
  }
}

void CCBPartsProduceBG::playAnimation(int kind) {
  if (kind != kNormal && kind != kHighTension) return;
  // Set before the repeat check: asking for high tension again after clearHighTension, while the
  // timeline still runs, resumes the loop without a restart.
  m_highTension = kind == kHighTension;
  if (kind == m_kind) return;
  m_kind = kind;
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kTimelines[kind]);
}

void CCBPartsProduceBG::completedAnimationSequenceNamed(const char* name) {
  if (!name || std::strcmp(name, kTimelines[kHighTension]) != 0) return;
  if (!m_highTension) {
    // No kind counts as playing now, so the next playAnimation starts even if it asks for high
    // tension again.
    m_kind = -1;
    return;
  }
  // Run directly, because playAnimation would return early on the unchanged m_kind.
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kTimelines[kHighTension]);
}
