// @file The steps left above the walking piece: one more than the steps given, from the
// remaining-steps digit sheet, with its in, loop and out timelines.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCSprite;

// Read from "CCBPartsDiceMoveCount.ccbi".
class CCBPartsDiceMoveCount : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsDiceMoveCount";
  static constexpr const char* kSheet = "sugoroku_material.plist";

  static CCBPartsDiceMoveCount* create(CCNode* parent, CCBReader* reader);
  static CCBPartsDiceMoveCount* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Shows n + 1 and plays "moveIn".
  void startMoveCount(int n);
  // Shows n + 1 and plays "moveLoop".
  void updateMoveCount(int n);
  // Plays "moveOut".
  void endMoveCount();

  CCSprite* getSpriteMoveNumber() const { return m_number.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  void showNumber(int shown);
  void play(const char* timeline);

  engine::RetainPtr<CCSprite> m_number;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
};

class CCBPartsDiceMoveCountBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceMoveCountBuilderLoader, CCBPartsDiceMoveCount,
                                                   CCNodeLoader> {};
