// @file The guild investment confirmation: the amount and the coins of the guild and the player
// before and after.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

// Declares a layout-built node that shows an investment and its effect on two coin balances. The
// layout hands over its labels through onAssignCCBMemberVariable, and setData then writes the
// amounts into them, so the layout must be loaded first. The labels are held in retaining
// pointers, and the loader class at the end ties the type to CCNodeLoader.
class CCLabelTTF;

class CCBPartsContainerGuildInvestConfirm : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static CCBPartsContainerGuildInvestConfirm* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsContainerGuildInvestConfirm() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // All five parameters are unsigned ints, so a wrong order compiles unnoticed: the amount, then
  // the guild's pair, then the player's, with "before" ahead of "after" in each pair.
  void setData(unsigned int amount, unsigned int guildBefore, unsigned int guildAfter, unsigned int myBefore,
               unsigned int myAfter);

  // The getters lend the label without a reference of its own, and give null when none has been
  // bound.
  CCLabelTTF* getLabelConfirm() const { return m_labelConfirm.get(); }
  CCLabelTTF* getLabelGuildHoldingBefore() const { return m_guildBefore.get(); }
  CCLabelTTF* getLabelGuildHoldingAfter() const { return m_guildAfter.get(); }
  CCLabelTTF* getLabelMyHoldingBefore() const { return m_myBefore.get(); }
  CCLabelTTF* getLabelMyHoldingAfter() const { return m_myAfter.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_labelConfirm;
  engine::RetainPtr<CCLabelTTF> m_guildBefore;
  engine::RetainPtr<CCLabelTTF> m_guildAfter;
  engine::RetainPtr<CCLabelTTF> m_myBefore;
  engine::RetainPtr<CCLabelTTF> m_myAfter;
};

class CCBPartsContainerGuildInvestConfirmBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerGuildInvestConfirmBuilderLoader,
                                                   CCBPartsContainerGuildInvestConfirm, CCNodeLoader> {};
