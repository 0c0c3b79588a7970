// @file Popup content of the raid points a battle gained: the damage, the points gained, and the
// total before and after, each line chained with no gap and centred.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;

class CCBPartsContainerRaidPtGet : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsContainerRaidPtGet";

  // The damage of the battle, the raid points gained, the totals before and after it.
  struct TRaidPtGet {
    int damage { 0 };
    int getPoint { 0 };
    int beforePoint { 0 };
    int totalPoint { 0 };
  };

  static CCBPartsContainerRaidPtGet* create(CCNode* parent, CCBReader* reader);
  // Null, with a log line, when the layout cannot be read.
  static CCBPartsContainerRaidPtGet* createFromCCB(const char* layoutName = kLayoutName);
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Every number as "%d", nothing clamped.
  void setRaidPtGet(TRaidPtGet values);

  CCLabelTTF* getDamageLabel() const { return ccbLabelDamage_.get(); }
  CCLabelTTF* getDamagePrefixLabel() const { return ccbLabelDamagePrefix_.get(); }
  CCLabelTTF* getPointPrefixLabel() const { return ccbLabelRaidPtPrefix_.get(); }
  CCLabelTTF* getPointLabel() const { return ccbLabelRaidPtValue_.get(); }
  CCLabelTTF* getPointConcatLabel() const { return ccbLabelRaidPtConcat_.get(); }
  CCLabelTTF* getBeforeLabel() const { return ccbLabelBeforePoint_.get(); }
  CCLabelTTF* getArrowLabel() const { return ccbLabelArrow_.get(); }
  CCLabelTTF* getTotalLabel() const { return ccbLabelTotalPoint_.get(); }
  CCNode* getDamageLine() const { return ccbNodeDamageCentering_.get(); }
  CCNode* getPointLine() const { return ccbNodePtCentering_.get(); }
  CCNode* getChangeLine() const { return ccbNodeValueChangeCentering_.get(); }

 private:
  engine::RetainPtr<CCNode> ccbNodeDamageCentering_;
  engine::RetainPtr<CCLabelTTF> ccbLabelDamagePrefix_;
  engine::RetainPtr<CCLabelTTF> ccbLabelDamage_;
  engine::RetainPtr<CCNode> ccbNodePtCentering_;
  engine::RetainPtr<CCLabelTTF> ccbLabelRaidPtPrefix_;
  engine::RetainPtr<CCLabelTTF> ccbLabelRaidPtValue_;
  engine::RetainPtr<CCLabelTTF> ccbLabelRaidPtConcat_;
  engine::RetainPtr<CCNode> ccbNodeValueChangeCentering_;
  engine::RetainPtr<CCLabelTTF> ccbLabelBeforePoint_;
  engine::RetainPtr<CCLabelTTF> ccbLabelArrow_;
  engine::RetainPtr<CCLabelTTF> ccbLabelTotalPoint_;
};

class CCBPartsContainerRaidPtGetBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerRaidPtGetBuilderLoader, CCBPartsContainerRaidPtGet,
                                                   CCNodeLoader> {};
