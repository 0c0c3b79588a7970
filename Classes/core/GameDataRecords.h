// @file The hand-over records that screens leave in the game-data manager for the screens after them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Classes/Work/CardGrowthRecords.h"
#include "Classes/Work/CasinoRecords.h"
#include "Classes/Work/DicegameRecords.h"
#include "Classes/Work/ElectionRecords.h"
#include "Classes/Work/MinivothRecords.h"
#include "Classes/Work/PvpRecords.h"
#include "Classes/Work/PvpSeasonRecords.h"
#include "Classes/Work/RaidRecords.h"
#include "Classes/Work/SchoolMapRecords.h"
#include "Classes/Work/WishRecords.h"
#include "data/local/OShopArticleLog.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/raid/MRaidQuest.h"
#include "data/master/wish/MWishChallenge.h"
#include "data/master/wish/MWishChallengeGroup.h"
#include "data/master/school/MArea.h"
#include "data/master/school/MChat.h"
#include "data/master/school/MMap.h"
#include "data/master/school/MPlace.h"
#include "data/user/IUserAccessDateCount.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserMinivothCharacter.h"
#include "data/work/MiniVothRecords.h"
#include "engine/base/CCGeometry.h"

// Every record is a value type with its defaults at the declaration; the manager copies whole
// records in and out. Records that also carry response records or user rows of a feature get
// those members from that feature; the parts below are what screens hand over already.
namespace Data {

// ---- held inline (always present, reset by their clear) ----

struct MultiCharacterViewerGameData {
  std::array<int32_t, 9> values {};
  char text[256] {};
  std::array<CCPoint, 3> points {};
};

// The card selections of the card screens. The four card slots (whole user card rows, found
// again by their user-card ids) join when the user card table exists.
struct CardGameData {
  std::vector<std::string> selectedUserCardIds;
  int cardSelectType { 0 };  // what the base-card selection picks for (ZelvothCommon::eCARD_SELECT_TYPE)
  int warehouseCount { 0 };
  std::vector<std::string> warehouseUserCardIds;
  float warehouseViewPosY { 1.0f };
};

struct CardSelectTypeData {
  struct SelectedInfo {
    std::string userCardId;
    int number { 0 };  // the selection number shown on the card (1 = chosen first)
  };
  std::vector<SelectedInfo> selectedInfoList;
  int skillDisplayType { 0 };
  int sortType { 18 };
  int thumbStatusType { 0 };
  int warehouseSkillFilterType { 0 };
  int warehouseSortType { 18 };
};

struct StorySelectGameData {
  std::array<int32_t, 8> values { 0, 0, 1, 0, 0, 0, 0, 0 };
};

struct EventStorySelectGameData {
  int value { 0 };
  bool flag { true };
  float position { -10000.0f };
};

struct EventStoryTopData {
  std::array<int, 3> values { 0, 0, 1 };
};

// ---- the school map's model: what the school work builds from the answers and master rows ----

enum eSCHOOL_MAP_TIME_ZONE_TYPE { kTIME_ZONE_TYPE_NORMAL = 1, kTIME_ZONE_TYPE_EVENT = 2 };

// The student's state at a place, from the server's chat record.
enum eSCHOOL_MAP_CHARACTER_STATUS {
  kSCHOOL_MAP_CHARACTER_STATUS_NONE = 0,  // unknown chat type or appointment status
  kSCHOOL_MAP_CHARACTER_STATUS_NOTHING = 1,
  kSCHOOL_MAP_CHARACTER_STATUS_CHAT = 2,
  kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_OFFER = 3,
  kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_ACCEPTED = 4,
  kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_DONE = 5,
};

// The time zone in force (type 0 while none was found).
struct SchoolMapTimeZoneData {
  int timeZoneType { 0 };
  int timeZoneId { 0 };
  char name[256] {};
  char fileSuffix[256] {};
  char changesText[256] {};
  char animationPath[256] {};
};

struct SchoolMapRewardData {
  int rewardType { 0 };
  int rewardId { 0 };
  int count { 0 };
};

// One time slot the player may choose when accepting an appointment.
struct AppointmentChoicesData {
  int appointmentTimeId { 0 };
  std::vector<SchoolMapRewardData> rewardList;
};

// One student at a place.
struct SchoolMapCharacterData {
  MChat chat {};
  int characterStatus { kSCHOOL_MAP_CHARACTER_STATUS_NONE };
  bool flag { false };  // an unread chat, or an appointment in state 4 or 5
  int chipCount { 0 };
  int appointmentId { 0 };
  int appointmentTimeId { 0 };
  std::vector<AppointmentChoicesData> choicesList;
};

struct SchoolMapPlaceData {
  MPlace place {};
  bool locked { false };
  bool newlyOpened { false };  // recorded locked on an earlier build and open now
  std::string lockText;
  std::vector<SchoolMapCharacterData> characterList;
};

struct PartsSchoolMapAreaData {
  MArea area {};
  std::vector<SchoolMapPlaceData> placeList;
};

struct PartsSchoolMapData {
  MMap map {};
  int value { 0 };  // left to the screens
  std::vector<PartsSchoolMapAreaData> areaList;
  std::string weatherAnimationPath;  // empty: no weather on the map this game day
};

// The map view's remembered icon state.
struct oldSchoolMapIconData {
  int values[4] { 0, 0, 1, 0 };
  CCPoint point { 0.0f, 0.0f };
  int extra[2] {};
  bool flag { false };
};

struct SchoolMapTalkData {
  int values[4] { 0, 0, 1, 0 };
};

struct SchoolMapIconData {
  int values[3] {};
};

// The school map as last shown, kept for the whole process.
struct OldSchoolMapData {
  long updateTime { 0 };
  char fileSuffix[256] {};  // the time zone's file suffix it was shown with
  std::array<int, 2> values {};
  bool doOpening { true };
  PartsSchoolMapData mapData;  // mapId 0 until a map was shown
};

// The produce event being played; the event's own state joins between the ids and the last
// two words, which survive its clear.
struct ProduceEventData {
  int produceEventId { 0 };
  int produceEventQuestId { 1 };
  int32_t modeType { 0 };  // 0 quest, 1 communication chance, 2 high-tension chance
  uint32_t characterId { 1 };
  uint32_t costumeType { 1 };
  uint32_t poseType { 1 };
  uint32_t memoriesLevel { 1 };
  uint32_t memoriesLevelMax { 5 };
  uint32_t memoriesGauge { 0 };  // inside the current level
  int32_t memoriesGaugeMax { 100 };  // what fills the current level
  int32_t rankingPoint { 0 };
  int32_t spare { 100 };
  int32_t highTensionEndTime { 0 };  // game-clock seconds (JST)
  int32_t questPoint { 100 };
  int32_t questPointMax { 100 };
  uint32_t vitalRecoveryTime { 0 };
  uint32_t level { 1 };
  uint32_t exp { 0 };
  int32_t nextLevelExp { 100 };
  uint32_t coin { 0 };
  uint32_t addCoin { 0 };
  int32_t cardCount { 5 };
  int32_t cardMax { 7 };
  int32_t deckPoint { 100 };
  uint32_t premiumItemId { 0 };
  char premiumItemImage[256] { "produce_ItemPremium.png" };
  int32_t decreaseVital { 0 };
  uint32_t addExp { 0 };
  char backgroundImage[256] { "produceEventQuestBG.jpg" };
  uint32_t memoriesLevelNovelId { 0 };  // released by the last level-up, 0 none
  uint32_t rankingPointNovelId { 0 };  // released by the last ranking step, 0 none
  bool imageChanged { false };  // the student's image changed with the last level-up
  std::array<int32_t, 2> keptWords {};
};

// The raid quest being walked, as the quest list, the quest get and each step leave it.
struct RaidQuestData {
  int eventId { 0 };
  int raidQuestId { 0 };
  int characterId { 0 };
  int costumeType { 0 };
  int poseType { 0 };
  int feverEndTime { 0 };  // game-clock seconds (JST)
  int vital { 0 };
  int maxVital { 100 };
  int exp { 0 };
  int nextLevelExp { 100 };
  int battlePoint { 0 };
  int bondPoint { 0 };
  int coin { 0 };
  int reserved14 { 0 };
  int cardCount { 0 };
  int maxCardCount { 10 };
  int reserved17 { 0 };
  bool raidBossJoinFlg { false };
  int vitalCost { 5 };
  int expPerStep { 5 };
  int raidPoint { 0 };
  std::vector<MRaidQuest> questList;
  std::vector<bool> openFlags;
  std::vector<int> bossCounts;
};

// The raid state shown across the raid screens.
struct RaidGameData {
  RaidEventInfoData eventInfo;
  int raidBattleId { 0 };  // the boss being prepared
  Work::APIRaidBossAdvanceParam bossAdvance;
  Work::APIRaidBossExecuteParam bossExecute;
  int reverseDeckAttribute { 0 };  // the rescue raid's current party (1 rose, 2 lily, 3 sun)
  int raidClassType { 0 };
  int encountBossAttribute { 0 };
  std::string topHtml;
  std::vector<IUserCard> deck;  // the plain raid party as last saved
  // The rescue raid's parties as last saved: attribute 2, attribute 1, and 3 or any other.
  std::vector<IUserCard> classDeckLily;
  std::vector<IUserCard> classDeckRose;
  std::vector<IUserCard> classDeckOther;
};

// The guild battle: whether its match runs and the battle time (server format), whether its
// entry period runs and the entry time left ("hh:mm:ss").
struct GvgGameData {
  bool matchStart { false };
  char battleDateTime[256] {};
  bool entryStart { false };
  char entryDateTime[256] {};
};

// The wish event's round as the home answer tells it.
struct WishRoundData {
  bool roundStartFlg { false };
  std::string roundDateTime;
  int roundId { 0 };
};

// ---- held through an owning pointer (made on the first set, deleted by their clear) ----

// The data versions of the server's common response.
struct DownLoadGameData {
  std::array<int32_t, 5> versions {};
};

// The answers the growth screens leave for their result scenes.
struct EnhanceResultData {
  Work::ACardEnhanceParam response;
};
struct EvolutionResultData {
  Work::ACardLimitBreakParam response;
};
struct ConvergeResultData {
  Work::ApiConverge response;
};
struct PresentResultData {
  Work::ApiPresent response;
};

struct CardDetailData {
  std::string userCardId;
  uint32_t cardId { 0 };
};

struct KizunaBurstResponseGameData {
  std::vector<std::array<int32_t, 14>> results;
  std::vector<std::array<int32_t, 3>> entries;
};

struct NovelGameData {
  unsigned int novelId { 0 };
  std::string scriptPath;
  int fromSceneId { -1 };
  int nextSceneId { -1 };
  int chainIndex { -1 };
  std::vector<unsigned int> novelIdList;
};

struct NovelAutoPlayGameData {
  int value { -1 };
  int novelId { 0 };
  std::array<int, 3> values { -1, -1, -1 };
  std::array<int, 2> counts { 0, 0 };
  std::vector<int32_t> list;
};

struct ImageTutorialData {
  std::vector<std::string> imageNames;
  int value { 0 };
};

struct DeckGameData {
  int deckId { 0 };
};

struct BadgeGameData {
  std::array<int32_t, 2> values {};
};

struct AlbumGameData {
  int openedId { 0 };
  int value1 { 1 };
  std::array<int, 4> values {};
  int value6 { 100 };
  int value7 { 0 };
  int value8 { 1 };
  int value9 { 1 };
  float position { -1.0f };
  int episodeValue { 0 };
  bool flag { false };
  bool secondFlag { false };
  // The character missions of the album's character, as the mission service read them.
  std::vector<Work::Mission> missionList;
  // The character mission the mission service cleared last.
  int clearedStoryMissionId { 0 };
  std::vector<int> secondList;
};

struct AlbumCollaboGameData {
  std::array<int32_t, 2> values {};
};

struct LoginBonusGameData {
  int value { 0 };
};

// A card the player may offer to a trade gacha (the server client names it Work::MixerUserCard).
struct GachaMixerCard {
  std::string userCardId;
  bool availableFlg { false };
};

// The trade gacha's card list with the number of cards a draw takes (the server client names it
// Work::APIGachaMixerCardList); the required number is read only when the answer has it.
struct GachaMixerCardList {
  int requiredNumber { 0 };
  std::vector<GachaMixerCard> mixerUserCardList;
};

// One mini-room prize of a draw: the mini characters, items and interiors it brings.
struct GachaMinivothPrize {
  std::vector<int> characterIds;
  std::vector<int> itemIds;
  std::vector<int> interiorIds;
};

// What the drawn gacha's screens show of it.
struct GachaDrawnData {
  std::vector<int32_t> resultRewardIds;
  std::vector<int32_t> bonusRewardIds;
  char title[256] {};
  char imagePath[256] {};
  int32_t gachaMachineId { 0 };
  int32_t drawCount { 0 };
};

// The gacha draw state that the gacha screens, the web pages and the footer hand over.
struct GachaGameDataStruct {
  static constexpr int32_t kRequestTop = 102;
  static constexpr int32_t kRequestTicket = 103;
  static constexpr int32_t kRequestResult = 105;

  int32_t gachaId { 0 };  // the gacha whose screen opens next
  int32_t cardSelectGachaId { 0 };
  int32_t cardSelectNumber { 0 };
  int32_t cardSelectTicketCount { 0 };  // tickets a card-select draw costs
  int32_t cardSelectTicketItemId { 0 };  // the consume item of that ticket
  std::array<int32_t, 6> drawValues {};  // further values of the draw screens, kept as handed over
  GachaMixerCardList mixerCardList;
  std::vector<IUserMinivothCharacter> minivothCharacterList;
  std::vector<GachaMinivothPrize> minivothPrizeList;
  std::string cardSelectText;
  bool tutorialDraw { false };  // the tutorial's draw: set by the tutorial, read by the card opening
  std::array<int32_t, 3> presentationValues {};
  std::string pageText;  // handed to the gacha web page
  int32_t requestKind { kRequestTop };  // the request the gacha top sends when it opens
  int32_t diceResultFlag { 0 };  // not 0: the result of a dice gacha waits to be shown
  std::array<int32_t, 2> pageValues {};
  GachaDrawnData drawnGacha;

  // The gacha top's music: the dice result waits.
  bool isDiceResultPending() const { return requestKind == kRequestResult && diceResultFlag != 0; }
};

// The school map state between its scenes, created by the first status answer.
struct SchoolMapGameData {
  int mapMode { 0 };
  int activeMapId { 0 };
  int selectAreaId { 0 };
  int selectPlaceId { 0 };
  char nowTimeName[256] {};
  long updateTime { 0 };  // UTC seconds of the last rebuild
  SchoolMapTimeZoneData timeZone;
  std::vector<PartsSchoolMapData> mapList;
  std::vector<Work::PlaceInfo> placeInfoList;  // as last received
  std::vector<Work::MapAppointment> appointmentList;  // as last received
  IUserAccessDateCount accessDateCount {};
  bool statusRefreshFlg { false };  // set: the place scene asks for the status before building
  bool appointmentFlg { false };  // a due appointment's student is not at the place entered
};

// What the PvP screens hand to one another: the latest answers, the chosen opponent, and the
// numbers that steer the next scene. `returnSceneId` 0 or -1 means no scene to return to.
struct PvpGameData {
  Work::ApiPvpTopGetParam topData;
  Work::PvpTargetUser targetUser;
  int returnSceneId { -1 };
  Work::ApiPvpTargetsMatchingParam matchingData;
  Work::ApiPvpBattleExecuteParam battleData;
  Work::ApiPvpSeasonRankingParam seasonRankingData;
  int playerBackMemberIndex { 0 };
  int enemyBackMemberIndex { 0 };
  bool seasonTopResumeFlg { false };
  int seasonRankBgNo { 0 };
  int lastSeasonRank { -1 };  // -1: no season rank was stored before the current season battle
  bool crownGapNoticeFlg { false };
};

// The casino's state between its scenes: the casino shown (0 is read as 1), the game and table
// chosen on the top screen, and the last top answer.
struct CasinoGameData {
  int casinoId { 0 };
  int casinoGameId { 0 };
  int casinoGameTableId { 0 };
  Work::ApiCasinoTopParam top;
};

// The election's state between its scenes: the last top and voting-top answers, the student
// whose detail opens, the ranking joined with the master rows, and what the top screen shows.
struct ElectionGameData {
  Work::ApiElectionTop top;
  Work::ApiElectionVotingTop votingTop;
  Work::CharacterRanking selectedCharacter;
  std::vector<ElectionCommon::ElectionCellCharacter> cellCharacters;
  Work::VoteReward voteReward;
  int podiumViewType { 0 };
  ElectionCommon::eCharaSort sortType { ElectionCommon::kSortPhoneticAscending };
  int page { 1 };
  int tab { 2000 };  // 2000 ranking, 2001 student list, 2002 vote history
  float scrollOffsetY { 9999.0f };  // 9999.0: no saved offset
  bool isDailyTab { true };
};

// The dice event values; the raise-card and map responses join here.
// The dice scenes' hand-over: a fresh record is all zero with empty lists.
struct DiceGameData {
  int specialMapFlg { 0 };  // 1 while the special map is open (the home answer writes it)
  Work::ApiDicegameRaiseCardTop raiseCardTop;  // the last raise-card answer
  int raiseScreenValue { 0 };  // kept for the raise-card screens
  Work::ApiDicegameMapGet mapGet;  // the last board answer
};

// The mini room's state between its scenes: the own and the visited room as the server sent
// them, the deck slot in hand, and what the deck, item, interior and shop screens hand over.
struct MinivothGameData {
  Work::ApiResponseVothRoomGet roomGet;
  Work::ApiResponseVothRoomVisit roomVisit;
  bool roomDownloadError { false };
  bool visitDownloadError { false };
  TVothDeckInfo deckInfo;
  int editDeckNo { 0 };  // the deck being edited
  int deckFrameType { 1 };  // the deck tab shown last
  std::map<int, int> selectedItemIdByDeckNo;
  std::set<int> dressChangeWalkers;  // walker slots with a dress change pending
  std::vector<OShopArticleLog> interiorShopArticleLogList;
  // Trying an interior of the shop in the room.
  int trialShopArticleId { 0 };
  int trialInteriorId { 0 };
  int trialCategory { 0 };
  bool trialFlg { false };
  bool trialSettingFlg { false };  // buy it after the trial
  bool trialPlacedFlg { false };
  bool trialNeedsSettingFlg { false };
  // Placing a stored copy, or a bought one.
  int placeInteriorId { 0 };
  std::string placeUserInteriorId;
  int placeCategory { 0 };
  bool placeFlg { false };
};

// One material of a create challenge with a count (owned, or used by the chosen creations).
struct TWishChallengeSelectItem {
  int itemId { 0 };
  int count { 0 };
};

// One create challenge with up to three materials; a slot is in use when its item id is not 0.
struct TWishChallengeParameter {
  static constexpr int kSlots = 3;
  MWishChallenge challenge {};
  std::array<MConsumeItem, kSlots> items {};
  std::array<int, kSlots> needCounts {};
  std::array<int, kSlots> haveCounts {};
  // What the other chosen challenges use of each material, and how many times this one is made.
  std::array<int, kSlots> otherUseCounts {};
  int selectCount { 0 };
};

// One challenge group and the ids of its challenges in master order.
struct TWishChallengeGroupData {
  MWishChallengeGroup group {};
  std::vector<int> challengeIdList;
};

// The wish event's state between its scenes and parts.
struct WishGameData {
  static constexpr int kBingoLines = 8;
  Work::BingoInfo currentBingo;
  // The state before the last change of sheet.
  Work::BingoInfo previousBingo;
  bool sheetChangedFlg { false };
  // Set when the player's own creation finished the sheet; the quest scene plays it and clears it.
  bool ownLastBingoFlg { false };
  Work::RouletteInfo rouletteInfo;
  // The rival met in the quest, and the last rival battle with its derived action lists.
  Work::PvpTargetUser pvpTargetUser;
  Work::ApiWishQuestPvpExecuteParam pvpResult;
  Work::ApiWishChallengeGetParam challengeGet;
  Work::ApiWishChallengeExecuteParam challengeExecute;
  std::vector<TWishChallengeSelectItem> usedMaterialList;
  std::vector<TWishChallengeParameter> challengeParameterList;
  // Which of the header sheet's eight lines have played their decoration, in line order.
  std::array<uint8_t, kBingoLines> bingoLineFlags {};
  int newBingoCount { 0 };
  Work::ApiRoundResultHistoryParam roundResultHistory;
};

// The current main mission, stored by the home screen (and read by the story badge).
using MissionGameData = Work::Mission;

}  // namespace Data

// The presentation of a draw, chosen by the character gacha's lottery.
namespace CharaGachaUtil {

struct GachaProduction {
  std::array<int32_t, 13> values {};
  std::vector<int32_t> list;
  std::array<int32_t, 2> endValues {};
};

}  // namespace CharaGachaUtil

// The chance-up gacha's animation, as its preparation scene hands it over.
namespace ChanceUpGachaUtil {

struct ChanceUpGachaAnimeInfo {
  std::array<int32_t, 2> leadValues {};
  std::vector<int32_t> list;
  std::string text;
  std::array<int32_t, 4> values {};
  std::string secondText;
  int32_t value { 0 };
  std::array<int32_t, 2> pairValues {};
  std::vector<int32_t> secondList;
  int32_t lastValue { 0 };
};

}  // namespace ChanceUpGachaUtil
