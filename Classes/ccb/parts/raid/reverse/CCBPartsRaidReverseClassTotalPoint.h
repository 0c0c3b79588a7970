// @file The rescue raid's three class totals (offence and defence of front and back together).
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBReader;
class CCLabelTTF;

// Read from "CCBPartsRaidReverseClassTotalPoint.ccbi": label 1 lily, 2 rose, 3 sunflower.
class CCBPartsRaidReverseClassTotalPoint : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsRaidReverseClassTotalPoint";

  static CCBPartsRaidReverseClassTotalPoint* create(CCNode* parent, CCBReader* reader);
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The points as a plain number in the class's label; other classes are ignored.
  void setClassTotalPoint(int classAttribute, int points);
  CCLabelTTF* getLabel(int classAttribute) const;

 private:
  engine::RetainPtr<CCLabelTTF> m_lily;
  engine::RetainPtr<CCLabelTTF> m_rose;
  engine::RetainPtr<CCLabelTTF> m_sunflower;
};

class CCBPartsRaidReverseClassTotalPointBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidReverseClassTotalPointBuilderLoader,
                                                   CCBPartsRaidReverseClassTotalPoint, CCNodeLoader> {};
