// @file The shape the room's three thin overlays share: a layout with a colour background that
// plays "out" and then removes itself, so the panel host makes it again on the next request.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayerColor.h"

// Binds "ccbLayerColorBg_"; a subclass binds its own members first and asks this class for the rest.
class CCBPartsVothRoomOverlay : public CCNode,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public CCBAnimationManagerDelegate {
 public:
  static constexpr float kTallGrowth = 64;
  static constexpr float kTallLift = 32;

  ~CCBPartsVothRoomOverlay() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Runs "out"; the overlay leaves its parent when it ends.
  void playOutAnime();
  CCLayerColor* getBackground() const { return m_background.get(); }

 protected:
  explicit CCBPartsVothRoomOverlay(const char* source) : m_source(source) {}
  const char* source() const { return m_source; }
  // Grows a node's height by 64 (tall screens).
  static void growHeight(CCNode* node);

 private:
  const char* m_source;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root
  engine::RetainPtr<CCLayerColor> m_background;
};
