// @file What the battle playback drives on screen: one card slot, and the rest of the field.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/PvpWork/BattleExecuteParam.h"
#include "Classes/Work/PvpWork/EPvpStatusType.h"
#include "data/master/card/MSuperCooperationSkillSerif.h"

// One card slot of the field. Each timeline it runs ends through the playback's
// `animationSequenceEnded`, each turn-end tick through `endTurnEndAction`.
class BattleThumbView {
 public:
  virtual ~BattleThumbView() = default;
  // Image, user card, side and display number; an opponent's slot also its skill level and card.
  virtual void setUp(const BattleCard& card, bool enemy, const std::string& imagePath, int baseHitPoint) = 0;
  virtual void setBonusMarks(bool kizuna, bool etc, bool back) = 0;
  virtual void addBelovedMaxEffect() = 0;
  virtual void setVisible(bool visible) = 0;
  virtual void setEnemy(bool enemy) = 0;
  virtual void setShadow(bool on) = 0;
  virtual void showBonusEffect(int type) = 0;
  virtual std::string userCardId() const = 0;
  virtual int dispNo() const = 0;
  virtual int hp() const = 0;
  virtual bool isDead() const = 0;
  virtual void playAction(int type, bool ignoreParalysis) = 0;
  virtual void changeHp(int delta, bool forceNumber) = 0;
  virtual void changeHpWithDelay(int delta) = 0;
  virtual void playReaction(int type, int skillEffectId, const std::vector<AddStatus>& added,
                            const std::vector<RecoveredStatus>& recovered) = 0;
  virtual void playReactionParalysis() = 0;
  virtual void playTurnEnd(ZelvothCommon::ePvpStatusType status, int amount) = 0;
  virtual void playDead() = 0;
};

// The field around the slots. The scene binds the layout's parts behind it; tests record the calls.
class BattleAnimeWidgets {
 public:
  static constexpr int kSlots = 5;

  virtual ~BattleAnimeWidgets() = default;
  // Null for a slot the layout does not have.
  virtual BattleThumbView* thumb(bool enemy, int slot) = 0;
  // A timeline of the scene's own layout; its end comes back as `completedAnimationSequenceNamed`.
  virtual void runSceneTimeline(const std::string& name) = 0;
  virtual void playBackground(int number) = 0;
  virtual void setStatusName(bool enemy, const std::string& name) = 0;
  virtual void setAttackPoint(bool enemy, long long value) = 0;
  virtual void playStatusAnimation(bool enemy, int type, long long value) = 0;
  virtual void playStatusOpening(bool enemy) = 0;
  // "ccbBonus01_" .. "ccbBonus04_" (index 0 to 3) with a cut-in kind.
  virtual void playBonusCutin(int index, int kind) = 0;
  virtual void showArrow(int index) = 0;
  // "ccbCutin_": 0 player, 1 opponent.
  virtual void playSideCutin(int type) = 0;
  virtual void playBackMember(int cardId, int limitBreakCount, const std::string& userCardId, bool enemy) = 0;
  // The cut-in ends through `endAnimationLinkage`.
  virtual void playLinkage(const BattleCooperationSkillAction& action, bool enemy) = 0;
  virtual void playMiniVoth(const std::vector<int>& characterIds, bool enemy) = 0;
  virtual void endMiniVoth(bool enemy) = 0;
  virtual void playCardSkill(const UserCardInfo& info, int dispNo, bool support) = 0;
  virtual void playSkillEffectAll(int skillEffectId, bool enemySide) = 0;
  // Ends through `endSCSkillAnimation`.
  virtual void playSuperCooperation(int group, int superCooperationSkillId, bool enemy,
                                    const std::vector<MSuperCooperationSkillSerif>& rows) = 0;
  // "ccNodeWin_" runs "start", "ccNodeLose_" runs "Start".
  virtual void playResultLogo(bool win) = 0;
  // Ticks of the side's count-up every 0.02 s go to `countUpTick` until stopped.
  virtual void startCountUp(bool enemy) = 0;
  virtual void stopCountUp(bool enemy) = 0;
  virtual void playSe(const std::string& file) = 0;
  // The super-cooperation cut-in lines the battle answer keeps under that key: the acting card's
  // display number, negative for the opponent.
  virtual std::vector<MSuperCooperationSkillSerif> superCooperationSkillList(int key) = 0;
};
