// @file The master-data manager: creates each holder on first use and drops them all on clear.
#include "data/master/MDataManager.h"

#include <unistd.h>

#include <cstdio>
#include <functional>

#include "engine/base/CCLog.h"

namespace Data {

MDataManager* MDataManager::spManager_ = nullptr;

namespace {

// Most holders clear and load under the pattern's names; the others are matched here.
template <class Holder>
void clearHolder(Holder& holder) {
  holder.clearMasterData();
}
void clearHolder(MGachaData& holder) { holder.clearALL(); }

template <class Holder>
void loadHolder(Holder& holder) {
  holder.loadMasterData();
}
void loadHolder(MCouponData& holder) { holder.loadMasterData(false); }
void loadHolder(MGachaData& holder) { holder.loadAll(); }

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
  if (spManager_) spManager_->clearMasterData();
  delete spManager_;
  spManager_ = nullptr;
}

MDataManager::~MDataManager() = default;

MCardData* MDataManager::getMCardData() {
  auto& cards = slot<MCardData>();
  if (!cards.isCreated()) cards.get()->loadMasterData();
  return cards.get();
}

void MDataManager::clearMasterData() {
  std::apply(
      [](auto&... slots) {
        auto clearOne = [](auto& holderSlot) {
          if (!holderSlot.isCreated()) return;
          clearHolder(*holderSlot.created());
          holderSlot.reset();
        };
        (clearOne(slots), ...);
      },
      m_holders);
}

void MDataManager::loadMasterData() {
  clearMasterData();
  std::apply([](auto&... slots) { (loadHolder(*slots.get()), ...); }, m_holders);
}

void MDataManager::debugLoadAllMasterData() {
  // Holder numbers of the manager's full order; holders this build does not have are absent.
  const std::pair<int, std::function<void()>> holders[] = {
      { 1, [this] { getMCommonData(); } },   { 2, [this] { getMEventData(); } },
      { 3, [this] { getMUserData(); } },     { 4, [this] { getMCharacterData(); } },
      { 5, [this] { getMVoiceData(); } },    { 6, [this] { getMCardData(); } },
      { 7, [this] { getMItemData(); } },     { 11, [this] { getMCouponData(); } },
      { 12, [this] { getMGiftData(); } },    { 15, [this] { getMGoldStoreData(); } },
      { 17, [this] { getMBbsData(); } },     { 18, [this] { getMGuildData(); } },
      { 20, [this] { getMGvgData(); } },     { 27, [this] { getMGachaData(); } },
  };
  for (const auto& holder : holders) {
    const long before = residentKilobytes();
    holder.second();
    CCLog("master holder %d: %ld kB -> %ld kB", holder.first, before, residentKilobytes());
  }
}

}  // namespace Data
