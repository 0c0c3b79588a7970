// @file A timeline's frame keyframe.
#include "engine/layout/CCBSetSpriteFrame.h"

#include "engine/render/CCSpriteFrame.h"
#include "engine/scene/CCSprite.h"

// Holds one retained sprite frame and shows it on the action's target at each update. Creating and
// copying both go through initWithSpriteFrame, which takes the reference that the destructor gives
// back. The static apply does the showing and needs no action object.
CCBSetSpriteFrame::~CCBSetSpriteFrame() {
  CC_SAFE_RELEASE(m_pSpriteFrame);
}

CCBSetSpriteFrame* CCBSetSpriteFrame::create(CCObject* frame) {
  auto* action = new CCBSetSpriteFrame();
  // An object of another class becomes null here, and the action then shows nothing.
  action->initWithSpriteFrame(dynamic_cast<CCSpriteFrame*>(frame));
  action->autorelease();
  return action;
}

bool CCBSetSpriteFrame::initWithSpriteFrame(CCSpriteFrame* frame) {
  CC_SAFE_RETAIN(frame);
  CC_SAFE_RELEASE(m_pSpriteFrame);
  m_pSpriteFrame = frame;
  return true;
}

void CCBSetSpriteFrame::apply(CCNode* node, CCObject* frame) {
  auto* sprite = dynamic_cast<CCSprite*>(node);
  auto* spriteFrame = dynamic_cast<CCSpriteFrame*>(frame);
  if (sprite && spriteFrame) sprite->setDisplayFrame(spriteFrame);
}

CCObject* CCBSetSpriteFrame::copyWithZone(CCZone* zone) {
  CCBSetSpriteFrame* copy = engine::copyTarget<CCBSetSpriteFrame>(zone);
  // Carries the copy to the base class, which fills in this object instead of making its own.
  CCZone inner(copy);
  CCActionInstant::copyWithZone(&inner);
  copy->initWithSpriteFrame(m_pSpriteFrame);
  return copy;
}

void CCBSetSpriteFrame::update(float /*time*/) {
  apply(m_pTarget, m_pSpriteFrame);
}
