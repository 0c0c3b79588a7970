// @file Response records of the gacha: the draw with its presentation, board-game progress and mini-room results, and the trade list.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/MinivothRecords.h"
#include "Classes/Work/RecordLayout.h"
#include "Classes/Work/UserCard.h"
#include "Classes/Work/UserCardDictionary.h"
#include "Classes/Work/UserCharacter.h"
#include "Classes/core/GameDataRecords.h"
#include "data/user/IUserMinivothCharacter.h"

namespace Work {

// One thing a draw hands out. Drawn results and bonus results share this type, so only the list an
// item sits in tells them apart.
struct GachaResultItem {
  int rewardType { 0 };
  int rewardId { 0 };
  int count { 0 };
  int rarityType { 0 };
  bool storyRelease { false };
  bool promotionFlg { false };
  bool giftFlag { false };
};

// What the draw cost.
struct GachaUsedItems {
  int priceType { 0 };
  int itemId { 0 };
  int itemCount { 0 };
  int paidGold { 0 };
  int freeGold { 0 };
  int gachaPoint { 0 };
};

// A reward tied to gacha points. It has the members of GachaResultItem except rarityType, plus the
// point and an image path. The same type fills the draw's own pointRewardList, each sheet's list
// and the next reward's list, so a change here reaches all three.
struct GachaPointReward {
  int rewardType { 0 };
  int rewardId { 0 };
  int count { 0 };
  bool storyRelease { false };
  bool promotionFlg { false };
  bool giftFlag { false };
  int point { 0 };
  std::string rewardImagePath;
};

// One sheet of the board with the point rewards that belong to it; GachaSugorokuResult holds a
// list of them.
struct GachaSheetResult {
  int sheetMaxPoint { 0 };
  int sheetNo { 0 };
  bool extraLoopFlg { false };
  std::vector<GachaPointReward> pointRewardList;
};

// The board's nextReward. It carries an image path of its own besides the one in each entry of
// gachaRewardList.
struct GachaSheetReward {
  int gachaPoint { 0 };
  bool multiRewardFlg { false };
  std::string rewardImagePath;
  std::vector<GachaPointReward> gachaRewardList;
};

// The board-game progress of a draw. `present` tells whether the reply had it; a decoded board
// starts its presentation over (flag false, state 3).
struct GachaSugorokuResult {
  // Not filled by this type's own layout: the layout of AGachaDrawParam sets it. Test it before
  // using the board, since an absent board and one with zero points otherwise look alike.
  bool present { false };
  int beforeGachaPoint { 0 };
  int addGachaPoint { 0 };
  std::vector<GachaSheetResult> gachaSheetResult;
  // Both coefficients are kept as text in fixed buffers, with room for 255 bytes and the
  // terminator; code that calculates with them must convert them first.
  char boostCoefficient[256] {};
  char nextCoefficient[256] {};
  bool extraLoopFlg { false };
  // This flag and the state below have no entry in the reply layout: they belong to the client's
  // presentation and are not read from a reply key.
  bool presentationFlag { false };
  int presentationState { 0 };
  GachaSheetReward nextReward;
};

// The whole draw reply: presentation patterns, results, cost, changed user rows, board progress
// and the mini-room part. Lists start empty and numbers at 0, except the animation group.
struct AGachaDrawParam {
  int topPattern { 0 };
  int afterTapCharaPattern { 0 };
  int runMemberCount { 0 };
  int doorPattern { 0 };
  std::vector<GachaResultItem> resultList;
  std::vector<GachaResultItem> bonusList;
  GachaUsedItems gachaRestMoney;
  std::vector<UserCard> userCardList;
  std::vector<UserCharacter> userCharacterList;
  std::vector<UserCardDictionary> userCardDictionaryList;
  GachaSugorokuResult gachaSugorokuResult;
  std::vector<GachaPointReward> pointRewardList;
  // Starts at 1, unlike the other numbers of this record, so a record that was never decoded
  // already names group 1.
  int gachaAnimationGroupId { 1 };
  int chanceupDrawMaxCount { 0 };
  std::vector<MinivothGachaResult> minivothGachaResultList;
  MinivothMoney minivothMoney;
  std::vector<IUserMinivothCharacter> userMinivothCharacterList;
  std::vector<MinivothGachaResult> minivothGachaBonusResultList;
};

// The trade list is handed to the gacha screens whole, so its records are those of the gacha
// hand-over record: a card the player may offer, and the list with the number a draw takes.
using MixerUserCard = Data::GachaMixerCard;
using APIGachaMixerCardList = Data::GachaMixerCardList;

// Ties each reply key to a member. The layout is a function-local static, built on the first get()
// and shared from then on; the language makes that first construction thread-safe. A member added
// to the struct stays unread until it gets a line here, and a misspelt key is not caught by the
// compiler.
template <>
struct ReplyRecordLayout<GachaResultItem> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GachaResultItem", {
        field("rewardType", &GachaResultItem::rewardType),
        field("rewardId", &GachaResultItem::rewardId),
        field("count", &GachaResultItem::count),
        field("rarityType", &GachaResultItem::rarityType),
        field("storyRelease", &GachaResultItem::storyRelease),
        field("promotionFlg", &GachaResultItem::promotionFlg),
        field("giftFlag", &GachaResultItem::giftFlag),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<GachaUsedItems> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GachaUsedItems", {
        field("priceType", &GachaUsedItems::priceType),
        field("itemId", &GachaUsedItems::itemId),
        field("itemCount", &GachaUsedItems::itemCount),
        field("paidGold", &GachaUsedItems::paidGold),
        field("freeGold", &GachaUsedItems::freeGold),
        field("gachaPoint", &GachaUsedItems::gachaPoint),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<GachaPointReward> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GachaPointReward", {
        field("rewardType", &GachaPointReward::rewardType),
        field("rewardId", &GachaPointReward::rewardId),
        field("count", &GachaPointReward::count),
        field("storyRelease", &GachaPointReward::storyRelease),
        field("promotionFlg", &GachaPointReward::promotionFlg),
        field("giftFlag", &GachaPointReward::giftFlag),
        field("point", &GachaPointReward::point),
        field("rewardImagePath", &GachaPointReward::rewardImagePath),
    });
    return layout;
  }
};

// The list entry relies on the layout of GachaPointReward, so that specialization stands above
// this one: C++ requires a specialization to be declared before a use that would instantiate the
// template.
template <>
struct ReplyRecordLayout<GachaSheetResult> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GachaSheetResult", {
        field("sheetMaxPoint", &GachaSheetResult::sheetMaxPoint),
        field("sheetNo", &GachaSheetResult::sheetNo),
        field("extraLoopFlg", &GachaSheetResult::extraLoopFlg),
        recordListField("pointRewardList", &GachaSheetResult::pointRewardList),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<GachaSheetReward> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GachaSheetReward", {
        field("gachaPoint", &GachaSheetReward::gachaPoint),
        field("multiRewardFlg", &GachaSheetReward::multiRewardFlg),
        field("rewardImagePath", &GachaSheetReward::rewardImagePath),
        recordListField("gachaRewardList", &GachaSheetReward::gachaRewardList),
    });
    return layout;
  }
};

// Leaves out present, presentationFlag and presentationState on purpose of their role: none of
// them is a key inside the board object. The sheets and the next reward are decoded through their
// own layouts above.
template <>
struct ReplyRecordLayout<GachaSugorokuResult> {
  static const RecordLayout& get() {
    static const RecordLayout layout("GachaSugorokuResult", {
        field("beforeGachaPoint", &GachaSugorokuResult::beforeGachaPoint),
        field("addGachaPoint", &GachaSugorokuResult::addGachaPoint),
        field("extraLoopFlg", &GachaSugorokuResult::extraLoopFlg),
        field("boostCoefficient", &GachaSugorokuResult::boostCoefficient),
        field("nextCoefficient", &GachaSugorokuResult::nextCoefficient),
        recordListField("gachaSheetResult", &GachaSugorokuResult::gachaSheetResult),
        recordField("nextReward", &GachaSugorokuResult::nextReward),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<AGachaDrawParam> {
  static const RecordLayout& get() {
    // The key gachaSugorokuResult appears twice: insideMember() with presenceField() records in
    // the nested present flag whether the reply had the board, and recordField() decodes its
    // contents. Dropping the first would leave present false even for a decoded board. The
    // mini-room characters use rowListField() because they are user data rows, not reply records.
    // Only the three mini-room lists carry endsAtGap(); the card and result lists do not.
    static const RecordLayout layout("AGachaDrawParam", {
        field("topPattern", &AGachaDrawParam::topPattern),
        field("afterTapCharaPattern", &AGachaDrawParam::afterTapCharaPattern),
        field("runMemberCount", &AGachaDrawParam::runMemberCount),
        field("doorPattern", &AGachaDrawParam::doorPattern),
        recordListField("resultList", &AGachaDrawParam::resultList),
        recordListField("bonusList", &AGachaDrawParam::bonusList),
        recordField("gachaRestMoney", &AGachaDrawParam::gachaRestMoney),
        recordListField("userCardList", &AGachaDrawParam::userCardList),
        recordListField("userCharacterList", &AGachaDrawParam::userCharacterList),
        recordListField("userCardDictionaryList", &AGachaDrawParam::userCardDictionaryList),
        insideMember(&AGachaDrawParam::gachaSugorokuResult,
                     presenceField("gachaSugorokuResult", &GachaSugorokuResult::present)),
        recordField("gachaSugorokuResult", &AGachaDrawParam::gachaSugorokuResult),
        recordListField("pointRewardList", &AGachaDrawParam::pointRewardList),
        field("gachaAnimationGroupId", &AGachaDrawParam::gachaAnimationGroupId),
        field("chanceupDrawMaxCount", &AGachaDrawParam::chanceupDrawMaxCount),
        recordListField("minivothGachaResultList", &AGachaDrawParam::minivothGachaResultList).endsAtGap(),
        recordField("minivothMoney", &AGachaDrawParam::minivothMoney),
        rowListField("userMinivothCharacterList", &AGachaDrawParam::userMinivothCharacterList).endsAtGap(),
        recordListField("minivothGachaBonusResultList", &AGachaDrawParam::minivothGachaBonusResultList).endsAtGap(),
    });
    return layout;
  }
};

// The trade list's records live in Data, whose row-layout `field` argument lookup also finds,
// so the reply-layout one is named in full.
template <>
struct ReplyRecordLayout<MixerUserCard> {
  // MixerUserCard is an alias, so this specializes the layout for Data::GachaMixerCard itself; a
  // second one under that name would be a redefinition.
  static const RecordLayout& get() {
    static const RecordLayout layout("MixerUserCard", {
        Work::field("userCardId", &MixerUserCard::userCardId),
        Work::field("availableFlg", &MixerUserCard::availableFlg),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<APIGachaMixerCardList> {
  // requiredNumber is marked as kept when the reply lacks it, so its value may be older than the
  // card list beside it. Reusing a record therefore differs from decoding into a fresh one.
  static const RecordLayout& get() {
    static const RecordLayout layout("APIGachaMixerCardList", {
        Work::field("requiredNumber", &APIGachaMixerCardList::requiredNumber).keptWhenAbsentFromReply(),
        recordListField("mixerUserCardList", &APIGachaMixerCardList::mixerUserCardList).endsAtGap(),
    });
    return layout;
  }
};

}  // namespace Work
