// @file The stand-in server's mini-room replies, found by their request paths and read by the game's decoders.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "Classes/Work/WorkParameter.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "tools/dev-server/ReplyFolders.h"

namespace {

// Finds the mini-room replies by request path and feeds them to the game's decoders. Each test
// first asserts that a reply was found and only then decodes it into a fresh struct, since the
// lookup gives null for an unknown path. One test checks the contents of the player's own room and
// a visited one, the other the resource lists and the tutorial progress. The autorelease pool is
// emptied after each test, so no reply outlives the test that read it.
class MinivothStandInRepliesTest : public ::testing::Test {
 protected:
  void TearDown() override { CCAutoreleasePool::getInstance()->clear(); }

  // The reply the stand-in gives for the path, as the game reads it; null when none.
  static CCDictionary* replyOf(const char* path) {
    // The body is always an empty object, so replies that depend on body fields cannot be picked
    // through this helper.
    const std::optional<std::string> file = devserver::ReplyFolders::replyFileOf(path, "{}");
    if (!file) return nullptr;
    // The lookup returns a name relative to the reply folder, so the folder is put in front.
    // Binary mode keeps the bytes exactly as stored.
    std::ifstream in(std::string(GAME_DEV_SERVER_REPLIES) + "/" + *file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // The temporary string lives until the end of this statement, so the converter may read its
    // characters during the call but must not be handed them for later.
    return CCJSONConverter::sharedConverter()->dictionaryFrom(bytes.str().c_str());
  }
};

TEST_F(MinivothStandInRepliesTest, TheRoomRepliesHoldASmallRoom) {
  CCDictionary* own = replyOf("/minivoth/room/get/");
  ASSERT_NE(nullptr, own);
  Work::ApiResponseVothRoomGet room;
  Work::WorkParameter::getApiResponseVothRoomGetFromCCDictionary(own, &room);
  EXPECT_EQ(300, room.miniCoin);
  // Asserted because the next line reads the first entry; an empty list has to stop the test here.
  ASSERT_EQ(1u, room.minivothDeckList.size());
  EXPECT_EQ(1, room.minivothDeckList[0].minivothCharacter.minivothCharacterId);
  ASSERT_EQ(1u, room.interiorPositionList.size());
  // The interiors are nested: one position entry, which itself holds a list with one interior.
  EXPECT_EQ(1u, room.interiorPositionList[0].interiorList.size());
  EXPECT_EQ(1, room.roomResourceVersion);

  CCDictionary* other = replyOf("/minivoth/room/visit/");
  ASSERT_NE(nullptr, other);
  Work::ApiResponseVothRoomVisit visit;
  Work::WorkParameter::getApiResponseVothRoomVisitFromCCDictionary(other, &visit);
  // The visited room belongs to user 2, which sets this answer apart from the player's own room.
  EXPECT_EQ(2, visit.targetUserId);
  EXPECT_EQ(1u, visit.minivothDeckList.size());
}

TEST_F(MinivothStandInRepliesTest, TheResourceAndTutorialRepliesDecode) {
  CCDictionary* interiors = replyOf("/minivoth/resource/interior/get/");
  CCDictionary* gimmicks = replyOf("/minivoth/resource/gimmick/get/");
  CCDictionary* characters = replyOf("/minivoth/resource/character/get/");
  CCDictionary* rooms = replyOf("/minivoth/resource/room/get/");
  // All four are checked before any decoding. The lists below are expected to be empty, and an
  // empty list alone would not show that a reply had been found.
  ASSERT_NE(nullptr, interiors);
  ASSERT_NE(nullptr, gimmicks);
  ASSERT_NE(nullptr, characters);
  ASSERT_NE(nullptr, rooms);
  Work::ApiResponseMinivothResourceInteriorGet interiorList;
  Work::WorkParameter::getApiResponseMinivothResourceInteriorGetFromCCDictionary(interiors, &interiorList);
  EXPECT_TRUE(interiorList.interiorResourceList.empty());
  Work::ApiResponseMinivothResourceGimmickGet gimmickList;
  Work::WorkParameter::getApiResponseMinivothResourceGimmickGetFromCCDictionary(gimmicks, &gimmickList);
  EXPECT_TRUE(gimmickList.gimmickResourceList.empty());
  Work::ApiResponseMinivothResourceCharacterGet characterList;
  Work::WorkParameter::getApiResponseMinivothResourceCharacterGetFromCCDictionary(characters, &characterList);
  EXPECT_TRUE(characterList.characterResourceList.empty());
  // The room resource is checked on the raw dictionary: only the presence of its key matters here,
  // not its contents.
  EXPECT_NE(nullptr, rooms->objectForKey("resource"));

  CCDictionary* update = replyOf("/minivoth/tutorial/update/");
  ASSERT_NE(nullptr, update);
  Work::ApiMinivothTutorialUpdate progress;
  Work::WorkParameter::getApiMinivothTutorialUpdateFromCCDictionary(update, &progress);
  // The stored answer is fixed, so the progress is 11 whatever step a request would report.
  EXPECT_EQ(11, progress.progressType);
}

}  // namespace
