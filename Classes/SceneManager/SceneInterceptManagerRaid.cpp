// @file The scene intercept manager's raid rows: the quest list before the quest select (14004,
// 14504), the quest before the quest walk (14005, 14505) and the boss before the preparation
// (14002, 14502).
#include "Classes/SceneManager/SceneInterceptManager.h"

#include <algorithm>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/local/OtherDataManager.h"
#include "data/master/MDataManager.h"
#include "data/master/user/MUserData.h"
#include "data/work/CardDataWork.h"
#include "data/work/RaidDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/platform/CCUserDefault.h"

namespace {

// Holds a change to a raid screen back until the server has answered, then opens it. Each call
// method sends one request through the shared m_raidWork and returns true; the matching callback
// writes the answer into the game data and changes scene directly, past the intercept step. The
// quest callbacks read one stored record, change it and write it back, so fields a callback does
// not set keep their earlier values. Reverse events use the same code and land on a scene id 500
// higher.
constexpr SceneInterceptManager::SceneId kSceneIdQuestSelect = 14004;
constexpr SceneInterceptManager::SceneId kSceneIdQuest = 14005;
constexpr SceneInterceptManager::SceneId kSceneIdPreparation = 14002;
constexpr SceneInterceptManager::SceneId kReverseOffset = 500;
constexpr const char* kMissingQuestLine = "getMRaidQuest参照エラー";

Data::RaidQuestData storedQuestData() {
  Data::RaidQuestData quest;
  Data::GameDataManager::sharedManager()->getRaidQuestGameData(&quest);
  return quest;
}

int eventIdOf(const Data::RaidQuestData& quest) {
  // A stored event id of 0 counts as unset, and RaidWork's event id is used instead.
  return quest.eventId != 0 ? quest.eventId : Work::RaidWork::getRaidEventId();
}

SceneInterceptManager::SceneId sceneFor(SceneInterceptManager::SceneId raidScene, int eventId) {
  // For a reverse event 14004 becomes 14504 and 14005 becomes 14505; other events keep the id
  // passed in.
  return Work::RaidWork::isRaidReverseEvent(eventId) ? raidScene + kReverseOffset : raidScene;
}

// A locked quest is listed once the opening story of the quest that opens it has been read.
bool isPremiseStoryRead(int eventId, const MRaidQuest& quest) {
  MRaidNovel opening;
  // Without a novel row for the premise quest the story counts as unread, so the locked quest
  // stays off the list.
  if (!Data::RaidDataWork().getMRaidNovelFromSequence(eventId, quest.premiseRaidQuestId, false, &opening)) return false;
  return Data::OtherDataManager::sharedManager()->getONovelReadData()->isAlreadyNovel(opening.novelId);
}

int maxCardCountOf(int level) {
  // A level of 0 or below is answered here, before the cast to unsigned turns a negative one into
  // a huge level. The default record's card limit serves this case and a missing level row.
  if (level <= 0) return Data::RaidQuestData().maxCardCount;
  const MUserLevel* row = Data::MDataManager::sharedManager()->getMUserData()->getMUserLevel(static_cast<unsigned>(level));
  return row ? row->maxCardNum : Data::RaidQuestData().maxCardCount;
}

}  // namespace

bool SceneInterceptManager::callRaidQuestList() {
  m_lastApiKind = Work::RaidWork::kApiQuestList;
  if (!m_raidWork) m_raidWork = std::make_unique<Work::RaidWork>();
  m_raidWork->setDelegate(this);
  m_raidWork->ApiRequestQuestList(eventIdOf(storedQuestData()));
  return true;
}

bool SceneInterceptManager::callRaidQuestGet() {
  m_lastApiKind = Work::RaidWork::kApiQuestGet;
  const Data::RaidQuestData quest = storedQuestData();
  if (!m_raidWork) m_raidWork = std::make_unique<Work::RaidWork>();
  m_raidWork->setDelegate(this);
  m_raidWork->ApiRequestQuestGet(eventIdOf(quest), quest.raidQuestId);
  return true;
}

bool SceneInterceptManager::callRaidPreparationRequest() {
  m_lastApiKind = Work::RaidWork::kApiBossAdvance;
  if (!m_raidWork) m_raidWork = std::make_unique<Work::RaidWork>();
  m_raidWork->setDelegate(this);
  m_raidWork->ApiRequestBossAdvance(Work::RaidWork::getRaidEventId(),
                                    Data::GameDataManager::sharedManager()->raidGameData().raidBattleId);
  return true;
}

// The preparation screen reads the stored answer only; the recovery time feeds the RP notice.
void SceneInterceptManager::getRaidBossAdvanceApiCallback(Work::APIRaidBossAdvanceParam param) {
  Data::GameDataManager::sharedManager()->raidGameData().bossAdvance = param;
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  defaults->setStringForKey(Work::RaidWork::kRecoverDateKey, param.raidPontRecoveryDatetime);
  defaults->flush();
  const int eventId = m_raidWork ? m_raidWork->getEventId() : Work::RaidWork::getRaidEventId();
  SceneManager::getInstance()->changeSceneDirect(sceneFor(kSceneIdPreparation, eventId), false);
}

void SceneInterceptManager::getRaidQuestListApiCallback(Work::APIRaidQuestListParam param) {
  Data::RaidQuestData quest = storedQuestData();
  const int eventId = eventIdOf(quest);
  // Keeps each master row with its flag and count, so that sorting moves the three together.
  struct Row {
    MRaidQuest master;
    bool open;
    int bossCount;
  };
  std::vector<Row> rows;
  for (const Work::RaidQuest& listed : param.raidQuestList) {
    Row row { MRaidQuest(), listed.openFlg, listed.bossSubjugationCount };
    // The stored record is written only after this loop, so a missing master row leaves the kept
    // list untouched.
    if (!Data::RaidDataWork().getMRaidQuest(eventId, listed.raidQuestId, &row.master)) {
      engine::assertFailed(kMissingQuestLine);
      SceneManager::getInstance()->changeSceneDirect(kSceneIdQuest, false);
      return;
    }
    // Open quests pass at once; a locked one passes only with its premise story read, and is then
    // stored with its open flag still false.
    if (!row.open && !isPremiseStoryRead(eventId, row.master)) continue;
    rows.push_back(row);
  }
  // Quests with equal dispSeq keep the server's order: sequences 2, 1, 2 come out as 1, the first
  // 2, the second 2.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Row& a, const Row& b) { return a.master.dispSeq < b.master.dispSeq; });
  quest.eventId = eventId;
  // The three lists run in parallel: one index is the same quest in each, so they are emptied and
  // filled together.
  quest.questList.clear();
  quest.openFlags.clear();
  quest.bossCounts.clear();
  for (const Row& row : rows) {
    quest.questList.push_back(row.master);
    quest.openFlags.push_back(row.open);
    quest.bossCounts.push_back(row.bossCount);
  }
  Data::GameDataManager::sharedManager()->setRaidQuestGameData(&quest);
  SceneManager::getInstance()->changeSceneDirect(sceneFor(kSceneIdQuestSelect, eventId), false);
}

void SceneInterceptManager::getRaidQuestGetApiCallback(Work::APIRaidQuestGetParam param) {
  Data::RaidQuestData quest = storedQuestData();
  MRaidQuest master;
  if (!Data::RaidDataWork().getMRaidQuest(param.eventId, param.raidQuestId, &master)) {
    // Without a master row the character and cost fields keep their stored values, and the rest is
    // still filled.
    engine::assertFailed(kMissingQuestLine);
  } else {
    quest.characterId = master.characterId;
    quest.costumeType = master.costumeType;
    quest.poseType = master.poseType;
    quest.vitalCost = master.vital;
    quest.expPerStep = master.exp;
  }
  Work::MyUserWork player;
  quest.eventId = param.eventId;
  quest.raidQuestId = param.raidQuestId;
  quest.feverEndTime = static_cast<int>(ZelvothTime::getTimeFromAPIFormatJST(param.feverModeEndDatetime));
  quest.vital = player.getNowQuestPoint();
  quest.maxVital = param.maxVital;
  quest.exp = player.getNowExp();
  quest.nextLevelExp = player.getNextLevelExp();
  quest.battlePoint = param.pvpOffensePoint;
  quest.bondPoint = player.getKizunaPoint();
  quest.coin = player.getCoin();
  quest.cardCount = static_cast<int>(Data::CardDataWork().getIUserCardListAllFromUserCard().size());
  // The answer's level is preferred; at 0 or below the player's own level picks the card limit.
  quest.maxCardCount = maxCardCountOf(param.level > 0 ? param.level : player.getLevel());
  quest.raidBossJoinFlg = param.raidBossJoinFlg;
  quest.raidPoint = param.raidPoint;
  Data::GameDataManager::sharedManager()->setRaidQuestGameData(&quest);
  // The answer's event picks the scene variant, since it has just replaced the stored one.
  SceneManager::getInstance()->changeSceneDirect(sceneFor(kSceneIdQuest, param.eventId), false);
}

void SceneInterceptManager::RaidWorkRequestErrorCallback(int status, std::string errorMessage) {
  callbackApiError(status, errorMessage);
}
