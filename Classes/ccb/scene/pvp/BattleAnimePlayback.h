// @file The battle playback's state machine: set-up of both sides, the opening queue, the turns and the result.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/Work/PvpWork/BattleExecuteParam.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/ccb/scene/pvp/BattleAnimeWidgets.h"

// Replays one record on the widgets. It moves only when a widget reports the end of a timeline
// (`completedAnimationSequenceNamed` for the scene's own, `animationSequenceEnded` and
// `endTurnEndAction` for the slots, `endAnimationLinkage`, `endSCSkillAnimation`) and on the
// count-up ticks. It decides nothing of the battle: every number comes from the record.
class BattleAnimePlayback {
 public:
  enum BonusKind {
    kKizunaBurst,
    kBirthday,
    kFeature,
    kOshimen,
    kSubCard,
    kMinivoth,
    kFacility,
    kGuildRole,
    kGvgCombo,
    kGvgFever,
    kBonusKindCount
  };
  // The reaction of a detail that changes nothing: the caller's default branch.
  static constexpr int kReactionNone = -1;
  static constexpr int kReactionDamage = 0;
  static constexpr int kReactionHit = 100;
  static constexpr int kReactionHeal = 101;
  static constexpr int kReactionSkillHit = 106;
  static constexpr int kReactionForced = 109;
  static constexpr int kReactionCure = 110;
  static constexpr int kTeamBonusLimitBreak = 200;
  static constexpr int kTeamBonusOther = 201;
  static constexpr int kStatusBonusChange = 1;
  static constexpr int kSourceParalysis = 1;
  static constexpr int kSourceCounter = 3;
  static constexpr const char* kBonusNames[kBonusKindCount] = {
    "KIZUNA_BURST", "BIRTHDAY", "FEATURE", "OSHIMEN", "SUB_CARD", "MINIVOTH", "FACILITY", "GUILD_ROLE", "GVG_COMBO", "GVG_FEVER",
  };
  static constexpr const char* kMissingCard = "UsercardInfoが見つかりませんでした";
  static constexpr const char* kComboInPvp = "pvpにはコンボボーナスは実装されていません。";

  // The bonus kind of a name compared over 64 characters; -1 for a name not listed.
  static int bonusKindOf(const char* name);
  static int getReactionType(int addOffense, int addDefense, int addHitPoint);
  static int getSupportSkillIndex(const std::vector<BattleActionDetail>& details, const UserCardInfo& info);
  // Adds offence, defence and HP of one bonus to a sum.
  static void addBonus(BattleCardBonus& sum, const BattleCardBonus& bonus);

  explicit BattleAnimePlayback(BattleAnimeWidgets& widgets);

  BattleExecuteParam& record() { return m_record; }
  const BattleExecuteParam& record() const { return m_record; }
  void setOpponentName(const std::string& name) { m_opponentName = name; }
  void setPlayerName(const std::string& name) { m_playerName = name; }
  // The PvP playback lays out the player's other bonuses without the combo bonus.
  void setPvpArrowOrder(bool pvp) { m_pvpArrowOrder = pvp; }
  // Which back member of each side the back-member cut-in shows.
  void setBackMemberIndex(bool enemy, int index) { m_backMemberIndex[enemy ? 1 : 0] = index; }

  // ---- set-up and opening ----
  void setCharacters();
  void addBonus(const BattleCardBonus& bonus, bool enemy);
  // Fills both sides, shows the statuses and builds the opening queue.
  void enter();
  // Starts the opening.
  void start();
  void completedAnimationSequenceNamed(const char* name);
  void countUpTick(bool enemy);
  void voiceHajime();
  // During the opening, jumps to its last timeline; false when there was nothing to shorten.
  bool skipOpening();
  void setSkip() { m_skip = true; }
  void clearWaitingForThumb() { m_waitingForThumb = false; }

  // ---- turns ----
  void animationSequenceEnded(const char* name, bool isReaction);
  void endTurnEndAction(ZelvothCommon::ePvpStatusType status, bool enemy);
  void endAnimationLinkage(bool enemy);
  void endSCSkillAnimation();
  int getCooperationValue(bool enemy) const;
  bool getUserCardInfo(const std::string& userCardId, UserCardInfo* out) const;

  // ---- reads ----
  const std::vector<std::string>& queue() const { return m_queue; }
  int queueIndex() const { return m_queueIndex; }
  const BattleCardBonus& bonusSum(bool enemy, int kind) const { return m_sums[enemy ? 1 : 0][kind]; }
  int bonusCount(bool enemy, int kind) const { return m_counts[enemy ? 1 : 0][kind]; }
  long long total(bool enemy) const { return m_total[enemy ? 1 : 0]; }
  long long startTotal(bool enemy) const { return m_startTotal[enemy ? 1 : 0]; }
  const std::vector<UserCardInfo>& cardInfoList() const { return m_cardInfoList; }
  bool isBattleStarted() const { return m_battleStarted; }
  bool isSkip() const { return m_skip; }
  bool isResultShown() const { return m_resultShown; }
  int turnIndex() const { return m_turnIndex; }
  int actionIndex() const { return m_actionIndex; }

 private:
  struct CountUp {
    long long step { 0 };
    long long rest { 0 };
    int ticks { 0 };
    bool running { false };
  };

  const BattleDeck& deckOf(bool enemy) const { return enemy ? m_record.targetUserPvpBattleDeck : m_record.userPvpBattleDeck; }
  const std::vector<BattleCooperationSkillAction>& cooperationOf(bool enemy) const {
    return enemy ? m_record.targetCooperationSkillActionList : m_record.cooperationSkillActionList;
  }
  void setUpSide(bool enemy);
  void enterCardInfo(const std::string& userCardId, int cardId, int limitBreakCount, int skillLevel, int skillId,
                     bool enemy, int maxBelovedPoint, const std::vector<int>& effects, const std::vector<int>& support);
  void buildQueue();
  void startPhase(const std::string& entry);
  void endOpening();
  void teamShadow(bool enemy, bool on);
  void teamBonus(bool enemy, int type);
  void bonusPhase(bool enemy, int teamType, long long amount);
  void limitBreakPhase(bool enemy);
  void otherBonusPhase(bool enemy);
  void facilityPhase(bool enemy);
  void backMemberPhase(bool enemy);
  void cooperationPhase(bool enemy);
  void miniVothPhase(bool enemy);
  void showArrowAnimation(int count, int arrow, int kind);
  long long phaseAmount(bool enemy, std::initializer_list<int> kinds) const;
  int phaseCount(bool enemy, std::initializer_list<int> kinds) const;
  void countUp(bool enemy, long long amount);

  BattleThumbView* findThumb(const char* userCardId, bool enemy);
  BattleThumbView* findThumbOnSide(const char* userCardId, bool enemy);
  void playTurnAnimation(int turn);
  void playActionAnimation(int action);
  void playSkillReactionAnimation(int action);
  void playDoubleSkillReactionAnimation(int action);
  void playSupportSkillAnimation(int action);
  void playSupportSkillReactAnimation(int action);
  void playSuperCooperationSkillAnimation(int action);
  // Answers how many slots react.
  int playCooperationSkillReactionAnimation(int index, bool enemy);
  void playTurnEndAction();
  void playResultAnimation(bool win);
  void nextAction();
  void endSkillAttackCutin();
  // Reacts the details with the skill rules; a double split stops at the first change of effect
  // id when asked. Then the effect sound, the count-up and the all-targets effect.
  void reactDetails(const std::vector<const BattleActionDetail*>& details, bool paralysis, bool splitDouble, int splitBase);
  // The reaction of a detail by its changes and effect, with the HP change it shows.
  int changeReaction(const BattleActionDetail& detail, BattleThumbView* target, int* allEffect);
  // Adds the detail's change to the sum; false when its card is not on the field.
  bool reactOne(const BattleActionDetail& detail, bool paralysis, int* allEffect, long long* sum);
  void finishReactions(const BattleActionDetail& first, long long sum, int allEffect, bool withCutin);
  const BattleAction* currentAction(int action) const;
  bool isSkillAllEffect(int skillEffectId) const;
  UserCardInfo cardInfoOrAssert(const char* userCardId) const;

  BattleAnimeWidgets& m_widgets;
  Work::PvpWork m_work;
  BattleExecuteParam m_record;
  std::string m_opponentName;
  std::string m_playerName;
  bool m_pvpArrowOrder { false };
  std::array<int, 2> m_backMemberIndex { { 0, 0 } };

  std::vector<std::string> m_queue;
  int m_queueIndex { -1 };
  std::vector<UserCardInfo> m_cardInfoList;
  std::array<long long, 2> m_total { { 0, 0 } };
  std::array<long long, 2> m_startTotal { { 0, 0 } };
  std::array<CountUp, 2> m_countUp {};
  std::array<std::array<BattleCardBonus, kBonusKindCount>, 2> m_sums {};
  std::array<std::array<int, kBonusKindCount>, 2> m_counts {};
  std::array<size_t, 2> m_nextCooperation { { 0, 0 } };

  int m_turnIndex { 0 };
  int m_actionIndex { 0 };
  int m_firstHalf { 0 };
  int m_firstHalfCopy { 0 };
  int m_secondHalf { 0 };
  int m_secondHalfCopy { 0 };
  bool m_doublePending { false };
  bool m_doublePlayed { false };
  bool m_supportPending { false };
  bool m_supportReaction { false };
  int m_supportStart { 0 };
  bool m_allEffectRunning { false };
  int m_turnEndSide { 1 };
  int m_turnEndStatus { 0 };
  int m_turnEndRunning { 0 };
  bool m_skip { false };
  bool m_battleStarted { false };
  bool m_waitingForThumb { false };
  bool m_resultShown { false };
};
