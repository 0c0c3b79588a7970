// @file The arrow mark shown over an interior being placed.
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorArrow.h"

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows an arrow whose image tells whether the interior can be placed. The reader hands over the
// animation manager and binds the sprite; the interior base then adds the arrow, calls
// startAnimation once and setArrowType on each edit mode change.
const char* const kSource = "CCBPartsVothInteriorArrow";
}  // namespace

CCBPartsVothInteriorArrow* CCBPartsVothInteriorArrow::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothInteriorArrow>(parent, reader);
}

CCBPartsVothInteriorArrow* CCBPartsVothInteriorArrow::createFromCCB() {
  // Null when loading fails or the root is another type; setArrow then goes without an arrow.
  return dynamic_cast<CCBPartsVothInteriorArrow*>(
      Util::loadCustomParts(kLayout, CCBPartsVothInteriorArrowBuilderLoader::loader()));
}

bool CCBPartsVothInteriorArrow::init() { return CCNode::init(); }

void CCBPartsVothInteriorArrow::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
}

SEL_MenuHandler CCBPartsVothInteriorArrow::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothInteriorArrow::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                             const char* /*name*/) {
  return nullptr;
}

bool CCBPartsVothInteriorArrow::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteArrow_")) return bindMember(m_arrow, node, kSource);
  return false;
}

void CCBPartsVothInteriorArrow::setArrowType(int type) {
  // An unbound sprite makes the call a no-op, and a type other than the two known ones keeps the
  // current image.
  if (!m_arrow) return;
  if (type == kArrowPlaceable) showLookedUpImage(m_arrow.get(), kPlaceableImage);
  if (type == kArrowNotPlaceable) showLookedUpImage(m_arrow.get(), kNotPlaceableImage);
}

void CCBPartsVothInteriorArrow::startAnimation() {
  // Without a reader at load time there is no manager, and the arrow simply stands still.
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Default Timeline");
}
