// @file The header's add-point counter: up to four digits of "produce_addPoint.plist" with their lights.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/produceEvent/ProduceNumberSprites.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsProduceAddpointDelegate;
class CCSprite;

// Digit sprites "ccbSpriteNo1" (ones) to "ccbSpriteNo4" and their lights "ccbSpriteLightNo1" to 4.
class CCBPartsProduceAddpoint : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  static constexpr int kDigits = 4;
  static constexpr const char* kSheet = "produce_addPoint";
  static constexpr const char* kFrameFormat = "pe_num%d.png";

  static CCBPartsProduceAddpoint* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsProduceAddpoint() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Not owned; may be null.
  void setDelegate(CCBPartsProduceAddpointDelegate* delegate) { m_delegate = delegate; }
  // Shows the points (above 9999 shows 9999) and plays "digit1" to "digit4" by the digit count.
  void setNoAnimetion(int points);

  CCSprite* getDigit(int k) const { return m_digits.digit(k); }  // 1 the ones
  CCSprite* getLight(int k) const { return m_digits.light(k); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  ProduceNumberSprites::DigitSprites m_digits { kDigits };
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsProduceAddpointDelegate* m_delegate { nullptr };
};

class CCBPartsProduceAddpointBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsProduceAddpointBuilderLoader, CCBPartsProduceAddpoint,
                                                   CCNodeLoader> {};
