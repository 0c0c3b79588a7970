// @file The aura around a boss.
#include "Classes/ccb/parts/quest/CCBPartsQuestBossAura.h"

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Quest {

namespace {

// Binds three picture sprites from a layout, puts one texture on them and starts their shared idle
// timeline on request. The animation manager comes from the reader in onLoadCCB(), so
// playAnimation() does nothing before that call or when it ran without a reader.
const char* const kSource = "Classes/ccb/parts/quest/CCBPartsQuestBossAura";
const char* const kImageNames[CCBPartsQuestBossAura::kImageCount] = { "ccbBossImg1", "ccbBossImg2", "ccbBossImg3" };

}  // namespace

CCBPartsQuestBossAura::~CCBPartsQuestBossAura() = default;

CCBPartsQuestBossAura* CCBPartsQuestBossAura::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsQuestBossAura>(parent, reader);
}

void CCBPartsQuestBossAura::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
  // Finished timelines are reported to this node, whose handler is empty, so nothing here chains a
  // follow-up to "SceneIdle".
  if (m_animationManager) m_animationManager->setDelegate(this);
}

bool CCBPartsQuestBossAura::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int i = 0; i < kImageCount; ++i) {
    // The position in the name table picks the slot: "ccbBossImg2" is entry 1 and binds
    // m_bossImgs[1], which getBossImg(1) returns.
    if (isMemberName(name, kImageNames[i])) return bindMember(m_bossImgs[i], node, kSource);
  }
  return false;
}

void CCBPartsQuestBossAura::setBossImg(CCTexture2D* texture) {
  for (const auto& image : m_bossImgs) setWholeTexture(image.get(), texture);
}

void CCBPartsQuestBossAura::playAnimation() {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("SceneIdle");
}

CCSprite* CCBPartsQuestBossAura::getBossImg(int index) const {
  return index >= 0 && index < kImageCount ? m_bossImgs[index].get() : nullptr;
}

}  // namespace Quest
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
