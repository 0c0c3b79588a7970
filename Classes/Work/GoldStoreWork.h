// @file The work object of the paid-currency store: the store list, its rows, and the credit of a finished purchase.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/ApiRequestWork.h"
#include "Classes/Work/ShopRecords.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "data/master/goldstore/MIosStoreProduct.h"

class CCArray;
class CCDictionary;

namespace Work {

// The store list answer goes into the store's holder (`Data::MGoldStoreData`); the reads below
// work on the holder alone, so the Java side's entries need no open popup. GL thread only, but
// for `storeProductIdAt`, which any thread may call.
class GoldStoreWork : public ApiRequestWork {
 public:
  static constexpr int kApiStoreList = 149;

  // The row kinds of the product list ("productType").
  enum ProductType : int {
    kProduct = 0,
    kSaleProduct = 1,
    kBeginnerBanner = 2,
    kSaleBanner = 4,
    kLimitAmount = 5,
    kLimitSetting = 6,
  };
  // The sale kind shown as the beginner banner.
  static constexpr int kBeginnerSaleType = 1;
  // The sale banner's description label, which `addHeightBonusDescription` measures.
  static constexpr float kBannerDescriptionWidth = 250.0f;
  static constexpr float kBannerDescriptionFontSize = 10.0f;

  // One row of the product list.
  struct StoreRow {
    int productType { kProduct };
    MIosStoreProduct product {};  // product rows
    AGoldStoreSaleInfo sale;      // banner rows
    int goldLimitAmount { 0 };    // the remaining-amount row
  };

  GoldStoreWork() = default;

  // Empties the holder (and the published store ids), then asks for the store list; the answer
  // fills the holder and the delegate hears `ApiConnectResponse`.
  void ApiRequestStoreList(WorkResponseDelegate* delegate);

  void setStoreProduct(const MIosStoreProduct& product);
  void setGoldStoreSaleInfoList(const std::vector<AGoldStoreSaleInfo>& sales);
  void setAgeAuthorizationInfo(const AgeAuthorizationInfo& info);

  // The rows of the product list: each sale in answer order as its banner (the beginner banner
  // for a beginner sale) followed by its products by display number, then the normal products by
  // display number, then the age check's rows (the limit setting when it is required, the
  // remaining amount when a monthly limit is set).
  static std::vector<StoreRow> storeRows();
  // The products of the product rows, in row order.
  static std::vector<MIosStoreProduct> getStoreProductList();
  // The list's entries (one dictionary per row, keyed as the row parts read them).
  static CCArray* storeRowEntries();
  static CCDictionary* entryOf(const StoreRow& row);

  // Credits the paid and free gold of the listed product (normal or sale) with this store id to
  // the cached money; false, with one logged error, for an id no listed product has.
  static bool setPaymentResult(const std::string& storeProductId);

  // The height of the beginner sale's description at the banner label's width and font; 0
  // without a beginner sale or a description.
  static float addHeightBonusDescription();

  // The store id of product row `index` as the last answer published it; empty outside the list.
  // Reads a copy under a lock of its own, never the holder.
  static std::string storeProductIdAt(int index);
  // Publishes the store ids of the product rows as the holder stands (each answer does).
  static void publishStoreProductIds();

 protected:
  void onAnswer(CCDictionary* answer) override;

 private:
  static void publishIds(std::vector<std::string> ids);
};

}  // namespace Work
