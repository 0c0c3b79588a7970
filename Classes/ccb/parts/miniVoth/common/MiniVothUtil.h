// @file The mini room's toolbox: master and user rows joined into the records its screens show, its small rules, the gimmick tables and draws, and the checks of missing room resources.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/Work/MinivothRecords.h"
#include "Classes/ccb/parts/miniVoth/common/GimmickListMap.h"
#include "data/local/OShopArticleLog.h"
#include "data/master/minivoth/MMinivothGimmick.h"
#include "data/user/IUserMinivothDeck.h"
#include "data/user/IUserMinivothMoney.h"
#include "data/work/MiniVothRecords.h"

// Static operations only; each query builds its own Data::MiniVothDataWork and keeps nothing,
// except the battle scenes' character collectors the features register. The player is
// Work::MyUserWork::getUserId.
class MiniVothUtil {
 public:
  // Item filters of the item lists.
  enum eVothItemFilter {
    kFilterNone = 0,
    kFilterCostume,
    kFilterWithAction,
    kFilterWithoutAction,
    kFilterOwnAction,
    kFilterWithSkill,
    kFilterWithoutSkill,
    kFilterLoveUp,
    kFilterFriendshipUp,
    kFilterTrustUp,
    kFilterFriendlinessUp,
    kFilterBoardPointUp,
  };
  // Walker directions: 1 +y, 2 −y, 3 +x, 4 −x.
  enum eMoveDirection { kMoveUp = 1, kMoveDown, kMoveRight, kMoveLeft };
  static constexpr int kRoomDeckFirst = 1;
  static constexpr int kRoomDeckLast = 5;
  static constexpr int kGrowthDeckFirst = 6;
  static constexpr int kGrowthDeckLast = 8;
  static constexpr int kMainItemFrame = 1;
  static constexpr int kSubItemFrame = 2;
  static constexpr int kPvpBonusFrame = 1;
  static constexpr int kFloorPositionType = 3;
  static constexpr int kVoiceCategoryId = 2001;
  static constexpr int kDressChangeCategoryId = 5001;
  static constexpr int kMiniShopType = 10;
  static constexpr long kShopNewSeconds = 604800;
  static constexpr const char* kDownloadErrorKey = "MINIVOTH_DL_ERROR_TEXT";
  static constexpr const char* kDownloadErrorText = "対応するデータを\nダウンロードできませんでした。";

  struct KeyProbability {
    int key { 0 };
    int weight { 0 };
  };
  // Both battle sides' mini character ids of a battle scene, from the feature that owns its record.
  using BattleCharacterCollector = std::function<std::vector<int>()>;

  // ---- settings, money, levels
  static bool isMinivothMaintenance();
  // The popup text when a room's resources could not be downloaded ("MINIVOTH_DL_ERROR_TEXT").
  static std::string getDownloadErrorText();
  static bool getMinivothMoney(IUserMinivothMoney* out);
  static int getNextLevelExp(int level);
  static int getCurrentExp(const IUserMinivothCharacter& character);

  // ---- characters
  static bool getTVothCharaInfo(int userId, int minivothCharacterId, Data::TVothCharaInfo* out);
  static std::vector<Data::TVothCharaInfo> getTVothCharaInfoList();
  static bool isAbsentCharacter(int minivothCharacterId);
  static bool isCharaResourceExist(int minivothCharacterId);
  static std::string getMinivothCharacterSprite(int minivothCharacterId);
  static std::string getMinivothCharacterThumbNoBg(int minivothCharacterId);
  static std::string getMinivothCharacterThumb(int minivothCharacterId, bool disabled);
  static int getVothLeaderCharacterId(int userId);
  static int getDeckNoByVothCharaId(int minivothCharacterId);

  // ---- decks
  static bool getTVothDeckInfo(int deckNo, int userId, Data::TVothDeckInfo* out);
  static std::vector<Data::TVothDeckInfo> getTVothDeckInfoList();
  static std::vector<Data::TVothDeckInfo> getTVothGrowthDeckInfoList();
  static std::vector<IUserMinivothDeck> getIUserMinivothDeckList();
  static int getDeckNoEmptyDeck();
  static int getDeckNoEmptyDeckForGrowth();
  static int getVothDeckTotalParameter(int userId);
  static bool getTVothParameterActiveDeck(Data::TVothParameter* total);

  // ---- items
  static std::vector<Data::TVothItemInfo> getTVothItemInfoList();
  static std::vector<Data::TVothItemInfo> getTVothItemInfoListWithoutCanNotSell();
  static std::vector<Data::TVothItemInfo> getTVothItemInfoListDistinct();
  static int getVothItemDeckStatus(const char* userMinivothItemId, int deckNo);
  static bool isCosutume(int minivothItemId);
  // The badge picture of an item category, "ui_minivoth_badge_category_%03d.png".
  static std::string getItemCategoryBadge(int categoryType);
  static std::vector<Data::TVothItemInfo> getFilterdItemList(const std::vector<Data::TVothItemInfo>* list,
                                                             eVothItemFilter filter);
  static bool isHiddenFilter(eVothItemFilter filter);
  // The long and the short label.
  static std::pair<std::string, std::string> getFilterTypeStr(eVothItemFilter filter);
  static std::string getMinivothStatusStringFromStoneType(int stoneType);

  // ---- interiors and shop
  static std::vector<int> getMinivothInteriorCategoryTypeList(const std::vector<Data::TVothInteriorInfo>* list);
  static std::vector<int> getMinivothInteriorCategoryTypeList(const std::vector<Data::TVothShopInteriorInfo>* list);
  static std::vector<Data::TVothInteriorInfo> getMinivothHaveInteriorList(
      const std::vector<Data::TVothInteriorInfo>* list, int type);
  static std::vector<Data::TVothShopInteriorInfo> getMinivothShopInteriorList(
      const std::vector<Data::TVothShopInteriorInfo>* list, int type);
  static std::vector<OShopArticleLog> getMinivothShopArticleLogList();

  // ---- communications
  static std::vector<Data::TVothCommunication> getCommunicationList(int minivothCharacterId, bool absent);
  static bool isCommunicationClear(const Data::TVothCharaInfo* chara);
  static int getCommunicationVothVoiceId(bool clear, int communicationId, int minivothCharacterId, bool absent);
  static std::string getCommunicationCCBI(int minivothCharacterId, int communicationId);
  static void registerCommunicationPush(int minivothCharacterId, const std::string& endDatetime);
  static void cancelCommunicationPush(int minivothCharacterId);

  // ---- directions
  static int direction2Vector(int moveDirection);

  // ---- gimmick tables and draws
  static int getGimmickCategoryType(int minivothGimmickCategoryId);
  static bool isCostumeGimmickEnable(const MMinivothGimmick* gimmick, int costumeItemId);
  static bool isEqualGimmick(const TLotteryGimmick& a, const TLotteryGimmick& b);
  static void insertTLotteryGimmick(int costumeItemId, int gimmickId, std::vector<TLotteryGimmick>* list, int itemId,
                                    int rate);
  static void insertTLotteryGimmickInterior(int costumeItemId, int gimmickId, std::vector<TLotteryGimmick>* list,
                                            int mapNumber);
  static std::vector<int> getWalkGimmickIdListByCostume(int costumeItemId);
  static std::vector<int> getEnableMiniVothVoiceIdList(int minivothCharacterId, int level);
  static void createEnableGimmickMap(const Data::TVothDeckInfo* deck, int costumeItemId, GimmickListMap* map,
                                     const Work::MinivothInteriorPosition* floor);
  static void createEnableGimmickMapForVisit(const Work::MinivothDeck* deck, int costumeItemId, GimmickListMap* map,
                                             const Work::MinivothInteriorPosition* floor);
  static bool lotteryGimmick(GimmickListMap* map, TLotteryGimmick* out);
  static bool forceLotteryDressChangeGimmick(GimmickListMap* map, TLotteryGimmick* out);
  static bool lotteryItemGimmick(std::vector<TLotteryGimmick> list, TLotteryGimmick* out);
  // r drawn from 0 to the weights' sum, both included (Util::createRand).
  static int lotteryRandByProbability(const std::vector<KeyProbability>& list);
  // The key a draw r picks: the first entry wins for r from T − w1 to T, each later entry i for w_i values.
  static int pickByProbability(const std::vector<KeyProbability>& list, int r);

  // ---- room resources: ids without a download record are appended; nothing is cleared
  static void checkNeedResources(SceneConst::SceneId scene, std::vector<int>& interiorIds, std::vector<int>& gimmickIds,
                                 std::vector<int>& characterIds);
  static void checkNeedResourcesToRoom(std::vector<int>& interiorIds, std::vector<int>& gimmickIds,
                                       std::vector<int>& characterIds);
  static void checkNeedResourcesToRoomForVisit(std::vector<int>& interiorIds, std::vector<int>& gimmickIds,
                                               std::vector<int>& characterIds);
  static void checkNeedResourcesForBoardUpdate(int minivothCharacterId, std::vector<int>& gimmickIds);
  static void checkNeedResourcesForInterior(int minivothInteriorId, std::vector<int>& interiorIds,
                                            std::vector<int>& gimmickIds);
  // Battle scenes (6001, 6008, 15005, 16008) whose mini characters sit in another feature's
  // record; a null collector removes the scene's.
  static void registerBattleCharacterCollector(SceneConst::SceneId scene, BattleCharacterCollector collector);
};
