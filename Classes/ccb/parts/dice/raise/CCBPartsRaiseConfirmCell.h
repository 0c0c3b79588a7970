// @file One line of the raise confirmation: a raise type with its value before and, when it changes, after the raise.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/user/IUserRaiseCard.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCLabelTTF;
class CCSprite;

// Loaded from the layout "CCBPartsRaiseConfirmCell" (`createFromCCB`). Offense and defense show
// numbers (the card's maximum plus the step's value), the skills the steps' texts.
class CCBPartsRaiseConfirmCell : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsRaiseConfirmCell";
  static constexpr float kNumberLineHeight = 25;
  static constexpr float kStringLineHeight = 75;
  // An unchanged text line: the line sprite moves up and shortens.
  static constexpr float kUnchangedLineRise = 34;
  static constexpr float kUnchangedLineHeight = 41;

  static CCBPartsRaiseConfirmCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsRaiseConfirmCell* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The line of `raiseType` (1 to 10) for the card before and after; its height follows the view.
  void setRaisePoint(const IUserRaiseCard* before, const IUserRaiseCard* after, int raiseType);
  // The confirmation text of a raise type ("・最大攻撃力", ...); empty outside 1 to 10.
  static const char* raiseTypeText(int raiseType);

  CCLabelTTF* getLabelRaiseType() const { return m_raiseType.get(); }
  CCLabelTTF* getLabelNumberBefore() const { return m_numberBefore.get(); }
  CCLabelTTF* getLabelNumberAfter() const { return m_numberAfter.get(); }
  CCNode* getNodeNumberChanged() const { return m_numberChanged.get(); }
  CCLabelTTF* getLabelStringBefore() const { return m_stringBefore.get(); }
  CCLabelTTF* getLabelStringAfter() const { return m_stringAfter.get(); }
  CCNode* getNodeStringChanged() const { return m_stringChanged.get(); }
  CCNode* getNumberView() const { return m_numberView.get(); }
  CCNode* getStringView() const { return m_stringView.get(); }

 private:
  engine::RetainPtr<CCNode> m_root;
  engine::RetainPtr<CCLabelTTF> m_raiseType;
  engine::RetainPtr<CCNode> m_numberView;
  engine::RetainPtr<CCLabelTTF> m_numberBefore;
  engine::RetainPtr<CCNode> m_numberChanged;
  engine::RetainPtr<CCLabelTTF> m_numberAfter;
  engine::RetainPtr<CCNode> m_stringView;
  engine::RetainPtr<CCLabelTTF> m_stringBefore;
  engine::RetainPtr<CCNode> m_stringChanged;
  engine::RetainPtr<CCLabelTTF> m_stringAfter;
  engine::RetainPtr<CCSprite> m_line;
};

class CCBPartsRaiseConfirmCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaiseConfirmCellBuilderLoader, CCBPartsRaiseConfirmCell,
                                                   CCNodeLoader> {};
