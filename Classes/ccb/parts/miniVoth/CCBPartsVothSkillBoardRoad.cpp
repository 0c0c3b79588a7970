// @file The road from a releasable stone to the stone before it.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoardRoad.h"

#include "Classes/core/Util.h"
#include "engine/ui/CCScale9Sprite.h"

using namespace Zorvik::CCB::Parts;

// Loads the road picture from its layout and stretches it to the distance between two stones; the
// caller sets the length and the rotation after loading.
CCBPartsVothSkillBoardRoad* CCBPartsVothSkillBoardRoad::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothSkillBoardRoad>(parent, reader);
}

CCBPartsVothSkillBoardRoad* CCBPartsVothSkillBoardRoad::createFromCCB() {
  return dynamic_cast<CCBPartsVothSkillBoardRoad*>(
      Util::loadCustomParts(kLayout, CCBPartsVothSkillBoardRoadBuilderLoader::loader()));
}

bool CCBPartsVothSkillBoardRoad::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbScaleSpriteBg_")) return bindMember(m_background, node, kLayout);
  return false;
}

void CCBPartsVothSkillBoardRoad::setScaleSpriteWidth(float length) {
  if (!m_background) return;
  // The width is read back from the sprite, so the layout decides it: a 12 by 30 picture given a
  // length of 70 becomes 12 by 70.
  m_background->setContentSize(CCSize(m_background->getContentSize().width, length));
}
