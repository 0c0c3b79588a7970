// @file The season front group board: the front group with one support card per group and the
// crown locks of the support slots, whose taps name their lock number.
#pragma once

#include <array>
#include <vector>

#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpDeckFrontGroup.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsPvpSeasonDeckFrontGroupDelegate;

// Read from "CCBPartsPvpSeasonDeckFrontGroup.ccbi": the front group's members, then
// ccbPartsSupportThumb1_ to 5_ (the support card of groups 1 to 5) and crown lock buttons
// calling "pressedCrownLock:" tagged with their lock number.
class CCBPartsPvpSeasonDeckFrontGroup : public CCBPartsPvpDeckFrontGroup, public CCBSelectorResolver {
 public:
  static constexpr const char* kSeasonLayout = "CCBPartsPvpSeasonDeckFrontGroup";

  static CCBPartsPvpSeasonDeckFrontGroup* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsPvpSeasonDeckFrontGroup() override;

  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The front cards as the front group shows them, and each group's support card.
  void setDeckData(const std::vector<Work::PvpDeckCard>& mainCards, const std::vector<Work::PvpDeckCard>& supportCards);
  void setSeasonDelegate(CCBPartsPvpSeasonDeckFrontGroupDelegate* delegate);
  CCBPartsThumb* getSupportThumb(int group) const;

  void pressedCrownLock(CCObject* sender, CCControlEvent event);

 private:
  std::array<engine::RetainPtr<CCBPartsThumb>, kGroups> m_supportThumbs;
  CCBPartsPvpSeasonDeckFrontGroupDelegate* m_seasonDelegate { nullptr };  // not retained
};

class CCBPartsPvpSeasonDeckFrontGroupBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonDeckFrontGroupBuilderLoader,
                                                   CCBPartsPvpSeasonDeckFrontGroup, CCNodeLoader> {};
