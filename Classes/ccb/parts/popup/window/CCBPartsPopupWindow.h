// @file The timeline-driven window that shows dropped items and cards: "Open", "Idle", "Close".
#pragma once

#include <functional>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBAnimationManager;
class CCScrollView;
class CCSprite;

// Runs only its timelines: it leaves the popup count, the touch priorities and the web views alone.
class CCBPartsPopupWindow : public CCNode,
                            public CCBSelectorResolver,
                            public CCBMemberVariableAssigner,
                            public CCBAnimationManagerDelegate {
 public:
  enum State : int { kStateIdle = 0, kStateOpening = 1, kStateClosing = 2 };
  static constexpr float kPressButtonDelay = 1.0f / 30.0f;

  ~CCBPartsPopupWindow() override;
  static CCBPartsPopupWindow* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  // Keeps the layout's animation manager and listens to it.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  // After "Open" comes "Idle"; after "Close" the close listener is told.
  void completedAnimationSequenceNamed(const char* name) override;

  void open();
  void close();
  // The button sprite turns grey and the window closes 1/30 s later.
  void setPressButton();
  // Shows the node at the top of the scroll view; it scrolls only when the node is taller.
  void setContainer(CCNode* node);

  // Told once the "Close" timeline has ended.
  std::function<void()> onClosed;

  State getState() const { return m_state; }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }
  CCNode* getBaseNode() const { return m_baseNode.get(); }
  CCSprite* getPopupSprite() const { return m_popupSprite.get(); }
  CCSprite* getButtonSprite() const { return m_buttonSprite.get(); }
  CCScrollView* getScrollView() const { return m_scrollView.get(); }

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // the layout's, kept by the root node
  engine::RetainPtr<CCNode> m_baseNode;
  engine::RetainPtr<CCSprite> m_popupSprite;
  engine::RetainPtr<CCSprite> m_buttonSprite;
  engine::RetainPtr<CCScrollView> m_scrollView;
  State m_state { kStateIdle };
};

class CCBPartsPopupWindowBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupWindowBuilderLoader, CCBPartsPopupWindow, CCNodeLoader> {
};
