// @file The content of the guild level-up popup: the level before and after the investment.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBReader;
class CCLabelTTF;

// Read from "CCBPartsContainerGuildLevelUp.ccbi".
class CCBPartsContainerGuildLevelUp : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsContainerGuildLevelUp";

  static CCBPartsContainerGuildLevelUp* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsContainerGuildLevelUp* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // "Lv.%d" of both levels.
  void setData(int before, int after);

  CCLabelTTF* getLabelValueBefore() const { return m_before.get(); }
  CCLabelTTF* getLabelValueAfter() const { return m_after.get(); }
  CCLabelTTF* getLabelInfo() const { return m_info.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_before;
  engine::RetainPtr<CCLabelTTF> m_after;
  engine::RetainPtr<CCLabelTTF> m_info;
};

class CCBPartsContainerGuildLevelUpBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerGuildLevelUpBuilderLoader,
                                                   CCBPartsContainerGuildLevelUp, CCNodeLoader> {};
