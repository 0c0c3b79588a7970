// @file Owner of the player's cached rows: the account rows and one table set per feature.
#include "data/user/UserDataManager.h"

namespace Data {

UserDataManager* UserDataManager::spManager_ = nullptr;

UserDataManager* UserDataManager::sharedManager() {
  if (!spManager_) spManager_ = new UserDataManager();
  return spManager_;
}

void UserDataManager::destroyInstance() {
  // Deleting null does nothing, so this may run before the first sharedManager call. Sets still
  // held are freed by their unique_ptr members, without a clearUserData call on each.
  delete spManager_;
  // Lets the next sharedManager call build a fresh manager; pointers obtained earlier from the old
  // one or its sets are dangling.
  spManager_ = nullptr;
}

// Returns the same object until the slot is dropped. Fetch it again after clearUserData or
// loadUserData instead of keeping the pointer, because both destroy the object.
MyUserData* UserDataManager::getMyUserData() { return created(m_myUserData); }

IUserCharacterData* UserDataManager::getUserCharacterData() { return created(m_userCharacterData); }

IUserCardData* UserDataManager::getUserCardData() {
  // The slot is tested before created fills it, so the whole read happens just once per object:
  // the first call creates and loads, the second finds the slot filled and only returns it.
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

// ---- feature data: quests, PvP, raids, produce event, election, mini room

IUserQuestData* UserDataManager::getUserQuestData() { return created(m_userQuestData); }

IUserProduceEventData* UserDataManager::getUserProduceEventData() { return created(m_userProduceEventData); }

IUserRaidData* UserDataManager::getUserRaidData() { return created(m_userRaidData); }

IUserElectionData* UserDataManager::getUserElectionData() { return created(m_userElectionData); }

// loadUserData leaves this slot empty, so the first request after it creates the set here.
IUserMiniVothData* UserDataManager::getUserMiniVothData() { return created(m_userMiniVothData); }

IUserPvpData* UserDataManager::getUserPvpData() { return created(m_userPvpData); }

// ----

void UserDataManager::clearUserData() {
  // drop skips an empty slot, so clearing before anything was requested, or twice in a row, has no
  // effect on it.
  drop(m_myUserData);
  drop(m_userCharacterData);
  drop(m_userCardData);
  drop(m_userDeckData);
  drop(m_userItemData);
  drop(m_userShopData);
  drop(m_userCouponData);
  drop(m_userGiftData);
  // Feature data.
  drop(m_userQuestData);
  drop(m_userProduceEventData);
  drop(m_userRaidData);
  drop(m_userElectionData);
  drop(m_userMiniVothData);
  drop(m_userPvpData);
  // The remaining eight slots are emptied by this helper; without the call they would keep rows
  // from before the download.
  clearMapGameCommunitySets();
}

void UserDataManager::loadUserData() {
  // Must come first: created reuses a filled slot, so without the clear the old objects would
  // survive and callers' pointers would behave differently from after a plain clear.
  clearUserData();
  created(m_myUserData)->loadUserData();
  created(m_userCharacterData)->loadUserData();
  // Uses created and not getUserCardData, which would load a new set itself and so cause a second
  // full read here. The same holds for the deck set below.
  created(m_userCardData)->loadUserData();
  created(m_userDeckData)->loadUserData();
  created(m_userItemData)->loadUserData();
  created(m_userShopData)->loadUserData();
  created(m_userCouponData)->loadUserData();
  created(m_userGiftData)->loadUserData();
  // Feature data; the mini-room set has no whole load and is not created here.
  created(m_userQuestData)->loadUserData();
  created(m_userProduceEventData)->loadUserData();
  created(m_userRaidData)->loadUserData();
  created(m_userElectionData)->loadUserData();
  created(m_userPvpData)->loadUserData();
  loadMapGameCommunitySets();
}

// ---- school map, dice game, casino, stamp cards, talk, board, social network and guild

IUserSchoolData* UserDataManager::getUserSchoolData() { return created(m_userSchoolData); }

IUserStampcardData* UserDataManager::getUserStampcardData() {
  // IUserStampcardData ignores the argument and clears and reads again either way, so the test for
  // an empty slot is what keeps later requests from reading the table again.
  if (!m_userStampcardData) created(m_userStampcardData)->loadUserData(false);
  return m_userStampcardData.get();
}

IUserBbsData* UserDataManager::getUserBbsData() { return created(m_userBbsData); }

IUserGuildData* UserDataManager::getUserGuildData() { return created(m_userGuildData); }

IUserTalkData* UserDataManager::getUserTalkData() { return created(m_userTalkData); }

IUserCasinoData* UserDataManager::getUserCasinoData() { return created(m_userCasinoData); }

IUserSnsData* UserDataManager::getUserSnsData() { return created(m_userSnsData); }

IUserDicegameData* UserDataManager::getUserDicegameData() {
  if (!m_userDicegameData) created(m_userDicegameData)->loadUserData(false);
  return m_userDicegameData.get();
}

void UserDataManager::clearMapGameCommunitySets() {
  drop(m_userSchoolData);
  drop(m_userStampcardData);
  drop(m_userBbsData);
  drop(m_userGuildData);
  drop(m_userTalkData);
  drop(m_userCasinoData);
  drop(m_userSnsData);
  drop(m_userDicegameData);
}

// Relies on clearUserData having emptied these slots, so each created call makes a new object. The
// stamp-card and dice-game sets are loaded directly, since their getters would already load them
// on creation.
void UserDataManager::loadMapGameCommunitySets() {
  created(m_userSchoolData)->loadUserData();
  created(m_userStampcardData)->loadUserData(false);
  created(m_userBbsData)->loadUserData();
  created(m_userGuildData)->loadUserData();
  created(m_userTalkData)->loadUserData();
  created(m_userCasinoData)->loadUserData();
  created(m_userSnsData)->loadUserData();
  created(m_userDicegameData)->loadUserData(false);
}

}  // namespace Data
