// @file The quest work object: requests, answers, the cache writes of an execute answer, the name tables and the quest lookups.
#include "Classes/Work/QuestWork.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/ErrorDictionaryLog.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/TalkWork.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiConnect.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiUtil.h"
#include "Classes/network/ClientPlatform.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/card/MCardEvolution.h"
#include "data/work/CardDataWork.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/ItemDataWork.h"
#include "data/work/QuestDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/platform/CCFileUtils.h"

namespace Work {

namespace {

constexpr int kHomeScene = 1000;
constexpr int kOutOfPeriod = 22308;
// Both item checks add up the counts of exactly these ids, so an id added here changes
// hasQusetItem and hasExpireQusetItem together.
constexpr int kQuestItems[] = { 1, 2, 3 };
constexpr const char* kLevelUp = "EVENT_LV_UP";
constexpr const char* kDrop = "EVENT_DROP";
constexpr const char* kBpDrop = "NORMAL_BP";

// The function-local static is built on first use, so a source may be set at any point of
// start-up. It is one object shared by the whole program and stays empty until
// setQuestEventInfoSource fills it.
std::function<QuestEventInfo()>& questEventInfoSource() {
  static std::function<QuestEventInfo()> source;
  return source;
}

// One name-to-id table: the id of a known name, else the logged assertion and the fallback.
int lookUp(const std::map<std::string, int>& table, const char* name, const char* unknown, int fallback) {
  // Building a std::string from a null pointer is undefined, so a null name is swapped for a
  // literal before the search. The match is exact, including case.
  const auto found = table.find(name ? name : "");
  if (found != table.end()) return found->second;
  return engine::assertFailedReturn(fallback, unknown);
}

// Only a level-up or a BP drop changes the stored offence points.
bool changesOffensePoints(const NormalResult& result) {
  // One matching set anywhere in the list is enough. A drop set counts only when its reward is BP
  // as well, so an EVENT_DROP set with NORMAL_COIN does not.
  for (const Set& set : result.setList) {
    if (std::strcmp(set.setType, kLevelUp) == 0) return true;
    if (std::strcmp(set.setType, kDrop) == 0 && std::strcmp(set.dropRewardType, kBpDrop) == 0) return true;
  }
  return false;
}

}  // namespace

QuestWork::QuestWork() = default;

// The body runs before the members are destroyed, so the slots are already empty while the
// connection is torn down. The listener is not owned and is never deleted here.
QuestWork::~QuestWork() { ClearCallBack(); }

void QuestWork::SetCallback(QuestWorkCallBack* listener, SEL_QuestWorkData onData, SEL_QuestWorkError onError,
                            SEL_QuestWorkErrorResponse onErrorResponse) {
  // Clearing first means a slot passed as null ends up empty instead of keeping the previous
  // listener's member, which would then be called on the new listener.
  ClearCallBack();
  m_listener = listener;
  if (onData) m_onData = onData;
  if (onError) m_onError = onError;
  if (onErrorResponse) m_onErrorResponse = onErrorResponse;
}

void QuestWork::ClearCallBack() {
  m_listener = nullptr;
  m_onData = nullptr;
  m_onError = nullptr;
  m_onErrorResponse = nullptr;
}

// Replaces the previous source. An empty function is accepted and makes
// getQuestChanceZoneChapterId fall back to 0 when no quest data is present.
void QuestWork::setQuestEventInfoSource(std::function<QuestEventInfo()> source) {
  questEventInfoSource() = std::move(source);
}

// ---- requests ----

void QuestWork::send(int apiType, const char* body, Network::SEL_ApiConnectData member) {
  // The connection is created by the first request and reused by later ones, so body and callbacks
  // have to be set again for each request before RequestNetwork is called.
  if (!m_connect) m_connect = std::make_unique<Network::ApiConnect>();
  m_connect->SetRequestDictionary(body);
  m_connect->SetCallbackData(this, member, Network::apiconnecterror_selector(&QuestWork::ApiCallbackError));
  // The indicator goes up before the request leaves, so a callback always finds it shown.
  // acceptedAnswer and ApiCallbackError are the two places that take it down.
  Network::ClientPlatform::get().showLoadingIndicator(true, false);
  m_connect->RequestNetwork(apiType, Network::CCHttpNetwork::kHttpContentGzipText, true);
}

void QuestWork::ApiRequestQuestResouce(unsigned chapterId) {
  // ApiCallbackResource has no chapter id among its arguments and uses this stored one for the
  // version comparison.
  m_lastChapterId = chapterId;
  send(kApiQuestResource, Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForQuestResouce(chapterId, 0),
       Network::apiconnectdata_selector(&QuestWork::ApiCallbackResource));
}

void QuestWork::ApiRequestQuestStart(unsigned chapterId) {
  send(kApiQuestStart, Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForQuestResouce(chapterId, 0),
       Network::apiconnectdata_selector(&QuestWork::ApiCallbackStart));
}

void QuestWork::ApiRequestQuestExecute(unsigned chapterId, unsigned chapterType, unsigned questAreaId) {
  send(kApiQuestExecute,
       Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForQuestExecute(chapterId, chapterType,
                                                                                                 questAreaId),
       Network::apiconnectdata_selector(&QuestWork::ApiCallbackExecute));
}

// ---- answers ----

void QuestWork::callData(CCDictionary* answer) {
  // Listener and slot must both be set, otherwise the answer is dropped silently. callError and
  // callErrorResponse follow the same rule.
  if (m_listener && m_onData) (m_listener->*m_onData)(answer);
}

void QuestWork::callError(int code, CCDictionary* error) {
  if (m_listener && m_onError) (m_listener->*m_onError)(code, error);
}

void QuestWork::callErrorResponse(int status) {
  if (m_listener && m_onErrorResponse) (m_listener->*m_onErrorResponse)(status);
}

bool QuestWork::errorHandling(const ApiCommonResponse& response) {
  // The common handling is asked first; once it takes the answer, no slot is told and the status
  // is not examined here.
  if (Network::ApiUtil::apiCommonErrorHandling(&response, true, false)) return true;
  if (response.status == Network::ApiUtil::kResultSuccess) return false;
  // These three statuses, both ends included, lead to the home scene with the server's message and
  // tell no slot. For example, 21203 changes the scene, while 21204 goes on to the error response
  // slot.
  if (response.status >= 21201 && response.status <= 21203) {
    Network::ClientPlatform::get().changeSceneForError(response.errorMessage, kHomeScene, std::string());
    return true;
  }
  callErrorResponse(response.status);
  return true;
}

CCDictionary* QuestWork::acceptedAnswer(std::string* text) {
  // Hidden before any check, so the indicator goes away on every path, including unreadable and
  // refused answers.
  Network::ClientPlatform::get().hideLoadingIndicator();
  // Null or empty text is never handed to the converter; it takes the same error path as text that
  // does not parse.
  CCDictionary* answer = text && !text->empty() ? CCJSONConverter::sharedConverter()->dictionaryFrom(text->c_str()) : nullptr;
  if (!answer) {
    // An unreadable answer would leave the caller waiting for ever: it goes to the error slot.
    engine::errorLine("QuestWork: the answer is not a JSON object");
    callError(kUnreadableAnswer, CCDictionary::create());
    return nullptr;
  }
  ApiCommonResponse common;
  WorkParameter::getApiCommonResponseFromCCDictionary(answer, &common);
  return errorHandling(common) ? nullptr : answer;
}

void QuestWork::ApiCallbackResource(std::string* text) {
  CCDictionary* answer = acceptedAnswer(text);
  if (!answer) return;
  AQuestResouceParam param;
  WorkParameter::getAQuestResouceParamFromCCDictionary(answer, &param);
  // The pending values are set before the listener is called, so it can already read them in its
  // data slot. An answer that is not newer leaves earlier pending values in place.
  if (isResouceVersionUp(m_lastChapterId, param.resourceVersion)) {
    m_pendingChapterId = m_lastChapterId;
    m_pendingVersion = param.resourceVersion;
    m_pendingTime = ZelvothTime::sharedTime()->getNowTimeJST();
  }
  callData(answer);
}

void QuestWork::ApiCallbackStart(std::string* text) {
  if (CCDictionary* answer = acceptedAnswer(text)) callData(answer);
}

void QuestWork::ApiCallbackExecute(std::string* text) {
  if (CCDictionary* answer = acceptedAnswer(text)) onExecuteAnswer(answer);
}

void QuestWork::onExecuteAnswer(CCDictionary* answer) {
  AQuestExecuteParam param;
  WorkParameter::getAQuestExecuteParam(answer, &param);
  // A reference, so the change to the offence points below reaches ApplyUserInfo through param.
  // The dictionary given to the listener is not altered by it.
  QuestResult& result = param.questResult;
  // Without a level-up or BP drop the cached points replace the answer's. With 3 cached and 5 in
  // the answer, ApplyUserInfo writes 3 back, while the recovery date still comes from the answer.
  if (!changesOffensePoints(result.normalResult)) {
    result.userInfo.userPvp.remainingOffensePoint = Data::GameDataManager::sharedManager()->getPvpBp();
  }
  ApplyUserInfo(result.userInfo);
  if (result.isCardBelovedUp) {
    UserRowStore::storeBelovedUp(result.cardBelovedUpResult);
    TalkWork::sharedWork()->checkVersionAndResetTalk();
  }
  // Runs for every accepted execute answer, not only after a beloved-up. It follows the talk
  // reset, so the newly released talks are added after whatever that call clears.
  TalkWork::sharedWork()->addUserTalk(result.releaseIUserTalkList);
  // The listener is told last, so it sees the cache with this answer already applied.
  callData(answer);
}

void QuestWork::ApiCallbackError(int code, CCDictionary* error) {
  // This path does not go through acceptedAnswer, so it has to hide the indicator itself.
  Network::ClientPlatform::get().hideLoadingIndicator();
  logErrorDictionary("QuestWork", code, error);
  callError(code, error);
}

// ---- the cache ----

void QuestWork::ApplyUserInfo(const UserInfo& info) {
  if (info.hasUserQuest) {
    Data::QuestDataWork quests;
    IUserQuest row;
    // The cached row is read first and the answer copied over it, so fields that the copy does not
    // touch keep their cached values when the row is stored.
    quests.getIUserQuest(info.userQuest.chapterId, &row);
    WorkParameter::copyUserQuestParam(&row, &info.userQuest);
    quests.setIUserQuest(row);
  }
  // The cached status row takes what the answer carries; this build caches no login row.
  if (info.hasUserStatus) UserRowStore::writeStatus(info.userStatus);
  if (info.hasUserMoney) UserRowStore::writeMoney(info.userMoney);
  // Points and recovery time are written as a pair. An answer without a recovery date leaves both
  // untouched, even if it carries a point count.
  if (info.hasUserPvp && info.userPvp.offensePointMaxRecoveryDate[0] != '\0') {
    Data::GameDataManager* data = Data::GameDataManager::sharedManager();
    data->setPvpBp(info.userPvp.remainingOffensePoint);
    data->setPvpBpMaxRecoveryTime(ZelvothTime::getTimeFromAPIFormatJST(info.userPvp.offensePointMaxRecoveryDate));
  }
  const int userId = MyUserWork::getUserId();
  for (const UserConsumeItem& item : info.userConsumeItem) {
    IUserConsumeItem row = UserRowStore::cachedConsumeItem(item.itemId);
    WorkParameter::copyUserConsumeItemParam(&row, &item);
    // Set after the copy so that the row always belongs to the current user, whatever the copy
    // wrote. The card dictionary rows below are treated the same way.
    row.userId = userId;
    UserRowStore::storeConsumeItem(row);
  }
  Data::CardDataWork cards;
  for (const UserCard& card : info.userCard) {
    IUserCard row;
    // As with the quest row, the stored card is loaded before the copy. Dictionary and character
    // rows further down start from a new record instead.
    cards.getIUserCard(&row, card.userCardId);
    WorkParameter::copyUserCardParam(&row, &card);
    if (!cards.setIUserCard(row)) engine::assertFailed("ユーザカードの更新に失敗");
  }
  for (const UserCardDictionary& entry : info.userCardDictionary) {
    IUserCardDictionary row;
    WorkParameter::copyUserCardDictionaryParam(&row, &entry);
    row.userId = userId;
    if (!cards.setIUserCardDictionary(row)) engine::assertFailed("ユーザカード辞書の更新に失敗");
  }
  Data::CharacterDataWork characters;
  for (const UserCharacter& character : info.userCharacter) {
    IUserCharacter row;
    WorkParameter::copyUserCharacterParam(&row, &character);
    characters.setIUserCharacter(row);
  }
  Data::QuestDataWork quests;
  for (const UserQuestCardReward& reward : info.tuserQuestCardRewardList) {
    TUserQuestCardReward row;
    copyUUserQuestCardRewardParam(&row, &reward);
    quests.setTUserQuestCardReward(row);
  }
}

// ---- texts and tables ----

std::string QuestWork::getApiErrorMessage(int code) {
  // Each format takes exactly one int, the code itself. 22308 gives the out-of-period text and any
  // other code the unexpected-error text; either needs only about 100 bytes in UTF-8, well inside
  // the buffer.
  const char* format = code == kOutOfPeriod ? "エラー：%d\n\n公開期間外です。\nマイページに戻ります。"
                                            : "エラー：%d\n\n予期せぬエラーが発生しました。\nマイページに戻ります。";
  char text[256];
  std::snprintf(text, sizeof text, format, code);
  return text;
}

// An unknown name is reported and then treated as NORMAL_SET, because the fallback 1 is also that
// entry's id; the caller cannot tell the two apart from the result.
int QuestWork::getSetTypeId(const char* name) {
  static const std::map<std::string, int> table{ { "NORMAL_SET", 1 }, { "EVENT_LV_UP", 2 }, { "EVENT_VITAL_LIMIT", 3 },
                                                 { "EVENT_DROP", 4 }, { "EVENT_DECK_SUPPORT", 5 }, { "EVENT_CHANCE", 6 },
                                                 { "EVENT_GACHA", 7 } };
  return lookUp(table, name, "不正なセットタイプ名", 1);
}

// The fallback 1 is the id of MIN, so an unknown name counts as the weakest entry.
int QuestWork::getEffectTypeId(const char* name) {
  static const std::map<std::string, int> table{ { "MIN", 1 }, { "MID", 2 }, { "MAX", 3 } };
  return lookUp(table, name, "不正な攻撃タイプ名", 1);
}

// Here the fallback 0 belongs to no entry, so a caller can recognise an unknown name.
// getBattleResultType and getTurnType work the same way.
int QuestWork::getDropRewardTypeId(const char* name) {
  static const std::map<std::string, int> table{
    { "QUEST_CARD", 1 },    { "NORMAL_CARD", 2 },   { "NORMAL_ITEM", 3 },   { "NORMAL_COIN", 4 },
    { "NORMAL_BP", 5 },     { "NORMAL_QUEP", 6 },   { "NORMAL_GACHAP", 7 }, { "NORMAL_KIZUNA", 8 },
    { "EVENT_ITEM", 9 },    { "CARD_BELOVED_POINT", 10 },
  };
  return lookUp(table, name, "不正なドロップ報酬タイプ名", 0);
}

int QuestWork::getBattleResultType(const char* name) {
  static const std::map<std::string, int> table{ { "WIN", 1 }, { "LOSE", 2 }, { "CONTINUE", 3 } };
  return lookUp(table, name, "想定外の戦闘結果タイプ名", 0);
}

int QuestWork::getTurnType(const char* name) {
  static const std::map<std::string, int> table{ { "DECK", 1 }, { "BOSS", 2 } };
  return lookUp(table, name, "想定外のターンタイプ名", 0);
}

// ---- lookups ----

bool QuestWork::hasQusetItem() {
  int total = 0;
  for (int itemId : kQuestItems) total += UserRowStore::cachedConsumeItem(itemId).count;
  return total != 0;
}

bool QuestWork::hasExpireQusetItem() {
  int total = 0;
  // Several rows may carry the same item id, and their counts are all added. Rows for ids outside
  // kQuestItems are ignored.
  for (const IUserConsumeItemExpire& row : Data::ItemDataWork().getIUserConsumeItemExpireListAll()) {
    for (int itemId : kQuestItems) {
      if (row.itemId == itemId) total += row.count;
    }
  }
  return total != 0;
}

// Both card id and limit break count must match, and the first such row wins. Without a match the
// buffer is left as it was, so the caller should fill it with a known value beforehand.
void QuestWork::getMainCardImagePathByCardId(char* out, int cardId, int limitBreakCount) {
  if (!out) return;
  for (const MCardEvolution& row : Data::CardDataWork().getMCardEvolutionListAll()) {
    if (row.cardId != cardId || row.limitBreakCount != limitBreakCount) continue;
    // Copies the whole fixed-size array, not just the text, so the buffer must be at least as
    // large as cardImagePath.
    std::memcpy(out, row.cardImagePath, sizeof row.cardImagePath);
    return;
  }
}

int QuestWork::getQuestChanceZoneChapterId() {
  // Loaded quest data takes precedence. The event source is asked only without it, and 0 is
  // returned when no source is set either.
  if (const Data::QuestGameData* quest = Data::GameDataManager::sharedManager()->getQuestGameData()) {
    return quest->beforeChapterId;
  }
  const auto& source = questEventInfoSource();
  return source ? source().burstInfo.chapterId : 0;
}

std::vector<MQuestEnemy> QuestWork::getMQuestEnemyList(int chapterId) {
  Data::QuestDataWork quests;
  // Group 1 is used when the chapter has no row for area 1. The loop does not stop at a match, so
  // the last matching row decides.
  int group = 1;
  for (const MQuestArea& area : quests.getMQuestAreaListAll()) {
    if (area.chapterId == chapterId && area.questAreaId == 1) group = area.questEnemyGroupId;
  }
  return quests.getMQuestEnemyList(group);
}

// True only if no stored row of the chapter has this version or a later one. With version 3
// stored, 3 gives false and 4 gives true; a chapter without a stored row gives true for any
// version.
bool QuestWork::isResouceVersionUp(unsigned chapterId, int version) {
  for (const ODLQuestVer* row : Data::OtherDataManager::sharedManager()->getOResouceData()->getODLQuestVerListAll()) {
    if (static_cast<unsigned>(row->chapterId) == chapterId && row->version >= version) return false;
  }
  return true;
}

bool QuestWork::isExistQuestBurstInfoResource() {
  MQuestChapter chapter;
  if (!Data::QuestDataWork().getMQuestChapter(getQuestChanceZoneChapterId(), &chapter)) return false;
  // The layout name is built from the chapter's prefix: a prefix of "01" would look for
  // CCBPartsQuest01.ccbi. A chapter missing from the master data has already returned false.
  const std::string layout = std::string("CCBPartsQuest") + chapter.characterAttackEffectImagePrefix + ".ccbi";
  return CCFileUtils::sharedFileUtils()->isFileExist(layout);
}

}  // namespace Work
