// @file The rescue raid's fever count-down: the raid's, with its own layout and delegate.
#pragma once

#include "Classes/ccb/parts/raid/quest/CCBPartsRaidQuestFeverTime.h"

class CCBPartsRaidReverseQuestFeverTimeDelegate;

class CCBPartsRaidReverseQuestFeverTime : public CCBPartsRaidQuestFeverTime {
 public:
  static CCBPartsRaidReverseQuestFeverTime* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsRaidReverseQuestFeverTime"; null when it cannot be read.
  static CCBPartsRaidReverseQuestFeverTime* createFromCCB();

  // Not retained.
  void setDelegate(CCBPartsRaidReverseQuestFeverTimeDelegate* delegate) { m_reverseDelegate = delegate; }

 protected:
  void reportEnd() override;

 private:
  CCBPartsRaidReverseQuestFeverTimeDelegate* m_reverseDelegate { nullptr };
};

class CCBPartsRaidReverseQuestFeverTimeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidReverseQuestFeverTimeBuilderLoader,
                                                   CCBPartsRaidReverseQuestFeverTime, CCNodeLoader> {};
