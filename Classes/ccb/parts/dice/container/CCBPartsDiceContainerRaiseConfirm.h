// @file Popup content of the raise confirmation: the unspent raise points and one line per raise type the card has.
#pragma once

#include "Classes/core/GameDataRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/user/IUserRaiseCard.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCLabelTTF;
class CCScale9Sprite;

// Loaded from the layout "CCBPartsDiceContainerRaiseConfirm" (`createFromCCB`); its lines are
// the layout "CCBPartsRaiseConfirmCell".
class CCBPartsDiceContainerRaiseConfirm : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsDiceContainerRaiseConfirm";
  static constexpr float kParameterMargin = 10;
  static constexpr float kContainerMargin = 90;

  static CCBPartsDiceContainerRaiseConfirm* create(CCNode* parent, CCBReader* reader);
  static CCBPartsDiceContainerRaiseConfirm* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The record's unspent points, then for raise types 1 to 11 with steps for the card one line
  // (before `card`, after `after`) stacked downward; the backgrounds and the part grow with them.
  // `record` is not owned.
  void createContainer(const IUserRaiseCard* card, const IUserRaiseCard* after, const Data::DiceGameData* record);
  // Whether the record's current raise card has steps of the type.
  bool isExist(int raiseType) const;
  int lineCount() const;

  CCLabelTTF* getLabelPoint() const { return m_point.get(); }
  CCScale9Sprite* getContainerBackground() const { return m_containerBackground.get(); }
  CCScale9Sprite* getParameterBackground() const { return m_parameterBackground.get(); }
  CCNode* getRoot() const { return m_root.get(); }
  CCNode* getAddTarget() const { return m_addTarget.get(); }

 private:
  const Data::DiceGameData* m_record { nullptr };
  engine::RetainPtr<CCNode> m_root;
  engine::RetainPtr<CCLabelTTF> m_point;
  engine::RetainPtr<CCScale9Sprite> m_containerBackground;
  engine::RetainPtr<CCScale9Sprite> m_parameterBackground;
  engine::RetainPtr<CCNode> m_addTarget;
};

class CCBPartsDiceContainerRaiseConfirmBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceContainerRaiseConfirmBuilderLoader,
                                                   CCBPartsDiceContainerRaiseConfirm, CCNodeLoader> {};
