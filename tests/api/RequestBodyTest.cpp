// @file The request bodies: the common parameters, key order, JSON types, absent against empty, and null fields, compared as parsed JSON.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/core/GameDataManager.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiUtil.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCNumber.h"
#include "engine/base/CCString.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/platform/CCUserDefault.h"
#include "platform/OSPluginManager.h"
#include "tests/api/ApiTestSupport.h"

namespace {

using apitest::keysOf;
using apitest::kindOf;
using apitest::textOf;
using Network::ApiRequestGenerator;

// The order matters, because the tests compare this vector with the keys in the order keysOf
// returns them.
const std::vector<std::string> kCommonKeys = { "appVersion", "userId",   "sessionkey",       "language", "os",
                                               "osVersion",  "device",   "requestTimestamp", "token" };

// Builds the expected key list of a body that puts the common parameters first and its own keys
// after them. The authorisation and version bodies do not have this shape, so their tests build
// their lists themselves.
std::vector<std::string> withCommon(std::vector<std::string> own) {
  std::vector<std::string> keys = kCommonKeys;
  keys.insert(keys.end(), own.begin(), own.end());
  return keys;
}

// Turns a builder's JSON text back into a dictionary, so the tests compare keys and value kinds
// and not spacing. A null text gives a null dictionary without reaching the converter.
CCDictionary* parse(const char* json) { return json ? CCJSONConverter::sharedConverter()->dictionaryFrom(json) : nullptr; }

// Passes a null dictionary on as a null member, so a lookup in a body that was not built does not
// dereference it.
CCObject* member(CCDictionary* dictionary, const char* key) {
  return dictionary ? dictionary->objectForKey(std::string(key)) : nullptr;
}

using apitest::numberOf;

class RequestBodyTest : public apitest::ApiTest {
 protected:
  // Asks for the shared instance on each call and keeps no pointer, so a call after
  // destroyInstance does not use the destroyed generator.
  ApiRequestGenerator* generator() { return ApiRequestGenerator::sharedApiGenerator(); }
};

TEST_F(RequestBodyTest, CommonParametersAfterRegistrationHaveTheirOrderAndTypes) {
  // Set before the body is built, because the token is written into the text at that moment.
  Data::GameDataManager::sharedManager()->setTokenText("token-7");
  CCDictionary* body = parse(generator()->createRequestDictionaryForDefault());
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(kCommonKeys, keysOf(body));
  // These values must be JSON strings even where they look like numbers, as with the user id "501"
  // and the OS version "13".
  const std::pair<const char*, const char*> texts[] = {
    { "appVersion", "3.6.1" }, { "userId", "501" },   { "sessionkey", "session-1" }, { "language", apitest::kLanguage },
    { "osVersion", "13" },     { "device", "TestPhone" }, { "token", "token-7" },
  };
  for (const auto& [key, value] : texts) {
    SCOPED_TRACE(key);
    EXPECT_EQ("string", kindOf(member(body, key)));
    EXPECT_EQ(value, textOf(body, key));
  }
  // Unlike its neighbours, os is a JSON number. It is compared as 2.0 because the parsed value is
  // read as a floating-point number.
  EXPECT_EQ("number", kindOf(member(body, "os")));
  EXPECT_EQ(2.0, numberOf(body, "os"));
  const std::string timestamp = textOf(body, "requestTimestamp");
  // The clock moves, so the shape is checked and not the value: 10 characters of date, a T at
  // index 10 and 8 characters of time make 19. The size is asserted first so that index 10 exists.
  ASSERT_EQ(19u, timestamp.size()) << timestamp;
  EXPECT_EQ('T', timestamp[10]);
}

TEST_F(RequestBodyTest, CommonParametersBeforeRegistration) {
  // Removes the stored credentials before the body is built, so the values below are the ones used
  // when no player is registered.
  clearCredentials();
  CCDictionary* body = parse(generator()->createRequestDictionaryForDefault());
  EXPECT_EQ("12345", textOf(body, "userId"));
  // The session key stays in the body as an empty string; it is neither left out nor sent as null.
  EXPECT_EQ("string", kindOf(member(body, "sessionkey")));
  EXPECT_EQ("", textOf(body, "sessionkey"));
  EXPECT_EQ(Data::GameDataManager::sharedManager()->getTokenText(), textOf(body, "token"))
      << "the game-data manager's token until the server sends one";
}

// Three bodies are built but each count stays at 1, so the generator must keep the answers after
// first asking for them.
TEST_F(RequestBodyTest, DeviceFactsAreAskedOfThePlatformOnce) {
  for (int i = 0; i < 3; ++i) generator()->createRequestDictionaryForDefault();
  EXPECT_EQ(1u, m_java.askedCount("getDeviceModel"));
  EXPECT_EQ(1u, m_java.askedCount("getOSVersion"));
  EXPECT_EQ(1u, m_java.askedCount("getCurrentLanguage"));
}

TEST_F(RequestBodyTest, RegistrationBodyCarriesTheDeviceBlock) {
  CCDictionary* body = parse(generator()->createRequestDictionaryForRegist());
  // deviceInfo is a nested object that repeats some of the common facts, such as os and device, so
  // those keys occur at both levels.
  EXPECT_EQ(withCommon({ "userUuid", "deviceInfo" }), keysOf(body));
  EXPECT_EQ("uuid-1", textOf(body, "userUuid"));
  auto* info = dynamic_cast<CCDictionary*>(member(body, "deviceInfo"));
  // The cast gives null when the member is missing or is not a dictionary, and the checks below
  // need the object itself.
  ASSERT_NE(nullptr, info);
  const std::vector<std::string> infoKeys = { "language",   "os",         "osVersion",         "device",
                                              "appVersion", "identifierForVendor", "macAddress", "deviceId",
                                              "androidDeviceCode", "deviceToken", "shadowFlg", "registrationId" };
  EXPECT_EQ(infoKeys, keysOf(info));
  EXPECT_EQ("number", kindOf(member(info, "os")));
  EXPECT_EQ(2.0, numberOf(info, "os"));
  EXPECT_EQ("bool", kindOf(member(info, "shadowFlg")));
  EXPECT_FALSE(dynamic_cast<CCBool*>(member(info, "shadowFlg"))->getValue());
  EXPECT_EQ("", textOf(info, "identifierForVendor"));
  EXPECT_EQ(apitest::kMacAddress, textOf(info, "macAddress"));
  EXPECT_EQ(apitest::kAndroidId, textOf(info, "deviceId"));
  EXPECT_EQ(apitest::kDeviceCode, textOf(info, "androidDeviceCode"));
  EXPECT_EQ(apitest::kRegistrationId, textOf(info, "registrationId"));
  // Building the block also stores the registration id under "gcmid", the same key the next test
  // fills in beforehand to stop a second request.
  EXPECT_EQ(apitest::kRegistrationId, CCUserDefault::sharedUserDefault()->getStringForKey("gcmid"));

  // The account-shift body carries the same device block after its own code, with the same keys in
  // the same order.
  CCDictionary* shift = parse(generator()->createRequestDictionaryForCodeSend("CODE-1"));
  EXPECT_EQ(withCommon({ "accountShiftCode", "deviceInfo" }), keysOf(shift));
  EXPECT_EQ(infoKeys, keysOf(dynamic_cast<CCDictionary*>(member(shift, "deviceInfo"))));
}

TEST_F(RequestBodyTest, TheRegistrationIdIsAskedForOnlyWhileNoneIsKept) {
  // The id is stored before the generator is destroyed, so the new instance made by the next
  // generator() call finds it and does not ask the platform.
  CCUserDefault::sharedUserDefault()->setStringForKey("gcmid", "kept-id");
  ApiRequestGenerator::destroyInstance();
  generator()->createRequestDictionaryForRegist();
  EXPECT_EQ(0u, m_java.askedCount("getGCMRegistrationId"));
  EXPECT_STREQ("kept-id", generator()->getRegistrationId());
}

TEST_F(RequestBodyTest, AuthorisationAndVersionBodiesHaveTheirOwnShape) {
  CCDictionary* auth = parse(generator()->createRequestDictionaryForAuth("uuid-9", "sig-9"));
  // withCommon cannot be used here, since it would place the two credentials after the common
  // parameters.
  std::vector<std::string> authKeys = { "userUuid", "signature" };
  authKeys.insert(authKeys.end(), kCommonKeys.begin(), kCommonKeys.end());
  EXPECT_EQ(authKeys, keysOf(auth)) << "the two credentials come before the common parameters";

  CCDictionary* version = parse(generator()->createRequestDictionaryForVersion());
  // The version body has these two keys and no user, session or token. The extra parentheses keep
  // the macro from splitting the braced list at its comma.
  EXPECT_EQ((std::vector<std::string>{ "os", "appVersion" }), keysOf(version));
  EXPECT_EQ("number", kindOf(member(version, "os")));
  EXPECT_EQ("3.6.1", textOf(version, "appVersion"));
}

// Server ids travel as strings where the server expects them so, as numbers elsewhere.
TEST_F(RequestBodyTest, NumberTextsAgainstNumbers) {
  struct Case {
    const char* json;
    const char* key;
    const char* kind;
  };
  // One key can need different kinds in different requests: targetUserId is text for the user data
  // but a number for a like, and gachaMachineId is text for a draw but a number for its result.
  // The texts are all built before the first is parsed, so each must outlive the later calls.
  const Case cases[] = {
    { generator()->createRequestDictionaryForUserMyData(5), "targetUserId", "string" },
    { generator()->createRequestDictionaryForLikeSend(5), "targetUserId", "number" },
    { generator()->createRequestDictionaryForMessageSend(5, "hi"), "targetUserId", "number" },
    { generator()->createRequestDictionaryForPvpBattleExecute(5, 1, true), "targetUserId", "number" },
    { generator()->createRequestDictionaryForGvgSupport(5), "supportUserId", "string" },
    { generator()->createRequestDictionaryForInvite(3, "abc"), "inviteCampaignId", "string" },
    { generator()->createRequestDictionaryForProduceEventGet(12, 4), "eventId", "string" },
    { generator()->createRequestDictionaryForEventId(12), "eventId", "number" },
    { generator()->createRequestDictionaryForGachaDraw("12", "10", nullptr), "gachaMachineId", "string" },
    { generator()->createRequestDictionaryForGachaResult(12, nullptr, nullptr, nullptr, nullptr, nullptr),
      "gachaMachineId", "number" },
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.key);
    SCOPED_TRACE(test.json);
    CCDictionary* body = parse(test.json);
    EXPECT_EQ(test.kind, kindOf(member(body, test.key)));
  }
  EXPECT_EQ("5", textOf(parse(generator()->createRequestDictionaryForUserMyData(5)), "targetUserId"));
  // 4294967295 is the largest 32-bit unsigned value. Passed through a signed int it would usually
  // turn into -1, and a double holds it exactly.
  EXPECT_EQ(4294967295.0, numberOf(parse(generator()->createRequestDictionaryForShopProductList(4294967295u)),
                                   "shopType"))
      << "an unsigned argument keeps its value";
}

TEST_F(RequestBodyTest, FlagsAsBooleansAndAsTexts) {
  // This builder returns the dictionary itself and not JSON text, so parse is not used. The body
  // also has no common parameters.
  CCDictionary* deck = generator()->createRequestDictionaryForDeckCardList("Deck", true, nullptr, nullptr, nullptr);
  EXPECT_EQ((std::vector<std::string>{ "name", "activeFlg", "mainUserCardIdList", "subUserCardIdList",
                                       "supportUserCardIdList" }),
            keysOf(deck));
  EXPECT_EQ("string", kindOf(member(deck, "activeFlg")));
  // Here the flag is the word "true" as text, while protectionFlg and autoApproveFlg below are
  // real JSON booleans.
  EXPECT_EQ("true", textOf(deck, "activeFlg"));
  // A null list argument still gives an array, so the key is present even when no cards are
  // passed.
  EXPECT_EQ("array", kindOf(member(deck, "mainUserCardIdList")));

  CCDictionary* protect = generator()->createRequestDictionaryForProtectCard("card-1", false);
  EXPECT_EQ("bool", kindOf(member(protect, "protectionFlg")));
  EXPECT_EQ((std::vector<std::string>{ "userCardId", "protectionFlg" }), keysOf(protect)) << "no common parameters";

  // The call passes the search settings as a name and integers, yet autoApproveFlg must come out
  // as a boolean, also after the trip through JSON text.
  CCDictionary* search = parse(generator()->createRequestDictionaryForGuildSearch("name", 1, 7, 100, 0));
  EXPECT_EQ("bool", kindOf(member(search, "autoApproveFlg")));
  EXPECT_TRUE(dynamic_cast<CCBool*>(member(search, "autoApproveFlg"))->getValue());
}

TEST_F(RequestBodyTest, AbsentAgainstEmptyLists) {
  // A null vector leaves the key out, while an empty vector sends an empty array. Merging the two
  // cases would change what the server receives.
  CCDictionary* noVector = parse(generator()->createRequestDictionaryForGachaDraw("1", "10", nullptr));
  EXPECT_EQ(withCommon({ "gachaMachineId", "drawCount" }), keysOf(noVector));
  const std::vector<std::string> none;
  CCDictionary* emptyVector = parse(generator()->createRequestDictionaryForGachaDraw("1", "10", &none));
  ASSERT_EQ("array", kindOf(member(emptyVector, "mixerUserCardIdList")));
  EXPECT_EQ(0u, dynamic_cast<CCArray*>(member(emptyVector, "mixerUserCardIdList"))->count());
  const std::vector<std::string> ids = { "c1", "c2" };
  CCDictionary* withIds = parse(generator()->createRequestDictionaryForGachaDraw("1", "10", &ids));
  auto* list = dynamic_cast<CCArray*>(member(withIds, "mixerUserCardIdList"));
  ASSERT_EQ(2u, list->count());
  // The ids stay strings inside the array, as they were in the vector.
  EXPECT_EQ("string", kindOf(list->objectAtIndex(0)));

  // The base card id and the material card list are both required. If either is null the builder
  // returns null and not a partly filled body.
  EXPECT_EQ(nullptr, generator()->createRequestDictionaryForCardEnhance("base", nullptr, nullptr));
  EXPECT_EQ(nullptr, generator()->createRequestDictionaryForCardEnhance(nullptr, CCArray::create(), nullptr));
  // The trailing nullptr ends the variable argument list and is not an element, so this array
  // holds one card.
  CCArray* cards = CCArray::create(ccs("m1"), nullptr);
  CCDictionary* enhance = parse(generator()->createRequestDictionaryForCardEnhance("base", cards, nullptr));
  EXPECT_EQ(withCommon({ "baseUserCardId", "materialUserCardIdList", "materialUserItemList" }), keysOf(enhance));
  ASSERT_EQ("array", kindOf(member(enhance, "materialUserItemList")));
  // A null item list becomes an empty array here, unlike the null vector of the gacha draw above,
  // which drops its key.
  EXPECT_EQ(0u, dynamic_cast<CCArray*>(member(enhance, "materialUserItemList"))->count());
}

TEST_F(RequestBodyTest, CallerArraysKeepTheirElementKinds) {
  // One number and one numeric text go in together. The builder must not convert either, so the
  // kinds are checked element by element.
  CCArray* mixed = CCArray::create(CCInteger::create(3), ccs("7"), nullptr);
  CCDictionary* body = parse(generator()->createRequestDictionaryForCardDL(mixed));
  auto* list = dynamic_cast<CCArray*>(member(body, "cardIdList"));
  ASSERT_EQ(2u, list->count());
  EXPECT_EQ("number", kindOf(list->objectAtIndex(0)));
  EXPECT_EQ("string", kindOf(list->objectAtIndex(1)));
  CCDictionary* talk = parse(generator()->createRequestDictionaryForTalkCreateGet({ 4, 5 }, 2));
  EXPECT_EQ(withCommon({ "talkRoomIdList", "version" }), keysOf(talk));
  // The room ids passed as integers come out as JSON numbers, not as text.
  EXPECT_EQ("number", kindOf(dynamic_cast<CCArray*>(member(talk, "talkRoomIdList"))->objectAtIndex(1)));
}

TEST_F(RequestBodyTest, NullFieldsAndOptionalObjects) {
  // The entry is given three values but writes four keys. prefigureResultType has no value and is
  // sent as null, so the key is still there for the server to read.
  CCDictionary* prefigure = parse(generator()->createRequestDictionaryForElectionDailyRankingPrefigure({ { 1, 3, 12 } }));
  auto* entries = dynamic_cast<CCArray*>(member(prefigure, "dailyRankingPrefigureList"));
  ASSERT_EQ(1u, entries->count());
  auto* entry = dynamic_cast<CCDictionary*>(entries->objectAtIndex(0));
  EXPECT_EQ((std::vector<std::string>{ "dateCount", "prefigureRanking", "characterId", "prefigureResultType" }),
            keysOf(entry));
  EXPECT_EQ("null", kindOf(member(entry, "prefigureResultType")));

  // The third value is the character id. The 0 in the first slot means no character and must be
  // sent as null, while the 8 in the second is sent as a number.
  CCDictionary* deck = parse(generator()->createRequestDictionaryForVothDeckCharacterEdit({ { 1, true, 0, 2 },
                                                                                            { 1, false, 8, 3 } }));
  auto* slots = dynamic_cast<CCArray*>(member(deck, "minivothDeckList"));
  ASSERT_EQ(2u, slots->count());
  auto* empty = dynamic_cast<CCDictionary*>(slots->objectAtIndex(0));
  auto* filled = dynamic_cast<CCDictionary*>(slots->objectAtIndex(1));
  EXPECT_EQ((std::vector<std::string>{ "deckNo", "leaderFlg", "minivothCharacterId", "minivothDeckFrameType" }),
            keysOf(empty));
  EXPECT_EQ("null", kindOf(member(empty, "minivothCharacterId")));
  EXPECT_EQ("number", kindOf(member(filled, "minivothCharacterId")));

  // Neither card gives a baseCard key: the first has a suit of 0, and the second a number of 14.
  // The body is otherwise complete, so a card outside the range drops the key and does not fail
  // the request.
  for (const Network::CasinoCard card : { Network::CasinoCard { 0, 5 }, Network::CasinoCard { 2, 14 } }) {
    CCDictionary* start = parse(generator()->createRequestDictionaryForCasinoDoubleUpStart(1, 2, card));
    EXPECT_EQ(withCommon({ "gameType", "casinoGameTableId" }), keysOf(start));
  }
  // A suit of 4 with number 13 is accepted, and together with the 14 refused above it marks the
  // upper end of the numbers.
  CCDictionary* start = parse(generator()->createRequestDictionaryForCasinoDoubleUpStart(1, 2, { 4, 13 }));
  auto* baseCard = dynamic_cast<CCDictionary*>(member(start, "baseCard"));
  ASSERT_NE(nullptr, baseCard);
  EXPECT_EQ((std::vector<std::string>{ "suit", "no" }), keysOf(baseCard));
}

TEST_F(RequestBodyTest, KeysFollowTheOrderOfEachBuilder) {
  struct Case {
    const char* json;
    std::vector<std::string> own;
  };
  // The key order belongs to each builder and need not follow its arguments: the first case names
  // the target id before the offset in its call, but offset comes first in the body.
  const Case cases[] = {
    { generator()->createRequestDictionaryForTargetIdAndOffset(5, 20), { "offset", "targetUserId" } },
    { generator()->createRequestDictionaryForVoiceResource2({ 1 }, 3), { "voiceGroupType", "characterIdList" } },
    { generator()->createRequestDictionaryForSnsTwitterPost(1, 2, "m", 3),
      { "snsCampaignId", "message", "elapsedDays", "characterId" } },
    { generator()->createRequestDictionaryForGiftOnlyCard(10, 4), { "offset", "giftTabGroupType", "giftSortOrderType" } },
    { generator()->createRequestDictionaryForRaidReverseEventTop(1, 2, 3, 4, 5, 6),
      { "totalfighting", "totalOffense", "totalDefense", "lilyTotalFighting", "roseTotalFighting",
        "sunTotalFighting" } },
    { generator()->createRequestDictionaryForMasterDL("MCard"), { "masterNameSet" } },
    { generator()->createRequestDictionaryForDownloadWebView(true), { "randomFlg" } },
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.json);
    EXPECT_EQ(withCommon(test.own), keysOf(parse(test.json)));
  }
  // The gift requests share the key giftTabGroupType, so comparing keys cannot tell them apart.
  // The value does: 2 without cards and 1 for all gifts.
  CCDictionary* gifts = parse(generator()->createRequestDictionaryForGiftExceptCard(0));
  EXPECT_EQ(2.0, numberOf(gifts, "giftTabGroupType"));
  EXPECT_EQ(1.0, numberOf(parse(generator()->createRequestDictionaryForGiftAll(0)), "giftTabGroupType"));
}

TEST_F(RequestBodyTest, TwoCallsInOneFrameGiveIndependentTexts) {
  const char* first = generator()->createRequestDictionaryForEventId(1);
  const char* second = generator()->createRequestDictionaryForEventId(2);
  // With one reused buffer both pointers would be equal and both texts would read event 2. The
  // first text is therefore parsed after the second has been built.
  EXPECT_NE(first, second);
  EXPECT_EQ(1.0, numberOf(parse(first), "eventId"));
  EXPECT_EQ(2.0, numberOf(parse(second), "eventId"));
}

TEST_F(RequestBodyTest, TokenRefreshKeepsEveryOtherKey) {
  // The body is copied into a string while the session and token still have their old values; both
  // are changed afterwards, so the new ones can only come from the refresh.
  const std::string body = generator()->createRequestDictionaryForEventId(4);
  OSPluginManager::setSessionId("session-2");
  Data::GameDataManager::sharedManager()->setTokenText("token-2");
  // The refreshed text is a temporary string that lives until the end of this full expression,
  // long enough for parse to read its c_str().
  CCDictionary* refreshed = parse(Network::ApiUtil::updateTokenWithRequestString(body.c_str()).c_str());
  // The two values are replaced in place: the keys keep their order and the request's own eventId
  // stays at the end.
  EXPECT_EQ(withCommon({ "eventId" }), keysOf(refreshed));
  EXPECT_EQ("session-2", textOf(refreshed, "sessionkey"));
  EXPECT_EQ("token-2", textOf(refreshed, "token"));
  EXPECT_EQ(4.0, numberOf(refreshed, "eventId"));
  EXPECT_EQ("501", textOf(refreshed, "userId"));

  // Empties the log first, so the count of 1 below belongs to the failed call alone.
  engine::LogRecorder::getInstance()->clear();
  // Text that is not JSON gives an empty object and a logged assertion, and the call still returns
  // to its caller.
  EXPECT_EQ("{}", Network::ApiUtil::updateTokenWithRequestString("not json"));
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("Assert failed: リクエスト情報がない"));
}

}  // namespace
