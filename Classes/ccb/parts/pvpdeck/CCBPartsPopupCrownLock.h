// @file The crown lock popup's content: the crowns a season support slot needs and the crowns the player holds.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBReader;
class CCLabelTTF;

// Read from "CCBPartsPopupCrownLock.ccbi". Both numbers are plain decimals.
class CCBPartsPopupCrownLock : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPopupCrownLock";

  static CCBPartsPopupCrownLock* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsPopupCrownLock() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Shows the player's current crowns.
  void onEnter() override;

  void setUnlockCrown(int crowns);
  CCLabelTTF* getCrownLabel() const { return m_crown.get(); }
  CCLabelTTF* getNeedCrownLabel() const { return m_needCrown.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_crown;
  engine::RetainPtr<CCLabelTTF> m_needCrown;
};

class CCBPartsPopupCrownLockBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupCrownLockBuilderLoader, CCBPartsPopupCrownLock,
                                                   CCNodeLoader> {};
