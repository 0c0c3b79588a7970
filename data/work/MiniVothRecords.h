// @file The mini room's composite records: master and user rows joined for the room's screens and rules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/master/minivoth/MMinivothCharacter.h"
#include "data/master/minivoth/MMinivothInterior.h"
#include "data/master/minivoth/MMinivothItem.h"
#include "data/master/shop/MShopArticle.h"
#include "data/master/shop/MShopDisplay.h"
#include "data/user/IUserMinivothCharacter.h"
#include "data/user/IUserMinivothInterior.h"
#include "data/user/IUserMinivothItem.h"

namespace Data {

// A mini character's three parameters, in this order.
struct TVothParameter {
  int32_t trust { 0 };
  int32_t love { 0 };
  int32_t friendship { 0 };

  TVothParameter operator+(const TVothParameter& other) const {
    return { trust + other.trust, love + other.love, friendship + other.friendship };
  }
  TVothParameter& operator+=(const TVothParameter& other) { return *this = *this + other; }
  bool operator==(const TVothParameter& other) const {
    return trust == other.trust && love == other.love && friendship == other.friendship;
  }
};

// One mini character of a player; `attribute` is the card character's (the skill rules call it
// the class).
struct TVothCharaInfo {
  IUserMinivothCharacter iUserMinivothCharacter {};
  MMinivothCharacter mMinivothCharacter {};
  std::string phoneticName;
  int attribute { 0 };
  bool isInDeck { false };
};

// One deck slot: decks 1 to 5 live in the room, 6 to 8 are the growth decks.
struct TVothDeckInfo {
  int deckNo { 0 };
  bool leaderFlg { false };
  bool absentFlg { false };
  TVothCharaInfo charaInfo;
  std::vector<MMinivothItem> mainItemList;  // deck-item frame type 1
  std::vector<MMinivothItem> subItemList;  // frame type 2
};

// One owned item. Deck status: 0 not equipped, 1 in another deck than the one asked about, 2 in it.
struct TVothItemInfo {
  IUserMinivothItem iUserMinivothItem {};
  MMinivothItem mMinivothItem {};
  int deckStatus { 0 };
  int selectState { 0 };
};

// One communication a character can run.
struct TVothCommunication {
  int minivothCharacterId { 0 };
  int minivothCommunicationId { 0 };
  int intervalMinutes { 0 };
  int exp { 0 };
  int boardPoint { 0 };
  bool absentFlg { false };
  std::string iconImagePath;
  bool isSpecial { false };
};

// A shop article that sells a mini item (the item of its first shop item).
struct TVothShopItemInfo {
  MMinivothItem mMinivothItem {};
  MShopArticle mShopArticle {};
  MShopDisplay mShopDisplay {};
  int remainCount { 0 };
  bool isNew { false };
};

// A shop article that invites a mini character; `attribute` is 0 without a card character row,
// `dispPriority` the entry's position among the character entries as the list was built.
struct TVothShopCharacterInfo {
  MMinivothCharacter mMinivothCharacter {};
  MShopArticle mShopArticle {};
  MShopDisplay mShopDisplay {};
  int remainCount { 0 };
  bool isNew { false };
  int attribute { 0 };
  int dispPriority { 0 };
};

// One owned interior of the sell list; `possessionCount` counts the owned copies of its kind.
struct TVothInteriorSellInfo {
  IUserMinivothInterior iUserMinivothInterior {};
  int selectNo { 0 };
  int possessionCount { 0 };
  MMinivothInterior mMinivothInterior {};
};

// One owned interior kind: the player's copies (positionX 0: stored, not placed).
struct TVothInteriorInfo {
  std::vector<IUserMinivothInterior> iUserMinivothInteriorList;
  MMinivothInterior mMinivothInterior {};
  bool isAllPlaced { false };
  int latestGetTime { 0 };
  bool isNew { false };
};

// One entry of the interior shop.
struct TVothShopInteriorInfo {
  MMinivothInterior mMinivothInterior {};
  MShopArticle mShopArticle {};
  int remainCount { 0 };
  bool isNew { false };
  bool isLimited { false };
};

}  // namespace Data
