// @file One page of the skill board: its stones at their master positions, joined to the stones before them by lines or, where a stone has become releasable, by roads.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoardContainerDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoardStoneDelegate.h"
#include "Classes/ccb/parts/miniVoth/VothSkillBoardRules.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

struct MMinivothCharacterBoardStone;

// Read from "CCBPartsVothSkillBoardContainer". The board is 224 points wide on a tall screen and
// 212 on a short one; master positions are in a 320-point board and scale by width / 320.
class CCBPartsVothSkillBoardContainer : public CCNode,
                                        public CCBSelectorResolver,
                                        public CCBMemberVariableAssigner,
                                        public CCBPartsVothSkillBoardStoneDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsVothSkillBoardContainer";
  static constexpr int kLinkZOrder = -1;

  ~CCBPartsVothSkillBoardContainer() override;
  static CCBPartsVothSkillBoardContainer* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothSkillBoardContainer* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*selectorName*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*selectorName*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Not owned.
  void setDelegate(CCBPartsVothSkillBoardContainerDelegate* delegate) { m_delegate = delegate; }
  // Draws the board; false, drawing nothing, when it is the current board, all its stones count
  // as released and a later board exists (the server must open the next one first).
  bool setSkillBoard(int minivothCharacterId, int boardNumber);
  void pressedStone(int stoneNumber, VothSkillBoardRules::eStoneStatus status) override;

  int getBoardNumber() const { return m_boardNumber; }
  float getBoardWidth() const { return m_boardWidth; }
  CCNode* getStoneParent() const { return m_stoneParent.get(); }

 private:
  void addLink(int minivothCharacterId, const MMinivothCharacterBoardStone& stone, VothSkillBoardRules::eBoardState state,
               bool released, VothSkillBoardRules::eStoneStatus* status);

  int m_boardNumber { 0 };
  float m_boardWidth { VothSkillBoardRules::kTallBoardWidth };
  CCBPartsVothSkillBoardContainerDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCNode> m_stoneParent;
};

class CCBPartsVothSkillBoardContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothSkillBoardContainerBuilderLoader,
                                                   CCBPartsVothSkillBoardContainer, CCNodeLoader> {};
