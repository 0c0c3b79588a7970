// @file One die cube of a throw.
#include "Classes/ccb/parts/dice/animation/CCBPartsDiceCube.h"

#include "Classes/core/Util.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
constexpr const char* kSource = "Classes/ccb/parts/dice/animation/CCBPartsDiceCube";
}

CCBPartsDiceCube* CCBPartsDiceCube::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceCube>(parent, reader);
}

// The class name and loader are the same for each layout, only the layout name changes. The cast
// gives null when the loaded root is not a cube, so callers must check the result.
CCBPartsDiceCube* CCBPartsDiceCube::createFromCCB(const char* layout) {
  if (!layout) return nullptr;
  return dynamic_cast<CCBPartsDiceCube*>(Util::loadCustomParts("CCBPartsDiceCube", layout, CCBPartsDiceCubeBuilderLoader::loader()));
}

bool CCBPartsDiceCube::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteDiceCube_")) return bindMember(m_cube, node, kSource);
  return false;
}

void CCBPartsDiceCube::setDiceImageType(int type) {
  const char* frameName = nullptr;
  switch (type) {
    case kImageNormal: frameName = "event_sugoroku_normalDice_000.png"; break;
    case kImageSpecialEffect: frameName = "event_sugoroku_goldDice_000.png"; break;
    case kImageFixedValue: frameName = "event_sugoroku_tokkouDice_000.png"; break;
    // Leaving here, before the sheet is loaded, keeps the present face for an unknown type.
    default: return;
  }
  if (!m_cube) return;
  CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
  // The sheet has to be in the cache before a frame can be found by name. If the frame is still
  // not found, the sprite keeps the face it had.
  cache->addSpriteFramesWithFile(kSheet);
  if (CCSpriteFrame* frame = cache->spriteFrameByName(frameName)) m_cube->setDisplayFrame(frame);
}
