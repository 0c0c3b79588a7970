// @file One card on the battle replay field: image, HP gauge, damage and heal numbers, skill and
// status effects, status badges and the paralysis mark, HP voices. The playback scene drives
// it action by action; each finished timeline goes back to the scene through its delegate.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/BattleEffectRecords.h"
#include "Classes/Work/PvpRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpDamageCount.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpHealCount.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpThumbStatusBadgeDelegate.h"
#include "Classes/ccb/parts/pvp/PvpThumbState.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCSprite.h"

class CCBAnimationManager;
class CCBPartsPvpThumbDelegate;
class CCBReader;

class CCBPartsPvpThumb : public CCNode,
                         public CCBSelectorResolver,
                         public CCBMemberVariableAssigner,
                         public CCBAnimationManagerDelegate,
                         public CCBPartsPvpThumbStatusBadgeDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpThumb";
  // The holder of the paralysis result image and the image's tag; the holder of the mark and its tag.
  static constexpr int kResultHolderTag = 67777;
  static constexpr int kResultImageTag = 1020;
  static constexpr int kMarkHolderTag = 67893;
  static constexpr int kMarkTag = 2030;
  static constexpr float kEnemyGaugeX = 64.5f;
  static constexpr float kBadgeDelay = 1.0f;
  static constexpr int kMaxUserCardIdLength = 127;

  enum EActionType { kActionNormalAttack = 0, kActionSkillAttack = 1, kActionSuperCooperation = 2 };
  enum EReactionType {
    kReactionDamage = 100,
    kReactionHeal = 101,
    kReactionAttackUp = 102,
    kReactionAttackDown = 103,
    kReactionDefenceUp = 104,
    kReactionDefenceDown = 105,
    kReactionSkillHit = 106,
    kReactionAttackDefenceUp = 107,
    kReactionAttackDefenceDown = 108,
    kReactionCounter = 109,
    kReactionCure = 110,
  };
  enum EBonusEffectType { kBonusKizuna = 200, kBonusBackMember = 201, kBonusEtc = 202, kBonusLinkage = 203 };

  static CCBPartsPvpThumb* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsPvpThumb* createFromCCB();
  // The damage, heal and status-change timelines the scene waits for during a linkage bonus.
  static bool isThumbEffectAnimation(const char* name);

  bool init() override { return CCNode::init(); }
  // Registers the counters' and the badge's loaders.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // A fresh card: alive, 100 of 100 HP, no statuses.
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;
  // A badge or the paralysis mark finished its cure: reported as the end of "".
  void endCureAnimation() override;

  // ---- set-up ----
  void setThumbnailImage(const char* path);
  // For the player's own card also the character of its card (voices).
  void setUserCardId(const char* userCardId, bool isEnemy);
  void setCardIdAndLimitBreakCount(int cardId, int limitBreakCount);
  void setSkillLevel(int level) { m_skillLevel = level; }
  int getSkillLevel() const { return m_skillLevel; }
  void setCardBattleSkillId(int id) { m_cardBattleSkillId = id; }
  int getCardBattleSkillId() const { return m_cardBattleSkillId; }
  void setCardBattleSkillEffectId(int id, bool second) { m_skillEffectId[second ? 1 : 0] = id; }
  int getCardBattleSkillEffectId(bool second) const { return m_skillEffectId[second ? 1 : 0]; }
  void setBaseHitPoint(int hp) { m_state.setBaseHitPoint(hp); }
  // Not retained.
  void setDelegate(CCBPartsPvpThumbDelegate* delegate) { m_delegate = delegate; }
  // Runs "RightShadow" on the shadow node.
  void setEnemy(bool enemy);
  bool isEnemy() const { return m_enemy; }
  void setKizunaBonus(bool on) { m_kizunaBonus = on; }
  void setETCBonus(bool on) { m_etcBonus = on; }
  void setBackBonus(bool on) { m_backBonus = on; }
  bool hasKizunaBonus() const { return m_kizunaBonus; }
  bool hasETCBonus() const { return m_etcBonus; }
  bool hasBackBonus() const { return m_backBonus; }
  // Once: the sparkle "CCBPartsCardBelovedKirakira02", fitted to the width of its holder.
  void addBelovedMaxEffect();
  const char* getUserCardId() const { return m_userCardId.c_str(); }
  int getCardId() const { return m_cardId; }
  int getLimitBreakcount() const { return m_limitBreakCount; }
  int getCharacterId() const { return m_characterId; }
  int getHp() const { return m_state.getHp(); }
  bool isDead() const { return m_state.isDead(); }

  // ---- playback ----
  void setShadow(bool on);
  void showBonusEffect(int type);
  void playActionAnimation(int type, bool ignoreParalysis);
  void playReactionAnimation(int type, int skillEffectId, const std::vector<Work::PvpAddStatus>& added,
                             const std::vector<Work::PvpRecoveredStatus>& recovered);
  void playReactionAnimationParalysis();
  void changeHpPoint(int delta, bool forceNumber);
  // Stored for showEffect; the delay is not used.
  void changeHpPointWithDelay(int delta, float delay);
  void showEffect(float dt = 0);
  void playTurnEndAnimation(ZelvothCommon::ePvpStatusType status, int amount);
  void playDeadAnimation();
  void showNormalDamageEffect();
  void showNormalHealEffect();
  void showPoisonEffect();
  void showCureEffect();
  void showSkillEffect(int skillEffectId);
  // Removes the paralysis result image and every badge, then shows the mark and a badge per status.
  void updateStatusBadge(float dt = 0);
  // The waiting cures' animations.
  void recoveryStatus();

  // ---- reads for the owner and tests ----
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }
  const PvpThumbState& getState() const { return m_state; }
  CCSprite* getHpGauge() const { return m_hpGauge.get(); }
  CCBPartsPvpDamageCount* getDamageCount() const { return m_damageCount.get(); }
  CCBPartsPvpHealCount* getHealCount() const { return m_healCount.get(); }
  CCNode* getEffectParent() const { return m_effectParent.get(); }
  CCNode* getStatusBadgeNode() const { return m_statusBadgeNode.get(); }
  CCNode* getBelovedMaxEffectNode() const { return m_belovedMaxEffect.get(); }
  CCLayerColor* getBlackLayer() const { return m_black.get(); }
  // The paralysis mark and the result image, when shown.
  CCNode* getParalysisMark() const;
  CCNode* getParalysisResult() const;
  bool isReaction() const { return m_isReaction; }

 private:
  void runOwn(const std::string& name);
  void runSided(const char* name);
  void playHpVoice(int category);
  void addStatus(const std::vector<Work::PvpAddStatus>& added);
  void showParalysisResult(const char* image);
  void removeParalysisMark();
  void removeBadges();
  void loadEffect(const char* layout, const char* sound);
  void cureParalysisMark(bool cured);
  void finishCure() { endCureAnimation(); }
  void scheduleBadgeUpdate();
  void faint();

  PvpThumbState m_state;
  bool m_suppressNotify{ false };
  bool m_enemy{ false };
  int m_pendingHpChange{ 0 };
  bool m_isReaction{ false };
  bool m_kizunaBonus{ false };
  bool m_etcBonus{ false };
  bool m_backBonus{ false };
  bool m_belovedMaxEffectAdded{ false };
  std::string m_userCardId;
  int m_skillLevel{ 0 };
  int m_cardBattleSkillId{ 0 };
  int m_skillEffectId[2]{ 0, 0 };
  int m_characterId{ 0 };
  int m_cardId{ 0 };
  int m_limitBreakCount{ 0 };
  ZelvothCommon::ePvpStatusType m_pendingTurnEndStatus{ ZelvothCommon::kPvpStatusNone };
  int m_pendingStatusAnim{ 0 };
  CCBPartsPvpThumbDelegate* m_delegate{ nullptr };
  CCBAnimationManager* m_animationManager{ nullptr };  // the reader's, not retained

  engine::RetainPtr<CCNode> m_thumbShadow;
  engine::RetainPtr<CCSprite> m_hpGauge;
  engine::RetainPtr<CCNode> m_belovedMaxEffect;
  engine::RetainPtr<CCBPartsPvpDamageCount> m_damageCount;
  engine::RetainPtr<CCSprite> m_thumbnail;
  engine::RetainPtr<CCBPartsPvpHealCount> m_healCount;
  engine::RetainPtr<CCNode> m_damageEffectSingle;
  engine::RetainPtr<CCNode> m_kizunaBurst;
  engine::RetainPtr<CCNode> m_effectParent;
  engine::RetainPtr<CCLayerColor> m_black;
  engine::RetainPtr<CCNode> m_statusBadgeNode;
};

class CCBPartsPvpThumbBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpThumbBuilderLoader, CCBPartsPvpThumb, CCNodeLoader> {};
