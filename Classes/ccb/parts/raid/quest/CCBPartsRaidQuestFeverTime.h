// @file The fever count-down of the raid quest screen: the time left as "mm:ss" and one report when it runs out.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsRaidQuestFeverTimeDelegate;
class CCLabelTTF;

// The clock is read in every drawing while the part is visible. The last time shown starts at
// 0, so an end that has passed before the first drawing never reports; a later end set while
// counting is written by setLimitTime and counted from there.
class CCBPartsRaidQuestFeverTime : public CCNode, public CCBMemberVariableAssigner {
 public:
  enum eANIME_TYPE { eANIME_TYPE_LOOP = 0, eANIME_TYPE_TIMEOUT = 1, eANIME_TYPE_IDLE = 2 };

  static CCBPartsRaidQuestFeverTime* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsRaidQuestFeverTime"; null when it cannot be read.
  static CCBPartsRaidQuestFeverTime* createFromCCB();
  // "mm:ss"; empty when the minutes exceed 99 or the seconds are negative (the label stays).
  static std::string textFor(long seconds);

  ~CCBPartsRaidQuestFeverTime() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void draw() override;

  // Stores the end (game-clock seconds, JST) and shows the time left at once.
  void setLimitTime(long endTime);
  void playAnimation(eANIME_TYPE type);
  void updateTimeLabel(long seconds);
  // Not retained.
  void setDelegate(CCBPartsRaidQuestFeverTimeDelegate* delegate) { m_delegate = delegate; }

  CCLabelTTF* getLabel() const { return m_label.get(); }
  long getLimitTime() const { return m_endTime; }

 protected:
  // Tells the owner the fever has ended; the twin tells its own delegate.
  virtual void reportEnd();

 private:
  long remaining() const;

  engine::RetainPtr<CCLabelTTF> m_label;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsRaidQuestFeverTimeDelegate* m_delegate { nullptr };
  long m_endTime { 0 };
  long m_lastRemaining { 0 };
};

class CCBPartsRaidQuestFeverTimeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidQuestFeverTimeBuilderLoader, CCBPartsRaidQuestFeverTime,
                                                   CCNodeLoader> {};
