// @file The high-tension time limit: the rest up to an end time as "%02d:%02d", counted every frame.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsProduceTimelimitDelegate;
class CCLabelTTF;

class CCBPartsProduceTimelimit : public CCNode, public CCBMemberVariableAssigner {
 public:
  static CCBPartsProduceTimelimit* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsProduceTimelimit() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  // Not owned; may be null.
  void setDelegate(CCBPartsProduceTimelimitDelegate* delegate) { m_delegate = delegate; }
  // Stores the end (game-clock seconds) and shows the rest; the end is told once, on a frame.
  void setLimitTime(long endTime);
  // 0 "loop", 1 "TimeOut".
  void playAnimation(int index);
  // "mm:ss" of the seconds left (not below 0); empty above 99 minutes.
  static std::string textFor(long seconds);

  CCLabelTTF* getTimeLabel() const { return m_label.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  long remaining() const;
  void show(long seconds);

  engine::RetainPtr<CCLabelTTF> m_label;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsProduceTimelimitDelegate* m_delegate { nullptr };
  long m_endTime { 0 };
  long m_shown { -1 };
  bool m_endTold { true };
};

class CCBPartsProduceTimelimitBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsProduceTimelimitBuilderLoader, CCBPartsProduceTimelimit,
                                                   CCNodeLoader> {};
