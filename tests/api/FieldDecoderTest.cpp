// @file The reply field primitives, the record decoders and the copies into cached rows: every value kind, absent keys, truncation.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Classes/Work/WorkParameter.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserCharacter.h"
#include "data/user/IUserGift.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserStatus.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"

namespace {

using Work::WorkParameter;

// The tests parse small JSON texts, decode them into Work records and copy those into cached rows.
// They never release what the converter returns; the autorelease pool is emptied after each test
// instead, so no parsed pointer may be kept in a static or carried into another test.
class FieldDecoderTest : public ::testing::Test {
 protected:
  void TearDown() override { CCAutoreleasePool::getInstance()->clear(); }

  // The value of "v" in a one-member JSON object ("absent" for {}).
  static CCObject* valueOf(const std::string& json) {
    CCDictionary* dictionary = CCJSONConverter::sharedConverter()->dictionaryFrom(json.c_str());
    // A text that fails to parse and an object without "v" both give null, so the getters meet an
    // absent field as a null pointer.
    return dictionary ? dictionary->objectForKey(std::string("v")) : nullptr;
  }
  static CCDictionary* parse(const std::string& json) {
    return CCJSONConverter::sharedConverter()->dictionaryFrom(json.c_str());
  }
};

// One JSON text with the result expected from each of the four getters, so that a row shows how
// the same value differs by the type asked for.
struct PrimitiveCase {
  const char* json;
  int asInt;
  bool asBool;
  float asFloat;
  const char* asString;
};

// One row per value kind the server may send where any field is expected.
TEST_F(FieldDecoderTest, PrimitivesFollowTheValueKind) {
  // Absent, null, object and array values read as -1 for an integer, but as false, 0 and empty
  // text for the others; text without digits gives 0, not -1. Numbers saturate: 99999999999
  // becomes 2147483647, and 1e300 the largest float. A number asked for as text passes through the
  // integer, so it is capped too, while a quoted one keeps its digits. Among the texts, "no" is
  // true, whereas "false", "0" and the empty text are false.
  const PrimitiveCase cases[] = {
    { "{}", -1, false, 0.0f, "" },                          // absent
    { "{\"v\":null}", -1, false, 0.0f, "" },
    { "{\"v\":12}", 12, true, 12.0f, "12" },
    { "{\"v\":12.9}", 12, true, 12.9f, "12" },              // the fraction is lost in texts
    { "{\"v\":-3.5}", -3, true, -3.5f, "-3" },
    { "{\"v\":0.5}", 0, false, 0.5f, "0" },                 // integer part 0 reads false
    { "{\"v\":\"12\"}", 12, true, 12.0f, "12" },
    { "{\"v\":\"  -7abc\"}", -7, true, -7.0f, "  -7abc" },  // leading blanks and sign, digits to the first other
    { "{\"v\":\"abc\"}", 0, true, 0.0f, "abc" },
    { "{\"v\":\"\"}", 0, false, 0.0f, "" },
    { "{\"v\":\"0\"}", 0, false, 0.0f, "0" },
    { "{\"v\":\"false\"}", 0, false, 0.0f, "false" },
    { "{\"v\":\"no\"}", 0, true, 0.0f, "no" },
    { "{\"v\":\"2.75\"}", 2, true, 2.75f, "2.75" },
    { "{\"v\":true}", 1, true, 1.0f, "true" },
    { "{\"v\":false}", 0, false, 0.0f, "false" },
    { "{\"v\":{\"a\":1}}", -1, false, 0.0f, "" },
    { "{\"v\":[1,2]}", -1, false, 0.0f, "" },
    { "{\"v\":99999999999}", 2147483647, true, 99999999999.0f, "2147483647" },
    { "{\"v\":\"99999999999\"}", 2147483647, true, 99999999999.0f, "99999999999" },
    { "{\"v\":1e300}", 2147483647, true, 3.40282347e38f, "2147483647" },
  };
  for (const PrimitiveCase& test : cases) {
    SCOPED_TRACE(test.json);
    CCObject* value = valueOf(test.json);
    EXPECT_EQ(test.asInt, WorkParameter::getIntFromCCObject(value, "v"));
    EXPECT_EQ(test.asBool, WorkParameter::getBoolFromCCObject(value, "v"));
    // The comparison allows for rounding, since values such as 12.9 and 99999999999 have no exact
    // float.
    EXPECT_FLOAT_EQ(test.asFloat, WorkParameter::getFloatFromCCObject(value, "v"));
    EXPECT_EQ(test.asString, WorkParameter::getStringFromCCObject(value, "v"));
  }
  // A null key is accepted together with a null value and gives the same -1 as an absent field.
  EXPECT_EQ(-1, WorkParameter::getIntFromCCObject(nullptr, nullptr));
}

TEST_F(FieldDecoderTest, StatusRecordReadsEveryKeyAndDefaultsTheMissingOnes) {
  // Each member arrives in a kind other than its field's or is missing, apart from the two plain
  // texts: "12" is parsed to 12, 340.7 loses its fraction, true becomes 1, and null and {} fall
  // back to -1. The unknown key is passed over.
  CCDictionary* reply = parse(
      "{\"level\":\"12\",\"exp\":340.7,\"maxVital\":true,\"userId\":null,\"badgeId\":{},"
      "\"maxVitalRecoveryTime\":\"2024-05-01T12:30:00\",\"profileMessage\":\"hello\",\"unknownKey\":5}");
  Work::UserStatus status;
  WorkParameter::getUserStatusFromCCDictionary(reply, &status);
  EXPECT_EQ(12, status.level);
  EXPECT_EQ(340, status.exp);
  EXPECT_EQ(1, status.maxVital);
  EXPECT_EQ(-1, status.userId);
  EXPECT_EQ(-1, status.badgeId);
  EXPECT_EQ(-1, status.kizunaPoint) << "absent";
  EXPECT_STREQ("2024-05-01T12:30:00", status.maxVitalRecoveryTime);
  EXPECT_STREQ("hello", status.profileMessage);
  // A missing text is left empty; the -1 default belongs to the integers.
  EXPECT_STREQ("", status.updateDatetime);
}

TEST_F(FieldDecoderTest, NullSourceOrRecordChangesNothing) {
  Work::UserStatus status;
  status.level = 42;
  // A null source is not treated like an empty reply: that would have put -1 into level, as for
  // any missing integer, and 42 would be lost.
  WorkParameter::getUserStatusFromCCDictionary(nullptr, &status);
  EXPECT_EQ(42, status.level);
  // Nothing can be compared here; the step passes when a null record is tolerated.
  WorkParameter::getUserStatusFromCCDictionary(parse("{\"level\":1}"), nullptr);
  IUserStatus row;
  row.level = 7;
  // Both sides of the copy are tried as null in turn. The row keeps its 7 through the first, and
  // the second has no row to write.
  WorkParameter::copyUserStatusParam(&row, nullptr);
  WorkParameter::copyUserStatusParam(nullptr, &status);
  EXPECT_EQ(7, row.level);
}

// The record keeps what fits its field; the cached row keeps what fits its narrower one; a cut
// never splits a UTF-8 character.
TEST_F(FieldDecoderTest, TextsAreCutToTheFieldOnACharacterBoundary) {
  // 600 bytes exceed the 511 that profileMessage holds in both record and row. The 100 bytes of
  // the date fit the record but not the row, which keeps 63, so the two cuts can be told apart.
  const std::string longAscii(600, 'a');
  const std::string date100(100, 'd');
  // 170 three-byte characters are 510 bytes: the 171st would end at byte 513, past 511.
  std::string kana;
  for (int i = 0; i < 200; ++i) kana += "\xE3\x81\x82";  // "あ"
  CCDictionary* reply = parse("{\"profileMessage\":\"" + longAscii + "\",\"updateDatetime\":\"" + date100 + "\"}");
  Work::UserStatus status;
  WorkParameter::getUserStatusFromCCDictionary(reply, &status);
  EXPECT_EQ(511u, std::strlen(status.profileMessage));
  EXPECT_EQ(100u, std::strlen(status.updateDatetime));

  IUserStatus row;
  WorkParameter::copyUserStatusParam(&row, &status);
  EXPECT_EQ(511u, std::strlen(row.profileMessage));
  EXPECT_EQ(63u, std::strlen(row.updateDatetime));

  // The same record is decoded again, so the shorter result also has to replace the longer text
  // left from the first pass.
  WorkParameter::getUserStatusFromCCDictionary(parse("{\"profileMessage\":\"" + kana + "\",\"updateDatetime\":\"" +
                                                     kana + "\"}"),
                                               &status);
  // This is the length that shows the character boundary: a cut by bytes alone would give 511 and
  // end in the middle of a character. 255 and 63 are multiples of 3, so those cuts fall between
  // characters anyway.
  EXPECT_EQ(510u, std::strlen(status.profileMessage));
  EXPECT_EQ(kana.substr(0, 510), status.profileMessage);
  EXPECT_EQ(255u, std::strlen(status.updateDatetime));
  WorkParameter::copyUserStatusParam(&row, &status);
  EXPECT_EQ(63u, std::strlen(row.updateDatetime)) << "21 whole characters of 3 bytes";
  EXPECT_EQ(kana.substr(0, 63), row.updateDatetime);
}

TEST_F(FieldDecoderTest, CopiesMoveTheNamedFieldsAndKeepTheRest) {
  Work::UserStatus status;
  WorkParameter::getUserStatusFromCCDictionary(
      parse("{\"level\":30,\"maxVital\":120,\"maxVitalRecoveryTime\":\"2024-05-01T12:30:00\",\"badgeId\":4}"), &status);
  IUserStatus row;
  // The reply has no counterpart for this field. It is set before the copy, so that a copy which
  // reset the whole row would show.
  row.deckFrontMaxLines = 3;
  WorkParameter::copyUserStatusParam(&row, &status);
  EXPECT_EQ(30, row.level);
  EXPECT_EQ(120, row.maxVital);
  EXPECT_EQ(4, row.badgeId);
  // The copy does not skip what the reply left out. A partial reply therefore puts -1 into the row
  // for its missing integers, and a caller who wants to keep older values must not rely on the
  // copy for it.
  EXPECT_EQ(-1, row.exp) << "the record's default travels with it";
  EXPECT_STREQ("2024-05-01T12:30:00", row.maxVitalRecoveryTime);
  EXPECT_EQ(3, row.deckFrontMaxLines) << "the device's own field stays";

  Work::UserMoney money;
  // The quoted "5000" is stored as an integer, and the missing freeGold reaches the row as -1.
  WorkParameter::getUserMoneyFromCCDictionary(parse("{\"coin\":\"5000\",\"paidGold\":12,\"userId\":501}"), &money);
  IUserMoney moneyRow;
  WorkParameter::copyUserMoneyParam(&moneyRow, &money);
  EXPECT_EQ(5000, moneyRow.coin);
  EXPECT_EQ(12, moneyRow.paidGold);
  EXPECT_EQ(-1, moneyRow.freeGold);
}

TEST_F(FieldDecoderTest, CardsDefaultTheirWarehouseAndRaiseEffectsToZero) {
  Work::UserCard card;
  // The card id is beyond the integer range and unquoted, so it is capped on its way to text. Ids
  // of this size survive only when they are sent as quoted text.
  WorkParameter::getUserCardFromCCDictionary(parse("{\"userCardId\":12345678901,\"cardId\":\"300\",\"raiseSkillEffect2Id\":7}"),
                                             &card);
  EXPECT_STREQ("2147483647", card.userCardId) << "a number where the id text is expected keeps only its integer";
  EXPECT_EQ(300, card.cardId);
  EXPECT_EQ(-1, card.level);
  // These fields default to 0 where level defaults to -1, so an absent flag or effect cannot be
  // told from one sent as 0. The effect that was sent keeps its 7.
  EXPECT_EQ(0, card.warehouseFlg);
  EXPECT_EQ(0, card.raiseSkillEffect1Id);
  EXPECT_EQ(7, card.raiseSkillEffect2Id);
  EXPECT_EQ(0, card.raiseSupportSkillEffect1Id);
  EXPECT_EQ(0, card.raiseSupportSkillEffect2Id);
  IUserCard row;
  WorkParameter::copyUserCardParam(&row, &card);
  EXPECT_EQ(300, row.cardId);
  EXPECT_EQ(0, row.warehouseFlg);
  EXPECT_EQ(-1, row.level);

  Work::UserGift gift;
  // The 300-byte description is longer than its field, while the short id passes through whole;
  // the check on the row covers decoding and copying together.
  WorkParameter::getUserGiftFromCCDictionary(
      parse("{\"userGiftId\":\"g-1\",\"description\":\"" + std::string(300, 'x') + "\",\"count\":2}"), &gift);
  IUserGift giftRow;
  WorkParameter::copyUserGiftParam(&giftRow, &gift);
  EXPECT_STREQ("g-1", giftRow.userGiftId);
  EXPECT_EQ(255u, std::strlen(giftRow.description));
  EXPECT_EQ(2, giftRow.count);

  Work::UserCharacter character;
  WorkParameter::getUserCharacterFromCCDictionary(parse("{\"characterId\":4,\"nickName\":\"ミナ\"}"), &character);
  IUserCharacter characterRow;
  WorkParameter::copyUserCharacterParam(&characterRow, &character);
  EXPECT_EQ(4, characterRow.characterId);
  EXPECT_STREQ("ミナ", characterRow.nickName);
}

TEST_F(FieldDecoderTest, CommonResponseAndSessionRecords) {
  Work::ApiCommonResponse common;
  // The two version fields are typed differently: the quoted "17" ends as an integer, and the bare
  // 31 as text.
  WorkParameter::getApiCommonResponseFromCCDictionary(
      parse("{\"status\":0,\"masterDataVersion\":\"17\",\"imageResourceVersion\":31,\"token\":\"tok\","
            "\"updateMessage\":\"please update\",\"resourceWebviewUrl\":\"https://web.zelvoth.example\"}"),
      &common);
  EXPECT_EQ(0, common.status);
  EXPECT_EQ(17, common.masterDataVersion);
  EXPECT_STREQ("31", common.imageResourceVersion) << "a number where a text is expected";
  EXPECT_EQ(-1, common.versionStatus);
  EXPECT_STREQ("tok", common.token);
  // These two fields are string objects, so EXPECT_EQ compares their contents. The character
  // buffers above need EXPECT_STREQ, because EXPECT_EQ would compare addresses.
  EXPECT_EQ("please update", common.updateMessage);
  EXPECT_EQ("https://web.zelvoth.example", common.resourceWebviewUrl);

  Work::APIRegistUser account;
  // Both expiry keys feed the single expireDate field. The flag arrives as the text "false" and
  // follows the text rule of the primitives, not a plain test for a non-empty string.
  WorkParameter::getAPIRegistUserFromCCDictionary(
      parse("{\"userId\":\"501\",\"expireDate\":\"old\",\"expireDatetime\":\"2024-06-01T00:00:00\","
            "\"isRegistered\":\"false\"}"),
      &account);
  EXPECT_EQ(501, account.userId);
  EXPECT_STREQ("2024-06-01T00:00:00", account.expireDate) << "the later key wins";
  EXPECT_FALSE(account.isRegistered);

  Work::APIEntryGet entry;
  // The nested object is decoded into its own record by the same rules: a missing signature ends
  // as empty text, and userId stays an integer.
  WorkParameter::getAPIEntryGetParamFromCCDictionary(
      parse("{\"userAccountShift\":{\"userUuid\":\"u\",\"userId\":9,\"name\":\"N\"},\"userWarning\":null}"), &entry);
  EXPECT_EQ("u", entry.dto.userUuid);
  EXPECT_EQ(9, entry.dto.userId);
  EXPECT_EQ("", entry.dto.signature);
  EXPECT_EQ("N", entry.dto.name);
  EXPECT_EQ("", entry.warning.warningMessage) << "a null nested record leaves the defaults";
}

}  // namespace
