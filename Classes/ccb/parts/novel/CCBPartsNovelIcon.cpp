// @file A small icon of the story's message window (the "next" and "auto" marks).
#include "Classes/ccb/parts/novel/CCBPartsNovelIcon.h"

#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

const char* const kSource = "Classes/ccb/parts/novel/CCBPartsNovelIcon";

}  // namespace

CCBPartsNovelIcon* CCBPartsNovelIcon::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsNovelIcon>(parent, reader);
}

bool CCBPartsNovelIcon::init() { return CCNode::init(); }

void CCBPartsNovelIcon::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCBAnimationManager* manager = reader ? reader->getAnimationManager() : nullptr;
  // Only the icon's own layout: an icon laid inline leaves its owner's timelines to the owner.
  if (!manager || (manager->getRootNode() && manager->getRootNode() != this)) return;
  manager->setDelegate(this);
}

SEL_MenuHandler CCBPartsNovelIcon::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsNovelIcon::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsNovelIcon::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteIcon")) return bindMember(m_spriteIcon, node, kSource);
  return false;
}

void CCBPartsNovelIcon::setOpacity(GLubyte opacity) {
  CCNode::setOpacity(opacity);
  if (m_spriteIcon) m_spriteIcon->setOpacity(opacity);
}
