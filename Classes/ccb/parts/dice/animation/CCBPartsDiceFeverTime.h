// @file The fever time's count-down on the dice board: minutes and seconds to the end time,
// refreshed every 0.15 s, and the owner told once the end has passed.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsDiceFeverTimeDelegate;
class CCLabelTTF;

// Read from "CCBPartsDiceFeverTime.ccbi".
class CCBPartsDiceFeverTime : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsDiceFeverTime";
  static constexpr float kUpdateInterval = 0.15f;

  enum eANIME_TYPE { kAnimeLoop = 0, kAnimeTimeOut = 1 };

  static CCBPartsDiceFeverTime* create(CCNode* parent, CCBReader* reader);
  // Reads the layout; null when it cannot be read.
  static CCBPartsDiceFeverTime* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setDelegate(CCBPartsDiceFeverTimeDelegate* delegate) { m_delegate = delegate; }
  // Shows the time left to `endTime` (seconds, device clock) and starts the 0.15 s refresh.
  void setLimitTime(long endTime);
  // "loop" or "TimeOut".
  void playAnimation(eANIME_TYPE type);

  CCLabelTTF* getLabelTime() const { return m_labelTime.get(); }
  long getShownRest() const { return m_shownRest; }

 private:
  long restNow() const;
  void showRest(long rest);
  void updateTime(float dt);

  engine::RetainPtr<CCLabelTTF> m_labelTime;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsDiceFeverTimeDelegate* m_delegate { nullptr };
  long m_endTime { 0 };
  long m_shownRest { -1 };
};

class CCBPartsDiceFeverTimeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceFeverTimeBuilderLoader, CCBPartsDiceFeverTime,
                                                   CCNodeLoader> {};
