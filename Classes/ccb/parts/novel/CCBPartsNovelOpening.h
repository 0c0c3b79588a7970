// @file The story's opening: a layout played once over the stage, hidden when it has played.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;

// No members and no selectors; `play` runs a timeline of its own layout and the part hides
// itself when that timeline ends.
class CCBPartsNovelOpening : public CCNode,
                             public CCBSelectorResolver,
                             public CCBMemberVariableAssigner,
                             public CCBAnimationManagerDelegate {
 public:
  static CCBPartsNovelOpening* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Shows the part and runs the timeline; false (the part stays hidden) without it.
  bool play(const char* timeline);
  bool isPlaying() const { return !m_playing.empty(); }

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root
  std::string m_playing;
};

class CCBPartsNovelOpeningBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsNovelOpeningBuilderLoader, CCBPartsNovelOpening,
                                                   CCNodeLoader> {};
