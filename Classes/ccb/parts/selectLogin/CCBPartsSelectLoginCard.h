// @file The card of a student choice: it turns over in a loop and changes its art on the turns.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/selectLogin/SelectLoginCardTurns.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsCardFull;

// The layout's "loop" timeline turns the card; "ccbNodeReverse_" is visible while the back
// faces the player. Each drawn frame the turn counter sees the back's visibility and the art
// changes as it says.
class CCBPartsSelectLoginCard : public CCNode,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsSelectLoginCard";
  static constexpr const char* kLoopTimeline = "loop";

  static CCBPartsSelectLoginCard* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSelectLoginCard* createFromCCB();

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}
  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  // The first card: shown at once at step 0; then the art alternates every third turn.
  void initSetCard(unsigned cardId);
  // Another student's card: shown on the next turn, then alternating every second turn.
  void changeCard(unsigned cardId);
  // The other evolution step on the next turn.
  void changeLimitBreak();
  bool isChange() const { return m_turns.isChange(); }

  CCBPartsCardFull* getCardFull() const { return m_cardFull.get(); }
  CCNode* getReverseNode() const { return m_reverse.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }
  // The evolution step of the art shown.
  int getShownStep() const { return m_shownStep; }
  unsigned getShownCardId() const { return m_shownCardId; }

 private:
  void runLoop();
  void showCard(unsigned cardId, int step);

  engine::RetainPtr<CCBPartsCardFull> m_cardFull;
  engine::RetainPtr<CCNode> m_reverse;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  SelectLoginCardTurns m_turns;
  int m_shownStep { 0 };
  unsigned m_shownCardId { 0 };
};

class CCBPartsSelectLoginCardBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSelectLoginCardBuilderLoader, CCBPartsSelectLoginCard,
                                                   CCNodeLoader> {};
