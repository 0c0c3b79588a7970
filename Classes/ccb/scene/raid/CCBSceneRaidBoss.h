// @file The raid boss playback scene (14011): replays the fight the server decided, action by
// action as timelines, sounds and voices, and ends on a win or lose animation that leads to the
// result, a story popup or back to the preparation.
#pragma once

#include <array>
#include <string>

#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCardSkillDelegate.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestBossZvDelegate.h"
#include "Classes/ccb/scene/raid/RaidBossReplay.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCBPartsGaugeBarSprite;
class CCBPartsPvpCardSkill;
class CCBPartsQuestBossActionCtrl;
class CCBPartsQuestBossZv;
class CCBPartsRaidBossAttackBtn;
class CCBPartsRaidBossCardAttackEffect;
class CCBPartsRaidBossDamage;
class CCBPartsRaidBuff;
class CCControlButton;
class CCLabelBMFont;
class CCLabelTTF;
class CCSprite;

class CCBSceneRaidBoss : public CCLayer,
                         public CCBSelectorResolver,
                         public CCBMemberVariableAssigner,
                         public CCBAnimationManagerDelegate,
                         public CCBPartsQuestBossZvDelegate,
                         public CCBPartsPvpCardSkillDelegate,
                         public CCBPartsPopupMasterDelegate {
 public:
  static constexpr int kSceneId = 14011;
  static constexpr int kSceneResult = 14003;
  static constexpr int kScenePreparation = 14002;
  static constexpr int kSceneStory = 150;
  static constexpr int kTagScreen = 200;
  static constexpr int kTagSkip = 100;
  static constexpr int kTagTallUp = 300;
  static constexpr int kTagTallDown = 301;
  static constexpr int kBadgeNodes = 6;
  static constexpr int kVoiceSkill = 2001;
  static constexpr int kVoiceWin = 2004;
  static constexpr int kVoiceLose = 2005;
  static constexpr const char* kStoryText = "規定討伐数達成！";

  static CCBSceneRaidBoss* create(CCNode* parent, CCBReader* reader);
  ~CCBSceneRaidBoss() override;

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // The start: the record, music, cards, boss, badges and the intro.
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // The scene's timelines: every step of the replay follows the end of one.
  void completedAnimationSequenceNamed(const char* name) override;
  // A skill plate ended: the detail's skill effect.
  void endSkillAnimation() override;
  // The figure's own ends are not used.
  void onQuestBossAnimationCompleted(CCBPartsQuestBossZv::AnimeId /*id*/) override {}
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNegativeButton(CCBPartsPopupMaster* popup) override;

  // "pressed:": the screen (tag 200) starts the replay, the skip button (tag 100) jumps to the end.
  void pressed(CCObject* sender, CCControlEvent event);
  void bonusAnimeStart(CCNode* sender);
  void bonusAnimeEnd(CCNode* sender);

  const RaidBossReplay& replay() const { return m_replay; }
  CCBPartsQuestBossZv* getBoss() const { return m_boss.get(); }
  CCBPartsGaugeBarSprite* getBossGauge() const { return m_bossHitPointBar.get(); }
  CCBPartsGaugeBarSprite* getDeckGauge() const { return m_cardHitPointBar.get(); }
  CCLabelBMFont* getBossHpLabel() const { return m_bossHpLabel.get(); }
  CCLabelTTF* getDenominatorLabel() const { return m_countDenom.get(); }
  CCLabelTTF* getNumeratorLabel() const { return m_countMole.get(); }
  CCControlButton* getScreenButton() const { return m_screen.get(); }
  CCControlButton* getSkipButton() const { return m_skipButton.get(); }
  CCNode* getBadgeNode(int index) const;
  CCNode* getOverKillNode() const { return m_overKillAction.get(); }
  CCNode* getCharaNode(int slot) const;
  CCNode* getRedFilter(int slot) const;
  CCNode* getAttackEffect(int slot) const;
  CCBPartsRaidBossDamage* getDamage() const { return m_damage.get(); }
  CCBPartsPvpCardSkill* getCardSkill() const { return m_cardSkill.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }
  int getBonusCount() const { return m_bonusCount; }
  bool isRareBoss() const { return m_rareBoss; }

 protected:
  // What the rescue playback changes; the raid's own figures by default.
  // The party shown (0: the plain raid party) and the attribute whose front members count.
  virtual int partyAttribute() const { return 0; }
  virtual int denominatorAttribute() const { return 0; }
  // The file or part used in place of a raid sound, music format, particle or badge.
  virtual const char* resourceName(const char* raidName) const { return raidName; }
  virtual std::string bossLayoutName() const;
  // The figure is in place: the variant's own decorations.
  virtual void onBossLoaded() {}
  virtual const char* introTimeline() const { return "inCardEffect"; }
  // Where the boss gauge stands for the replay's boss HP.
  virtual unsigned int bossGaugeValue() const { return m_replay.bossHp(); }
  virtual void setBossHpLabel();
  // The win's jingle, timeline, figure animation and sound have started.
  virtual void onWinShown() {}
  virtual const char* storyText() const { return kStoryText; }
  virtual int ownSceneId() const { return kSceneId; }
  virtual int resultSceneId() const { return kSceneResult; }
  virtual int preparationSceneId() const { return kScenePreparation; }
  RaidBossReplay& mutableReplay() { return m_replay; }
  void runTimeline(const char* name);

 private:
  void playSe(const char* file);
  void setBgm();
  void set4inch();
  void loadThumb();
  bool loadBoss();
  void setBenefitNode();
  void showBenefitAnimation();
  void waitForTap();
  void playTurnAnimation();
  void perform(RaidBossReplay::Step step);
  void showSkillPlate(bool support);
  void cardAttackEffect(bool skill, bool fromAction, int turnEndValue = 0);
  void cardAttackAction(int slot);
  void cardBuffEffect(int type);
  void cardRecoveryEffect(int value);
  void bossPartsInVisible();
  void setCardAttackCountLabel(int count);
  void setSlotEffects(int slot, bool redFilter, bool attackEffect);
  void playBattleEndAnimation(bool win);
  void playEndBattleVoice(bool win);
  void playSkillAttackVoice(const char* userCardId);
  void addParticle(const char* part);
  void showNovelPopup();
  void changeScene(int sceneId);

  Work::RaidWork m_raidWork;
  RaidBossReplay m_replay;
  bool m_entered { false };
  bool m_leaving { false };
  bool m_rareBoss { false };
  bool m_ended { false };
  int m_bonusCount { 0 };
  int m_bonusShown { 0 };
  int m_storyNovelId { 0 };
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  engine::RetainPtr<CCBPartsQuestBossZv> m_boss;

  engine::RetainPtr<CCLabelBMFont> m_bossHpLabel;
  engine::RetainPtr<CCLabelTTF> m_bossName;
  engine::RetainPtr<CCLabelTTF> m_bossLevel;
  engine::RetainPtr<CCLabelTTF> m_countDenom;
  engine::RetainPtr<CCLabelTTF> m_countMole;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_bossHitPointBar;
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_cardHitPointBar;
  engine::RetainPtr<CCNode> m_bossNode;
  engine::RetainPtr<CCNode> m_rareFlag;
  engine::RetainPtr<CCNode> m_overKillAction;
  engine::RetainPtr<CCNode> m_particleNode;
  engine::RetainPtr<CCNode> m_turnAnimationNode;
  std::array<engine::RetainPtr<CCNode>, RaidBossReplay::kSlotCount> m_charaNodes;
  std::array<engine::RetainPtr<CCNode>, RaidBossReplay::kSlotCount> m_charaImages;
  std::array<engine::RetainPtr<CCNode>, RaidBossReplay::kSlotCount> m_attackEffects;
  std::array<engine::RetainPtr<CCNode>, RaidBossReplay::kSlotCount> m_redFilters;
  std::array<engine::RetainPtr<CCNode>, kBadgeNodes> m_badgeNodes;
  engine::RetainPtr<CCSprite> m_spriteStatus;
  engine::RetainPtr<CCControlButton> m_screen;
  engine::RetainPtr<CCControlButton> m_skipButton;
  engine::RetainPtr<CCBPartsRaidBossAttackBtn> m_tapButton;
  engine::RetainPtr<CCBPartsRaidBossCardAttackEffect> m_cardAttackEffect;
  engine::RetainPtr<CCBPartsRaidBuff> m_cardBuff;
  engine::RetainPtr<CCBPartsRaidBuff> m_bossBuff;
  engine::RetainPtr<CCBPartsRaidBossDamage> m_damage;
  engine::RetainPtr<CCBPartsQuestBossActionCtrl> m_overKillEffect;
  engine::RetainPtr<CCBPartsPvpCardSkill> m_cardSkill;
};

class CCBSceneRaidBossBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidBossBuilderLoader, CCBSceneRaidBoss, CCLayerLoader> {};
