// @file An added-points counter of up to four large sprite digits.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// The children of "ccbNumberNode_" tagged 1..4 are the digit sprites, 1 the ones. Digits are the
// frames "commu_number_%02d.png" of "minivotha_moji_material.plist".
class CCBPartsVothParamUpAnim : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kSheet = "minivotha_moji_material.plist";
  static constexpr int kMaxPoint = 9999;
  static constexpr int kDigitCount = 4;

  static CCBPartsVothParamUpAnim* create(CCNode* parent, CCBReader* reader);
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Points above 9999 show as 9999; digits beyond the number's length hide.
  void setAddPoint(int points);
  // The child `tag` shows the large frame of `digit`; nothing changes when either is missing.
  void setNumberSprite(int digit, int tag);

  CCNode* getNumberNode() const { return m_numberNode.get(); }

 private:
  engine::RetainPtr<CCNode> m_numberNode;
};

class CCBPartsVothParamUpAnimBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothParamUpAnimBuilderLoader, CCBPartsVothParamUpAnim,
                                                   CCNodeLoader> {};
