// @file Response records of the item shop, the paid-currency store, the age check, the costume box and item-use stories.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/DicegameRecords.h"
#include "Classes/Work/EventNovelRecords.h"
#include "Classes/Work/MinivothRecords.h"
#include "Classes/Work/RecordLayout.h"
#include "Classes/Work/StoryRecords.h"
#include "Classes/Work/UserConsumeItem.h"
#include "Classes/Work/UserMoney.h"
#include "Classes/Work/UserStatus.h"
#include "data/master/goldstore/AGoldStoreSaleInfo.h"
#include "data/master/goldstore/AgeAuthorizationInfo.h"
#include "data/master/goldstore/MIosStoreProduct.h"
#include "data/master/goldstore/TargetAgeInfo.h"
#include "data/user/IGuild.h"
#include "data/user/IGuildMember.h"
#include "data/user/IUserCharacterCostume.h"

// The store's sale campaigns and the age check (AGoldStoreSaleInfo, AgeAuthorizationInfo,
// TargetAgeInfo) are defined once beside the store's data (data/master/goldstore), which keeps
// them; their descriptions are here.
namespace Work {

// Holds what the shop, paid-currency, age-check, costume-box and item-use replies carry: first the
// structs, then a ReplyRecordLayout specialisation for each that ties reply keys to members.
// WorkParameter functions fill a record from the answer's dictionary; ShopWork does this with
// AShopParam and ShopProductList and passes the contents on to the cached rows and the guild
// manager. Numbers and flags declared here start at zero or false and lists empty, so a separate
// flag tells a missing object from one that was sent with zeros. A new member also needs a layout
// entry, or it keeps its default.
struct ShopUserPurchaseCount {
  int userId { 0 };
  int count { 0 };
  int shopArticleId { 0 };
};

// The player's balances after a purchase. ShopWork::bookPurchase hands the whole struct to
// UserRowStore::writeMoney, so these are the balances themselves and not the amounts spent.
struct ShopUserMoney {
  int userId { 0 };
  int exchangeTicket { 0 };
  int freeGold { 0 };
  int paidGold { 0 };
  int coin { 0 };
  int gachaPoint { 0 };
  int pvpTicket { 0 };
  int chip { 0 };
};

// A purchased article that went to the present box. ShopWork looks just at whether the list of
// these is empty to answer isPresentBox, and writes none of them to the cached rows.
struct ShopUserGift {
  int userId { 0 };
  int giftId { 0 };
  int giftType { 0 };
  int count { 0 };
  // The arrays include the terminating zero, so this id has room for 31 characters and the two
  // texts below for 255 bytes each. In UTF-8 a Japanese character usually takes three bytes, which
  // leaves about 85 characters.
  char userGiftId[32] {};
  char description[256] {};
  char LimitData[256] {};
};

// One consumable the purchase changed; ShopWork::bookPurchase writes each entry of the list
// through UserRowStore::writeConsumeItem.
struct ShopUserItem {
  int userId { 0 };
  int itemId { 0 };
  int useCount { 0 };
  int count { 0 };
};

// A shop purchase; the record starts afresh for each reply, its lists empty unless the reply has them.
struct AShopParam {
  int shopType { 0 };
  int shopArticleId { 0 };
  int count { 0 };
  int maxWarehouseCardNum { 0 };
  // ShopWork does not book from this member. It adds the count it kept from the request to the
  // cached row, so a row at 2 and a request for 3 are stored as 5.
  ShopUserPurchaseCount userPurchaseCount;
  ShopUserMoney userMoney;
  std::vector<ShopUserGift> userGiftList;
  std::vector<ShopUserItem> userItemList;
  // Guards the cached mini-room money: without it, a purchase that did not touch that money would
  // write the default record over the player's real balance.
  bool hasMinivothMoney { false };
  MinivothMoney minivothMoney;
  MinivothShopPurchaseResult minivothPurchaseSlip;  // its `present` tells whether the reply had it
};

// Conditions arrive as one flat list beside the article ids, and articleId ties each one to its
// article.
struct ShopPurchaseCondition {
  int articleId { 0 };
  int conditionType { 0 };
  int conditionValue { 0 };
};

struct ShopProductList {
  // The braces value-initialise the two rows, so a reply without guild data does not leave plain
  // members indeterminate.
  IGuild guild {};
  IGuildMember ownGuildMember {};
  // ShopWork::takeProductList walks these ids in order and keeps those that have an article row
  // and are on sale now. With ids 5, 9, 7 and the sale of 9 over, the screen gets 5 and 7, while
  // the guild manager still receives all three.
  std::vector<int> shopArticleIdList;
  std::vector<ShopPurchaseCondition> conditionList;
};

struct AGoldStoreListParam {
  UserMoney iuserMoney;
  // Whether the answer carried "iuserMoney" (the cached money is only written then).
  bool hasUserMoney { false };
  int goldMaxHoldCount { 0 };
  // The elements are MIosStoreProduct rows although the key names Android. The sale campaigns
  // carry a list under the same key, so a change of row type concerns both.
  std::vector<MIosStoreProduct> mandroidStoreProductList;
  std::vector<AGoldStoreSaleInfo> goldSaleInfo;
  // Sent as a key of its own and not derived from goldSaleInfo, so a filled campaign list does not
  // set it.
  bool goldSaleFlg { false };
  AgeAuthorizationInfo ageAuthorizationInfo;
};

// The answer to the age check carries the same object as the store list, so one
// AgeAuthorizationInfo layout reads both and a key changed there affects both replies.
struct ApiPurchaseAgeAuthorizeParam {
  AgeAuthorizationInfo ageAuthorizationInfo;
};

// Shared by three lists: the box's full contents, the rewards still in it and the result of a
// draw. What count refers to therefore depends on the list that holds the entry.
struct CostumeBoxReward {
  int characterId { 0 };
  std::string costumeName;
  int count { 0 };
};

// A costume box; `existsBoxRewardList` holds the rewards still in the box, filled from the
// top and draw replies' "existsBoxRewardList".
struct CostumeBox {
  int costumeBoxId { 0 };
  std::string costumeBoxName;
  std::string imagePath;
  int itemId { 0 };
  int useCount { 0 };
  std::vector<CostumeBoxReward> boxRewardList;
  std::vector<CostumeBoxReward> existsBoxRewardList;
};

struct PickUpCostume {
  int characterId { 0 };
  std::string costumeName;
  int costumeType { 0 };
  int poseType { 0 };
};

struct ApiCostumeBoxTopParam {
  CostumeBox costumeBox;
};

struct ApiCostumeBoxDrawParam {
  CostumeBox costumeBox;
  std::vector<CostumeBoxReward> drawResultList;
  PickUpCostume pickUpCostume;
  // These are cached-row structs, not records described here, which is why the layout reads them
  // with rowListField.
  std::vector<IUserCharacterCostume> userCostumeList;
};

// Using an item: its effect's value (the points after a recovery) and the user objects it
// changed, each with a flag telling whether the reply had it; the record starts afresh for each reply.
struct AUserItemUseParam {
  int resultValue { 0 };
  bool hasUserStatus { false };
  UserStatus userStatus;
  bool hasUserMoney { false };
  UserMoney userMoney;
  // Needs no presence flag: an empty list already means there is no item row to update, whereas a
  // default status or money record would look like real zeros.
  std::vector<UserConsumeItem> userConsumeItemList;
  // The dice game's user row, sent when a dice restore item was used.
  bool hasUserDicegame { false };
  UserDicegame userDicegame;
};

// The story released by using an item; the record starts afresh for each reply.
struct AUserItemUseNovelParam {
  int itemId { 0 };
  int count { 0 };
  int eventId { 0 };
  int eventType { 0 };
  ProduceMemoriesLevelNovel produceMemoriesLevelNovel;
  ProduceRankingPointNovel produceRankingPointNovel;
  RaidNovel raidNovel;
};

template <>
struct ReplyRecordLayout<ShopUserPurchaseCount> {
  static const RecordLayout& get() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing. Since C++11 the initialisation of such a local static is
    // also thread-safe. The other layouts here follow the same pattern.
    static const RecordLayout layout("ShopUserPurchaseCount", {
        field("userId", &ShopUserPurchaseCount::userId),
        field("count", &ShopUserPurchaseCount::count),
        field("shopArticleId", &ShopUserPurchaseCount::shopArticleId),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ShopUserMoney> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ShopUserMoney", {
        field("userId", &ShopUserMoney::userId),
        field("exchangeTicket", &ShopUserMoney::exchangeTicket),
        field("freeGold", &ShopUserMoney::freeGold),
        field("paidGold", &ShopUserMoney::paidGold),
        field("coin", &ShopUserMoney::coin),
        field("gachaPoint", &ShopUserMoney::gachaPoint),
        field("pvpTicket", &ShopUserMoney::pvpTicket),
        field("chip", &ShopUserMoney::chip),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ShopUserGift> {
  static const RecordLayout& get() {
    // The LimitData key starts with a capital, unlike its neighbours. CCDictionary keys are
    // case-sensitive, so the spelling must stay as it is.
    static const RecordLayout layout("ShopUserGift", {
        field("userId", &ShopUserGift::userId),
        field("giftId", &ShopUserGift::giftId),
        field("giftType", &ShopUserGift::giftType),
        field("count", &ShopUserGift::count),
        field("userGiftId", &ShopUserGift::userGiftId),
        field("description", &ShopUserGift::description),
        field("LimitData", &ShopUserGift::LimitData),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ShopUserItem> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ShopUserItem", {
        field("userId", &ShopUserItem::userId),
        field("itemId", &ShopUserItem::itemId),
        field("useCount", &ShopUserItem::useCount),
        field("count", &ShopUserItem::count),
    });
    return layout;
  }
};

// The layouts of the nested records stand above this one because a specialisation must be declared
// before any use that would instantiate the general template for that type. Keep that order when
// adding a nested record.
template <>
struct ReplyRecordLayout<AShopParam> {
  static const RecordLayout& get() {
    // ShopWork reads every purchase into the same m_shopParam, so the two lists are marked
    // resetWhenAbsent. Gifts left from an earlier purchase would make isPresentBox true again, and
    // leftover items would be booked a second time. The slip's `present` sits inside the slip, but
    // whether the key was sent can be seen only in the outer reply, hence insideMember around the
    // presence field.
    static const RecordLayout layout("AShopParam", {
        field("shopType", &AShopParam::shopType),
        field("shopArticleId", &AShopParam::shopArticleId),
        field("count", &AShopParam::count),
        field("maxWarehouseCardNum", &AShopParam::maxWarehouseCardNum),
        recordField("userPurchaseCount", &AShopParam::userPurchaseCount),
        recordField("userMoney", &AShopParam::userMoney),
        recordListField("userGiftList", &AShopParam::userGiftList).resetWhenAbsent(),
        recordListField("userItemList", &AShopParam::userItemList).resetWhenAbsent(),
        presenceField("minivothMoney", &AShopParam::hasMinivothMoney),
        recordField("minivothMoney", &AShopParam::minivothMoney),
        insideMember(&AShopParam::minivothPurchaseSlip,
                     presenceField("minivothPurchaseSlip", &MinivothShopPurchaseResult::present)),
        recordField("minivothPurchaseSlip", &AShopParam::minivothPurchaseSlip),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ShopPurchaseCondition> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ShopPurchaseCondition", {
        field("articleId", &ShopPurchaseCondition::articleId),
        field("conditionType", &ShopPurchaseCondition::conditionType),
        field("conditionValue", &ShopPurchaseCondition::conditionValue),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ShopProductList> {
  static const RecordLayout& get() {
    // The guild objects are cached rows and use rowField, while the conditions have a layout in
    // this file and use recordListField. Conditions are reset when absent because ShopWork reuses
    // one product list for successive answers, and those of another shop must not stay behind.
    static const RecordLayout layout("ShopProductList", {
        rowField("guild", &ShopProductList::guild),
        rowField("ownGuildMember", &ShopProductList::ownGuildMember),
        intListField("shopArticleIdList", &ShopProductList::shopArticleIdList),
        recordListField("conditionList", &ShopProductList::conditionList).resetWhenAbsent(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<TargetAgeInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("TargetAgeInfo", {
        field("targetAgeId", &TargetAgeInfo::targetAgeId),
        field("age", &TargetAgeInfo::age),
        field("monthlyPurchaseLimit", &TargetAgeInfo::monthlyPurchaseLimit),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<AgeAuthorizationInfo> {
  static const RecordLayout& get() {
    // This list is marked endsAtGap, whereas the store's product and campaign lists are marked
    // gapAddsDefault. The two marks are not interchangeable, so carry the right one over when a
    // list is moved or copied.
    static const RecordLayout layout("AgeAuthorizationInfo", {
        field("authorizationRequiredFlg", &AgeAuthorizationInfo::authorizationRequiredFlg),
        field("age", &AgeAuthorizationInfo::age),
        field("monthlyPurchaseAmount", &AgeAuthorizationInfo::monthlyPurchaseAmount),
        field("monthlyPurchaseLimit", &AgeAuthorizationInfo::monthlyPurchaseLimit),
        recordListField("targetAgeInfoList", &AgeAuthorizationInfo::targetAgeInfoList).endsAtGap(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<AGoldStoreSaleInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("AGoldStoreSaleInfo", {
        field("saleType", &AGoldStoreSaleInfo::saleType),
        field("userPurchaseCount", &AGoldStoreSaleInfo::userPurchaseCount),
        field("maxPurchaseCount", &AGoldStoreSaleInfo::maxPurchaseCount),
        field("imgPath", &AGoldStoreSaleInfo::imgPath),
        field("startDate", &AGoldStoreSaleInfo::startDate),
        field("endDate", &AGoldStoreSaleInfo::endDate),
        rowListField("mandroidStoreProductList", &AGoldStoreSaleInfo::mandroidStoreProductList).gapAddsDefault(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<AGoldStoreListParam> {
  static const RecordLayout& get() {
    // The key iuserMoney is listed twice on purpose: one entry fills the record, the other notes
    // that it was there. Renaming the key in just one of them would separate the flag from the
    // data.
    static const RecordLayout layout("AGoldStoreListParam", {
        recordField("iuserMoney", &AGoldStoreListParam::iuserMoney),
        presenceField("iuserMoney", &AGoldStoreListParam::hasUserMoney),
        field("goldMaxHoldCount", &AGoldStoreListParam::goldMaxHoldCount),
        rowListField("mandroidStoreProductList", &AGoldStoreListParam::mandroidStoreProductList).gapAddsDefault(),
        recordListField("goldSaleInfo", &AGoldStoreListParam::goldSaleInfo).gapAddsDefault(),
        field("goldSaleFlg", &AGoldStoreListParam::goldSaleFlg),
        recordField("ageAuthorizationInfo", &AGoldStoreListParam::ageAuthorizationInfo),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiPurchaseAgeAuthorizeParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiPurchaseAgeAuthorizeParam", {
        recordField("ageAuthorizationInfo", &ApiPurchaseAgeAuthorizeParam::ageAuthorizationInfo),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<CostumeBoxReward> {
  static const RecordLayout& get() {
    static const RecordLayout layout("CostumeBoxReward", {
        field("characterId", &CostumeBoxReward::characterId),
        field("costumeName", &CostumeBoxReward::costumeName),
        field("count", &CostumeBoxReward::count),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<CostumeBox> {
  static const RecordLayout& get() {
    // existsBoxRewardList has no entry here because its key is not inside the costumeBox object.
    // The reply layouts add it through boxRewardsInBox, and a new reply that holds a box has to do
    // the same or that list stays empty.
    static const RecordLayout layout("CostumeBox", {
        field("costumeBoxId", &CostumeBox::costumeBoxId),
        field("costumeBoxName", &CostumeBox::costumeBoxName),
        field("imagePath", &CostumeBox::imagePath),
        field("itemId", &CostumeBox::itemId),
        field("useCount", &CostumeBox::useCount),
        recordListField("boxRewardList", &CostumeBox::boxRewardList),
    });
    return layout;
  }
};

// The rewards still in the box, which the replies send beside the box.
template <class Reply>
ReplyField boxRewardsInBox(CostumeBox Reply::*box) {
  // The key is looked up in the reply itself while the value lands in the box member. Taking the
  // box as a pointer to member lets the top and draw replies share this one line.
  return insideMember(box, recordListField("existsBoxRewardList", &CostumeBox::existsBoxRewardList));
}

template <>
struct ReplyRecordLayout<PickUpCostume> {
  static const RecordLayout& get() {
    static const RecordLayout layout("PickUpCostume", {
        field("characterId", &PickUpCostume::characterId),
        field("costumeName", &PickUpCostume::costumeName),
        field("costumeType", &PickUpCostume::costumeType),
        field("poseType", &PickUpCostume::poseType),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiCostumeBoxTopParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiCostumeBoxTopParam", {
        recordField("costumeBox", &ApiCostumeBoxTopParam::costumeBox),
        boxRewardsInBox(&ApiCostumeBoxTopParam::costumeBox),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiCostumeBoxDrawParam> {
  static const RecordLayout& get() {
    // costumeBox and the remaining rewards are two entries that write into the same member, one
    // from the nested object and one from the reply's own level.
    static const RecordLayout layout("ApiCostumeBoxDrawParam", {
        recordField("costumeBox", &ApiCostumeBoxDrawParam::costumeBox),
        boxRewardsInBox(&ApiCostumeBoxDrawParam::costumeBox),
        recordListField("drawResultList", &ApiCostumeBoxDrawParam::drawResultList),
        recordField("pickUpCostume", &ApiCostumeBoxDrawParam::pickUpCostume),
        rowListField("userCostumeList", &ApiCostumeBoxDrawParam::userCostumeList),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<AUserItemUseParam> {
  static const RecordLayout& get() {
    // Each object that may be missing has a pair of entries on one key, presence and content.
    // resultValue has no such flag, so a missing value and a sent 0 look the same.
    static const RecordLayout layout("AUserItemUseParam", {
        field("resultValue", &AUserItemUseParam::resultValue),
        presenceField("userStatus", &AUserItemUseParam::hasUserStatus),
        recordField("userStatus", &AUserItemUseParam::userStatus),
        presenceField("userMoney", &AUserItemUseParam::hasUserMoney),
        recordField("userMoney", &AUserItemUseParam::userMoney),
        recordListField("userConsumeItemList", &AUserItemUseParam::userConsumeItemList),
        presenceField("userDicegame", &AUserItemUseParam::hasUserDicegame),
        recordField("userDicegame", &AUserItemUseParam::userDicegame),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<AUserItemUseNovelParam> {
  static const RecordLayout& get() {
    // The three story records have no presence flags. One that the reply leaves out keeps its
    // defaults, so a reader has to judge by the contents which story was released.
    static const RecordLayout layout("AUserItemUseNovelParam", {
        field("itemId", &AUserItemUseNovelParam::itemId),
        field("count", &AUserItemUseNovelParam::count),
        field("eventId", &AUserItemUseNovelParam::eventId),
        field("eventType", &AUserItemUseNovelParam::eventType),
        recordField("produceMemoriesLevelNovel", &AUserItemUseNovelParam::produceMemoriesLevelNovel),
        recordField("produceRankingPointNovel", &AUserItemUseNovelParam::produceRankingPointNovel),
        recordField("raidNovel", &AUserItemUseNovelParam::raidNovel),
    });
    return layout;
  }
};

}  // namespace Work
