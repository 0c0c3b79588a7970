// @file A point label panel of the PvP event popups: the text followed by " pt", kept centred.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCLabelTTF;

class CCBPartsContainerPvpEventReward : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsContainerPvpEventReward";

  static CCBPartsContainerPvpEventReward* create(CCNode* parent, CCBReader* reader);
  static CCBPartsContainerPvpEventReward* createFromCCB();

  ~CCBPartsContainerPvpEventReward() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The label reads the text and " pt"; the point node moves right by half the label's growth.
  void setData(const std::string& text);

  CCNode* getPointNode() const { return m_pointNode.get(); }
  CCLabelTTF* getPointLabel() const { return m_pointLabel.get(); }

 private:
  engine::RetainPtr<CCNode> m_pointNode;
  engine::RetainPtr<CCLabelTTF> m_pointLabel;
};

class CCBPartsContainerPvpEventRewardBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerPvpEventRewardBuilderLoader,
                                                   CCBPartsContainerPvpEventReward, CCNodeLoader> {};
