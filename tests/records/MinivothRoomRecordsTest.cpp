// @file The mini room's own records decoded from replies, and the copies of its characters, items and interiors into their cached rows.
#include <cstring>
#include <string>

#include "Classes/Work/WorkParameter.h"
#include "data/user/IUserMinivothCharacter.h"
#include "data/user/IUserMinivothInterior.h"
#include "data/user/IUserMinivothItem.h"
#include "tests/records/RecordTestSupport.h"

namespace {

using Work::WorkParameter;
using recordtest::RecordTest;

using MinivothRoomRecordsTest = RecordTest;

// Reads a room whose parts are deliberately uneven: one grid with an array and one with an object
// in its place, one full deck and one with nothing but its number.
TEST_F(MinivothRoomRecordsTest, RoomKeepsItsGridsAndDecks) {
  Work::ApiResponseVothRoomGet room;
  WorkParameter::getApiResponseVothRoomGetFromCCDictionary(
      reply("{\"miniCoin\":300,\"interiorPositionList\":[{\"positionType\":1,\"interiorList\":[{\"positionX\":2,"
            "\"positionY\":3,\"userMinivothInteriorId\":\"i-1\",\"minivothInteriorId\":40,\"reverseFlg\":true}]},"
            "{\"positionType\":2,\"interiorList\":{}}],"
            "\"minivothDeckList\":[{\"deckNo\":1,\"leaderFlg\":true,\"minivothDeckFrameType\":2,"
            "\"minivothCharacter\":{\"minivothCharacterId\":5,\"count\":3,\"minivothCommunication\":"
            "{\"minivothCommunicationId\":9}},\"minivothDeckItemList\":[{\"dispNo\":1,\"minivothDeckFrameType\":2,"
            "\"userMinivothItemId\":\"it-1\",\"minivothItemId\":70}]},{\"deckNo\":2}],\"likeCount\":4}"),
      &room);
  // The malformed grid still counts as an entry. Just its inner list is empty, so the positions
  // after it would not shift.
  ASSERT_EQ(2u, room.interiorPositionList.size());
  EXPECT_TRUE(room.interiorPositionList[0].interiorList[0].reverseFlg);
  EXPECT_TRUE(room.interiorPositionList[1].interiorList.empty()) << "a grid list that is no array stays empty";
  ASSERT_EQ(2u, room.minivothDeckList.size());
  const Work::MinivothDeck& deck = room.minivothDeckList[0];
  EXPECT_EQ(3, deck.minivothCharacter.count);
  // The flag tells a character with a communication from one without. The second deck sends no
  // character at all and reads false, so the nested id should be used only after this flag.
  EXPECT_TRUE(deck.minivothCharacter.hasCommunication);
  EXPECT_EQ(9, deck.minivothCharacter.minivothCommunication.minivothCommunicationId);
  EXPECT_EQ("it-1", deck.minivothDeckItemList[0].userMinivothItemId);
  EXPECT_FALSE(room.minivothDeckList[1].minivothCharacter.hasCommunication);
  // Two defaults meet here. A fresh deck starts with frame type 1, but decoding a reply without
  // the key overwrites that with -1, so the starting value does not survive a decode.
  EXPECT_EQ(-1, room.minivothDeckList[1].minivothDeckFrameType);
  EXPECT_EQ(1, Work::MinivothDeck {}.minivothDeckFrameType) << "a fresh deck has frame type 1";

  // A deck list sent as a single object is not taken as a list of one; it gives no decks.
  Work::ApiResponseVothRoomGet noDecks;
  WorkParameter::getApiResponseVothRoomGetFromCCDictionary(reply("{\"minivothDeckList\":{\"deckNo\":1}}"), &noDecks);
  EXPECT_TRUE(noDecks.minivothDeckList.empty());
}

// Runs four smaller decoders, each on a record of its own, to show that nested lists and objects
// arrive at the right level.
TEST_F(MinivothRoomRecordsTest, CommunicationsBoardAndResources) {
  Work::ApiResponseCommunicationClear clear;
  WorkParameter::getApiResponseCommunicationClearFromCCDictionary(
      reply("{\"communicationResultList\":[{\"minivothCharacterId\":5,\"afterExp\":80,\"levelUp\":1,"
            "\"iuserMinivothCharacter\":{\"minivothCharacterId\":5,\"level\":4,\"bonusLovePoint\":9}}],"
            "\"minivothCharacterList\":[{\"minivothCharacterId\":5,\"minivothGimmickIdList\":[1,2]}]}"),
      &clear);
  EXPECT_EQ(80, clear.communicationResultList[0].afterExp);
  EXPECT_EQ(4, clear.communicationResultList[0].iuserMinivothCharacter.level);
  // The reply does send a bonus of 9, but the decoder passes it over and the field reads 0. The
  // level beside it is taken, so this concerns the single field and not the whole row.
  EXPECT_EQ(0, clear.communicationResultList[0].iuserMinivothCharacter.bonusLovePoint) << "the device's own";
  EXPECT_EQ((std::vector<int> { 1, 2 }), clear.minivothCharacterList[0].minivothGimmickIdList);

  Work::ApiMinivothBoardUpdate board;
  WorkParameter::getApiMinivothBoardUpdateFromCCDictionary(
      reply("{\"minivothMoney\":{\"boardPoint\":12},\"minivothVoiceList\":[{\"minivothCharacterVoiceId\":3}],"
            "\"minivothGimmickList\":[{\"gimmickId\":7,\"minivothCharacterId\":5}],\"nextBoardNumber\":2}"),
      &board);
  EXPECT_EQ(12, board.minivothMoney.boardPoint);
  EXPECT_EQ(3, board.minivothVoiceList[0].minivothCharacterVoiceId);
  EXPECT_EQ(7, board.minivothGimmickList[0].gimmickId);

  Work::ApiResponseMinivothResourceInteriorGet interiors;
  WorkParameter::getApiResponseMinivothResourceInteriorGetFromCCDictionary(
      reply("{\"interiorResourceList\":[{\"minivothInteriorId\":40,\"version\":2,\"resourceList\":"
            "[{\"signedUrl\":\"https://example.invalid/a\",\"extensionType\":1}]}]}"),
      &interiors);
  EXPECT_EQ("https://example.invalid/a", interiors.interiorResourceList[0].resourceList[0].signedUrl);

  Work::ApiResponseVothRoomEdit edit;
  WorkParameter::getApiResponseVothRoomEditFromCCDictionary(
      reply("{\"iuserMinivothInteriorList\":[{\"positionX\":1,\"protectionFlg\":1,\"reverseFlg\":true}]}"), &edit);
  // One flag is sent as the number 1 and the other as true; both compare equal to 1 after
  // decoding.
  EXPECT_EQ(1, edit.iuserMinivothInteriorList[0].protectionFlg);
  EXPECT_EQ(1, edit.iuserMinivothInteriorList[0].reverseFlg);
}

// Checks both sides of the copy into a cached row: which fields come from the reply and which the
// row keeps. The end date is sent with 300 characters so that the copy must also cope with text
// longer than its buffer.
TEST_F(MinivothRoomRecordsTest, CharacterCopyTakesItsCommunicationAndLeavesTheRowsOwnFields) {
  Work::MinivothCharacter character;
  WorkParameter::getMinivothCharacter(
      reply("{\"minivothCharacterId\":5,\"level\":4,\"exp\":30,\"lovePoint\":1,\"friendshipPoint\":2,\"trustPoint\":3,"
            "\"count\":7,\"minivothCommunication\":{\"minivothCommunicationId\":9,\"communicationStatusType\":2,"
            "\"communicationEndDatetime\":\"" + std::string(300, 'e') + "\"}}"),
      &character);
  // The empty braces zero the row. The fields set next get values that differ from the
  // character's, for example count 1 against 7, so a copy that overwrote them would be noticed.
  IUserMinivothCharacter row {};
  row.userId = 11;
  row.count = 1;
  row.bonusLovePoint = 6;
  std::strcpy(row.insertDatetime, "2020/01/01");
  // The target comes first and the source second.
  WorkParameter::copyUserMinivothCharacterParam(&row, &character);
  EXPECT_EQ(5, row.minivothCharacterId);
  EXPECT_EQ(4, row.level);
  EXPECT_EQ(30, row.exp);
  EXPECT_EQ(3, row.trustPoint);
  // The communication is a nested record in the character but flat in the row, so its id, status
  // and end date are lifted out one level.
  EXPECT_EQ(9, row.minivothCommunicationId);
  EXPECT_EQ(2, row.communicationStatusType);
  // Of the 300 characters 255 remain, which leaves room for the closing zero in a 256-byte buffer.
  EXPECT_EQ(255u, std::string(row.communicationEndDatetime).size());
  EXPECT_EQ(11, row.userId);
  EXPECT_EQ(1, row.count) << "the count is the row's own";
  EXPECT_EQ(6, row.bonusLovePoint);
  EXPECT_STREQ("2020/01/01", row.insertDatetime);
  // Null is accepted on either side. No expectation follows, so these two calls show just that the
  // copy returns without crashing.
  WorkParameter::copyUserMinivothCharacterParam(nullptr, &character);
  WorkParameter::copyUserMinivothCharacterParam(&row, nullptr);
}

// Item and interior follow the same rule as the character: ids, positions and the time of getting
// come from the reply, while the fields set beforehand on the row stay.
TEST_F(MinivothRoomRecordsTest, ItemAndInteriorCopies) {
  Work::MinivothItem item;
  WorkParameter::getMinivothItem(reply("{\"userMinivothItemId\":\"it-9\",\"minivothItemId\":70}"), &item);
  IUserMinivothItem itemRow {};
  itemRow.userId = 11;
  itemRow.protectionFlg = 1;
  WorkParameter::copyUserMinivothItemParam(&itemRow, &item);
  EXPECT_STREQ("it-9", itemRow.userMinivothItemId);
  EXPECT_EQ(70, itemRow.minivothItemId);
  EXPECT_EQ(11, itemRow.userId);
  EXPECT_EQ(1, itemRow.protectionFlg);

  Work::MinivothInterior interior;
  WorkParameter::getMinivothInterior(
      reply("{\"positionX\":2,\"positionY\":5,\"userMinivothInteriorId\":\"i-3\",\"minivothInteriorId\":41,"
            "\"reverseFlg\":true,\"positionType\":2,\"interiorGetDatetime\":\"2020/02/02 10:00:00\"}"),
      &interior);
  IUserMinivothInterior interiorRow {};
  // The protection flag and the update time are set before the copy, so finding them unchanged
  // proves that the copy does not touch them.
  interiorRow.protectionFlg = 1;
  std::strcpy(interiorRow.updateDatetime, "kept");
  WorkParameter::copyUserMinivothInteriorParam(&interiorRow, &interior);
  EXPECT_EQ(1, interiorRow.reverseFlg);
  EXPECT_EQ(2, interiorRow.positionX);
  EXPECT_EQ(5, interiorRow.positionY);
  EXPECT_EQ(41, interiorRow.minivothInteriorId);
  EXPECT_STREQ("i-3", interiorRow.userMinivothInteriorId);
  EXPECT_STREQ("2020/02/02 10:00:00", interiorRow.interiorGetDatetime);
  EXPECT_EQ(1, interiorRow.protectionFlg);
  EXPECT_STREQ("kept", interiorRow.updateDatetime);
  // The row already holds 1 from the first copy. Copying false must write 0, which a copy that set
  // the flag only when true would fail to do.
  interior.reverseFlg = false;
  WorkParameter::copyUserMinivothInteriorParam(&interiorRow, &interior);
  EXPECT_EQ(0, interiorRow.reverseFlg);
}

}  // namespace
