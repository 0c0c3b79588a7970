// @file The story top (scene 8501): the story menu under the inner header "ストーリー".
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"

class CCBPartsInnerHeader;
class CCBPartsMenuContainerStory;

// The story menu container's buttons lead on (the main story, the archive, the daily stories,
// the album and the chronology); the screen itself only places and titles the inner header.
class CCBSceneStoryTop : public CCNode,
                         public CCBSelectorResolver,
                         public CCBMemberVariableAssigner,
                         public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kTitle = "ストーリー";

  ~CCBSceneStoryTop() override;
  static CCBSceneStoryTop* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }
  CCBPartsMenuContainerStory* getMenuContainer() const { return m_menuContainer.get(); }

 private:
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCBPartsMenuContainerStory> m_menuContainer;
};

class CCBSceneStoryTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneStoryTopBuilderLoader, CCBSceneStoryTop, CCNodeLoader> {};
