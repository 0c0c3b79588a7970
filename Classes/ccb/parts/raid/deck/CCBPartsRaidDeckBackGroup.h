// @file The raid party's back line: the first five members as card thumbnails and how many more.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/raid/deck/RaidDeckThumbGroup.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsRaidDeckBackGroupDelegate;
class CCLabelTTF;

// Read from "CCBPartsRaidDeckBackGroup.ccbi". The back members are chosen automatically, so a
// tap changes nothing but is told to the delegate.
class CCBPartsRaidDeckBackGroup : public RaidDeckThumbGroup {
 public:
  static constexpr const char* kLayout = "CCBPartsRaidDeckBackGroup";
  static constexpr int kShown = 5;

  static CCBPartsRaidDeckBackGroup* create(CCNode* parent, CCBReader* reader);
  CCBPartsRaidDeckBackGroup() : RaidDeckThumbGroup(kShown) {}
  ~CCBPartsRaidDeckBackGroup() override;

  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;

  // The back line of the attribute's saved party.
  void setDeckData(int attribute);
  // The back line of a party already read.
  void showCards(const std::vector<IUserCard>& back);
  // "他N名" for the members beyond five; hidden when there are none.
  void setRestMemberCount();
  int getRestMemberCount() const { return m_restCount; }
  void setDelegate(CCBPartsRaidDeckBackGroupDelegate* delegate) { m_delegate = delegate; }
  CCLabelTTF* getRestLabel() const { return m_restLabel.get(); }

  void singleTapFromThumb(CCObject* sender) override;

 private:
  engine::RetainPtr<CCLabelTTF> m_restLabel;
  int m_restCount { 0 };
  CCBPartsRaidDeckBackGroupDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsRaidDeckBackGroupBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidDeckBackGroupBuilderLoader, CCBPartsRaidDeckBackGroup,
                                                   CCNodeLoader> {};
