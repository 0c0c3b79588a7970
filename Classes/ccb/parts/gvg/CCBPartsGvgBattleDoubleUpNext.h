// @file The hint of the guild battle's next double-up chance: the number to win for the next chance.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsGvgBattleDoubleUpNextDelegate;
class CCSprite;

// Read from "CCBPartsGvgBattleDoubleUpNext.ccbi": "ccbSpriteNextNumber_"; timelines "showDouble" and "outDouble".
class CCBPartsGvgBattleDoubleUpNext : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgBattleDoubleUpNext";

  static CCBPartsGvgBattleDoubleUpNext* create(CCNode* parent, CCBReader* reader);

  ~CCBPartsGvgBattleDoubleUpNext() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void playShowAnimation();
  void hide();
  void changeNextHintNumber(int number);
  // Not retained.
  void setDelegate(CCBPartsGvgBattleDoubleUpNextDelegate* delegate) { m_delegate = delegate; }

  CCSprite* getNumber() const { return m_number.get(); }

 private:
  engine::RetainPtr<CCSprite> m_number;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  CCBPartsGvgBattleDoubleUpNextDelegate* m_delegate { nullptr };
};

class CCBPartsGvgBattleDoubleUpNextBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgBattleDoubleUpNextBuilderLoader,
                                                   CCBPartsGvgBattleDoubleUpNext, CCNodeLoader> {};
