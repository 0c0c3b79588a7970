// @file A mini character of a story: a small figure with a costume, a facing and gimmick timelines.
#include "Classes/ccb/parts/novel/CCBPartsNovelVothChara.h"

#include <cstdio>

#include "Classes/core/Util.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/render/CCTexture2D.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Builds file names from a figure id and a costume or voice number, swaps the sprite's texture
// accordingly and runs gimmick timelines. Id and costume are kept separately, and changing either
// rebuilds the image name through setCostume. A gimmick hands control to the animation manager,
// whose completion callback returns the figure to idle. The sprite and the manager come from the
// layout reader, so both are checked before use.
const char* const kSource = "Classes/ccb/parts/novel/CCBPartsNovelVothChara";

// The pattern must take exactly two ints. The result is copied into a string, so the local buffer
// does not escape; a longer text would be cut at 95 characters.
std::string numbered(const char* pattern, int first, int second) {
  char text[96];
  std::snprintf(text, sizeof text, pattern, first, second);
  return text;
}

}  // namespace

CCBPartsNovelVothChara* CCBPartsNovelVothChara::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsNovelVothChara>(parent, reader);
}

CCBPartsNovelVothChara* CCBPartsNovelVothChara::createFromCCB(int minivothId) {
  // The cast gives null both when loading fails and when the layout's root is of another class, so
  // one check covers the two cases.
  auto* chara = dynamic_cast<CCBPartsNovelVothChara*>(
      Util::loadCustomParts(kLayout, CCBPartsNovelVothCharaBuilderLoader::loader()));
  if (!chara) {
    CCLog("%s: cannot read the layout %s", kSource, kLayout);
    return nullptr;
  }
  chara->setMinivothId(minivothId);
  return chara;
}

bool CCBPartsNovelVothChara::init() { return CCNode::init(); }

void CCBPartsNovelVothChara::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsNovelVothChara::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsNovelVothChara::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                          const char* /*name*/) {
  return nullptr;
}

bool CCBPartsNovelVothChara::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteChara")) return bindMember(m_spriteChara, node, kSource);
  return false;
}

// The end of "idle" itself starts nothing here, so this callback does not restart it.
void CCBPartsNovelVothChara::completedAnimationSequenceNamed(const char* name) {
  // A gimmick plays once; the figure then stands idle again.
  if (name && std::string(name) != kIdle && hasTimeline(kIdle)) m_animationManager->runAnimationsForSequenceNamed(kIdle);
}

void CCBPartsNovelVothChara::setMinivothId(int minivothId) {
  m_minivothId = minivothId;
  // Reapplies the current costume under the new id: id 12 with the initial costume 0 loads
  // "minivoth_012_000.png".
  setCostume(m_costume);
}

void CCBPartsNovelVothChara::setCostume(int costume) {
  m_costume = costume;
  // The costume and file name are stored before the image is known to exist, so after a failed
  // load the getters report what was asked for, not what is on screen.
  m_imageFile = numbered("minivoth_%03d_%03d.png", m_minivothId, costume);
  CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(m_imageFile.c_str());
  if (!texture) {
    CCLog("%s: no image %s", kSource, m_imageFile.c_str());
    return;
  }
  if (m_spriteChara) {
    m_spriteChara->setTexture(texture);
    const CCSize& size = texture->getContentSize();
    // Changing the texture does not resize the sprite's visible rectangle, so without this a
    // costume of another size would be cropped or overrun.
    m_spriteChara->setTextureRect(CCRect(0, 0, size.width, size.height));
  }
}

void CCBPartsNovelVothChara::setDirection(int direction) {
  // Any value but 0 is stored as kFaceRight, so getDirection returns only the two constants. The
  // picture faces left and is mirrored for right.
  m_direction = direction == kFaceLeft ? kFaceLeft : kFaceRight;
  if (m_spriteChara) m_spriteChara->setFlipX(m_direction == kFaceRight);
}

bool CCBPartsNovelVothChara::playGimmick(int gimmick) {
  const std::string name = "gimmick_" + std::to_string(gimmick);
  if (!hasTimeline(name.c_str())) {
    CCLog("%s: no gimmick %d", kSource, gimmick);
    return false;
  }
  m_animationManager->runAnimationsForSequenceNamed(name.c_str());
  return true;
}

std::string CCBPartsNovelVothChara::voiceFile(int voiceId) const {
  return numbered("minivoth_%03d_%03d.hca", m_minivothId, voiceId);
}

const char* CCBPartsNovelVothChara::getRunningTimeline() const {
  return m_animationManager ? m_animationManager->getRunningSequenceName() : nullptr;
}

bool CCBPartsNovelVothChara::hasTimeline(const char* name) const {
  return m_animationManager && name && m_animationManager->hasSequenceNamed(name);
}
