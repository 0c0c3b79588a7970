// @file The PvP event's normal-attack button (one battle point): the battle-start button's balls
// and texts, with its own tooltip rule.
#pragma once

#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnBattleStart.h"

class CCBPartsPvpBtnNormalAttackDelegate;

class CCBPartsPvpBtnNormalAttack : public CCBPartsPvpBtnBattleStart {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpBtnNormalAttack";

  static CCBPartsPvpBtnNormalAttack* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpBtnNormalAttack* createFromCCB();

  void setDelegate(CCBPartsPvpBtnNormalAttackDelegate* delegate) { m_delegate = delegate; }

 protected:
  void onPressed() override;
  // Shown in an ordinary battle only while wins are still needed, in every other battle always.
  void applyTooltip(const Work::PvpUser& status, int battleType, const std::string& text) override;

 private:
  CCBPartsPvpBtnNormalAttackDelegate* m_delegate { nullptr };
};

class CCBPartsPvpBtnNormalAttackBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpBtnNormalAttackBuilderLoader, CCBPartsPvpBtnNormalAttack,
                                                   CCNodeLoader> {};
