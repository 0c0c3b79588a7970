// @file The replay of a decided raid boss fight without a scene: the cursor over the turns, the
// two HP sums, the boss's broken-part stages, the attack count, the skip totals and which effect
// each step calls for. The boss playback scene turns its steps into timelines and sounds.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/PvpWork/BattleExecuteParam.h"
#include "Classes/Work/RaidRecords.h"
#include "data/user/IUserCard.h"

class RaidBossReplay {
 public:
  static constexpr int kSlotCount = 10;
  static constexpr int kNoSlot = kSlotCount;
  static constexpr int kRareBossType = 11;
  static constexpr int kLastTurnEndStatus = 5;
  static constexpr int kStatusContinuousDamage = 4;
  static constexpr int kStatusRecovery = 5;

  // What the scene shows next.
  enum class Step {
    kEnd,             // the fight is over: the end animation of `endWin()`
    kSkillPlate,      // the acting card's skill plate
    kSupportPlate,    // the acting card's support-skill plate
    kSkillFollowUp,   // the skill effect of this detail, without a plate
    kPlayerHit,       // a plain hit on the boss
    kBossHit,         // the boss hits the card of `targetCardIndex()`
    kTurnEndDamage,   // continuous damage to the boss at the turn's end (`turnEndValue()`)
    kTurnEndRecovery, // the deck recovers at the turn's end (`turnEndValue()`)
  };

  // What a skill effect type does.
  enum class Effect { kNone, kSkillDamage, kRecovery, kBuff };

  // The rescue gauge's three progress icons, bottom to top.
  struct RescueIcons {
    bool bottom { false };
    bool center { false };
    bool top { false };
    bool operator==(const RescueIcons& other) const {
      return bottom == other.bottom && center == other.center && top == other.top;
    }
  };

  // The timeline end's verdict.
  enum class Outcome { kGoOn, kWin, kLose };

  // The deck's cards in slot order (an empty slot has `userId` 0); `bossHpMax` of the boss level
  // row, or 0 when it is missing (then `remainBeforeHp`, at least 1, stands in).
  void start(Work::APIRaidBossExecuteParam record, std::vector<IUserCard> deckCards, unsigned int bossHpMax);

  // The rescue fight: a turn-end damage sum always lowers the boss HP, and the skip total leaves
  // the turn-end recoveries out. Kept across `start`.
  void setRescue(bool rescue) { m_rescue = rescue; }
  bool isRescue() const { return m_rescue; }
  // How far the boss has been rescued: its maximum less its HP.
  unsigned int rescueGauge() const { return m_bossHpMax - (m_bossHp < m_bossHpMax ? m_bossHp : m_bossHpMax); }
  // The icons switched on by the progress 1 - hp / hpMax (0.45, 0.65, 0.78, each only after the
  // one below); all at hp 0. An icon already on stays on.
  static RescueIcons updateIcons(RescueIcons shown, unsigned int hpMax, unsigned int hp);

  // ---- the cursor ----
  bool isValidTurn() const;
  // Next action in the turn (false), or the first action of the next turn (true).
  bool incrementTurn();
  const Work::RaidBossBattleAction* currentAction() const;
  const Work::RaidBossBattleActionDetail* currentDetail() const;
  // The first slot whose card has the id; `kNoSlot` for none.
  int slotOf(const char* userCardId) const;

  // The step of the replay from the cursor: skips what has nothing to show.
  Step turnExec();
  // The step after a turn-end effect, or to go on with the turn's end from the cursor.
  Step turnEndStep();
  // Whether the turn-end statuses are being played.
  bool inTurnEnd() const { return m_turnEndStatus != 0; }
  // The next detail of the action, then `turnExec`.
  Step nextDetail();
  // What the end of an effect timeline leads to.
  Outcome checkEnd() const;

  // ---- effects on the sums ----
  // Damage (negative) or a gain on the boss; never below 0.
  void applyBossValue(int value);
  // The damage of the current detail, or `value` at a turn's end.
  int currentDetailValue() const;
  // Recovery of the deck, never above its maximum.
  void recoverDeck(int value);
  // The stages passed by the boss's HP now (70, 50, 30 in order); each is passed once.
  std::vector<int> passBreakStages();
  // The skill plate ended (or was skipped): the effect of the current detail's skill type.
  static Effect effectOf(int effectType, bool supportSkill);
  // The plate's card: the acting card's id, card, evolution and skill level, and the effect ids.
  UserCardInfo createUserCardInfo(const Work::RaidBossBattleAction& action) const;

  // ---- skip ----
  // Sets the deck HP, the boss HP and the attack count to the fight's final figures.
  void skipToLast();

  // ---- figures without a scene ----
  // The badge parts of the fight's bonuses in the order they fill the badge nodes.
  static std::vector<std::string> bonusBadges(const Work::APIRaidBossExecuteParam& record);
  static bool isEnableBonus(const Work::APIRaidBossExecuteParam& record, const char* type);
  // The turn limit (config text, "2" when missing) times the front members.
  static int attackCountDenominator(const char* turnMaxConfig, int frontMembers);
  // "%u/%u".
  static std::string hpLabel(unsigned int hp, unsigned int hpMax);
  // 2 skill, 1 strong (full attack), 0 normal.
  int attackEffectType(bool skill) const;

  const Work::APIRaidBossExecuteParam& record() const { return m_record; }
  unsigned int bossHp() const { return m_bossHp; }
  unsigned int bossHpMax() const { return m_bossHpMax; }
  unsigned int deckHp() const { return m_deckHp; }
  unsigned int deckHpMax() const { return m_deckHpMax; }
  int attackCount() const { return m_attackCount; }
  int breakStage() const { return m_breakStage; }
  int targetCardIndex() const { return m_targetCardIndex; }
  void setTargetCardIndex(int slot) { m_targetCardIndex = slot; }
  int turnIndex() const { return m_turnIndex; }
  int actionIndex() const { return m_actionIndex; }
  int detailIndex() const { return m_detailIndex; }
  int turnEndStatus() const { return m_turnEndStatus; }
  int turnEndValue() const { return m_turnEndValue; }
  bool endWin() const { return m_record.winFlg; }
  const std::vector<IUserCard>& deckCards() const { return m_deckCards; }

 private:
  Step actionStep(const Work::RaidBossBattleAction& action);
  Step playerStep(const Work::RaidBossBattleAction& action);
  Step bossStep(const Work::RaidBossBattleAction& action);
  int turnCount() const { return static_cast<int>(m_record.raidBossBattleTurnList.size()); }

  Work::APIRaidBossExecuteParam m_record;
  std::vector<IUserCard> m_deckCards;
  bool m_rescue { false };
  unsigned int m_bossHpMax { 1 };
  unsigned int m_bossHp { 0 };
  unsigned int m_deckHpMax { 0 };
  unsigned int m_deckHp { 0 };
  int m_turnIndex { 0 };
  int m_actionIndex { 0 };
  int m_detailIndex { 0 };
  int m_detailCount { 0 };
  int m_turnEndStatus { 0 };
  int m_turnEndValue { 0 };
  bool m_skillFollowUp { false };
  bool m_supportPending { false };
  int m_attackCount { 0 };
  int m_breakStage { 100 };
  int m_targetCardIndex { 0 };
};
