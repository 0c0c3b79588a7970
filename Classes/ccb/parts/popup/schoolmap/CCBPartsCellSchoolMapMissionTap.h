// @file A school-map mission cell with a button that reports a tap only when the touch did not
// slide: the mission popup scrolls, and a drag over the cell must not open anything.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/input/CCTouchDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/RetainPtr.h"

class CCControlButton;

class CCBPartsCellSchoolMapMissionTap : public CCNode,
                                        public CCTouchDelegate,
                                        public CCBSelectorResolver,
                                        public CCBMemberVariableAssigner {
 public:
  // A touch that ends farther than this from where it began, in x or in y, is a slide.
  static constexpr float kMoveLimit = 10;

  CCBPartsCellSchoolMapMissionTap();
  ~CCBPartsCellSchoolMapMissionTap() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;

  // While on screen the cell watches every touch at the popup frame priority without taking it.
  void onEnter() override;
  void onExit() override;
  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;

  void setTouchPriority(int priority);
  CCControlButton* getButton() const { return m_button.get(); }
  bool hasMoved() const { return m_moved; }

 protected:
  // The cell's button, "ccbControlButton" of its layout.
  bool bindButton(CCNode* node, const char* source);
  // Gives the button the popup container's button priority.
  void takeContainerButtonPriority();

 private:
  void removeTouchHandler();

  engine::RetainPtr<CCControlButton> m_button;
  CCPoint m_touchDown;
  bool m_moved { false };
  bool m_registered { false };
};
