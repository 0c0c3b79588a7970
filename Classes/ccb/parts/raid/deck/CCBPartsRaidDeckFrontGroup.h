// @file The raid party's ten front slots as card thumbnails.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/raid/deck/RaidDeckThumbGroup.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsRaidDeckFrontGroupDelegate;

// Read from "CCBPartsRaidDeckFrontGroup.ccbi"; slot i is ccbThumbnailDeck01_ to ccbThumbnailDeck10_.
class CCBPartsRaidDeckFrontGroup : public RaidDeckThumbGroup {
 public:
  static constexpr const char* kLayout = "CCBPartsRaidDeckFrontGroup";
  static constexpr int kSlots = 10;

  static CCBPartsRaidDeckFrontGroup* create(CCNode* parent, CCBReader* reader);
  CCBPartsRaidDeckFrontGroup() : RaidDeckThumbGroup(kSlots) {}

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;

  // The ten front slots of the attribute's saved party.
  void setDeckData(int attribute);
  // The front slots of a party already read.
  void showCards(const std::vector<IUserCard>& front) { showInfos(front); }
  void setDelegate(CCBPartsRaidDeckFrontGroupDelegate* delegate) { m_delegate = delegate; }

  // Any slot: the tapped one is not told.
  void singleTapFromThumb(CCObject* sender) override;

 private:
  CCBPartsRaidDeckFrontGroupDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsRaidDeckFrontGroupBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidDeckFrontGroupBuilderLoader, CCBPartsRaidDeckFrontGroup,
                                                   CCNodeLoader> {};
