// @file A notice block whose height follows its text.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;

class CCBPartsCommonNoticeItem : public CCNode, public CCBMemberVariableAssigner {
 public:
  // Space kept above and below the text.
  static constexpr float kMargin = 5;

  static CCBPartsCommonNoticeItem* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsCommonNoticeItem() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // The text wrapped to the part's width; the part's height becomes the text's plus the margins.
  void setContent(const char* text);
  CCLabelTTF* getContentLabel() const { return m_content.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_content;
};

class CCBPartsCommonNoticeItemBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCommonNoticeItemBuilderLoader, CCBPartsCommonNoticeItem,
                                                   CCNodeLoader> {};
