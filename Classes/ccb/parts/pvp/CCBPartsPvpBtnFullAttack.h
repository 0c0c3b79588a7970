// @file The PvP event's full-attack button (five battle points): always its balloon, "on" from five points.
#pragma once

#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleButtonBase.h"

class CCBPartsPvpBtnFullAttackDelegate;

class CCBPartsPvpBtnFullAttack : public CCBPartsPvpBattleButtonBase {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpBtnFullAttack";
  static constexpr int kFullAttackPoints = 5;

  static CCBPartsPvpBtnFullAttack* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpBtnFullAttack* createFromCCB();

  // Draws from the battle points of the record's top answer.
  void onEnter() override;
  void setDelegate(CCBPartsPvpBtnFullAttackDelegate* delegate) { m_delegate = delegate; }
  void InitializeData();
  // Stores the points in the record's top answer, then draws.
  void updatePvpPoint(int bp);

 protected:
  void onPressed() override;

 private:
  void draw(int bp);

  CCBPartsPvpBtnFullAttackDelegate* m_delegate { nullptr };
};

class CCBPartsPvpBtnFullAttackBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpBtnFullAttackBuilderLoader, CCBPartsPvpBtnFullAttack,
                                                   CCNodeLoader> {};
