// @file The steps left above the walking piece.
#include "Classes/ccb/parts/dice/animation/CCBPartsDiceMoveCount.h"

#include <string>

#include "Classes/ccb/parts/dice/animation/DiceThrowRules.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
constexpr const char* kSource = "Classes/ccb/parts/dice/animation/CCBPartsDiceMoveCount";
}

CCBPartsDiceMoveCount* CCBPartsDiceMoveCount::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceMoveCount>(parent, reader);
}

// Gives null when the loaded root is not this part, so the result needs a check.
CCBPartsDiceMoveCount* CCBPartsDiceMoveCount::createFromCCB() {
  return dynamic_cast<CCBPartsDiceMoveCount*>(
      Util::loadCustomParts(kLayout, CCBPartsDiceMoveCountBuilderLoader::loader()));
}

void CCBPartsDiceMoveCount::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // A null reader leaves the manager unset, and play() then does nothing.
  if (reader) m_animationManager = reader->getAnimationManager();
}

bool CCBPartsDiceMoveCount::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteMoveNumber_")) return bindMember(m_number, node, kSource);
  return false;
}

// Takes the number to be drawn, with the callers' offset already added. Without a bound sprite it
// returns before loading the sheet.
void CCBPartsDiceMoveCount::showNumber(int shown) {
  if (!m_number) return;
  CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
  cache->addSpriteFramesWithFile(kSheet);
  // remainFrame gives the name without its ending, which the lookup needs.
  const std::string name = DiceThrowRules::remainFrame(shown) + ".png";
  // An unknown number leaves the last picture in place.
  if (CCSpriteFrame* frame = cache->spriteFrameByName(name.c_str())) m_number->setDisplayFrame(frame);
}

void CCBPartsDiceMoveCount::play(const char* timeline) {
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(timeline);
}

// The picture is one higher than the argument: startMoveCount(3) shows 4, and 0 shows 1. The
// number is set before the timeline, so "moveIn" does not begin with the old one.
void CCBPartsDiceMoveCount::startMoveCount(int n) {
  showNumber(n + 1);
  play("moveIn");
}

// Uses the same offset of one as startMoveCount, so the two can follow each other without a jump.
// Playing "moveLoop" changes the number without repeating the entry.
void CCBPartsDiceMoveCount::updateMoveCount(int n) {
  showNumber(n + 1);
  play("moveLoop");
}

// The number is left alone, so the last one shown stays on the sprite during "moveOut".
void CCBPartsDiceMoveCount::endMoveCount() { play("moveOut"); }
