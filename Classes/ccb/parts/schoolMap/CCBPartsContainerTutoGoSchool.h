// @file The tutorial's go-to-school pop-up content: a layout of its own whose timelines end
// without consequence.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"

// Declares a content node that binds no members and offers no selectors, so its layout is shown as
// drawn. It registers as animation delegate while loading and hands the manager out, which lets an
// owner run the timelines itself.
class CCBAnimationManager;
class CCBReader;

// Read from "CCBPartsContainerTutoGoSchool".
class CCBPartsContainerTutoGoSchool : public CCNode, public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsContainerTutoGoSchool";

  static CCBPartsContainerTutoGoSchool* create(CCNode* parent, CCBReader* reader);
  static CCBPartsContainerTutoGoSchool* createFromCCB();
  ~CCBPartsContainerTutoGoSchool() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // Empty because nothing here waits for a timeline to end.
  void completedAnimationSequenceNamed(const char* /*name*/) override {}
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  // Null until onLoadCCB has run with a reader, so users of the getter have to allow for null.
  CCBAnimationManager* m_animationManager { nullptr };
};

class CCBPartsContainerTutoGoSchoolBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerTutoGoSchoolBuilderLoader,
                                                   CCBPartsContainerTutoGoSchool, CCNodeLoader> {};
