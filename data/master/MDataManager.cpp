// @file The master-data manager: creates each holder on first use and drops them all on clear.
#include "data/master/MDataManager.h"

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <tuple>

#include "data/master/MasterHolders.h"
#include "engine/base/CCLog.h"

namespace Data {

// Owns one lazily made holder per feature in a tuple of slots, looked up by holder type. A getter
// makes its holder on first use, and clearing destroys the holders made so far, so pointers handed
// out earlier must not be kept across a clear. Clearing and full loading both walk the tuple in
// its order, with small overloads covering the holders whose methods differ in name or arguments.
MDataManager* MDataManager::spManager_ = nullptr;

// One holder of a manager: null until first asked for.
template <class Holder>
class MasterHolderSlot {
 public:
  // Only constructs the holder and calls no load on it; the slot keeps ownership of the returned
  // pointer.
  Holder* get() {
    if (!m_holder) m_holder = std::make_unique<Holder>();
    return m_holder.get();
  }
  // Lets callers test for the holder without making it, as get would.
  bool isCreated() const { return m_holder != nullptr; }
  Holder* created() const { return m_holder.get(); }
  void reset() { m_holder.reset(); }

 private:
  std::unique_ptr<Holder> m_holder;
};


// Every holder in the manager's order.
struct MDataManager::Holders {
  template <class Holder>
  MasterHolderSlot<Holder>& slot() {
    // Lookup by type compiles only while each holder type stands in the tuple exactly once.
    return std::get<MasterHolderSlot<Holder>>(m_holders);
  }

  // The order here is the order of clearing and loading. A holder added here is covered by both,
  // but its getter and its entry in debugLoadAllMasterData are written by hand.
  std::tuple<MasterHolderSlot<MCommonData>, MasterHolderSlot<MEventData>,
             MasterHolderSlot<MUserData>, MasterHolderSlot<MCharacterData>,
             MasterHolderSlot<MVoiceData>, MasterHolderSlot<MCardData>, MasterHolderSlot<MItemData>,
             MasterHolderSlot<MQuestData>, MasterHolderSlot<MSchoolData>,
             MasterHolderSlot<MShopData>, MasterHolderSlot<MCouponData>,
             MasterHolderSlot<MGiftData>, MasterHolderSlot<MPvPData>,
             MasterHolderSlot<MStampcardData>, MasterHolderSlot<MGoldStoreData>,
             MasterHolderSlot<MProduceEventData>, MasterHolderSlot<MBbsData>,
             MasterHolderSlot<MGuildData>, MasterHolderSlot<MRaidData>, MasterHolderSlot<MGvgData>,
             MasterHolderSlot<MTalkData>, MasterHolderSlot<MCasinoData>,
             MasterHolderSlot<MElectionData>, MasterHolderSlot<MSnsData>,
             MasterHolderSlot<MStoryData>, MasterHolderSlot<MDicegameData>,
             MasterHolderSlot<MGachaData>, MasterHolderSlot<MMiniVothData>,
             MasterHolderSlot<MWishData>>
      m_holders;
};

MDataManager::MDataManager() : m_holders(std::make_unique<Holders>()) {}

namespace {

// Most holders clear and load under the pattern's names; the others are matched here.
template <class Holder>
void clearHolder(Holder& holder) {
  holder.clearMasterData();
}
// For these exact types the plain overloads win over the template, so the template's
// clearMasterData call is never instantiated for them.
void clearHolder(MGachaData& holder) { holder.clearALL(); }
void clearHolder(MMiniVothData& holder) { holder.clearAll(); }
void clearHolder(MWishData& holder) { holder.clearAll(); }

// MMiniVothData and MWishData load under the common name although they clear under another, so
// they need no overload below.
template <class Holder>
void loadHolder(Holder& holder) {
  holder.loadMasterData();
}
void loadHolder(MCouponData& holder) { holder.loadMasterData(false); }
void loadHolder(MGachaData& holder) { holder.loadAll(); }

// Resident memory of this process, from the second number of statm, which counts pages. With
// 4096-byte pages, 2500 resident pages give 2500 * 4 = 10000 kB. The answer is 0 when the file
// cannot be opened or parsed.
long residentKilobytes() {
  long pages = 0;
  long resident = 0;
  FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return 0;
  if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(statm);
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

MDataManager* MDataManager::sharedManager() {
  if (!spManager_) spManager_ = new MDataManager();
  return spManager_;
}

void MDataManager::destroyInstance() {
  // Deleting alone would destroy the holders without calling their own clear methods.
  if (spManager_) spManager_->clearMasterData();
  delete spManager_;
  spManager_ = nullptr;
}

// Defined here because unique_ptr needs the complete Holders type to delete it, and the header
// only declares that type.
MDataManager::~MDataManager() = default;

// Like the getters below, makes the holder without calling a load on it; getMCardData is the
// exception.
MCommonData* MDataManager::getMCommonData() { return m_holders->slot<MCommonData>().get(); }
MEventData* MDataManager::getMEventData() { return m_holders->slot<MEventData>().get(); }
MUserData* MDataManager::getMUserData() { return m_holders->slot<MUserData>().get(); }
MCharacterData* MDataManager::getMCharacterData() { return m_holders->slot<MCharacterData>().get(); }
MVoiceData* MDataManager::getMVoiceData() { return m_holders->slot<MVoiceData>().get(); }
MItemData* MDataManager::getMItemData() { return m_holders->slot<MItemData>().get(); }
MQuestData* MDataManager::getMQuestData() { return m_holders->slot<MQuestData>().get(); }
MSchoolData* MDataManager::getMSchoolData() { return m_holders->slot<MSchoolData>().get(); }
MShopData* MDataManager::getMShopData() { return m_holders->slot<MShopData>().get(); }
MCouponData* MDataManager::getMCouponData() { return m_holders->slot<MCouponData>().get(); }
MGiftData* MDataManager::getMGiftData() { return m_holders->slot<MGiftData>().get(); }
MPvPData* MDataManager::getMPvPData() { return m_holders->slot<MPvPData>().get(); }
MStampcardData* MDataManager::getMStampcardData() { return m_holders->slot<MStampcardData>().get(); }
MGoldStoreData* MDataManager::getMGoldStoreData() { return m_holders->slot<MGoldStoreData>().get(); }
MProduceEventData* MDataManager::getMProduceEventData() { return m_holders->slot<MProduceEventData>().get(); }
MBbsData* MDataManager::getMBbsData() { return m_holders->slot<MBbsData>().get(); }
MGuildData* MDataManager::getMGuildData() { return m_holders->slot<MGuildData>().get(); }
MRaidData* MDataManager::getMRaidData() { return m_holders->slot<MRaidData>().get(); }
MGvgData* MDataManager::getMGvgData() { return m_holders->slot<MGvgData>().get(); }
MTalkData* MDataManager::getMTalkData() { return m_holders->slot<MTalkData>().get(); }
MCasinoData* MDataManager::getMCasinoData() { return m_holders->slot<MCasinoData>().get(); }
MElectionData* MDataManager::getMElectionData() { return m_holders->slot<MElectionData>().get(); }
MSnsData* MDataManager::getMSnsData() { return m_holders->slot<MSnsData>().get(); }
MStoryData* MDataManager::getMStoryData() { return m_holders->slot<MStoryData>().get(); }
MDicegameData* MDataManager::getMDicegameData() { return m_holders->slot<MDicegameData>().get(); }
MGachaData* MDataManager::getMGachaData() { return m_holders->slot<MGachaData>().get(); }
MMiniVothData* MDataManager::getMMiniVothData() { return m_holders->slot<MMiniVothData>().get(); }
MWishData* MDataManager::getMWishData() { return m_holders->slot<MWishData>().get(); }

MCardData* MDataManager::getMCardData() {
  auto& cards = m_holders->slot<MCardData>();
  // The test has to come before get, which would create the holder and make it look loaded. Later
  // calls skip the load until a clear empties the slot.
  if (!cards.isCreated()) cards.get()->loadMasterData();
  return cards.get();
}

void MDataManager::clearMasterData() {
  std::apply(
      [](auto&... slots) {
        auto clearOne = [](auto& holderSlot) {
          // Holders nobody asked for are skipped, so clearing does not create them.
          if (!holderSlot.isCreated()) return;
          // The holder's own clear runs while it still exists; reset then frees it and lets the
          // next getter make a new one.
          clearHolder(*holderSlot.created());
          holderSlot.reset();
        };
        (clearOne(slots), ...);
      },
      m_holders->m_holders);
}

void MDataManager::loadMasterData() {
  // MasterTable::load appends to the rows it has, so a holder built on it must start empty or its
  // rows would double.
  clearMasterData();
  // Goes to the slots directly and not through getMCardData, so the card holder is loaded once,
  // not twice.
  std::apply([](auto&... slots) { (loadHolder(*slots.get()), ...); }, m_holders->m_holders);
}

void MDataManager::debugLoadAllMasterData() {
  // Holder numbers of the manager's order.
  const std::pair<int, std::function<void()>> holders[] = {
      { 1, [this] { getMCommonData(); } },
      { 2, [this] { getMEventData(); } },
      { 3, [this] { getMUserData(); } },
      { 4, [this] { getMCharacterData(); } },
      { 5, [this] { getMVoiceData(); } },
      { 6, [this] { getMCardData(); } },
      { 7, [this] { getMItemData(); } },
      { 8, [this] { getMQuestData(); } },
      { 9, [this] { getMSchoolData(); } },
      { 10, [this] { getMShopData(); } },
      { 11, [this] { getMCouponData(); } },
      { 12, [this] { getMGiftData(); } },
      { 13, [this] { getMPvPData(); } },
      { 14, [this] { getMStampcardData(); } },
      { 15, [this] { getMGoldStoreData(); } },
      { 16, [this] { getMProduceEventData(); } },
      { 17, [this] { getMBbsData(); } },
      { 18, [this] { getMGuildData(); } },
      { 19, [this] { getMRaidData(); } },
      { 20, [this] { getMGvgData(); } },
      { 21, [this] { getMTalkData(); } },
      { 22, [this] { getMCasinoData(); } },
      { 23, [this] { getMElectionData(); } },
      { 24, [this] { getMSnsData(); } },
      { 25, [this] { getMStoryData(); } },
      { 26, [this] { getMDicegameData(); } },
      { 27, [this] { getMGachaData(); } },
      { 28, [this] { getMMiniVothData(); } },
      { 29, [this] { getMWishData(); } },
  };
  // Nothing is cleared first, so a holder that already exists is merely fetched and its two
  // readings show no cost of making it.
  for (const auto& holder : holders) {
    const long before = residentKilobytes();
    holder.second();
    CCLog("master holder %d: %ld kB -> %ld kB", holder.first, before, residentKilobytes());
  }
}

}  // namespace Data
