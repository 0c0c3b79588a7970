// @file The request generator: the JSON body of every server call, and the push-registration id and web-view URL it keeps.
#pragma once

#include <string>
#include <vector>

#include "Classes/network/ApiRequestBody.h"
#include "Classes/network/ApiRequestTypes.h"

// Turns typed arguments into the JSON text of server requests, through one shared object with a
// builder for each kind of request. A call starts at sharedApiGenerator(), enters a builder that
// collects its keys in a dictionary, and leaves through createCommonRequestForm(), which makes the
// text. Despite their names the builders hand back text; only the deck and card-protection helpers
// return a CCDictionary, because their result is an element of a larger list. The object also
// keeps two values between calls, the web-page base URL and the push-registration id, so these
// last as long as the instance does.
class CCArray;
class CCDictionary;
// These classes appear here only as pointers, so a forward declaration is enough and their headers
// stay out of every includer. They must stand outside Network: declared inside, they would name
// new types, and the pointers would no longer match the real classes.
class CCString;

namespace Network {

// One instance for the process. Every builder adds the common parameters first (unless noted)
// and then its own keys in a fixed order, and returns the formatted JSON text, valid until the
// end of the frame. Arrays handed in by the caller are written element by element as the
// caller filled them (a missing one as []); vectors are written as numbers or strings.
// Texts handed in as null are written as the empty string.
class ApiRequestGenerator {
 public:
  // The constructor is private, so outside code gets its object here. Fetch it again for each use
  // instead of storing the pointer, since a stored one would not follow a destroyInstance().
  static ApiRequestGenerator* sharedApiGenerator();
  // Forgets the instance; for tests.
  static void destroyInstance();
  // The std::string member cleans up after itself, but the raw CCString pointer does not, so
  // whatever reference the object holds on the registration id has to be given up here.
  ~ApiRequestGenerator();

  // The base URL of the server's product web pages, taken from accepted replies; empty until
  // the first. Only an https URL on the game host is taken; an empty or any other text keeps
  // the earlier one.
  const std::string& getWebViewUrl() const { return m_webViewUrl; }
  // getWebViewUrl() returns a reference to the stored string, so an accepted URL is at once
  // visible through references taken earlier. A caller that needs the old text must copy it before
  // calling this.
  void setWebViewUrl(const char* url);
  // The platform's push-registration id, asked of the platform while it is empty.
  const char* getRegistrationId() const;

  // The JSON text of a finished body (the last step of every builder).
  const char* createCommonRequestForm(CCDictionary* body);

  // ---- session, account and start-up ----
  const char* createRequestDictionaryForDefault();
  const char* createRequestDictionaryForGachaTop();
  const char* createRequestDictionaryForProduceEventTop();
  const char* createRequestDictionaryForVothRoomGet();
  // "userUuid" and "signature" come before the common parameters.
  const char* createRequestDictionaryForAuth(const char* uuid, const char* signature);
  // Takes nothing from the caller because the request describes the device itself: its block comes
  // from deviceInfo(), which the account-transfer body shares. A change to that block therefore
  // reaches both requests.
  const char* createRequestDictionaryForRegist();
  // "os" and "appVersion" alone, without the common parameters.
  const char* createRequestDictionaryForVersion();
  const char* createRequestDictionaryForAccountShift(int resultType);
  const char* createRequestDictionaryForCodeSend(const char* code);
  const char* createRequestDictionaryForDownloadWebView(bool randomFlag);
  const char* createRequestDictionaryForSelectLoginCard(int stampcardId, int selectRewardGroupId, int selectNo);
  const char* createRequestDictionaryForUserMyData(unsigned int targetUserId);
  const char* createRequestDictionaryForUserPartnerCard(const char* userCardId);
  const char* createRequestDictionaryForUserBehave(CCArray* dataList);
  const char* createRequestDictionaryForUserSettingUpdate(int settingType, const char* settingValue);
  // The last two arguments are both plain text, so the compiler can't notice when they are
  // swapped. A device without one of the codes can pass null, which goes out as "" with the key
  // still present.
  const char* createRequestDictionaryForGameStart2(int masterDataVersion, const char* deviceId,
                                                   const char* androidDeviceCode);
  const char* createRequestDictionaryForMasterDL(const char* masterName);
  // Image, music and ccbi versions, in that order. All three have the same type, so only the
  // position tells them apart. If only music has versions, passing (nullptr, music, nullptr) gives
  // a filled music list between two empty ones.
  const char* createRequestDictionaryForResouceDL(CCArray* imageVersionList, CCArray* musicVersionList,
                                                  CCArray* ccbiVersionList);
  // Overload picked purely by the argument count: one array means the school versions. It is not a
  // short form of the three-array call, so dropping two arguments there still compiles but builds
  // a different body.
  const char* createRequestDictionaryForResouceDL(CCArray* schoolVersionList);
  const char* createRequestDictionaryForNovelDL(int novelId);
  // The ids travel in a CCArray that the caller fills, and the elements go out in that order.
  // Unlike a std::vector<int>, the array does not fix the element type at compile time, so the
  // caller has to put in the right kind of object.
  const char* createRequestDictionaryForCharacterDL(CCArray* characterIdList);
  const char* createRequestDictionaryForCardDL(CCArray* cardIdList);
  const char* createRequestDictionaryForTutorialUpdate(unsigned int progressType);
  const char* createRequestDictionaryCharacterId(unsigned int characterId);
  // A null name is sent as an empty string and not left out, so check that there is a name before
  // calling.
  const char* createRequestDictionaryForSendName(const char* name);
  const char* createRequestDictionaryForInvite(int inviteCampaignId, const char* inviteCode);
  const char* createRequestDictionaryForGetInvite(int inviteCampaignId);
  const char* createRequestDictionaryForCouponInput(const char* couponCode);
  const char* createRequestDictionaryForUserMessageUpdate(const char* profileMessage);
  const char* createRequestDictionaryForBadge(int badgeId);
  // Year first, then month: April 2001 is (2001, 4). Both are int, so the reversed call (4, 2001)
  // compiles as well.
  const char* createRequestDictionaryForPurchaseAgeAuthorize(int birthYear, int birthMonth);

  // ---- cards and decks ----
  // One deck of a deck update; no common parameters.
  CCDictionary* createRequestDictionaryForDeckCardList(const char* name, bool activeFlg, CCArray* mainUserCardIdList,
                                                       CCArray* subUserCardIdList, CCArray* supportUserCardIdList);
  // Second step of a deck update. Build each deck with createRequestDictionaryForDeckCardList(),
  // gather the dictionaries in a CCArray and pass that here. The common parameters are added once,
  // at this outer level, which is why the single decks go without them; two decks give one set of
  // common parameters and a list of two entries.
  const char* createRequestDictionaryForDeckUpdate(int useType, CCArray* deckList);
  // Null when the base card is missing or both material lists are; a missing one is [].
  const char* createRequestDictionaryForCardEnhance(const char* baseUserCardId, CCArray* materialUserCardIdList,
                                                    CCArray* materialUserItemList);
  // Same base card and material lists as the enhance request, plus the limit-break card id at the
  // end. A material list that isn't used may be null and is then written as [].
  const char* createRequestDictionaryForCardLimitBreak(const char* baseUserCardId, CCArray* materialUserCardIdList,
                                                       CCArray* materialUserItemList, int limitBreakCardId);
  const char* createRequestDictionaryForUserCardSell(CCArray* sellUserCardIdList);
  // One card of a protection update; no common parameters.
  CCDictionary* createRequestDictionaryForProtectCard(const char* userCardId, bool protectionFlg);
  // Expects the dictionaries made by createRequestDictionaryForProtectCard(), one for each card.
  // Since each entry has its own flag, one request can protect some cards and free others.
  const char* createRequestDictionaryForProtectCardList(CCArray* targetUserCardList);
  const char* createRequestDictionaryForKizunaBurst(CCArray* kizunaBurstUserCardIdList);
  const char* createRequestDictionaryForPresent(const char* baseUserCardId, CCArray* materialUserItemList);
  const char* createRequestDictionaryForEpisodeNode(int cardId, int limitBreakCount);
  const char* createRequestDictionaryForVoiceResource(int characterId, int voiceGroupType);
  // List form of the request above, with one voice group for all the characters. Ids {3, 8} with
  // group 2 give the list [3,8] and a single group value of 2; different groups need separate
  // calls.
  const char* createRequestDictionaryForVoiceResource2(const std::vector<int>& characterIdList, int voiceGroupType);
  const char* createRequestDictionaryForAlbumBonusRewardReceive(int dictionaryRewardType, int cardDictionaryRewardId,
                                                                int cardBelovedRewardId);
  // User card ids are text in these signatures, whereas a plain cardId is an int. The two are
  // different ids and must not be converted into each other: {"12", "15"} is written as
  // ["12","15"], with quotes.
  const char* createRequestDictionaryForWarehousePut(const std::vector<std::string>& userCardIds);
  // Mirrors the put request and takes the same kind of ids, so one selection of cards can be moved
  // either way without converting it.
  const char* createRequestDictionaryForWarehouseTake(const std::vector<std::string>& userCardIds);

  // ---- shop, gacha and gifts ----
  const char* createRequestDictionaryForShopPurchase(unsigned int shopType, unsigned int shopArticleId,
                                                     unsigned int count);
  const char* createRequestDictionaryForShopProductList(unsigned int shopType);
  // "mixerUserCardIdList" only when a vector is given (an empty one gives []).
  const char* createRequestDictionaryForGachaDraw(const char* gachaMachineId, const char* drawCount,
                                                  const std::vector<std::string>* mixerUserCardIdList);
  const char* createRequestDictionaryForGachaMixerCardList(int gachaId);
  // The machine id is an int here but text in the draw request, so a caller that uses both has to
  // convert it. Any of the five arrays may be null, for example when a draw had no bonus, and goes
  // out as []. They share one type, so keep to the order of the parameters.
  const char* createRequestDictionaryForGachaResult(int gachaMachineId, CCArray* resultList, CCArray* bonusList,
                                                    CCArray* minivothGachaResultList,
                                                    CCArray* minivothGachaBonusResultList, CCArray* pointRewardList);
  const char* createRequestDictionaryForCostumeBoxDraw(int costumeBoxId, int drawCount);
  const char* createRequestDictionaryForUseritemUse(unsigned int itemId, unsigned int useCount);
  // Has its own name instead of being an overload of the plain item use, because two further ids,
  // event and novel, go with the item and its count. All four are unsigned int, so their order is
  // the only guard against a mix-up.
  const char* createRequestDictionaryForUseritemUseNovel(unsigned int itemId, unsigned int count, unsigned int eventId,
                                                         unsigned int novelId);
  const char* createRequestDictionaryForGiftOffset(unsigned int offset);
  // giftTabGroupType is one of the kGiftTab constants declared at the end of the public part. A
  // null id list is sent as [], which still makes a complete request, so test for an empty
  // selection before calling.
  const char* createRequestDictionaryForGiftReceive(CCArray* userGiftIdList, int giftTabGroupType,
                                                    int giftSortOrderType);
  const char* createRequestDictionaryForGiftAll(unsigned int offset);
  // The only one of the offset-based gift lists here that takes a sort order; the others leave the
  // caller no choice of order.
  const char* createRequestDictionaryForGiftOnlyCard(unsigned int offset, int giftSortOrderType);
  const char* createRequestDictionaryForGiftExceptCard(unsigned int offset);

  // ---- quests, school map, PvP ----
  const char* createRequestDictionaryForPvpTargetLoad(int pvpBattleType);
  const char* createRequestDictionaryForPvpBattleExecute(int targetUserId, int pvpBattleType, bool isEventFullForce);
  const char* createRequestDictionaryForQuestResouce(unsigned int chapterId, unsigned int chapterType);
  const char* createRequestDictionaryForQuestExecute(unsigned int chapterId, unsigned int chapterType,
                                                     unsigned int questAreaId);
  const char* createRequestDictionaryForSchoolStatus(unsigned int mapId);
  const char* createRequestDictionaryForSchoolUpDate(unsigned int missionType, unsigned int missionId);
  const char* createRequestDictionaryForMapChat(int chatId);
  const char* createRequestDictionaryForMapAppointmentAccept(int chatId, int appointmentTimeId);

  // ---- produce event, community board, messages ----
  const char* createRequestDictionaryForProduceEventGet(int eventId, int produceQuestId);
  const char* createRequestDictionaryForProduceEventExecute(int eventId, int produceQuestId);
  const char* createRequestDictionaryForProduceEventCommunication(int eventId, int produceQuestId,
                                                                  int produceItemType);
  // The comment is described by three values: its type, its text and a data id. All three are
  // always passed, so a comment without text may give null, which is sent as "".
  const char* createRequestDictionaryForBbsTopicCreate(unsigned int topicType, const char* title,
                                                       unsigned int commentType, const char* comment,
                                                       unsigned int commentDataId);
  const char* createRequestDictionaryForBbsTopicDelete(const char* bbsTopicId);
  const char* createRequestDictionaryForBbsTopicGet(unsigned int topicType, unsigned int offset);
  const char* createRequestDictionaryForBbsTopicGetLong(unsigned int topicType);
  // Takes the same comment triple as the creation of a topic. The topic is named by its text id
  // here, not by the topicType number used for listing topics.
  const char* createRequestDictionaryForBbsResponseCreate(const char* bbsTopicId, unsigned int commentType,
                                                          const char* comment, unsigned int commentDataId);
  const char* createRequestDictionaryForBbsResponseDelete(const char* bbsTopicId, const char* bbsResponseId);
  const char* createRequestDictionaryForBbsResponseGet(const char* bbsTopicId, unsigned int offset);
  const char* createRequestDictionaryForBbsUserTopicResponseGet(unsigned int topicType, unsigned int offset);
  const char* createRequestDictionaryForBbsUserTopicCreateGet(unsigned int topicType, unsigned int offset);
  const char* createRequestDictionaryForLikeSend(int targetUserId);
  const char* createRequestDictionaryForMessageSend(int targetUserId, const char* messageBody);
  // Named after its contents and not after one server call, so it fits any request that needs just
  // a user and a list position. A change to its keys affects every caller that shares it.
  const char* createRequestDictionaryForTargetIdAndOffset(int targetUserId, int offset);
  const char* createRequestDictionaryForOffset(int offset);

  // ---- guilds and guild battles ----
  const char* createRequestDictionaryForGuildTopGet(const char* guildId);
  const char* createRequestDictionaryForGuildIdUserId(const char* guildId, int targetUserId);
  const char* createRequestDictionaryForGuildMemberGet(const char* guildId, int offset);
  const char* createRequestDictionaryForGuildCreate(const char* name, int policyType, const char* comment,
                                                    bool autoApproveFlg);
  // Takes the whole set of guild settings and not just the changed ones. Null for name or comment
  // does not mean "unchanged", since it is written as an empty string; to alter only the policy,
  // pass the current name, comment and approval flag along with it.
  const char* createRequestDictionaryForGuildUpdate(const char* guildId, const char* name, int policyType,
                                                    const char* comment, bool autoApproveFlg);
  // autoApproveFlg is an int here, though creating and updating a guild use a bool. A search can
  // therefore carry a value besides 0 and 1; changing the type to bool would turn every such value
  // into 1.
  const char* createRequestDictionaryForGuildSearch(const char* name, int policyType, int autoApproveFlg,
                                                    int avgStrength, int offset);
  const char* createRequestDictionaryForGuildBbsCreate(const char* guildId, int commentType, const char* comment,
                                                       int commentDataId);
  const char* createRequestDictionaryForGuildBbsDelete(const char* guildId, const char* bbsResponseId);
  const char* createRequestDictionaryForTargetGuildId(const char* targetGuildId);
  const char* createRequestDictionaryForGuildInvest(const char* guildId, int fund);
  const char* createRequestDictionaryForGuildAppointment(const char* guildId, int targetUserId, int targetGuildRoleId);
  const char* createRequestDictionaryForGuildInviteAwaitPut(int policyType, int experienceType, const char* comment);
  const char* createRequestDictionaryForGuildInviteSearch(const char* name, int policyType, int experienceType,
                                                          int offset);
  const char* createRequestDictionaryForGuildInviteRequestGet(int offset);
  // The offset comes first here, while most of the paged builders take it last. Both values are
  // int, so a call copied from a neighbour can swap them unnoticed.
  const char* createRequestDictionaryForGuildSearchRankingGet(int offset, int gradeId);
  const char* createRequestDictionaryForGvgMachingId(unsigned int gvgMachingId);
  const char* createRequestDictionaryForGvgBattleType(int actionType);
  const char* createRequestDictionaryForGvgbattleStatus(const char* gvgBattleHistoryDate, bool gvgBaseInfoFlg);
  const char* createRequestDictionaryForGvgMemberList(int guildType);
  const char* createRequestDictionaryForGvgSupport(unsigned int supportUserId);
  const char* createRequestDictionaryForEventEntryArea(int eventId, int gradeId, int areaId);
  const char* createRequestDictionaryForEventAreaDetail(int eventId, int gradeId);

  // ---- raids ----
  const char* createRequestDictionaryForEventId(int eventId);
  const char* createRequestDictionaryForRaidEventTop(int totalFighting, int totalOffense, int totalDefense);
  // The three totals of the ordinary raid top come first, followed by one fighting total each for
  // lily, rose and sun. With six ints in a row, check new calls against this order.
  const char* createRequestDictionaryForRaidReverseEventTop(int totalFighting, int totalOffense, int totalDefense,
                                                            int lilyTotalFighting, int roseTotalFighting,
                                                            int sunTotalFighting);
  const char* createRequestDictionaryForRaidQuest(int eventId, int raidQuestId);
  const char* createRequestDictionaryForRaidBossAdvance(int eventId, int raidBattleId);
  // The attack type is text, unlike the numeric types of the other raid requests. Main and
  // support-side sub cards are separate lists; a null one is sent as [], so an attack without sub
  // cards needs no dummy array.
  const char* createRequestDictionaryForRaidBossExecute(int eventId, int raidBattleId, const char* attackType,
                                                        CCArray* mainUserCardIdList, CCArray* subUserCardIdList);
  const char* createRequestDictionaryForReliefrequestSend(int eventId, int raidBattleId, int raidReliefType);
  const char* createRequestDictionaryForRaidHistoryDetail(int raidBattleId);

  // ---- talk ----
  const char* createRequestDictionaryForTalkSync(int talkRoomId, CCArray* iuserTalkList);
  const char* createRequestDictionaryForCharacterBeloved(CCArray* characterIdList);
  const char* createRequestDictionaryForTalkRoomGroupFavorite(int talkRoomGroupId, bool favoriteFlg);
  const char* createRequestDictionaryForTalkResourceVoiceGet(int talkRoomId, int talkId);
  // One version number covers the whole list of rooms. Rooms {4, 9} with version 2 are sent as
  // [4,9] beside a single 2, so rooms at different versions need separate requests.
  const char* createRequestDictionaryForTalkCreateGet(const std::vector<int>& talkRoomIdList, int version);

  // ---- casino, election, SNS, dice game ----
  const char* createRequestDictionaryForCasinoPokerStart(int casinoGameTableId, int doubleupType);
  // The text is complete when the call returns, so the vector can be a temporary. The table id
  // must be the one the round was started with, as the generator keeps no game state that could
  // supply it.
  const char* createRequestDictionaryForCasinoPokerResult(int casinoGameTableId, const std::vector<CasinoCard>& cards);
  // "baseCard" only for a real card (suit 1 to 4, number 1 to 13).
  const char* createRequestDictionaryForCasinoDoubleUpStart(int gameType, int casinoGameTableId,
                                                            const CasinoCard& baseCard);
  const char* createRequestDictionaryForCasinoDoubleUpEnd(int gameType, int casinoGameTableId);
  const char* createRequestDictionaryForElectionVotingExecute(int characterId, int voteCount);
  const char* createRequestDictionaryForElectionDailyRankingPrefigure(
      const std::vector<ElectionRankingPrefigure>& prefigures);
  const char* createRequestDictionaryForSnsMessageShow(int campaignType, int characterId);
  const char* createRequestDictionaryForSnsTwitterPost(int snsCampaignId, int characterId, const char* message,
                                                       int elapsedDays);
  const char* createRequestDictionaryForDicegameMapGet(int eventId);
  const char* createRequestDictionaryForDicegameDiceThrow(int eventId, int diceId);
  const char* createRequestDictionaryForDicegameChallengeExec(int eventId, int type, int subParam);
  const char* createRequestDictionaryForDicegameChallengeCancel(int eventId, int type);
  // Takes its values as one struct, so a new value for this request is added to RaiseCardEnhance
  // and to the builder's body while this signature stays the same.
  const char* createRequestDictionaryForDicagameRaiseCardEnhance(const RaiseCardEnhance& card);

  // ---- mini room ----
  const char* createRequestDictionaryForVothRoomVisit(int targetUserId);
  const char* createRequestDictionaryForVothRoomEdit(const std::vector<MinivothInteriorPlacement>& interiors);
  const char* createRequestDictionaryForVothResourceRoomGet(const std::vector<int>& roomVersionList);
  const char* createRequestDictionaryForVothResourceInteriorGet(const std::vector<int>& minivothInteriorIdList);
  const char* createRequestDictionaryForVothResourceGimmickGet(const std::vector<int>& minivothGimmickIdList);
  const char* createRequestDictionaryForVothResourceCharacterGet(const std::vector<int>& minivothCharacterIdList);
  // The deck's items and its characters are edited by separate requests. This one names its deck
  // with deckNo; the character edit has no such argument, so there any deck number has to come
  // from the entries themselves.
  const char* createRequestDictionaryForVothDeckItemEdit(int deckNo, const std::vector<MinivothDeckItem>& items);
  const char* createRequestDictionaryForVothDeckCharacterEdit(const std::vector<MinivothDeckCharacter>& entries);
  const char* createRequestDictionaryForVothCommunicationExec(int minivothCharacterId, int minivothCommunicationId);
  const char* createRequestDictionaryForVothCommunicationClear(const std::vector<int>& minivothCharacterIdList);
  const char* createRequestDictionaryForVothCommunicationCancel(int minivothCharacterId);
  // The board is identified by character and board number together, as in the check request, so
  // pass the same pair to both. Stone numbers go out in the order of the vector: {5, 2} becomes
  // [5,2], not sorted.
  const char* createRequestDictionaryForVothBoardUpdate(int minivothCharacterId, int boardNumber,
                                                        const std::vector<int>& stoneNumberList);
  const char* createRequestDictionaryForVothBoardCheck(int minivothCharacterId, int boardNumber);
  const char* createRequestDictionaryForVothItemSell(const std::vector<std::string>& userMinivothItemIds);
  const char* createRequestDictionaryForVothInteriorSell(const std::vector<std::string>& userMinivothInteriorIds);
  const char* createRequestDictionaryForVothTutorialUpdate(int progressType);
  // Carries in one body what the ordinary communication and the tutorial update send separately:
  // the character and communication ids, and the tutorial progress.
  const char* createRequestDictionaryForVothTutorialCommunicationExec(int minivothCharacterId,
                                                                      int minivothCommunicationId, int progressType);

  // ---- wish events ----
  const char* createRequestDictionaryForWishQuestGet(int eventId);
  const char* createRequestDictionaryForWishQuestExecute(int eventId);
  const char* createRequestDictionaryForWishQuestTreasureExecute(int eventId, int wishTreasureExecuteType);
  const char* createRequestDictionaryForWishChallengeGet(int eventId);
  const char* createRequestDictionaryForWishChallengeExecution(int eventId,
                                                               const std::vector<WishChallengeExecution>& challenges);
  const char* createRequestDictionaryForWishGuildHistory(int eventId, int offset);
  const char* createRequestDictionaryForWishRouletteGet(int eventId);
  const char* createRequestDictionaryForWishRouletteExecute(int eventId, int selectedNumber);
  // Besides the opponent, the body carries the items used up by the fight. The list is passed by
  // reference and can't be null, so a fight that uses no items passes an empty vector.
  const char* createRequestDictionaryForWishQuestPvpExecute(int eventId, int targetUserId, int wishPvpExecuteType,
                                                            const std::vector<ConsumedItem>& consumedItems);
  const char* createRequestDictionaryForRoundResuleHistory(int eventId);
  const char* createRequestDictionaryForRoundMember(int eventId);
  const char* createRequestDictionaryForWishBingoSheetNext(int eventId);
  const char* createRequestDictionaryForWishBingoInfoGet(int eventId);

  // The gift-list tab groups the server knows.
  static constexpr int kGiftTabAll = 1;
  // These numbers are part of the exchange with the server, so they must not be renumbered or
  // reordered on the client alone.
  static constexpr int kGiftTabExceptCard = 2;
  static constexpr int kGiftTabCard = 3;

 private:
  ApiRequestGenerator();

  // Asks the platform for the push-registration id when none is kept, and writes a new one to
  // the user defaults.
  void refreshRegistrationIdIfEmpty();
  // The device block of the registration and account-transfer bodies.
  ApiRequestBody deviceInfo();

  // Only declared here; the one definition belongs in a source file. As a raw pointer it does not
  // destroy the object when the process ends, so nothing should depend on the destructor running
  // at exit.
  static ApiRequestGenerator* s_instance;

  // Starts empty and is meant to change through setWebViewUrl() alone, because the https and host
  // test sits there; a direct assignment would skip it.
  std::string m_webViewUrl;
  // Null until an id has been obtained, so test the pointer before reading its text. The object is
  // kept far longer than a frame, unlike the returned JSON texts, so the generator needs its own
  // reference to it and must give that up when the id is replaced.
  CCString* m_registrationId { nullptr };
};

}  // namespace Network
