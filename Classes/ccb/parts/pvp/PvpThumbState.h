// @file The rules of a card on the battle replay field: HP and its voices, status stacks, badge
// places, turn-end ticks and the cures waiting for their animation. No scene is needed.
#pragma once

#include <map>
#include <vector>

#include "Classes/Work/BattleEffectRecords.h"
#include "Classes/Work/PvpRecords.h"
#include "Classes/Work/PvpWork/EPvpStatusType.h"

class PvpThumbState {
 public:
  static constexpr int kDefaultHp = 100;
  static constexpr int kStatusCount = 6;  // none .. regeneration
  // Voice categories of the HP thresholds.
  static constexpr int kVoiceNone = 0;
  static constexpr int kVoiceBelow70 = 2006;
  static constexpr int kVoiceBelow30 = 2007;
  static constexpr int kVoiceFainted = 2008;
  // Badge places: beside the card (mirrored for the opponent), stacking upwards.
  static constexpr float kBadgeX = 53;
  static constexpr float kBadgeBaseY = -10;
  static constexpr float kParalysisMarkX = 48;
  static constexpr float kParalysisMarkY = -5;

  struct HpChange {
    int voiceCategory{ kVoiceNone };
    bool gaugeVisible{ true };
    float gaugeScale{ 1.0f };
  };

  enum class AddResult { kStacked, kParalysisSucceeded, kParalysisFailed, kRefused };

  struct BadgePlace {
    ZelvothCommon::ePvpStatusType status{ ZelvothCommon::kPvpStatusNone };
    int number{ 0 };  // the stacks of the status
    float x{ 0 };
    float y{ 0 };
  };

  // hp / maxHp; 0 for a maxHp of 0 or less.
  static float ratio(int hp, int maxHp);
  // The voice of an HP change from `oldHp` by `delta` (new HP unclamped): fainted, crossing 30 %,
  // crossing 70 %, else none; the lower threshold wins when both are crossed.
  static int voiceCategoryFor(int oldHp, int delta, int maxHp);
  // The image word of a status in badge file names ("" for none or an unknown one).
  static const char* imageWord(int status);

  // Back to a fresh card: alive, 100 of 100 HP, no statuses, nothing pending.
  void reset();
  void setBaseHitPoint(int hp) { m_hp = m_maxHp = hp; }
  int getHp() const { return m_hp; }
  int getMaxHp() const { return m_maxHp; }
  bool isDead() const { return m_dead; }
  void setDead(bool dead) { m_dead = dead; }

  // hp += delta; a positive HP is clamped to maxHp and gives the gauge scale, 0 or less hides it.
  HpChange changeHp(int delta);

  // The first entry of the list: paralysis replaces its list (0 turns: a failed paralysis, the
  // list is kept); other statuses stack. Negative paralysis turns are refused.
  AddResult addStatus(const std::vector<Work::PvpAddStatus>& added);
  const std::vector<int>& turns(int status) const;
  bool hasStatus(int status) const { return !turns(status).empty(); }
  // One paralysis turn of the first stack used; true when the paralysis is over (list cleared).
  bool useParalysisTurn();
  // The end of a turn: every count of the status less one, the counts at 0 removed.
  void tickTurnEnd(int status);
  void clearStatus(int status);
  void clearAllStatuses();

  // The badges of the statuses in status order: paralysis has its mark instead of a badge.
  std::vector<BadgePlace> badgeLayout(bool enemy, float badgeHeight) const;
  static float paralysisMarkX(bool enemy) { return enemy ? kParalysisMarkX : -kParalysisMarkX; }

  void setRecovered(const std::vector<Work::PvpRecoveredStatus>& recovered) { m_recovered = recovered; }
  bool hasRecovered() const { return !m_recovered.empty(); }
  // The waiting cures, emptied; a cured entry clears that status's stacks.
  std::vector<Work::PvpRecoveredStatus> takeRecovered();

 private:
  static bool isKnownStatus(int status) { return status >= 0 && status < kStatusCount; }

  int m_hp{ kDefaultHp };
  int m_maxHp{ kDefaultHp };
  bool m_dead{ false };
  std::map<int, std::vector<int>> m_turns;
  std::vector<Work::PvpRecoveredStatus> m_recovered;
};
