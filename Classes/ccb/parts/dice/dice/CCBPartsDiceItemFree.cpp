// @file The free die of a dice challenge.
#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemFree.h"

#include "Classes/core/Util.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

// Creates the free die and gives the shared base its cube and its kind, which makes a click throw
// without a stock check.
CCBPartsDiceItemFree* CCBPartsDiceItemFree::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceItemFree>(parent, reader);
}

CCBPartsDiceItemFree* CCBPartsDiceItemFree::createFromCCB() {
  return dynamic_cast<CCBPartsDiceItemFree*>(Util::loadCustomParts(kLayout, CCBPartsDiceItemFreeBuilderLoader::loader()));
}

bool CCBPartsDiceItemFree::assignMember(const char* name, CCNode* node) {
  if (isMemberName(name, "ccbSpriteDiceCube_")) return bindMember(m_cube, node, source());
  return false;
}

void CCBPartsDiceItemFree::onEnter() {
  CCBPartsDiceItemBase::onEnter();
  setDiceType(kDiceTypeFree);
  // Remembered before any swipe can lift the cube, because onRelease puts it back at exactly this
  // point.
  if (m_cube) m_cubeRest = m_cube->getPosition();
}
