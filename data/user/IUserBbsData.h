// @file Table set of the community board: topics, the player's own entries and the responses.
#pragma once

#include <vector>

#include "data/user/IBbsResponse.h"
#include "data/user/IBbsTopic.h"
#include "data/user/IUserBbs.h"
#include "data/user/UserTable.h"

namespace Data {

// Each table is read on its first use and again while it is empty; the sets read the table first,
// then replace the row of the same key or append. Memory only.
class IUserBbsData {
 public:
  IUserBbsData() = default;
  virtual ~IUserBbsData() = default;
  IUserBbsData(const IUserBbsData&) = delete;
  IUserBbsData& operator=(const IUserBbsData&) = delete;

  // Clears, then reads IBbsTopic, IUserBbs, IBbsResponse, in that order.
  void loadUserData();
  void clearUserData();

  void loadIBbsTopic() { m_iBbsTopic.load(); }
  void loadCheckIBbsTopic() { m_iBbsTopic.loadCheck(); }
  std::vector<IBbsTopic*> getIBbsTopicListAll() { return m_iBbsTopic.listAll(); }
  void setIBbsTopic(const IBbsTopic& row) { m_iBbsTopic.set(row); }
  void clearIBbsTopic() { m_iBbsTopic.clear(); }

  void loadIUserBbs() { m_iUserBbs.load(); }
  void loadCheckIUserBbs() { m_iUserBbs.loadCheck(); }
  std::vector<IUserBbs*> getIUserBbsListAll() { return m_iUserBbs.listAll(); }
  void setIUserBbs(const IUserBbs& row) { m_iUserBbs.set(row); }
  void clearIUserBbs() { m_iUserBbs.clear(); }

  void loadIBbsResponse() { m_iBbsResponse.load(); }
  void loadCheckIBbsResponse() { m_iBbsResponse.loadCheck(); }
  std::vector<IBbsResponse*> getIBbsResponseListAll() { return m_iBbsResponse.listAll(); }
  void setIBbsResponse(const IBbsResponse& row) { m_iBbsResponse.set(row); }
  void clearIBbsResponse() { m_iBbsResponse.clear(); }

 private:
  UserTable<IBbsTopic> m_iBbsTopic;
  UserTable<IUserBbs> m_iUserBbs;
  UserTable<IBbsResponse> m_iBbsResponse;
};

}  // namespace Data
