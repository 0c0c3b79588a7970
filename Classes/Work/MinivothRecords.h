// @file Response records of the mini room: its own replies and those that the gacha, shop, gift and deck replies nest.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/DataResource.h"
#include "Classes/Work/RecordLayout.h"
#include "Classes/Work/ResourceData.h"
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
  // The character id stands here as well as in the enclosing MinivothCharacter. Both are read from
  // their own keys and nothing compares them; MinivothCharacterRowCopyLayout takes the outer one.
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
  // Read from replies but left out of MinivothCharacterRowCopyLayout, so the row copy does not
  // carry it over; the same goes for the gimmick id list.
  bool absentFlg { false };
  int count { 0 };
  // Filled from the presence of the same key as the record below it. Check it before using
  // minivothCommunication: in a reused object that record may still describe a task from an
  // earlier reply.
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
  // Unlike MinivothDeck, this record starts with frame type 0, has no item list and holds just the
  // character's id, so it cannot stand in for a whole deck.
  int deckNo { 0 };
  bool leaderFlg { false };
  int minivothCharacterId { 0 };
  int minivothDeckFrameType { 0 };
};

// No count here, in contrast to the gacha's item and interior entries: a character comes with
// minivothMedal instead.
struct GachaMinivothCharacter {
  int minivothCharacterId { 0 };
  int minivothMedal { 0 };
};

// Names a kind and how many of it, with no userMinivothItemId; code that needs the single owned
// items must get them elsewhere. For example, minivothItemId 7 with count 3 is one entry, not
// three.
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
  // The lists are not marked resetWhenAbsent as the shop's are, so decode each draw into a fresh
  // object instead of counting on a missing key to empty them.
  int cardId { 0 };
  std::vector<GachaMinivothCharacter> minivothCharacterList;
  std::vector<GachaMinivothItem> minivothItemList;
  std::vector<GachaMinivothInterior> minivothInteriorList;
};

// What a mini-room shop purchase gave; each list is emptied when its key is missing, so a record
// decoded twice holds only the second reply's lists. `present` is set by the shop reply.
struct MinivothShopPurchaseResult {
  // Has no entry in the record's layout, so decoding the purchase itself leaves it unchanged; an
  // object used again keeps its former value until the enclosing reply sets it.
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
    // The row's own layout is the starting point and the listed columns are taken out by name. The
    // names are plain strings, so the compiler does not notice if a column is renamed and its
    // entry here no longer matches.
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

// ReplyRecordLayout is specialised per record type, so the type alone selects the keys. A nested
// record's specialisation stands before the one that uses it, because C++ requires an explicit
// specialisation to be declared before a use that would instantiate the general template; keep
// this order when adding records.
template <>
struct ReplyRecordLayout<MinivothMoney> {
  static const RecordLayout& get() {
    // Built on the first call and shared by later ones; C++ runs this initialisation once even if
    // two threads arrive together. The entries hold pointers to members, not to an object, so one
    // layout serves any number of records. The quoted key must match the reply's spelling, while
    // the member may be renamed freely.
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
    // Two entries read the key minivothCommunication: presenceField notes whether it came,
    // recordField decodes its contents. A reply with the key sets the flag to true and fills the
    // record; one without it sets the flag to false and leaves the record alone. Keep both entries
    // on the same key, or the flag would no longer speak for the record.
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
    // Entries pair a key with its member directly, so reverseFlg may stand before positionType
    // here although the struct declares them the other way round.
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
    // The mark on minivothCharacterId keeps the old value when the key is missing. An object
    // holding character 5 still holds 5 after such a reply, and a new one stays at 0; without a
    // fresh object per deck, one deck's character could pass to the next.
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
    // Each list needs its own resetWhenAbsent. If a first purchase gave two items and the second
    // reply has no minivothItemList, the list ends up empty; without the mark the two old items
    // would be taken for part of the second purchase.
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


// ---- the mini room's own replies ----

struct MinivothCharacterGimmick {
  // The id is called gimmickId here, not minivothGimmickId as in MinivothGimmickResourceSet; the
  // reply keys differ in the same way.
  int minivothCharacterId { 0 };
  int gimmickId { 0 };
};

struct MinivothCharacterVoice {
  int minivothCharacterVoiceId { 0 };
};

// The interiors placed on one grid (floor or wall).
struct MinivothInteriorPosition {
  // An interior in the list has a positionType of its own. Both are decoded independently, so a
  // change to the group's value does not reach its entries.
  int positionType { 0 };
  std::vector<MinivothInterior> interiorList;
};

struct MinivothDeckItem {
  int minivothDeckFrameType { 0 };
  int dispNo { 0 };
  std::string userMinivothItemId;
  int minivothItemId { 0 };
};

// A character's deck; a fresh deck has frame type 1.
struct MinivothDeck {
  int deckNo { 0 };
  MinivothCharacter minivothCharacter;
  bool leaderFlg { false };
  int minivothDeckFrameType { 1 };
  std::vector<MinivothDeckItem> minivothDeckItemList;

  // Assigning a new value resets nested members as well, and a member added later is covered
  // through its default initialiser. A deck with frame type 3, a character and two items ends with
  // frame type 1, an empty character and no items.
  void init() { *this = MinivothDeck {}; }
};

// What one cleared communication gave a character.
struct CommunicationResult {
  // The after values (afterExp, afterBoardPoint) are decoded from their own keys, not computed
  // from the gains, so use them as given instead of adding exp to a stored number.
  int minivothCharacterId { 0 };
  int minivothCommunicationId { 0 };
  int exp { 0 };
  int afterExp { 0 };
  int boardPoint { 0 };
  int afterBoardPoint { 0 };
  int levelUp { 0 };
  int lovePoint { 0 };
  int friendshipPoint { 0 };
  int trustPoint { 0 };
  // Decoded through RowReplyLayout, which skips the three bonus points. They keep their initial
  // values here, so copying this row whole over a cached one would overwrite the device's own
  // bonuses.
  IUserMinivothCharacter iuserMinivothCharacter {};
};

// Holds one URL for the whole character, whereas an interior brings a list of ResourceData. The
// version is a plain number; nothing here compares it with what is already stored.
struct MinivothCharacterResourceSet {
  int characterId { 0 };
  int version { 0 };
  std::string signedUrl;
};

struct MinivothGimmickResourceSet {
  int minivothGimmickId { 0 };
  int version { 0 };
  std::string signedUrl;
};

struct MinivothInteriorResourceSet {
  int minivothInteriorId { 0 };
  int version { 0 };
  std::vector<ResourceData> resourceList;
};

struct ApiResponseMinivothResourceCharacterGet {
  std::vector<MinivothCharacterResourceSet> characterResourceList;
};

struct ApiResponseMinivothResourceGimmickGet {
  std::vector<MinivothGimmickResourceSet> gimmickResourceList;
};

struct ApiResponseMinivothResourceInteriorGet {
  std::vector<MinivothInteriorResourceSet> interiorResourceList;
};

struct ApiResponseMinivothResourceRoomGet {
  DataResource resource;
};

// Carries two of the three MinivothMoney currencies. boardPoint is not among them, so code that
// updates stored money from this reply has to leave the board points as they are.
struct ApiResponseVothRoomGet {
  int miniCoin { 0 };
  int miniCharaMedal { 0 };
  std::vector<MinivothInteriorPosition> interiorPositionList;
  std::vector<MinivothDeck> minivothDeckList;
  int roomResourceVersion { 0 };
  int likeCount { 0 };
};

// Another player's room.
struct ApiResponseVothRoomVisit {
  int targetUserId { 0 };
  std::string targetUserName;
  std::vector<MinivothInteriorPosition> interiorPositionList;
  std::vector<MinivothDeck> minivothDeckList;
  int roomResourceVersion { 0 };
  int likeCount { 0 };
  bool alreadyLikeFlg { false };
};

// Returns rows (IUserMinivothInterior), not MinivothInterior records; the two types have separate
// layouts, and a list of one cannot be assigned to a list of the other.
struct ApiResponseVothRoomEdit {
  std::vector<IUserMinivothInterior> iuserMinivothInteriorList;
};

struct ApiResponseDeckItemEdit {
  MinivothDeck minivothDeck;
};

struct ApiResponseMinivothCharacterList {
  std::vector<MinivothCharacter> minivothCharacterList;
};

// Both lists identify the character by minivothCharacterId. Nothing ties their order or length
// together, so match a result to its character by that id, not by index.
struct ApiResponseCommunicationClear {
  std::vector<CommunicationResult> communicationResultList;
  std::vector<MinivothCharacter> minivothCharacterList;
};

struct ApiMinivothTutorialCommunicationExec {
  int progressType { 0 };
  std::vector<CommunicationResult> communicationResultList;
  std::vector<MinivothCharacter> minivothCharacterList;
  std::vector<MinivothItem> minivothItemList;
};

struct ApiMinivothTutorialUpdate {
  int progressType { 0 };
};

// Both numbers are decoded and neither is derived from the other. With addMiniCoin 30 and
// afterMiniCoin 130, the balance to store is 130; adding 30 to it would count the sale twice.
struct ApiMinivothInteriorSell {
  int addMiniCoin { 0 };
  int afterMiniCoin { 0 };
};

// An item sale answers as an interior sale.
using ApiMinivothItemSell = ApiMinivothInteriorSell;

struct ApiMinivothBoardUpdate {
  MinivothMoney minivothMoney;
  MinivothCharacter minivothCharacter;
  std::vector<MinivothCharacterVoice> minivothVoiceList;
  std::vector<MinivothCharacterGimmick> minivothGimmickList;
  int nextBoardNumber { 0 };
};

// What a character's copy into its cached row moves: its numbers and its running communication
// (the count, the bonus points and the row's own times stay).
struct MinivothCharacterRowCopyLayout {
  // A struct with its own name, because MinivothCharacter already has its ReplyRecordLayout and a
  // type can have just one such specialisation. Code that copies into the row must therefore ask
  // for this layout explicitly.
  static const RecordLayout& get() {
    // insideMember lets an entry reach into the nested communication, so its values stand beside
    // the character's own. Character 7 with communication 12 gives minivothCharacterId 7 and
    // minivothCommunicationId 12 at the same level. The communication's own minivothCharacterId is
    // omitted, as the key would occur twice. hasCommunication is not part of the layout, so the
    // entries refer to whatever the nested record holds.
    static const RecordLayout layout("MinivothCharacter row copy", {
        field("minivothCharacterId", &MinivothCharacter::minivothCharacterId),
        field("level", &MinivothCharacter::level),
        field("exp", &MinivothCharacter::exp),
        field("lovePoint", &MinivothCharacter::lovePoint),
        field("friendshipPoint", &MinivothCharacter::friendshipPoint),
        field("trustPoint", &MinivothCharacter::trustPoint),
        insideMember(&MinivothCharacter::minivothCommunication,
                     field("minivothCommunicationId", &MinivothCommunication::minivothCommunicationId)),
        insideMember(&MinivothCharacter::minivothCommunication,
                     field("communicationStatusType", &MinivothCommunication::communicationStatusType)),
        insideMember(&MinivothCharacter::minivothCommunication,
                     field("communicationEndDatetime", &MinivothCommunication::communicationEndDatetime)),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MinivothCharacterGimmick> {
  static const RecordLayout& get() {
    static const RecordLayout layout("MinivothCharacterGimmick", {
        field("gimmickId", &MinivothCharacterGimmick::gimmickId),
        field("minivothCharacterId", &MinivothCharacterGimmick::minivothCharacterId),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MinivothCharacterVoice> {
  static const RecordLayout& get() {
    static const RecordLayout layout("MinivothCharacterVoice", {
        field("minivothCharacterVoiceId", &MinivothCharacterVoice::minivothCharacterVoiceId),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MinivothInteriorPosition> {
  static const RecordLayout& get() {
    // Middle level of the room's nesting: a room reply lists positions, a position lists
    // interiors, and each level is decoded by its own layout.
    static const RecordLayout layout("MinivothInteriorPosition", {
        field("positionType", &MinivothInteriorPosition::positionType),
        recordListField("interiorList", &MinivothInteriorPosition::interiorList).endsAtGap(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MinivothDeckItem> {
  static const RecordLayout& get() {
    static const RecordLayout layout("MinivothDeckItem", {
        field("dispNo", &MinivothDeckItem::dispNo),
        field("minivothDeckFrameType", &MinivothDeckItem::minivothDeckFrameType),
        field("userMinivothItemId", &MinivothDeckItem::userMinivothItemId),
        field("minivothItemId", &MinivothDeckItem::minivothItemId),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MinivothDeck> {
  static const RecordLayout& get() {
    // The nested character goes through the full MinivothCharacter layout, so a deck also delivers
    // hasCommunication, the running task and the gimmick ids.
    static const RecordLayout layout("MinivothDeck", {
        field("deckNo", &MinivothDeck::deckNo),
        recordField("minivothCharacter", &MinivothDeck::minivothCharacter),
        field("leaderFlg", &MinivothDeck::leaderFlg),
        field("minivothDeckFrameType", &MinivothDeck::minivothDeckFrameType),
        recordListField("minivothDeckItemList", &MinivothDeck::minivothDeckItemList).endsAtGap(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<CommunicationResult> {
  static const RecordLayout& get() {
    // The last entry uses rowField, not recordField: its type is a cached row, whose keys come
    // from RowReplyLayout, while the reply records have their keys in ReplyRecordLayout.
    static const RecordLayout layout("CommunicationResult", {
        field("minivothCharacterId", &CommunicationResult::minivothCharacterId),
        field("minivothCommunicationId", &CommunicationResult::minivothCommunicationId),
        field("exp", &CommunicationResult::exp),
        field("afterExp", &CommunicationResult::afterExp),
        field("boardPoint", &CommunicationResult::boardPoint),
        field("afterBoardPoint", &CommunicationResult::afterBoardPoint),
        field("levelUp", &CommunicationResult::levelUp),
        field("lovePoint", &CommunicationResult::lovePoint),
        field("friendshipPoint", &CommunicationResult::friendshipPoint),
        field("trustPoint", &CommunicationResult::trustPoint),
        rowField("iuserMinivothCharacter", &CommunicationResult::iuserMinivothCharacter),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MinivothCharacterResourceSet> {
  static const RecordLayout& get() {
    // The key is characterId here, while other mini-room records say minivothCharacterId; making
    // it uniform would stop the value from being read.
    static const RecordLayout layout("MinivothCharacterResourceSet", {
        field("characterId", &MinivothCharacterResourceSet::characterId),
        field("version", &MinivothCharacterResourceSet::version),
        field("signedUrl", &MinivothCharacterResourceSet::signedUrl),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MinivothGimmickResourceSet> {
  static const RecordLayout& get() {
    static const RecordLayout layout("MinivothGimmickResourceSet", {
        field("minivothGimmickId", &MinivothGimmickResourceSet::minivothGimmickId),
        field("version", &MinivothGimmickResourceSet::version),
        field("signedUrl", &MinivothGimmickResourceSet::signedUrl),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<MinivothInteriorResourceSet> {
  static const RecordLayout& get() {
    static const RecordLayout layout("MinivothInteriorResourceSet", {
        field("minivothInteriorId", &MinivothInteriorResourceSet::minivothInteriorId),
        field("version", &MinivothInteriorResourceSet::version),
        recordListField("resourceList", &MinivothInteriorResourceSet::resourceList).endsAtGap(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiResponseMinivothResourceCharacterGet> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiResponseMinivothResourceCharacterGet", {
        recordListField("characterResourceList", &ApiResponseMinivothResourceCharacterGet::characterResourceList)
            .endsAtGap(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiResponseMinivothResourceGimmickGet> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiResponseMinivothResourceGimmickGet", {
        recordListField("gimmickResourceList", &ApiResponseMinivothResourceGimmickGet::gimmickResourceList).endsAtGap(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiResponseMinivothResourceInteriorGet> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiResponseMinivothResourceInteriorGet", {
        recordListField("interiorResourceList", &ApiResponseMinivothResourceInteriorGet::interiorResourceList)
            .endsAtGap(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiResponseMinivothResourceRoomGet> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiResponseMinivothResourceRoomGet", {
        recordField("resource", &ApiResponseMinivothResourceRoomGet::resource),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiResponseVothRoomGet> {
  static const RecordLayout& get() {
    // Shares keys with ApiResponseVothRoomVisit, but the two layouts are written out separately; a
    // key that both replies carry has to be entered in both.
    static const RecordLayout layout("ApiResponseVothRoomGet", {
        field("miniCoin", &ApiResponseVothRoomGet::miniCoin),
        field("miniCharaMedal", &ApiResponseVothRoomGet::miniCharaMedal),
        recordListField("interiorPositionList", &ApiResponseVothRoomGet::interiorPositionList).endsAtGap(),
        recordListField("minivothDeckList", &ApiResponseVothRoomGet::minivothDeckList).endsAtGap(),
        field("roomResourceVersion", &ApiResponseVothRoomGet::roomResourceVersion),
        field("likeCount", &ApiResponseVothRoomGet::likeCount),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiResponseVothRoomVisit> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiResponseVothRoomVisit", {
        field("targetUserId", &ApiResponseVothRoomVisit::targetUserId),
        field("targetUserName", &ApiResponseVothRoomVisit::targetUserName),
        recordListField("interiorPositionList", &ApiResponseVothRoomVisit::interiorPositionList).endsAtGap(),
        recordListField("minivothDeckList", &ApiResponseVothRoomVisit::minivothDeckList).endsAtGap(),
        field("roomResourceVersion", &ApiResponseVothRoomVisit::roomResourceVersion),
        field("likeCount", &ApiResponseVothRoomVisit::likeCount),
        field("alreadyLikeFlg", &ApiResponseVothRoomVisit::alreadyLikeFlg),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiResponseVothRoomEdit> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiResponseVothRoomEdit", {
        rowListField("iuserMinivothInteriorList", &ApiResponseVothRoomEdit::iuserMinivothInteriorList).endsAtGap(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiResponseDeckItemEdit> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiResponseDeckItemEdit", {
        recordField("minivothDeck", &ApiResponseDeckItemEdit::minivothDeck),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiResponseMinivothCharacterList> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiResponseMinivothCharacterList", {
        recordListField("minivothCharacterList", &ApiResponseMinivothCharacterList::minivothCharacterList).endsAtGap(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiResponseCommunicationClear> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiResponseCommunicationClear", {
        recordListField("communicationResultList", &ApiResponseCommunicationClear::communicationResultList).endsAtGap(),
        recordListField("minivothCharacterList", &ApiResponseCommunicationClear::minivothCharacterList).endsAtGap(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiMinivothTutorialCommunicationExec> {
  static const RecordLayout& get() {
    // A struct member without an entry here would stay at its default after decoding, with no
    // compile error; add the entry together with the member.
    static const RecordLayout layout("ApiMinivothTutorialCommunicationExec", {
        field("progressType", &ApiMinivothTutorialCommunicationExec::progressType),
        recordListField("communicationResultList", &ApiMinivothTutorialCommunicationExec::communicationResultList)
            .endsAtGap(),
        recordListField("minivothCharacterList", &ApiMinivothTutorialCommunicationExec::minivothCharacterList)
            .endsAtGap(),
        recordListField("minivothItemList", &ApiMinivothTutorialCommunicationExec::minivothItemList).endsAtGap(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiMinivothTutorialUpdate> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiMinivothTutorialUpdate", {
        field("progressType", &ApiMinivothTutorialUpdate::progressType),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiMinivothInteriorSell> {
  static const RecordLayout& get() {
    // Serves both sales, since ApiMinivothItemSell is an alias for the same type. A second
    // specialisation for the alias would be a redefinition, so if item sales ever need another
    // key, they need a struct of their own first.
    static const RecordLayout layout("ApiMinivothInteriorSell", {
        field("addMiniCoin", &ApiMinivothInteriorSell::addMiniCoin),
        field("afterMiniCoin", &ApiMinivothInteriorSell::afterMiniCoin),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiMinivothBoardUpdate> {
  static const RecordLayout& get() {
    // minivothGimmickList holds pairs of gimmick and character ids, unlike the bare ids of the
    // character's minivothGimmickIdList; the two are filled independently even though the
    // character stands in the same answer.
    static const RecordLayout layout("ApiMinivothBoardUpdate", {
        recordField("minivothMoney", &ApiMinivothBoardUpdate::minivothMoney),
        recordField("minivothCharacter", &ApiMinivothBoardUpdate::minivothCharacter),
        recordListField("minivothVoiceList", &ApiMinivothBoardUpdate::minivothVoiceList).endsAtGap(),
        recordListField("minivothGimmickList", &ApiMinivothBoardUpdate::minivothGimmickList).endsAtGap(),
        field("nextBoardNumber", &ApiMinivothBoardUpdate::nextBoardNumber),
    });
    return layout;
  }
};

}  // namespace Work
