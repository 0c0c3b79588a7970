// @file Holder of the paid-currency store: its products, sale campaigns and age registration.
#include "data/master/goldstore/MGoldStoreData.h"

namespace Data {

MGoldStoreData::MGoldStoreData() = default;
MGoldStoreData::~MGoldStoreData() = default;

void MGoldStoreData::clearMasterData() {
  clearMIosStoreProduct();
  m_saleInfoList.clear();
}

void MGoldStoreData::loadMasterData() {
  clearMasterData();
  loadMIosStoreProduct();
}

std::vector<MIosStoreProduct*> MGoldStoreData::getMIosStoreProductListAll() { return m_mIosStoreProduct.pointers(); }
void MGoldStoreData::setMIosStoreProduct(const MIosStoreProduct& product) { m_mIosStoreProduct.put(product); }
void MGoldStoreData::clearMIosStoreProduct() { m_mIosStoreProduct.clear(); }

}  // namespace Data
