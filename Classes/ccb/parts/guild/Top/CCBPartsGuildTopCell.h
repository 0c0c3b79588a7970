// @file One line of the guild top's member activity: what happened and when.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBReader;
class CCLabelTTF;

// Read from "CCBPartsGuildTopCell.ccbi"; the name label stays empty.
class CCBPartsGuildTopCell : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsGuildTopCell";

  static CCBPartsGuildTopCell* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsGuildTopCell* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The line's text, and its server date shown as Japan time "YYYY/MM/DD hh:mm".
  void setData(const char* history, const char* historyDatetime);
  // The height of the cell's background (the cell's own without one).
  float getCellHeight() const;

  CCLabelTTF* getLabelName() const { return m_labelName.get(); }
  CCLabelTTF* getLabelComment() const { return m_labelComment.get(); }
  CCLabelTTF* getLabelDate() const { return m_labelDate.get(); }

 private:
  engine::RetainPtr<CCNode> m_bg;
  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCLabelTTF> m_labelComment;
  engine::RetainPtr<CCLabelTTF> m_labelDate;
};

class CCBPartsGuildTopCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGuildTopCellBuilderLoader, CCBPartsGuildTopCell,
                                                   CCNodeLoader> {};
