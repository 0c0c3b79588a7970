// @file Tests of the character table set and the character facade: released characters, types, faces and image paths.
#include <cstring>
#include <string>
#include <vector>

#include "data/user/UserDataManager.h"
#include "data/work/CharacterDataWork.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

using Data::CharacterDataWork;

// Puts rows into five character tables and checks which of them the character facade returns, and
// in what order. SetUp creates the tables empty; a test then inserts through the row builders
// here, or through the facade's own setters for player rows, and reads back through the facade.
// The builders set only the columns the lookups depend on. Release dates are judged against the
// fixture's clock, which starts at 2020-06-15T12:00:00 and moves only when a test advances it.
MCharacter character(int characterId, int standImageFlg, int guestFlg, const char* releaseDatetime) {
  MCharacter row;
  row.characterId = characterId;
  row.standImageFlg = standImageFlg;
  row.guestFlg = guestFlg;
  std::strcpy(row.releaseDatetime, releaseDatetime);
  return row;
}

MCharacterStandImage standImage(int characterId, int costumeType, int poseType, const char* imagePath) {
  MCharacterStandImage row;
  row.characterId = characterId;
  row.costumeType = costumeType;
  row.poseType = poseType;
  std::strcpy(row.imagePath, imagePath);
  return row;
}

// Both faces built here hang on the stand image with character 1, costume 1 and pose 1, so a query
// with a different key must find nothing.
MCharacterFace face(int faceType, const char* facePath) {
  MCharacterFace row;
  row.characterId = 1;
  row.costumeType = 1;
  row.poseType = 1;
  row.faceType = faceType;
  std::strcpy(row.facePath, facePath);
  return row;
}

// Keeps the order the facade returned, so comparing ids checks the sequence as well as the
// selection.
std::vector<int> idsOf(const std::vector<MCharacter>& characters) {
  std::vector<int> ids;
  for (const MCharacter& c : characters) ids.push_back(c.characterId);
  return ids;
}

class CharacterDataWorkTest : public UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    createMasterTable<MCharacter>();
    createMasterTable<MCharacterStandImage>();
    createMasterTable<MCharacterFace>();
    createMasterTable<IUserCharacter>();
    createMasterTable<IUserCharacterCostume>();
  }
  // GoogleTest builds a new fixture object for each test, so the facade is new each time. It is
  // constructed before SetUp runs, which means its constructor has to work while the tables do not
  // exist yet.
  CharacterDataWork work;
};

// The two lists filter differently: the stand image list needs standImageFlg and accepts guests,
// while the game list ignores that flag and leaves guests out. At 12:00:00 character 4 is already
// released, so the release second itself counts.
TEST_F(CharacterDataWorkTest, ReleasedCharactersFollowTheGameClock) {
  insertRow(character(1, 1, 0, ""));                     // always released
  insertRow(character(2, 1, 0, "2020-06-15T12:00:01"));  // one second ahead
  insertRow(character(3, 0, 0, "2020-06-01T00:00:00"));  // no stand images
  insertRow(character(4, 1, 1, "2020-06-15T12:00:00"));  // a guest, released this second
  EXPECT_EQ((std::vector<int> { 1, 4 }), idsOf(work.getStandImageCharacterListAll()));
  EXPECT_EQ((std::vector<int> { 1, 3 }), idsOf(work.getGameCharacterListAll()));
  // The clock reaches 12:00:01 and character 2 joins both lists at its place in the order. The
  // release check therefore has to run on each call; a filtered list kept from the first call
  // would fail here.
  advanceSeconds(1);
  EXPECT_EQ((std::vector<int> { 1, 2, 4 }), idsOf(work.getStandImageCharacterListAll()));
  EXPECT_EQ((std::vector<int> { 1, 2, 3 }), idsOf(work.getGameCharacterListAll()));
}

// Two rows share id 5 and differ in name only, so the name tells which one the lookup kept.
TEST_F(CharacterDataWorkTest, CharacterLookupKeepsTheLastRowOfTheId) {
  MCharacter first = character(5, 0, 0, "");
  std::strcpy(first.name, "first");
  MCharacter second = first;
  std::strcpy(second.name, "second");
  insertRow(first);
  insertRow(second);
  MCharacter found;
  ASSERT_TRUE(work.getMCharacter(&found, 5));
  EXPECT_STREQ("second", found.name);
  // A null target gives false even though a row with id 5 exists.
  EXPECT_FALSE(work.getMCharacter(nullptr, 5));
  EXPECT_FALSE(work.getMCharacter(&found, 6));
}

// The costumes of character 1 arrive as 2, 1, 2, 3, 2 and reduce to 2, 1, 3: duplicates go and
// nothing is sorted. Costume 9 belongs to character 2 and stays out. The poses of costume 2 arrive
// as 1, 2, 1 and give 1, 2.
TEST_F(CharacterDataWorkTest, CostumeAndPoseTypesInOrderOfFirstAppearance) {
  insertRow(standImage(1, 2, 1, "a"));
  insertRow(standImage(1, 1, 3, "b"));
  insertRow(standImage(2, 9, 1, "c"));
  insertRow(standImage(1, 2, 2, "d"));
  insertRow(standImage(1, 3, 1, "e"));
  insertRow(standImage(1, 2, 1, "f"));
  EXPECT_EQ((std::vector<unsigned int> { 2, 1, 3 }), work.getCharacterCostumeTypeList(1));
  EXPECT_EQ((std::vector<unsigned int> { 1, 2 }), work.getCharacterPoseTypeList(1, 2));
  EXPECT_TRUE(work.getCharacterCostumeTypeList(7).empty());
}

// Directory and extension are taken off the requested path, and the first row whose stored path
// contains the rest wins. "chara/stand_1.png" becomes "stand_1", which is also part of
// "chara/stand_10.png", so character 1 is found before character 2. Row order thus decides between
// names that share a beginning.
TEST_F(CharacterDataWorkTest, StandImageForAPathMatchesTheBareFileName) {
  insertRow(standImage(1, 1, 1, "chara/stand_10.png"));
  insertRow(standImage(2, 1, 1, "chara/stand_1.png"));
  insertRow(standImage(3, 1, 1, "other/face.png"));
  struct Case {
    const char* path;
    int characterId;
  };
  const Case cases[] = { { "chara/stand_1.png", 1 }, { "x/y/face", 3 }, { "stand_1", 1 }, { "face.png", 3 }, { "", 1 } };
  for (const Case& c : cases) {
    MCharacterStandImage found;
    ASSERT_TRUE(work.getMCharacterStandImageForPath(&found, c.path)) << c.path;
    EXPECT_EQ(c.characterId, found.characterId) << c.path;
  }
  MCharacterStandImage found;
  EXPECT_FALSE(work.getMCharacterStandImageForPath(&found, "dir/none.png"));
}

TEST_F(CharacterDataWorkTest, FacesOfAStandImage) {
  insertRow(face(0, "face_0.png"));
  insertRow(face(4, "face_4.png"));
  std::vector<MCharacterFace> faces;
  EXPECT_TRUE(work.getMCharacterFaceList(&faces, 1, 1, 1));
  // The second call appends to the same vector: two faces per call make the four expected below. A
  // caller who wants a fresh list has to clear it first.
  EXPECT_TRUE(work.getMCharacterFaceList(&faces, 1, 1, 1));
  EXPECT_EQ(4u, faces.size());
  EXPECT_FALSE(work.getMCharacterFaceList(&faces, 1, 2, 1));
  EXPECT_FALSE(work.getMCharacterFaceList(nullptr, 1, 1, 1));
  EXPECT_EQ(4, work.getCharacterFaceTypeForPath(1, 1, 1, "face_4.png"));
  // An unknown path gives 0, the same value as the real face type 0 on the next line, so the
  // result alone can't tell the two apart.
  EXPECT_EQ(0, work.getCharacterFaceTypeForPath(1, 1, 1, "face_9.png"));
  EXPECT_EQ(0, work.getCharacterFaceTypeForPath(1, 1, 1, "face_0.png"));
}

// An empty table gives 0, and that answer must not stick, because rows inserted afterwards are
// expected to count. The largest id sits between two smaller ones, so taking the first or last row
// would fail.
TEST_F(CharacterDataWorkTest, LargestCharacterIdIsComparedUnsigned) {
  EXPECT_EQ(0u, CharacterDataWork::getMaxCharaId());
  insertRow(character(12, 0, 0, ""));
  insertRow(character(40, 0, 0, ""));
  insertRow(character(7, 0, 0, ""));
  EXPECT_EQ(40u, CharacterDataWork::getMaxCharaId());
}

TEST_F(CharacterDataWorkTest, PlayerRowsAndCostumes) {
  IUserCharacter standing;
  standing.userId = kMyUserId;
  standing.characterId = 3;
  standing.belovedPoint = 55;
  // No row exists for this player and character yet, so the setter has to add one and still report
  // success.
  EXPECT_TRUE(work.setIUserCharacter(standing));
  IUserCharacter found;
  ASSERT_TRUE(work.getIUserCharacter(&found, kMyUserId, 3));
  EXPECT_EQ(55, found.belovedPoint);
  EXPECT_FALSE(work.getIUserCharacter(nullptr, kMyUserId, 3));

  IUserCharacterCostume costume;
  costume.userId = kMyUserId;
  costume.characterId = 3;
  costume.costumeType = 2;
  costume.poseType = 1;
  work.setIUserCharacterCostume(costume);
  // Repeating the same costume and pose adds no row, while the changed pose below does: poseType
  // is part of the key, hence two rows after three calls.
  work.setIUserCharacterCostume(costume);
  costume.poseType = 2;
  work.setIUserCharacterCostume(costume);
  EXPECT_EQ(2u, work.getUserCharacterCostumeList(kMyUserId, 3).size());
  EXPECT_TRUE(work.getUserCharacterCostumeList(kMyUserId, 4).empty());
  EXPECT_EQ(2u, work.getIUserCharacterCostumeListAll().size());
}

}  // namespace
}  // namespace userdatatest
