// @file The points and special points an attack gained, on the guild-battle screen.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gvg/GvgBattleTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCLabelTTF;

// Read from "CCBPartsGvgBattlePointTerop.ccbi": "ccbLabelPoint_" and "ccbLabelSpecialPoint_" (hidden for 0); timeline "in".
class CCBPartsGvgBattlePointTerop : public GvgBattleTimelinePart {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgBattlePointTerop";

  static CCBPartsGvgBattlePointTerop* create(CCNode* parent, CCBReader* reader);

  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void showPoints(int points, int specialPoints);
  CCLabelTTF* getPointLabel() const { return m_point.get(); }
  CCLabelTTF* getSpecialPointLabel() const { return m_special.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_point;
  engine::RetainPtr<CCLabelTTF> m_special;
};

class CCBPartsGvgBattlePointTeropBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgBattlePointTeropBuilderLoader, CCBPartsGvgBattlePointTerop, CCNodeLoader> {};
