// @file Owner of the player's cached rows: the account rows and one table set per feature.
#pragma once

#include <memory>

#include "data/user/IUserCardData.h"
#include "data/user/IUserCharacterData.h"
#include "data/user/IUserCouponData.h"
#include "data/user/IUserDeckData.h"
#include "data/user/IUserGiftData.h"
#include "data/user/IUserItemData.h"
#include "data/user/IUserShopData.h"
#include "data/user/MyUserData.h"
// Feature data: quests, PvP, raids, produce event, election, mini room.
#include "data/user/IUserElectionData.h"
#include "data/user/IUserMiniVothData.h"
#include "data/user/IUserProduceEventData.h"
#include "data/user/IUserPvpData.h"
#include "data/user/IUserQuestData.h"
#include "data/user/IUserRaidData.h"
// School map, dice game, casino, stamp cards, talk, board, social network and guild.
#include "data/user/IUserBbsData.h"
#include "data/user/IUserCasinoData.h"
#include "data/user/IUserDicegameData.h"
#include "data/user/IUserGuildData.h"
#include "data/user/IUserSchoolData.h"
#include "data/user/IUserSnsData.h"
#include "data/user/IUserStampcardData.h"
#include "data/user/IUserTalkData.h"

namespace Data {

// Lazily created, lives for the process. Each object is created on its first request and
// dropped by `clearUserData`, which runs after every master-data and user-data download; the
// next request starts from the database again. GL thread only.
class UserDataManager {
 public:
  static UserDataManager* sharedManager();
  // Drops every object and the instance; for tests.
  static void destroyInstance();
  virtual ~UserDataManager() = default;

  MyUserData* getMyUserData();
  IUserCharacterData* getUserCharacterData();
  // The card and deck sets are read whole when they are created.
  IUserCardData* getUserCardData();
  IUserDeckData* getUserDeckData();
  IUserItemData* getUserItemData();
  IUserShopData* getUserShopData();
  IUserCouponData* getUserCouponData();
  IUserGiftData* getUserGiftData();

  // Feature data: quests, PvP, raids, produce event, election, mini room. Each starts empty and
  // reads a table on its first use.
  IUserQuestData* getUserQuestData();
  IUserProduceEventData* getUserProduceEventData();
  IUserRaidData* getUserRaidData();
  IUserElectionData* getUserElectionData();
  IUserMiniVothData* getUserMiniVothData();
  IUserPvpData* getUserPvpData();
  // School map, dice game, casino, stamp cards, talk, board, social network and guild. The
  // stamp-card and dice-game sets run `loadUserData(false)` when they are created; the casino
  // set reads its table in its constructor.
  IUserSchoolData* getUserSchoolData();
  IUserStampcardData* getUserStampcardData();
  IUserBbsData* getUserBbsData();
  IUserGuildData* getUserGuildData();
  IUserTalkData* getUserTalkData();
  IUserCasinoData* getUserCasinoData();
  IUserSnsData* getUserSnsData();
  IUserDicegameData* getUserDicegameData();

  // The player's user id (MyUserData::getMyUserId).
  static int getMyUserId() { return MyUserData::getMyUserId(); }

  // For the account rows and then each table set in field order: clears and destroys it.
  void clearUserData();
  // clearUserData, then creates every object in field order and reads it whole (the mini-room
  // set is not created here).
  void loadUserData();

 protected:
  UserDataManager() = default;

 private:
  template <class Object>
  static Object* created(std::unique_ptr<Object>& slot) {
    if (!slot) slot = std::make_unique<Object>();
    return slot.get();
  }
  template <class Object>
  static void drop(std::unique_ptr<Object>& slot) {
    if (!slot) return;
    slot->clearUserData();
    slot.reset();
  }

  static UserDataManager* spManager_;

  std::unique_ptr<MyUserData> m_myUserData;
  std::unique_ptr<IUserCharacterData> m_userCharacterData;
  std::unique_ptr<IUserCardData> m_userCardData;
  std::unique_ptr<IUserDeckData> m_userDeckData;
  std::unique_ptr<IUserItemData> m_userItemData;
  std::unique_ptr<IUserShopData> m_userShopData;
  std::unique_ptr<IUserCouponData> m_userCouponData;
  std::unique_ptr<IUserGiftData> m_userGiftData;
  // Feature data.
  std::unique_ptr<IUserQuestData> m_userQuestData;
  std::unique_ptr<IUserProduceEventData> m_userProduceEventData;
  std::unique_ptr<IUserRaidData> m_userRaidData;
  std::unique_ptr<IUserElectionData> m_userElectionData;
  std::unique_ptr<IUserMiniVothData> m_userMiniVothData;
  std::unique_ptr<IUserPvpData> m_userPvpData;

  // School map, dice game, casino, stamp cards, talk, board, social network and guild.
  void clearMapGameCommunitySets();
  void loadMapGameCommunitySets();
  std::unique_ptr<IUserSchoolData> m_userSchoolData;
  std::unique_ptr<IUserStampcardData> m_userStampcardData;
  std::unique_ptr<IUserBbsData> m_userBbsData;
  std::unique_ptr<IUserGuildData> m_userGuildData;
  std::unique_ptr<IUserTalkData> m_userTalkData;
  std::unique_ptr<IUserCasinoData> m_userCasinoData;
  std::unique_ptr<IUserSnsData> m_userSnsData;
  std::unique_ptr<IUserDicegameData> m_userDicegameData;
};

}  // namespace Data
