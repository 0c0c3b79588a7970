// @file The banner of a challenge's result: success or failure, in and out.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsDiceMojiChallengeResultDelegate;

// Read from "CCBPartsDiceMojiChallengeResult.ccbi".
class CCBPartsDiceMojiChallengeResult : public CCNode, public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsDiceMojiChallengeResult";

  static CCBPartsDiceMojiChallengeResult* create(CCNode* parent, CCBReader* reader);
  static CCBPartsDiceMojiChallengeResult* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void completedAnimationSequenceNamed(const char* name) override;

  void setDelegate(CCBPartsDiceMojiChallengeResultDelegate* delegate) { m_delegate = delegate; }
  // "success_in" or "fail_in".
  void showResultAnim(bool success);
  // "success_out" or "fail_out"; its end is told with the result last shown.
  void hideResultAnim(bool success);

  bool isSuccess() const { return m_success; }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  void play(const char* timeline);

  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsDiceMojiChallengeResultDelegate* m_delegate { nullptr };
  bool m_success { false };
};

class CCBPartsDiceMojiChallengeResultBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceMojiChallengeResultBuilderLoader,
                                                   CCBPartsDiceMojiChallengeResult, CCNodeLoader> {};
