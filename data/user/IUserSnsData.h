// @file Table set of the player's linked social-network account and share-campaign progress.
#pragma once

#include <vector>

#include "data/user/IUserSnsCampaign.h"
#include "data/user/IUserTwitter.h"
#include "data/user/UserTable.h"

namespace Data {

// Each table is read on its first use and again while it is empty; the sets read the table first,
// then replace the row of the same key or append. Memory only.
// The account rows carry the linked account's access token and secret: they are never logged,
// and clearing the account table (also by `clearUserData` and the destructor) overwrites both
// texts before the rows are freed, so no copy of them stays in freed memory.
class IUserSnsData {
 public:
  IUserSnsData() = default;
  virtual ~IUserSnsData() { clearUserData(); }
  IUserSnsData(const IUserSnsData&) = delete;
  IUserSnsData& operator=(const IUserSnsData&) = delete;

  // Clears, then reads the campaigns and then the account.
  void loadUserData();
  void clearUserData();

  void loadIUserTwitter() { m_iUserTwitter.load(); }
  void loadCheckIUserTwitter() { m_iUserTwitter.loadCheck(); }
  std::vector<IUserTwitter*> getIUserTwitterListAll() { return m_iUserTwitter.listAll(); }
  void setIUserTwitter(const IUserTwitter& row) { m_iUserTwitter.set(row); }
  void clearIUserTwitter();

  void loadIUserSnsCampaign() { m_iUserSnsCampaign.load(); }
  void loadCheckIUserSnsCampaign() { m_iUserSnsCampaign.loadCheck(); }
  std::vector<IUserSnsCampaign*> getIUserSnsCampaignListAll() { return m_iUserSnsCampaign.listAll(); }
  void setIUserSnsCampaign(const IUserSnsCampaign& row) { m_iUserSnsCampaign.set(row); }
  void clearIUserSnsCampaign() { m_iUserSnsCampaign.clear(); }

  // Overwrites the token and secret of a record with zero bytes, in a way the compiler keeps.
  static void wipeCredentials(IUserTwitter& row);
  // Wipes the credentials of every cached account row; the rows stay.
  void wipeStoredCredentials();

 private:
  UserTable<IUserTwitter> m_iUserTwitter;
  UserTable<IUserSnsCampaign> m_iUserSnsCampaign;
};

}  // namespace Data
