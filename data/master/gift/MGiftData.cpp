// @file Holder of the compensation gifts.
#include "data/master/gift/MGiftData.h"

namespace Data {

void MGiftData::clearMasterData() {
  m_mGiftCompensation.clear();
}

void MGiftData::loadMasterData() {
  clearMasterData();
  m_mGiftCompensation.load();
}

}  // namespace Data
