// @file A notice title bar whose text its owner sets.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;

class CCBPartsCommonNoticeTitle : public CCNode, public CCBMemberVariableAssigner {
 public:
  static CCBPartsCommonNoticeTitle* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsCommonNoticeTitle() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  CCLabelTTF* getTitleLabel() const { return m_title.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_title;
};

class CCBPartsCommonNoticeTitleBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCommonNoticeTitleBuilderLoader, CCBPartsCommonNoticeTitle,
                                                   CCNodeLoader> {};
