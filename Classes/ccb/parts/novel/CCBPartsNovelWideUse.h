// @file A one-shot story effect (such as an emotion mark) that plays a named timeline and then goes.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsNovelWideUseDelegate;

// Each layout that uses the class (the emotion marks: "CCBPartsEmotionWU.ccbi") holds one
// timeline per effect. The part removes itself from its parent when the timeline it was asked
// to play ends; a name it has no timeline for removes it at once. With a delegate (a full-screen
// effect kept by its screen) it stays and tells the delegate of every timeline that ends.
class CCBPartsNovelWideUse : public CCNode,
                             public CCBSelectorResolver,
                             public CCBMemberVariableAssigner,
                             public CCBAnimationManagerDelegate {
 public:
  // The emotion marks' layout "CCBPartsEmotionWU.ccbi".
  static constexpr const char* kEmotionLayout = "CCBPartsEmotionWU";

  static CCBPartsNovelWideUse* create(CCNode* parent, CCBReader* reader);
  // The part read from that layout (the name without ".ccbi"); null when it cannot be read.
  static CCBPartsNovelWideUse* createFromLayout(const char* layoutFile);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void playAnimation(const char* name);
  const std::string& getPlayingName() const { return m_playing; }
  void setDelegate(CCBPartsNovelWideUseDelegate* delegate) { m_delegate = delegate; }

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // not retained
  std::string m_playing;
  CCBPartsNovelWideUseDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsNovelWideUseBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsNovelWideUseBuilderLoader, CCBPartsNovelWideUse,
                                                   CCNodeLoader> {};
