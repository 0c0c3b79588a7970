// @file The ranking points gained, up to eight digits in sprites of "produce_numRank.plist",
// sprite 1 the units; the shown sprites move left so that the number stays centred.
#pragma once

#include <array>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/wish/WishChallengeArrangements.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCSprite;

class CCBPartsWishMojiRanking : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishMojiRanking";
  static constexpr int kSprites = WishChallengeArrangements::kRankingSprites;

  static CCBPartsWishMojiRanking* create(CCNode* parent, CCBReader* reader);
  static CCBPartsWishMojiRanking* createFromCCB();
  ~CCBPartsWishMojiRanking() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Shows the value (capped at 99999999); each shown sprite stands (9 - digits) x 18 points left
  // of where the layout put it, the others hide.
  void setData(int value);

  CCSprite* getNumber(int k) const;  // 1 the units

 private:
  std::array<engine::RetainPtr<CCSprite>, kSprites> m_numbers;
  std::array<float, kSprites> m_layoutX {};
  bool m_layoutXTaken { false };
};

class CCBPartsWishMojiRankingBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishMojiRankingBuilderLoader, CCBPartsWishMojiRanking,
                                                   CCNodeLoader> {};
