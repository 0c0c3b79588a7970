// @file The common ground of the two material confirmations: their six members, the coin and
// skill-up texts and the selection message.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCLabelTTF;

class CCBPartsEnhanceAskUseContainer : public CCNode, public CCBMemberVariableAssigner {
 public:
  ~CCBPartsEnhanceAskUseContainer() override;
  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // A chance as a default text stream writes it: 12.5 gives "12.5", 10 gives "10".
  static std::string chanceText(float chance);

  CCNode* getNodeCoinCentering() const { return m_nodeCoinCentering.get(); }
  CCLabelTTF* getLabelCoin() const { return m_labelCoin.get(); }
  CCLabelTTF* getLabelSkillupNumber() const { return m_labelSkillupNumber.get(); }
  CCLabelTTF* getSelectMessage() const { return m_selectMessage.get(); }
  CCLabelTTF* getSelectWarning() const { return m_selectWarning.get(); }
  CCLabelTTF* getLabelCoinEtc() const { return m_labelCoinEtc.get(); }

 protected:
  // The coin cost, the chance and the count followed by `unitMessage`.
  void showCommon(unsigned int coin, float chance, unsigned int count, const char* unitMessage);

 private:
  engine::RetainPtr<CCNode> m_nodeCoinCentering;
  engine::RetainPtr<CCLabelTTF> m_labelCoin;
  engine::RetainPtr<CCLabelTTF> m_labelSkillupNumber;
  engine::RetainPtr<CCLabelTTF> m_selectMessage;
  engine::RetainPtr<CCLabelTTF> m_selectWarning;
  engine::RetainPtr<CCLabelTTF> m_labelCoinEtc;
};
