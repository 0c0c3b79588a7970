// @file Tests of the downloaded-resource versions: 32-bit versions across restarts, lookups, lazy tables and the resets.
#include <string>

#include "data/db/OtherDB.h"
#include "data/local/OtherDataManager.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

using Data::OResouceData;
using Data::OtherDataManager;

// Follows resource versions from OResouceData into the device database and back. Versions are
// signed in memory but stored as unsigned 32-bit text, so tests compare both forms. restart()
// forces a fresh read, which shows what was really written. The two resets are then checked table
// by table, since some rows keep their place with version 0 while others are removed. Lists are
// filled on first access, and a write that comes before that access must not hide stored rows.
ODLCardVer cardVersion(int cardId, int version) {
  ODLCardVer row;
  row.cardId = cardId;
  row.version = version;
  row.updateDatetime = 100 + cardId;
  return row;
}

class ResourceVersionTest : public UserDataTest {
 protected:
  static OResouceData* versions() { return OtherDataManager::sharedManager()->getOResouceData(); }
};

// A negative version is stored as its unsigned 32-bit counterpart, -1 as 4294967295 and -2 as
// 4294967294, and has to come back negative after the restart.
TEST_F(ResourceVersionTest, VersionsSurviveARestartAsThirtyTwoBitValues) {
  struct Case {
    int version;
    const char* stored;
  };
  const Case cases[] = { { -1, "4294967295" }, { 0, "0" }, { 7, "7" }, { 2147483647, "2147483647" }, { -2, "4294967294" } };
  int kind = 1;
  // Kinds are numbered from 1 in the order of the cases; the second loop restarts at 1 to pair
  // each kind with its case again.
  for (const Case& c : cases) EXPECT_TRUE(versions()->saveResourceVersion(kind++, c.version));
  restart();
  kind = 1;
  for (const Case& c : cases) {
    const ODLResourceVer* record = versions()->getODLResourceVer(kind);
    ASSERT_NE(nullptr, record) << kind;
    EXPECT_EQ(c.version, record->version) << kind;
    // saveResourceVersion stamps the row with the present game time, which this test never moves.
    EXPECT_EQ(now(), record->updateDatetime);
    const auto stored = otherRows("SELECT version FROM ODLResourceVer WHERE resouceType = '" + std::to_string(kind) + "'");
    ASSERT_EQ(1u, stored.size());
    EXPECT_EQ(c.stored, stored[0].at("version"));
    ++kind;
  }
  EXPECT_EQ(nullptr, versions()->getODLResourceVer(99));
}

TEST_F(ResourceVersionTest, TheResetForcesEveryDownloadAgainAcrossARestart) {
  versions()->saveResourceVersion(OResouceData::kMasterData, 1200);
  versions()->saveResourceVersion(OResouceData::kImageResource, 30);
  ODLQuestVer quest;
  quest.chapterId = 4;
  quest.version = 9;
  quest.updateDatetime = 1234;
  versions()->setODLQuestVer(quest);
  ODLCharacterVer picture;
  picture.characterId = 2;
  picture.costumeType = 1;
  picture.poseType = 3;
  picture.version = 5;
  picture.updateDatetime = 99;
  versions()->setODLCharacterVer(picture);
  versions()->setODLCardVer(cardVersion(10, 6));
  ODLVothGimmickVer gimmick;
  gimmick.minivothGimmickId = 8;
  gimmick.version = 2;
  versions()->setODLVothGimmickVer(gimmick);

  // Master data goes to -1 and the listed kinds go to 0. Quest, character and card rows keep their
  // keys and dates with version 0, while the gimmick rows disappear altogether.
  OtherDataManager::sharedManager()->clearResouceVersion();
  // Has to be checked before any getter runs, since the getters below load the data again.
  EXPECT_FALSE(versions()->isLoaded());
  EXPECT_EQ(-1, versions()->getODLResourceVer(OResouceData::kMasterData)->version);
  // Only two kinds were saved before the reset, yet each of these must have a row now, so the
  // reset writes rows for kinds that had none.
  for (int kind : { 2, 3, 4, 8, 11 }) {
    ASSERT_NE(nullptr, versions()->getODLResourceVer(kind)) << kind;
    EXPECT_EQ(0, versions()->getODLResourceVer(kind)->version) << kind;
  }
  EXPECT_EQ(nullptr, versions()->getODLVothGimmickVer(8));

  // The checks so far could have been met from memory; after the restart they are met from the
  // file.
  restart();
  EXPECT_EQ(-1, versions()->getODLResourceVer(OResouceData::kMasterData)->version);
  EXPECT_EQ("4294967295", otherRows("SELECT version FROM ODLResourceVer WHERE resouceType = '1'")[0].at("version"));
  const auto quests = versions()->getODLQuestVerListAll();
  ASSERT_EQ(1u, quests.size());
  EXPECT_EQ(0, quests[0]->version);
  // Only the version is set back; the date of the last download stays 1234.
  EXPECT_EQ(1234, quests[0]->updateDatetime);
  ASSERT_EQ(1u, versions()->getODLCharacterVerListAll().size());
  EXPECT_EQ(0, versions()->getODLCharacterVerListAll()[0]->version);
  EXPECT_EQ(99, versions()->getODLCharacterVerListAll()[0]->updateDatetime);
  ASSERT_EQ(1u, versions()->getODLCardVerListAll().size());
  EXPECT_EQ(0, versions()->getODLCardVerListAll()[0]->version);
  EXPECT_TRUE(versions()->getODLVothGimmickVerListAll().empty());
}

TEST_F(ResourceVersionTest, ASetOnAnUnreadTableKeepsTheStoredRowsVisible) {
  versions()->setODLCardVer(cardVersion(1, 3));
  versions()->setODLCardVer(cardVersion(2, 4));
  restart();
  // The card table is read on its first access; a write before that must not hide the others.
  EXPECT_TRUE(versions()->setODLCardVer(cardVersion(3, 5)));
  const auto cards = versions()->getODLCardVerListAll();
  ASSERT_EQ(3u, cards.size());
  EXPECT_EQ(1, cards[0]->cardId);
  EXPECT_EQ(3, cards[2]->cardId);
  // A second access must not append the rows once more, which would give 6.
  EXPECT_EQ(3u, versions()->getODLCardVerListAll().size());
  // An existing card is replaced in its place: card 1 stays at index 0 with version 8, and the
  // table still has three rows.
  EXPECT_TRUE(versions()->setODLCardVer(cardVersion(1, 8)));
  EXPECT_EQ(8, versions()->getODLCardVerListAll()[0]->version);
  EXPECT_EQ(3u, otherRows("SELECT * FROM ODLCardVer").size());
}

TEST_F(ResourceVersionTest, VoiceLookupTakesTheCharacterFirst) {
  ODLVoiceVer voice;
  voice.characterId = 3;
  voice.voiceGroupType = 9;
  voice.version = 2;
  versions()->setODLVoiceVer(voice);
  ASSERT_NE(nullptr, versions()->getODLVoiceVer(3, 9));
  EXPECT_EQ(2, versions()->getODLVoiceVer(3, 9)->version);
  // With the arguments swapped nothing matches, as the only row is character 3 with group 9.
  EXPECT_EQ(nullptr, versions()->getODLVoiceVer(9, 3));
}

TEST_F(ResourceVersionTest, MiniRoomResetEmptiesItsTablesAndEveryListIsReadAgain) {
  ODLVothCharacterVer character;
  character.minivothCharacterId = 1;
  character.version = 3;
  versions()->setODLVothCharacterVer(character);
  ODLVothInteriorVer interior;
  interior.minivothInteriorId = 2;
  interior.version = 4;
  versions()->setODLVothInteriorVer(interior);
  versions()->saveResourceVersion(OResouceData::kSoundResource, 6);

  versions()->resetMinivothResourceVer();
  EXPECT_FALSE(versions()->isLoaded());
  // The raw queries come before the getters to show that the reset emptied the tables themselves
  // and not only the lists.
  EXPECT_TRUE(otherRows("SELECT * FROM ODLVothCharacterVer").empty());
  EXPECT_TRUE(otherRows("SELECT * FROM ODLVothInteriorVer").empty());
  EXPECT_EQ(nullptr, versions()->getODLVothCharacterVer(1));
  EXPECT_EQ(nullptr, versions()->getODLVothInteriorVer(2));
  // The other tables are read again from the file, once.
  EXPECT_EQ(1u, versions()->getODLResourceVerListAll().size());
  // The count is repeated because a reload that appended to a filled list would give 2 here.
  EXPECT_EQ(1u, versions()->getODLResourceVerListAll().size());
  // This reset leaves the general versions alone: sound keeps its 6.
  EXPECT_EQ(6, versions()->getODLResourceVer(OResouceData::kSoundResource)->version);
}

}  // namespace
}  // namespace userdatatest
