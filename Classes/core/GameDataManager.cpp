// @file The game-data manager: hand-over state between screens and the data-group clearing rules.
#include "Classes/core/GameDataManager.h"

#include <cstring>

#include "Classes/core/ZelvothTime.h"
#include "data/master/RowFiller.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTextureCache.h"

namespace Data {

// Keeps the one shared manager through which a screen leaves data for the next, and decides when
// that data is thrown away. Inline records are plain members that always exist, so clearing them
// means assigning a default value; held records may be absent, so their setters and getters must
// deal with that case. Leaving a scene group leads to clearGroup, which empties the manager's own
// records and then calls the functions features have registered for that group. clearAll does this
// for everything and then swaps the instance, so pointers and references taken from the old one
// must not be used afterwards.
GameDataManager* GameDataManager::spManager_ = nullptr;

namespace {

// The list is a function-local static, built on first use, so a feature can register during static
// initialization whatever order the source files are initialized in. It lives outside the manager
// instance, so registrations survive the replacement in clearAll.
std::vector<std::pair<int, GameDataManager::GroupClearer>>& groupClearers() {
  static std::vector<std::pair<int, GameDataManager::GroupClearer>> clearers;
  return clearers;
}

// Runs the clearers of `group`, or with `others` those of every group but `group`. A copy is
// walked, so a clearer that registers another does not disturb the walk.
void runGroupClearers(int group, bool others = false) {
  // An entry added during the walk lands in the shared list and not in this copy, so it first runs
  // at the next clearing.
  const auto clearers = groupClearers();
  for (const auto& entry : clearers) {
    // The comparison flips with `others`. For group 25 with `others` set, an entry of group 25
    // gives true != true and is skipped, while one of group 5 gives false != true and runs.
    if ((entry.first == group) != others) entry.second();
  }
}

}  // namespace

void GameDataManager::addGroupClearer(int group, GroupClearer clearer) {
  // Null is turned away here because runGroupClearers calls each entry without testing it.
  if (!clearer) return;
  auto& clearers = groupClearers();
  for (const auto& entry : clearers) {
    // Only the same group with the same function counts as a repeat; one function registered for
    // two groups gets two entries, and clearAll then calls it once for each.
    if (entry.first == group && entry.second == clearer) return;
  }
  clearers.emplace_back(group, clearer);
}

// spManager_ is still null while this runs, so nothing reached from here may call sharedManager;
// it would start building another manager.
GameDataManager::GameDataManager() : nowTimeAtStart_(ZelvothTime::sharedTime()->getNowTimeJST()) {}

GameDataManager* GameDataManager::sharedManager() {
  // Creation is lazy and takes no lock, which relies on the callers staying on one thread. After
  // destroyInstance the next call builds a new manager with default values.
  if (!spManager_) spManager_ = new GameDataManager();
  return spManager_;
}

void GameDataManager::destroyInstance() {
  delete spManager_;
  spManager_ = nullptr;
}

// Going from quest (4) to novel (6) keeps the quest records for the return, while going from 6
// back to 4 clears the novel record. Leaving an overlay (24) for the card group (2) clears
// nothing.
bool GameDataManager::shouldClearGroupOnChange(int from, int to) {
  return to != GAME_DATA_GROUP_NOVEL && from != to && from != GAME_DATA_GROUP_OVERLAY;
}

void GameDataManager::clearGroup(int group) {
  switch (group) {
    // Of the card records only the burst response goes here; the card selection in m_cardGameData
    // stays until its own clear methods or clearAll.
    case GAME_DATA_GROUP_CARD: clearKizunaBurstResponseGameData(); break;
    case GAME_DATA_GROUP_SCHOOL_MAP: clearSchoolMapGameData(); break;
    case GAME_DATA_GROUP_QUEST: clearQuestGameData(); break;
    // This may only lower the keep count and leave the record in place, yet the clearers
    // registered for the PvP group still run below.
    case GAME_DATA_GROUP_PVP: clearPvpGameData(); break;
    case GAME_DATA_GROUP_NOVEL: clearNovelGameData(); break;
    // Group 9 clears the costume-box draw record of the shop feature.
    case GAME_DATA_GROUP_CARD_SELECT_TYPE: clearCardSelectTypeData(); break;
    case GAME_DATA_GROUP_DECK: clearDeckGameData(); break;
    case GAME_DATA_GROUP_ENHANCE_RESULT: clearEnhanceResultData(); break;
    case GAME_DATA_GROUP_EVOLUTION_RESULT: clearEvolutionResultData(); break;
    case GAME_DATA_GROUP_CONVERGE_RESULT: clearConvergeResultData(); break;
    case GAME_DATA_GROUP_PRESENT_RESULT: clearPresentResultData(); break;
    case GAME_DATA_GROUP_PRODUCE_EVENT: clearProduceEventGameData(); break;
    // Resets m_raidQuestData only. The decks by class type and the event information sit in
    // m_raidGameData and outlive a change of group.
    case GAME_DATA_GROUP_RAID: clearRaidQuestGameData(); break;
    case GAME_DATA_GROUP_GVG: clearGvgGameData(); break;
    case GAME_DATA_GROUP_CASINO: clearCasinoGameData(); break;
    case GAME_DATA_GROUP_ELECTION: clearElectionGameData(); break;
    case GAME_DATA_GROUP_MISSION: clearMissionGameData(); break;
    case GAME_DATA_GROUP_DICE: clearDiceGameData(); break;
    case GAME_DATA_GROUP_MINIVOTH: clearMinivothGameData(); break;
    case GAME_DATA_GROUP_WISH: clearWishGameData(); break;
    default: break;
  }
  // The guild-battle group's clearers run inside its own clearing.
  if (group != GAME_DATA_GROUP_GVG) runGroupClearers(group);
}

void GameDataManager::clearAll() {
  GameDataManager* manager = sharedManager();
  manager->clearDownLoadGameData();
  manager->clearCardDetailData();
  manager->clearKizunaBurstResponseGameData();
  manager->clearNovelGameData();
  manager->clearQuestGameData();
  manager->clearImageTutorialGameData();
  // The shop's costume-box record is cleared here once the shop feature has it.
  manager->clearOldSchoolMapData();
  manager->clearLoginBonusGameData();
  manager->clearGiftListGameData();
  manager->clearGachaGameData();
  manager->clearCardSelectTypeData();
  manager->clearEnhanceResultData();
  manager->clearEvolutionResultData();
  manager->clearProduceEventGameData();
  manager->clearRaidQuestGameData();
  // With a keep count above 0 this call leaves the record, but the replacement of the instance
  // below drops it all the same.
  manager->clearPvpGameData();
  manager->clearGvgGameData();
  manager->clearCasinoGameData();
  manager->clearElectionGameData();
  manager->clearMissionGameData();
  manager->clearDiceGameData();
  manager->clearMinivothGameData();
  manager->clearWishGameData();
  manager->clearCurrentOpenEventIdAndType();
  // Group 25 is left out because clearGvgGameData above has already run its clearers, so each
  // registered entry runs once. This has to come before the instance is destroyed: clearers that
  // ask for sharedManager then still reach the manager being cleared.
  runGroupClearers(GAME_DATA_GROUP_GVG, true);
  // A fresh manager: every plain value back to its start, the start time taken anew.
  destroyInstance();
  // Building the new manager at once fixes its start time at this moment and not at whatever later
  // call happens to come first.
  sharedManager();
}

void GameDataManager::setForceUpdateText(const std::string& text1, const std::string& text2) {
  forceUpdateText1_ = text1;
  forceUpdateText2_ = text2;
}

void GameDataManager::setCurrentEventAndType() {
  currentOpenEventType_ = 0;
  currentOpenEventId_ = 0;
  // The first enabled event of type 3, 4, 5, 7 or 9 becomes the current one here, once the
  // event facade answers the enabled events.
}

int GameDataManager::getCurrentOpenEventType() {
  // A negative value means not yet determined. setCurrentEventAndType writes type and id together,
  // so asking for either settles both, and a result of 0 is not looked up again until
  // clearCurrentOpenEventIdAndType puts back -1.
  if (currentOpenEventType_ < 0) setCurrentEventAndType();
  return currentOpenEventType_;
}

int GameDataManager::getCurrentOpenEventId() {
  if (currentOpenEventId_ < 0) setCurrentEventAndType();
  return currentOpenEventId_;
}

void GameDataManager::clearCurrentOpenEventIdAndType() {
  currentOpenEventType_ = -1;
  currentOpenEventId_ = -1;
}

// ---- the quest record ----

void GameDataManager::setQuestGameData(unsigned chapterId, Work::eQuestChapterType type, bool firstTime) {
  m_questGameData.ensure().build(chapterId, type, firstTime);
}

void GameDataManager::setDummyQuestBossGameData(unsigned chapterId, Work::eQuestChapterType type, bool firstTime) {
  m_questGameData.ensure().buildDummyBoss(chapterId, type, firstTime);
}

void GameDataManager::resetQuestGameData() {
  QuestGameData* record = m_questGameData.get();
  if (!record) return engine::assertFailed("クエストゲームデータが未生成");
  // The record supplies its own arguments, so the rebuild is for the same chapter, type and flag
  // it already carries. It goes through build even if buildDummyBoss filled the record last.
  record->build(record->chapterId, record->chapterType, record->flag);
}

void GameDataManager::setQuestGameDataBeforeChapter(int chapterId, int chapterType) {
  // Makes the record when none is held, so getQuestGameData can afterwards answer a record that no
  // build has filled. setQuestGameDataNoticeFlag, by contrast, drops its value when there is no
  // record.
  QuestGameData& record = m_questGameData.ensure();
  record.beforeChapterId = chapterId;
  record.beforeChapterType = chapterType;
}

void GameDataManager::setQuestGameDataNoticeFlag(int flag) {
  if (QuestGameData* record = m_questGameData.get()) record->noticeFlag = flag;
}

// ---- inline records ----

void GameDataManager::setMultiCharacterViewerGameData(const MultiCharacterViewerGameData* data) {
  // A null argument leaves the stored record as it was; it does not reset it. The other inline
  // setters follow the same rule.
  if (data) m_multiCharacterViewerGameData = *data;
}

bool GameDataManager::getMultiCharacterViewerGameData(MultiCharacterViewerGameData* out) const {
  if (out) *out = m_multiCharacterViewerGameData;
  // The answer is true even for a null `out`, because an inline record always exists.
  // getCardSelectTypeData does the same, while getters such as getCardGameData answer false for
  // null.
  return true;
}

void GameDataManager::setCardGameData(const CardGameData* data) {
  if (data) m_cardGameData = *data;
}

bool GameDataManager::getCardGameData(CardGameData* out) const {
  // The card slots and the selected ids are read again from the user card table here once it
  // exists, so that a card sold or used since drops out.
  if (!out) return false;
  *out = m_cardGameData;
  return true;
}

// Touches just the three warehouse fields, so the other card selections remain;
// clearCardGameDataSelection resets the whole record.
void GameDataManager::clearCardGameDataWarehouseSelection() {
  m_cardGameData.warehouseCount = 0;
  m_cardGameData.warehouseViewPosY = 1.0f;
  m_cardGameData.warehouseUserCardIds.clear();
}

void GameDataManager::setCardSelectTypeData(const CardSelectTypeData* data) {
  if (data) m_cardSelectTypeData = *data;
}

bool GameDataManager::getCardSelectTypeData(CardSelectTypeData* out) const {
  if (out) *out = m_cardSelectTypeData;
  return true;
}

void GameDataManager::setStorySelectGameData(const StorySelectGameData* data) {
  if (data) m_storySelectGameData = *data;
}

bool GameDataManager::getStorySelectGameData(StorySelectGameData* out) const {
  if (!out) return false;
  *out = m_storySelectGameData;
  return true;
}

void GameDataManager::setEventStorySelectGameData(const EventStorySelectGameData* data) {
  if (data) m_eventStorySelectGameData = *data;
}

bool GameDataManager::getEventStorySelectGameData(EventStorySelectGameData* out) const {
  if (!out) return false;
  *out = m_eventStorySelectGameData;
  return true;
}

void GameDataManager::setEventStoryTopData(const EventStoryTopData* data) {
  if (data) m_eventStoryTopData = *data;
}

bool GameDataManager::getEventStoryTopData(EventStoryTopData* out) const {
  if (!out) return false;
  *out = m_eventStoryTopData;
  return true;
}

void GameDataManager::setOldSchoolMapData(const OldSchoolMapData* data) {
  if (data) m_oldSchoolMapData = *data;
}

void GameDataManager::setProduceEventGameData(const ProduceEventData* data) {
  if (data) m_produceEventData = *data;
}

bool GameDataManager::getProduceEventGameData(ProduceEventData* out) const {
  if (!out) return false;
  *out = m_produceEventData;
  return true;
}

void GameDataManager::clearProduceEventGameData() {
  // The copy must be taken before the next line overwrites the record, or the kept words would be
  // lost with the rest.
  const auto kept = m_produceEventData.keptWords;
  m_produceEventData = ProduceEventData();
  m_produceEventData.keptWords = kept;
}

namespace {

// Being a template on the record type, one selection rule serves both the setter and the const
// getter, and the returned reference is const when the record is. A deck saved under type 3 is
// also what type 0 reads back, since both end at classDeckOther.
template <class Record>
auto& classDeck(Record& raid, int classType) {
  if (classType == 2) return raid.classDeckLily;
  if (classType == 1) return raid.classDeckRose;
  return raid.classDeckOther;
}

}  // namespace

void GameDataManager::setRaidDeckWithClassType(const std::vector<IUserCard>& deck, int classType) {
  classDeck(m_raidGameData, classType) = deck;
}

const std::vector<IUserCard>& GameDataManager::getRaidDeckWithClassType(int classType) const {
  // This refers to the stored deck itself: the next setRaidDeckWithClassType for the same slot
  // changes it in place, and clearAll ends its life. Copy it to keep it longer.
  return classDeck(m_raidGameData, classType);
}

void GameDataManager::setRaidQuestGameData(const RaidQuestData* data) {
  if (data) m_raidQuestData = *data;
}

bool GameDataManager::getRaidQuestGameData(RaidQuestData* out) const {
  if (!out) return false;
  *out = m_raidQuestData;
  return true;
}

void GameDataManager::setGvgBattleInfo(bool matchStart, const char* battleDateTime) {
  // The battle and entry information goes to the inline m_gvgGameData, a different object from the
  // m_heldGvgGameData that setGvgGameData fills. clearGvgGameData empties only the held one, so
  // these values last until they are overwritten or the manager is replaced.
  m_gvgGameData.matchStart = matchStart;
  RowFiller::copyText(m_gvgGameData.battleDateTime, sizeof m_gvgGameData.battleDateTime,
                      battleDateTime ? battleDateTime : "");
}

void GameDataManager::setGvgEntryInfo(bool entryStart, const char* entryDateTime) {
  m_gvgGameData.entryStart = entryStart;
  RowFiller::copyText(m_gvgGameData.entryDateTime, sizeof m_gvgGameData.entryDateTime,
                      entryDateTime ? entryDateTime : "");
}

// ---- held records ----

void GameDataManager::setCardDetailData(const std::string& userCardId, uint32_t cardId) {
  // Starting from a new record keeps fields of an earlier card from carrying over.
  CardDetailData data;
  data.userCardId = userCardId;
  data.cardId = cardId;
  m_cardDetailData.set(data);
}

bool GameDataManager::getCardDetailData(CardDetailData* out) const {
  // A missing record counts as a caller's mistake here and is reported, unlike the enhance and
  // evolution getters, which quietly answer false.
  if (!m_cardDetailData.has()) return engine::assertFailedReturn(false, "pCardDetailData_ is nullptr.");
  return m_cardDetailData.copyTo(out);
}

bool GameDataManager::getEnhanceResultData(EnhanceResultData* out) const {
  const EnhanceResultData* held = m_enhanceResultData.get();
  // The order of the tests matters: `held` must be known non-null before its response is read.
  // Card id 0 stands for an answer without a card, and then `out` is not written.
  return held && held->response.userCard.cardId != 0 && m_enhanceResultData.copyTo(out);
}

bool GameDataManager::getEvolutionResultData(EvolutionResultData* out) const {
  const EvolutionResultData* held = m_evolutionResultData.get();
  return held && held->response.userCard.cardId != 0 && m_evolutionResultData.copyTo(out);
}

void GameDataManager::setKizunaBurstResponseGameData(const KizunaBurstResponseGameData* data) {
  if (!data) return;
  KizunaBurstResponseGameData& held = m_kizunaBurstResponseGameData.ensure();
  // Results pile up over several calls: with 2 held and 3 arriving, 5 remain. Clear the record
  // first if only the new ones are wanted.
  held.results.insert(held.results.end(), data->results.begin(), data->results.end());
  held.entries.insert(held.entries.end(), data->entries.begin(), data->entries.end());
}

void GameDataManager::setNovelGameDataWithScriptPath(const std::string& path, int fromSceneId, int nextSceneId) {
  NovelGameData& novel = m_novelGameData.ensure();
  // The reset removes what an earlier call left, such as an id list or a chain index. The three
  // novel setters therefore replace one another completely, and only the fields assigned
  // afterwards differ from the defaults.
  novel = NovelGameData();
  novel.novelId = 0;
  novel.fromSceneId = fromSceneId;
  novel.nextSceneId = nextSceneId;
  novel.scriptPath = path;
}

void GameDataManager::setNovelGameDataWithNovelId(unsigned int novelId, int fromSceneId, int nextSceneId) {
  NovelGameData& novel = m_novelGameData.ensure();
  novel = NovelGameData();
  novel.novelId = novelId;
  novel.fromSceneId = fromSceneId;
  novel.nextSceneId = nextSceneId;
}

void GameDataManager::setNovelGameDataWithNovelIdList(const std::vector<unsigned int>& novelIds, int fromSceneId,
                                                      int nextSceneId) {
  NovelGameData& novel = m_novelGameData.ensure();
  novel = NovelGameData();
  novel.fromSceneId = fromSceneId;
  novel.nextSceneId = nextSceneId;
  novel.chainIndex = 0;
  novel.novelIdList = novelIds;
}

void GameDataManager::setNovelChainIndex(int index) {
  // The index is stored as given, without comparing it to the length of novelIdList, and is
  // dropped when no novel record is held.
  if (NovelGameData* novel = m_novelGameData.get()) novel->chainIndex = index;
}

bool GameDataManager::getBadgeGameData(BadgeGameData* out) {
  m_badgeGameData.ensure();
  return m_badgeGameData.copyTo(out);
}

void GameDataManager::setAlbumGameData(const AlbumGameData* data) {
  if (!data) {
    m_albumGameData.ensure();
    return;
  }
  m_albumGameData.set(data);
}

bool GameDataManager::getAlbumGameData(AlbumGameData* out) {
  m_albumGameData.ensure();
  return m_albumGameData.copyTo(out);
}

void GameDataManager::setAlbumGameDataNovel(int id, int episodeValue, bool flag) {
  AlbumGameData& album = m_albumGameData.ensure();
  album.openedId = id;
  album.episodeValue = episodeValue;
  album.flag = flag;
}

void GameDataManager::clearAlbumGameDataNovel() {
  AlbumGameData* album = m_albumGameData.get();
  if (!album) return;
  // openedId is deliberately untouched by this reset, so it still names the entry set last by
  // setAlbumGameDataNovel.
  album->episodeValue = 0;
  album->flag = false;
}

void GameDataManager::clearAlbumGameData() {
  m_albumGameData.clear();
  // Sprite frames go before textures because a cached frame retains its texture; in the reverse
  // order those textures would still count as used and stay in memory.
  CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
  CCTextureCache::sharedTextureCache()->removeUnusedTextures();
}

bool GameDataManager::getAlbumCollaboGameData(AlbumCollaboGameData* out) {
  m_albumCollaboGameData.ensure();
  return m_albumCollaboGameData.copyTo(out);
}

namespace {

// The school map's own setters need a record; writing into none is a caller's mistake.
SchoolMapGameData* schoolMapRecordFor(SchoolMapGameData* held) {
  if (!held) engine::assertFailed("学園データが未生成");
  return held;
}

}  // namespace

void GameDataManager::setSchoolMapMode(int mode) {
  if (SchoolMapGameData* map = schoolMapRecordFor(m_schoolMapGameData.get())) map->mapMode = mode;
}

void GameDataManager::setSchoolMapActiveMapId(int mapId) {
  if (SchoolMapGameData* map = schoolMapRecordFor(m_schoolMapGameData.get())) map->activeMapId = mapId;
}

void GameDataManager::setSchoolMapSelectAreaId(int areaId) {
  if (SchoolMapGameData* map = schoolMapRecordFor(m_schoolMapGameData.get())) map->selectAreaId = areaId;
}

void GameDataManager::setSchoolMapSelectPlaceId(int placeId) {
  if (SchoolMapGameData* map = schoolMapRecordFor(m_schoolMapGameData.get())) map->selectPlaceId = placeId;
}

void GameDataManager::setSchoolMapNowTimeName(const char* name) {
  SchoolMapGameData* map = schoolMapRecordFor(m_schoolMapGameData.get());
  if (!map) return;
  // Zeroing the whole buffer and copying at most its size less one byte guarantees a terminating
  // zero, which strncpy alone does not add to a long name. Longer names are cut by bytes, and a
  // null name leaves the text empty.
  std::memset(map->nowTimeName, 0, sizeof(map->nowTimeName));
  if (name) std::strncpy(map->nowTimeName, name, sizeof(map->nowTimeName) - 1);
}

void GameDataManager::setSchoolMapUpdateTime(long time) {
  if (SchoolMapGameData* map = schoolMapRecordFor(m_schoolMapGameData.get())) map->updateTime = time;
}

void GameDataManager::setSchoolMapMapList(const std::vector<PartsSchoolMapData>* mapList) {
  SchoolMapGameData* map = schoolMapRecordFor(m_schoolMapGameData.get());
  if (map && mapList) map->mapList = *mapList;
}

void GameDataManager::clearGachaGameData() {
  m_gachaGameData.clear();
  m_gachaProduction.clear();
  m_gachaChanceUpInfo.clear();
}

void GameDataManager::clearPvpGameData() {
  // The count is the number of clearings the record survives: with 2, two calls lower it to 1 and
  // then 0, and the third deletes the record.
  if (pvpGameDataKeepCount_ > 0) {
    --pvpGameDataKeepCount_;
    return;
  }
  m_pvpGameData.clear();
  pvpGameDataKeepCount_ = 0;
}

void GameDataManager::setElectionIsDailyTab(bool isDaily) {
  if (ElectionGameData* election = m_electionGameData.get()) election->isDailyTab = isDaily;
}

bool GameDataManager::getElectionIsDailyTab() const {
  const ElectionGameData* election = m_electionGameData.get();
  return election && election->isDailyTab;
}

void GameDataManager::setWishRoletteInfo(int32_t currentGage, int32_t storedCount) {
  WishGameData& wish = m_wishGameData.ensure();
  wish.rouletteInfo.currentGage = currentGage;
  wish.rouletteInfo.storedCount = storedCount;
}

// The guild-battle state of the feature (its manager) goes with the group's records.
void GameDataManager::clearGvgGameData() {
  m_heldGvgGameData.clear();
  // A clearer registered for this group must not call clearGvgGameData or clearGroup for group 25,
  // since that would lead back here without end.
  runGroupClearers(GAME_DATA_GROUP_GVG);
}

}  // namespace Data
