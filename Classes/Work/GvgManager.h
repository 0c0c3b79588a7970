// @file The guild-battle state kept between the battle screen, the attack playback, the combo and resonance scenes and the support list.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/GvgCommon.h"
#include "Classes/Work/GvgRecords.h"

// One manager, made by its first reader or writer and released with data group 25, so the state
// lasts as long as the player stays among the guild-battle scenes. It only stores; the timers
// live in the battle screen. GL thread only.
class GvgManager {
 public:
  static GvgManager* sharedManager();
  static void releaseManager();

  GvgCommon::GvgGuildType getGvgGuildType() const { return m_guildType; }
  void setGvgGuildType(GvgCommon::GvgGuildType type) { m_guildType = type; }
  bool isGvgMyGuild() const { return m_guildType == GvgCommon::kGvgGuildTypeMine; }

  // The last /gvg/battle answer with its super-cooperation map.
  void setApiGvgBattleParam(const Work::APIGvgBattleParam& param) { m_battleParam = param; }
  Work::APIGvgBattleParam getApiGvgBattleParam() const { return m_battleParam; }
  // Read without a copy by the scenes that replay it.
  const Work::APIGvgBattleParam& battleParam() const { return m_battleParam; }

  void setGvgBattleBaseStatus(const Work::GvgBattleBaseStatus& own, const Work::GvgBattleBaseStatus& enemy);
  Work::GvgBattleBaseStatus getGvgBattleBaseStatus(bool enemy) const { return enemy ? m_enemyBase : m_ownBase; }

  void setCrystalBreakStatus(const Work::CrystalBreakStatus& status) { m_crystalBreak = status; }
  Work::CrystalBreakStatus getCrystalBreakStatus() const { return m_crystalBreak; }

  // Written member by member by the battle screen and the intercept.
  Work::FeverStatus& feverStatus() { return m_fever; }
  const Work::FeverStatus& getFeverStatus() const { return m_fever; }

  void setGvgBattleHistoryList(const std::vector<Work::GvgBattleHistory>& list) { m_historyList = list; }
  std::vector<Work::GvgBattleHistory> getGvgBattleHistoryList() const { return m_historyList; }

  void setGvgGuildStatus(const Work::GvgGuildStatus& own, const Work::GvgGuildStatus& enemy);
  Work::GvgGuildStatus getGvgGuildStatus(bool enemy) const { return enemy ? m_enemyGuild : m_ownGuild; }

  void setBattleEndTime(const std::string& time) { m_battleEndTime = time; }
  const std::string& getBattleEndTime() const { return m_battleEndTime; }

  // The "bhd" of the last answer, sent with the next status request.
  void setGvgBattleHistoryDate(const std::string& date) { m_historyDate = date; }
  const std::string& getGvgBattleHistoryDate() const { return m_historyDate; }

  int getMaxLife() const { return m_maxLife; }
  void setMaxLife(int life) { m_maxLife = life; }
  int getLife() const { return m_life; }
  void setLife(int life) { m_life = life; }

  // From the member list answer, for the support cells.
  int getSupportMaxLife() const { return m_supportMaxLife; }
  void setSupportMaxLife(int life) { m_supportMaxLife = life; }
  int getSupportMaxBp() const { return m_supportMaxBp; }
  void setSupportMaxBp(int bp) { m_supportMaxBp = bp; }

  bool isBadgeVisible() const { return m_badgeVisible; }
  void setBadgeVisible(bool visible) { m_badgeVisible = visible; }

  // The combo count the combo scene shows (the first combo entry's count).
  int getComboCount() const { return m_comboCount; }
  void setComboCount(int count) { m_comboCount = count; }

  int getDoubleUpNextRate() const { return m_doubleUpNextRate; }
  void setDoubleUpNextRate(int rate) { m_doubleUpNextRate = rate; }

  // Set by the playback and resonance scenes when they hand back to the battle screen: the
  // battle screen then checks for a double-up chance and clears it.
  bool isReturnedFromAttack() const { return m_returnedFromAttack; }
  void setReturnedFromAttack(bool returned) { m_returnedFromAttack = returned; }

  // 1 won, 2 lost, 0 once the battle screen has shown it.
  int getLastAttackOutcome() const { return m_lastAttackOutcome; }
  void setLastAttackOutcome(int outcome) { m_lastAttackOutcome = outcome; }

  // What a battle-status answer writes, from the intercept before the battle screen and from the
  // screen's own polls: end time, log, circles, crystal break, life, badge, fever and the
  // double-up rate; and the BP value and BP-full time into the game-data manager.
  void storeBattleStatus(const Work::APIGvgBattleStatus& status);

 private:
  GvgManager() = default;

  static GvgManager* s_manager;

  GvgCommon::GvgGuildType m_guildType { GvgCommon::kGvgGuildTypeMine };
  Work::APIGvgBattleParam m_battleParam;
  Work::GvgBattleBaseStatus m_ownBase;
  Work::GvgBattleBaseStatus m_enemyBase;
  Work::CrystalBreakStatus m_crystalBreak;
  Work::FeverStatus m_fever;
  std::vector<Work::GvgBattleHistory> m_historyList;
  Work::GvgGuildStatus m_ownGuild;
  Work::GvgGuildStatus m_enemyGuild;
  std::string m_battleEndTime;
  std::string m_historyDate;
  int m_maxLife { 0 };
  int m_life { 0 };
  int m_supportMaxLife { 0 };
  int m_supportMaxBp { 0 };
  bool m_badgeVisible { false };
  int m_comboCount { 0 };
  int m_doubleUpNextRate { 0 };
  bool m_returnedFromAttack { false };
  int m_lastAttackOutcome { 0 };
};
