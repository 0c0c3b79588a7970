// @file What the profile tests share.
#include "tests/profile/ProfileFixture.h"

#include <cstdio>

#include "data/master/MDataManager.h"
#include "data/master/card/MCard.h"
#include "data/master/card/MCardData.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/user/MBadge.h"
#include "data/master/user/MUserData.h"
#include "data/user/IUser.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserCardData.h"
#include "data/user/IUserDeck.h"
#include "data/user/IUserDeckCard.h"
#include "data/user/IUserDeckData.h"
#include "data/user/IUserStatus.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "tests/support/MasterRows.h"

namespace profiletest {

namespace {

// Fills the data caches and master tables with one fixed player and builds JSON member lists for
// canned server answers. createProfileTables() has to run before storeOwnProfile(), because the
// latter inserts IUserDeck, MCard and MCardEvolution rows into those tables and then has the
// managers load them. User cards and badges skip the tables and go straight into the shared
// managers. The two string builders touch no shared state; their results lack the outer braces, so
// a caller has to wrap them into a full answer.
template <size_t N>
void put(char (&field)[N], const char* text) {
  // Text longer than N - 1 bytes is cut and still terminated; passing it through "%s" keeps a
  // percent sign in it literal.
  std::snprintf(field, N, "%s", text);
}

void addCard(const char* userCardId, int cardId, int offence, int defence, int cost) {
  IUserCard card {};
  card.userId = kOwnUserId;
  put(card.userCardId, userCardId);
  card.cardId = cardId;
  card.offense = offence;
  card.defense = defence;
  card.cost = cost;
  Data::UserDataManager::sharedManager()->getUserCardData()->setIUserCard(card);
}

void addBadge(int badgeId) {
  MBadge badge {};
  badge.badgeId = badgeId;
  std::snprintf(badge.badgeImagePath, sizeof badge.badgeImagePath, "badge_%d.png", badgeId);
  std::snprintf(badge.badgeName, sizeof badge.badgeName, "称号%d", badgeId);
  Data::MDataManager::sharedManager()->getMUserData()->setMBadge(badge);
}

}  // namespace

void createProfileTables() {
  testsupport::createMasterTable<IUserDeck>();
  testsupport::createMasterTable<MCard>();
  testsupport::createMasterTable<MCardEvolution>();
}

void storeOwnProfile() {
  Data::MyUserData* user = Data::UserDataManager::sharedManager()->getMyUserData();
  IUser row {};
  put(row.name, "わたし");
  put(row.partnerUserCardId, "1");
  user->setUser(row);
  IUserStatus status {};
  status.level = 20;
  status.deckPoint = 80;
  put(status.profileMessage, "はじめまして");
  user->setUserStatus(status);

  // The main line adds up to offence 1200 and defence 800, the four costs to 22. The odd sub-line
  // values expose rounding: at 0.8, 101 gives 80 and 99 gives 79, so 159, while weighting their
  // sum of 200 would give 160.
  addCard("1", 3001, 1000, 500, 10);
  addCard("2", 3002, 200, 300, 5);
  addCard("3", 3003, 101, 50, 3);
  addCard("4", 3004, 99, 51, 4);
  IUserDeck deck {};
  deck.userId = kOwnUserId;
  deck.deckNo = 1;
  deck.useType = 1;
  deck.activeFlg = 1;
  testsupport::insertRow(deck);
  Data::IUserDeckData* decks = Data::UserDataManager::sharedManager()->getUserDeckData();
  decks->clearIUserDeck();
  // The load comes after insertRow(deck), so deck 1 is in the table by then; the cards are added
  // to it afterwards.
  decks->loadIUserDeck();
  // The last argument is a user card id from the addCard() calls above, so the two lists must stay
  // in step.
  decks->addIUserDeckCard(kOwnUserId, 1, 1, 1, 1, "1");
  decks->addIUserDeckCard(kOwnUserId, 1, 2, 3, 1, "2");
  decks->addIUserDeckCard(kOwnUserId, 1, 3, 2, 2, "3");
  decks->addIUserDeckCard(kOwnUserId, 1, 4, 2, 2, "4");

  MCard carrier {};
  carrier.cardId = 3001;
  carrier.attribute = 2;
  carrier.badgeId = 3;
  testsupport::insertRow(carrier);
  MCardEvolution stage {};
  // Shares card id 3001 with the carrier row, which ties rarity 31 to the card that carries badge
  // 3.
  stage.cardId = 3001;
  stage.limitBreakCount = 0;
  stage.rarityType = 31;
  testsupport::insertRow(stage);
  Data::MCardData* cards = Data::MDataManager::sharedManager()->getMCardData();
  cards->loadMCard();
  cards->loadMCardEvolution();
  addBadge(3);
  addBadge(5);
}

std::string otherProfileMembers(bool inGuild, int invited, int todayLike) {
  std::string members =
      "\"targetUserId\":777,\"name\":\"ライバル\",\"cardId\":1001,\"limitBreakCount\":1,\"belovedPoint\":3,"
      "\"userStatus\":{\"level\":33,\"profileMessage\":\"よろしく\",\"badgeId\":0},"
      "\"offenceDeckStatus\":{\"frontOffencePower\":1000,\"frontDefencePower\":900,\"backOffencePower\":100,"
      "\"backDefencePower\":50,\"minivothTotalPower\":5},"
      "\"defenceDeckStatus\":{\"frontOffencePower\":10,\"frontDefencePower\":20},"
      "\"dictionaryCardKindCount\":12,\"dictionaryFinalMaxCardBelovedKindCount\":4,\"rookieFlg\":1,"
      "\"todayLikeFlg\":" + std::to_string(todayLike);
  // The optional members bring their own leading comma, so the list stays valid JSON whichever of
  // them are added.
  if (inGuild) members += ",\"guildId\":\"G-9\",\"guildName\":\"魔法研究会\"";
  if (invited >= 0) members += ",\"isGuildInvited\":" + std::to_string(invited);
  return members;
}

std::string badgeListMembers(const std::vector<int>& badgeIds) {
  std::string list;
  int day = 1;
  for (int id : badgeIds) {
    char entry[256];
    // The separator is chosen before the entry is appended, so the first badge gets none. An empty
    // id list gives "userBadgeList":[].
    std::snprintf(entry, sizeof entry,
                  "%s{\"userId\":%d,\"badgeId\":%d,\"acquiredBadgeDatetime\":\"2024-05-%02dT10:00:00\"}",
                  list.empty() ? "" : ",", kOwnUserId, id, day++);
    list += entry;
  }
  return "\"userBadgeList\":[" + list + "]";
}

}  // namespace profiletest
