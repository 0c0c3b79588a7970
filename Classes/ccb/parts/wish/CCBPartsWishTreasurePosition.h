// @file The chest layout of a treasure chance: up to six places, each with one chest.
#pragma once

#include <vector>

#include "Classes/Work/Reward.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasureDelegate.h"
#include "data/local/OUserWishTreasureOpen.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsWishTreasurePositionDelegate;

// Place i + 1 ("ccbNodePos<i+1>_") holds the chest of index i; the layout file, chosen by the
// number of chests, decides which places exist.
class CCBPartsWishTreasurePosition : public CCNode, public CCBMemberVariableAssigner, public CCBPartsWishTreasureDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishTreasurePosition";
  static constexpr int kPlaces = 6;

  static CCBPartsWishTreasurePosition* create(CCNode* parent, CCBReader* reader);
  // Reads "CCBPartsWishTreasurePosition<chests>"; null when it cannot be read.
  static CCBPartsWishTreasurePosition* createFromCCB(int chests);
  ~CCBPartsWishTreasurePosition() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // A chest on every place of the layout, coming in (the count is the layout's already).
  void setTreasures(int count);
  // The same, but the chests of stored openings show their rewards, looping open.
  void resumeTreasures(int count, const std::vector<OUserWishTreasureOpen>& openings);
  // The chest pressed last shows the reward and opens.
  void openTreasure(const Work::Reward& reward);
  // Every chest not opened yet.
  void setTreasuresEnabled(bool enabled);
  void removeTreasures();
  // The rewards of the opened chests, in place order.
  std::vector<Work::Reward> getOpenedRewardList() const;

  void wishTreasureAnimationEnded(CCBPartsWishTreasure::eWishTreasurerAnimType kind) override;
  void pressedTreasure(int index) override;

  void setDelegate(CCBPartsWishTreasurePositionDelegate* delegate) { m_delegate = delegate; }
  int getPressedIndex() const { return m_pressedIndex; }
  // The chest of that index; null when its place is missing or empty.
  CCBPartsWishTreasure* treasureAt(int index) const;
  CCNode* placeAt(int index) const;

 private:
  void place(const std::vector<OUserWishTreasureOpen>* openings);

  engine::RetainPtr<CCNode> m_positions;
  engine::RetainPtr<CCNode> m_places[kPlaces];
  CCBPartsWishTreasurePositionDelegate* m_delegate { nullptr };  // not retained
  int m_pressedIndex { -1 };
};

class CCBPartsWishTreasurePositionBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishTreasurePositionBuilderLoader,
                                                   CCBPartsWishTreasurePosition, CCNodeLoader> {};
