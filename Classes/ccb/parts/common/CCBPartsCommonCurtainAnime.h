// @file The curtain that closes over a screen and opens again: the timelines of its layout, with
// an optional hook for the end of each.
#pragma once

#include <functional>
#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;

class CCBPartsCommonCurtainAnime : public CCNode,
                                   public CCBSelectorResolver,
                                   public CCBMemberVariableAssigner,
                                   public CCBAnimationManagerDelegate {
 public:
  using Finished = std::function<void(const std::string& name)>;

  static CCBPartsCommonCurtainAnime* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void playAnimation(const char* name);
  void setFinished(Finished finished) { m_finished = std::move(finished); }
  const std::string& getLastFinished() const { return m_lastFinished; }

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // not retained
  Finished m_finished;
  std::string m_lastFinished;
};

class CCBPartsCommonCurtainAnimeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCommonCurtainAnimeBuilderLoader, CCBPartsCommonCurtainAnime,
                                                   CCNodeLoader> {};
