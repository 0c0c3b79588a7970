// @file The effect node of the quest figures: replays its own layout's auto-play timeline on demand.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"

class CCBAnimationManager;

// The avatar's and the boss's actions share this; each names the line it logs when its layout
// has no auto-play timeline (none for null).
class CCBPartsQuestReplayAction : public CCNode,
                                  public CCBSelectorResolver,
                                  public CCBMemberVariableAssigner,
                                  public CCBAnimationManagerDelegate {
 public:
  // The tag its controller finds it by.
  static constexpr int kTag = 777;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // Looks the auto-play timeline up and tags itself.
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Replays the auto-play timeline; nothing when the layout has none.
  void playAnimation(float tween = 0);
  int getAutoPlaySequenceId() const { return m_autoPlaySequenceId; }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 protected:
  explicit CCBPartsQuestReplayAction(const char* missingAutoPlayLine) : m_missingAutoPlayLine(missingAutoPlayLine) {}

 private:
  const char* m_missingAutoPlayLine;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  int m_autoPlaySequenceId { -1 };
};
