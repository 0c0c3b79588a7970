// @file The medals an event's result brings: at most two, each with its icon and its count in
// sprite digits.
#pragma once

#include <vector>

#include "Classes/Work/Reward.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCSprite;

class CCBPartsProduceGetMedal : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  static constexpr int kMaxDigits = 8;
  static constexpr float kDigitStep = 14.0f;
  static constexpr const char* kSheet = "gvg_doubleUp_Number";
  static constexpr const char* kDigitFormat = "gvg_doubleUp_Number1_%02d.png";

  static CCBPartsProduceGetMedal* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsProduceGetMedal() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Clears the digits, hides both medals and shows the medals of the rewards (kind 2 first).
  void setData(const std::vector<Work::Reward>& rewards);
  // Plays "anim"; the part is busy until it ends.
  void playAnimation();
  bool isBusy() const { return m_busy; }

  // Medal 0 (A) or 1 (B).
  CCNode* getMedalNode(int index) const;
  CCSprite* getMedalIcon(int index) const;
  // The digit sprites of a medal, the highest digit first.
  const std::vector<CCSprite*>& getDigits(int index) const;
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  void clearDigits();
  void showCount(int index, int count);

  engine::RetainPtr<CCNode> m_medalNodes[2];
  engine::RetainPtr<CCSprite> m_medalIcons[2];
  std::vector<CCSprite*> m_digits[2];  // children of the medal nodes
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  bool m_busy { false };
};

class CCBPartsProduceGetMedalBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsProduceGetMedalBuilderLoader, CCBPartsProduceGetMedal,
                                                   CCNodeLoader> {};
