// @file The medals a log entry won, at most two, on the guild-battle screen.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/GvgRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gvg/GvgBattleTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCLabelTTF;

// Read from "CCBPartsGvgBattleMedal.ccbi": "ccbLabelMedalName1_", "ccbLabelMedalCount1_", "ccbLabelMedalName2_", "ccbLabelMedalCount2_"; timeline "in".
class CCBPartsGvgBattleMedal : public GvgBattleTimelinePart {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgBattleMedal";

  static CCBPartsGvgBattleMedal* create(CCNode* parent, CCBReader* reader);

  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  static constexpr size_t kMedals = 2;
  // The first two medals; a longer list is logged as an assertion. An empty list hides the part.
  void setMedals(const std::vector<Work::BoxMedal>& medals);
  CCLabelTTF* getName(size_t index) const { return index < kMedals ? m_names[index].get() : nullptr; }
  CCLabelTTF* getCount(size_t index) const { return index < kMedals ? m_counts[index].get() : nullptr; }

 private:
  engine::RetainPtr<CCLabelTTF> m_names[kMedals];
  engine::RetainPtr<CCLabelTTF> m_counts[kMedals];
};

class CCBPartsGvgBattleMedalBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgBattleMedalBuilderLoader, CCBPartsGvgBattleMedal, CCNodeLoader> {};
