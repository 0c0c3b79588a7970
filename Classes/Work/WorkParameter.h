// @file The response-record decoders: the four field primitives, the record decoders and the copies into cached user rows.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/APIEntryGet.h"
#include "Classes/Work/APIRegistUser.h"
#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/ApiGetCode.h"
#include "Classes/Work/ApiSendCode.h"
#include "Classes/Work/CardGrowthRecords.h"
#include "Classes/Work/CardRecords.h"
#include "Classes/Work/EventInfoRecords.h"
#include "Classes/Work/EventNovelRecords.h"
#include "Classes/Work/GachaRecords.h"
#include "Classes/Work/GiftRecords.h"
#include "Classes/Work/MinivothRecords.h"
#include "Classes/Work/MyPageRecords.h"
#include "Classes/Work/QuestRecords.h"
#include "Classes/Work/RaidRecords.h"
#include "Classes/Work/Reward.h"
#include "Classes/Work/SchoolMapRecords.h"
#include "Classes/Work/ShopRecords.h"
#include "Classes/Work/StoryRecords.h"
#include "Classes/Work/UserAccountShiftDto.h"
#include "Classes/Work/UserCard.h"
#include "Classes/Work/UserCardDictionary.h"
#include "Classes/Work/UserCharacter.h"
#include "Classes/Work/UserConsumeItem.h"
#include "Classes/Work/UserGift.h"
#include "Classes/Work/UserMoney.h"
#include "Classes/Work/UserStatus.h"
#include "Classes/Work/UserWarning.h"

class CCArray;
class CCDictionary;
class CCObject;
struct IUserCard;
struct IUserCardDictionary;
struct IUserCharacter;
struct IUserConsumeItem;
struct IUserGift;
struct IUserMinivothMoney;
struct IUserMoney;
struct IUserQuest;
struct IUserStatus;
struct TUserQuestCardReward;

namespace Work {

// Server replies never fail to decode. The primitives read one value of a reply (or none, for
// an absent key) leniently; a decoder fills its record by the record's description
// (ReplyRecordLayout, read by RecordReader), does nothing when the dictionary or the record is
// null, and ignores keys it does not know. A copy moves the fields that the record and the
// cached user row of the same kind both name (RecordRowCopy) and leaves the row's other fields
// as they were.
class WorkParameter {
 public:
  // ---- field primitives; `key` only names the value in diagnostics and may be null ----
  // Absent, null and containers: -1. Text: its leading decimal integer (0 without digits).
  // Number: its integer part. Boolean: 1 or 0.
  static int getIntFromCCObject(CCObject* value, const char* key);
  // Text: false for "", "0" and "false". Number: its integer part is not 0. Else false.
  static bool getBoolFromCCObject(CCObject* value, const char* key);
  // Text: read as a real. Number: its value. Boolean: 1 or 0. Else 0.
  static float getFloatFromCCObject(CCObject* value, const char* key);
  // Text: itself. Number: its integer part in decimal. Boolean: "true" or "false". Else "".
  static std::string getStringFromCCObject(CCObject* value, const char* key);

  // ---- the common part of every reply ----
  static void getApiCommonResponseFromCCDictionary(CCDictionary* source, ApiCommonResponse* out);

  // ---- session records ----
  static void getAPIRegistUserFromCCDictionary(CCDictionary* source, APIRegistUser* out);
  static void getAPIEntryGetParamFromCCDictionary(CCDictionary* source, APIEntryGet* out);
  static void getUserAccountShiftDtoFromCCDictionary(CCDictionary* source, UserAccountShiftDto* out);
  static void getUserWarningFromCCDictionary(CCDictionary* source, UserWarning* out);
  static void getApiGetCodeFromCCDictionary(CCDictionary* source, ApiGetCode* out);
  static void getApiSendCodeFromCCDictionary(CCDictionary* source, ApiSendCode* out);

  // ---- user records and their copies into the cached rows ----
  static void getUserStatusFromCCDictionary(CCDictionary* source, UserStatus* out);
  static void getUserMoneyFromCCDictionary(CCDictionary* source, UserMoney* out);
  static void getUserCardFromCCDictionary(CCDictionary* source, UserCard* out);
  static void getUserCardDictionaryFromCCDictionary(CCDictionary* source, UserCardDictionary* out);
  static void getUserCharacterFromCCDictionary(CCDictionary* source, UserCharacter* out);
  static void getUserConsumeItemFromCCDictionary(CCDictionary* source, UserConsumeItem* out);
  static void getUserGiftFromCCDictionary(CCDictionary* source, UserGift* out);

  static void copyUserStatusParam(IUserStatus* row, const UserStatus* record);
  static void copyUserMoneyParam(IUserMoney* row, const UserMoney* record);
  static void copyUserCardParam(IUserCard* row, const UserCard* record);
  static void copyUserCardDictionaryParam(IUserCardDictionary* row, const UserCardDictionary* record);
  static void copyUserCharacterParam(IUserCharacter* row, const UserCharacter* record);
  static void copyUserConsumeItemParam(IUserConsumeItem* row, const UserConsumeItem* record);
  static void copyUserGiftParam(IUserGift* row, const UserGift* record);
  // ---- reward, gift-box and home-page records ----
  static void getRewardFromCCDictionary(CCDictionary* source, Reward* out);
  static void getAGiftUnreceivedParamFromCCDictionary(CCDictionary* source, AGiftUnreceivedParam* out);
  static void getAGiftReceivedHistoryParamFromCCDictionary(CCDictionary* source, AGiftReceivedHistoryParam* out);
  static void getAGiftReceiveParamFromCCDictionary(CCDictionary* source, AGiftReceiveParam* out);
  static void getAPIMyPageParamFromCCDictionary(CCDictionary* source, APIMyPageParam* out);

  // ---- card, deck and card-collection reward records ----
  static void copyUserCardNewInformationFromCCDictionary(CCDictionary* source, UserCardNewInformation* out);
  static void getAPIUserPartnerCardFromCCDictionary(CCDictionary* source, APIUserPartnerCard* out);
  static void getDeckStatusFromCCDictionary(CCDictionary* source, DeckStatus* out);
  static void getADeckParamFromCCDictionary(CCDictionary* source, ADeckParam* out);
  static void getACardSellParamFromCCDictionary(CCDictionary* source, ACardSellParam* out);
  static void getTDeckCharacterEditFromCCDictionary(CCDictionary* source, TDeckCharacterEdit* out);
  static void getApiAlbumBonusRewardListFromCCDictionary(CCDictionary* source, ApiAlbumBonusRewardList* out);
  static void getApiAlbumBonusRewardReceiveListFromCCDictionary(CCDictionary* source,
                                                                ApiAlbumBonusRewardReceiveList* out);
  static void getCardDictionaryRewardFromCCDictionary(CCDictionary* source, CardDictionaryReward* out);
  static void getCardBelovedRewardFromCCDictionary(CCDictionary* source, CardBelovedReward* out);
  static void getCardBelovedRewardDetailFromCCDictionary(CCDictionary* source, CardBelovedRewardDetail* out);

  // ---- card-growth records ----
  static void getACardEnhanceParamFromCCDictionary(CCDictionary* source, ACardEnhanceParam* out);
  static void getACardLimitBreakParamFromCCDictionary(CCDictionary* source, ACardLimitBreakParam* out);
  static void getAKizunaBurstParamFromCCDictionary(CCDictionary* source, AKizunaBurstParam* out);
  static void getApiConvergeFromCCDictionary(CCDictionary* source, ApiConverge* out);
  static void getApiPresentFromCCDictionary(CCDictionary* source, ApiPresent* out);
  static void getApiCharacterBelovedFromCCDictionary(CCDictionary* source, ApiCharacterBelovedGetParam* out);
  static void getAfterUserCardFromCCDictionary(CCDictionary* source, AfterUserCard* out);
  static void getPowerUpResultFromCCDictionary(CCDictionary* source, PowerUpResult* out);
  static void getLimitBreakResultFromCCDictionary(CCDictionary* source, LimitBreakResult* out);
  static void getBurstedUserCardFromCCDictionary(CCDictionary* source, BurstedUserCard* out);
  static void getBurstedUserCharacterFromCCDictionary(CCDictionary* source, BurstedUserCharacter* out);
  static void getConvergeResultFromCCDictionary(CCDictionary* source, ConvergeResult* out);
  static void getCardBelovedUpResultFromCCDictionary(CCDictionary* source, CardBelovedUpResult* out);
  static void getCharacterBelovedParamFromCCDictionary(CCDictionary* source, CharacterBelovedParam* out);

  // ---- gacha records ----
  static void getAGachaDrawParamFromCCDictionary(CCDictionary* source, AGachaDrawParam* out);
  static void getAPIGachaMixerCardListFromCCDictionaryList(CCDictionary* source, APIGachaMixerCardList* out);
  static void getGachaResultItemFromCCDictionary(CCDictionary* source, GachaResultItem* out);
  static void getGachaUsedItemsFromCCDictionaryList(CCDictionary* source, GachaUsedItems* out);
  static void getGachaPointRewardFromCCDictionary(CCDictionary* source, GachaPointReward* out);
  static void getGachaSugorokuResultFromCCDictionaryList(CCDictionary* source, GachaSugorokuResult* out);
  static void getGachaSheetResultFromCCDictionary(CCDictionary* source, GachaSheetResult* out);
  static void getGachaSheetReward(CCDictionary* source, GachaSheetReward* out);
  static void getMixerUserCard(CCDictionary* source, MixerUserCard* out);

  // ---- shop, paid-currency store, age check, costume box and item-use story records ----
  static void getAShopParamFromCCDictionary(CCDictionary* source, AShopParam* out);
  static void getShopProductListFromCCDictionary(CCDictionary* source, ShopProductList* out);
  static void getAGoldStoreListParamFromCCDictionary(CCDictionary* source, AGoldStoreListParam* out);
  static void getApiPurchaseAgeAuthorizeParam(CCDictionary* source, ApiPurchaseAgeAuthorizeParam* out);
  static void getApiCostumeBoxTopParamFromCCDictionary(CCDictionary* source, ApiCostumeBoxTopParam* out);
  static void getApiCostumeBoxDrawParamFromCCDictionary(CCDictionary* source, ApiCostumeBoxDrawParam* out);
  static void getAUserItemUseParamFromCCDictionary(CCDictionary* source, AUserItemUseParam* out);
  static void getAUserItemUseNovelParamFromCCDictionary(CCDictionary* source, AUserItemUseNovelParam* out);
  static void getShopUserPurchaseCountFromCCDictionary(CCDictionary* source, ShopUserPurchaseCount* out);
  static void getShopUserMoneyFromCCDictionary(CCDictionary* source, ShopUserMoney* out);
  static void getShopUserGiftFromCCDictionary(CCDictionary* source, ShopUserGift* out);
  static void getShopUserItemFromCCDictionary(CCDictionary* source, ShopUserItem* out);
  static void getShopPurchaseConditionFromCCDictionary(CCDictionary* source, ShopPurchaseCondition* out);
  static void getAGoldStoreSaleInfoFromCCDictionary(CCDictionary* source, AGoldStoreSaleInfo* out);
  static void getIosStoreProductFromCCDictionary(CCDictionary* source, MIosStoreProduct* out);
  static void getAgeAuthorizationInfoFromCCDictionary(CCDictionary* source, AgeAuthorizationInfo* out);
  static void getTargetAgeInfoFromCCDictionary(CCDictionary* source, TargetAgeInfo* out);
  static void getCostumeBoxFromCCDictionary(CCDictionary* source, CostumeBox* out);
  static void getCostumeBoxRewardFromCCDictionary(CCDictionary* source, CostumeBoxReward* out);
  static void getPickUpCostumeFromCCDictionary(CCDictionary* source, PickUpCostume* out);
  static void getIUserCharacterCostumeFromCCDictionary(CCDictionary* source, IUserCharacterCostume* out);

  // ---- quest records and the copies of the quest progress rows ----
  static void getAQuestExecuteParam(CCDictionary* source, AQuestExecuteParam* out);
  static void getAQuestResouceParamFromCCDictionary(CCDictionary* source, AQuestResouceParam* out);
  static void getQuestResultFromCCDictionary(CCDictionary* source, QuestResult* out);
  static void getBossResultFromCCDictionary(CCDictionary* source, BossResult* out);
  static void getTurnFromCCDictionary(CCDictionary* source, Turn* out);
  static void getStrengthenResultFromCCDictionary(CCDictionary* source, StrengthenResult* out);
  static void getQuestAreaInfoFromCCDictionary(CCDictionary* source, QuestAreaInfo* out);
  static void getCharacterVoiceInfoFromCCDictionary(CCDictionary* source, CharacterVoiceInfo* out);
  static void getBossInfoFromCCDictionary(CCDictionary* source, BossInfo* out);
  static void getNovelInfoFromCCDictionary(CCDictionary* source, NovelInfo* out);
  static void getAttackEffectInfoFromCCDictionary(CCDictionary* source, AttackEffectInfo* out);
  static void getEnemyInfoFromCCDictionary(CCDictionary* source, EnemyInfo* out);
  static void getUserQuestFromCCDictionary(CCDictionary* source, UserQuest* out);
  static void getUserQuestCardRewardFromCCDictionary(CCDictionary* source, UserQuestCardReward* out);
  static void getQuestEventInfoFromCCDictionary(CCDictionary* source, QuestEventInfo* out);
  static void getQuestFeverInfoFromCCDictionary(CCDictionary* source, QuestFeverInfo* out);
  static void getQuestBurstInfoFromCCDictionary(CCDictionary* source, QuestBurstInfo* out);
  static void getQuestOutbreakInfoFromCCDictionary(CCDictionary* source, QuestOutbreakInfo* out);

  // ---- story, voice and home-page story records ----
  static void getAPINovelGetParamFromCCDictionary(CCDictionary* source, APINovelGetParam* out);
  static void getApiTutorialProgressGetParamFromCCDictionary(CCDictionary* source, ApiTutorialProgressGetParam* out);
  static void getAPIEventStoryGetParamFromCCDictionary(CCDictionary* source, APIEventStoryGetParam* out);
  static void getApiResponseVoiceGet2FromCCDictionary(CCDictionary* source, ApiResponseVoiceGet2* out);
  static void getRaidNovelFromCCDictionary(CCDictionary* source, RaidNovel* out);
  static void getCharacterVoiceResponseInfoFromCCDictionary(CCDictionary* source, CharacterVoiceResponse* out);
  static void getCardVoiceResourceFromCCDictionary(CCDictionary* source, CardVoiceResource* out);
  static void getPromotionFromCCDictionary(CCDictionary* source, Promotion* out);

  // ---- raid records and the battle effects they share ----
  static void getAPIRaidQuestListParamFromCCDictionary(CCDictionary* source, APIRaidQuestListParam* out);
  static void getAPIRaidQuestGetParamFromCCDictionary(CCDictionary* source, APIRaidQuestGetParam* out);
  static void getAPIRaidQuestExecuteParamFromCCDictionary(CCDictionary* source, APIRaidQuestExecuteParam* out);
  static void getAPIRaidBossAdvanceParamFromCCDictionary(CCDictionary* source, APIRaidBossAdvanceParam* out);
  static void getAPIRaidBossExecuteParamFromCCDictionary(CCDictionary* source, APIRaidBossExecuteParam* out);
  static void getAPIRaidBossListParamFromCCDictionary(CCDictionary* source, APIRaidBossListParam* out);
  static void getAPIRaidHistoryListParamFromCCDictionary(CCDictionary* source, APIRaidHistoryListParam* out);
  static void getAPIRaidHistoryDetailParamFromCCDictionary(CCDictionary* source, APIRaidHistoryDetailParam* out);
  static void getRaidEventInfoFromCCDictionary(CCDictionary* source, RaidEventInfo* out);
  static void getRaidQuestFromCCDictionary(CCDictionary* source, RaidQuest* out);
  static void getIUserRaidNovelFromCCDictionary(CCDictionary* source, IUserRaidNovel* out);
  static void getRaidBossBattleRewardFromCCDictionary(CCDictionary* source, RaidBossBattleReward* out);
  static void getSubjugationPointCompRewardFromCCDictionary(CCDictionary* source, SubjugationPointCompReward* out);
  static void getRaidBossBattleDeckFromCCDictionary(CCDictionary* source, RaidBossBattleDeck* out);
  static void getRaidBossBattleFrontCardFromCCDictionary(CCDictionary* source, RaidBossBattleFrontCard* out);
  static void getRaidBossBattleCardBonusFromCCDictionary(CCDictionary* source, RaidBossBattleCardBonus* out);
  static void getRaidBossBattleTurnFromCCDictionary(CCDictionary* source, RaidBossBattleTurn* out);
  static void getRaidBossBattleActionFromCCDictionary(CCDictionary* source, RaidBossBattleAction* out);
  static void getRaidBossBattleActionDetailFromCCDictionary(CCDictionary* source, RaidBossBattleActionDetail* out);
  static void getUserRaidBattleFromCCDictionary(CCDictionary* source, UserRaidBattle* out);
  static void getRaidBattleHistoryFromCCDictionary(CCDictionary* source, RaidBattleHistory* out);
  static void getRaidBattleHistoryDetailFromCCDictionary(CCDictionary* source, RaidBattleHistoryDetail* out);
  static void getBattleJoinUserListFromCCDictionary(CCDictionary* source, BattleJoinUserList* out);
  static void getTurnEndActionFromCCDictionary(CCDictionary* source, TurnEndAction* out);

  // ---- school-map, mission and stamp-card records ----
  static void getSchoolStatusParamFromCCDictionary(CCDictionary* source, SchoolStatusParam* out);
  static void getMapAppointmentAcceptParamFromCCDictionary(CCDictionary* source, MapAppointmentAcceptParam* out);
  static void getMapAppointmentClearParamFromCCDictionary(CCDictionary* source, MapAppointmentClearParam* out);
  static void getMapChatParamFromCCDictionary(CCDictionary* source, MapChatParam* out);
  static void getMissionFromCCDictionary(CCDictionary* source, Mission* out);
  static void getSchoolClearParamFromCCDictionary(CCDictionary* source, SchoolClearParam* out);
  static void getStampCardFromCCDictionary(CCDictionary* source, StampCard* out);
  static void getPlaceInfoParamFromCCDicionary(CCDictionary* source, PlaceInfo* out);
  static void getMapChatParamFromCCDicionary(CCDictionary* source, MapChat* out);
  static void getAppointmentRewardFromCCDicionary(CCDictionary* source, AppointmentReward* out);
  static void getSchoolMapRewardFromCCDictionary(CCDictionary* source, SchoolMapReward* out);
  static void getMapAppointmentParamFromCCDicionary(CCDictionary* source, MapAppointment* out);
  static void getAppointmentMoneyFromCCDictionary(CCDictionary* source, AppointmentMoney* out);
  static void getMissionProgressFromCCDictionary(CCDictionary* source, MissionProgress* out);
  static void getNewArrivalsFromCCDictionary(CCDictionary* source, NewArrivals* out);
  static void getStampcardSelectFromCCDictionary(CCDictionary* source, StampcardSelect* out);

  // ---- event records of the home page and story replies, mini-room records of the gacha, shop and deck replies ----
  static void getGvgEventInfoFromCCDictionary(CCDictionary* source, GvgEventInfo* out);
  static void getEventAreaInfoFromCCDictionary(CCDictionary* source, EventAreaInfo* out);
  static void getDicegameEventInfoFromCCDictionary(CCDictionary* source, DicegameEventInfo* out);
  static void getDicegameNovelFromCCDictionary(CCDictionary* source, DicegameNovel* out);
  static void getDicegameCharacterNovelFromCCDictionary(CCDictionary* source, DicegameCharacterNovel* out);
  static void getWishEventInfoFromCCDictionary(CCDictionary* source, WishEventInfo* out);
  static void getProduceMemoriesLevelNovelFromCCDictionary(CCDictionary* source, ProduceMemoriesLevelNovel* out);
  static void getProduceRankingPointNovelFromCCDictionary(CCDictionary* source, ProduceRankingPointNovel* out);
  static void getMinivothMoney(CCDictionary* source, MinivothMoney* out);
  static void getMinivothCommunication(CCDictionary* source, MinivothCommunication* out);
  static void getMinivothCharacter(CCDictionary* source, MinivothCharacter* out);
  static void getMinivothItem(CCDictionary* source, MinivothItem* out);
  static void getMinivothInterior(CCDictionary* source, MinivothInterior* out);
  static void getMinivothDeckRequestBeanFromCCDictionary(CCDictionary* source, MinivothDeckRequestBean* out);
  static void getMinivothGachaResultFromCCDictionary(CCDictionary* source, MinivothGachaResult* out);
  static void getShopMinivothPurchaseResultFromCCDictionary(CCDictionary* source, MinivothShopPurchaseResult* out);

  // ---- lists that a reply hands over by themselves: each element decoded, in order ----
  static void getDeckInfoFromCCDictionary(CCArray* source, std::vector<DeckInfo>* out);
  static void getSoldUserCardIdListFromCCDictionary(CCArray* source, std::vector<std::string>* out);
  static void getUsedUserItemListFromCCDictionary(CCArray* source, std::vector<UsedUserItem>* out);
  static void getUsedUserCardIdListFromCCDictionary(CCArray* source, std::vector<std::string>* out);
  static void getBurstedUserCardFromCCDictionaryList(CCArray* source, std::vector<BurstedUserCard>* out);
  static void getBurstedUserCharacterFromCCDictionaryList(CCArray* source, std::vector<BurstedUserCharacter>* out);
  static void getGachaDrawResultFromCCDictionaryList(CCArray* source, std::vector<GachaResultItem>* out);
  static void getGachaPointRewardFromCCDictionaryList(CCArray* source, std::vector<GachaPointReward>* out);
  static void getGachaSheetResultFromCCDictionaryList(CCArray* source, std::vector<GachaSheetResult>* out);
  static void getRaidNovelFromCCDictionaryList(CCArray* source, std::vector<RaidNovel>* out);
  static void getDicegameNovelFromCCDictionaryList(CCArray* source, std::vector<DicegameNovel>* out);
  static void getDicegameCharacterNovelFromCCDictionaryList(CCArray* source, std::vector<DicegameCharacterNovel>* out);
  static void getProduceRankingPointNovelFromCCDictionaryList(CCArray* source,
                                                              std::vector<ProduceRankingPointNovel>* out);
  static void getProduceMemoriesLevelNovelFromCCDictionaryList(CCArray* source,
                                                               std::vector<ProduceMemoriesLevelNovel>* out);

  // ---- copies of the quest progress and mini-room money into their cached rows ----
  static void copyUserQuestParam(IUserQuest* row, const UserQuest* record);
  static void copyUserMinivothMoneyParam(IUserMinivothMoney* row, const MinivothMoney* record);
  // The other mini-room rows (IUserMinivothCharacter, IUserMinivothItem, IUserMinivothInterior)
  // get their copies here with the mini-room replies.
};

// The quest-card-reward copy, the one copy outside the class.
void copyUUserQuestCardRewardParam(TUserQuestCardReward* row, const UserQuestCardReward* record);

}  // namespace Work
