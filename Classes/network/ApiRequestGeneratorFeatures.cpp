// @file The request bodies of the feature calls, from quests and PvP to the mini room and wish events.
#include "Classes/network/ApiRequestGenerator.h"

namespace Network {

namespace {

ApiRequestBody common() { return ApiRequestBody::withCommonParameters(); }

ApiRequestBody cardBody(const CasinoCard& card) {
  ApiRequestBody body;
  body.number("suit", card.suit).number("no", card.no);
  return body;
}

bool isPlayingCard(const CasinoCard& card) { return card.suit >= 1 && card.suit <= 4 && card.no >= 1 && card.no <= 13; }

}  // namespace

// ---- quests, school map, PvP ----

const char* ApiRequestGenerator::createRequestDictionaryForPvpTargetLoad(int pvpBattleType) {
  return common().number("pvpBattleType", pvpBattleType).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForPvpBattleExecute(int targetUserId, int pvpBattleType,
                                                                            bool isEventFullForce) {
  // The full-force flag goes only when it is set.
  ApiRequestBody body = common();
  body.number("targetUserId", targetUserId).number("pvpBattleType", pvpBattleType);
  if (isEventFullForce) body.flag("isEventFullForce", true);
  return body.json();
}

const char* ApiRequestGenerator::createRequestDictionaryForQuestResouce(unsigned int chapterId,
                                                                        unsigned int chapterType) {
  // The chapter type goes only with a non-zero type.
  ApiRequestBody body = common();
  body.number("chapterId", chapterId);
  if (chapterType != 0) body.number("chapterType", chapterType);
  return body.json();
}

const char* ApiRequestGenerator::createRequestDictionaryForQuestExecute(unsigned int chapterId,
                                                                        unsigned int chapterType,
                                                                        unsigned int questAreaId) {
  return common()
      .number("chapterId", chapterId)
      .number("chapterType", chapterType)
      .number("questAreaId", questAreaId)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForSchoolStatus(unsigned int mapId) {
  return common().number("mapId", mapId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForSchoolUpDate(unsigned int missionType,
                                                                        unsigned int missionId) {
  return common().number("missionType", missionType).number("missionId", missionId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForMapChat(int chatId) {
  return common().number("chatId", chatId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForMapAppointmentAccept(int chatId, int appointmentTimeId) {
  return common().number("chatId", chatId).number("appointmentTimeId", appointmentTimeId).json();
}

// ---- produce event, community board, messages ----

const char* ApiRequestGenerator::createRequestDictionaryForProduceEventGet(int eventId, int produceQuestId) {
  return common().numberText("eventId", eventId).numberText("produceQuestId", produceQuestId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForProduceEventExecute(int eventId, int produceQuestId) {
  return common().numberText("eventId", eventId).numberText("produceQuestId", produceQuestId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForProduceEventCommunication(int eventId, int produceQuestId,
                                                                                     int produceItemType) {
  return common()
      .numberText("eventId", eventId)
      .numberText("produceQuestId", produceQuestId)
      .numberText("produceItemType", produceItemType)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForBbsTopicCreate(unsigned int topicType, const char* title,
                                                                          unsigned int commentType,
                                                                          const char* comment,
                                                                          unsigned int commentDataId) {
  return common()
      .number("topicType", topicType)
      .text("title", title)
      .number("commentType", commentType)
      .text("comment", comment)
      .number("commentDataId", commentDataId)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForBbsTopicDelete(const char* bbsTopicId) {
  return common().text("bbsTopicId", bbsTopicId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForBbsTopicGet(unsigned int topicType, unsigned int offset) {
  return common().number("topicType", topicType).number("offset", offset).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForBbsTopicGetLong(unsigned int topicType) {
  return common().number("topicType", topicType).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForBbsResponseCreate(const char* bbsTopicId,
                                                                             unsigned int commentType,
                                                                             const char* comment,
                                                                             unsigned int commentDataId) {
  return common()
      .text("bbsTopicId", bbsTopicId)
      .number("commentType", commentType)
      .text("comment", comment)
      .number("commentDataId", commentDataId)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForBbsResponseDelete(const char* bbsTopicId,
                                                                             const char* bbsResponseId) {
  return common().text("bbsTopicId", bbsTopicId).text("bbsResponseId", bbsResponseId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForBbsResponseGet(const char* bbsTopicId, unsigned int offset) {
  return common().text("bbsTopicId", bbsTopicId).number("offset", offset).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForBbsUserTopicResponseGet(unsigned int topicType,
                                                                                   unsigned int offset) {
  return common().number("topicType", topicType).number("offset", offset).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForBbsUserTopicCreateGet(unsigned int topicType,
                                                                                 unsigned int offset) {
  return common().number("topicType", topicType).number("offset", offset).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForLikeSend(int targetUserId) {
  return common().number("targetUserId", targetUserId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForMessageSend(int targetUserId, const char* messageBody) {
  return common().number("targetUserId", targetUserId).text("messageBody", messageBody).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForTargetIdAndOffset(int targetUserId, int offset) {
  return common().number("offset", offset).number("targetUserId", targetUserId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForOffset(int offset) {
  return common().number("offset", offset).json();
}

// ---- guilds and guild battles ----

const char* ApiRequestGenerator::createRequestDictionaryForGuildTopGet(const char* guildId) {
  return common().text("guildId", guildId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGuildIdUserId(const char* guildId, int targetUserId) {
  return common().text("guildId", guildId).number("targetUserId", targetUserId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGuildMemberGet(const char* guildId, int offset) {
  return common().text("guildId", guildId).number("offset", offset).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGuildCreate(const char* name, int policyType,
                                                                       const char* comment, bool autoApproveFlg) {
  return common()
      .text("name", name)
      .number("policyType", policyType)
      .text("comment", comment)
      .flag("autoApproveFlg", autoApproveFlg)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGuildUpdate(const char* guildId, const char* name,
                                                                       int policyType, const char* comment,
                                                                       bool autoApproveFlg) {
  return common()
      .text("guildId", guildId)
      .text("name", name)
      .number("policyType", policyType)
      .text("comment", comment)
      .flag("autoApproveFlg", autoApproveFlg)
      .json();
}

// Only the conditions set are written: an empty name, a policy or approval of -1 and a
// strength of 0 mean any.
const char* ApiRequestGenerator::createRequestDictionaryForGuildSearch(const char* name, int policyType,
                                                                       int autoApproveFlg, int avgStrength,
                                                                       int offset) {
  ApiRequestBody body = common();
  if (name && *name) body.text("name", name);
  if (policyType != -1) body.number("policyType", policyType);
  if (autoApproveFlg != -1) body.flag("autoApproveFlg", autoApproveFlg != 0);
  if (avgStrength > 0) body.number("avgStrength", avgStrength);
  return body.number("offset", offset).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGuildBbsCreate(const char* guildId, int commentType,
                                                                          const char* comment, int commentDataId) {
  return common()
      .text("guildId", guildId)
      .number("commentType", commentType)
      .text("comment", comment)
      .number("commentDataId", commentDataId)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGuildBbsDelete(const char* guildId,
                                                                          const char* bbsResponseId) {
  return common().text("guildId", guildId).text("bbsResponseId", bbsResponseId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForTargetGuildId(const char* targetGuildId) {
  return common().text("targetGuildId", targetGuildId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGuildInvest(const char* guildId, int fund) {
  return common().text("guildId", guildId).number("fund", fund).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGuildAppointment(const char* guildId, int targetUserId,
                                                                            int targetGuildRoleId) {
  return common()
      .text("guildId", guildId)
      .number("targetUserId", targetUserId)
      .number("targetGuildRoleId", targetGuildRoleId)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGuildInviteAwaitPut(int policyType, int experienceType,
                                                                               const char* comment) {
  return common()
      .number("policyType", policyType)
      .number("experienceType", experienceType)
      .text("comment", comment)
      .json();
}

// As the guild search: an empty name and a type of -1 mean any.
const char* ApiRequestGenerator::createRequestDictionaryForGuildInviteSearch(const char* name, int policyType,
                                                                             int experienceType, int offset) {
  ApiRequestBody body = common();
  if (name && *name) body.text("name", name);
  if (policyType != -1) body.number("policyType", policyType);
  if (experienceType != -1) body.number("experienceType", experienceType);
  return body.number("offset", offset).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGuildInviteRequestGet(int offset) {
  return common().number("offset", offset).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGuildSearchRankingGet(int offset, int gradeId) {
  return common().number("offset", offset).number("gradeId", gradeId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGvgMachingId(unsigned int gvgMachingId) {
  return common().number("gvgMachingId", gvgMachingId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGvgBattleType(int actionType) {
  return common().number("actionType", actionType).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGvgbattleStatus(const char* gvgBattleHistoryDate,
                                                                           bool gvgBaseInfoFlg) {
  return common().text("gvgBattleHistoryDate", gvgBattleHistoryDate).flag("gvgBaseInfoFlg", gvgBaseInfoFlg).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGvgMemberList(int guildType) {
  return common().number("guildType", guildType).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForGvgSupport(unsigned int supportUserId) {
  return common().numberText("supportUserId", supportUserId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForEventEntryArea(int eventId, int gradeId, int areaId) {
  return common().number("eventId", eventId).number("gradeId", gradeId).number("areaId", areaId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForEventAreaDetail(int eventId, int gradeId) {
  return common().number("eventId", eventId).number("gradeId", gradeId).json();
}

// ---- raids ----

const char* ApiRequestGenerator::createRequestDictionaryForEventId(int eventId) {
  return common().number("eventId", eventId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForRaidEventTop(int totalFighting, int totalOffense,
                                                                        int totalDefense) {
  return common()
      .number("totalfighting", totalFighting)
      .number("totalOffense", totalOffense)
      .number("totalDefense", totalDefense)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForRaidReverseEventTop(int totalFighting, int totalOffense,
                                                                               int totalDefense,
                                                                               int lilyTotalFighting,
                                                                               int roseTotalFighting,
                                                                               int sunTotalFighting) {
  return common()
      .number("totalfighting", totalFighting)
      .number("totalOffense", totalOffense)
      .number("totalDefense", totalDefense)
      .number("lilyTotalFighting", lilyTotalFighting)
      .number("roseTotalFighting", roseTotalFighting)
      .number("sunTotalFighting", sunTotalFighting)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForRaidQuest(int eventId, int raidQuestId) {
  return common().number("eventId", eventId).number("raidQuestId", raidQuestId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForRaidBossAdvance(int eventId, int raidBattleId) {
  return common().number("eventId", eventId).number("raidBattleId", raidBattleId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForRaidBossExecute(int eventId, int raidBattleId,
                                                                           const char* attackType,
                                                                           CCArray* mainUserCardIdList,
                                                                           CCArray* subUserCardIdList) {
  return common()
      .number("eventId", eventId)
      .number("raidBattleId", raidBattleId)
      .text("attackType", attackType)
      .list("mainUserCardIdList", mainUserCardIdList)
      .list("subUserCardIdList", subUserCardIdList)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForReliefrequestSend(int eventId, int raidBattleId,
                                                                             int raidReliefType) {
  return common()
      .number("eventId", eventId)
      .number("raidBattleId", raidBattleId)
      .number("raidReliefType", raidReliefType)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForRaidHistoryDetail(int raidBattleId) {
  return common().number("raidBattleId", raidBattleId).json();
}

// ---- talk ----

const char* ApiRequestGenerator::createRequestDictionaryForTalkSync(int talkRoomId, CCArray* iuserTalkList) {
  return common().number("talkRoomId", talkRoomId).list("iuserTalkList", iuserTalkList).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForCharacterBeloved(CCArray* characterIdList) {
  return common().list("characterIdList", characterIdList).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForTalkRoomGroupFavorite(int talkRoomGroupId,
                                                                                 bool favoriteFlg) {
  return common().number("talkRoomGroupId", talkRoomGroupId).flag("favoriteFlg", favoriteFlg).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForTalkResourceVoiceGet(int talkRoomId, int talkId) {
  return common().number("talkRoomId", talkRoomId).number("talkId", talkId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForTalkCreateGet(const std::vector<int>& talkRoomIdList,
                                                                         int version) {
  return common().numbers("talkRoomIdList", talkRoomIdList).number("version", version).json();
}

// ---- casino, election, SNS, dice game ----

const char* ApiRequestGenerator::createRequestDictionaryForCasinoPokerStart(int casinoGameTableId, int doubleupType) {
  return common().number("casinoGameTableId", casinoGameTableId).number("doubleupType", doubleupType).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForCasinoPokerResult(int casinoGameTableId,
                                                                             const std::vector<CasinoCard>& cards) {
  std::vector<ApiRequestBody> cardList;
  for (const CasinoCard& card : cards) cardList.push_back(cardBody(card));
  return common().number("casinoGameTableId", casinoGameTableId).objects("cardList", cardList).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForCasinoDoubleUpStart(int gameType, int casinoGameTableId,
                                                                               const CasinoCard& baseCard) {
  ApiRequestBody body = common();
  body.number("gameType", gameType).number("casinoGameTableId", casinoGameTableId);
  if (isPlayingCard(baseCard)) body.object("baseCard", cardBody(baseCard));
  return body.json();
}

const char* ApiRequestGenerator::createRequestDictionaryForCasinoDoubleUpEnd(int gameType, int casinoGameTableId) {
  return common().number("gameType", gameType).number("casinoGameTableId", casinoGameTableId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForElectionVotingExecute(int characterId, int voteCount) {
  return common().number("characterId", characterId).number("voteCount", voteCount).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForElectionDailyRankingPrefigure(
    const std::vector<ElectionRankingPrefigure>& prefigures) {
  std::vector<ApiRequestBody> list;
  for (const ElectionRankingPrefigure& prefigure : prefigures) {
    ApiRequestBody entry;
    entry.number("dateCount", prefigure.dateCount)
        .number("prefigureRanking", prefigure.prefigureRanking)
        .number("characterId", prefigure.characterId)
        .null("prefigureResultType");
    list.push_back(std::move(entry));
  }
  return common().objects("dailyRankingPrefigureList", list).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForSnsMessageShow(int campaignType, int characterId) {
  return common().number("campaignType", campaignType).number("characterId", characterId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForSnsTwitterPost(int snsCampaignId, int characterId,
                                                                          const char* message, int elapsedDays) {
  return common()
      .number("snsCampaignId", snsCampaignId)
      .text("message", message)
      .number("elapsedDays", elapsedDays)
      .number("characterId", characterId)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForDicegameMapGet(int eventId) {
  return common().number("eventId", eventId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForDicegameDiceThrow(int eventId, int diceId) {
  ApiRequestBody body = common();
  body.number("eventId", eventId);
  // No item die: the key is left out.
  if (diceId > 0) body.number("diceId", diceId);
  return body.json();
}

const char* ApiRequestGenerator::createRequestDictionaryForDicegameChallengeExec(int eventId, int type, int subParam) {
  ApiRequestBody body = common();
  body.number("eventId", eventId).number("type", type);
  // The chosen answer or the item die; without one the key is left out.
  if (subParam > 0) body.number("subParam", subParam);
  return body.json();
}

const char* ApiRequestGenerator::createRequestDictionaryForDicegameChallengeCancel(int eventId, int type) {
  return common().number("eventId", eventId).number("type", type).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForDicagameRaiseCardEnhance(const RaiseCardEnhance& card) {
  return common()
      .number("cardId", card.cardId)
      .number("offensePoint", card.offensePoint)
      .number("defensePoint", card.defensePoint)
      .number("skill1RangePoint", card.skill1RangePoint)
      .number("skill1EffectPoint", card.skill1EffectPoint)
      .number("skill2RangePoint", card.skill2RangePoint)
      .number("skill2EffectPoint", card.skill2EffectPoint)
      .number("supportSkill1RangePoint", card.supportSkill1RangePoint)
      .number("supportSkill1EffectPoint", card.supportSkill1EffectPoint)
      .number("supportSkill2RangePoint", card.supportSkill2RangePoint)
      .number("supportSkill2EffectPoint", card.supportSkill2EffectPoint)
      .json();
}

// ---- mini room ----

const char* ApiRequestGenerator::createRequestDictionaryForVothRoomVisit(int targetUserId) {
  return common().number("targetUserId", targetUserId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForVothRoomEdit(
    const std::vector<MinivothInteriorPlacement>& interiors) {
  std::vector<ApiRequestBody> list;
  for (const MinivothInteriorPlacement& interior : interiors) {
    ApiRequestBody entry;
    entry.number("interiorPositionType", interior.interiorPositionType)
        .number("positionX", interior.positionX)
        .number("positionY", interior.positionY)
        .text("userMinivothInteriorId", interior.userMinivothInteriorId)
        .flag("reverseFlg", interior.reverseFlg);
    list.push_back(std::move(entry));
  }
  return common().objects("minivothInteriorList", list).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForVothResourceRoomGet(
    const std::vector<int>& roomVersionList) {
  return common().numbers("roomVersionList", roomVersionList).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForVothResourceInteriorGet(
    const std::vector<int>& minivothInteriorIdList) {
  return common().numbers("minivothInteriorIdList", minivothInteriorIdList).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForVothResourceGimmickGet(
    const std::vector<int>& minivothGimmickIdList) {
  return common().numbers("minivothGimmickIdList", minivothGimmickIdList).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForVothResourceCharacterGet(
    const std::vector<int>& minivothCharacterIdList) {
  return common().numbers("minivothCharacterIdList", minivothCharacterIdList).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForVothDeckItemEdit(
    int deckNo, const std::vector<MinivothDeckItem>& items) {
  std::vector<ApiRequestBody> list;
  for (const MinivothDeckItem& item : items) {
    ApiRequestBody entry;
    entry.number("minivothDeckFrameType", item.minivothDeckFrameType)
        .number("dispNo", item.dispNo)
        .text("userMinivothItemId", item.userMinivothItemId);
    list.push_back(std::move(entry));
  }
  return common().number("deckNo", deckNo).objects("minivothDeckItemList", list).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForVothDeckCharacterEdit(
    const std::vector<MinivothDeckCharacter>& entries) {
  std::vector<ApiRequestBody> list;
  for (const MinivothDeckCharacter& character : entries) {
    ApiRequestBody entry;
    entry.number("deckNo", character.deckNo).flag("leaderFlg", character.leaderFlg);
    // An empty slot names no character.
    if (character.minivothCharacterId == 0) {
      entry.null("minivothCharacterId");
    } else {
      entry.number("minivothCharacterId", character.minivothCharacterId);
    }
    entry.number("minivothDeckFrameType", character.minivothDeckFrameType);
    list.push_back(std::move(entry));
  }
  return common().objects("minivothDeckList", list).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForVothCommunicationExec(int minivothCharacterId,
                                                                                 int minivothCommunicationId) {
  return common()
      .number("minivothCharacterId", minivothCharacterId)
      .number("minivothCommunicationId", minivothCommunicationId)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForVothCommunicationClear(
    const std::vector<int>& minivothCharacterIdList) {
  return common().numbers("minivothCharacterIdList", minivothCharacterIdList).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForVothCommunicationCancel(int minivothCharacterId) {
  return common().number("minivothCharacterId", minivothCharacterId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForVothBoardUpdate(int minivothCharacterId, int boardNumber,
                                                                           const std::vector<int>& stoneNumberList) {
  return common()
      .number("minivothCharacterId", minivothCharacterId)
      .number("minivothCharacterBoardNumber", boardNumber)
      .numbers("stoneNumberList", stoneNumberList)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForVothBoardCheck(int minivothCharacterId, int boardNumber) {
  return common()
      .number("minivothCharacterId", minivothCharacterId)
      .number("minivothCharacterBoardNumber", boardNumber)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForVothItemSell(
    const std::vector<std::string>& userMinivothItemIds) {
  return common().texts("sellUserMinivothItemIdList", userMinivothItemIds).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForVothInteriorSell(
    const std::vector<std::string>& userMinivothInteriorIds) {
  return common().texts("sellUserMinivothInteriorIdList", userMinivothInteriorIds).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForVothTutorialUpdate(int progressType) {
  return common().number("progressType", progressType).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForVothTutorialCommunicationExec(int minivothCharacterId,
                                                                                         int minivothCommunicationId,
                                                                                         int progressType) {
  return common()
      .number("minivothCharacterId", minivothCharacterId)
      .number("minivothCommunicationId", minivothCommunicationId)
      .number("progressType", progressType)
      .json();
}

// ---- wish events ----

const char* ApiRequestGenerator::createRequestDictionaryForWishQuestGet(int eventId) {
  return common().number("eventId", eventId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForWishQuestExecute(int eventId) {
  return common().number("eventId", eventId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForWishQuestTreasureExecute(int eventId,
                                                                                    int wishTreasureExecuteType) {
  return common().number("eventId", eventId).number("wishTreasureExecuteType", wishTreasureExecuteType).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForWishChallengeGet(int eventId) {
  return common().number("eventId", eventId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForWishChallengeExecution(
    int eventId, const std::vector<WishChallengeExecution>& challenges) {
  std::vector<ApiRequestBody> list;
  for (const WishChallengeExecution& challenge : challenges) {
    ApiRequestBody entry;
    entry.number("challengeId", challenge.challengeId).number("count", challenge.count);
    list.push_back(std::move(entry));
  }
  return common().number("eventId", eventId).objects("executionWishChallengeList", list).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForWishGuildHistory(int eventId, int offset) {
  return common().number("eventId", eventId).number("offset", offset).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForWishRouletteGet(int eventId) {
  return common().number("eventId", eventId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForWishRouletteExecute(int eventId, int selectedNumber) {
  return common().number("eventId", eventId).number("selectedNumber", selectedNumber).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForWishQuestPvpExecute(
    int eventId, int targetUserId, int wishPvpExecuteType, const std::vector<ConsumedItem>& consumedItems) {
  std::vector<ApiRequestBody> list;
  for (const ConsumedItem& item : consumedItems) {
    ApiRequestBody entry;
    entry.number("itemId", item.itemId).number("useCount", item.useCount);
    list.push_back(std::move(entry));
  }
  return common()
      .number("eventId", eventId)
      .number("targetUserId", targetUserId)
      .number("wishPvpExecuteType", wishPvpExecuteType)
      .objects("consumedItemList", list)
      .json();
}

const char* ApiRequestGenerator::createRequestDictionaryForRoundResuleHistory(int eventId) {
  return common().number("eventId", eventId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForRoundMember(int eventId) {
  return common().number("eventId", eventId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForWishBingoSheetNext(int eventId) {
  return common().number("eventId", eventId).json();
}

const char* ApiRequestGenerator::createRequestDictionaryForWishBingoInfoGet(int eventId) {
  return common().number("eventId", eventId).json();
}

}  // namespace Network
