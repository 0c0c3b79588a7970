// @file The produce event work object's requests, its failure table, and how the answers fill the hand-over record and the cache.
#include "Classes/Work/ProduceEventWork.h"

#include <cstdio>
#include <cstring>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ClientPlatform.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/MDataManager.h"
#include "data/master/RowFiller.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/user/MUserData.h"
#include "data/user/MyUserData.h"
#include "data/work/CardDataWork.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/ItemDataWork.h"
#include "data/work/ProduceEventDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "platform/FeatureServices.h"

namespace Work {

namespace {

constexpr int kResultSuccess = 0;
constexpr int kResultApiError = 10002;
constexpr int kResultEventOver = 10005;
constexpr int kResultEventNotOpen = 23801;
constexpr int kResultBadParameter = 23802;
// Read in two ways below: the get and the step treat it as a bad parameter, the communication
// shows the text for a missing premium item.
constexpr int kResultBadQuest = 23803;
constexpr int kResultItemShort = 23804;
constexpr int kResultNotCommunication = 23805;
constexpr int kResultQuestPointShort = 22307;
constexpr const char* kStatusBoxTitle = "APIレスポンス　エラー値";
constexpr const char* kStatusBoxText = "APIレスポンスでstatus=%dが返されました";

Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }
Network::ClientPlatform& platform() { return Network::ClientPlatform::get(); }

// Hands out a working copy. The answer handlers load it, change the fields their answer covers and
// store it back, so the other fields keep their values; a change made after storeRecord is lost.
Data::ProduceEventData loadRecord() {
  Data::ProduceEventData record;
  Data::GameDataManager::sharedManager()->getProduceEventGameData(&record);
  return record;
}

void storeRecord(const Data::ProduceEventData& record) {
  Data::GameDataManager::sharedManager()->setProduceEventGameData(&record);
}

// Negative numbers become 0. A bare cast would turn -1 into 4294967295, which would then pass as a
// huge level, gauge or coin count.
uint32_t unsignedOf(int value) { return value < 0 ? 0u : static_cast<uint32_t>(value); }

// Null for a level of 0 or below, and callers also test the pointer for a level without a row;
// they then keep the figure they had.
const MUserLevel* levelRow(int level) {
  if (level <= 0) return nullptr;
  return Data::MDataManager::sharedManager()->getMUserData()->getMUserLevel(static_cast<unsigned>(level));
}

// The same code means two things to the player: while the event is still public its top page opens
// with the ended text, otherwise the home page opens with the out-of-period text.
ProduceEventWork::Failure eventOver(bool eventPublic) {
  ProduceEventWork::Failure failure;
  failure.action = ProduceEventWork::Failure::Action::kChangeScene;
  failure.message = eventPublic ? ProduceEventWork::kEventEndedText : ProduceEventWork::kOutOfPeriodText;
  failure.sceneId = eventPublic ? ProduceEventWork::kSceneIdProduceTop : SceneConst::kSceneIdMypage;
  return failure;
}

ProduceEventWork::Failure toScene(const char* message, int sceneId) {
  ProduceEventWork::Failure failure;
  failure.action = ProduceEventWork::Failure::Action::kChangeScene;
  failure.message = message;
  failure.sceneId = sceneId;
  return failure;
}

// The get is the pre-call of the play screen: a code the table leaves open must not leave the
// player on the old scene behind the indicator, so it goes home with the server's text.
ProduceEventWork::Failure getFailure(int status, bool eventPublic, const std::string& serverMessage) {
  switch (status) {
    case kResultEventOver:
    case kResultEventNotOpen: return eventOver(eventPublic);
    case kResultBadParameter:
    case kResultBadQuest: return toScene(ProduceEventWork::kBadParameterText, SceneConst::kSceneIdTitle);
    default: break;
  }
  // An empty server message is replaced by the out-of-period text, so the change of scene has
  // something to show.
  ProduceEventWork::Failure failure = toScene(
      serverMessage.empty() ? ProduceEventWork::kOutOfPeriodText : serverMessage.c_str(), SceneConst::kSceneIdMypage);
  // 10002 goes home like the other open codes, but also leaves a line in the log.
  failure.logStatusBox = status == kResultApiError;
  return failure;
}

// The owner hears the code: 22307 on a step, and any code of a play step that changes no scene,
// so that the play screen takes its touches back instead of waiting behind its blind.
ProduceEventWork::Failure ownerError() {
  ProduceEventWork::Failure failure;
  failure.action = ProduceEventWork::Failure::Action::kOwnerError;
  return failure;
}

// Apart from an ended event and bad parameters the owner gets the code and the scene stays: 22307
// does so by its own case, 23804 for instance through the default.
ProduceEventWork::Failure executeFailure(int status, bool eventPublic) {
  switch (status) {
    case kResultEventOver: return eventOver(eventPublic);
    case kResultQuestPointShort: return ownerError();
    case kResultBadParameter:
    case kResultBadQuest: return toScene(ProduceEventWork::kBadParameterText, SceneConst::kSceneIdTitle);
    default: return ownerError();
  }
}

ProduceEventWork::Failure communicationFailure(int status, bool eventPublic) {
  switch (status) {
    case kResultEventOver: return eventOver(eventPublic);
    // Unlike a step, which reports 22307 to the owner, a communication without enough quest points
    // leaves the play screen for the title.
    case kResultQuestPointShort: return toScene(ProduceEventWork::kQuestPointShortText, SceneConst::kSceneIdTitle);
    case kResultBadQuest:
    case kResultItemShort: return toScene(ProduceEventWork::kPremiumItemShortText, SceneConst::kSceneIdTitle);
    case kResultNotCommunication:
      return toScene(ProduceEventWork::kNotCommunicationText, SceneConst::kSceneIdTitle);
    default: return ownerError();
  }
}

// The message is dropped silently when no popup factory is registered or no scene is running.
void showClosePopup(const std::string& message) {
  const auto& factory = FeatureServices::get().singleButtonPopup;
  CCNode* popup = factory ? factory(ProduceEventWork::kCloseButton, message, std::string()) : nullptr;
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (scene && popup) scene->addChild(popup);
}

// Level, experience and the recovery time into the cached status, the coins into the money.
void writeStatus(int level, int exp, const char* recoveryTime, int deckPoint, int maxCardNum) {
  // The whole cached row is read, changed and stored back, so the columns this answer does not
  // carry survive.
  IUserStatus status = UserRowStore::cachedStatus();
  status.level = level;
  status.exp = exp;
  Data::RowFiller::copyText(status.maxVitalRecoveryTime, sizeof status.maxVitalRecoveryTime, recoveryTime);
  // -1 marks a figure the caller does not have, as the get passes for both. Just that value is
  // skipped; a 0 is written to the cache.
  if (deckPoint != -1) status.deckPoint = deckPoint;
  if (maxCardNum != -1) status.maxCardNum = maxCardNum;
  UserRowStore::storeStatus(status);
}

void writeCoin(int coin) {
  IUserMoney money = UserRowStore::cachedMoney();
  money.coin = coin;
  UserRowStore::storeMoney(money);
}

// What the user work reads after the cache was written.
void takePlayerFigures(Data::ProduceEventData* record, const char* recoveryTime) {
  // Call this after writeStatus and writeCoin: experience, quest points and coins are read back
  // through the user work, so an earlier call would put the figures from before the answer into
  // the record.
  MyUserWork player;
  record->vitalRecoveryTime = unsignedOf(static_cast<int>(ZelvothTime::getTimeFromAPIFormatJST(recoveryTime)));
  record->nextLevelExp = player.getNextLevelExp();
  record->questPoint = player.getNowQuestPoint();
  record->exp = unsignedOf(player.getNowExp());
  record->coin = unsignedOf(player.getCoin());
}

void storeStepCard(const AProduceEventExecuteParam& step) {
  // A card id of 0 means the step gave no card. The dictionary and character rows are then skipped
  // too, even if the answer should carry them.
  if (step.userCard.cardId == 0) return;
  Data::CardDataWork cards;
  IUserCard card {};
  // The cached row is loaded over a zeroed one before the answer is copied in, so columns the copy
  // leaves alone keep their values. The dictionary and the character below are handled the same
  // way.
  cards.getIUserCard(&card, step.userCard.userCardId);
  WorkParameter::copyUserCardParam(&card, &step.userCard);
  if (!cards.setIUserCard(card)) engine::assertFailed("ユーザカードの更新に失敗");
  if (step.userCardDictionary.cardId != 0) {
    const UserCardDictionary& entry = step.userCardDictionary;
    IUserCardDictionary row {};
    // The row is looked up by user, card and limit break count together, so the same card at
    // another limit break count is another entry.
    cards.getIUserCardDictionary(&row, entry.userId, entry.cardId, entry.limitBreakCount);
    WorkParameter::copyUserCardDictionaryParam(&row, &entry);
    if (!cards.setIUserCardDictionary(row)) engine::assertFailed("ユーザカード辞書の更新に失敗");
  }
  // The character is optional within a card step; an id of 0 leaves the character table as it is.
  if (step.userCharacter.characterId != 0) {
    Data::CharacterDataWork characters;
    IUserCharacter row {};
    characters.getIUserCharacter(&row, step.userCharacter.userId, step.userCharacter.characterId);
    WorkParameter::copyUserCharacterParam(&row, &step.userCharacter);
    if (!characters.setIUserCharacter(row)) engine::assertFailed("キャラクターの更新に失敗");
  }
}

// The premium item's row (when the answer carries one), then every cached stock of it emptied
// before the answer's stocks.
void storePremiumItem(const AProduceEventCommunicationParam& answer, int premiumItemId) {
  const bool carried = answer.iuserConsumeItem.itemId > 0;
  if (carried) UserRowStore::storeConsumeItem(answer.iuserConsumeItem);
  // Without an item row in the answer the id falls back to the one the get put into the record, so
  // the stocks below can still be found.
  const int itemId = carried ? answer.iuserConsumeItem.itemId : premiumItemId;
  Data::ItemDataWork items;
  const int userId = Data::MyUserData::getMyUserId();
  // Setting a stock does not remove those the answer leaves out, hence the emptying first. With
  // stocks A of 3 and B of 2 in the cache and an answer that lists A with 2, the result is A 2 and
  // B 0; without this loop B would still count 2. The loop variable is a copy, so each emptied
  // stock has to be set again.
  for (IUserConsumeItemExpire stock : items.getIUserConsumeItemExpireList(userId, itemId)) {
    stock.count = 0;
    items.setIUserConsumeItemExpire(stock);
  }
  // Must follow the emptying loop, or the fresh counts would be set to 0 again.
  for (const IUserConsumeItemExpire& stock : answer.iuserConsumeItemExpireList) items.setIUserConsumeItemExpire(stock);
}

// Copies the finished record into the player's cached rows, so it has to run after normaliseGauge:
// memoriesGauge is by then the part within the current level, not the total from the answer.
void storePlayerRows(const Data::ProduceEventData& record) {
  Data::ProduceEventDataWork produce;
  const int userId = Data::MyUserData::getMyUserId();
  IUserProduceQuest quest {};
  produce.getIUserProduceQuest(userId, record.produceEventId, record.produceEventQuestId, &quest);
  // The keys are written again after the lookup because a quest without a cached row leaves the
  // zeroed one, which would otherwise be stored under no user and no quest. The event row below
  // gets its keys for the same reason.
  quest.userId = userId;
  quest.eventId = record.produceEventId;
  quest.produceQuestId = record.produceEventQuestId;
  quest.memoriesGage = static_cast<int>(record.memoriesGauge);
  quest.memoriesLevel = static_cast<int>(record.memoriesLevel);
  produce.setIUserProduceQuest(quest);
  IUserProduce event {};
  produce.getIUserProduce(userId, record.produceEventId, &event);
  event.userId = userId;
  event.eventId = record.produceEventId;
  event.rankingPoint = record.rankingPoint;
  produce.setIUserProduce(event);
}

}  // namespace

ProduceEventWork::ProduceEventWork() = default;

ProduceEventWork::~ProduceEventWork() { m_target = nullptr; }

// Works from its arguments alone, so a case can be checked without a connection. For example the
// get with 10005 and a closed event gives the out-of-period text and the home page, and a step
// with 23802 gives the bad-parameter text and the title. Success and other request types give a
// default Failure.
ProduceEventWork::Failure ProduceEventWork::failureFor(int apiType, int status, bool eventPublic,
                                                       const std::string& serverMessage) {
  if (status == kResultSuccess) return {};
  switch (apiType) {
    case kApiProduceGet: return getFailure(status, eventPublic, serverMessage);
    case kApiProduceExecute: return executeFailure(status, eventPublic);
    case kApiProduceCommunication: return communicationFailure(status, eventPublic);
    default: return {};
  }
}

// ---- requests ----

bool ProduceEventWork::ApiRequestProduceGet(int eventId, int produceQuestId) {
  // Set before the send because the answer and both failure handlers choose their path by it.
  // There is one such slot, so a second request started before the first is answered would have
  // that answer handled as the wrong kind.
  m_requestKind = kApiProduceGet;
  // Kept for onErrorAnswer, which asks whether this event is still public when it picks the text
  // and the scene.
  m_eventId = eventId;
  // Sent without the base class's indicator, so the get's own handlers hide the platform's: on an
  // answer, on an error answer and on a failed connection.
  return sendWithoutIndicator(kApiProduceGet,
                              generator()->createRequestDictionaryForProduceEventGet(eventId, produceQuestId));
}

bool ProduceEventWork::ApiRequestProduceExecute(int eventId, int produceQuestId) {
  m_requestKind = kApiProduceExecute;
  m_eventId = eventId;
  return send(kApiProduceExecute, generator()->createRequestDictionaryForProduceEventExecute(eventId, produceQuestId));
}

bool ProduceEventWork::ApiRequestProduceCommunication(int eventId, int produceQuestId, int produceItemType) {
  m_requestKind = kApiProduceCommunication;
  m_eventId = eventId;
  const bool sent = send(kApiProduceCommunication, generator()->createRequestDictionaryForProduceEventCommunication(
                                                        eventId, produceQuestId, produceItemType));
  // Tells ApiCallbackProduceCommunication whether a premium item was used; that handler sets it
  // back to 0 when it is done.
  m_produceItemType = produceItemType;
  return sent;
}

// ---- failures ----

void ProduceEventWork::onConnectionFailed(int /*code*/) {
  if (m_requestKind == kApiProduceGet) platform().hideLoadingIndicator();
  showClosePopup(lastFailureMessage());
}

void ProduceEventWork::onErrorAnswer(CCDictionary* /*answer*/, const ApiCommonResponse& common) {
  // Comes before the taken-over check, so the get's indicator goes away even when the common
  // handling deals with the answer.
  if (m_requestKind == kApiProduceGet) platform().hideLoadingIndicator();
  // The common handling has already reacted to this answer; going on would add a second scene
  // change or error call.
  if (lastAnswerTakenOver()) return;
  const Failure failure = failureFor(m_requestKind, common.status, isEventPublic(m_eventId), common.errorMessage);
  if (failure.logStatusBox) {
    char text[96];
    // With UTF-8 literals the fixed text takes 49 bytes and a 32-bit number up to 11, so 60 bytes
    // and the terminator fit into 96; snprintf would cut anything longer.
    std::snprintf(text, sizeof text, kStatusBoxText, common.status);
    CCLog("%s: %s", kStatusBoxTitle, text);
  }
  switch (failure.action) {
    // The owner is not told in this case: the change of scene replaces the play screen that would
    // have listened.
    case Failure::Action::kChangeScene: platform().changeSceneForError(failure.message, failure.sceneId, ""); return;
    case Failure::Action::kOwnerError:
      // The owner gets the code with a null in place of the answer, so its handler must not rely
      // on a dictionary.
      if (m_target) m_target->onProduceEventError(common.status, nullptr);
      return;
    case Failure::Action::kNothing: return;
  }
}

// ---- answers ----

void ProduceEventWork::onAnswer(CCDictionary* answer) {
  // An answer carries no mark of its own kind here; the value set by the last request decides
  // which reader gets it.
  switch (m_requestKind) {
    case kApiProduceGet: ApiCallbackProduceGet(answer); return;
    case kApiProduceExecute: ApiCallbackProduceExecute(answer); return;
    case kApiProduceCommunication: ApiCallbackProduceCommunication(answer); return;
    default: return;
  }
}

// The three answer handlers call this last, when the record and the cache are written, so a
// listener that reads them inside its callback sees the new figures. Work added after the call
// would run when the scene may already have changed.
void ProduceEventWork::tellSuccess(CCDictionary* answer) {
  ProduceEventWorkCallBack* target = m_target;
  if (!target) return;
  target->onProduceEventSuccess();
  // The first call may have replaced the target (a scene that went).
  if (m_target == target) target->onProduceEventSuccessWithData(answer);
}

void ProduceEventWork::ApiCallbackProduceGet(CCDictionary* answer) {
  platform().hideLoadingIndicator();
  AProduceEventGetParam get;
  WorkParameter::getAProduceEventGetParamFromCCDictionary(answer, &get);
  Data::ProduceEventData record = loadRecord();
  record.produceEventId = get.eventId;
  record.produceEventQuestId = get.produceQuestId;
  // The answer counts the quest states from 1 and the record from 0, so a state of 1 becomes mode
  // 0.
  record.modeType = get.questStatusType - 1;
  // Must be set before normaliseGauge, as must the event and quest ids above: it reads all three
  // from the record to find the level's rows.
  record.memoriesLevel = unsignedOf(get.memoriesLevel);
  normaliseGauge(&record, get.memoriesGage);
  record.highTensionEndTime =
      static_cast<int32_t>(ZelvothTime::getTimeFromAPIFormatJST(get.highTensionModeEndDatetime));
  record.questPointMax = get.maxVital;
  // The get passes no deck point and no card limit, so both cached values stay. The status and the
  // coins go into the cache first because takePlayerFigures reads them back.
  writeStatus(get.level, get.exp, get.maxVitalRecoveryTime, -1, -1);
  writeCoin(get.coin);
  takePlayerFigures(&record, get.maxVitalRecoveryTime);
  record.level = unsignedOf(get.level);
  record.cardCount = static_cast<int32_t>(Data::CardDataWork().getIUserCardListAllFromUserCard().size());
  // Without a master row for the level the card limit already in the record stays.
  if (const MUserLevel* row = levelRow(get.level)) record.cardMax = row->maxCardNum;
  // The play screen opens before any step is made, so the cost and experience of an earlier step
  // are cleared.
  record.decreaseVital = 0;
  record.addExp = 0;

  Data::ProduceEventDataWork produce;
  MProduceQuest quest;
  if (produce.getMProduceQuest(get.eventId, get.produceQuestId, &quest))
    record.characterId = unsignedOf(quest.characterId);
  MProduceMemoriesLevelRangeImg image;
  // Costume, pose and background belong to a range of memories levels. A missing row leaves the
  // pictures already in the record, as a missing quest row leaves the character.
  if (produce.getProduceMemoriesLevelRangeImg(get.eventId, get.produceQuestId, get.memoriesLevel, &image)) {
    record.costumeType = unsignedOf(image.costumeType);
    record.poseType = unsignedOf(image.poseType);
    copyFileName(record.backgroundImage, image.backgroundImagePath, kDefaultBackgroundImage);
  }
  MProduceQuestItem item;
  if (produce.getProduceQuestItem(get.eventId, kProduceItemPremium, &item)) {
    // Used again by a communication answer that carries no item row of its own, to find the stocks
    // to empty.
    record.premiumItemId = unsignedOf(item.produceItemId);
    MConsumeItem consume;
    if (Data::ItemDataWork().getMConsumeItem(&consume, item.produceItemId)) {
      copyFileName(record.premiumItemImage, consume.imagePath, kDefaultPremiumItemImage);
    }
  }
  // The owner (the scene manager's pre-call) opens the play screen.
  storeRecord(record);
  tellSuccess(answer);
}

void ProduceEventWork::ApiCallbackProduceExecute(CCDictionary* answer) {
  AProduceEventExecuteParam step;
  WorkParameter::getAProduceEventExecuteParamFromCCDictionary(answer, &step);
  Data::ProduceEventData record = loadRecord();
  record.produceEventId = step.eventId;
  record.produceEventQuestId = step.produceQuestId;
  record.modeType = step.questStatusType - 1;
  record.highTensionEndTime =
      static_cast<int32_t>(ZelvothTime::getTimeFromAPIFormatJST(step.highTensionModeEndDatetime));
  record.questPointMax = step.maxVital;
  writeStatus(step.level, step.exp, step.maxVitalRecoveryTime, step.deckPoint, step.maxCardNum);
  writeCoin(step.coin);
  record.decreaseVital = step.decreaseVital;
  // Runs after both cache writes, and before questResultOf, which needs the quest points left once
  // this step is paid for.
  takePlayerFigures(&record, step.maxVitalRecoveryTime);
  record.level = unsignedOf(step.level);
  record.addExp = unsignedOf(step.addExp);
  const MUserLevel* row = levelRow(UserRowStore::cachedStatus().level);
  // The answer's deck point counts from 1 upwards; otherwise the level's master row is used, and
  // without a row the old value stays. An answer of 0 with 40 in the row gives 40. The card limit
  // below follows the same three steps.
  record.deckPoint = step.deckPoint >= 1 ? step.deckPoint : (row ? row->deckPoint : record.deckPoint);
  const MUserLevel* newRow = levelRow(step.level);
  record.cardMax = step.maxCardNum >= 1 ? step.maxCardNum : (newRow ? newRow->maxCardNum : record.cardMax);
  record.addCoin = unsignedOf(step.addCoin);
  // Judged with the refreshed quest points and this step's cost, so questPointShort says whether a
  // further step of the same cost can be paid.
  m_questResult = questResultOf(step, record.questPoint, record.decreaseVital);
  storeRecord(record);
  // The card rows are in the cache before the owner hears of the step, so it can look up a card
  // just won.
  storeStepCard(step);
  tellSuccess(answer);
}

void ProduceEventWork::ApiCallbackProduceCommunication(CCDictionary* answer) {
  AProduceEventCommunicationParam talk;
  WorkParameter::getAProduceEventCommunicationParamFromCCDictionary(answer, &talk);
  Data::ProduceEventData record = loadRecord();
  record.produceEventId = talk.eventId;
  record.produceEventQuestId = talk.produceQuestId;
  ProduceEventCommunicationResultData result;
  // The answer counts from 1 and the result from 0: 1, 2 and 3 become success, big success and
  // super success.
  result.successIndex = talk.successType - 1;
  // Taken before the record's level is overwritten below; read later, it would equal the new level
  // and no change would be noticed.
  const int oldLevel = static_cast<int>(record.memoriesLevel);
  result.memoriesLevelChanged = talk.memoriesLevel != oldLevel;
  if (result.memoriesLevelChanged) applyLevelImages(&record, oldLevel, talk.memoriesLevel);
  record.memoriesLevel = unsignedOf(talk.memoriesLevel);
  // Comes after the new level is stored, because the gauge is split at the level found in the
  // record. With the old level a level-up would show a gauge beyond its maximum.
  normaliseGauge(&record, talk.memoriesGage);
  result.addMemoriesGauge = talk.addMemoriesGage;
  result.addRankingPoint = unsignedOf(talk.addRankingPoint);
  record.rankingPoint = talk.totalPoint;
  result.addMemoriesGaugeSpecialCard = unsignedOf(talk.addMemoriesGageSpecialCard);
  result.addRankingPointSpecialCard = unsignedOf(talk.addRankingPointSpecialCard);
  result.memoriesLevelRewards = talk.memoriesLevelRewardList;
  result.rankingPointRewards = talk.rankingPointRewardList;
  result.successRewards = talk.successRewardList;
  result.highTension = talk.highTensionModeFlg;
  // The end time is replaced just when this answer starts high tension; otherwise the one already
  // in the record stays, so a running period is not cut off.
  if (talk.highTensionModeFlg) {
    record.highTensionEndTime =
        static_cast<int32_t>(ZelvothTime::getTimeFromAPIFormatJST(talk.highTensionModeEndDatetime));
  }
  // An id of 0 stands for no story to show. It is written even without the flag, so a story from
  // an earlier communication is not offered again.
  record.memoriesLevelNovelId = talk.memoriesLevelNovelFlg ? unsignedOf(talk.memoriesLevelNovelId) : 0;
  record.rankingPointNovelId = talk.rankingPointNovelFlg ? unsignedOf(talk.rankingPointNovelId) : 0;
  m_communicationResult = result;
  storeRecord(record);
  // The item's rows and stocks change just for the premium type; other types leave the item cache
  // alone.
  if (m_produceItemType == kProduceItemPremium) storePremiumItem(talk, static_cast<int>(record.premiumItemId));
  storePlayerRows(record);
  // Cleared so that the premium type of this request does not linger until the next one.
  m_produceItemType = 0;
  tellSuccess(answer);
}

// ---- rules ----

void ProduceEventWork::normaliseGauge(Data::ProduceEventData* record, int totalGauge) {
  if (!record) return;
  const int eventId = record->produceEventId;
  const int questId = record->produceEventQuestId;
  const int level = static_cast<int>(record->memoriesLevel);
  const int maxLevel = getMaxMemoriesLevel(eventId, questId);
  record->memoriesLevelMax = unsignedOf(maxLevel);
  Data::ProduceEventDataWork produce;
  MProduceMemoriesLevel row;
  if (level < maxLevel) {
    // The maximum is the cost of the next level, hence level + 1. A missing row gives 0, so code
    // that divides by this maximum has to expect that.
    record->memoriesGaugeMax =
        produce.getMProduceMemoriesLevel(eventId, questId, level + 1, &row) ? row.memoriesGage : 0;
    record->memoriesGauge = unsignedOf(totalGauge - getMemoriesGaugeToLevel(eventId, questId, level));
    return;
  }
  // At the highest level there is no next one: the last level's cost serves as both gauge and
  // maximum, which shows a full bar whatever the total says.
  const int full = produce.getMProduceMemoriesLevel(eventId, questId, maxLevel, &row) ? row.memoriesGage : 0;
  record->memoriesGaugeMax = full;
  record->memoriesGauge = unsignedOf(full);
}

ProduceEventQuestResultData ProduceEventWork::questResultOf(const AProduceEventExecuteParam& step, int questPoint,
                                                            int decreaseVital) {
  ProduceEventQuestResultData result;
  // With 4 points left and a cost of 5 the points are short; with 5 left one more step is
  // possible.
  result.questPointShort = questPoint < decreaseVital;
  // A fresh result starts with a card id that is not 0; it is cleared here so that an id appears
  // just for a step that gave a card.
  result.cardId = 0;
  // The comparison includes the terminating zero of these short words, so they match as a whole
  // and not as a prefix: "CARD_GET_X" is not "CARD_GET". A word outside the list gives the normal
  // result 0.
  const auto is = [&step](const char* word) { return std::strncmp(step.resultType, word, 32) == 0; };
  if (is("CARD_GET")) {
    result.resultType = 1;
    result.cardId = unsignedOf(step.userCard.cardId);
  } else if (is("LEVEL_UP")) {
    // A level-up keeps result type 0 and is told by the flag alone.
    result.levelUp = true;
  } else if (is("COMMUNICATION")) {
    result.resultType = 2;
  } else if (is("HIGH_TENSION_COMMUNICATION")) {
    result.resultType = 2;
    result.highTension = true;
  }
  return result;
}

void ProduceEventWork::applyLevelImages(Data::ProduceEventData* record, int oldLevel, int newLevel) {
  Data::ProduceEventDataWork produce;
  MProduceMemoriesLevelRangeImg before;
  MProduceMemoriesLevelRangeImg after;
  const int eventId = record->produceEventId;
  const int questId = record->produceEventQuestId;
  // Both rows are needed to tell whether anything changes; if either is missing the record keeps
  // its pictures.
  if (!produce.getProduceMemoriesLevelRangeImg(eventId, questId, oldLevel, &before) ||
      !produce.getProduceMemoriesLevelRangeImg(eventId, questId, newLevel, &after)) {
    return;
  }
  // Levels within one range share their pictures, so a level change often needs no new ones.
  // imageChanged is then left as it was, not set to false.
  if (before.costumeType == after.costumeType && before.poseType == after.poseType &&
      std::strcmp(before.backgroundImagePath, after.backgroundImagePath) == 0) {
    return;
  }
  record->costumeType = unsignedOf(after.costumeType);
  record->poseType = unsignedOf(after.poseType);
  copyFileName(record->backgroundImage, after.backgroundImagePath, kDefaultBackgroundImage);
  record->imageChanged = true;
}

// The names come from data tables, so each is checked before it is used as a file name; a refused
// one is logged and replaced by the fallback. A null name is checked as an empty text.
void ProduceEventWork::copyFileName(char* field, const char* name, const char* fallback) {
  const std::string text = name ? name : "";
  if (!Data::ResourceManager::isSafeFileName(text)) {
    CCLog("ProduceEventWork: the file name \"%s\" is refused; \"%s\" is used", text.c_str(), fallback);
    // The field arrives as a bare pointer, so sizeof cannot give its length: the field passed in
    // must hold at least 256 bytes, here and in the copy below.
    Data::RowFiller::copyText(field, 256, fallback);
    return;
  }
  Data::RowFiller::copyText(field, 256, text);
}

}  // namespace Work
