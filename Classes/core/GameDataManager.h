// @file The game-data manager: the state screens hand to the screens after them, grouped by data group.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/Work/CooperationSkillRecords.h"
#include "Classes/core/GameDataRecords.h"
#include "Classes/core/HeldRecord.h"
#include "Classes/core/QuestGameData.h"

namespace Data {

// One instance at a time (spManager_). Scenes belong to data groups (the scene tables); when the
// player leaves the scenes of a group its records are cleared, and the title clears everything.
// GL thread only.
class GameDataManager {
 public:
  enum eGAME_DATA_GROUP : int {
    GAME_DATA_GROUP_NONE = 0,
    GAME_DATA_GROUP_MYPAGE = 1,
    GAME_DATA_GROUP_CARD = 2,
    GAME_DATA_GROUP_SCHOOL_MAP = 3,
    GAME_DATA_GROUP_QUEST = 4,
    GAME_DATA_GROUP_PVP = 5,
    GAME_DATA_GROUP_NOVEL = 6,
    GAME_DATA_GROUP_GACHA = 8,
    GAME_DATA_GROUP_SHOP = 9,
    GAME_DATA_GROUP_CARD_SELECT_TYPE = 12,
    GAME_DATA_GROUP_DECK = 13,
    GAME_DATA_GROUP_ENHANCE_RESULT = 15,
    GAME_DATA_GROUP_EVOLUTION_RESULT = 16,
    GAME_DATA_GROUP_GUILD = 17,
    GAME_DATA_GROUP_TITLE = 20,
    GAME_DATA_GROUP_PRODUCE_EVENT = 21,
    GAME_DATA_GROUP_RAID = 23,
    GAME_DATA_GROUP_OVERLAY = 24,
    GAME_DATA_GROUP_GVG = 25,
    GAME_DATA_GROUP_CONVERGE_RESULT = 26,
    GAME_DATA_GROUP_PRESENT_RESULT = 27,
    GAME_DATA_GROUP_CASINO = 28,
    GAME_DATA_GROUP_ELECTION = 29,
    GAME_DATA_GROUP_MISSION = 30,
    GAME_DATA_GROUP_DICE = 31,
    GAME_DATA_GROUP_MINIVOTH = 32,
    GAME_DATA_GROUP_WISH = 33,
  };

  static GameDataManager* sharedManager();
  // Drops the instance; for tests.
  static void destroyInstance();
  virtual ~GameDataManager() = default;

  // Whether leaving a scene of group `from` for one of group `to` clears `from`: the groups
  // differ, the next scene is not the story scene's group (6) and the scene left is not an
  // overlay of group 24 (album, card detail).
  static bool shouldClearGroupOnChange(int from, int to);
  // Clears the records of one group, then runs the clearers registered for it; groups without
  // records clear nothing.
  void clearGroup(int group);
  // Clears every group, runs every registered clearer and replaces the instance with a fresh
  // one (the title does this).
  static void clearAll();
  // A clearing function of a feature above this floor, run by clearGroup(group) and clearAll.
  // Added by the feature's registration; adding the same pair again changes nothing.
  using GroupClearer = void (*)();
  static void addGroupClearer(int group, GroupClearer clearer);
  void debugClearLog(int /*group*/) {}

  // ---- plain values ----
  bool isQuestStandbyFlag() const { return questStandbyFlag_; }
  void setQuestStandbyFlag(bool flag) { questStandbyFlag_ = flag; }
  // The quest walk's auto advance, kept across areas.
  bool isQuestAutoFlag() const { return questAutoFlag_; }
  void setQuestAutoFlag(bool flag) { questAutoFlag_ = flag; }
  bool isMaintenance() const { return isMaintenance_; }
  void setMaintenance(bool flag) { isMaintenance_ = flag; }
  bool isForceUpdate() const { return isForceUpdate_; }
  void setForceUpdate(bool flag) { isForceUpdate_ = flag; }
  void setForceUpdateText(const std::string& text1, const std::string& text2);
  const std::string& getForceUpdateText1() const { return forceUpdateText1_; }
  const std::string& getForceUpdateText2() const { return forceUpdateText2_; }
  const std::string& getTokenText() const { return tokenText_; }
  void setTokenText(const std::string& text) { tokenText_ = text; }
  bool getAppVersionFlag() const { return appVersionFlag_; }
  void setAppVersionFlag(bool flag) { appVersionFlag_ = flag; }
  // Also raised when an archive saved in the background could not be stored; the download
  // scenes then download again. The archives that were saved are listed in getTextList().
  bool isCacheCleared() const { return isCacheCleared_; }
  void setCacheCleared(bool flag) { isCacheCleared_ = flag; }
  std::vector<std::string>& getTextList() { return textList_; }
  int getDramaNextSceneId() const { return dramaNextSceneId_; }
  void setDramaNextSceneId(int id) { dramaNextSceneId_ = id; }
  // The mission story that plays or just played: 1 accept story, 2 story replayed from a
  // detail, 3 clear story, 0 none.
  int getMissionStoryKind() const { return missionStoryKind_; }
  void setMissionStoryKind(int kind) { missionStoryKind_ = kind; }
  // 3000 or 3001 when a mission detail sent the player home to watch an episode, 5000 once
  // the home showed the arrow, 150 once the episode was opened from the home.
  int getEpisodeGuideState() const { return episodeGuideState_; }
  void setEpisodeGuideState(int state) { episodeGuideState_ = state; }
  int getTutorialStep() const { return tutorialStep_; }
  void setTutorialStep(int step) { tutorialStep_ = step; }
  int getMyDataUserId() const { return myDataUserId_; }
  void setMyDataUserId(int userId) { myDataUserId_ = userId; }
  // Whom the message part writes to, whose mini room a visit opens, the scene the guild top
  // returns to (-1 none) and the player whose guild the guild top shows, as the profile sets them.
  int getMessageTargetUserId() const { return messageTargetUserId_; }
  void setMessageTargetUserId(int userId) { messageTargetUserId_ = userId; }
  int getMinivothVisitUserId() const { return minivothVisitUserId_; }
  void setMinivothVisitUserId(int userId) { minivothVisitUserId_ = userId; }
  int getGuildTopReturnSceneId() const { return guildTopReturnSceneId_; }
  void setGuildTopReturnSceneId(int sceneId) { guildTopReturnSceneId_ = sceneId; }
  int getGuildTopViewUserId() const { return guildTopViewUserId_; }
  void setGuildTopViewUserId(int userId) { guildTopViewUserId_ = userId; }
  int getShopGameData() const { return shopType_; }
  void setShopGameDataWithId(int shopType) { shopType_ = shopType; }
  bool isFromGachaResult() const { return isFromGachaResult_; }
  void setFromGachaResult(bool flag) { isFromGachaResult_ = flag; }
  // Whether a gold sale of the paid-currency store runs (the home page's answer tells).
  bool isGoldSale() const { return isGoldSale_; }
  void setGoldSale(bool flag) { isGoldSale_ = flag; }
  int getPopupShowCount() const { return popupShowCount_; }
  void setPopupShowCount(int count) { popupShowCount_ = count; }
  // The text of the last event top page the server rendered (the wish top and the produce
  // event's top share it).
  const std::string& getHtmlString() const { return htmlString_; }
  void setHtmlString(const std::string& text) { htmlString_ = text; }
  // The last dice event top page the server rendered.
  const std::string& getDicegameTopHtml() const { return dicegameTopHtml_; }
  void setDicegameTopHtml(const std::string& text) { dicegameTopHtml_ = text; }
  int getPendingSceneId() const { return pendingSceneId_; }
  void setPendingSceneId(int id) { pendingSceneId_ = id; }
  int getMoveStoryChapterNo() const { return moveStoryChapterNo_; }
  void setMoveStoryChapterNo(int chapterNo) { moveStoryChapterNo_ = chapterNo; }
  void initMoveStroyChapterNo() { moveStoryChapterNo_ = -1; }
  int getRaidDeckReturnSceneId() const { return raidDeckReturnSceneId_; }
  void setRaidDeckReturnSceneId(int id) { raidDeckReturnSceneId_ = id; }
  int getPvpGameDataKeepCount() const { return pvpGameDataKeepCount_; }
  void setPvpGameDataKeepCount(int count) { pvpGameDataKeepCount_ = count; }
  long getNowTimeAtStart() const { return nowTimeAtStart_; }
  // The PvP battle points of the last home answer and the time (seconds) they are full again.
  int getPvpBp() const { return pvpBp_; }
  void setPvpBp(int points) { pvpBp_ = points; }
  long getPvpBpMaxRecoveryTime() const { return pvpBpMaxRecoveryTime_; }
  void setPvpBpMaxRecoveryTime(long time) { pvpBpMaxRecoveryTime_ = time; }
  // When (game-clock seconds) the player last levelled up; set as the level-up popup opens.
  long getLastLevelUpTime() const { return lastLevelUpTime_; }
  void setLastLevelUpTime(long time) { lastLevelUpTime_ = time; }

  // The card-selection values, kept in the card-selection record.
  int getCardSelectSkillDisplayType() const { return m_cardSelectTypeData.skillDisplayType; }
  void setCardSelectSkillDisplayType(int type) { m_cardSelectTypeData.skillDisplayType = type; }
  int getCardSelectSortType() const { return m_cardSelectTypeData.sortType; }
  void setCardSelectSortType(int type) { m_cardSelectTypeData.sortType = type; }
  int getCardThumbStatusType() const { return m_cardSelectTypeData.thumbStatusType; }
  void setCardThumbStatusType(int type) { m_cardSelectTypeData.thumbStatusType = type; }
  int getWarehouseSkillFilterType() const { return m_cardSelectTypeData.warehouseSkillFilterType; }
  void setWarehouseSkillFilterType(int type) { m_cardSelectTypeData.warehouseSkillFilterType = type; }
  int getWarehouseSortType() const { return m_cardSelectTypeData.warehouseSortType; }
  void setWarehouseSortType(int type) { m_cardSelectTypeData.warehouseSortType = type; }

  // The event open now; -1 until determined.
  void setCurrentEventAndType();
  int getCurrentOpenEventType();
  int getCurrentOpenEventId();
  void clearCurrentOpenEventIdAndType();

  // ---- inline records ----
  void setMultiCharacterViewerGameData(const MultiCharacterViewerGameData* data);
  bool getMultiCharacterViewerGameData(MultiCharacterViewerGameData* out) const;
  void clearMultiCharacterViewerGameData() { m_multiCharacterViewerGameData = MultiCharacterViewerGameData(); }

  void setCardGameData(const CardGameData* data);
  bool getCardGameData(CardGameData* out) const;
  void clearCardGameDataWarehouseSelection();
  void clearCardGameDataSelection() { m_cardGameData = CardGameData(); }
  void setWarehouseViewPosY(float y) { m_cardGameData.warehouseViewPosY = y; }
  float getWarehouseViewPosY() const { return m_cardGameData.warehouseViewPosY; }

  void setCardSelectTypeData(const CardSelectTypeData* data);
  bool getCardSelectTypeData(CardSelectTypeData* out) const;
  void clearCardSelectTypeData() { m_cardSelectTypeData = CardSelectTypeData(); }

  void setStorySelectGameData(const StorySelectGameData* data);
  bool getStorySelectGameData(StorySelectGameData* out) const;
  void setEventStorySelectGameData(const EventStorySelectGameData* data);
  bool getEventStorySelectGameData(EventStorySelectGameData* out) const;
  void setEventStoryTopData(const EventStoryTopData* data);
  bool getEventStoryTopData(EventStoryTopData* out) const;

  void setOldSchoolMapData(const OldSchoolMapData* data);
  OldSchoolMapData* getOldSchoolMapData() { return &m_oldSchoolMapData; }
  void clearOldSchoolMapData() { m_oldSchoolMapData = OldSchoolMapData(); }

  void setProduceEventGameData(const ProduceEventData* data);
  bool getProduceEventGameData(ProduceEventData* out) const;
  void setProduceEventId(int id) { m_produceEventData.produceEventId = id; }
  void setProduceEventQuestId(int id) { m_produceEventData.produceEventQuestId = id; }
  // Back to the defaults, keeping the record's last two words.
  void clearProduceEventGameData();

  void setRaidQuestGameData(const RaidQuestData* data);
  bool getRaidQuestGameData(RaidQuestData* out) const;
  void clearRaidQuestGameData() { m_raidQuestData = RaidQuestData(); }

  RaidGameData& raidGameData() { return m_raidGameData; }
  // The rescue raid's party of an attribute as last saved: 2 and 1 have a copy each, 3 and any
  // other value share the third.
  void setRaidDeckWithClassType(const std::vector<IUserCard>& deck, int classType);
  const std::vector<IUserCard>& getRaidDeckWithClassType(int classType) const;
  bool isRaidBossSpecialEncount() const { return m_raidGameData.eventInfo.specialEncountFlg; }
  bool isRaidBossAppear() const { return m_raidGameData.eventInfo.appearsBossId != 0; }
  int getRaidBossID() const { return m_raidGameData.eventInfo.appearsBossId; }
  bool isRaidNewBoss() const { return m_raidGameData.eventInfo.appearsBossNotAttackFlg; }
  bool isRaidReliefRequest() const { return m_raidGameData.eventInfo.reliefRequestFlg; }
  bool isRaidNewReliefRequest() const { return m_raidGameData.eventInfo.reliefRequestNotAttackFlg; }

  GvgGameData& gvgGameData() { return m_gvgGameData; }
  bool isGvgMatchStart() const { return m_gvgGameData.matchStart; }
  const char* getGvgBattleDateTime() const { return m_gvgGameData.battleDateTime; }
  bool isGvgEntryStart() const { return m_gvgGameData.entryStart; }
  const char* getGvgEntryDateTime() const { return m_gvgGameData.entryDateTime; }

  // ---- the running events as the home answer tells them ----
  void setRaidEventInfo(const RaidEventInfoData& info) { m_raidGameData.eventInfo = info; }
  const RaidEventInfoData& getRaidEventInfo() const { return m_raidGameData.eventInfo; }
  // Whether a guild-battle event runs: the home answer carries one.
  bool isGvgEventRunning() const { return gvgEventRunning_; }
  void setGvgEventRunning(bool running) { gvgEventRunning_ = running; }
  // The texts are cut to the record's 255 bytes.
  void setGvgBattleInfo(bool matchStart, const char* battleDateTime);
  void setGvgEntryInfo(bool entryStart, const char* entryDateTime);
  // The guild-battle event top page's text, as the server sent it.
  const std::string& getGvgEventTopText() const { return gvgEventTopText_; }
  void setGvgEventTopText(const std::string& text) { gvgEventTopText_ = text; }
  // The battle status's member value ("gmi"), kept when the base information was asked for.
  int getGvgMemberValue() const { return gvgMemberValue_; }
  void setGvgMemberValue(int value) { gvgMemberValue_ = value; }
  void setWishRoundData(const WishRoundData& round) { m_wishRoundData = round; }
  const WishRoundData& getWishRoundData() const { return m_wishRoundData; }

  // ---- held records ----
  // The quest record: rebuilt for the chapter (made on first use); the getter hands out the
  // held record itself, null before the first build.
  void setQuestGameData(unsigned chapterId, Work::eQuestChapterType type, bool firstTime);
  void setDummyQuestBossGameData(unsigned chapterId, Work::eQuestChapterType type, bool firstTime);
  void resetQuestGameData();
  void setQuestGameDataBeforeChapter(int chapterId, int chapterType);
  void setQuestGameDataNoticeFlag(int flag);
  QuestGameData* getQuestGameData() const { return m_questGameData.get(); }
  void clearQuestGameData() { m_questGameData.clear(); }

  void setDownLoadGameData(DownLoadGameData data) { m_downLoadGameData.set(data); }
  bool getDownLoadGameData(DownLoadGameData* out) const { return m_downLoadGameData.copyTo(out); }
  void clearDownLoadGameData() { m_downLoadGameData.clear(); }

  // Replaces any held record.
  void setCardDetailData(const std::string& userCardId, uint32_t cardId);
  bool getCardDetailData(CardDetailData* out) const;
  void clearCardDetailData() { m_cardDetailData.clear(); }

  // The growth answers for the result scenes. The enhance and evolution getters answer false
  // while the held answer names no card.
  void setEnhanceResultParam(const Work::ACardEnhanceParam& response) { m_enhanceResultData.set({ response }); }
  bool getEnhanceResultData(EnhanceResultData* out) const;
  void clearEnhanceResultData() { m_enhanceResultData.clear(); }
  void setEvolutionResultDataParam(const Work::ACardLimitBreakParam& response) { m_evolutionResultData.set({ response }); }
  bool getEvolutionResultData(EvolutionResultData* out) const;
  void clearEvolutionResultData() { m_evolutionResultData.clear(); }
  void setConvergeResultDataParam(const Work::ApiConverge& response) { m_convergeResultData.set({ response }); }
  bool getConvergeResultData(ConvergeResultData* out) const { return m_convergeResultData.copyTo(out); }
  void clearConvergeResultData() { m_convergeResultData.clear(); }
  void setPresentResultDataParam(const Work::ApiPresent& response) { m_presentResultData.set({ response }); }
  bool getPresentResultData(PresentResultData* out) const { return m_presentResultData.copyTo(out); }
  void clearPresentResultData() { m_presentResultData.clear(); }

  // Appends every entry of both lists to the held lists.
  void setKizunaBurstResponseGameData(const KizunaBurstResponseGameData* data);
  bool getKizunaBurstResponseGameData(KizunaBurstResponseGameData* out) const {
    return m_kizunaBurstResponseGameData.copyTo(out);
  }
  void clearKizunaBurstResponseGameData() { m_kizunaBurstResponseGameData.clear(); }

  void setNovelGameDataWithScriptPath(const std::string& path, int fromSceneId, int nextSceneId);
  void setNovelGameDataWithNovelId(unsigned int novelId, int fromSceneId, int nextSceneId);
  void setNovelGameDataWithNovelIdList(const std::vector<unsigned int>& novelIds, int fromSceneId, int nextSceneId);
  void setNovelChainIndex(int index);
  bool getNovelGameData(NovelGameData* out) const { return m_novelGameData.copyTo(out); }
  void clearNovelGameData() { m_novelGameData.clear(); }

  void setNovelAutoPlayGameData(NovelAutoPlayGameData data) { m_novelAutoPlayGameData.set(data); }
  bool getNovelAutoPlayGameData(NovelAutoPlayGameData* out) const { return m_novelAutoPlayGameData.copyTo(out); }
  void clearNovelAutoPlayGameData() { m_novelAutoPlayGameData.clear(); }

  void setImageTutorialGameData(ImageTutorialData data) { m_imageTutorialData.set(data); }
  bool getImageTutorialGameData(ImageTutorialData* out) const { return m_imageTutorialData.copyTo(out); }
  void clearImageTutorialGameData() { m_imageTutorialData.clear(); }

  void setDeckGameData(const DeckGameData* data) { m_deckGameData.set(data); }
  bool getDeckGameData(DeckGameData* out) const { return m_deckGameData.copyTo(out); }
  void clearDeckGameData() { m_deckGameData.clear(); }

  // The cooperation-skill tree, rebuilt by each deck-skill work.
  void setCharaCooperationSkillTree(const Work::CharaCooperationSkillNode& root) { m_charaCooperationSkillTree = root; }
  const Work::CharaCooperationSkillNode& getCharaCooperationSkillTree() const { return m_charaCooperationSkillTree; }

  void setBadgeGameData(const BadgeGameData* data) { m_badgeGameData.set(data); }
  // Makes the record when none is held, then copies it out.
  bool getBadgeGameData(BadgeGameData* out);
  void clearBadgeGameData() { m_badgeGameData.clear(); }

  // A null argument only makes sure the record exists.
  void setAlbumGameData(const AlbumGameData* data);
  bool getAlbumGameData(AlbumGameData* out);
  void setAlbumGameDataNovel(int id, int episodeValue, bool flag);
  void clearAlbumGameDataNovel();
  // Deletes the record and frees the sprite frames and textures nothing holds.
  void clearAlbumGameData();

  void setAlbumCollaboGameData(const AlbumCollaboGameData* data) { m_albumCollaboGameData.set(data); }
  bool getAlbumCollaboGameData(AlbumCollaboGameData* out);
  void clearAlbumCollaboGameData() { m_albumCollaboGameData.clear(); }

  void setLoginBonusGameData(const LoginBonusGameData* data) { m_loginBonusGameData.set(data); }
  bool getLoginBonusGameData(LoginBonusGameData* out) const { return m_loginBonusGameData.copyTo(out); }
  void clearLoginBonusGameData() { m_loginBonusGameData.clear(); }

  // The gift box's current tab group (1 all, 2 all but students, 3 students; 0 none) and the
  // students' sort order, which an opening sends along.
  struct GiftListGameData {
    int giftTabGroupType { 0 };
    int giftSortOrderType { 0 };
  };
  void setGiftListGameData(const GiftListGameData& data) { m_giftListGameData = data; }
  GiftListGameData getGiftListGameData() const { return m_giftListGameData; }
  void clearGiftListGameData() { m_giftListGameData = GiftListGameData(); }

  void setGachaGameData(const GachaGameDataStruct* data) { m_gachaGameData.set(data); }
  bool getGachaGameData(GachaGameDataStruct* out) const { return m_gachaGameData.copyTo(out); }
  // Deletes the draw state and both presentation records.
  void clearGachaGameData();
  void setGachaProductionData(const CharaGachaUtil::GachaProduction* data) { m_gachaProduction.set(data); }
  bool getGachaProductionData(CharaGachaUtil::GachaProduction* out) const { return m_gachaProduction.copyTo(out); }
  // Makes the record when none is held, then copies the argument in.
  void setGachaChanceUpInfoData(const ChanceUpGachaUtil::ChanceUpGachaAnimeInfo* data) {
    m_gachaChanceUpInfo.set(data);
  }
  bool getGachaChanceUpInfoData(ChanceUpGachaUtil::ChanceUpGachaAnimeInfo* out) const {
    return m_gachaChanceUpInfo.copyTo(out);
  }

  void setSchoolMapGameData(const SchoolMapGameData* data) { m_schoolMapGameData.set(data); }
  SchoolMapGameData* getSchoolMapGameData() const { return m_schoolMapGameData.get(); }
  // The setters below log an assertion and write nothing when no school-map record is held.
  void setSchoolMapMode(int mode);
  void setSchoolMapActiveMapId(int mapId);
  void setSchoolMapSelectAreaId(int areaId);
  void setSchoolMapSelectPlaceId(int placeId);
  void setSchoolMapNowTimeName(const char* name);
  void setSchoolMapUpdateTime(long time);
  // Replaces the record's map list; null is ignored.
  void setSchoolMapMapList(const std::vector<PartsSchoolMapData>* mapList);
  void clearSchoolMapGameData() { m_schoolMapGameData.clear(); }

  void setPvpGameData(const PvpGameData* data) { m_pvpGameData.set(data); }
  bool getPvpGameData(PvpGameData* out) const { return m_pvpGameData.copyTo(out); }
  // Keeps the record while the keep count is above 0 (and lowers the count), else deletes it.
  void clearPvpGameData();

  void setCasinoGameData(const CasinoGameData* data) { m_casinoGameData.set(data); }
  bool getCasinoGameData(CasinoGameData* out) const { return m_casinoGameData.copyTo(out); }
  void clearCasinoGameData() { m_casinoGameData.clear(); }

  void setElectionGameData(const ElectionGameData* data) { m_electionGameData.set(data); }
  bool getElectionGameData(ElectionGameData* out) const { return m_electionGameData.copyTo(out); }
  // Ignored, and false, when no election record is held.
  void setElectionIsDailyTab(bool isDaily);
  bool getElectionIsDailyTab() const;
  void clearElectionGameData() { m_electionGameData.clear(); }

  void setDiceGameData(const DiceGameData* data) { m_diceGameData.set(data); }
  bool getDiceGameData(DiceGameData* out) const { return m_diceGameData.copyTo(out); }
  void clearDiceGameData() { m_diceGameData.clear(); }

  void setMinivothGameData(const MinivothGameData* data) { m_minivothGameData.set(data); }
  bool getMinivothGameData(MinivothGameData* out) const { return m_minivothGameData.copyTo(out); }
  // Makes the record when none is held and replaces its interior-shop purchase log.
  void setMinivothInteriorShopArticleLogList(std::vector<OShopArticleLog> list) {
    m_minivothGameData.ensure().interiorShopArticleLogList = std::move(list);
  }
  void clearMinivothGameData() { m_minivothGameData.clear(); }

  void setWishGameData(const WishGameData* data) { m_wishGameData.set(data); }
  bool getWishGameData(WishGameData* out) const { return m_wishGameData.copyTo(out); }
  // Makes the record when none is held and stores its roulette gauge and stock.
  void setWishRoletteInfo(int32_t currentGage, int32_t storedCount);
  void clearWishGameData() { m_wishGameData.clear(); }

  void setGvgGameData(const GvgGameData* data) { m_heldGvgGameData.set(data); }
  bool getGvgGameData(GvgGameData* out) const { return m_heldGvgGameData.copyTo(out); }
  void clearGvgGameData();

  void setMissionGameData(const MissionGameData* data) { m_missionGameData.set(data); }
  bool getMissionGameData(MissionGameData* out) const { return m_missionGameData.copyTo(out); }
  void clearMissionGameData() { m_missionGameData.clear(); }

  // ---- further values written and read directly by the screens ----
  int m_communityBoardMode { 1 };
  int m_communityBoardPosition { 0 };
  int m_boardThreadIndex { 0 };
  int m_pvpDeckFormTapState { 1 };
  int m_pvpDeckFormTapSubState { 1 };
  bool m_guildReturnFlag { false };
  int m_gvgHistorySelection { 0 };
  int m_giftBoxOpenMode { 0 };
  int m_messageSceneMode { 0 };
  int m_greetingCellState { 0 };
  // Set by the data-mismatch exit when the title should download the data again.
  bool m_titleDataMismatch { false };
  int m_minivothVisitUserId { 0 };
  bool m_minivothVisitFlag { false };
  // While set, the school map does not show the mini room's area icon.
  bool m_schoolMapMinivothIconHide { false };
  int m_pvpSeasonRankingTab { 2000 };
  // The season PvP top's view when it was left (page, rewards, ranking, opponents,
  // preparation), restored by the next visit.
  int m_pvpSeasonTopLastView { 0 };
  // Raised by the home screen when the first-mission guide starts: the home's main-mission
  // button shows the guide arrow once and lowers it.
  bool m_missionGuideStart { false };
  bool m_pvpSeasonDeckEdit { false };
  // Raised when the shop is opened from the season PvP top, for the shop's way back.
  bool m_shopFromPvp { false };

 protected:
  GameDataManager();

 private:
  static GameDataManager* spManager_;

  bool questStandbyFlag_ { false };
  bool questAutoFlag_ { false };
  bool isMaintenance_ { false };
  bool isForceUpdate_ { false };
  std::string forceUpdateText1_;
  std::string forceUpdateText2_;
  std::string tokenText_ { "dummy" };
  bool appVersionFlag_ { false };
  bool isCacheCleared_ { false };
  std::vector<std::string> textList_;
  int dramaNextSceneId_ { 2 };
  int missionStoryKind_ { 0 };
  int episodeGuideState_ { 0 };
  int tutorialStep_ { 0 };
  int myDataUserId_ { 0 };
  int messageTargetUserId_ { 0 };
  int minivothVisitUserId_ { 0 };
  int guildTopReturnSceneId_ { -1 };
  int guildTopViewUserId_ { 0 };
  int shopType_ { 0 };
  bool isFromGachaResult_ { false };
  bool isGoldSale_ { false };
  int popupShowCount_ { 0 };
  int pendingSceneId_ { 0 };
  std::string htmlString_;
  std::string dicegameTopHtml_;
  int moveStoryChapterNo_ { -1 };
  int currentOpenEventType_ { -1 };
  int currentOpenEventId_ { -1 };
  int raidDeckReturnSceneId_ { 14000 };
  int pvpGameDataKeepCount_ { 0 };
  long nowTimeAtStart_ { 0 };
  int pvpBp_ { 0 };
  long pvpBpMaxRecoveryTime_ { 0 };
  long lastLevelUpTime_ { 0 };

  MultiCharacterViewerGameData m_multiCharacterViewerGameData;
  CardGameData m_cardGameData;
  CardSelectTypeData m_cardSelectTypeData;
  StorySelectGameData m_storySelectGameData;
  EventStorySelectGameData m_eventStorySelectGameData;
  EventStoryTopData m_eventStoryTopData;
  OldSchoolMapData m_oldSchoolMapData;
  ProduceEventData m_produceEventData;
  RaidQuestData m_raidQuestData;
  RaidGameData m_raidGameData;
  GvgGameData m_gvgGameData;
  WishRoundData m_wishRoundData;
  bool gvgEventRunning_ { false };
  std::string gvgEventTopText_;
  int gvgMemberValue_ { 0 };

  HeldRecord<DownLoadGameData> m_downLoadGameData;
  HeldRecord<QuestGameData> m_questGameData;
  HeldRecord<CardDetailData> m_cardDetailData;
  HeldRecord<EnhanceResultData> m_enhanceResultData;
  HeldRecord<EvolutionResultData> m_evolutionResultData;
  HeldRecord<ConvergeResultData> m_convergeResultData;
  HeldRecord<PresentResultData> m_presentResultData;
  HeldRecord<KizunaBurstResponseGameData> m_kizunaBurstResponseGameData;
  HeldRecord<NovelGameData> m_novelGameData;
  HeldRecord<NovelAutoPlayGameData> m_novelAutoPlayGameData;
  HeldRecord<ImageTutorialData> m_imageTutorialData;
  HeldRecord<DeckGameData> m_deckGameData;
  Work::CharaCooperationSkillNode m_charaCooperationSkillTree;
  HeldRecord<BadgeGameData> m_badgeGameData;
  HeldRecord<AlbumGameData> m_albumGameData;
  HeldRecord<AlbumCollaboGameData> m_albumCollaboGameData;
  HeldRecord<LoginBonusGameData> m_loginBonusGameData;
  GiftListGameData m_giftListGameData;
  HeldRecord<GachaGameDataStruct> m_gachaGameData;
  HeldRecord<CharaGachaUtil::GachaProduction> m_gachaProduction;
  HeldRecord<ChanceUpGachaUtil::ChanceUpGachaAnimeInfo> m_gachaChanceUpInfo;
  HeldRecord<SchoolMapGameData> m_schoolMapGameData;
  HeldRecord<PvpGameData> m_pvpGameData;
  HeldRecord<CasinoGameData> m_casinoGameData;
  HeldRecord<ElectionGameData> m_electionGameData;
  HeldRecord<DiceGameData> m_diceGameData;
  HeldRecord<MinivothGameData> m_minivothGameData;
  HeldRecord<WishGameData> m_wishGameData;
  HeldRecord<GvgGameData> m_heldGvgGameData;
  HeldRecord<MissionGameData> m_missionGameData;
};

}  // namespace Data
