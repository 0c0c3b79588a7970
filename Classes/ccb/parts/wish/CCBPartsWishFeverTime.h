// @file The fever belt's count-down "MM:SS" to the end of fever time on the game clock.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/wish/WishFeverClock.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsWishFeverTimeDelegate;
class CCLabelTTF;

// Timelines "loop" and "TimeOut". The tick runs every 0.2 s from setLimitTime until zero.
class CCBPartsWishFeverTime : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishFeverTime";
  static constexpr float kTickSeconds = 0.2f;
  enum eANIME_TYPE { kLoop = 0, kTimeOut = 1 };
  static constexpr const char* kAnimName[] = { "loop", "TimeOut" };

  static CCBPartsWishFeverTime* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishFeverTime() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // `end` in the game clock's JST seconds.
  void setLimitTime(long end);
  void playAnimation(eANIME_TYPE type);
  void setDelegate(CCBPartsWishFeverTimeDelegate* delegate) { m_delegate = delegate; }
  CCLabelTTF* getTimeLabel() const { return m_timeLabel.get(); }

 private:
  void tick(float dt);
  void show(long seconds);

  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  engine::RetainPtr<CCLabelTTF> m_timeLabel;
  CCBPartsWishFeverTimeDelegate* m_delegate { nullptr };
  long m_end { 0 };
  WishFeverClock m_clock;
};

class CCBPartsWishFeverTimeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishFeverTimeBuilderLoader, CCBPartsWishFeverTime,
                                                   CCNodeLoader> {};
