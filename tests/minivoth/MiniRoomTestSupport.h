// @file Fixture of the mini-room rule tests: the mini-room master and user tables, settings, download records and row builders.
#pragma once

#include <string>
#include <vector>

#include "data/master/character/MCharacter.h"
#include "data/master/minivoth/MMiniVothData.h"
#include "data/user/IUserMiniVothData.h"
#include "data/work/MiniVothRecords.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace minivothtest {

using userdatatest::kMyUserId;

// Every mini-room table made empty in the master database; rows go in before the first query
// of a test, since the tables are read once.
class MiniRoomTest : public userdatatest::UserDataTest {
 protected:
  void SetUp() override;

  void config(const char* key, const std::string& value);
  // Download records of the device: the resource is present.
  static void characterDownloaded(int minivothCharacterId);
  static void gimmickDownloaded(int minivothGimmickId);
  static void interiorDownloaded(int minivothInteriorId);

  // Row builders; each also inserts the row.
  static MMinivothItem item(int id, int trust, int love, int friendship, int skillId = 0, int type1 = 0, int rate = 0);
  static void skillEffect(int skillId, int effectType, int targetType, float value, int invocationNumber = 1);
  static void skillCondition(int skillId, int conditionType, int internalNo, const char* value);
  // A mini character with its card character (attribute) and the player's row.
  static void character(int minivothCharacterId, int attribute, int trust = 0, int love = 0, int friendship = 0,
                        int level = 1);
  static void deck(int deckNo, int minivothCharacterId, int frameType = 1, int leader = 0, int userId = kMyUserId);
  static void ownedItem(const char* userMinivothItemId, int minivothItemId);
  static void deckItem(int deckNo, int frameType, int dispNo, const char* userMinivothItemId);
  static void gimmick(int gimmickId, int categoryId, int targetType = 1);
  static void category(int categoryId, int rate);
  static void itemGimmick(int itemId, int gimmickId);
  static void characterGimmick(int minivothCharacterId, int gimmickId);
  static void interiorGimmick(int interiorId, int gimmickId);
  static void unlockedGimmick(int minivothCharacterId, int gimmickId);
  static void levelVoice(int minivothCharacterId, int level, int voiceId);

  // A deck slot record built by hand.
  static Data::TVothDeckInfo slot(int attribute, Data::TVothParameter own, std::vector<MMinivothItem> mains,
                                  std::vector<MMinivothItem> subs = {});
};

}  // namespace minivothtest
