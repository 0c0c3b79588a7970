// @file A timeline's frame keyframe: shows a sprite frame on the sprite it runs on.
#pragma once

#include "engine/actions/CCActionInstant.h"

class CCSpriteFrame;

class CCBSetSpriteFrame : public CCActionInstant {
 public:
  ~CCBSetSpriteFrame() override;
  // `frame` is the keyframe's value: a CCSpriteFrame, or null for a frame that did not load.
  static CCBSetSpriteFrame* create(CCObject* frame);
  bool initWithSpriteFrame(CCSpriteFrame* frame);
  // Shows the frame when the node is a sprite and the frame is one; otherwise does nothing.
  static void apply(CCNode* node, CCObject* frame);

  CCObject* copyWithZone(CCZone* zone) override;
  void update(float time) override;

 private:
  CCSpriteFrame* m_pSpriteFrame { nullptr };
};
