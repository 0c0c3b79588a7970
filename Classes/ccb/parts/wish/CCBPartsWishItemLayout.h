// @file The items just created: up to twelve challenge pictures, each 130 points wide with its
// rarity star, in the arrangement of their number ("Layout01" to "Layout12").
#pragma once

#include <array>
#include <vector>

#include "Classes/Work/WishRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/wish/WishChallengeArrangements.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCSprite;

class CCBPartsWishItemLayout : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishItemLayout";
  static constexpr int kItems = WishChallengeArrangements::kCreatedItems;
  static constexpr float kItemWidth = 130.0f;
  static constexpr float kStarX = 50.0f;
  static constexpr float kStarY = 26.0f;
  static constexpr int kStarTag = 10;

  static CCBPartsWishItemLayout* create(CCNode* parent, CCBReader* reader);
  static CCBPartsWishItemLayout* createFromCCB();
  ~CCBPartsWishItemLayout() override;
  bool init() override { return CCNode::init(); }
  // Registers its own loader and listens to its timelines.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // Shows the first twelve created challenges (group picture and star) and runs their layout;
  // an empty list only hides the items.
  void setData(int eventId, const std::vector<Work::WishChallenge>* challenges);

  CCSprite* getItem(int k) const;  // 1 to 12
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  std::array<engine::RetainPtr<CCSprite>, kItems> m_items;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
};

class CCBPartsWishItemLayoutBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishItemLayoutBuilderLoader, CCBPartsWishItemLayout,
                                                   CCNodeLoader> {};
