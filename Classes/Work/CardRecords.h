// @file Response records of cards, decks and card-collection rewards.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/MinivothRecords.h"
#include "Classes/Work/RecordLayout.h"
#include "Classes/Work/Reward.h"
#include "Classes/Work/UserCharacter.h"

namespace Work {

// The newly obtained card of a raid or wish quest step.
struct UserCardNewInformation {
  // Names the card by its cardId and has no userCardId, so it can't be used to find the owned card
  // through a lookup that takes the latter.
  int userId { 0 };
  int cardId { 0 };
  int limitBreakCount { 0 };
};

// The partner card set by the player; read from the reply's "userPartnerCard" object only.
struct APIUserPartnerCard {
  int userId { 0 };
  // Empty text means that no partner card id has been read. The 64 bytes leave room for 63
  // characters and the terminator.
  char userPartnerCardId[64] {};
  char userPartnerCardUpdateDatetime[256] {};
};

// Deck power figures.
struct DeckStatus {
  // The totals are read as separate figures and not summed from the offence and defence parts
  // here, so changing one part in memory leaves its total as it was.
  int frontTotalPower { 0 };
  int backTotalPower { 0 };
  // Spelled "Offence" and "Defence", while the card growth records use "offense" and "defense".
  // The reply keys differ in the same way, so don't unify the spelling in the layout strings.
  int frontOffencePower { 0 };
  int frontDefencePower { 0 };
  int backOffencePower { 0 };
  int backDefencePower { 0 };
  int minivothTotalPower { 0 };
  int minivothOffencePower { 0 };
  int minivothDefencePower { 0 };
};

// One deck: the main ids come as groups, read as one list in order.
struct DeckInfo {
  char name[256] {};
  bool activeFlg { false };
  // The borders between groups are not kept, so position in the list is all that tells the slots
  // apart. Sorting it or removing an entry would lose which slot a card came from.
  std::vector<std::string> mainUserCardIdList;
  std::vector<std::string> subUserCardIdList;
};

// One useType applies to the whole deckList; the single decks do not carry it.
struct ADeckParam {
  int useType { 0 };
  std::vector<DeckInfo> deckList;
};

struct ACardSellParam {
  std::vector<std::string> soldUserCardIdList;
  int beforeCoin { 0 };
  int afterCoin { 0 };
  // A list despite its singular name, since one sale can involve cards of several characters. The
  // enhance and limit break records hold a single UserCharacter under the same name.
  std::vector<UserCharacter> userCharacter;
};

struct TDeckCharacterEdit {
  std::vector<MinivothDeckRequestBean> minivothDeckList;
};

// A reward for a number of collected card kinds.
struct CardDictionaryReward {
  // The count of card kinds is tied to the rewards in rewardList, which can hold more than one
  // reward for the same count.
  int cardKindLimen { 0 };
  std::vector<Reward> rewardList;
  int cardDictionaryRewardId { 0 };
  bool completionFlg { false };
};

// Similar to CardDictionaryReward but with an attribute and its own id, cardBelovedRewardId. The
// ids of the two reward kinds are separate members, so don't look one up among the other.
struct CardBelovedRewardDetail {
  int attribute { 0 };
  int finalMaxCardBelovedKindLimen { 0 };
  std::vector<Reward> rewardList;
  bool completionFlg { false };
  int cardBelovedRewardId { 0 };
};

// The bond rewards, one list per attribute group as the server sends them.
struct CardBelovedReward {
  // The group is fixed by the member name, so another group needs a new member and a new entry in
  // the layout below.
  std::vector<CardBelovedRewardDetail> cardBelovedReward1List;
  std::vector<CardBelovedRewardDetail> cardBelovedReward2List;
  std::vector<CardBelovedRewardDetail> cardBelovedReward3List;
};

struct ApiAlbumBonusRewardList {
  std::vector<CardDictionaryReward> cardDictionaryRewardList;
  CardBelovedReward cardBelovedReward;
};

// Repeats the two members of ApiAlbumBonusRewardList and adds receiveRewardList. There is no
// common base, so code that refreshes the album from either reply needs an overload or a template.
struct ApiAlbumBonusRewardReceiveList {
  std::vector<CardDictionaryReward> cardDictionaryRewardList;
  CardBelovedReward cardBelovedReward;
  std::vector<Reward> receiveRewardList;
};

template <>
struct ReplyRecordLayout<UserCardNewInformation> {
  static const RecordLayout& get() {
    static const RecordLayout layout("UserCardNewInformation", {
        field("userId", &UserCardNewInformation::userId),
        field("cardId", &UserCardNewInformation::cardId),
        field("limitBreakCount", &UserCardNewInformation::limitBreakCount),
    });
    return layout;
  }
};

// The partner card's own fields, as they lie under "userPartnerCard".
struct APIUserPartnerCardBody;
// APIUserPartnerCardBody is declared but has no members: it serves as a tag that gives one struct
// a second layout. Don't create an object of it or take its size.
template <>
struct ReplyRecordLayout<APIUserPartnerCardBody> {
  static const RecordLayout& get() {
    // The member pointers belong to APIUserPartnerCard, not to the tag. The offsets are therefore
    // counted from the start of the outer record, which the layout below relies on.
    static const RecordLayout layout("APIUserPartnerCard.userPartnerCard", {
        field("userId", &APIUserPartnerCard::userId),
        field("userPartnerCardId", &APIUserPartnerCard::userPartnerCardId),
        field("userPartnerCardUpdateDatetime", &APIUserPartnerCard::userPartnerCardUpdateDatetime),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<APIUserPartnerCard> {
  static const RecordLayout& get() {
    // The nested object is placed at offset 0 with the size of the whole record, because its
    // fields are written straight into APIUserPartnerCard. With any other offset, userId and the
    // two texts would land in the wrong bytes.
    ReplyField body { "userPartnerCard", "userPartnerCard", ReplyFieldKind::Record, 0, sizeof(APIUserPartnerCard) };
    body.copied = false;
    // Stores the address of the function and does not call it, so the inner layout is not built on
    // this line.
    body.nested = &ReplyRecordLayout<APIUserPartnerCardBody>::get;
    // The braces copy body into the layout, so its flags must be set before this line. The static
    // is built on the first call; on later calls body is filled again but not used.
    static const RecordLayout layout("APIUserPartnerCard", { body });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<DeckStatus> {
  static const RecordLayout& get() {
    // Grouped by kind of power, while the struct groups by front and back. The pointers decide
    // where each number goes, so the two orders needn't match.
    static const RecordLayout layout("DeckStatus", {
        field("frontTotalPower", &DeckStatus::frontTotalPower),
        field("backTotalPower", &DeckStatus::backTotalPower),
        field("minivothTotalPower", &DeckStatus::minivothTotalPower),
        field("frontOffencePower", &DeckStatus::frontOffencePower),
        field("backOffencePower", &DeckStatus::backOffencePower),
        field("minivothOffencePower", &DeckStatus::minivothOffencePower),
        field("frontDefencePower", &DeckStatus::frontDefencePower),
        field("backDefencePower", &DeckStatus::backDefencePower),
        field("minivothDefencePower", &DeckStatus::minivothDefencePower),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<DeckInfo> {
  static const RecordLayout& get() {
    // Both id lists go through stringListField, so the ids have no fixed length, while the deck
    // name has to fit its 256-byte array.
    static const RecordLayout layout("DeckInfo", {
        field("name", &DeckInfo::name),
        field("activeFlg", &DeckInfo::activeFlg),
        stringListField("mainUserCardIdList", &DeckInfo::mainUserCardIdList),
        stringListField("subUserCardIdList", &DeckInfo::subUserCardIdList),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ADeckParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ADeckParam", {
        field("useType", &ADeckParam::useType),
        recordListField("deckList", &ADeckParam::deckList),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ACardSellParam> {
  static const RecordLayout& get() {
    // The "userCharacter" key is bound as a list to match the vector member. Using recordField
    // here, as the enhance layout does for the same key, would not fit this type.
    static const RecordLayout layout("ACardSellParam", {
        stringListField("soldUserCardIdList", &ACardSellParam::soldUserCardIdList),
        field("beforeCoin", &ACardSellParam::beforeCoin),
        field("afterCoin", &ACardSellParam::afterCoin),
        recordListField("userCharacter", &ACardSellParam::userCharacter),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<TDeckCharacterEdit> {
  static const RecordLayout& get() {
    // The only list in this header marked endsAtGap(). The mark belongs to this key alone, so
    // don't copy it to the other lists without checking how their replies are built.
    static const RecordLayout layout("TDeckCharacterEdit", {
        recordListField("minivothDeckList", &TDeckCharacterEdit::minivothDeckList).endsAtGap(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<CardDictionaryReward> {
  static const RecordLayout& get() {
    static const RecordLayout layout("CardDictionaryReward", {
        field("cardKindLimen", &CardDictionaryReward::cardKindLimen),
        recordListField("rewardList", &CardDictionaryReward::rewardList),
        field("cardDictionaryRewardId", &CardDictionaryReward::cardDictionaryRewardId),
        field("completionFlg", &CardDictionaryReward::completionFlg),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<CardBelovedRewardDetail> {
  static const RecordLayout& get() {
    // rewardList uses the shared Reward layout, as CardDictionaryReward does, so a change there
    // reaches both reward kinds.
    static const RecordLayout layout("CardBelovedRewardDetail", {
        field("attribute", &CardBelovedRewardDetail::attribute),
        field("finalMaxCardBelovedKindLimen", &CardBelovedRewardDetail::finalMaxCardBelovedKindLimen),
        recordListField("rewardList", &CardBelovedRewardDetail::rewardList),
        field("completionFlg", &CardBelovedRewardDetail::completionFlg),
        field("cardBelovedRewardId", &CardBelovedRewardDetail::cardBelovedRewardId),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<CardBelovedReward> {
  static const RecordLayout& get() {
    // The three lists have the same element type, so swapping two members here would compile and
    // show rewards under the wrong group.
    static const RecordLayout layout("CardBelovedReward", {
        recordListField("cardBelovedReward1List", &CardBelovedReward::cardBelovedReward1List),
        recordListField("cardBelovedReward2List", &CardBelovedReward::cardBelovedReward2List),
        recordListField("cardBelovedReward3List", &CardBelovedReward::cardBelovedReward3List),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiAlbumBonusRewardList> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiAlbumBonusRewardList", {
        recordListField("cardDictionaryRewardList", &ApiAlbumBonusRewardList::cardDictionaryRewardList),
        recordField("cardBelovedReward", &ApiAlbumBonusRewardList::cardBelovedReward),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiAlbumBonusRewardReceiveList> {
  static const RecordLayout& get() {
    // receiveRewardList stands at the top level, apart from the rewardList inside each entry. The
    // first has the rewards of this reply, the others those attached to the listed goals.
    static const RecordLayout layout("ApiAlbumBonusRewardReceiveList", {
        recordListField("cardDictionaryRewardList", &ApiAlbumBonusRewardReceiveList::cardDictionaryRewardList),
        recordField("cardBelovedReward", &ApiAlbumBonusRewardReceiveList::cardBelovedReward),
        recordListField("receiveRewardList", &ApiAlbumBonusRewardReceiveList::receiveRewardList),
    });
    return layout;
  }
};

}  // namespace Work
