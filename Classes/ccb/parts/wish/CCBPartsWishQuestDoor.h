// @file A door of the wish quest's background: closed, opening, or standing open.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsWishQuestDoorDelegate;

// The last state is the loop the door rests in: the loop it was told to play, or "openLoop"
// once "open" has ended. "soundCall:" in its timelines plays the opening sound.
class CCBPartsWishQuestDoor : public CCNode, public CCBSelectorResolver, public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishQuestDoor";
  static constexpr const char* kOpenSound = "se_wish_event_door_open.mp3";
  enum eWishDoorAnimType { kNone = 0, kCloseLoop = 1, kOpen = 2, kOpenLoop = 3 };

  static CCBPartsWishQuestDoor* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishQuestDoor() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // kNone runs nothing.
  void playAnimation(eWishDoorAnimType type);
  void soundCall(CCNode* sender);
  void setDelegate(CCBPartsWishQuestDoorDelegate* delegate) { m_delegate = delegate; }
  eWishDoorAnimType getPlaying() const { return m_playing; }
  eWishDoorAnimType getLastState() const { return m_lastState; }

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  CCBPartsWishQuestDoorDelegate* m_delegate { nullptr };  // not retained
  eWishDoorAnimType m_playing { kNone };
  eWishDoorAnimType m_lastState { kNone };
};

class CCBPartsWishQuestDoorBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishQuestDoorBuilderLoader, CCBPartsWishQuestDoor,
                                                   CCNodeLoader> {};
