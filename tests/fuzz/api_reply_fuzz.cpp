// @file Fuzz target of the server reply path: inflate, JSON, every described record, row copies and result codes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/network/CCHttpNetwork.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserCardDictionary.h"
#include "data/user/IUserCharacter.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserGift.h"
#include "data/user/IUserMinivothMoney.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserQuest.h"
#include "data/user/IUserStatus.h"
#include "data/user/TUserQuestCardReward.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"

namespace {

bool start() {
  engine::LogRecorder::getInstance()->setEcho(false);
  // Whatever the handling writes (the user defaults) goes to a folder of its own.
  char folder[] = "/tmp/api_reply_fuzz_XXXXXX";
  if (mkdtemp(folder)) CCFileUtils::sharedFileUtils()->setWritablePath(std::string(folder) + "/");
  SceneManager::createInstance()->create();
  SceneManager::getInstance()->setCurrentSceneId(1000);
  return true;
}

// A nested record's dictionary, or the reply itself when there is none under the key.
CCDictionary* nestedOr(CCDictionary* reply, const char* key) {
  auto* nested = dynamic_cast<CCDictionary*>(reply->objectForKey(std::string(key)));
  return nested ? nested : reply;
}

template <class Record, class Row>
void decodeAndCopy(CCDictionary* reply, const char* key, void (*decode)(CCDictionary*, Record*),
                   void (*copy)(Row*, const Record*)) {
  Record record;
  decode(nestedOr(reply, key), &record);
  Row row;
  copy(&row, &record);
}

template <class Record>
void decodeRecord(CCDictionary* reply, void (*decode)(CCDictionary*, Record*)) {
  Record record;
  decode(reply, &record);
}

// The replies of rewards, gifts, home, cards, growth, gacha, shop, quests, stories, raids and the
// school map; their nested records are read through them.
void decodeResponseRecords(CCDictionary* reply) {
  using Work::WorkParameter;
  decodeRecord(reply, &WorkParameter::getAGiftUnreceivedParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAGiftReceivedHistoryParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAGiftReceiveParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIMyPageParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIUserPartnerCardFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getDeckStatusFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getADeckParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getACardSellParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getTDeckCharacterEditFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiAlbumBonusRewardListFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiAlbumBonusRewardReceiveListFromCCDictionary);
  decodeRecord(reply, &WorkParameter::copyUserCardNewInformationFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getACardEnhanceParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getACardLimitBreakParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAKizunaBurstParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiConvergeFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiPresentFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiCharacterBelovedFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAGachaDrawParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIGachaMixerCardListFromCCDictionaryList);
  decodeRecord(reply, &WorkParameter::getGachaSugorokuResultFromCCDictionaryList);
  decodeRecord(reply, &WorkParameter::getAShopParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getShopProductListFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAGoldStoreListParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiPurchaseAgeAuthorizeParam);
  decodeRecord(reply, &WorkParameter::getApiCostumeBoxTopParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiCostumeBoxDrawParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAUserItemUseNovelParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAQuestExecuteParam);
  decodeRecord(reply, &WorkParameter::getAQuestResouceParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getQuestEventInfoFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPINovelGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiTutorialProgressGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIEventStoryGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getApiResponseVoiceGet2FromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIRaidQuestListParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIRaidQuestGetParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIRaidQuestExecuteParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIRaidBossAdvanceParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIRaidBossExecuteParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIRaidBossListParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIRaidHistoryListParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getAPIRaidHistoryDetailParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getRaidEventInfoFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getSchoolStatusParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getMapAppointmentAcceptParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getMapAppointmentClearParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getMapChatParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getMissionFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getSchoolClearParamFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getStampCardFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getGvgEventInfoFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getShopMinivothPurchaseResultFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getMinivothGachaResultFromCCDictionary);
  decodeRecord(reply, &WorkParameter::getMinivothCharacter);
  decodeAndCopy(reply, "userQuest", &WorkParameter::getUserQuestFromCCDictionary, &WorkParameter::copyUserQuestParam);
  decodeAndCopy(reply, "userQuestCardReward", &WorkParameter::getUserQuestCardRewardFromCCDictionary,
                &Work::copyUUserQuestCardRewardParam);
  decodeAndCopy(reply, "minivothMoney", &WorkParameter::getMinivothMoney, &WorkParameter::copyUserMinivothMoneyParam);
  // Every array member through the lists read by themselves.
  for (unsigned int index = 0; index < reply->count(); ++index) {
    auto* list = dynamic_cast<CCArray*>(reply->elementAt(index)->getObject());
    if (!list) continue;
    std::vector<Work::DeckInfo> decks;
    WorkParameter::getDeckInfoFromCCDictionary(list, &decks);
    std::vector<std::string> ids;
    WorkParameter::getUsedUserCardIdListFromCCDictionary(list, &ids);
    std::vector<Work::GachaSheetResult> sheets;
    WorkParameter::getGachaSheetResultFromCCDictionaryList(list, &sheets);
  }
}

void decodeEverything(CCDictionary* reply) {
  using Work::WorkParameter;
  Work::ApiCommonResponse common;
  WorkParameter::getApiCommonResponseFromCCDictionary(reply, &common);
  Work::APIRegistUser account;
  WorkParameter::getAPIRegistUserFromCCDictionary(reply, &account);
  Work::APIEntryGet entry;
  WorkParameter::getAPIEntryGetParamFromCCDictionary(reply, &entry);

  decodeAndCopy(reply, "userStatus", &WorkParameter::getUserStatusFromCCDictionary,
                &WorkParameter::copyUserStatusParam);
  decodeAndCopy(reply, "userMoney", &WorkParameter::getUserMoneyFromCCDictionary, &WorkParameter::copyUserMoneyParam);
  decodeAndCopy(reply, "userCard", &WorkParameter::getUserCardFromCCDictionary, &WorkParameter::copyUserCardParam);
  decodeAndCopy(reply, "userCardDictionary", &WorkParameter::getUserCardDictionaryFromCCDictionary,
                &WorkParameter::copyUserCardDictionaryParam);
  decodeAndCopy(reply, "userCharacter", &WorkParameter::getUserCharacterFromCCDictionary,
                &WorkParameter::copyUserCharacterParam);
  decodeAndCopy(reply, "userConsumeItem", &WorkParameter::getUserConsumeItemFromCCDictionary,
                &WorkParameter::copyUserConsumeItemParam);
  decodeAndCopy(reply, "userGift", &WorkParameter::getUserGiftFromCCDictionary, &WorkParameter::copyUserGiftParam);
  Work::UserAccountShiftDto shift;
  WorkParameter::getUserAccountShiftDtoFromCCDictionary(nestedOr(reply, "userAccountShift"), &shift);
  Work::UserWarning warning;
  WorkParameter::getUserWarningFromCCDictionary(nestedOr(reply, "userWarning"), &warning);
  decodeResponseRecords(reply);

  // Every member through every primitive, whatever its kind.
  for (unsigned int index = 0; index < reply->count(); ++index) {
    CCObject* value = reply->elementAt(index)->getObject();
    WorkParameter::getIntFromCCObject(value, nullptr);
    WorkParameter::getBoolFromCCObject(value, nullptr);
    WorkParameter::getFloatFromCCObject(value, nullptr);
    WorkParameter::getStringFromCCObject(value, nullptr);
  }

  Network::ApiUtil::apiCommonErrorHandling(&common, true, false);
  Network::ApiUtil::apiPaymentErrorHandling(&common);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool started = start();
  (void)started;
  // The reply text as the transport hands it over in the gzip-accepting mode.
  const std::string text = Network::CCHttpNetwork::decodeReplyText(std::vector<char>(data, data + size));
  if (CCDictionary* reply = CCJSONConverter::sharedConverter()->dictionaryFrom(text.c_str())) decodeEverything(reply);
  CCAutoreleasePool::getInstance()->clear();
  engine::LogRecorder::getInstance()->clear();
  return 0;
}
