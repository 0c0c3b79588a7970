// @file The request generator: its kept values, and the bodies of the session, start-up, card and shop calls.
#include "Classes/network/ApiRequestGenerator.h"

#include <cstdlib>
#include <memory>

#include "Classes/network/ApiSettings.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/network/ClientPlatform.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/platform/CCUserDefault.h"

namespace Network {

namespace {

constexpr const char* kRegistrationIdKey = "gcmid";

struct FreeDeleter {
  void operator()(char* text) const { std::free(text); }
};

}  // namespace

ApiRequestGenerator* ApiRequestGenerator::s_instance = nullptr;

ApiRequestGenerator* ApiRequestGenerator::sharedApiGenerator() {
  if (!s_instance) s_instance = new ApiRequestGenerator();
  return s_instance;
}

void ApiRequestGenerator::destroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

ApiRequestGenerator::ApiRequestGenerator() {
  const std::string stored = CCUserDefault::sharedUserDefault()->getStringForKey(kRegistrationIdKey);
  m_registrationId = new CCString(stored);
  refreshRegistrationIdIfEmpty();
}

ApiRequestGenerator::~ApiRequestGenerator() { CC_SAFE_RELEASE(m_registrationId); }

void ApiRequestGenerator::setWebViewUrl(const char* url) {
  const std::string text = url ? url : "";
  if (text.empty() || text == m_webViewUrl) return;
  if (!ApiSettings::isTrustedWebViewUrl(text)) {
    CCLog("ApiRequestGenerator: web-view base URL refused (not https on the game host); the earlier one stays");
    return;
  }
  m_webViewUrl = text;
}

const char* ApiRequestGenerator::getRegistrationId() const { return m_registrationId->getCString(); }

void ApiRequestGenerator::refreshRegistrationIdIfEmpty() {
  if (m_registrationId->length() > 0) return;
  const std::string fresh = ClientPlatform::get().deviceFact(ClientPlatform::DeviceFact::GcmRegistrationId);
  CC_SAFE_RELEASE(m_registrationId);
  m_registrationId = new CCString(fresh);
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  defaults->setStringForKey(kRegistrationIdKey, fresh);
  defaults->flush();
}

const char* ApiRequestGenerator::createCommonRequestForm(CCDictionary* body) {
  std::unique_ptr<char, FreeDeleter> text(CCJSONConverter::sharedConverter()->strFrom(body));
  return CCString::create(text ? text.get() : "{}")->getCString();
}

ApiRequestBody ApiRequestGenerator::deviceInfo() {
  refreshRegistrationIdIfEmpty();
  ApiRequestBody info;
  info.text("language", ApiUtil::getCurrentLanguage())
      .number("os", ApiUtil::kOsType)
      .text("osVersion", ApiUtil::getOsVersion())
      .text("device", ApiUtil::getModelName())
      .text("appVersion", ApiUtil::getAppVerName())
      .text("identifierForVendor", "")
      .text("macAddress", ClientPlatform::get().deviceFact(ClientPlatform::DeviceFact::MacAddress))
      .text("deviceId", ClientPlatform::get().deviceFact(ClientPlatform::DeviceFact::AndroidId))
      .text("androidDeviceCode", ClientPlatform::get().deviceFact(ClientPlatform::DeviceFact::AndroidDeviceCode))
      .text("deviceToken", "")
      .flag("shadowFlg", false)
      .text("registrationId", getRegistrationId());
  return info;
}

// ---- session, account and start-up ----

const char* ApiRequestGenerator::createRequestDictionaryForDefault() {
  return ApiRequestBody::withCommonParameters().json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGachaTop() { return createRequestDictionaryForDefault(); }

const char* ApiRequestGenerator::createRequestDictionaryForProduceEventTop() {
  return createRequestDictionaryForDefault();
}

const char* ApiRequestGenerator::createRequestDictionaryForVothRoomGet() { return createRequestDictionaryForDefault(); }

const char* ApiRequestGenerator::createRequestDictionaryForAuth(const char* uuid, const char* signature) {
  return ApiRequestBody().text("userUuid", uuid).text("signature", signature).commonParameters().json();
}

const char* ApiRequestGenerator::createRequestDictionaryForRegist() {
  ApiRequestBody body = ApiRequestBody::withCommonParameters();
  ApiRequestBody info = deviceInfo();
  const std::string uuid = ClientPlatform::get().credential(ClientPlatform::Credential::Uuid);
  return body.text("userUuid", uuid).object("deviceInfo", info).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForVersion() {
  return ApiRequestBody().number("os", ApiUtil::kOsType).text("appVersion", ApiUtil::getAppVerName()).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForAccountShift(int resultType) {
  return ApiRequestBody::withCommonParameters().number("accountShiftResultType", resultType).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForCodeSend(const char* code) {
  ApiRequestBody body = ApiRequestBody::withCommonParameters();
  body.text("accountShiftCode", code);
  ApiRequestBody info = deviceInfo();
  return body.object("deviceInfo", info).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForDownloadWebView(bool randomFlag) {
  return ApiRequestBody::withCommonParameters().flag("randomFlg", randomFlag).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForSelectLoginCard(int stampcardId, int selectRewardGroupId,
                                                                           int selectNo) {
  return ApiRequestBody::withCommonParameters()
      .number("stampcardId", stampcardId)
      .number("selectRewardGroupId", selectRewardGroupId)
      .number("selectNo", selectNo)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForUserMyData(unsigned int targetUserId) {
  return ApiRequestBody::withCommonParameters().numberText("targetUserId", targetUserId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForUserPartnerCard(const char* userCardId) {
  return ApiRequestBody::withCommonParameters().text("userCardId", userCardId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForUserBehave(CCArray* dataList) {
  return ApiRequestBody::withCommonParameters().list("dataList", dataList).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForUserSettingUpdate(int settingType,
                                                                             const char* settingValue) {
  return ApiRequestBody::withCommonParameters()
      .number("settingType", settingType)
      .text("settingValue", settingValue)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGameStart2(int masterDataVersion, const char* deviceId,
                                                                      const char* androidDeviceCode) {
  return ApiRequestBody::withCommonParameters()
      .number("masterDataVersion", masterDataVersion)
      .text("deviceId", deviceId)
      .text("androidDeviceCode", androidDeviceCode)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForMasterDL(const char* masterName) {
  return ApiRequestBody::withCommonParameters().texts("masterNameSet", { masterName ? masterName : "" }).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForResouceDL(CCArray* imageVersionList,
                                                                     CCArray* musicVersionList,
                                                                     CCArray* ccbiVersionList) {
  return ApiRequestBody::withCommonParameters()
      .list("imageVersionList", imageVersionList)
      .list("musicVersionList", musicVersionList)
      .list("ccbiVersionList", ccbiVersionList)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForResouceDL(CCArray* schoolVersionList) {
  return ApiRequestBody::withCommonParameters().list("schoolVersionList", schoolVersionList).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForNovelDL(int novelId) {
  return ApiRequestBody::withCommonParameters().number("novelId", novelId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForCharacterDL(CCArray* characterIdList) {
  return ApiRequestBody::withCommonParameters().list("characterIdList", characterIdList).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForCardDL(CCArray* cardIdList) {
  return ApiRequestBody::withCommonParameters().list("cardIdList", cardIdList).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForTutorialUpdate(unsigned int progressType) {
  return ApiRequestBody::withCommonParameters().number("progressType", progressType).json();
}

const char* ApiRequestGenerator::createRequestDictionaryCharacterId(unsigned int characterId) {
  return ApiRequestBody::withCommonParameters().number("characterId", characterId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForSendName(const char* name) {
  return ApiRequestBody::withCommonParameters().text("name", name).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForInvite(int inviteCampaignId, const char* inviteCode) {
  return ApiRequestBody::withCommonParameters()
      .numberText("inviteCampaignId", inviteCampaignId)
      .text("inviteCode", inviteCode)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGetInvite(int inviteCampaignId) {
  return ApiRequestBody::withCommonParameters().numberText("inviteCampaignId", inviteCampaignId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForCouponInput(const char* couponCode) {
  return ApiRequestBody::withCommonParameters().text("couponCode", couponCode).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForUserMessageUpdate(const char* profileMessage) {
  return ApiRequestBody::withCommonParameters().text("profileMessage", profileMessage).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForBadge(int badgeId) {
  return ApiRequestBody::withCommonParameters().number("badgeId", badgeId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForPurchaseAgeAuthorize(int birthYear, int birthMonth) {
  return ApiRequestBody::withCommonParameters()
      .number("birthYear", birthYear)
      .number("birthMonth", birthMonth)
      .json();
}

// ---- cards and decks ----

CCDictionary* ApiRequestGenerator::createRequestDictionaryForDeckCardList(const char* name, bool activeFlg,
                                                                          CCArray* mainUserCardIdList,
                                                                          CCArray* subUserCardIdList,
                                                                          CCArray* supportUserCardIdList) {
  ApiRequestBody deck;
  deck.text("name", name)
      .flagText("activeFlg", activeFlg)
      .list("mainUserCardIdList", mainUserCardIdList)
      .list("subUserCardIdList", subUserCardIdList)
      .list("supportUserCardIdList", supportUserCardIdList);
  CCDictionary* dictionary = deck.dictionary();
  dictionary->retain();
  dictionary->autorelease();
  return dictionary;
}

const char* ApiRequestGenerator::createRequestDictionaryForDeckUpdate(int useType, CCArray* deckList) {
  return ApiRequestBody::withCommonParameters().number("useType", useType).list("deckList", deckList).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForCardEnhance(const char* baseUserCardId,
                                                                       CCArray* materialUserCardIdList,
                                                                       CCArray* materialUserItemList) {
  if (!baseUserCardId || baseUserCardId[0] == '\0' || (!materialUserCardIdList && !materialUserItemList)) {
    return nullptr;
  }
  return ApiRequestBody::withCommonParameters()
      .text("baseUserCardId", baseUserCardId)
      .list("materialUserCardIdList", materialUserCardIdList)
      .list("materialUserItemList", materialUserItemList)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForCardLimitBreak(const char* baseUserCardId,
                                                                          CCArray* materialUserCardIdList,
                                                                          CCArray* materialUserItemList,
                                                                          int limitBreakCardId) {
  ApiRequestBody body = ApiRequestBody::withCommonParameters();
  body.text("baseUserCardId", baseUserCardId)
      .list("materialUserCardIdList", materialUserCardIdList)
      .list("materialUserItemList", materialUserItemList);
  // The target card kind goes only when one is named.
  if (limitBreakCardId != 0) body.number("limitBreakCardId", limitBreakCardId);
  return body.json();
}

const char* ApiRequestGenerator::createRequestDictionaryForUserCardSell(CCArray* sellUserCardIdList) {
  return ApiRequestBody::withCommonParameters().list("sellUserCardIdList", sellUserCardIdList).json();
}

CCDictionary* ApiRequestGenerator::createRequestDictionaryForProtectCard(const char* userCardId, bool protectionFlg) {
  ApiRequestBody card;
  card.text("userCardId", userCardId).flag("protectionFlg", protectionFlg);
  CCDictionary* dictionary = card.dictionary();
  dictionary->retain();
  dictionary->autorelease();
  return dictionary;
}

const char* ApiRequestGenerator::createRequestDictionaryForProtectCardList(CCArray* targetUserCardList) {
  return ApiRequestBody::withCommonParameters().list("targetUserCardList", targetUserCardList).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForKizunaBurst(CCArray* kizunaBurstUserCardIdList) {
  return ApiRequestBody::withCommonParameters().list("kizunaBurstUserCardIdList", kizunaBurstUserCardIdList).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForPresent(const char* baseUserCardId,
                                                                   CCArray* materialUserItemList) {
  return ApiRequestBody::withCommonParameters()
      .text("baseUserCardId", baseUserCardId)
      .list("materialUserItemList", materialUserItemList)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForEpisodeNode(int cardId, int limitBreakCount) {
  return ApiRequestBody::withCommonParameters()
      .number("cardId", cardId)
      .number("limitBreakCount", limitBreakCount)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForVoiceResource(int characterId, int voiceGroupType) {
  return ApiRequestBody::withCommonParameters()
      .number("characterId", characterId)
      .number("voiceGroupType", voiceGroupType)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForVoiceResource2(const std::vector<int>& characterIdList,
                                                                          int voiceGroupType) {
  return ApiRequestBody::withCommonParameters()
      .number("voiceGroupType", voiceGroupType)
      .numbers("characterIdList", characterIdList)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForAlbumBonusRewardReceive(int dictionaryRewardType,
                                                                                   int cardDictionaryRewardId,
                                                                                   int cardBelovedRewardId) {
  return ApiRequestBody::withCommonParameters()
      .number("dictionaryRewardType", dictionaryRewardType)
      .number("cardDictionaryRewardId", cardDictionaryRewardId)
      .number("cardBelovedRewardId", cardBelovedRewardId)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForWarehousePut(const std::vector<std::string>& userCardIds) {
  return ApiRequestBody::withCommonParameters().texts("warehouseUserCardIdList", userCardIds).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForWarehouseTake(const std::vector<std::string>& userCardIds) {
  return ApiRequestBody::withCommonParameters().texts("warehouseUserCardIdList", userCardIds).json();
}

// ---- shop, gacha and gifts ----

const char* ApiRequestGenerator::createRequestDictionaryForShopPurchase(unsigned int shopType,
                                                                        unsigned int shopArticleId,
                                                                        unsigned int count) {
  return ApiRequestBody::withCommonParameters()
      .number("shopType", shopType)
      .number("shopArticleId", shopArticleId)
      .number("count", count)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForShopProductList(unsigned int shopType) {
  return ApiRequestBody::withCommonParameters().number("shopType", shopType).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGachaDraw(
    const char* gachaMachineId, const char* drawCount, const std::vector<std::string>* mixerUserCardIdList) {
  ApiRequestBody body = ApiRequestBody::withCommonParameters();
  body.text("gachaMachineId", gachaMachineId).text("drawCount", drawCount);
  if (mixerUserCardIdList) body.texts("mixerUserCardIdList", *mixerUserCardIdList);
  return body.json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGachaMixerCardList(int gachaId) {
  return ApiRequestBody::withCommonParameters().number("gachaId", gachaId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGachaResult(int gachaMachineId, CCArray* resultList,
                                                                       CCArray* bonusList,
                                                                       CCArray* minivothGachaResultList,
                                                                       CCArray* minivothGachaBonusResultList,
                                                                       CCArray* pointRewardList) {
  return ApiRequestBody::withCommonParameters()
      .number("gachaMachineId", gachaMachineId)
      .list("resultList", resultList)
      .list("bonusList", bonusList)
      .list("minivothGachaResultList", minivothGachaResultList)
      .list("minivothGachaBonusResultList", minivothGachaBonusResultList)
      .list("pointRewardList", pointRewardList)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForCostumeBoxDraw(int costumeBoxId, int drawCount) {
  return ApiRequestBody::withCommonParameters()
      .number("costumeBoxId", costumeBoxId)
      .number("drawCount", drawCount)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForUseritemUse(unsigned int itemId, unsigned int useCount) {
  return ApiRequestBody::withCommonParameters().number("itemId", itemId).number("useCount", useCount).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForUseritemUseNovel(unsigned int itemId, unsigned int count,
                                                                            unsigned int eventId,
                                                                            unsigned int novelId) {
  return ApiRequestBody::withCommonParameters()
      .number("itemId", itemId)
      .number("count", count)
      .number("eventId", eventId)
      .number("novelId", novelId)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGiftOffset(unsigned int offset) {
  return ApiRequestBody::withCommonParameters().number("offset", offset).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGiftReceive(CCArray* userGiftIdList, int giftTabGroupType,
                                                                       int giftSortOrderType) {
  // The tab group and the sort order go only when set.
  ApiRequestBody body = ApiRequestBody::withCommonParameters();
  body.list("userGiftIdList", userGiftIdList);
  if (giftTabGroupType != 0) body.number("giftTabGroupType", giftTabGroupType);
  if (giftSortOrderType != 0) body.number("giftSortOrderType", giftSortOrderType);
  return body.json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGiftAll(unsigned int offset) {
  return ApiRequestBody::withCommonParameters()
      .number("offset", offset)
      .number("giftTabGroupType", kGiftTabAll)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGiftOnlyCard(unsigned int offset, int giftSortOrderType) {
  return ApiRequestBody::withCommonParameters()
      .number("offset", offset)
      .number("giftTabGroupType", kGiftTabCard)
      .number("giftSortOrderType", giftSortOrderType)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGiftExceptCard(unsigned int offset) {
  return ApiRequestBody::withCommonParameters()
      .number("offset", offset)
      .number("giftTabGroupType", kGiftTabExceptCard)
      .json();
}

}  // namespace Network
