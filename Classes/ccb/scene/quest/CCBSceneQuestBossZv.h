// @file Scene 7008, the quest boss: the server's decided fight replayed turn by turn to its win or loss, then the rewards, the next step, a retry or the chapter's ending stories.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/Work/QuestRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSpriteDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossZv.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossZvDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

// Declares the layer that plays back a finished fight held as a list of turns, with an index
// marking the current one. The layer inherits the listener interfaces of the boss part, the HP
// gauges, the layout's timelines and the popups, so playback advances on their end signals and on
// the player's taps. Two flags guard the steps: one says that a tap may be taken, the other that a
// turn still owes its HP change. Nodes are held by retaining pointers, while the animation manager
// is only borrowed.
class CCBAnimationManager;
class CCBPartsButtonTap;
class CCBPartsGaugeBarSprite;
class CCBPartsQuestBossDamage;
class CCLabelTTF;
class CCSprite;

// The scene computes nothing of the outcome: the turns, HP values and result come from the
// execute answer in the quest hand-over record.
class CCBSceneQuestBossZv : public CCLayer,
                            public CCBSelectorResolver,
                            public CCBMemberVariableAssigner,
                            public CCBAnimationManagerDelegate,
                            public CCBPartsPopupMasterDelegate,
                            public CCBPartsQuestBossZvDelegate,
                            public CCBPartsGaugeBarSpriteDelegate {
 public:
  // Sets the length of m_charaImages, so the slots run from 0 to 4.
  static constexpr int kLeaderCount = 5;
  static constexpr float kTapFadeSeconds = 0.2f;
  static constexpr float kTapDelaySeconds = 0.2f;
  static constexpr float kGaugePauseSeconds = 1.0f;

  static CCBSceneQuestBossZv* create(CCNode* parent, CCBReader* reader);
  ~CCBSceneQuestBossZv() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setMask();
  CCNode* getCharaImage(int index) const;
  void playAnimation(const char* name);
  void showTapButton();
  void hiddenTapButton();
  // Has the shape of a control handler, so onResolveCCBCCControlSelector can hand it to a button
  // in the layout.
  void pressed(CCObject* sender, CCControlEvent event);
  void turn(const Work::Turn& turn);
  // Takes the single node argument of a CallFuncN, so a timeline keyframe or an action can call
  // it.
  void showDamageEffect(CCNode* sender);
  // Separate from turn() because the HP change comes later than the start of the turn;
  // m_turnPlaying covers the time between the two.
  void updateHp(const Work::Turn& turn);
  void battleEndWin();
  CCNode* createPopupNode();

  // CCBPartsGaugeBarSpriteDelegate
  void endHpAnimation() override;
  // CCBPartsQuestBossZvDelegate
  void onQuestBossAnimationCompleted(CCBPartsQuestBossZv::AnimeId id) override;
  // CCBAnimationManagerDelegate
  void completedAnimationSequenceNamed(const char* name) override;
  // CCBPartsPopupMasterDelegate
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNegativeButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;

  // For the scene's tests.
  int getTurnIndex() const { return m_turnIndex; }
  bool isTapReady() const { return m_tapReady; }
  bool isTapButtonShown() const;
  // The node getters lend a raw pointer without adding a reference; a caller that keeps the node
  // beyond the scene must retain it itself.
  CCBPartsGaugeBarSprite* getBossGauge() const { return m_bossHitPointBar.get(); }
  CCBPartsGaugeBarSprite* getDeckGauge() const { return m_cardHitPointBar.get(); }
  CCBPartsQuestBossZv* getBoss() const { return m_boss.get(); }
  bool isChapterFinished() const { return m_chapterFinished; }
  unsigned getEndingStoryId() const { return m_endingStoryId; }
  unsigned getFollowUpStoryId() const { return m_followUpStoryId; }

 private:
  // The float parameter is that of a scheduler callback, which receives the elapsed time, so the
  // button can appear after a delay.
  void showTapButtonLater(float dt);
  void openRetryPopup();
  void openRewardPopup(const std::vector<Work::Reward>& rewards);
  void answerPopup(CCBPartsPopupMaster* popup, int button);
  const Work::Turn* turnAt(int index) const;
  // Cast to int so that it compares with the signed m_turnIndex without mixing signedness; a list
  // of 3 turns has the valid indexes 0, 1 and 2.
  int turnCount() const { return static_cast<int>(m_turnList.size()); }
  void buildBoss();
  void buildMainCard();
  void buildTapButton();

  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_bossHitPointBar;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_cardHitPointBar;
  engine::RetainPtr<CCLabelTTF> m_bossName;
  engine::RetainPtr<CCLabelTTF> m_bossLavel;
  engine::RetainPtr<CCNode> m_charaMainCard;
  engine::RetainPtr<CCNode> m_bossNode;
  // Each slot is null until a node is put in it, so a layout with fewer leaders leaves empty
  // entries that users of the array have to expect.
  std::array<engine::RetainPtr<CCNode>, kLeaderCount> m_charaImages;
  engine::RetainPtr<CCBPartsQuestBossDamage> m_damageNode;
  engine::RetainPtr<CCSprite> m_tapButtonHolder;
  engine::RetainPtr<CCBPartsButtonTap> m_tapButton;
  engine::RetainPtr<CCSprite> m_tapImage;
  engine::RetainPtr<CCSprite> m_tapRing;
  engine::RetainPtr<CCBPartsQuestBossZv> m_boss;

  // The turns are held by value, so the list keeps its own elements during the playback.
  std::vector<Work::Turn> m_turnList;
  int m_rewardType { 0 };
  int m_rewardId { 0 };
  int m_turnIndex { 0 };
  bool m_win { false };
  bool m_tapReady { false };
  // A turn has started and its HP change is not shown yet.
  bool m_turnPlaying { false };
  bool m_chapterFinished { false };
  unsigned m_endingStoryId { 0 };
  unsigned m_followUpStoryId { 0 };
  std::string m_mainCardImagePath;
  std::string m_bossNameText;
  std::string m_bossImageName;
  std::string m_backgroundImagePath;
};

// Passes itself, the node class and the base loader to the template. The base is CCLayerLoader
// because the scene derives from CCLayer; a change of the scene's base class has to be matched
// here.
class CCBSceneQuestBossZvBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneQuestBossZvBuilderLoader, CCBSceneQuestBossZv,
                                                   CCLayerLoader> {};
