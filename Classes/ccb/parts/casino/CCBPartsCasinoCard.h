// @file One playing card of the poker table: its face, its turns and its hold.
#pragma once

#include <string>

#include "Classes/Work/CasinoRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBAnimationManager;
class CCBReader;
class CCSprite;
class CCBPartsCasinoCard;

class CCBPartsCasinoCardDelegate {
 public:
  virtual ~CCBPartsCasinoCardDelegate() = default;
  // The card was touched.
  virtual void pressedCard(int /*tag*/) {}
  // The card's "open" timeline ended.
  virtual void endCardOpenAnimation(int /*tag*/) {}
};

// Read from "CCBPartsCasinoCard" with "ccbCardSprite_" (the face) and a button whose selector is
// "pressed:". Holding plays "hold"; letting go shows the card face up again ("openKeep").
class CCBPartsCasinoCard : public CCNode,
                           public CCBSelectorResolver,
                           public CCBMemberVariableAssigner,
                           public CCBAnimationManagerDelegate {
 public:
  enum eCardAnime { kAnimeBackKeep = 0, kAnimeOpen = 1, kAnimeHold = 2, kAnimeOpenKeep = 3, kAnimeBackEffectKeep = 4 };
  static constexpr const char* kLayout = "CCBPartsCasinoCard";

  static CCBPartsCasinoCard* create(CCNode* parent, CCBReader* reader);
  static CCBPartsCasinoCard* createFromCCB();
  ~CCBPartsCasinoCard() override;

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // "ui_casino_card_<s|h|d|c><no>.png"; the joker for a suit outside 1 to 4 or a number outside 1 to 13.
  static std::string cardImageName(const Work::Trump& card);
  void setCardNumber(const Work::Trump& card);
  const Work::Trump& getCardNumber() const { return m_card; }
  void playAnime(eCardAnime anime);
  void toggleHold();
  bool isHold() const { return m_hold; }
  void clearHold() { m_hold = false; }

  void setDelegate(CCBPartsCasinoCardDelegate* delegate) { m_delegate = delegate; }
  CCSprite* getCardSprite() const { return m_cardSprite.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

  void pressed(CCObject* sender, unsigned int event);

 private:
  CCBAnimationManager* m_animationManager { nullptr };
  CCBPartsCasinoCardDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCSprite> m_cardSprite;
  Work::Trump m_card;
  bool m_hold { false };
};

class CCBPartsCasinoCardBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCasinoCardBuilderLoader, CCBPartsCasinoCard, CCNodeLoader> {};
