// @file The aura around a boss: three copies of the boss's picture that its idle timeline animates.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"

class CCBAnimationManager;
class CCSprite;
class CCTexture2D;

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Quest {

// Made by its owner's loader (it registers none of its own).
class CCBPartsQuestBossAura : public CCNode,
                              public CCBSelectorResolver,
                              public CCBMemberVariableAssigner,
                              public CCBAnimationManagerDelegate {
 public:
  static constexpr int kImageCount = 3;

  static CCBPartsQuestBossAura* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsQuestBossAura() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // Puts the texture on all three pictures; nothing for a null texture.
  void setBossImg(CCTexture2D* texture);
  // Runs "SceneIdle".
  void playAnimation();

  CCSprite* getBossImg(int index) const;
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  CCBAnimationManager* m_animationManager { nullptr };
  engine::RetainPtr<CCSprite> m_bossImgs[kImageCount];
};

}  // namespace Quest
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
