// @file Holder of the paid-currency store: its products, sale campaigns and age registration.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/goldstore/AGoldStoreSaleInfo.h"
#include "data/master/goldstore/AgeAuthorizationInfo.h"
#include "data/master/goldstore/MIosStoreProduct.h"

namespace Data {

// Reads no table: the store's work object hands over the products and campaigns of each
// store-list answer.
class MGoldStoreData {
 public:
  MGoldStoreData();
  virtual ~MGoldStoreData();
  MGoldStoreData(const MGoldStoreData&) = delete;
  MGoldStoreData& operator=(const MGoldStoreData&) = delete;

  // There is no table to read.
  void loadMIosStoreProduct() {}
  std::vector<MIosStoreProduct*> getMIosStoreProductListAll();
  // Replaces the first product with the same `productId`, else appends; no load check.
  void setMIosStoreProduct(const MIosStoreProduct& product);
  void clearMIosStoreProduct();

  void setAGoldStoreSaleInfoList(const std::vector<Work::AGoldStoreSaleInfo>& sales) { m_saleInfoList = sales; }
  std::vector<Work::AGoldStoreSaleInfo> getAGoldStoreSaleInfoList() const { return m_saleInfoList; }

  // Written by the store's work object, read by the payment product list.
  Work::AgeAuthorizationInfo& ageAuthorizationInfo() { return m_ageAuthorizationInfo; }

  // Drops the products and campaigns; the age registration is kept.
  void clearMasterData();
  void loadMasterData();

 private:
  MasterTable<MIosStoreProduct> m_mIosStoreProduct;
  std::vector<Work::AGoldStoreSaleInfo> m_saleInfoList;
  Work::AgeAuthorizationInfo m_ageAuthorizationInfo;
};

}  // namespace Data
