// @file What the tutorial's passive guide parts share: a layout and its timelines, nothing bound.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"

class CCBAnimationManager;
class CCBReader;

// A picture the tutorial's stories show while the guide explains it; the story's layout-effect
// command places it and plays its timelines. It resolves no selector, binds no member and does
// nothing when a timeline ends.
class CCBPartsTutorialGuideBase : public CCNode,
                                  public CCBSelectorResolver,
                                  public CCBMemberVariableAssigner,
                                  public CCBAnimationManagerDelegate {
 public:
  ~CCBPartsTutorialGuideBase() override;
  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 protected:
  // Reads the layout `name` (".ccbi" added) as a `Part` through its loader; null when it cannot.
  template <class Part, class Loader>
  static Part* loadFromLayout(const char* name) {
    return dynamic_cast<Part*>(Util::loadCustomParts(name, Loader::loader()));
  }

 private:
  CCBAnimationManager* m_animationManager { nullptr };
};
