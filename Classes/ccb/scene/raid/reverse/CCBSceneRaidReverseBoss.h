// @file The rescue raid's boss playback (scene 14511): the raid playback with the rescue gauge
// filling as the boss HP falls, its progress icons, the party's class badge and the speech
// balloons of a win.
#pragma once

#include "Classes/ccb/scene/raid/CCBSceneRaidBoss.h"

class CCBSceneRaidReverseBoss : public CCBSceneRaidBoss {
 public:
  static constexpr int kSceneId = 14511;
  static constexpr int kSceneResult = 14503;
  static constexpr int kScenePreparation = 14502;
  static constexpr float kBadgeRaise = 32.0f;
  static constexpr const char* kStoryText = "規定お助け数達成！";
  static constexpr const char* kSuccessImage = "ui_rescue_event_gauge_success_on.png";
  static constexpr const char* kIconBottomImage = "ui_rescue_event_gaugeicon_001.png";
  static constexpr const char* kIconCenterImage = "ui_rescue_event_gaugeicon_003.png";
  static constexpr const char* kIconTopImage = "ui_rescue_event_gaugeicon_005.png";
  static constexpr const char* kRareBalloonImage = "ui_rescue_event_fukidashi_002.png";

  static CCBSceneRaidReverseBoss* create(CCNode* parent, CCBReader* reader);
  ~CCBSceneRaidReverseBoss() override;

  // Reads the party's class and replays in rescue mode, then starts as the raid playback does.
  void onEnter() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  // "Challenge" leads to "inCardEffect"; every other end as in the raid playback.
  void completedAnimationSequenceNamed(const char* name) override;

  // The class badge layout of a party attribute (1 rose, 2 lily, 3 sun); null for another.
  static const char* classBadgeLayout(int partyAttribute);
  // A raid resource's rescue counterpart; the name itself when it has none.
  static const char* rescueResourceName(const char* raidName);

  int getPartyAttribute() const { return m_partyAttribute; }
  const RaidBossReplay::RescueIcons& getIcons() const { return m_icons; }
  CCNode* getClassChallengeNode() const { return m_classChallenge.get(); }
  CCNode* getClassBadge() const { return m_classBadge; }
  CCSprite* getIconTop() const { return m_iconTop.get(); }
  CCSprite* getIconCenter() const { return m_iconCenter.get(); }
  CCSprite* getIconBottom() const { return m_iconBottom.get(); }
  CCSprite* getSuccessSprite() const { return m_success.get(); }
  CCSprite* getBalloonBackground() const { return m_balloonBackground.get(); }
  CCSprite* getBalloonMessage() const { return m_balloonMessage.get(); }

 protected:
  int partyAttribute() const override { return m_partyAttribute; }
  int denominatorAttribute() const override { return replay().record().bossAttribute; }
  const char* resourceName(const char* raidName) const override { return rescueResourceName(raidName); }
  std::string bossLayoutName() const override;
  void onBossLoaded() override;
  const char* introTimeline() const override { return "Challenge"; }
  unsigned int bossGaugeValue() const override { return replay().rescueGauge(); }
  void setBossHpLabel() override;
  void onWinShown() override;
  const char* storyText() const override { return kStoryText; }
  int ownSceneId() const override { return kSceneId; }
  int resultSceneId() const override { return kSceneResult; }
  int preparationSceneId() const override { return kScenePreparation; }

 private:
  void loadBalloons();
  void loadClassBadge();
  void updateIconBtn();

  int m_partyAttribute { 0 };
  RaidBossReplay::RescueIcons m_icons;
  CCNode* m_classBadge { nullptr };  // held by the challenge node
  engine::RetainPtr<CCNode> m_classChallenge;
  engine::RetainPtr<CCSprite> m_iconTop;
  engine::RetainPtr<CCSprite> m_iconCenter;
  engine::RetainPtr<CCSprite> m_iconBottom;
  engine::RetainPtr<CCSprite> m_success;
  engine::RetainPtr<CCSprite> m_balloonBackground;
  engine::RetainPtr<CCSprite> m_balloonMessage;
};

class CCBSceneRaidReverseBossBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidReverseBossBuilderLoader, CCBSceneRaidReverseBoss,
                                                   CCLayerLoader> {};
