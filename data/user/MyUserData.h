// @file The player's own account rows: profile, status, money, partner card, logins, and four small lists.
#pragma once

#include <functional>
#include <vector>

#include "data/user/IUser.h"
#include "data/user/IUserAccessDateCount.h"
#include "data/user/IUserBadge.h"
#include "data/user/IUserLogin.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserNovel.h"
#include "data/user/IUserPartnerCard.h"
#include "data/user/IUserSettings.h"
#include "data/user/IUserStatus.h"
#include "data/user/UserSingleRow.h"
#include "data/user/UserTable.h"

namespace Data {

// Every record is read on first use and changed in memory only. The getters of the single rows
// never answer null; callers read the record at once and change nothing through it.
class MyUserData {
 public:
  // The player's user id stored with the platform's credentials, by the rules of atoi (0 when
  // none is stored); read again on every call.
  static int getMyUserId();
  // Where the stored user id text comes from: the platform installs its credential store here
  // when it is loaded (the data layer does not know the platform); without one, none is stored.
  static void setStoredUserIdSource(std::function<const char*()> source);

  MyUserData() = default;
  virtual ~MyUserData() = default;
  MyUserData(const MyUserData&) = delete;
  MyUserData& operator=(const MyUserData&) = delete;

  void loadIUser() { m_iUser.load(); }
  void loadCheckIUser() { m_iUser.loadCheck(); }
  IUser* getMyUser() { return m_iUser.get(); }
  void setUser(const IUser& row) { m_iUser.set(row); }

  void loadIUserStatus() { m_iUserStatus.load(); }
  void loadCheckIUserStatus() { m_iUserStatus.loadCheck(); }
  IUserStatus* getMyUserStatus() { return m_iUserStatus.get(); }
  void setUserStatus(const IUserStatus& row) { m_iUserStatus.set(row); }

  void loadIUserMoney() { m_iUserMoney.load(); }
  void loadCheckIUserMoney() { m_iUserMoney.loadCheck(); }
  IUserMoney* getMyUserMoney() { return m_iUserMoney.get(); }
  void setUserMoney(const IUserMoney& row) { m_iUserMoney.set(row); }

  void loadIUserPartnerCard() { m_iUserPartnerCard.load(); }
  void loadCheckIUserPartnerCard() { m_iUserPartnerCard.loadCheck(); }
  IUserPartnerCard* getMyUserPartnerCard() { return m_iUserPartnerCard.get(); }
  void setUserPartnerCard(const IUserPartnerCard& row) { m_iUserPartnerCard.set(row); }

  void loadIUserLogin() { m_iUserLogin.load(); }
  void loadCheckIUserLogin() { m_iUserLogin.loadCheck(); }
  IUserLogin* getMyUserLogin() { return m_iUserLogin.get(); }
  void setUserLogin(const IUserLogin& row) { m_iUserLogin.set(row); }

  void loadIUserNovel() { m_iUserNovel.load(); }
  void loadCheckIUserNovel() { m_iUserNovel.loadCheck(); }
  std::vector<IUserNovel*> getIUserNovelListAll() { return m_iUserNovel.listAll(); }
  void setUserNovel(const IUserNovel& row) { m_iUserNovel.set(row); }
  void clearIUserNovel() { m_iUserNovel.clear(); }

  void loadIUserBadge() { m_iUserBadge.load(); }
  void loadCheckIUserBadge() { m_iUserBadge.loadCheck(); }
  std::vector<IUserBadge*> getIUserBadgeListAll() { return m_iUserBadge.listAll(); }
  void setIUserBadge(const IUserBadge& row) { m_iUserBadge.set(row); }
  void clearIUserBadge() { m_iUserBadge.clear(); }

  void loadIUserSettings() { m_iUserSettings.load(); }
  void loadCheckIUserSettings() { m_iUserSettings.loadCheck(); }
  std::vector<IUserSettings*> getIUserSettingsListAll() { return m_iUserSettings.listAll(); }
  void setIUserSettings(const IUserSettings& row) { m_iUserSettings.set(row); }
  void clearIUserSettings() { m_iUserSettings.clear(); }

  void loadIUserAccessDateCount() { m_iUserAccessDateCount.load(); }
  void loadCheckIUserAccessDateCount() { m_iUserAccessDateCount.loadCheck(); }
  std::vector<IUserAccessDateCount*> getIUserAccessDateCountListAll() { return m_iUserAccessDateCount.listAll(); }
  void setIUserAccessDateCount(const IUserAccessDateCount& row) { m_iUserAccessDateCount.set(row); }
  void clearIUserAccessDateCount() { m_iUserAccessDateCount.clear(); }

  // Drops the five single records and every row of the four lists.
  void clearUserData();
  // clearUserData, then reads the single rows, the novels, badges and settings (the access-date
  // counts wait for their first use).
  void loadUserData();

 private:
  UserSingleRow<IUser> m_iUser;
  UserSingleRow<IUserStatus> m_iUserStatus;
  UserSingleRow<IUserMoney> m_iUserMoney;
  UserSingleRow<IUserPartnerCard> m_iUserPartnerCard;
  UserSingleRow<IUserLogin> m_iUserLogin;
  UserTable<IUserNovel> m_iUserNovel;
  UserTable<IUserBadge> m_iUserBadge;
  UserTable<IUserSettings> m_iUserSettings;
  UserTable<IUserAccessDateCount> m_iUserAccessDateCount;
};

}  // namespace Data
