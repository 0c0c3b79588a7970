// @file A section belt with a title.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;

class CCBPartsCommonBelt : public CCNode, public CCBMemberVariableAssigner {
 public:
  static CCBPartsCommonBelt* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsCommonBelt() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void setBeltTitle(const char* title);
  CCLabelTTF* getTitleLabel() const { return m_title.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_title;
};

class CCBPartsCommonBeltBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCommonBeltBuilderLoader, CCBPartsCommonBelt, CCNodeLoader> {};
