// @file The frame of a popup: the sprite that zooms, and that keeps touches on its border from
// reaching what lies under the popup's content area.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/input/CCTouchDelegate.h"
#include "engine/layout/CCSpriteLoader.h"
#include "engine/scene/CCSprite.h"

// While on screen it listens at the popup frame priority and claims the touches that start on the
// frame outside its inside rectangle (the content area, in the frame's own coordinates), so a
// touch on the border scrolls nothing; touches inside pass on to the content.
class CCBPartsPopupFrameSprite : public CCSprite, public CCTouchDelegate {
 public:
  ~CCBPartsPopupFrameSprite() override;
  static CCBPartsPopupFrameSprite* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPopupFrameSprite* create();

  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

  void onEnter() override;
  void onExit() override;
  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

  void setRect(const CCRect& inside) { m_inside = inside; }
  const CCRect& getRect() const { return m_inside; }
  // Takes the frame's handler off the dispatcher (a popup whose touches are all off).
  void removeTouchHandler();
  bool isTouchHandlerRegistered() const { return m_registered; }

 private:
  CCRect m_inside;
  bool m_registered { false };
};

class CCBPartsPopupFrameSpriteBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupFrameSpriteBuilderLoader, CCBPartsPopupFrameSprite,
                                                   CCSpriteLoader> {};
