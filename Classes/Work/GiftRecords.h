// @file Response records of the gift box: unopened gifts, the opened history and what opening gifts gave.
#pragma once

#include <vector>

#include "Classes/Work/MinivothRecords.h"
#include "Classes/Work/RecordLayout.h"
#include "Classes/Work/UserCard.h"
#include "Classes/Work/UserCardDictionary.h"
#include "Classes/Work/UserCharacter.h"
#include "Classes/Work/UserConsumeItem.h"
#include "Classes/Work/UserGift.h"
#include "Classes/Work/UserMoney.h"
#include "Classes/Work/UserStatus.h"
#include "data/user/IUserConsumeItemExpire.h"
#include "data/user/TUserGiftOpened.h"

namespace Work {

// Holds the decoded answers of the gift box requests, and for each record a layout pairing the
// answer's keys with the struct's members. GiftWork declares an empty record, has WorkParameter
// fill it from the reply dictionary, and then copies the contents into the cached user rows. A
// listing answer has one list and one count, while an opening answer carries the changed rows of
// many kinds together with the gifts still in the box.
struct AGiftUnreceivedParam {
  int unopenedCount { 0 };
  std::vector<UserGift> unopenedUserGiftList;
};

struct AGiftReceivedHistoryParam {
  // Kept as the server sent it, not derived from the list's size: the history is requested by
  // offset, so the list may be just one page.
  int openedCount { 0 };
  std::vector<TUserGiftOpened> openedUserGiftList;
};

// What opening gifts gave; the record starts afresh for each reply, and `hasUserMoney` tells
// whether the reply carried the money.
struct AGiftReceiveParam {
  std::vector<UserCard> userCardList;
  std::vector<UserCharacter> userCharacterList;
  std::vector<UserCardDictionary> userCardDictionaryList;
  std::vector<UserConsumeItem> userConsumeItemList;
  std::vector<IUserConsumeItemExpire> userConsumeItemExpireList;
  bool hasUserMoney { false };
  UserMoney userMoney;
  UserStatus userStatus;
  // Gifts the opening left closed. GiftWork::applyOpen puts these in the box first and adds a gift
  // of `unopenedUserGiftList` only if its userGiftId is not there yet.
  std::vector<UserGift> notOpenedUserGiftList;
  int unopenedCount { 0 };
  std::vector<UserGift> unopenedUserGiftList;
  std::vector<IUserMinivothCharacter> userMinivothCharacterList;
  std::vector<IUserMinivothItem> userMinivothItemList;
  std::vector<IUserMinivothInterior> userMinivothInteriorList;
  // No presence flag goes with this row; GiftWork::applyMinivoth stores it only when its userId is
  // the player's own nonzero id.
  IUserMinivothMoney userMinivothMoney {};
};

template <>
struct ReplyRecordLayout<AGiftUnreceivedParam> {
  static const RecordLayout& get() {
    // Built on the first call and shared by all later ones, so the reference stays valid for the
    // rest of the run.
    static const RecordLayout layout("AGiftUnreceivedParam", {
        field("unopenedCount", &AGiftUnreceivedParam::unopenedCount),
        recordListField("unopenedUserGiftList", &AGiftUnreceivedParam::unopenedUserGiftList),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<AGiftReceivedHistoryParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("AGiftReceivedHistoryParam", {
        field("openedCount", &AGiftReceivedHistoryParam::openedCount),
        rowListField("openedUserGiftList", &AGiftReceivedHistoryParam::openedUserGiftList),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<AGiftReceiveParam> {
  static const RecordLayout& get() {
    using R = AGiftReceiveParam;
    // The key "userMoney" is listed twice on purpose: one entry records that the key was there,
    // the other reads its contents. Without the first, a reply lacking money could not be told
    // from one carrying default values.
    static const RecordLayout layout("AGiftReceiveParam", {
        recordListField("userCardList", &R::userCardList),
        recordListField("userCharacterList", &R::userCharacterList),
        recordListField("userCardDictionaryList", &R::userCardDictionaryList),
        recordListField("userConsumeItemList", &R::userConsumeItemList),
        rowListField("userConsumeItemExpireList", &R::userConsumeItemExpireList),
        presenceField("userMoney", &R::hasUserMoney),
        recordField("userMoney", &R::userMoney),
        recordField("userStatus", &R::userStatus),
        recordListField("notOpenedUserGiftList", &R::notOpenedUserGiftList),
        field("unopenedCount", &R::unopenedCount),
        recordListField("unopenedUserGiftList", &R::unopenedUserGiftList),
        rowListField("userMinivothCharacterList", &R::userMinivothCharacterList).endsAtGap(),
        rowListField("userMinivothItemList", &R::userMinivothItemList).endsAtGap(),
        rowListField("userMinivothInteriorList", &R::userMinivothInteriorList).endsAtGap(),
        rowField("userMinivothMoney", &R::userMinivothMoney),
    });
    return layout;
  }
};

}  // namespace Work
