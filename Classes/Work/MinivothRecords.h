// @file Response records of the mini room that the gacha, shop, gift and deck replies nest.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/RecordLayout.h"
#include "data/user/IUserMinivothCharacter.h"
#include "data/user/IUserMinivothInterior.h"
#include "data/user/IUserMinivothItem.h"
#include "data/user/IUserMinivothMoney.h"

namespace Work {

// The mini room's currencies; copied into IUserMinivothMoney by WorkParameter::copyUserMinivothMoneyParam.
struct MinivothMoney {
  int miniCoin { 0 };
  int miniCharaMedal { 0 };
  int boardPoint { 0 };
};

// A character's running communication task.
struct MinivothCommunication {
  int minivothCharacterId { 0 };
  int minivothCommunicationId { 0 };
  int communicationStatusType { 0 };
  std::string communicationEndDatetime;
};

// One mini character; `hasCommunication` tells whether the reply carried its communication (the
// communication keeps what it held otherwise).
struct MinivothCharacter {
  int minivothCharacterId { 0 };
  int level { 0 };
  int exp { 0 };
  int lovePoint { 0 };
  int friendshipPoint { 0 };
  int trustPoint { 0 };
  bool absentFlg { false };
  int count { 0 };
  bool hasCommunication { false };
  MinivothCommunication minivothCommunication;
  std::vector<int> minivothGimmickIdList;
};

struct MinivothItem {
  std::string userMinivothItemId;
  int minivothItemId { 0 };
};

struct MinivothInterior {
  int positionX { 0 };
  int positionY { 0 };
  std::string userMinivothInteriorId;
  int minivothInteriorId { 0 };
  int positionType { 0 };
  bool reverseFlg { false };
  std::string interiorGetDatetime;
};

// One deck of the character-deck edit reply; the character id is read only when the reply has it.
struct MinivothDeckRequestBean {
  int deckNo { 0 };
  bool leaderFlg { false };
  int minivothCharacterId { 0 };
  int minivothDeckFrameType { 0 };
};

struct GachaMinivothCharacter {
  int minivothCharacterId { 0 };
  int minivothMedal { 0 };
};

struct GachaMinivothItem {
  int minivothItemId { 0 };
  int count { 0 };
};

struct GachaMinivothInterior {
  int minivothInteriorId { 0 };
  int count { 0 };
};

// What one mini-room gacha draw gave.
struct MinivothGachaResult {
  int cardId { 0 };
  std::vector<GachaMinivothCharacter> minivothCharacterList;
  std::vector<GachaMinivothItem> minivothItemList;
  std::vector<GachaMinivothInterior> minivothInteriorList;
};

// What a mini-room shop purchase gave; each list is emptied when its key is missing, so a record
// decoded twice holds only the second reply's lists. `present` is set by the shop reply.
struct MinivothShopPurchaseResult {
  bool present { false };
  std::vector<MinivothCharacter> minivothCharacterList;
  std::vector<MinivothItem> minivothItemList;
  std::vector<MinivothInterior> minivothInteriorList;
};

// The mini-room rows as replies carry them; the character's bonus points and the item's
// protection are the device's own and are left alone.
template <>
struct RowReplyLayout<IUserMinivothCharacter> {
  static const RecordLayout& get() {
    static const RecordLayout layout = describeRow(Data::MasterRowLayout<IUserMinivothCharacter>::get(),
                                                   { "bonusTrustPoint", "bonusLovePoint", "bonusFriendshipPoint" });
    return layout;
  }
};

template <>
struct RowReplyLayout<IUserMinivothItem> {
  static const RecordLayout& get() {
    static const RecordLayout layout =
        describeRow(Data::MasterRowLayout<IUserMinivothItem>::get(), { "protectionFlg" });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MinivothMoney> {
  static const RecordLayout& get() {
    static const RecordLayout layout("MinivothMoney", {
        field("miniCoin", &MinivothMoney::miniCoin),
        field("miniCharaMedal", &MinivothMoney::miniCharaMedal),
        field("boardPoint", &MinivothMoney::boardPoint),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MinivothCommunication> {
  static const RecordLayout& get() {
    static const RecordLayout layout("MinivothCommunication", {
        field("minivothCharacterId", &MinivothCommunication::minivothCharacterId),
        field("minivothCommunicationId", &MinivothCommunication::minivothCommunicationId),
        field("communicationStatusType", &MinivothCommunication::communicationStatusType),
        field("communicationEndDatetime", &MinivothCommunication::communicationEndDatetime),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MinivothCharacter> {
  static const RecordLayout& get() {
    static const RecordLayout layout("MinivothCharacter", {
        field("minivothCharacterId", &MinivothCharacter::minivothCharacterId),
        field("level", &MinivothCharacter::level),
        field("exp", &MinivothCharacter::exp),
        field("lovePoint", &MinivothCharacter::lovePoint),
        field("friendshipPoint", &MinivothCharacter::friendshipPoint),
        field("trustPoint", &MinivothCharacter::trustPoint),
        field("absentFlg", &MinivothCharacter::absentFlg),
        field("count", &MinivothCharacter::count),
        presenceField("minivothCommunication", &MinivothCharacter::hasCommunication),
        recordField("minivothCommunication", &MinivothCharacter::minivothCommunication),
        intListField("minivothGimmickIdList", &MinivothCharacter::minivothGimmickIdList),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MinivothItem> {
  static const RecordLayout& get() {
    static const RecordLayout layout("MinivothItem", {
        field("userMinivothItemId", &MinivothItem::userMinivothItemId),
        field("minivothItemId", &MinivothItem::minivothItemId),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MinivothInterior> {
  static const RecordLayout& get() {
    static const RecordLayout layout("MinivothInterior", {
        field("positionX", &MinivothInterior::positionX),
        field("positionY", &MinivothInterior::positionY),
        field("userMinivothInteriorId", &MinivothInterior::userMinivothInteriorId),
        field("minivothInteriorId", &MinivothInterior::minivothInteriorId),
        field("reverseFlg", &MinivothInterior::reverseFlg),
        field("positionType", &MinivothInterior::positionType),
        field("interiorGetDatetime", &MinivothInterior::interiorGetDatetime),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MinivothDeckRequestBean> {
  static const RecordLayout& get() {
    static const RecordLayout layout("MinivothDeckRequestBean", {
        field("deckNo", &MinivothDeckRequestBean::deckNo),
        field("leaderFlg", &MinivothDeckRequestBean::leaderFlg),
        field("minivothDeckFrameType", &MinivothDeckRequestBean::minivothDeckFrameType),
        field("minivothCharacterId", &MinivothDeckRequestBean::minivothCharacterId).keptWhenAbsentFromReply(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<GachaMinivothCharacter> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GachaMinivothCharacter", {
        field("minivothCharacterId", &GachaMinivothCharacter::minivothCharacterId),
        field("minivothMedal", &GachaMinivothCharacter::minivothMedal),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<GachaMinivothItem> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GachaMinivothItem", {
        field("minivothItemId", &GachaMinivothItem::minivothItemId),
        field("count", &GachaMinivothItem::count),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<GachaMinivothInterior> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GachaMinivothInterior", {
        field("minivothInteriorId", &GachaMinivothInterior::minivothInteriorId),
        field("count", &GachaMinivothInterior::count),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MinivothGachaResult> {
  static const RecordLayout& get() {
    static const RecordLayout layout("MinivothGachaResult", {
        field("cardId", &MinivothGachaResult::cardId),
        recordListField("minivothCharacterList", &MinivothGachaResult::minivothCharacterList).endsAtGap(),
        recordListField("minivothItemList", &MinivothGachaResult::minivothItemList).endsAtGap(),
        recordListField("minivothInteriorList", &MinivothGachaResult::minivothInteriorList).endsAtGap(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MinivothShopPurchaseResult> {
  static const RecordLayout& get() {
    static const RecordLayout layout("MinivothShopPurchaseResult", {
        recordListField("minivothCharacterList", &MinivothShopPurchaseResult::minivothCharacterList)
            .endsAtGap().resetWhenAbsent(),
        recordListField("minivothItemList", &MinivothShopPurchaseResult::minivothItemList)
            .endsAtGap().resetWhenAbsent(),
        recordListField("minivothInteriorList", &MinivothShopPurchaseResult::minivothInteriorList)
            .endsAtGap().resetWhenAbsent(),
    });
    return layout;
  }
};

}  // namespace Work
