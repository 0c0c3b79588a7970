// @file The coin panel of the strengthening screens: coins owned, coins the action costs, the skill-up chance.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCLabelTTF;

class CCBPartsEnhanceMoneyInfo : public CCNode, public CCBMemberVariableAssigner {
 public:
  ~CCBPartsEnhanceMoneyInfo() override;
  static CCBPartsEnhanceMoneyInfo* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Both with digit grouping ("12,345").
  void setCurrentCoin(unsigned int coin);
  void setConsumeCoin(unsigned int coin);
  // The chance as a default text stream writes it, then "%".
  void setSkillLevelUp(float chance);

  CCLabelTTF* getLabelCurrentCoin() const { return m_labelCurrentCoin.get(); }
  CCLabelTTF* getLabelConsumeCoin() const { return m_labelConsumeCoin.get(); }
  CCLabelTTF* getLabelPercent() const { return m_labelPercent.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_labelCurrentCoin;
  engine::RetainPtr<CCLabelTTF> m_labelConsumeCoin;
  engine::RetainPtr<CCLabelTTF> m_labelPercent;
};

class CCBPartsEnhanceMoneyInfoBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsEnhanceMoneyInfoBuilderLoader, CCBPartsEnhanceMoneyInfo,
                                                   CCNodeLoader> {};
