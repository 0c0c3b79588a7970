// @file Response records of card growth: enhance, limit break, bond burst, converge, gifts to a card, character bonds.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/IUserTalkReplyLayout.h"
#include "Classes/Work/RecordLayout.h"
#include "Classes/Work/UserCard.h"
#include "Classes/Work/UserCardDictionary.h"
#include "Classes/Work/UserCharacter.h"

namespace Work {

// The grown card after the change.
struct AfterUserCard {
  // Numbers start at 0 and text starts empty, so a default-built record looks the same as one
  // whose fields were sent as 0. Test userCardId for empty text to tell whether the record was
  // filled.
  int userId { 0 };
  int cardId { 0 };
  int totalExp { 0 };
  // An int here, while BurstedUserCard holds the field of the same name as a bool. Test it for
  // non-zero rather than comparing the two records' raw values.
  int protectionFlg { 0 };
  // The braces zero the whole array, so it is a valid empty C string before any read. The time
  // stays as text; nothing in this header parses it.
  char kizunaBurstStartDatetime[256] {};
  int level { 0 };
  // Holds at most 39 characters plus the terminator. The same id has 64 bytes in LimitBreakResult
  // and 256 in ConvergeResult and CardBelovedUpResult, so a copy from those into this one needs a
  // length check.
  char userCardId[40] {};
  int limitBreakCount { 0 };
  int skillLevel { 0 };
  int offense { 0 };
  int defense { 0 };
  // A separate figure from offense. No code in this header adds the two together, and the same
  // holds for the defense pair.
  int cardBelovedOffenseBonus { 0 };
  int cardBelovedDefenseBonus { 0 };
  int cardBelovedPoint { 0 };
  int maxCardBelovedPoint { 0 };
};

// Puts both sides of an enhancement in one record, so a screen can show the change without keeping
// the old card: beforeLevel 10 and afterLevel 14 give a gain of 4. The two halves of a pair are
// not next to each other, so set members by name and not by position.
struct PowerUpResult {
  int afterTotalExp { 0 };
  int beforeOffense { 0 };
  char userCardId[40] {};
  int beforeSkillLevel { 0 };
  int afterLevel { 0 };
  int beforeLevel { 0 };
  int beforeTotalExp { 0 };
  int beforeDefense { 0 };
  int afterOffense { 0 };
  int afterSkillLevel { 0 };
  int afterDefense { 0 };
  // The one number here without a before or after twin. Its layout entry sets no range, unlike the
  // animation type in CardBelovedUpResult.
  int status { 0 };
  int beforeCardBelovedOffenseBonus { 0 };
  int afterCardBelovedOffenseBonus { 0 };
  int beforeCardBelovedDefenseBonus { 0 };
  int afterCardBelovedDefenseBonus { 0 };
};

// The two skill-level maxima are read only when the reply has them (0 otherwise).
struct LimitBreakResult {
  // Longer than the 40 bytes of AfterUserCard::userCardId. Compare the two as C strings, not as
  // raw memory, because the array sizes differ.
  char userCardId[64] {};
  int beforeLimitBreakCount { 0 };
  int afterLimitBreakCount { 0 };
  int beforeTotalExp { 0 };
  int afterTotalExp { 0 };
  // The level cap and the level itself (beforeLevel, afterLevel) are separate pairs, so a change
  // in one says nothing about the other.
  int beforeMaxLevel { 0 };
  int afterMaxLevel { 0 };
  // A 0 here can mean that the reply had no such key, so check for it before showing a change of
  // the skill-level cap.
  int beforeMaxSkillLevel { 0 };
  int afterMaxSkillLevel { 0 };
  int beforeLevel { 0 };
  int afterLevel { 0 };
  int beforeOffense { 0 };
  int afterOffense { 0 };
  int beforeDefense { 0 };
  int afterDefense { 0 };
  int beforeCardBelovedOffenseBonus { 0 };
  int afterCardBelovedOffenseBonus { 0 };
  int beforeCardBelovedDefenseBonus { 0 };
  int afterCardBelovedDefenseBonus { 0 };
  // The card id has a before and an after value, while userCardId has a single one. Code that
  // looks up master data by card id must therefore choose a side; userCardId identifies the owned
  // card across the change.
  int beforeCardId { 0 };
  int afterCardId { 0 };
};

// Shared by the enhance, limit break, converge and gift records, so a new or renamed field here
// changes how all four are read.
struct UsedUserItem {
  int itemId { 0 };
  // count and usedCount are read as two independent figures; neither is computed from the other
  // here.
  int count { 0 };
  int usedCount { 0 };
};

// The top-level enhance record. The nested records are held by value, so a copy of this struct
// owns all its data and can outlive the reply it was read from.
struct ACardEnhanceParam {
  AfterUserCard userCard;
  UserCharacter userCharacter;
  // These ids are std::string and have no fixed length, unlike the char arrays that hold
  // userCardId in the records above. Copying one into such an array needs a length check.
  std::vector<std::string> usedUserCardIdList;
  std::vector<UsedUserItem> usedUserItemList;
  PowerUpResult powerUpResult;
  // The amount spent is before minus after: 5000 and 3800 give 1200. The difference is not stored,
  // so callers subtract, and the exchange ticket pair works the same way.
  int beforeCoin { 0 };
  int afterCoin { 0 };
  int beforeExchangeTicket { 0 };
  int afterExchangeTicket { 0 };
};

// Has the members of ACardEnhanceParam, with limitBreakResult in place of powerUpResult and
// userCardDictionary added. The two structs share no base, so a change to the common part has to
// be made in both, and in both layouts.
struct ACardLimitBreakParam {
  AfterUserCard userCard;
  UserCharacter userCharacter;
  UserCardDictionary userCardDictionary;
  std::vector<std::string> usedUserCardIdList;
  std::vector<UsedUserItem> usedUserItemList;
  LimitBreakResult limitBreakResult;
  int beforeCoin { 0 };
  int afterCoin { 0 };
  int beforeExchangeTicket { 0 };
  int afterExchangeTicket { 0 };
};

// Carries the same members as AfterUserCard except the two bonuses and the two bond point figures.
// Code that needs those must take them from another record.
struct BurstedUserCard {
  char userCardId[40] {};
  int userId { 0 };
  int cardId { 0 };
  int limitBreakCount { 0 };
  int totalExp { 0 };
  int level { 0 };
  int skillLevel { 0 };
  int offense { 0 };
  int defense { 0 };
  bool protectionFlg { false };
  char kizunaBurstStartDatetime[256] {};
};

// Holds the bond points of one character before and after. Points of 300 and 450 mean a rise of
// 150, which the caller works out by subtraction.
struct BurstedUserCharacter {
  int characterId { 0 };
  int beforeBelovedPoint { 0 };
  int afterBelovedPoint { 0 };
  // A single total with no before value, so this record alone can't show how much of it the latest
  // burst added.
  int totalUserKizunaBurstCost { 0 };
};

// The reply of a bond burst, which can cover several cards and several characters at once, hence
// two lists beside one pair of point totals.
struct AKizunaBurstParam {
  int beforeKizunaPoint { 0 };
  int afterKizunaPoint { 0 };
  // The entries carry a cardId but no characterId, and the two lists may differ in length. Do not
  // pair a card with a character by index.
  std::vector<BurstedUserCard> kizunaBurstUserCardList;
  std::vector<BurstedUserCharacter> kizunaBurstUserCharacterList;
};

// Before and after values are mixed in no fixed order, so positional initialization would put
// numbers in the wrong members without a compile error where the types agree.
struct ConvergeResult {
  int afterCardBelovedOffenseBonus { 0 };
  int beforeDefense { 0 };
  int afterDefense { 0 };
  int afterCardBelovedDefenseBonus { 0 };
  int beforeCardBelovedDefenseBonus { 0 };
  int beforeOffense { 0 };
  // Spelled without the "Point" that ends maxCardBelovedPoint elsewhere. The reply key in the
  // layout has the same short spelling, so renaming the member must leave that string as it is.
  int beforeMaxCardBeloved { 0 };
  int afterOffense { 0 };
  int beforeCardBelovedOffenseBonus { 0 };
  int afterMaxCardBeloved { 0 };
  // Takes 255 characters plus the terminator, far more than the 40-byte id arrays above.
  char userCardId[256] {};
};

// Reports coins but, unlike the enhance and limit break records, no exchange tickets. Code that
// shows costs for all three can't assume the ticket pair exists.
struct ApiConverge {
  int beforeCoin { 0 };
  std::vector<UsedUserItem> usedUserItemList;
  // The full UserCard type, where the enhance and limit break records use AfterUserCard. The two
  // are separate types, so helpers written for one do not accept the other.
  UserCard userCard;
  ConvergeResult convergeResult;
  std::vector<std::string> usedUserCardIdList;
  UserCharacter userCharacter;
  int afterCoin { 0 };
};

// A card's bond-level rise; an animation type outside 0 to 3 (a missing one included) reads 0.
struct CardBelovedUpResult {
  int beforeOffense { 0 };
  char userCardId[256] {};
  int maxCardBelovedPoint { 0 };
  int beforeDefense { 0 };
  // The 0 to 3 range is applied by the layout while a reply is read. The member is a plain int, so
  // a value set directly by code is not checked.
  int cardBelovedAnimationType { 0 };
  int beforeCardBelovedDefenseBonus { 0 };
  int beforeCardBelovedOffenseBonus { 0 };
  int beforeCardBelovedPoint { 0 };
  int afterOffense { 0 };
  int afterCardBelovedOffenseBonus { 0 };
  int afterCardBelovedDefenseBonus { 0 };
  int afterDefense { 0 };
  int afterCardBelovedPoint { 0 };
  int nextCardBelovedPointLimen { 0 };
};

// The reply of a gift to a card. It has no coin members: the cost is the items in
// usedUserItemList, and the effect on the card is in cardBelovedUpResult.
struct ApiPresent {
  std::vector<UsedUserItem> usedUserItemList;
  UserCard userCard;
  CardBelovedUpResult cardBelovedUpResult;
  // May be empty, which leaves no talk to announce, so check it before taking the first entry.
  std::vector<IUserTalk> releaseIUserTalkList;
  UserCardDictionary userCardDictionary;
};

// One character's bond points. The struct does not enforce unique character ids, so a lookup in
// belovedList that stops at the first match ignores later entries with the same id.
struct CharacterBelovedParam {
  int characterId { 0 };
  int belovedPoint { 0 };
};

// Wraps a single list in a struct because a layout binds named keys to members; a bare vector
// would have no member to bind "belovedList" to.
struct ApiCharacterBelovedGetParam {
  std::vector<CharacterBelovedParam> belovedList;
};

// Ties each reply key to a member of AfterUserCard. A member added to the struct is not read until
// it also has an entry here, and its absence gives no compile error.
template <>
struct ReplyRecordLayout<AfterUserCard> {
  // The layout is a function-local static: it is built on the first call, with thread-safe
  // initialization, and then reused. This also means it doesn't depend on the order in which
  // globals in different source files are set up.
  static const RecordLayout& get() {
    // The compiler checks the member pointers but not the key strings. A misspelt key still
    // compiles, so compare the text with the reply when adding or renaming a field.
    static const RecordLayout layout("AfterUserCard", {
        field("userId", &AfterUserCard::userId),
        field("cardId", &AfterUserCard::cardId),
        field("totalExp", &AfterUserCard::totalExp),
        field("protectionFlg", &AfterUserCard::protectionFlg),
        field("kizunaBurstStartDatetime", &AfterUserCard::kizunaBurstStartDatetime),
        field("level", &AfterUserCard::level),
        field("userCardId", &AfterUserCard::userCardId),
        field("limitBreakCount", &AfterUserCard::limitBreakCount),
        field("skillLevel", &AfterUserCard::skillLevel),
        field("offense", &AfterUserCard::offense),
        field("defense", &AfterUserCard::defense),
        field("cardBelovedOffenseBonus", &AfterUserCard::cardBelovedOffenseBonus),
        field("cardBelovedDefenseBonus", &AfterUserCard::cardBelovedDefenseBonus),
        field("cardBelovedPoint", &AfterUserCard::cardBelovedPoint),
        field("maxCardBelovedPoint", &AfterUserCard::maxCardBelovedPoint),
    });
    // Returning a reference is valid because the static lives until the program ends. Callers can
    // keep it without copying the layout.
    return layout;
  }
};

template <>
struct ReplyRecordLayout<PowerUpResult> {
  static const RecordLayout& get() {
    // Both halves of a before and after pair need their own entry. With one left out, its member
    // would stay at 0 and the shown gain would be wrong: a level of 14 would look like a rise from
    // 0.
    static const RecordLayout layout("PowerUpResult", {
        field("afterTotalExp", &PowerUpResult::afterTotalExp),
        field("beforeOffense", &PowerUpResult::beforeOffense),
        field("userCardId", &PowerUpResult::userCardId),
        field("beforeSkillLevel", &PowerUpResult::beforeSkillLevel),
        field("afterLevel", &PowerUpResult::afterLevel),
        field("beforeLevel", &PowerUpResult::beforeLevel),
        field("beforeTotalExp", &PowerUpResult::beforeTotalExp),
        field("beforeDefense", &PowerUpResult::beforeDefense),
        field("afterOffense", &PowerUpResult::afterOffense),
        field("afterSkillLevel", &PowerUpResult::afterSkillLevel),
        field("afterDefense", &PowerUpResult::afterDefense),
        field("status", &PowerUpResult::status),
        field("beforeCardBelovedOffenseBonus", &PowerUpResult::beforeCardBelovedOffenseBonus),
        field("afterCardBelovedOffenseBonus", &PowerUpResult::afterCardBelovedOffenseBonus),
        field("beforeCardBelovedDefenseBonus", &PowerUpResult::beforeCardBelovedDefenseBonus),
        field("afterCardBelovedDefenseBonus", &PowerUpResult::afterCardBelovedDefenseBonus),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<LimitBreakResult> {
  static const RecordLayout& get() {
    // Only the two skill-level maxima are marked keptWhenAbsentFromReply(). Their 0 for a missing
    // key comes from the member initializers, so read into a newly built LimitBreakResult; a
    // reused one may still hold the numbers of an earlier card.
    static const RecordLayout layout("LimitBreakResult", {
        field("userCardId", &LimitBreakResult::userCardId),
        field("beforeLimitBreakCount", &LimitBreakResult::beforeLimitBreakCount),
        field("afterLimitBreakCount", &LimitBreakResult::afterLimitBreakCount),
        field("beforeTotalExp", &LimitBreakResult::beforeTotalExp),
        field("afterTotalExp", &LimitBreakResult::afterTotalExp),
        field("beforeMaxLevel", &LimitBreakResult::beforeMaxLevel),
        field("afterMaxLevel", &LimitBreakResult::afterMaxLevel),
        field("beforeMaxSkillLevel", &LimitBreakResult::beforeMaxSkillLevel).keptWhenAbsentFromReply(),
        field("afterMaxSkillLevel", &LimitBreakResult::afterMaxSkillLevel).keptWhenAbsentFromReply(),
        field("beforeLevel", &LimitBreakResult::beforeLevel),
        field("afterLevel", &LimitBreakResult::afterLevel),
        field("beforeOffense", &LimitBreakResult::beforeOffense),
        field("afterOffense", &LimitBreakResult::afterOffense),
        field("beforeDefense", &LimitBreakResult::beforeDefense),
        field("afterDefense", &LimitBreakResult::afterDefense),
        field("beforeCardBelovedOffenseBonus", &LimitBreakResult::beforeCardBelovedOffenseBonus),
        field("afterCardBelovedOffenseBonus", &LimitBreakResult::afterCardBelovedOffenseBonus),
        field("beforeCardBelovedDefenseBonus", &LimitBreakResult::beforeCardBelovedDefenseBonus),
        field("afterCardBelovedDefenseBonus", &LimitBreakResult::afterCardBelovedDefenseBonus),
        field("beforeCardId", &LimitBreakResult::beforeCardId),
        field("afterCardId", &LimitBreakResult::afterCardId),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<UsedUserItem> {
  static const RecordLayout& get() {
    // The records that list used items reach this layout through recordListField, so the item keys
    // are spelled in one place.
    static const RecordLayout layout("UsedUserItem", {
        field("itemId", &UsedUserItem::itemId),
        field("count", &UsedUserItem::count),
        field("usedCount", &UsedUserItem::usedCount),
    });
    return layout;
  }
};

// Stands below the layouts of the records it nests. C++ requires a specialization to be declared
// before the first use that would instantiate the general template, so keep leaf records above the
// records that hold them.
template <>
struct ReplyRecordLayout<ACardEnhanceParam> {
  static const RecordLayout& get() {
    // The binder follows the member's shape: field for numbers, flags and char arrays, recordField
    // for one nested record, recordListField for a vector of records and stringListField for a
    // vector of strings.
    static const RecordLayout layout("ACardEnhanceParam", {
        recordField("userCard", &ACardEnhanceParam::userCard),
        recordField("userCharacter", &ACardEnhanceParam::userCharacter),
        stringListField("usedUserCardIdList", &ACardEnhanceParam::usedUserCardIdList),
        recordListField("usedUserItemList", &ACardEnhanceParam::usedUserItemList),
        recordField("powerUpResult", &ACardEnhanceParam::powerUpResult),
        field("beforeCoin", &ACardEnhanceParam::beforeCoin),
        field("afterCoin", &ACardEnhanceParam::afterCoin),
        field("beforeExchangeTicket", &ACardEnhanceParam::beforeExchangeTicket),
        field("afterExchangeTicket", &ACardEnhanceParam::afterExchangeTicket),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ACardLimitBreakParam> {
  static const RecordLayout& get() {
    // The keys shared with ACardEnhanceParam are written out again here. A changed key in the
    // reply has to be edited in both layouts.
    static const RecordLayout layout("ACardLimitBreakParam", {
        recordField("userCard", &ACardLimitBreakParam::userCard),
        recordField("userCharacter", &ACardLimitBreakParam::userCharacter),
        recordField("userCardDictionary", &ACardLimitBreakParam::userCardDictionary),
        stringListField("usedUserCardIdList", &ACardLimitBreakParam::usedUserCardIdList),
        recordListField("usedUserItemList", &ACardLimitBreakParam::usedUserItemList),
        recordField("limitBreakResult", &ACardLimitBreakParam::limitBreakResult),
        field("beforeCoin", &ACardLimitBreakParam::beforeCoin),
        field("afterCoin", &ACardLimitBreakParam::afterCoin),
        field("beforeExchangeTicket", &ACardLimitBreakParam::beforeExchangeTicket),
        field("afterExchangeTicket", &ACardLimitBreakParam::afterExchangeTicket),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<BurstedUserCard> {
  static const RecordLayout& get() {
    // The entries are in a different order from the struct's members. That does no harm, because
    // each one names its member by pointer and not by position.
    static const RecordLayout layout("BurstedUserCard", {
        field("protectionFlg", &BurstedUserCard::protectionFlg),
        field("kizunaBurstStartDatetime", &BurstedUserCard::kizunaBurstStartDatetime),
        field("totalExp", &BurstedUserCard::totalExp),
        field("userCardId", &BurstedUserCard::userCardId),
        field("skillLevel", &BurstedUserCard::skillLevel),
        field("userId", &BurstedUserCard::userId),
        field("level", &BurstedUserCard::level),
        field("limitBreakCount", &BurstedUserCard::limitBreakCount),
        field("offense", &BurstedUserCard::offense),
        field("cardId", &BurstedUserCard::cardId),
        field("defense", &BurstedUserCard::defense),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<BurstedUserCharacter> {
  static const RecordLayout& get() {
    static const RecordLayout layout("BurstedUserCharacter", {
        field("afterBelovedPoint", &BurstedUserCharacter::afterBelovedPoint),
        field("beforeBelovedPoint", &BurstedUserCharacter::beforeBelovedPoint),
        field("characterId", &BurstedUserCharacter::characterId),
        field("totalUserKizunaBurstCost", &BurstedUserCharacter::totalUserKizunaBurstCost),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<AKizunaBurstParam> {
  static const RecordLayout& get() {
    // These are the only two lists in this header marked resetWhenAbsent(). Keep the mark when
    // editing them, since it sets how a reply without the key is handled, which matters if a
    // record is filled more than once.
    static const RecordLayout layout("AKizunaBurstParam", {
        field("beforeKizunaPoint", &AKizunaBurstParam::beforeKizunaPoint),
        field("afterKizunaPoint", &AKizunaBurstParam::afterKizunaPoint),
        recordListField("kizunaBurstUserCardList", &AKizunaBurstParam::kizunaBurstUserCardList).resetWhenAbsent(),
        recordListField("kizunaBurstUserCharacterList", &AKizunaBurstParam::kizunaBurstUserCharacterList)
            .resetWhenAbsent(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ConvergeResult> {
  static const RecordLayout& get() {
    // The id and the numbers go through the same field() call, which is given the member pointer
    // and so knows the type and, for the char array, its size.
    static const RecordLayout layout("ConvergeResult", {
        field("afterCardBelovedOffenseBonus", &ConvergeResult::afterCardBelovedOffenseBonus),
        field("beforeDefense", &ConvergeResult::beforeDefense),
        field("afterDefense", &ConvergeResult::afterDefense),
        field("afterCardBelovedDefenseBonus", &ConvergeResult::afterCardBelovedDefenseBonus),
        field("beforeCardBelovedDefenseBonus", &ConvergeResult::beforeCardBelovedDefenseBonus),
        field("beforeOffense", &ConvergeResult::beforeOffense),
        field("beforeMaxCardBeloved", &ConvergeResult::beforeMaxCardBeloved),
        field("afterOffense", &ConvergeResult::afterOffense),
        field("beforeCardBelovedOffenseBonus", &ConvergeResult::beforeCardBelovedOffenseBonus),
        field("afterMaxCardBeloved", &ConvergeResult::afterMaxCardBeloved),
        field("userCardId", &ConvergeResult::userCardId),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiConverge> {
  static const RecordLayout& get() {
    // userCard and userCharacter use layouts that come with their own headers, while
    // convergeResult and the item list use the ones defined above.
    static const RecordLayout layout("ApiConverge", {
        field("beforeCoin", &ApiConverge::beforeCoin),
        recordListField("usedUserItemList", &ApiConverge::usedUserItemList),
        recordField("userCard", &ApiConverge::userCard),
        recordField("convergeResult", &ApiConverge::convergeResult),
        stringListField("usedUserCardIdList", &ApiConverge::usedUserCardIdList),
        recordField("userCharacter", &ApiConverge::userCharacter),
        field("afterCoin", &ApiConverge::afterCoin),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<CardBelovedUpResult> {
  static const RecordLayout& get() {
    // outsideAs(0, 3, 0) takes the lowest and highest accepted value and then the replacement: 2
    // stays 2, while 5 or -1 becomes 0. Supporting an animation type 4 means raising the middle
    // argument as well as handling it on screen.
    static const RecordLayout layout("CardBelovedUpResult", {
        field("beforeOffense", &CardBelovedUpResult::beforeOffense),
        field("userCardId", &CardBelovedUpResult::userCardId),
        field("maxCardBelovedPoint", &CardBelovedUpResult::maxCardBelovedPoint),
        field("beforeDefense", &CardBelovedUpResult::beforeDefense),
        field("cardBelovedAnimationType", &CardBelovedUpResult::cardBelovedAnimationType).outsideAs(0, 3, 0),
        field("beforeCardBelovedDefenseBonus", &CardBelovedUpResult::beforeCardBelovedDefenseBonus),
        field("beforeCardBelovedOffenseBonus", &CardBelovedUpResult::beforeCardBelovedOffenseBonus),
        field("beforeCardBelovedPoint", &CardBelovedUpResult::beforeCardBelovedPoint),
        field("afterOffense", &CardBelovedUpResult::afterOffense),
        field("afterCardBelovedOffenseBonus", &CardBelovedUpResult::afterCardBelovedOffenseBonus),
        field("afterCardBelovedDefenseBonus", &CardBelovedUpResult::afterCardBelovedDefenseBonus),
        field("afterDefense", &CardBelovedUpResult::afterDefense),
        field("afterCardBelovedPoint", &CardBelovedUpResult::afterCardBelovedPoint),
        field("nextCardBelovedPointLimen", &CardBelovedUpResult::nextCardBelovedPointLimen),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiPresent> {
  static const RecordLayout& get() {
    // The talks are bound with rowListField, the only such entry in this header; the item list
    // beside them uses recordListField. Keep that difference when adding fields, as IUserTalk is
    // not one of the record structs defined here.
    static const RecordLayout layout("ApiPresent", {
        recordListField("usedUserItemList", &ApiPresent::usedUserItemList),
        recordField("userCard", &ApiPresent::userCard),
        recordField("cardBelovedUpResult", &ApiPresent::cardBelovedUpResult),
        rowListField("releaseIUserTalkList", &ApiPresent::releaseIUserTalkList),
        recordField("userCardDictionary", &ApiPresent::userCardDictionary),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<CharacterBelovedParam> {
  static const RecordLayout& get() {
    // Both keys are needed for a usable entry: without characterId, the points would be left under
    // character 0.
    static const RecordLayout layout("CharacterBelovedParam", {
        field("characterId", &CharacterBelovedParam::characterId),
        field("belovedPoint", &CharacterBelovedParam::belovedPoint),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiCharacterBelovedGetParam> {
  static const RecordLayout& get() {
    // The single entry leads to the CharacterBelovedParam layout above, which reads the elements
    // of the list.
    static const RecordLayout layout("ApiCharacterBelovedGetParam", {
        recordListField("belovedList", &ApiCharacterBelovedGetParam::belovedList),
    });
    return layout;
  }
};

}  // namespace Work
