// @file A heading belt of the raid result list with one text.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;

class CCBPartsRaidCellResultBelt : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsRaidCellResultBelt";

  static CCBPartsRaidCellResultBelt* create(CCNode* parent, CCBReader* reader);
  // Null, with a log line, when the layout cannot be read.
  static CCBPartsRaidCellResultBelt* createFromCCB(const char* layoutName = kLayoutName);
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setText(const char* text);
  CCLabelTTF* getLabel() const { return ccbLabel_.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> ccbLabel_;
};

class CCBPartsRaidCellResultBeltBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidCellResultBeltBuilderLoader, CCBPartsRaidCellResultBelt,
                                                   CCNodeLoader> {};
