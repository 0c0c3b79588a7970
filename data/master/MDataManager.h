// @file The master-data manager: creates each holder on first use and drops them all on clear.
#pragma once

#include <memory>
#include <tuple>

#include "data/master/bbs/MBbsData.h"
#include "data/master/card/MCardData.h"
#include "data/master/character/MCharacterData.h"
#include "data/master/common/MCommonData.h"
#include "data/master/coupon/MCouponData.h"
#include "data/master/event/MEventData.h"
#include "data/master/gacha/MGachaData.h"
#include "data/master/gift/MGiftData.h"
#include "data/master/goldstore/MGoldStoreData.h"
#include "data/master/guild/MGuildData.h"
#include "data/master/gvg/MGvgData.h"
#include "data/master/item/MItemData.h"
#include "data/master/user/MUserData.h"
#include "data/master/voice/MVoiceData.h"

namespace Data {

// One holder of a manager: null until first asked for.
template <class Holder>
class MasterHolderSlot {
 public:
  Holder* get() {
    if (!m_holder) m_holder = std::make_unique<Holder>();
    return m_holder.get();
  }
  bool isCreated() const { return m_holder != nullptr; }
  Holder* created() const { return m_holder.get(); }
  void reset() { m_holder.reset(); }

 private:
  std::unique_ptr<Holder> m_holder;
};

// Holders live from their first get until the next `clearMasterData`, which runs after every
// master-data download so that the next read goes to the database again. GL thread only.
class MDataManager {
 public:
  static MDataManager* sharedManager();
  // Drops every holder and the instance; for tests.
  static void destroyInstance();
  virtual ~MDataManager();

  MCommonData* getMCommonData() { return slot<MCommonData>().get(); }
  MEventData* getMEventData() { return slot<MEventData>().get(); }
  MUserData* getMUserData() { return slot<MUserData>().get(); }
  MCharacterData* getMCharacterData() { return slot<MCharacterData>().get(); }
  MVoiceData* getMVoiceData() { return slot<MVoiceData>().get(); }
  // The card holder loads all its tables when it is made.
  MCardData* getMCardData();
  MItemData* getMItemData() { return slot<MItemData>().get(); }
  MCouponData* getMCouponData() { return slot<MCouponData>().get(); }
  MGiftData* getMGiftData() { return slot<MGiftData>().get(); }
  MGoldStoreData* getMGoldStoreData() { return slot<MGoldStoreData>().get(); }
  MBbsData* getMBbsData() { return slot<MBbsData>().get(); }
  MGuildData* getMGuildData() { return slot<MGuildData>().get(); }
  MGvgData* getMGvgData() { return slot<MGvgData>().get(); }
  MGachaData* getMGachaData() { return slot<MGachaData>().get(); }

  // Clears and destroys every holder, in order.
  void clearMasterData();
  // clearMasterData, then makes every holder and loads all its tables.
  void loadMasterData();
  // Diagnostics: makes every holder in turn and logs the process memory around each.
  void debugLoadAllMasterData();

 protected:
  MDataManager() = default;

 private:
  template <class Holder>
  MasterHolderSlot<Holder>& slot() {
    return std::get<MasterHolderSlot<Holder>>(m_holders);
  }

  static MDataManager* spManager_;

  // In the manager's holder order.
  std::tuple<MasterHolderSlot<MCommonData>, MasterHolderSlot<MEventData>, MasterHolderSlot<MUserData>,
             MasterHolderSlot<MCharacterData>, MasterHolderSlot<MVoiceData>, MasterHolderSlot<MCardData>,
             MasterHolderSlot<MItemData>, MasterHolderSlot<MCouponData>, MasterHolderSlot<MGiftData>,
             MasterHolderSlot<MGoldStoreData>, MasterHolderSlot<MBbsData>, MasterHolderSlot<MGuildData>,
             MasterHolderSlot<MGvgData>, MasterHolderSlot<MGachaData>>
      m_holders;
};

}  // namespace Data
