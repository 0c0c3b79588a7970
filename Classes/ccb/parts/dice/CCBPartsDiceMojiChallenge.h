// @file The branch and dice challenge banner: its condition title, the number to reach drawn in
// the digits of its difficulty, the stars, the hint, and the cancel and reward buttons.
#pragma once

#include <array>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsDiceMojiChallengeDelegate;
class CCControlButton;
class CCSprite;

// Read from "CCBPartsDiceMojiChallenge.ccbi"; the thresholds of the difficulties are the layout's
// integer properties "difficulty1_" to "difficulty5_".
class CCBPartsDiceMojiChallenge : public CCNode,
                                  public CCBSelectorResolver,
                                  public CCBMemberVariableAssigner,
                                  public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsDiceMojiChallenge";
  static constexpr const char* kRewardTitle = "ダイスチャレンジ報酬一覧";
  static constexpr int kRewardPageKind = 390;
  static constexpr int kRewardPopupTag = 9988;
  enum eConditionType { kConditionBranch = 1, kConditionDasou = 2, kConditionKoeyou = 4, kConditionMiman = 5 };

  CCBPartsDiceMojiChallenge();
  ~CCBPartsDiceMojiChallenge() override;
  static CCBPartsDiceMojiChallenge* create(CCNode* parent, CCBReader* reader);
  static CCBPartsDiceMojiChallenge* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  bool onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void setDelegate(CCBPartsDiceMojiChallengeDelegate* delegate) { m_delegate = delegate; }
  // The branch banner: the condition title and the ones digit of `value`, no stars or reward.
  void showBranchChallenge(int value, eConditionType condition);
  // The dice banner ("challenge_loop" on a retry): stars, digits and reward of the difficulty.
  void showDiceChallenge(int value, int retryCount, eConditionType condition);
  void hideChallenge();
  // How many of the five thresholds `value` reaches, at least 1.
  int getDifficulty(int value) const;
  // The title of the condition type; an unknown type only logs.
  void setConditionTitle(eConditionType condition);
  void showCancelButton(bool shown);
  void enableButton(bool enabled);

  bool isDiceChallenge() const { return m_dice; }
  const std::array<int, 5>& getThresholds() const { return m_thresholds; }
  CCSprite* getSpriteConditionTreasure() const { return m_treasure.get(); }
  CCSprite* getSpriteConditionTitle() const { return m_conditionTitle.get(); }
  CCSprite* getSpriteConditionNumber10() const { return m_tens.get(); }
  CCSprite* getSpriteConditionNumber01() const { return m_ones.get(); }
  CCSprite* getSpriteDiceChallengeText() const { return m_diceText.get(); }
  CCSprite* getSpriteBranchChallengeText() const { return m_branchText.get(); }
  CCNode* getNodeReward() const { return m_rewardNode.get(); }
  CCNode* getNodeStar() const { return m_starNode.get(); }
  CCSprite* getSpriteStar() const { return m_star.get(); }
  CCSprite* getSpriteHint() const { return m_hint.get(); }
  CCNode* getNodeCancel() const { return m_cancelNode.get(); }
  CCControlButton* getBtnCancel() const { return m_cancel.get(); }
  CCControlButton* getBtnRewardConfirm() const { return m_reward.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  void cancelBtnClicked(CCObject* sender, CCControlEvent event);
  void pressedReward(CCObject* sender, CCControlEvent event);
  void challengeInCallback(CCNode* node);
  // The layout's places of the title and the ones digit, taken before the first banner moves them.
  void takeRests();
  void play(const char* timeline);

  engine::RetainPtr<CCSprite> m_startTitle;
  engine::RetainPtr<CCSprite> m_treasure;
  engine::RetainPtr<CCSprite> m_conditionTitle;
  engine::RetainPtr<CCSprite> m_tens;
  engine::RetainPtr<CCSprite> m_ones;
  engine::RetainPtr<CCSprite> m_diceText;
  engine::RetainPtr<CCSprite> m_branchText;
  engine::RetainPtr<CCNode> m_rewardNode;
  engine::RetainPtr<CCNode> m_starNode;
  engine::RetainPtr<CCSprite> m_star;
  engine::RetainPtr<CCSprite> m_hint;
  engine::RetainPtr<CCNode> m_cancelNode;
  engine::RetainPtr<CCControlButton> m_cancel;
  engine::RetainPtr<CCControlButton> m_reward;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsDiceMojiChallengeDelegate* m_delegate { nullptr };
  std::array<int, 5> m_thresholds {};
  CCPoint m_titleRest;
  CCPoint m_onesRest;
  bool m_restsTaken { false };
  bool m_dice { false };
};

class CCBPartsDiceMojiChallengeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceMojiChallengeBuilderLoader, CCBPartsDiceMojiChallenge,
                                                   CCNodeLoader> {};
