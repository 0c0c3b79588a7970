// @file Owner of the player's cached rows: the account rows and one table set per feature.
#include "data/user/UserDataManager.h"

namespace Data {

UserDataManager* UserDataManager::spManager_ = nullptr;

UserDataManager* UserDataManager::sharedManager() {
  if (!spManager_) spManager_ = new UserDataManager();
  return spManager_;
}

void UserDataManager::destroyInstance() {
  delete spManager_;
  spManager_ = nullptr;
}

MyUserData* UserDataManager::getMyUserData() { return created(m_myUserData); }

IUserCharacterData* UserDataManager::getUserCharacterData() { return created(m_userCharacterData); }

IUserCardData* UserDataManager::getUserCardData() {
  if (!m_userCardData) created(m_userCardData)->loadUserData();
  return m_userCardData.get();
}

IUserDeckData* UserDataManager::getUserDeckData() {
  if (!m_userDeckData) created(m_userDeckData)->loadUserData();
  return m_userDeckData.get();
}

IUserItemData* UserDataManager::getUserItemData() { return created(m_userItemData); }

IUserShopData* UserDataManager::getUserShopData() { return created(m_userShopData); }

IUserCouponData* UserDataManager::getUserCouponData() { return created(m_userCouponData); }

IUserGiftData* UserDataManager::getUserGiftData() { return created(m_userGiftData); }

void UserDataManager::clearUserData() {
  drop(m_myUserData);
  drop(m_userCharacterData);
  drop(m_userCardData);
  drop(m_userDeckData);
  drop(m_userItemData);
  drop(m_userShopData);
  drop(m_userCouponData);
  drop(m_userGiftData);
}

void UserDataManager::loadUserData() {
  clearUserData();
  created(m_myUserData)->loadUserData();
  created(m_userCharacterData)->loadUserData();
  created(m_userCardData)->loadUserData();
  created(m_userDeckData)->loadUserData();
  created(m_userItemData)->loadUserData();
  created(m_userShopData)->loadUserData();
  created(m_userCouponData)->loadUserData();
  created(m_userGiftData)->loadUserData();
}

}  // namespace Data
