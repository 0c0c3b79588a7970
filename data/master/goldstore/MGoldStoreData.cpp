// @file Holder of the paid-currency store: its products, sale campaigns and age registration.
#include "data/master/goldstore/MGoldStoreData.h"

namespace Data {

void MGoldStoreData::clearMasterData() {
  clearMIosStoreProduct();
  m_saleInfoList.clear();
}

void MGoldStoreData::loadMasterData() {
  clearMasterData();
  loadMIosStoreProduct();
}

}  // namespace Data
