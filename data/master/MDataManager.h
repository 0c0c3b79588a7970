// @file The master-data manager: one holder per feature, created on first use.
#pragma once

#include <memory>

namespace Data {

class MCommonData;
class MEventData;
class MUserData;
class MCharacterData;
class MVoiceData;
class MCardData;
class MItemData;
class MQuestData;
class MSchoolData;
class MShopData;
class MCouponData;
class MGiftData;
class MPvPData;
class MStampcardData;
class MGoldStoreData;
class MProduceEventData;
class MBbsData;
class MGuildData;
class MRaidData;
class MGvgData;
class MTalkData;
class MCasinoData;
class MElectionData;
class MSnsData;
class MStoryData;
class MDicegameData;
class MGachaData;
class MMiniVothData;
class MWishData;

// Holders live from their first get until the next `clearMasterData`, which runs after every
// master-data download so that the next read goes to the database again. GL thread only.
// Callers include the header of the holder they use; this header only names them, so that a
// file reaching one holder does not compile every table of the game.
class MDataManager {
 public:
  static MDataManager* sharedManager();
  // Drops every holder and the instance; for tests.
  static void destroyInstance();
  virtual ~MDataManager();

  // The card holder loads all its tables when it is made.
  MCommonData* getMCommonData();
  MEventData* getMEventData();
  MUserData* getMUserData();
  MCharacterData* getMCharacterData();
  MVoiceData* getMVoiceData();
  MCardData* getMCardData();
  MItemData* getMItemData();
  MQuestData* getMQuestData();
  MSchoolData* getMSchoolData();
  MShopData* getMShopData();
  MCouponData* getMCouponData();
  MGiftData* getMGiftData();
  MPvPData* getMPvPData();
  MStampcardData* getMStampcardData();
  MGoldStoreData* getMGoldStoreData();
  MProduceEventData* getMProduceEventData();
  MBbsData* getMBbsData();
  MGuildData* getMGuildData();
  MRaidData* getMRaidData();
  MGvgData* getMGvgData();
  MTalkData* getMTalkData();
  MCasinoData* getMCasinoData();
  MElectionData* getMElectionData();
  MSnsData* getMSnsData();
  MStoryData* getMStoryData();
  MDicegameData* getMDicegameData();
  MGachaData* getMGachaData();
  MMiniVothData* getMMiniVothData();
  MWishData* getMWishData();

  // Clears and destroys every holder, in order.
  void clearMasterData();
  // clearMasterData, then makes every holder and loads all its tables.
  void loadMasterData();
  // Diagnostics: makes every holder in turn and logs the process memory around each.
  void debugLoadAllMasterData();

 protected:
  MDataManager();

 private:
  struct Holders;

  static MDataManager* spManager_;
  std::unique_ptr<Holders> m_holders;
};

}  // namespace Data
