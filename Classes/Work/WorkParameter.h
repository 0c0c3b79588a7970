// @file The response-record decoders: the four field primitives, the record decoders and the copies into cached user rows.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/APIEntryGet.h"
#include "Classes/Work/APIRegistUser.h"
#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/ApiGetCode.h"
#include "Classes/Work/ApiSendCode.h"
#include "Classes/Work/BbsRecords.h"
#include "Classes/Work/CardGrowthRecords.h"
#include "Classes/Work/CardRecords.h"
#include "Classes/Work/CasinoRecords.h"
#include "Classes/Work/DicegameRecords.h"
#include "Classes/Work/ElectionRecords.h"
#include "Classes/Work/EventInfoRecords.h"
#include "Classes/Work/EventNovelRecords.h"
#include "Classes/Work/GachaRecords.h"
#include "Classes/Work/GiftRecords.h"
#include "Classes/Work/GuildRecords.h"
#include "Classes/Work/GvgRecords.h"
#include "Classes/Work/MinivothRecords.h"
#include "Classes/Work/MyPageRecords.h"
#include "Classes/Work/PartnerRecords.h"
#include "Classes/Work/PvpRecords.h"
#include "Classes/Work/PvpSeasonRecords.h"
#include "Classes/Work/QuestRecords.h"
#include "Classes/Work/RaidRecords.h"
#include "Classes/Work/RankingRecords.h"
#include "Classes/Work/Reward.h"
#include "Classes/Work/SchoolMapRecords.h"
#include "Classes/Work/SettingRecords.h"
#include "Classes/Work/ShopRecords.h"
#include "Classes/Work/StoryRecords.h"
#include "Classes/Work/TalkRecords.h"
#include "Classes/Work/UserAccountShiftDto.h"
#include "Classes/Work/UserCard.h"
#include "Classes/Work/UserCardDictionary.h"
#include "Classes/Work/UserCharacter.h"
#include "Classes/Work/UserConsumeItem.h"
#include "Classes/Work/UserGift.h"
#include "Classes/Work/UserMoney.h"
#include "Classes/Work/UserStatus.h"
#include "Classes/Work/UserWarning.h"
#include "Classes/Work/WishRecords.h"

// Pointers are the one way these container types appear in the signatures below, so forward
// declarations are enough. A source file that looks inside a container has to include its
// definition itself. They stand at global scope, and declaring them inside Work instead would
// create different types that callers' objects would not match.
class CCArray;
class CCDictionary;
class CCObject;
// The cached row types stay incomplete here for the same reason: the copies take them by pointer.
// The mini-room character, item and interior rows are not in this list, so their names have to
// come from the included record headers, and dropping those includes would break the copies that
// use them.
struct IUserCard;
struct IUserCardDictionary;
struct IUserCharacter;
struct IUserConsumeItem;
struct IUserGift;
struct IUserMinivothMoney;
struct IUserMoney;
struct IUserQuest;
struct IUserStatus;
// This row type serves the free copy function at the end of the header rather than a member of
// WorkParameter.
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
  // Nothing is returned, so a caller cannot learn from the call whether anything was decoded. A
  // null dictionary leaves the record as it was, while an empty one yields absent-key values, for
  // instance -1 for a field read with getIntFromCCObject. Start from a fresh record where old
  // contents could be mistaken for a reply.
  static void getAPIEntryGetParamFromCCDictionary(CCDictionary* source, APIEntryGet* out);
  static void getUserAccountShiftDtoFromCCDictionary(CCDictionary* source, UserAccountShiftDto* out);
  // Flags in a reply go through getBoolFromCCObject, which is looser for text than for numbers.
  // The text "0" is false and the text "2" is true. The number 0.5 is false because its integer
  // part is 0, and an absent flag is false as well.
  static void getUserWarningFromCCDictionary(CCDictionary* source, UserWarning* out);
  // This and the next decoder take the same source type, so the record type passed as `out` is
  // what keeps the get reply and the send reply apart.
  static void getApiGetCodeFromCCDictionary(CCDictionary* source, ApiGetCode* out);
  static void getApiSendCodeFromCCDictionary(CCDictionary* source, ApiSendCode* out);

  // ---- user records and their copies into the cached rows ----
  static void getUserStatusFromCCDictionary(CCDictionary* source, UserStatus* out);
  // The settings reply sits among the user records but has no matching copy into a cached row in
  // this class. A caller that wants to keep these values has to take them from the record itself.
  static void getApiUserSettingUpdateFromCCDictionary(CCDictionary* source, APIUserSettingUpdate* out);
  // For a field read as an integer, a missing amount and an empty one differ: an absent or null
  // key gives -1, the text "0" gives 0, and the text "" also gives 0 because it has no digits.
  // Test for a negative value before treating such a field as a real balance.
  static void getUserMoneyFromCCDictionary(CCDictionary* source, UserMoney* out);
  // Updating a cached card takes two steps in this order: decode the reply into a UserCard, then
  // pass that record to copyUserCardParam. Copying first would carry the record's earlier contents
  // into the row.
  static void getUserCardFromCCDictionary(CCDictionary* source, UserCard* out);
  // The two dictionaries in this name are different things. UserCardDictionary is the player's
  // card-dictionary entry, the record being filled, while CCDictionary is the container the reply
  // arrives in.
  static void getUserCardDictionaryFromCCDictionary(CCDictionary* source, UserCardDictionary* out);
  static void getUserCharacterFromCCDictionary(CCDictionary* source, UserCharacter* out);
  // Quantities sent as text are cut at the first character that cannot continue a decimal integer,
  // so "12abc" reads 12, and a number such as 3.9 reads 3. This holds for fields that go through
  // the integer primitive.
  static void getUserConsumeItemFromCCDictionary(CCDictionary* source, UserConsumeItem* out);
  // This record is the one copyUserGiftParam accepts. The shop replies have a separate
  // ShopUserGift record with its own decoder, and no copy is declared for it.
  static void getUserGiftFromCCDictionary(CCDictionary* source, UserGift* out);

  // Copies take the destination first and the source second, the reverse of the decoders' order.
  // The record is const, so a copy cannot change it. Despite its verb,
  // copyUserCardNewInformationFromCCDictionary is a decoder and keeps the source-then-out order.
  static void copyUserStatusParam(IUserStatus* row, const UserStatus* record);
  // The class comment words its null rule for the decoders, so give a copy a real row and a real
  // record. If the row lookup can come back empty, check that before calling.
  static void copyUserMoneyParam(IUserMoney* row, const UserMoney* record);
  // Fields are matched by name. A field added to UserCard alone is decoded but does not reach the
  // cached row until the row type names it too, and a field that exists just in the row keeps its
  // earlier value through each copy.
  static void copyUserCardParam(IUserCard* row, const UserCard* record);
  // The entry's own copy is separate from the card's. Code that stores a newly gained card and
  // also its dictionary entry needs both copies, since neither one is given the other's row.
  static void copyUserCardDictionaryParam(IUserCardDictionary* row, const UserCardDictionary* record);
  // UserCharacter is the general character record. The mini-room character has a different record,
  // row and copy further down, and the two pairs are not interchangeable.
  static void copyUserCharacterParam(IUserCharacter* row, const UserCharacter* record);
  // The copy works on one row and one record. Finding the row that belongs to the record is the
  // caller's job, because no key or list is passed in that could select it.
  static void copyUserConsumeItemParam(IUserConsumeItem* row, const UserConsumeItem* record);
  static void copyUserGiftParam(IUserGift* row, const UserGift* record);
  // ---- reward, gift-box and home-page records ----
  static void getRewardFromCCDictionary(CCDictionary* source, Reward* out);
  // Waiting gifts, the history of received gifts and the result of receiving are three replies
  // with three record types. Each decoder fits its own reply. Because unknown keys are ignored,
  // feeding one the wrong dictionary raises no error and just leaves fields at their absent-key
  // values.
  static void getAGiftUnreceivedParamFromCCDictionary(CCDictionary* source, AGiftUnreceivedParam* out);
  static void getAGiftReceivedHistoryParamFromCCDictionary(CCDictionary* source, AGiftReceivedHistoryParam* out);
  static void getAGiftReceiveParamFromCCDictionary(CCDictionary* source, AGiftReceiveParam* out);
  // The home-page reply draws on records from other groups too, as the later headings for story
  // and event records show. A change to one of those shared records can therefore affect this
  // reply as well.
  static void getAPIMyPageParamFromCCDictionary(CCDictionary* source, APIMyPageParam* out);

  // ---- card, deck and card-collection reward records ----
  static void copyUserCardNewInformationFromCCDictionary(CCDictionary* source, UserCardNewInformation* out);
  // The partner's card has its own record type instead of UserCard, so it is kept apart from the
  // player's cached cards: copyUserCardParam accepts UserCard.
  static void getAPIUserPartnerCardFromCCDictionary(CCDictionary* source, APIUserPartnerCard* out);
  // DeckStatus is filled from a single dictionary. The DeckInfo records of a deck list are a
  // different type and come from an array through getDeckInfoFromCCDictionary.
  static void getDeckStatusFromCCDictionary(CCDictionary* source, DeckStatus* out);
  static void getADeckParamFromCCDictionary(CCDictionary* source, ADeckParam* out);
  static void getACardSellParamFromCCDictionary(CCDictionary* source, ACardSellParam* out);
  static void getTDeckCharacterEditFromCCDictionary(CCDictionary* source, TDeckCharacterEdit* out);
  // This decoder handles the list of album bonus rewards and the next one the reply for receiving
  // them. Their names and record types differ by one word, so check which request the dictionary
  // answers before choosing.
  static void getApiAlbumBonusRewardListFromCCDictionary(CCDictionary* source, ApiAlbumBonusRewardList* out);
  static void getApiAlbumBonusRewardReceiveListFromCCDictionary(CCDictionary* source,
                                                                ApiAlbumBonusRewardReceiveList* out);
  static void getCardDictionaryRewardFromCCDictionary(CCDictionary* source, CardDictionaryReward* out);
  // The reward and its detail are separate records with separate decoders, so code that holds a
  // detail dictionary can decode it without going through the outer reward.
  static void getCardBelovedRewardFromCCDictionary(CCDictionary* source, CardBelovedReward* out);
  static void getCardBelovedRewardDetailFromCCDictionary(CCDictionary* source, CardBelovedRewardDetail* out);

  // ---- card-growth records ----
  static void getACardEnhanceParamFromCCDictionary(CCDictionary* source, ACardEnhanceParam* out);
  static void getACardLimitBreakParamFromCCDictionary(CCDictionary* source, ACardLimitBreakParam* out);
  static void getAKizunaBurstParamFromCCDictionary(CCDictionary* source, AKizunaBurstParam* out);
  static void getApiConvergeFromCCDictionary(CCDictionary* source, ApiConverge* out);
  static void getApiPresentFromCCDictionary(CCDictionary* source, ApiPresent* out);
  // The record here is ApiCharacterBelovedGetParam, the whole reply. CharacterBelovedParam, which
  // has a similar name, is filled by its own decoder at the end of this group.
  static void getApiCharacterBelovedFromCCDictionary(CCDictionary* source, ApiCharacterBelovedGetParam* out);
  // The card as it stands after growth is decoded into AfterUserCard, for which this class has no
  // row copy. Updating a cached card through copyUserCardParam needs a UserCard record.
  static void getAfterUserCardFromCCDictionary(CCDictionary* source, AfterUserCard* out);
  // The enhance, limit-break and converge results are decoded here as records of their own, apart
  // from the reply-level records at the top of the group. Use these when the dictionary in hand is
  // the result itself and not the whole reply.
  static void getPowerUpResultFromCCDictionary(CCDictionary* source, PowerUpResult* out);
  static void getLimitBreakResultFromCCDictionary(CCDictionary* source, LimitBreakResult* out);
  // This decodes one element. An array of such dictionaries goes through
  // getBurstedUserCardFromCCDictionaryList, which keeps the order of the array.
  static void getBurstedUserCardFromCCDictionary(CCDictionary* source, BurstedUserCard* out);
  // As with the cards, a matching array decoder exists for whole lists, so callers need not loop
  // over the elements themselves.
  static void getBurstedUserCharacterFromCCDictionary(CCDictionary* source, BurstedUserCharacter* out);
  static void getConvergeResultFromCCDictionary(CCDictionary* source, ConvergeResult* out);
  static void getCardBelovedUpResultFromCCDictionary(CCDictionary* source, CardBelovedUpResult* out);
  static void getCharacterBelovedParamFromCCDictionary(CCDictionary* source, CharacterBelovedParam* out);

  // ---- gacha records ----
  static void getAGachaDrawParamFromCCDictionary(CCDictionary* source, AGachaDrawParam* out);
  // The List ending is part of the record's story, not of the argument's type: the source is one
  // dictionary and the result is one APIGachaMixerCardList. The array decoders further down share
  // the ending but take a CCArray and fill a vector.
  static void getAPIGachaMixerCardListFromCCDictionaryList(CCDictionary* source, APIGachaMixerCardList* out);
  // The array form of this decoder has a different base name,
  // getGachaDrawResultFromCCDictionaryList. Both produce GachaResultItem, so searching by record
  // type finds the pair where searching by method name does not.
  static void getGachaResultItemFromCCDictionary(CCDictionary* source, GachaResultItem* out);
  // This is another List name that takes a dictionary and fills a single record, as does the
  // sugoroku result two lines down.
  static void getGachaUsedItemsFromCCDictionaryList(CCDictionary* source, GachaUsedItems* out);
  // Point rewards come either singly, through this decoder, or as an array through
  // getGachaPointRewardFromCCDictionaryList. Passing the array here does not compile, because
  // CCArray and CCDictionary are separate pointer types.
  static void getGachaPointRewardFromCCDictionary(CCDictionary* source, GachaPointReward* out);
  static void getGachaSugorokuResultFromCCDictionaryList(CCDictionary* source, GachaSugorokuResult* out);
  static void getGachaSheetResultFromCCDictionary(CCDictionary* source, GachaSheetResult* out);
  // The sheet reward and mixer card decoders lack the FromCCDictionary ending but have the same
  // parameters and follow the same rules as their neighbours.
  static void getGachaSheetReward(CCDictionary* source, GachaSheetReward* out);
  static void getMixerUserCard(CCDictionary* source, MixerUserCard* out);

  // ---- shop, paid-currency store, age check, costume box and item-use story records ----
  static void getAShopParamFromCCDictionary(CCDictionary* source, AShopParam* out);
  // ShopProductList is one record that holds the list, which is why the source is a dictionary and
  // `out` is not a vector.
  static void getShopProductListFromCCDictionary(CCDictionary* source, ShopProductList* out);
  static void getAGoldStoreListParamFromCCDictionary(CCDictionary* source, AGoldStoreListParam* out);
  // The age check has one reply-level record here and two smaller ones, AgeAuthorizationInfo and
  // TargetAgeInfo, decoded separately later in the group.
  static void getApiPurchaseAgeAuthorizeParam(CCDictionary* source, ApiPurchaseAgeAuthorizeParam* out);
  static void getApiCostumeBoxTopParamFromCCDictionary(CCDictionary* source, ApiCostumeBoxTopParam* out);
  static void getApiCostumeBoxDrawParamFromCCDictionary(CCDictionary* source, ApiCostumeBoxDrawParam* out);
  // Using an item has two reply shapes: this general one and the story one on the next line. They
  // fill different records, so the caller has to know which request was made.
  static void getAUserItemUseParamFromCCDictionary(CCDictionary* source, AUserItemUseParam* out);
  static void getAUserItemUseNovelParamFromCCDictionary(CCDictionary* source, AUserItemUseNovelParam* out);
  // A purchase count read as an integer is -1 when its key is absent. Code that compares it with a
  // limit should handle that first: a limit of 3 minus a count of -1 would otherwise leave 4
  // purchases.
  static void getShopUserPurchaseCountFromCCDictionary(CCDictionary* source, ShopUserPurchaseCount* out);
  // The shop's view of money is its own record. The cached money row is updated from a UserMoney
  // through copyUserMoneyParam, and no copy is declared that takes ShopUserMoney.
  static void getShopUserMoneyFromCCDictionary(CCDictionary* source, ShopUserMoney* out);
  static void getShopUserGiftFromCCDictionary(CCDictionary* source, ShopUserGift* out);
  static void getShopUserItemFromCCDictionary(CCDictionary* source, ShopUserItem* out);
  // Conditions are decoded as data, and nothing in this class evaluates them. Whether a purchase
  // is allowed is decided by the code that reads the record.
  static void getShopPurchaseConditionFromCCDictionary(CCDictionary* source, ShopPurchaseCondition* out);
  static void getAGoldStoreSaleInfoFromCCDictionary(CCDictionary* source, AGoldStoreSaleInfo* out);
  // The record type carries an M prefix that the method name leaves out, so look for
  // MIosStoreProduct when following the fields.
  static void getIosStoreProductFromCCDictionary(CCDictionary* source, MIosStoreProduct* out);
  static void getAgeAuthorizationInfoFromCCDictionary(CCDictionary* source, AgeAuthorizationInfo* out);
  static void getTargetAgeInfoFromCCDictionary(CCDictionary* source, TargetAgeInfo* out);
  // The box, its reward and the picked-up costume are three records, and the draw and top-page
  // replies above have their own. Pick the decoder by the dictionary's level in the reply.
  static void getCostumeBoxFromCCDictionary(CCDictionary* source, CostumeBox* out);
  static void getCostumeBoxRewardFromCCDictionary(CCDictionary* source, CostumeBoxReward* out);
  static void getPickUpCostumeFromCCDictionary(CCDictionary* source, PickUpCostume* out);
  // Here an I-prefixed type is the decoder's direct target, with no intermediate record and no
  // copy step. That differs from the user rows at the top of the class, where a reply is decoded
  // into a record first and the copy protects the fields the record does not name.
  static void getIUserCharacterCostumeFromCCDictionary(CCDictionary* source, IUserCharacterCostume* out);

  // ---- quest records and the copies of the quest progress rows ----
  static void getAQuestExecuteParam(CCDictionary* source, AQuestExecuteParam* out);
  // The method and the record share the same spelling, Resouce, so a search for the usual spelling
  // finds neither. Renaming one of them means changing the other and the callers together.
  static void getAQuestResouceParamFromCCDictionary(CCDictionary* source, AQuestResouceParam* out);
  // The quest result and the boss result on the next line are distinct records. Turn, NormalResult
  // and Set below them have decoders too, so a part of a battle can be decoded without its
  // surrounding reply.
  static void getQuestResultFromCCDictionary(CCDictionary* source, QuestResult* out);
  static void getBossResultFromCCDictionary(CCDictionary* source, BossResult* out);
  static void getTurnFromCCDictionary(CCDictionary* source, Turn* out);
  static void getNormalResultFromCCDictionary(CCDictionary* source, NormalResult* out);
  // Set is a record type of this program, not the standard container std::set, whose name is lower
  // case.
  static void getSetFromCCDictionary(CCDictionary* source, Set* out);
  // UserInfo belongs to the quest replies. The public player records near the wish-event group,
  // UserDetail and OwnerUser, are different types with their own decoders.
  static void getUserInfoFromCCDictionary(CCDictionary* source, UserInfo* out);
  static void getStrengthenResultFromCCDictionary(CCDictionary* source, StrengthenResult* out);
  static void getQuestAreaInfoFromCCDictionary(CCDictionary* source, QuestAreaInfo* out);
  // CharacterVoiceInfo is the quest record. The voice reply has a near namesake,
  // CharacterVoiceResponse, filled by getCharacterVoiceResponseInfoFromCCDictionary.
  static void getCharacterVoiceInfoFromCCDictionary(CCDictionary* source, CharacterVoiceInfo* out);
  static void getBossInfoFromCCDictionary(CCDictionary* source, BossInfo* out);
  static void getNovelInfoFromCCDictionary(CCDictionary* source, NovelInfo* out);
  static void getAttackEffectInfoFromCCDictionary(CCDictionary* source, AttackEffectInfo* out);
  static void getEnemyInfoFromCCDictionary(CCDictionary* source, EnemyInfo* out);
  // Quest progress follows the same two steps as the user rows: decode here, then call
  // copyUserQuestParam, which is declared further down with the mini-room copies.
  static void getUserQuestFromCCDictionary(CCDictionary* source, UserQuest* out);
  // The copy for this record is the free function copyUUserQuestCardRewardParam after the class.
  // It has to be called with the namespace Work and not through WorkParameter.
  static void getUserQuestCardRewardFromCCDictionary(CCDictionary* source, UserQuestCardReward* out);
  // Event, fever, burst and outbreak information each have a record. A reply without one of them
  // cannot be told from a zero-filled one by the return type, so rely on the decoded fields, where
  // an absent integer reads -1 and an absent flag reads false.
  static void getQuestEventInfoFromCCDictionary(CCDictionary* source, QuestEventInfo* out);
  static void getQuestFeverInfoFromCCDictionary(CCDictionary* source, QuestFeverInfo* out);
  static void getQuestBurstInfoFromCCDictionary(CCDictionary* source, QuestBurstInfo* out);
  static void getQuestOutbreakInfoFromCCDictionary(CCDictionary* source, QuestOutbreakInfo* out);

  // ---- story, voice and home-page story records ----
  static void getAPINovelGetParamFromCCDictionary(CCDictionary* source, APINovelGetParam* out);
  static void getApiTutorialProgressGetParamFromCCDictionary(CCDictionary* source, ApiTutorialProgressGetParam* out);
  // The story reply uses event records that are declared in a later group. Their decoders can be
  // called in either direction, since declaration order inside a class does not limit the member
  // functions' bodies.
  static void getAPIEventStoryGetParamFromCCDictionary(CCDictionary* source, APIEventStoryGetParam* out);
  static void getApiResponseVoiceGet2FromCCDictionary(CCDictionary* source, ApiResponseVoiceGet2* out);
  // A list of raid stories goes through getRaidNovelFromCCDictionaryList. The player's own entry
  // for a raid story is another type, IUserRaidNovel, decoded in the next group.
  static void getRaidNovelFromCCDictionary(CCDictionary* source, RaidNovel* out);
  // The record is named CharacterVoiceResponse, without the Info of the method name, which sets it
  // apart from the quest record CharacterVoiceInfo.
  static void getCharacterVoiceResponseInfoFromCCDictionary(CCDictionary* source, CharacterVoiceResponse* out);
  static void getCardVoiceResourceFromCCDictionary(CCDictionary* source, CardVoiceResource* out);
  static void getPromotionFromCCDictionary(CCDictionary* source, Promotion* out);

  // ---- raid records and the battle effects they share ----
  static void getAPIRaidQuestListParamFromCCDictionary(CCDictionary* source, APIRaidQuestListParam* out);
  // Raid replies come in pairs of reading and acting: the quest is fetched with one record and
  // executed with another, and the same split applies to the boss list and the boss battle.
  static void getAPIRaidQuestGetParamFromCCDictionary(CCDictionary* source, APIRaidQuestGetParam* out);
  static void getAPIRaidQuestExecuteParamFromCCDictionary(CCDictionary* source, APIRaidQuestExecuteParam* out);
  static void getAPIRaidBossAdvanceParamFromCCDictionary(CCDictionary* source, APIRaidBossAdvanceParam* out);
  static void getAPIRaidBossExecuteParamFromCCDictionary(CCDictionary* source, APIRaidBossExecuteParam* out);
  // The boss list and the history lists are reply records that hold their lists inside them, so
  // they take a dictionary, unlike the bare arrays decoded later into vectors.
  static void getAPIRaidBossListParamFromCCDictionary(CCDictionary* source, APIRaidBossListParam* out);
  static void getAPIRaidHistoryListParamFromCCDictionary(CCDictionary* source, APIRaidHistoryListParam* out);
  static void getAPIRaidHistoryDetailParamFromCCDictionary(CCDictionary* source, APIRaidHistoryDetailParam* out);
  static void getRaidEventInfoFromCCDictionary(CCDictionary* source, RaidEventInfo* out);
  static void getRaidQuestFromCCDictionary(CCDictionary* source, RaidQuest* out);
  // This is decoded straight into the I-prefixed type. With no copy step in between, an integer
  // field the reply omits takes the absent-key value -1 instead of keeping an earlier one.
  static void getIUserRaidNovelFromCCDictionary(CCDictionary* source, IUserRaidNovel* out);
  static void getRaidBossBattleRewardFromCCDictionary(CCDictionary* source, RaidBossBattleReward* out);
  static void getSubjugationPointCompRewardFromCCDictionary(CCDictionary* source, SubjugationPointCompReward* out);
  // From here to the action detail, the decoders follow the levels of a raid battle: deck, front
  // card and card bonus for the line-up, then turn, action and detail for the replay. PvP and
  // guild battles have parallel decoders with their own types, so a change to one family does not
  // carry over to the others.
  static void getRaidBossBattleDeckFromCCDictionary(CCDictionary* source, RaidBossBattleDeck* out);
  static void getRaidBossBattleFrontCardFromCCDictionary(CCDictionary* source, RaidBossBattleFrontCard* out);
  static void getRaidBossBattleCardBonusFromCCDictionary(CCDictionary* source, RaidBossBattleCardBonus* out);
  static void getRaidBossBattleTurnFromCCDictionary(CCDictionary* source, RaidBossBattleTurn* out);
  static void getRaidBossBattleActionFromCCDictionary(CCDictionary* source, RaidBossBattleAction* out);
  // The innermost level of the replay holds the single effects. Damage or recovery read as an
  // integer loses a fraction, so 120.9 becomes 120.
  static void getRaidBossBattleActionDetailFromCCDictionary(CCDictionary* source, RaidBossBattleActionDetail* out);
  static void getUserRaidBattleFromCCDictionary(CCDictionary* source, UserRaidBattle* out);
  // History entry and history detail are separate records, so a list can be shown from the entry
  // and the detail decoded from its own dictionary.
  static void getRaidBattleHistoryFromCCDictionary(CCDictionary* source, RaidBattleHistory* out);
  static void getRaidBattleHistoryDetailFromCCDictionary(CCDictionary* source, RaidBattleHistoryDetail* out);
  static void getBattleJoinUserListFromCCDictionary(CCDictionary* source, BattleJoinUserList* out);
  // TurnEndAction has two decoders. This one reads the raid form, and
  // getGvgTurnEndActionFromCCDictionary reads the short-keyed form of guild battles. Both compile
  // with the same arguments, and since unknown keys are ignored, choosing the wrong one gives a
  // record of absent-key values with no error.
  static void getTurnEndActionFromCCDictionary(CCDictionary* source, TurnEndAction* out);

  // ---- school-map, mission and stamp-card records ----
  static void getSchoolStatusParamFromCCDictionary(CCDictionary* source, SchoolStatusParam* out);
  static void getMapAppointmentAcceptParamFromCCDictionary(CCDictionary* source, MapAppointmentAcceptParam* out);
  static void getMapAppointmentClearParamFromCCDictionary(CCDictionary* source, MapAppointmentClearParam* out);
  // This fills MapChatParam. A few lines below, a method whose name differs by a single letter,
  // getMapChatParamFromCCDicionary, fills MapChat. The type of `out` is the surest way to see
  // which of the two a call means.
  static void getMapChatParamFromCCDictionary(CCDictionary* source, MapChatParam* out);
  // A mission and its progress are separate records. MissionProgress has its own decoder at the
  // end of the group.
  static void getMissionFromCCDictionary(CCDictionary* source, Mission* out);
  static void getSchoolClearParamFromCCDictionary(CCDictionary* source, SchoolClearParam* out);
  static void getStampCardFromCCDictionary(CCDictionary* source, StampCard* out);
  // Four decoders of this group are spelled CCDicionary: place, chat, reward and appointment. The
  // spelling is part of the name that callers use, so copy it exactly.
  static void getPlaceInfoParamFromCCDicionary(CCDictionary* source, PlaceInfo* out);
  // Takes one chat dictionary and fills a MapChat, not the MapChatParam of the similarly named
  // method above.
  static void getMapChatParamFromCCDicionary(CCDictionary* source, MapChat* out);
  static void getAppointmentRewardFromCCDicionary(CCDictionary* source, AppointmentReward* out);
  static void getSchoolMapRewardFromCCDictionary(CCDictionary* source, SchoolMapReward* out);
  static void getMapAppointmentParamFromCCDicionary(CCDictionary* source, MapAppointment* out);
  // AppointmentMoney is separate from UserMoney, so decoding it does not touch the cached money
  // row and no copy here accepts it.
  static void getAppointmentMoneyFromCCDictionary(CCDictionary* source, AppointmentMoney* out);
  static void getMissionProgressFromCCDictionary(CCDictionary* source, MissionProgress* out);
  static void getNewArrivalsFromCCDictionary(CCDictionary* source, NewArrivals* out);
  static void getStampcardSelectFromCCDictionary(CCDictionary* source, StampcardSelect* out);

  // ---- event records of the home page and story replies, mini-room records of the gacha, shop and deck replies ----
  static void getGvgEventInfoFromCCDictionary(CCDictionary* source, GvgEventInfo* out);
  // EventAreaInfo is the summary used with home-page and story replies. The guild-battle group has
  // EventAreaDetail and two reply records for entering and listing areas.
  static void getEventAreaInfoFromCCDictionary(CCDictionary* source, EventAreaInfo* out);
  static void getDicegameEventInfoFromCCDictionary(CCDictionary* source, DicegameEventInfo* out);
  // Dice-game stories, character stories, memories-level stories and ranking-point stories each
  // have this single form and an array form below. The single form suits a nested dictionary, the
  // array form a reply that hands the list over by itself.
  static void getDicegameNovelFromCCDictionary(CCDictionary* source, DicegameNovel* out);
  static void getDicegameCharacterNovelFromCCDictionary(CCDictionary* source, DicegameCharacterNovel* out);
  static void getWishEventInfoFromCCDictionary(CCDictionary* source, WishEventInfo* out);
  static void getProduceMemoriesLevelNovelFromCCDictionary(CCDictionary* source, ProduceMemoriesLevelNovel* out);
  static void getProduceRankingPointNovelFromCCDictionary(CCDictionary* source, ProduceRankingPointNovel* out);
  // The money record pairs with copyUserMinivothMoneyParam. IUserMinivothMoney can also be decoded
  // directly in the mini-room group, so decide first whether the cached row's other fields must
  // survive; the copy leaves them alone.
  static void getMinivothMoney(CCDictionary* source, MinivothMoney* out);
  // A communication has no row copy of its own. It reaches the cached character through
  // copyUserMinivothCharacterParam, which reads it from inside the MinivothCharacter record.
  static void getMinivothCommunication(CCDictionary* source, MinivothCommunication* out);
  // Decode the whole character before copying, because the nested communication is part of what
  // the copy reads.
  static void getMinivothCharacter(CCDictionary* source, MinivothCharacter* out);
  static void getMinivothItem(CCDictionary* source, MinivothItem* out);
  static void getMinivothInterior(CCDictionary* source, MinivothInterior* out);
  static void getMinivothDeckRequestBeanFromCCDictionary(CCDictionary* source, MinivothDeckRequestBean* out);
  static void getMinivothGachaResultFromCCDictionary(CCDictionary* source, MinivothGachaResult* out);
  // The words are in a different order in the method and the record: ShopMinivothPurchaseResult
  // here, MinivothShopPurchaseResult as the type.
  static void getShopMinivothPurchaseResultFromCCDictionary(CCDictionary* source, MinivothShopPurchaseResult* out);

  // ---- lists that a reply hands over by themselves: each element decoded, in order ----
  static void getDeckInfoFromCCDictionary(CCArray* source, std::vector<DeckInfo>* out);
  // Ids are kept as text, so compare them as text. Under the string primitive's rule the number
  // 120 becomes "120", while a text id "007" stays "007" and does not equal "7". The source is an
  // array although the method name says CCDictionary.
  static void getSoldUserCardIdListFromCCDictionary(CCArray* source, std::vector<std::string>* out);
  // Used items are full records, unlike the used cards on the next line, which are ids alone.
  static void getUsedUserItemListFromCCDictionary(CCArray* source, std::vector<UsedUserItem>* out);
  static void getUsedUserCardIdListFromCCDictionary(CCArray* source, std::vector<std::string>* out);
  // The result follows the order of the array, so index 0 of the vector stands for the first
  // element the server sent. Code that shows results in sequence depends on that and should not
  // sort the vector in place.
  static void getBurstedUserCardFromCCDictionaryList(CCArray* source, std::vector<BurstedUserCard>* out);
  static void getBurstedUserCharacterFromCCDictionaryList(CCArray* source, std::vector<BurstedUserCharacter>* out);
  // This is the array form of getGachaResultItemFromCCDictionary, under a different base name.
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
  // Like the other copies, this takes the row first. It changes the fields both types name and
  // keeps the rest, so a cached row can carry extra data across a reply.
  static void copyUserMinivothMoneyParam(IUserMinivothMoney* row, const MinivothMoney* record);
  // The character's copy takes its running communication from the nested record.
  static void copyUserMinivothCharacterParam(IUserMinivothCharacter* row, const MinivothCharacter* record);
  // Items and interiors use plain one-record copies. The character's copy above them is the one
  // with a nested source.
  static void copyUserMinivothItemParam(IUserMinivothItem* row, const MinivothItem* record);
  static void copyUserMinivothInteriorParam(IUserMinivothInterior* row, const MinivothInterior* record);

  // ---- PvP records: top page, matching, battle replay, seasons, partner and PvP summaries ----
  static void getAPIPvpTopGetParamFromCCDictionary(CCDictionary* source, ApiPvpTopGetParam* out);
  // In this group the methods begin with APIPvp and the records with ApiPvp. A case-sensitive
  // search for one form misses the other.
  static void getAPIPvpTargetsMatchingParamFromCCDictionary(CCDictionary* source, ApiPvpTargetsMatchingParam* out);
  static void getPvpUserFromCCDictionary(CCDictionary* source, PvpUser* out);
  static void getPvpUserPromotionBattleFromCCDictionary(CCDictionary* source, PvpUserPromotionBattle* out);
  // Marks the event as set whenever it runs on a dictionary.
  static void getPvpUserEventFromCCDictionary(CCDictionary* source, PvpUserEvent* out);
  // PvpCard and PvpSubCard describe cards outside a battle. Inside the replay the matching records
  // are PvpBattleCard and PvpBattleSubCard, with decoders of their own below.
  static void getPvpCardFromCCDictionary(CCDictionary* source, PvpCard* out);
  static void getPvpSubCardFromCCDictionary(CCDictionary* source, PvpSubCard* out);
  static void getPvpTargetUserFromCCDictionary(CCDictionary* source, PvpTargetUser* out);
  static void getPvpExtraBattleInfoFromCCDictionary(CCDictionary* source, PvpExtraBattleInfo* out);
  // RankingInfo is decoded here as a PvP record, while the general ranking records, shared with
  // the wish event, are declared further down.
  static void getPvpRankingInfoFromCCDictionary(CCDictionary* source, PvpRankingInfo* out);
  static void getEventTopBoxInfoFromCCDictionary(CCDictionary* source, EventTopBoxInfo* out);
  static void getRegularBoxInfoFromCCDictionary(CCDictionary* source, RegularBoxInfo* out);
  static void getEventRecommendArticleInfoFromCCDictionary(CCDictionary* source, EventRecommendArticleInfo* out);
  // The execute reply is the outermost record of a PvP replay. Deck, cards and bonuses give the
  // line-up, and turns, actions and details give what happens in it, so a viewer reads the line-up
  // first and then walks the turns.
  static void getAPIPvpBattleExecuteParamFromCCDictionary(CCDictionary* source, ApiPvpBattleExecuteParam* out);
  // The method name has an extra Pv that the record, PvpBattleDeck, does not.
  static void getPvPvpBattleDeckFromCCDictionary(CCDictionary* source, PvpBattleDeck* out);
  static void getPvpBattleCardFromCCDictionary(CCDictionary* source, PvpBattleCard* out);
  static void getPvpCardBonusFromCCDictionary(CCDictionary* source, PvpCardBonus* out);
  static void getPvpBattleSubCardFromCCDictionary(CCDictionary* source, PvpBattleSubCard* out);
  static void getPvpBattleTurnFromCCDictionary(CCDictionary* source, PvpBattleTurn* out);
  static void getPvpBattleActionFromCCDictionary(CCDictionary* source, PvpBattleAction* out);
  static void getPvpBattleActionDetailFromCCDictionary(CCDictionary* source, PvpBattleActionDetail* out);
  // An added status and a recovered status are opposite events and have separate records, so
  // playback code can tell them apart by type instead of by a sign or a flag.
  static void getPvpAddStatusFromCCDictionary(CCDictionary* source, PvpAddStatus* out);
  static void getPvpRecoveredStatusFromCCDictionary(CCDictionary* source, PvpRecoveredStatus* out);
  static void getPvpBattleCooperationSkillActionFromCCDictionary(CCDictionary* source,
                                                                 PvpBattleCooperationSkillAction* out);
  // PvP rewards, event rewards, season rewards and rating-point rewards are four types. They
  // cannot be mixed in one vector without first converting them to a common form.
  static void getPvpRewardFromCCDictionary(CCDictionary* source, PvpReward* out);
  static void getPvpEventRewardFromCCDictionary(CCDictionary* source, PvpEventReward* out);
  static void getApiPvpSeasonStatusGetParamFromCCDictionary(CCDictionary* source, ApiPvpSeasonStatusGetParam* out);
  static void getAPIPvpSeasonRankingFromCCDictionary(CCDictionary* source, ApiPvpSeasonRankingParam* out);
  static void getPvpSeasonInfoFromCCDictionary(CCDictionary* source, PvpSeasonInfo* out);
  static void getSeasonPvpResultFromCCDictionary(CCDictionary* source, SeasonPvpResult* out);
  static void getPvpBoxMedalFromCCDictionary(CCDictionary* source, PvpBoxMedal* out);
  // The record is SeasonReward, without the Pvp of the method name.
  static void getPvpSeasonRewardFromCCDictionary(CCDictionary* source, SeasonReward* out);
  static void getRatingPointRewardFromCCDictionary(CCDictionary* source, RatingPointReward* out);
  // Season ranking users fill SeasonPvpRankingUser, while the next decoder fills the more general
  // RankingUser. A ranking screen has to use the type that matches its list.
  static void getPvpSeasonRankingUserFromCCDictionary(CCDictionary* source, SeasonPvpRankingUser* out);
  static void getRankingUserFromCCDictionary(CCDictionary* source, RankingUser* out);
  // Rank and deck of a PvP season are decoded directly into I-prefixed types, and no copy is
  // declared for them.
  static void getIUserSeasonPvpRankFromCCDictionary(CCDictionary* source, IUserSeasonPvpRank* out);
  static void getIUserSeasonPvpDeckFromCCDictionary(CCDictionary* source, IUserSeasonPvpDeck* out);
  // No dictionary gives an all-zero partner (not the missing values).
  static void getPartnerDetailFromCCDictionary(CCDictionary* source, PartnerDetail* out);
  // A rank or count read as an integer is -1 when the key is absent. PartnerDetail just above is
  // the exception for a missing dictionary, so a test for "nothing came" differs between the two:
  // a null source leaves UserPvp unchanged but zeroes the partner.
  static void getUserPvpFromCCDictionary(CCDictionary* source, UserPvp* out);
  // A poker hand's name as its number: "ONE_PAIR" 1 ... "ROYAL_STRAIGHT_FLASH" 9; any other text,
  // a differently cased one included, and no value give 0.
  static int getPokerHandTypeFormCCObject(CCObject* value);

  // ---- guild-battle records: status, support, oracle, members, event areas, the attack replay and histories ----
  static void getGvgAPIBattleStatusParamFromCCDictionary(CCDictionary* source, APIGvgBattleStatus* out);
  // Reply-level methods here start with getGvgAPI and their records with APIGvg. The parts inside
  // a reply use plain Gvg or unprefixed record names.
  static void getGvgAPISupportParamFromCCDictionary(CCDictionary* source, APIGvgSupportParam* out);
  static void getGvgAPIOracleParamFromCCDictionary(CCDictionary* source, APIGvgOracleParam* out);
  static void getGvgAPIGuildMemberParamFromCCDictionary(CCDictionary* source, APIGvgMemberParam* out);
  static void getApiEventAreaEntryParamFromCCDictionary(CCDictionary* source, ApiEventAreaEntryParam* out);
  static void getApiEventAreaListParamFromCCDictionary(CCDictionary* source, ApiEventAreaListParam* out);
  static void getEventAreaDetailFromCCDictionary(CCDictionary* source, EventAreaDetail* out);
  static void getGvgGuildStatusParamFromCCDictionary(CCDictionary* source, GvgGuildStatus* out);
  // CrystalBreakStatus, FeverStatus and BoxMedal lack the Gvg prefix of their methods. BoxMedal in
  // particular is not the PvpBoxMedal of the season records.
  static void getGvgCrystalBreakStatusParamFromCCDictionary(CCDictionary* source, CrystalBreakStatus* out);
  static void getGvgFeverStatusParamFromCCDictionary(CCDictionary* source, FeverStatus* out);
  static void getGvgBattleBaseStatusParamFromCCDictionary(CCDictionary* source, GvgBattleBaseStatus* out);
  static void getGvgBattleComboStatusFromCCDictionary(CCDictionary* source, GvgBattleComboStatus* out);
  static void getGvgBoxMedalParamFromCCDictionary(CCDictionary* source, BoxMedal* out);
  static void getGvgGuildMemberSupportDetailParamFromCCDictionary(CCDictionary* source, GuildMemberSupportDetail* out);
  // The battle reply opens the replay records. The status decoder at the top of the group fills
  // APIGvgBattleStatus, a different type from the GvgBattleStatus filled on the next line.
  static void getGvgAPIBattleParamFromCCDictionary(CCDictionary* source, APIGvgBattleParam* out);
  static void getGvgBattleStatusParamFromCCDictionary(CCDictionary* source, GvgBattleStatus* out);
  static void getGvgBattleDeckParamFromCCDictionary(CCDictionary* source, GvgBattleDeck* out);
  static void getGvgBattleCardParamFromCCDictionary(CCDictionary* source, GvgBattleCard* out);
  static void getGvgBattleCardBonusParamFromCCDictionary(CCDictionary* source, GvgBattleCardBonus* out);
  static void getGvgBattleSubCardParamFromCCDictionary(CCDictionary* source, GvgBattleSubCard* out);
  static void getGvgCardParamFromCCDictionary(CCDictionary* source, GvgCard* out);
  static void getGvgBattleTurnParamFromCCDictionary(CCDictionary* source, GvgBattleTurn* out);
  static void getGvgBattleActionParamFromCCDictionary(CCDictionary* source, GvgBattleAction* out);
  // Guild-battle details have their own type and decoder, so a raid or PvP detail dictionary must
  // not be passed here: keys it does not know would be dropped without a sign.
  static void getGvgBattleActionDetailFromCCDictionary(CCDictionary* source, GvgBattleActionDetail* out);
  static void getGvgAddStatusParamFromCCDictionary(CCDictionary* source, GvgAddStatus* out);
  static void getGvgRecoveredStatusParamFromCCDictionary(CCDictionary* source, GvgRecoveredStatus* out);
  static void getGvgBattleCooperationSkillActionParamFromCCDictionary(CCDictionary* source,
                                                                      GvgBattleCooperationSkillAction* out);
  static void getGvgBattleHistoryParamFromCCDictionary(CCDictionary* source, GvgBattleHistory* out);
  static void getGvgRecoveryHistoryParamFromCCDictionary(CCDictionary* source, GvgRecoveryHistory* out);
  static void getGvgAttackHistoryParamFromCCDictionary(CCDictionary* source, GvgAttackHistory* out);
  static void getGvgCryastalBreakHistoryParamFromCCDictionary(CCDictionary* source, GvgCrystalBreakHistory* out);
  static void getGvgJoinHistoryParamFromCCDictionary(CCDictionary* source, GvgJoinHistory* out);
  // Several history records differ by little in name. This one is the reply for a battle's
  // history, the list reply and the result reply have their own below, and GvgHistory and
  // GvgResultHistory are smaller records with separate decoders.
  static void getGvgAPIHistoryParamFromCCDictionary(CCDictionary* source, APIGvgHistoryParam* out);
  static void getGvgResultHistoryParamFromCCDictionary(CCDictionary* source, GvgResultHistory* out);
  static void getGvgAPIHistoryListParamFromCCDictionary(CCDictionary* source, APIGvgHistoryListParam* out);
  static void getGvgHistoryParamFromCCDictionary(CCDictionary* source, GvgHistory* out);
  // The ending is spelled CCDicitonary here, so searching for the record GvgPtRanking is the
  // reliable way to find it.
  static void getGvgPtRankingParamFromCCDicitonary(CCDictionary* source, GvgPtRanking* out);
  static void getGvgAPIGvgHistoryResultFromCCDictionary(CCDictionary* source, APIGvgHistoryResultParam* out);
  // The short-keyed turn-end action of a guild-battle turn.
  static void getGvgTurnEndActionFromCCDictionary(CCDictionary* source, TurnEndAction* out);

  // ---- dice-game records: board, throws, challenges, character stories and raise cards ----
  static void getApiDicegameMapGetFromCCDictionary(CCDictionary* source, ApiDicegameMapGet* out);
  // Throwing, starting a challenge and cancelling one are separate replies with separate records,
  // so the caller selects the decoder from the request it sent.
  static void getApiDicegameDiceThrowFromCCDictionary(CCDictionary* source, ApiDicegameDiceThrow* out);
  static void getApiDicegameChallengeExecFromCCDictionary(CCDictionary* source, ApiDicegameChallengeExec* out);
  static void getApiDicegameChallengeCancelFromCCDictionary(CCDictionary* source, ApiDicegameChallengeCancel* out);
  static void getApiDicegameRaiseCardTopFromCCDictionary(CCDictionary* source, ApiDicegameRaiseCardTop* out);
  static void getApiDicegameRaiseCardEnhanceFromCCDictionary(CCDictionary* source, ApiDicegameRaiseCardEnhance* out);
  // UserDicegame is the record used by the replies, while IUserDicegame further down is decoded on
  // its own. No copy between the two is declared here.
  static void getUserDicegameFromCCDictionary(CCDictionary* source, UserDicegame* out);
  static void getUserDicegameMassFromCCDictionary(CCDictionary* source, UserDicegameMass* out);
  static void getUserDicegameChallengeFromCCDictionary(CCDictionary* source, UserDicegameChallenge* out);
  static void getDicegameChallengeFromCCDictionary(CCDictionary* source, DicegameChallenge* out);
  // Three types concern dice-game character stories: this per-player record,
  // DicegameCharacterNovel from the event group, and the IUserDicegameNovel below. They are filled
  // by different decoders and cannot stand in for one another.
  static void getUserDicegameCharacterNovelFromCCDictionary(CCDictionary* source, UserDicegameCharacterNovel* out);
  static void getDicegameRewardFromCCDictionary(CCDictionary* source, DicegameReward* out);
  static void getDicegameRankPointCompRewardFromCCDictionary(CCDictionary* source, DicegameRankPointCompReward* out);
  static void getRaiseCardInfoFromCCDictionary(CCDictionary* source, RaiseCardInfo* out);
  static void getIUserDicegameFromCCDictionary(CCDictionary* source, IUserDicegame* out);
  static void getIUserDicegameNovelFromCCDictionary(CCDictionary* source, IUserDicegameNovel* out);
  static void getIUserRaiseCardFromCCDictionary(CCDictionary* source, IUserRaiseCard* out);
  // UserDice and UserRaise are small per-player records. IUserRaiseCard above describes a raised
  // card and is a separate type.
  static void getUserDiceFromCCDictionary(CCDictionary* source, UserDice* out);
  static void getUserRaiseFromCCDictionary(CCDictionary* source, UserRaise* out);

  // ---- casino records: poker, double-up, jackpots, excite mode and high scores ----
  static void getApiCasinoTopParamFromCCDictionary(CCDictionary* source, ApiCasinoTopParam* out);
  static void getApiCasinoPokerStartParamFromCCDictionary(CCDictionary* source, ApiCasinoPokerStartParam* out);
  // Where a hand arrives as a name, getPokerHandTypeFormCCObject turns it into a number. It gives
  // 0 for an absent value, unlike getIntFromCCObject, which gives -1, so a test for "no hand" has
  // to compare with 0.
  static void getApiCasinoPokerResultParamFromCCDictionary(CCDictionary* source, ApiCasinoPokerResultParam* out);
  static void getApiCasinoDoubleUpStartParamFromCCDictionary(CCDictionary* source, ApiCasinoDoubleUpStartParam* out);
  static void getApiCasinoDoubleUpEndParamFromCCDictionary(CCDictionary* source, ApiCasinoDoubleUpEndParam* out);
  static void getTrumpFromCCDictionary(CCDictionary* source, Trump* out);
  static void getCasinoJackPotInfoFromCCDictionary(CCDictionary* source, CasinoJackPotInfo* out);
  // The name ends in FormCCDictionary, as the poker-hand conversion ends in FormCCObject.
  static void getCasinoHighModeFormCCDictionary(CCDictionary* source, CasinoHighMode* out);
  static void getCasinoHighScoreFromCCDictionary(CCDictionary* source, CasinoHighScore* out);
  static void getCasinoDoubleUpInfoFromCCDictionary(CCDictionary* source, CasinoDoubleUpInfo* out);
  // The casino table is decoded straight into its I-prefixed type, without an intermediate record.
  static void getIUserCasinoTableFromCCDictionary(CCDictionary* source, IUserCasinoTable* out);

  // ---- wish-event records, the ranking records they share and the public player records ----
  static void getApiWishQuestPvpExecuteParamFromCCDictionary(CCDictionary* source, ApiWishQuestPvpExecuteParam* out);
  // The PvP bonus of the wish event is its own record and is not part of the PvP group's card
  // bonuses.
  static void getWishPvpBonusInfoFromCCDictionary(CCDictionary* source, WishPvpBonusInfo* out);
  static void getApiWishQuestGetParamFromCCDictionary(CCDictionary* source, ApiWishQuestGetParam* out);
  static void getApiWishQuestExecuteParamFromCCDictionary(CCDictionary* source, ApiWishQuestExecuteParam* out);
  static void getApiWishQuestTreasureExecuteParamFromCCDictionary(CCDictionary* source,
                                                                  ApiWishQuestTreasureExecuteParam* out);
  static void getApiWishRouletteGetParamFromCCDictionary(CCDictionary* source, ApiWishRouletteGetParam* out);
  static void getApiWishRouletteExecuteParamFromCCDictionary(CCDictionary* source, ApiWishRouletteExecuteParam* out);
  static void getApiWishChallengeGetParamFromCCDictionary(CCDictionary* source, ApiWishChallengeGetParam* out);
  static void getApiWishChallengeExecuteParamFromCCDictionary(CCDictionary* source, ApiWishChallengeExecuteParam* out);
  static void getApiWishBingoInfoGetParamFromCCDictionary(CCDictionary* source, ApiWishBingoInfoGetParam* out);
  static void getApiWishBingoSheetNextParamFromCCDictionary(CCDictionary* source, ApiWishBingoSheetNextParam* out);
  static void getApiWishGuildHistoryParamFromCCDictionary(CCDictionary* source, ApiWishGuildHistoryParam* out);
  static void getApiRoundResultHistoryParamFromCCDictionary(CCDictionary* source, ApiRoundResultHistoryParam* out);
  static void getApiRoundMemberParamFromCCDictionary(CCDictionary* source, ApiRoundMemberParam* out);
  static void getWishFeverInfoFromCCDictionary(CCDictionary* source, WishFeverInfo* out);
  // Bingo, roulette and guild progress have records of their own, so the wish replies above can be
  // built from the same parts. A changed key in one of these parts can affect several replies.
  static void getBingoInfoFromCCDictionary(CCDictionary* source, BingoInfo* out);
  static void getRouletteInfoFromCCDictionary(CCDictionary* source, RouletteInfo* out);
  static void getWishGuildBingoProgressFromCCDictionary(CCDictionary* source, WishGuildBingoProgress* out);
  // WishChallenge describes a challenge, while ExecutionWishChallenge below is the separate type
  // for one being carried out.
  static void getWishChallengeFromCCDictionary(CCDictionary* source, WishChallenge* out);
  static void getWishRouletteRewardFromCCDictionary(CCDictionary* source, WishRouletteReward* out);
  static void getWishGuildMemberHistoryFromCCDictionary(CCDictionary* source, WishGuildMemberHistory* out);
  static void getRoundResultHistoryFromCCDictionary(CCDictionary* source, RoundResultHistory* out);
  static void getRoundMemberHistoryFromCCDictionary(CCDictionary* source, RoundMemberHistory* out);
  static void getRankingGuildFromCCDictionary(CCDictionary* source, RankingGuild* out);
  static void getExecutionWishChallengeFromCCDictionary(CCDictionary* source, ExecutionWishChallenge* out);
  static void getRankingGuildResultFromCCDictionary(CCDictionary* source, RankingGuildResult* out);
  // Current, next and completed ranking rewards are three types. Their decoders share a shape but
  // not a record, so the compiler catches a mix-up of their `out` arguments.
  static void getRankingRewardFromCCDictionary(CCDictionary* source, RankingReward* out);
  static void getNextRankingRewardFromCCDictionary(CCDictionary* source, NextRankingReward* out);
  static void getCompRankingRewardFromCCDictionary(CCDictionary* source, CompRankingReward* out);
  static void getRankingFromCCDictionary(CCDictionary* source, Ranking* out);
  static void getActionUserBeanFromCCDictionary(CCDictionary* source, ActionUserBean* out);
  static void getUserDetailFromCCDictionary(CCDictionary* source, UserDetail* out);
  static void getOwnerUserFromCCDictionary(CCDictionary* source, OwnerUser* out);
  // The bingo challenge reply carries nothing: the record is left as it is.
  static void getApiWishBingoChallengeParamFromCCDictionary(CCDictionary* source, ApiWishBingoChallengeParam* out);

  // ---- mini-room records: room, decks, communications, board, sales, tutorial and resources ----
  static void getIUserMinivothMoney(CCDictionary* source, IUserMinivothMoney* out);
  // The mini-room rows can be filled in two ways. Decoding into the row, as here, fills it from
  // the reply directly, while decoding into MinivothInterior and then copying changes just the
  // fields both types name.
  static void getIUserMinivothInterior(CCDictionary* source, IUserMinivothInterior* out);
  static void getIUserMinivothItem(CCDictionary* source, IUserMinivothItem* out);
  static void getIUserMinivothCharacter(CCDictionary* source, IUserMinivothCharacter* out);
  static void getMinivothCharacterGimmick(CCDictionary* source, MinivothCharacterGimmick* out);
  static void getMinivothCharacterVoice(CCDictionary* source, MinivothCharacterVoice* out);
  static void getMinivothInteriorPosition(CCDictionary* source, MinivothInteriorPosition* out);
  // A deck item and the deck are separate records. The deck-edit request bean in the event group
  // is a third type, used with the deck replies.
  static void getMinivothDeckItem(CCDictionary* source, MinivothDeckItem* out);
  static void getMinivothDeck(CCDictionary* source, MinivothDeck* out);
  static void getCommunicationResult(CCDictionary* source, CommunicationResult* out);
  // The three resource sets are the parts, and the replies that follow are the wholes. The room
  // resource reply has no set decoder of its own in this class.
  static void getMinivothCharacterResourceSet(CCDictionary* source, MinivothCharacterResourceSet* out);
  static void getMinivothGimmickResourceSet(CCDictionary* source, MinivothGimmickResourceSet* out);
  static void getMinivothInteriorResourceSet(CCDictionary* source, MinivothInteriorResourceSet* out);
  static void getApiResponseMinivothResourceCharacterGetFromCCDictionary(CCDictionary* source,
                                                                         ApiResponseMinivothResourceCharacterGet* out);
  static void getApiResponseMinivothResourceGimmickGetFromCCDictionary(CCDictionary* source,
                                                                       ApiResponseMinivothResourceGimmickGet* out);
  static void getApiResponseMinivothResourceInteriorGetFromCCDictionary(CCDictionary* source,
                                                                        ApiResponseMinivothResourceInteriorGet* out);
  static void getApiResponseMinivothResourceRoomGetFromCCDictionary(CCDictionary* source,
                                                                    ApiResponseMinivothResourceRoomGet* out);
  static void getApiResponseVothRoomGetFromCCDictionary(CCDictionary* source, ApiResponseVothRoomGet* out);
  static void getApiResponseVothRoomVisitFromCCDictionary(CCDictionary* source, ApiResponseVothRoomVisit* out);
  static void getApiResponseVothRoomEditFromCCDictionary(CCDictionary* source, ApiResponseVothRoomEdit* out);
  static void getApiResponseDeckItemEditFromCCDictionary(CCDictionary* source, ApiResponseDeckItemEdit* out);
  static void getApiResponseMinivothCharacterListFromCCDictionary(CCDictionary* source,
                                                                  ApiResponseMinivothCharacterList* out);
  static void getApiResponseCommunicationClearFromCCDictionary(CCDictionary* source,
                                                               ApiResponseCommunicationClear* out);
  static void getApiMinivothTutorialCommunicationExecFromCCDictionary(CCDictionary* source,
                                                                      ApiMinivothTutorialCommunicationExec* out);
  static void getApiMinivothTutorialUpdateFromCCDictionary(CCDictionary* source, ApiMinivothTutorialUpdate* out);
  // Selling interiors and selling items give different records, although both belong to mini-room
  // sales.
  static void getApiMinivothInteriorSellFromCCDictionary(CCDictionary* source, ApiMinivothInteriorSell* out);
  static void getApiMinivothItemSellFromCCDictionary(CCDictionary* source, ApiMinivothItemSell* out);
  static void getApiMinivothBoardUpdateFromCCDictionary(CCDictionary* source, ApiMinivothBoardUpdate* out);

  // ---- election and produce-event records ----
  static void getApiElectionTopFromCCDictionary(CCDictionary* source, ApiElectionTop* out);
  // Top page, voting page and vote execution are separate replies. Vote counts read as integers
  // show -1 when absent, which is worth checking before they are added up.
  static void getApiElectionVotingTopFromCCDictionary(CCDictionary* source, ApiElectionVotingTop* out);
  static void getApiElectionVotingExecuteFromCCDictionary(CCDictionary* source, ApiElectionVotingExecute* out);
  static void getApiElectionDailyRankingPrefigureFromCCDictionary(CCDictionary* source,
                                                                  ApiElectionDailyRankingPrefigure* out);
  static void getAProduceEventGetParamFromCCDictionary(CCDictionary* source, AProduceEventGetParam* out);
  static void getVotedCharacterFromCCDictionary(CCDictionary* source, VotedCharacter* out);
  static void getCharacterRankingFromCCDictionary(CCDictionary* source, CharacterRanking* out);
  // The prefigure reply above and this inner record differ by the ApiElection prefix. Use this one
  // when the dictionary is the prefigure itself.
  static void getDailyRankingPrefigureFromCCDictionary(CCDictionary* source, DailyRankingPrefigure* out);
  static void getPrefigureResultFromCCDictionary(CCDictionary* source, PrefigureResult* out);
  static void getVotedUserFromCCDictionary(CCDictionary* source, VotedUser* out);
  static void getVoteRewardFromCCDictionary(CCDictionary* source, VoteReward* out);
  static void getProduceEventRewardFromCCDictionary(CCDictionary* source, ProduceEventReward* out);
  static void getAProduceEventCommunicationParamFromCCDictionary(CCDictionary* source,
                                                                 AProduceEventCommunicationParam* out);
  // A nested card, character, card-dictionary entry or gift the reply leaves out reads id 0, and so
  // does the gained card; the other fields of those records keep what they held.
  static void getAProduceEventExecuteParamFromCCDictionary(CCDictionary* source, AProduceEventExecuteParam* out);

  // ---- talk, message, like, SNS and profile-message records ----
  static void getIUserTalkFromCCDictionary(CCDictionary* source, IUserTalk* out);
  // Talk records of this group include replies and their parts. IUserTalk, the player's talk row,
  // is decoded directly above without a copy step.
  static void getApiTalkCreateGetParamFromCCDictionary(CCDictionary* source, ApiTalkCreateGetParam* out);
  static void getApiTalkFromCCDictionary(CCDictionary* source, ApiTalk* out);
  static void getApiTalkRoomGroupFavoriteParamFromCCDictionary(CCDictionary* source,
                                                               ApiTalkRoomGroupFavoriteParam* out);
  // Talk voices use TalkVoiceResource. The card voices of the story group use CardVoiceResource, a
  // separate type.
  static void getTalkVoiceResourceFromCCDictionary(CCDictionary* source, TalkVoiceResource* out);
  static void getApiApiTalkResourceVoiceGetParamFromCCDictionary(CCDictionary* source,
                                                                 ApiTalkResourceVoiceGetParam* out);
  static void getMessageFromCCDictionary(CCDictionary* source, Message* out);
  static void getMessageUserFromCCDictionary(CCDictionary* source, MessageUser* out);
  static void getMessageUserListGetFromCCDictionary(CCDictionary* source, MessageUserListGet* out);
  static void getMessageSendFromCCDictionary(CCDictionary* source, MessageSend* out);
  // The message list is one record filled from one dictionary. Message and MessageUser have their
  // own decoders for single entries.
  static void getMessageListGetFromCCDictionary(CCDictionary* source, MessageListGet* out);
  static void getLikeSendFromCCDictionary(CCDictionary* source, LikeSend* out);
  static void getLikeUserFromCCDictionary(CCDictionary* source, LikeUser* out);
  static void getLikeReceiveGetFromCCDictionary(CCDictionary* source, LikeReceiveGet* out);
  static void getSnsMessageFromCCDictionary(CCDictionary* source, SnsMessage* out);
  static void getApiSnsMessageShowFromCCDictionary(CCDictionary* source, ApiSnsMessageShow* out);
  static void getApiSnsTwitterPostFromCCDictionary(CCDictionary* source, ApiSnsTwitterPost* out);
  static void getAPIUserProfileMessageFromCCDictionary(CCDictionary* source, APIUserProfileMessage* out);

  // ---- guild records: top page, search, applications, invitations, members, roles and investment ----
  static void getIGuildFromCCDictionary(CCDictionary* source, IGuild* out);
  static void getGuildInfoFromCCDictionary(CCDictionary* source, GuildInfo* out);
  // Applications, invitations and the plain search all fill ApiGuildSearch through three different
  // decoders. The compiler accepts each of them for the same arguments, so the choice must follow
  // the request that was sent.
  static void getAPIGuildApplicationFromCCDictionary(CCDictionary* source, ApiGuildSearch* out);
  static void getAPIGuildInviteFromCCDictionary(CCDictionary* source, ApiGuildSearch* out);
  static void getAPIGuildSearchRankingGetParamFromCCDictionary(CCDictionary* source,
                                                               ApiGuildSearchRankingGetParam* out);
  static void getAPIGuildMemberApplicationRequestFromCCDictionary(CCDictionary* source,
                                                                  ApiGuildMemberApplicationRequest* out);
  static void getAPIGuildAppointmentFromCCDictionary(CCDictionary* source, ApiGuildAppointmentParam* out);
  static void getAPIGuildInvestFromCCDictionary(CCDictionary* source, ApiGuildInvestParam* out);
  // The member-delete reply below fills this same ApiGuildMemberGet type, so code that shows the
  // member list can take the result of either call.
  static void getAPIGuildMemberFromCCDictionary(CCDictionary* source, ApiGuildMemberGet* out);
  static void getAPIGuildMemberApplicationFromCCDictionary(CCDictionary* source, ApiGuildMemberApplicationGet* out);
  static void getAPIGuildMemberApplicationApproveFromCCDictionary(CCDictionary* source,
                                                                  ApiGuildMemberApplicationApprove* out);
  static void getAPIGuildMemberApplicationRejectFromCCDictionary(CCDictionary* source,
                                                                 ApiGuildMemberApplicationReject* out);
  static void getAPIGuildInviteSearchParamFromCCDictionary(CCDictionary* source, ApiGuildInviteSearchParam* out);
  static void getAPIGuildInviteRequestGetParamFromCCDictionary(CCDictionary* source,
                                                               ApiGuildInviteRequestGetParam* out);
  static void getGuildInviteFromCCDictionary(CCDictionary* source, GuildInvite* out);
  static void getGuildInviteAwaitFromCCDictionary(CCDictionary* source, GuildInviteAwait* out);
  // GuildRole and MGuildRole, decoded a few lines down, are distinct types despite their names.
  static void getGuildRoleFromCCDictionary(CCDictionary* source, GuildRole* out);
  static void getIGuildMemberFromCCDictionary(CCDictionary* source, IGuildMember* out);
  static void getIUserGuildJoinApplicationFromCCDictionary(CCDictionary* source, IUserGuildJoinApplication* out);
  static void getMGuildRoleFromCCDictionary(CCDictionary* source, MGuildRole* out);
  // Creating a guild yields a GuildInfo, the type that getGuildInfoFromCCDictionary fills and that
  // the recommendation list holds as its elements. The same display code can therefore serve all
  // three results.
  static void getAPIGuildCreateParamFromCCDictionary(CCDictionary* source, GuildInfo* out);
  static void getAPIGuildSearchParamFromCCDictionary(CCDictionary* source, ApiGuildSearch* out);
  // Deleting a member is decoded into the member-list record, not into a record of its own.
  static void getAPIGuildMemberDeleteFromCCDictionary(CCDictionary* source, ApiGuildMemberGet* out);
  static void getAPIGuildTopGetParamFromCCDictionary(CCDictionary* source, ApiGuildTopParam* out);
  static void getAPIGuildInviteAwaitGetParamFromCCDictionary(CCDictionary* source, ApiGuildInviteAwaitGetParam* out);
  // The two replies that are arrays: one record per dictionary, in order.
  static void getAPIGuildRecommendFromCCDictionary(CCArray* source, std::vector<GuildInfo>* out);
  // The source is an array despite the name, like the recommendation list above it.
  static void getAPIGuildMembersHistoryFromCCDictionary(CCArray* source, std::vector<GuildMemberHistory>* out);

  // ---- community-board and guild-board records ----
  static void getABbsTopicGetLongParamFromCCDictionary(CCDictionary* source, ABbsTopicGetLongParam* out);
  // The short and the long topic reply have different records, and the long one is declared just
  // above. A caller has to match the decoder to the request it made.
  static void getABbsTopicGetParamFromCCDictionary(CCDictionary* source, ABbsTopicGetParam* out);
  static void getABbsUserTopicCreateGetParamFromCCDictionary(CCDictionary* source, ABbsUserTopicCreateGetParam* out);
  static void getABbsUserTopicResponseGetParamFromCCDictionary(CCDictionary* source,
                                                               ABbsUserTopicResponseGetParam* out);
  static void getABbsTopicCreateParamFromCCDictionary(CCDictionary* source, ABbsTopicCreateParam* out);
  // Creating and deleting topics and responses use four separate reply records here, in contrast
  // with the guild board below.
  static void getABbsTopicDeleteParamFromCCDictionary(CCDictionary* source, ABbsTopicDeleteParam* out);
  static void getABbsResponseGetParamFromCCDictionary(CCDictionary* source, ABbsResponseGetParam* out);
  static void getABbsResponseCreateParamFromCCDictionary(CCDictionary* source, ABbsResponseCreateParam* out);
  static void getABbsResponseDeleteParamFromCCDictionary(CCDictionary* source, ABbsResponseDeleteParam* out);
  // On the guild board, creating and deleting share the ApiGuildBbs record, so the record's type
  // does not tell which action took place. Callers that need to know must keep track of it
  // themselves.
  static void getAPIGuildBbsCreate(CCDictionary* source, ApiGuildBbs* out);
  static void getAPIGuildBbsDelete(CCDictionary* source, ApiGuildBbs* out);
  // Single topics and responses are decoded directly into I-prefixed types. BbsLightTopic on the
  // last line is a separate topic record, not a base that these fill.
  static void getIBbsTopicFromCCDictionary(CCDictionary* source, IBbsTopic* out);
  static void getIBbsResponseFromCCDictionary(CCDictionary* source, IBbsResponse* out);
  static void getBbsLightTopicFromCCDictionary(CCDictionary* source, BbsLightTopic* out);
};

// The quest-card-reward copy, the one copy outside the class.
void copyUUserQuestCardRewardParam(TUserQuestCardReward* row, const UserQuestCardReward* record);

}  // namespace Work
