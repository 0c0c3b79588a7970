// @file The paid-currency store: the store list answer, the product list's rows and the credit of a purchase.
#include "Classes/Work/GoldStoreWork.h"

#include <algorithm>
#include <mutex>

#include "Classes/Work/UserRowStore.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "data/master/MDataManager.h"
#include "data/master/goldstore/MGoldStoreData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCLabelTTF.h"

namespace Work {

namespace {

// Turns a store list answer into the rows of the product list and credits bought products to the
// cached money. A request empties the shared holder and the published ids, onAnswer refills both,
// and storeRows then derives the rows from the holder afresh on each call. The product list and
// the dictionary entries are built on storeRows, so the row order is decided in one place. The
// published ids are a separate copy behind a mutex, which lets another thread read them by index;
// the holder has no lock here and belongs to the GL thread.
Data::MGoldStoreData* holder() { return Data::MDataManager::sharedManager()->getMGoldStoreData(); }

// The published store ids: the Java side may ask for them from its own thread while the GL
// thread holds the frame, so they are a copy of their own behind their own lock.
std::mutex& publishedMutex() {
  // Built on the first call. The language guards that first initialisation, so two threads
  // arriving together still get the same mutex.
  static std::mutex mutex;
  return mutex;
}

// Takes no lock itself: hold publishedMutex for as long as the returned reference is in use.
std::vector<std::string>& publishedIds() {
  static std::vector<std::string> ids;
  return ids;
}

// Works on its own copy, so the caller's list keeps its order. The sort is stable: display numbers
// 2, 1, 2 come out as 1, the first 2, then the second 2.
std::vector<MIosStoreProduct> byDisplayNumber(std::vector<MIosStoreProduct> products) {
  std::stable_sort(products.begin(), products.end(),
                   [](const MIosStoreProduct& a, const MIosStoreProduct& b) { return a.dispNo < b.dispNo; });
  return products;
}

std::vector<MIosStoreProduct> normalProducts() {
  std::vector<MIosStoreProduct> products;
  for (const MIosStoreProduct* product : holder()->getMIosStoreProductListAll()) {
    // Null entries are skipped and the others copied by value, so the later sort moves nothing
    // inside the holder.
    if (product) products.push_back(*product);
  }
  return byDisplayNumber(std::move(products));
}

// Appends without clearing, so the order of the calls in storeRows is the order on the screen.
void addProductRows(std::vector<GoldStoreWork::StoreRow>* rows, const std::vector<MIosStoreProduct>& products,
                    int productType) {
  for (const MIosStoreProduct& product : byDisplayNumber(products)) {
    GoldStoreWork::StoreRow row;
    row.productType = productType;
    row.product = product;
    rows->push_back(row);
  }
}

void setText(CCDictionary* entry, const char* key, const std::string& value) {
  entry->setObject(CCString::create(value), key);
}

// Numbers are stored as decimal text, so a price of 480 becomes the string "480" and a reader has
// to convert it back.
void setNumber(CCDictionary* entry, const char* key, int value) {
  entry->setObject(CCString::createWithFormat("%d", value), key);
}

}  // namespace

// ---- request and answer ----

void GoldStoreWork::ApiRequestStoreList(WorkResponseDelegate* delegate) {
  setResponseDelegate(delegate);
  // The holder and the published ids are emptied together, so neither still offers the previous
  // answer's products while the request is under way. onAnswer relies on this, as it adds products
  // one by one without clearing first.
  holder()->clearMasterData();
  publishIds({});
  send(kApiStoreList, Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForDefault());
}

void GoldStoreWork::onAnswer(CCDictionary* answer) {
  AGoldStoreListParam list;
  WorkParameter::getAGoldStoreListParamFromCCDictionary(answer, &list);
  for (const MIosStoreProduct& product : list.mandroidStoreProductList) setStoreProduct(product);
  setGoldStoreSaleInfoList(list.goldSaleInfo);
  setAgeAuthorizationInfo(list.ageAuthorizationInfo);
  // An answer without the money leaves the cached money as it is.
  if (list.hasUserMoney) UserRowStore::writeMoney(list.iuserMoney);
  // Has to come after the holder is filled, because the ids are derived from its rows, and before
  // the delegate call, so that a listener asking for an id by index already gets the new list.
  publishStoreProductIds();
  if (WorkResponseDelegate* delegate = responseDelegate()) delegate->ApiConnectResponse();
}

void GoldStoreWork::setStoreProduct(const MIosStoreProduct& product) { holder()->setMIosStoreProduct(product); }

void GoldStoreWork::setGoldStoreSaleInfoList(const std::vector<AGoldStoreSaleInfo>& sales) {
  holder()->setAGoldStoreSaleInfoList(sales);
}

void GoldStoreWork::setAgeAuthorizationInfo(const AgeAuthorizationInfo& info) {
  holder()->ageAuthorizationInfo() = info;
}

// ---- rows ----

std::vector<GoldStoreWork::StoreRow> GoldStoreWork::storeRows() {
  std::vector<StoreRow> rows;
  for (const AGoldStoreSaleInfo& sale : holder()->getAGoldStoreSaleInfoList()) {
    StoreRow banner;
    // A sale type other than the beginner one, even an unknown one, gets the plain sale banner.
    banner.productType = sale.saleType == kBeginnerSaleType ? kBeginnerBanner : kSaleBanner;
    banner.sale = sale;
    // The products get rows of their own, so the banner's copy drops them. Only the copy is
    // cleared; the next line still reads the full list from the sale.
    banner.sale.mandroidStoreProductList.clear();
    rows.push_back(banner);
    addProductRows(&rows, sale.mandroidStoreProductList, kSaleProduct);
  }
  addProductRows(&rows, normalProducts(), kProduct);
  const AgeAuthorizationInfo& age = holder()->ageAuthorizationInfo();
  // The two limit rows are decided independently: a player may see both, one or neither.
  if (age.authorizationRequiredFlg) {
    StoreRow setting;
    setting.productType = kLimitSetting;
    rows.push_back(setting);
  }
  if (age.monthlyPurchaseLimit > 0) {
    StoreRow limit;
    limit.productType = kLimitAmount;
    // The remainder is held at zero: a limit of 5000 with 3200 spent leaves 1800, while 6000 spent
    // gives 0 and not -1000.
    limit.goldLimitAmount = std::max(0, age.monthlyPurchaseLimit - age.monthlyPurchaseAmount);
    rows.push_back(limit);
  }
  return rows;
}

std::vector<MIosStoreProduct> GoldStoreWork::getStoreProductList() {
  std::vector<MIosStoreProduct> products;
  for (const StoreRow& row : storeRows()) {
    // Banner and limit rows are left out, so positions count products alone: the rows banner, A,
    // B, banner, C give A at 0, B at 1 and C at 2. storeProductIdAt uses the same numbering.
    if (row.productType == kProduct || row.productType == kSaleProduct) products.push_back(row.product);
  }
  return products;
}

// The keys depend on the row kind, so a reader should look at productType, which is set for each
// row, before asking for another key.
CCDictionary* GoldStoreWork::entryOf(const StoreRow& row) {
  auto* entry = CCDictionary::create();
  setNumber(entry, "productType", row.productType);
  switch (row.productType) {
    case kProduct:
    case kSaleProduct:
      setNumber(entry, "productId", row.product.productId);
      setText(entry, "storeProductId", row.product.storeProductId);
      setText(entry, "name", row.product.name);
      setNumber(entry, "price", row.product.purchasePrice);
      setNumber(entry, "paidGameMoney", row.product.paidGameMoney);
      setNumber(entry, "freeGameMoney", row.product.freeGameMoney);
      setText(entry, "imagePath", row.product.imagePath);
      setText(entry, "description", row.product.description);
      break;
    case kBeginnerBanner:
    case kSaleBanner:
      setText(entry, "imagePath", row.sale.imgPath);
      setText(entry, "startDate", row.sale.startDate);
      setText(entry, "endDate", row.sale.endDate);
      setNumber(entry, "userPurchaseCount", row.sale.userPurchaseCount);
      setNumber(entry, "maxPurchaseCount", row.sale.maxPurchaseCount);
      setNumber(entry, "beginnerFlg", 0);
      break;
    case kLimitAmount:
      setNumber(entry, "goldLimitAmount", row.goldLimitAmount);
      break;
    // The limit setting row ends up here and carries nothing but its productType.
    default:
      break;
  }
  return entry;
}

CCArray* GoldStoreWork::storeRowEntries() {
  auto* entries = CCArray::create();
  for (const StoreRow& row : storeRows()) entries->addObject(entryOf(row));
  return entries;
}

// ---- purchases ----

bool GoldStoreWork::setPaymentResult(const std::string& storeProductId) {
  const MIosStoreProduct* found = nullptr;
  // Both lists are kept in locals because found points into them; looping over temporaries would
  // leave it dangling when the gold is read below.
  const std::vector<MIosStoreProduct> normal = normalProducts();
  const std::vector<AGoldStoreSaleInfo> sales = holder()->getAGoldStoreSaleInfoList();
  auto matches = [&storeProductId](const MIosStoreProduct& product) {
    // An empty id matches nothing, so a product listed without a store id cannot be credited
    // through an empty argument.
    return !storeProductId.empty() && storeProductId == product.storeProductId;
  };
  // The first match wins and the normal products are searched first, so an id listed both normally
  // and in a sale credits the normal product's gold.
  for (const MIosStoreProduct& product : normal) {
    if (!found && matches(product)) found = &product;
  }
  for (const AGoldStoreSaleInfo& sale : sales) {
    for (const MIosStoreProduct& product : sale.mandroidStoreProductList) {
      if (!found && matches(product)) found = &product;
    }
  }
  if (!found) {
    CCLogError("GoldStoreWork: no listed product has the store product id \"%s\"; nothing credited",
               storeProductId.c_str());
    return false;
  }
  // Adds to the cached totals: 300 paid and 50 free with a product of 100 and 10 become 400 and
  // 60. No record of the purchase is kept here, so a second call with the same id adds the gold
  // again.
  IUserMoney money = UserRowStore::cachedMoney();
  money.paidGold += found->paidGameMoney;
  money.freeGold += found->freeGameMoney;
  UserRowStore::storeMoney(money);
  return true;
}

float GoldStoreWork::addHeightBonusDescription() {
  for (const AGoldStoreSaleInfo& sale : holder()->getAGoldStoreSaleInfoList()) {
    if (sale.saleType != kBeginnerSaleType) continue;
    const std::vector<MIosStoreProduct> products = byDisplayNumber(sale.mandroidStoreProductList);
    // The first beginner sale decides the result. If its first product by display number has no
    // description, the height is 0 and later sales are not tried.
    if (products.empty() || products.front().description[0] == '\0') return 0.0f;
    // The width is fixed and the height left at 0, so the text wraps and the label grows with its
    // lines. It is only measured here, never added to a node.
    CCLabelTTF* label = CCLabelTTF::create(products.front().description, "", kBannerDescriptionFontSize,
                                           CCSize(kBannerDescriptionWidth, 0), kCCTextAlignmentLeft);
    return label ? label->getContentSize().height : 0.0f;
  }
  return 0.0f;
}

// ---- published ids ----

void GoldStoreWork::publishStoreProductIds() {
  std::vector<std::string> ids;
  // The ids are gathered before publishIds takes the lock, so the mutex is not held while the rows
  // are built.
  for (const MIosStoreProduct& product : getStoreProductList()) ids.emplace_back(product.storeProductId);
  publishIds(std::move(ids));
}

void GoldStoreWork::publishIds(std::vector<std::string> ids) {
  std::lock_guard<std::mutex> lock(publishedMutex());
  // Swapping keeps the locked part short: the old ids move into the parameter, which is destroyed
  // after the lock is released.
  publishedIds().swap(ids);
}

std::string GoldStoreWork::storeProductIdAt(int index) {
  std::lock_guard<std::mutex> lock(publishedMutex());
  // The range check and the read share one lock, so the list cannot shrink between them. With
  // three ids, -1 and 3 both give an empty string.
  if (index < 0 || static_cast<size_t>(index) >= publishedIds().size()) return std::string();
  return publishedIds()[static_cast<size_t>(index)];
}

}  // namespace Work
