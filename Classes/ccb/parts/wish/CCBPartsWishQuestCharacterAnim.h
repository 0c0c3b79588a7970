// @file The event character's own motion inside the walking character: standing or walking.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;

// "soundCall:" in its timelines plays the step sound.
class CCBPartsWishQuestCharacterAnim : public CCNode, public CCBSelectorResolver {
 public:
  static constexpr const char* kLayout = "CCBPartsWishQuestCharacterAnim";
  static constexpr const char* kWalkSound = "se_wish_event_walk.mp3";
  enum eAnimType { kNone = 0, kIdle = 1, kWalk = 2 };

  static CCBPartsWishQuestCharacterAnim* create(CCNode* parent, CCBReader* reader);
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) override;

  // kNone runs nothing.
  void playAnimation(eAnimType type);
  void soundCall(CCNode* sender);
  eAnimType getPlaying() const { return m_playing; }

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  eAnimType m_playing { kNone };
};

class CCBPartsWishQuestCharacterAnimBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishQuestCharacterAnimBuilderLoader,
                                                   CCBPartsWishQuestCharacterAnim, CCNodeLoader> {};
