// @file The school map's progress badge.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapProgressIcon.h"

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/Util.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows a single badge sprite whose image, anchor, opacity and fade callers can set. The layout
// reader binds the sprite and supplies the animation manager; until then the setters and the loop
// do nothing, so calls on an unbound badge have no effect.
const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapProgressIcon";

}  // namespace

CCBPartsSchoolMapProgressIcon* CCBPartsSchoolMapProgressIcon::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolMapProgressIcon>(parent, reader);
}

// Gives null when loading fails or the root node is of another type, so callers have to check.
CCBPartsSchoolMapProgressIcon* CCBPartsSchoolMapProgressIcon::createFromCCB() {
  return dynamic_cast<CCBPartsSchoolMapProgressIcon*>(
      Util::loadCustomParts(kLayout, CCBPartsSchoolMapProgressIconBuilderLoader::loader()));
}

void CCBPartsSchoolMapProgressIcon::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) m_animationManager = reader->getAnimationManager();
}

SEL_MenuHandler CCBPartsSchoolMapProgressIcon::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSchoolMapProgressIcon::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                                  const char* /*name*/) {
  return nullptr;
}

// Only the sprite is bound. Other names and other targets give false.
bool CCBPartsSchoolMapProgressIcon::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteProgressIcon")) return bindMember(m_icon, node, kSource);
  return false;
}

void CCBPartsSchoolMapProgressIcon::setIcon() { setImage(kRewardBadge); }

// A null name or an unbound sprite leaves the current image as it is.
void CCBPartsSchoolMapProgressIcon::setImage(const char* name) {
  if (m_icon && name) Zorvik::CCB::Parts::showLookedUpImage(m_icon.get(), name);
}

void CCBPartsSchoolMapProgressIcon::setImageAnchorPoint(const CCPoint& point) {
  if (m_icon) m_icon->setAnchorPoint(point);
}

// Does not stop a running fade, which goes on writing its own opacity. Use setFade to replace one.
void CCBPartsSchoolMapProgressIcon::setOpacity(unsigned char opacity) {
  if (m_icon) m_icon->setOpacity(opacity);
}

void CCBPartsSchoolMapProgressIcon::setFade(unsigned char opacity, float seconds) {
  if (!m_icon) return;
  // Two fades at once would both write the opacity, so the former one is stopped first. This also
  // ends other actions on the sprite.
  m_icon->stopAllActions();
  // The fade starts from the present opacity: from 200, setFade(0, 0.5f) passes 100 after a
  // quarter of a second.
  m_icon->runAction(CCFadeTo::create(seconds, opacity));
}

void CCBPartsSchoolMapProgressIcon::playLoop2Animation() {
  // The timeline is optional; a layout without it keeps the badge still.
  if (m_animationManager && m_animationManager->hasSequenceNamed(kLoop2)) {
    m_animationManager->runAnimationsForSequenceNamed(kLoop2);
  }
}
