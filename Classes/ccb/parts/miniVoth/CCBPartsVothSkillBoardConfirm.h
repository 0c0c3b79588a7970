// @file The content of the stone release confirmation: the stone, the parameter before and after or the unlocked gimmick or voice, the cost and the player's points.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"

class CCBPartsVothSkillBoardStone;

// Read from "CCBPartsVothSkillBoardConfirm".
class CCBPartsVothSkillBoardConfirm : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsVothSkillBoardConfirm";

  struct ConfirmData {
    int stoneType { 0 };
    int minivothCharacterId { 0 };
    int before { 0 };  // the targeted parameter now
    int after { 0 };   // and after the release
    int cost { 0 };
    int ownPoints { 0 };
    std::string value;  // the stone's value: the increase or the gimmick id
  };

  static CCBPartsVothSkillBoardConfirm* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothSkillBoardConfirm* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*selectorName*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*selectorName*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setBoardConfirmData(const ConfirmData& data);

  CCBPartsVothSkillBoardStone* getStone() const { return m_stone.get(); }
  CCNode* getParameterInfo() const { return m_parameterInfo.get(); }
  CCLabelTTF* getParamBefore() const { return m_paramBefore.get(); }
  CCLabelTTF* getParamResult() const { return m_paramResult.get(); }
  CCLabelTTF* getComment() const { return m_comment.get(); }
  CCLabelTTF* getCommentTop() const { return m_commentTop.get(); }
  CCLabelTTF* getUseBoardPt() const { return m_useBoardPt.get(); }
  CCLabelTTF* getNowBoardPt() const { return m_nowBoardPt.get(); }
  CCNode* getNowBoardPtNode() const { return m_nowBoardPtNode.get(); }
  CCLabelTTF* getNotEnoughPt() const { return m_notEnoughPt.get(); }

 private:
  void setText(CCLabelTTF* label, const std::string& text);

  engine::RetainPtr<CCBPartsVothSkillBoardStone> m_stone;
  engine::RetainPtr<CCNode> m_parameterInfo;
  engine::RetainPtr<CCLabelTTF> m_paramBefore;
  engine::RetainPtr<CCLabelTTF> m_paramResult;
  engine::RetainPtr<CCLabelTTF> m_comment;
  engine::RetainPtr<CCLabelTTF> m_commentTop;
  engine::RetainPtr<CCLabelTTF> m_useBoardPt;
  engine::RetainPtr<CCLabelTTF> m_nowBoardPt;
  engine::RetainPtr<CCNode> m_nowBoardPtNode;
  engine::RetainPtr<CCLabelTTF> m_notEnoughPt;
};

class CCBPartsVothSkillBoardConfirmBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothSkillBoardConfirmBuilderLoader,
                                                   CCBPartsVothSkillBoardConfirm, CCNodeLoader> {};
