// @file The member counts of both circles on the guild-battle screen.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gvg/GvgBattleTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCLabelTTF;

// Read from "CCBPartsGvgBattleMember.ccbi": per side ("Player" or "Enemy") the labels "ccbLabel<Side>J_", "ccbLabel<Side>F_" and "ccbLabel<Side>W_" for the status counts "j", "f" and "w".
class CCBPartsGvgBattleMember : public GvgBattleTimelinePart {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgBattleMember";

  static CCBPartsGvgBattleMember* create(CCNode* parent, CCBReader* reader);

  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setMemberCount(bool enemySide, int j, int f, int w);
  CCLabelTTF* getLabel(bool enemySide, int index) const;

 private:
  engine::RetainPtr<CCLabelTTF> m_labels[2][3];
};

class CCBPartsGvgBattleMemberBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgBattleMemberBuilderLoader, CCBPartsGvgBattleMember, CCNodeLoader> {};
