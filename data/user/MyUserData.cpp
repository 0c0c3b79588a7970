// @file The player's own account rows: profile, status, money, partner card, logins, and four small lists.
#include "data/user/MyUserData.h"

#include "platform/OSPluginManager.h"

namespace Data {

int MyUserData::getMyUserId() {
  const char* stored = OSPluginManager::getUserId();
  return stored ? RowFiller::parseInt(stored) : 0;
}

void MyUserData::clearUserData() {
  m_iUser.clear();
  m_iUserStatus.clear();
  m_iUserMoney.clear();
  m_iUserPartnerCard.clear();
  m_iUserLogin.clear();
  clearIUserNovel();
  clearIUserBadge();
  clearIUserSettings();
  clearIUserAccessDateCount();
}

void MyUserData::loadUserData() {
  clearUserData();
  loadIUser();
  loadIUserStatus();
  loadIUserMoney();
  loadIUserPartnerCard();
  loadIUserLogin();
  loadIUserNovel();
  loadIUserBadge();
  loadIUserSettings();
}

}  // namespace Data
