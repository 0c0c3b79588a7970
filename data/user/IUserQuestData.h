// @file Table set of the player's quest progress: chapters reached and chapter cards obtained.
#pragma once

#include <vector>

#include "data/user/IUserQuest.h"
#include "data/user/TUserQuestCardReward.h"
#include "data/user/UserTable.h"

namespace Data {

// Each table is read on its first use. No erase and no per-table clear.
class IUserQuestData {
 public:
  IUserQuestData() = default;
  virtual ~IUserQuestData() = default;
  IUserQuestData(const IUserQuestData&) = delete;
  IUserQuestData& operator=(const IUserQuestData&) = delete;

  // Clears, then reads the chapters and then the chapter cards.
  void loadUserData();
  void clearUserData();

  void loadIUserQuest() { m_iUserQuest.load(); }
  void loadCheckIUserQuest() { m_iUserQuest.loadCheck(); }
  std::vector<IUserQuest*> getIUserQuestListAll() { return m_iUserQuest.listAll(); }
  // Replaces the row of the same user and chapter whole, or appends.
  void setIUserQuest(const IUserQuest& row) { m_iUserQuest.set(row); }

  void loadTUserQuestCardReward() { m_tUserQuestCardReward.load(); }
  void loadCheckTUserQuestCardReward() { m_tUserQuestCardReward.loadCheck(); }
  std::vector<TUserQuestCardReward*> getTUserQuestCardRewardListAll() { return m_tUserQuestCardReward.listAll(); }
  // Replaces the row of the same user, chapter and card entry whole, or appends.
  void setTUserQuestCardReward(const TUserQuestCardReward& row) { m_tUserQuestCardReward.set(row); }

 private:
  UserTable<IUserQuest> m_iUserQuest;
  UserTable<TUserQuestCardReward> m_tUserQuestCardReward;
};

}  // namespace Data
