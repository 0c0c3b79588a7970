// @file Fixture of the mini-room rule tests.
#include "tests/minivoth/MiniRoomTestSupport.h"

#include <cstring>

#include "data/local/OtherDataManager.h"
#include "data/master/common/MConfig.h"
#include "data/master/shop/MShop.h"
#include "data/master/shop/MShopArticle.h"
#include "data/master/shop/MShopDisplay.h"
#include "data/master/shop/MShopItem.h"
#include "engine/platform/CCUserDefault.h"
#include "tests/support/MasterRows.h"

namespace minivothtest {

// Gives the mini-room tests their empty tables and the helpers that fill them, one helper per kind
// of row. SetUp has to run before any helper, because the inserts need their tables. Rows refer to
// each other only by id and no helper checks that the other end exists, so a test adds each link
// and both of its ends itself. Two kinds of helper insert no row: the download marks go to the
// shared OtherDataManager, and slot() builds a deck purely in memory.
void MiniRoomTest::SetUp() {
  UserDataTest::SetUp();
  createMasterTable<MMinivothGimmickCategory>();
  createMasterTable<MMinivothCharacterItemGimmick>();
  createMasterTable<MMinivothGimmick>();
  createMasterTable<MMinivothCharacterGimmick>();
  createMasterTable<MMinivothCharacterSpecialCommunication>();
  createMasterTable<MMinivothCharacterLevel>();
  createMasterTable<MMinivothItemGimmick>();
  createMasterTable<MMinivothCommunication>();
  createMasterTable<MMinivothAbsent>();
  createMasterTable<MMinivothCharacter>();
  createMasterTable<MMinivothCharacterVoice>();
  createMasterTable<MMinivothInteriorGimmick>();
  createMasterTable<MMinivothItem>();
  createMasterTable<MMinivothItemSkill>();
  createMasterTable<MMinivothItemSkillEffect>();
  createMasterTable<MMinivothItemSkillInvocationCondition>();
  createMasterTable<MMinivothInterior>();
  createMasterTable<MMinivothCharacterCommunication>();
  createMasterTable<MMinivothCharacterInteriorGimmick>();
  createMasterTable<MMinivothCharacterLevelVoice>();
  createMasterTable<MMinivothCostumeGimmick>();
  createMasterTable<MMinivothGimmickExclusionCostume>();
  createMasterTable<MMinivothCharacterCommonGimmick>();
  createMasterTable<MMinivothCommonGimmick>();
  // Player data goes through the same table and row helpers as master data, so a test can mix both
  // freely.
  createMasterTable<IUserMinivothCharacter>();
  createMasterTable<IUserMinivothCharacterVoice>();
  createMasterTable<IUserMinivothDeck>();
  createMasterTable<IUserMinivothDeckItem>();
  createMasterTable<IUserMinivothGimmick>();
  createMasterTable<IUserMinivothInterior>();
  createMasterTable<IUserMinivothItem>();
  createMasterTable<IUserMinivothMoney>();
  createMasterTable<MCharacter>();
  createMasterTable<MConfig>();
  createMasterTable<MShop>();
  createMasterTable<MShopArticle>();
  createMasterTable<MShopDisplay>();
  createMasterTable<MShopItem>();
  // Sets a known starting value, since the setting is not kept in the tables created above; a test
  // that needs notices off changes it after this.
  CCUserDefault::sharedUserDefault()->setBoolForKey("CommunityNoticeEnable", true);
}

// Values are stored as text even when they are numbers, such as "1" or "-5". Key and value must
// fit the row's fields, terminator included, because strcpy does not look at the size.
void MiniRoomTest::config(const char* key, const std::string& value) {
  MConfig row;
  std::strcpy(row.configKeyType, key);
  std::strcpy(row.value, value.c_str());
  testsupport::insertRow(row);
}

// Only the id varies; the 1 and 0 are the same in all three download helpers. The mark is kept in
// the shared manager, so recreating the tables does not by itself remove it.
void MiniRoomTest::characterDownloaded(int minivothCharacterId) {
  Data::OtherDataManager::sharedManager()->getOResouceData()->setODLVothCharacterVer({ minivothCharacterId, 1, 0 });
}

void MiniRoomTest::gimmickDownloaded(int minivothGimmickId) {
  Data::OtherDataManager::sharedManager()->getOResouceData()->setODLVothGimmickVer({ minivothGimmickId, 1, 0 });
}

void MiniRoomTest::interiorDownloaded(int minivothInteriorId) {
  Data::OtherDataManager::sharedManager()->getOResouceData()->setODLVothInteriorVer({ minivothInteriorId, 1, 0 });
}

// Returns the inserted row so that a test can put the same values into a deck for slot(). The
// arguments are all ints, so a swapped pair still compiles: item(600, 0, 0, 0, 0, 1, 25) means no
// points, no skill, type 1 and rate 25.
MMinivothItem MiniRoomTest::item(int id, int trust, int love, int friendship, int skillId, int type1, int rate) {
  MMinivothItem row;
  row.minivothItemId = id;
  row.trustPoint = trust;
  row.lovePoint = love;
  row.friendshipPoint = friendship;
  row.minivothItemSkillId = skillId;
  row.minivothItemType1 = type1;
  row.rate = rate;
  testsupport::insertRow(row);
  return row;
}

// Attaches to a skill, not to an item: an item gets the effect when its skillId in item() is the
// same number.
void MiniRoomTest::skillEffect(int skillId, int effectType, int targetType, float value, int invocationNumber) {
  MMinivothItemSkillEffect row;
  row.minivothItemSkillId = skillId;
  row.skillEffectType = effectType;
  row.skillEffectTargetType = targetType;
  row.skillEffectValue = value;
  row.invocationNumber = invocationNumber;
  testsupport::insertRow(row);
}

// The condition value is text whatever the condition type, and must fit the row's field.
void MiniRoomTest::skillCondition(int skillId, int conditionType, int internalNo, const char* value) {
  MMinivothItemSkillInvocationCondition row;
  row.minivothItemSkillId = skillId;
  row.skillInvocationConditionType = conditionType;
  row.internalNo = internalNo;
  std::strcpy(row.conditionValue, value);
  testsupport::insertRow(row);
}

// Inserts three rows that belong together: the mini character, its card and the player's owned
// copy. character(1, 1) gives mini character 1, card 101 with short name "chara1", and an owned
// row for kMyUserId.
void MiniRoomTest::character(int minivothCharacterId, int attribute, int trust, int love, int friendship, int level) {
  // The offset keeps the two kinds of id apart, so a lookup that uses a mini character id as a
  // card id finds no card while the test ids stay small.
  const int cardCharacterId = 100 + minivothCharacterId;
  MMinivothCharacter mini;
  mini.minivothCharacterId = minivothCharacterId;
  mini.characterId = cardCharacterId;
  testsupport::insertRow(mini);
  MCharacter card;
  card.characterId = cardCharacterId;
  card.attribute = attribute;
  // The joined string is a temporary that lives until the end of the statement, long enough for
  // strcpy to copy from its c_str().
  std::strcpy(card.shortName, ("chara" + std::to_string(minivothCharacterId)).c_str());
  testsupport::insertRow(card);
  IUserMinivothCharacter owned;
  owned.userId = kMyUserId;
  owned.minivothCharacterId = minivothCharacterId;
  owned.trustPoint = trust;
  owned.lovePoint = love;
  owned.friendshipPoint = friendship;
  owned.level = level;
  testsupport::insertRow(owned);
}

// Takes the user id as an argument, unlike the other player rows here, so a test can also give a
// deck to another user.
void MiniRoomTest::deck(int deckNo, int minivothCharacterId, int frameType, int leader, int userId) {
  IUserMinivothDeck row;
  row.userId = userId;
  row.deckNo = deckNo;
  row.minivothCharacterId = minivothCharacterId;
  row.minivothDeckFrameType = frameType;
  row.leaderFlg = leader;
  testsupport::insertRow(row);
}

// The text id names one owned copy and the number names the kind of item, so one item can be owned
// twice under two text ids.
void MiniRoomTest::ownedItem(const char* userMinivothItemId, int minivothItemId) {
  IUserMinivothItem row;
  row.userId = kMyUserId;
  std::strcpy(row.userMinivothItemId, userMinivothItemId);
  row.minivothItemId = minivothItemId;
  testsupport::insertRow(row);
}

// Points to an owned copy, not to an item id. The item is reached in two steps: this text id
// matches an ownedItem() row, whose minivothItemId matches an item() row.
void MiniRoomTest::deckItem(int deckNo, int frameType, int dispNo, const char* userMinivothItemId) {
  IUserMinivothDeckItem row;
  row.userId = kMyUserId;
  row.deckNo = deckNo;
  row.minivothDeckFrameType = frameType;
  row.dispNo = dispNo;
  std::strcpy(row.userMinivothItemId, userMinivothItemId);
  testsupport::insertRow(row);
}

void MiniRoomTest::gimmick(int gimmickId, int categoryId, int targetType) {
  MMinivothGimmick row;
  row.minivothGimmickId = gimmickId;
  row.minivothGimmickCategoryId = categoryId;
  row.gimmickTargetType = targetType;
  testsupport::insertRow(row);
}

// A category needs this row to be drawn at all: the lottery passes over gimmicks whose category
// has no master row.
void MiniRoomTest::category(int categoryId, int rate) {
  MMinivothGimmickCategory row;
  row.minivothGimmickCategoryId = categoryId;
  row.rate = rate;
  testsupport::insertRow(row);
}

void MiniRoomTest::itemGimmick(int itemId, int gimmickId) {
  MMinivothItemGimmick row;
  row.minivothItemId = itemId;
  row.minivothGimmickId = gimmickId;
  testsupport::insertRow(row);
}

void MiniRoomTest::characterGimmick(int minivothCharacterId, int gimmickId) {
  MMinivothCharacterGimmick row;
  row.minivothCharacterId = minivothCharacterId;
  row.minivothGimmickId = gimmickId;
  testsupport::insertRow(row);
}

void MiniRoomTest::interiorGimmick(int interiorId, int gimmickId) {
  MMinivothInteriorGimmick row;
  row.minivothInteriorId = interiorId;
  row.minivothGimmickId = gimmickId;
  testsupport::insertRow(row);
}

// Records an unlock for the player's own characters; a visited character carries its unlocked
// gimmicks in the deck's minivothGimmickIdList instead.
void MiniRoomTest::unlockedGimmick(int minivothCharacterId, int gimmickId) {
  IUserMinivothGimmick row;
  row.userId = kMyUserId;
  row.minivothCharacterId = minivothCharacterId;
  row.minivothGimmickId = gimmickId;
  testsupport::insertRow(row);
}

void MiniRoomTest::levelVoice(int minivothCharacterId, int level, int voiceId) {
  MMinivothCharacterLevelVoice row;
  row.minivothCharacterId = minivothCharacterId;
  row.level = level;
  row.minivothCharacterVoiceId = voiceId;
  // Reusing the voice id as internalNumber gives several voices on one level different numbers
  // without another argument.
  row.internalNumber = voiceId;
  testsupport::insertRow(row);
}

// Leaves the character id and level unset, so a test that looks up character gimmicks or level
// voices fills them in on the returned deck.
Data::TVothDeckInfo MiniRoomTest::slot(int attribute, Data::TVothParameter own, std::vector<MMinivothItem> mains,
                                       std::vector<MMinivothItem> subs) {
  Data::TVothDeckInfo deck;
  deck.deckNo = 1;
  deck.charaInfo.attribute = attribute;
  deck.charaInfo.iUserMinivothCharacter.trustPoint = own.trust;
  deck.charaInfo.iUserMinivothCharacter.lovePoint = own.love;
  deck.charaInfo.iUserMinivothCharacter.friendshipPoint = own.friendship;
  // The lists arrive by value, so moving them empties only the parameters and not the caller's
  // vectors.
  deck.mainItemList = std::move(mains);
  deck.subItemList = std::move(subs);
  return deck;
}

}  // namespace minivothtest
