// @file The ranking-point number: up to nine digits of "produce_numRank.plist" with their lights.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/produceEvent/ProduceNumberSprites.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCSprite;

// Digit sprites "ccbSpriteNo1" (ones) to "ccbSpriteNo9" and their lights "ccbSpriteLightNo1" to 9.
class CCBPartsProduceNumRanking : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr int kDigits = 9;
  static constexpr const char* kSheet = "produce_numRank";
  static constexpr const char* kFrameFormat = "num_%d.png";

  static CCBPartsProduceNumRanking* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsProduceNumRanking() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Shows the number (above 999999999 all nines) and plays "<n>-digit" by its digit count, one
  // digit playing "2-digit".
  void setNoAnimetion(long number);
  static std::string timelineFor(int digitCount);

  CCSprite* getDigit(int k) const { return m_digits.digit(k); }  // 1 the ones
  CCSprite* getLight(int k) const { return m_digits.light(k); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  ProduceNumberSprites::DigitSprites m_digits { kDigits };
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
};

class CCBPartsProduceNumRankingBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsProduceNumRankingBuilderLoader, CCBPartsProduceNumRanking,
                                                   CCNodeLoader> {};
