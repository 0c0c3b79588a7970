// @file The player's own account rows: profile, status, money, partner card, logins, and four small lists.
#include "data/user/MyUserData.h"

#include <utility>

namespace Data {

namespace {

// A function-local static is constructed on first use, so a source can be installed even while
// other files' static objects are still being initialised.
std::function<const char*()>& storedUserIdSource() {
  static std::function<const char*()> source;
  return source;
}

}  // namespace

int MyUserData::getMyUserId() {
  // An empty std::function tests false and would throw if called, hence the check first. The text
  // returned by the source must stay valid until it has been parsed below.
  const char* stored = storedUserIdSource() ? storedUserIdSource()() : nullptr;
  return stored ? RowFiller::parseInt(stored) : 0;
}

void MyUserData::setStoredUserIdSource(std::function<const char*()> source) {
  storedUserIdSource() = std::move(source);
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
