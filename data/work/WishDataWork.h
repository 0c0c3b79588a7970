// @file Facade of the wish event: items, voices, bingo sheets and squares, challenges, characters and opening stories.
#pragma once

#include <vector>

#include "data/master/wish/IGuildWishBbsRelation.h"
#include "data/master/wish/IGuildWishBingo.h"
#include "data/master/wish/IGuildWishBingoChallenge.h"
#include "data/master/wish/IGuildWishBingoClearMass.h"
#include "data/master/wish/IUserWish.h"
#include "data/master/wish/IUserWishTreasureHunt.h"
#include "data/master/wish/MWishBingo.h"
#include "data/master/wish/MWishBingoMass.h"
#include "data/master/wish/MWishBingoMassClearCondition.h"
#include "data/master/wish/MWishBingoSheet.h"
#include "data/master/wish/MWishChallenge.h"
#include "data/master/wish/MWishChallengeGroup.h"
#include "data/master/wish/MWishChallengeItem.h"
#include "data/master/wish/MWishChallengeVoice.h"
#include "data/master/wish/MWishCharacter.h"
#include "data/master/wish/MWishItem.h"
#include "data/master/wish/MWishItemGroup.h"
#include "data/master/wish/MWishOpeningNovel.h"
#include "data/master/wish/MWishVoice.h"

namespace Data {

class MWishData;

// Built on the caller's stack for each query; holds nothing. Lookups copy the first match into
// `out` and answer whether there was one; list queries answer copies in the holder's order. The
// event's cached player rows live in the wish holder; this facade only forwards their upserts.
class WishDataWork {
 public:
  WishDataWork() = default;
  virtual ~WishDataWork() = default;

  // In-memory upserts, passed on to the holder or the table set.
  void setIUserWish(const IUserWish& row);
  void setIUserWishTreasureHunt(const IUserWishTreasureHunt& row);
  void setIGuildWishBingo(const IGuildWishBingo& row);
  void setIGuildWishBingoChallenge(const IGuildWishBingoChallenge& row);
  void setIGuildWishBingoClearMass(const IGuildWishBingoClearMass& row);
  void setIGuildWishBbsRelation(const IGuildWishBbsRelation& row);

  bool getMWishVoice(int eventId, int wishSituationType, int wishItemRarityType, MWishVoice* out);
  bool getMWishChallengeVoice(int eventId, int wishChallengeSituationType, int numberFrom, int internalNo,
                              MWishChallengeVoice* out);
  bool getMWishBingoSheet(int bingoSheetId, MWishBingoSheet* out);
  bool getMWishBingoMassClearCondition(int clearConditionId, MWishBingoMassClearCondition* out);
  bool getMWishItem(int wishItemId, MWishItem* out);
  bool getMWishBingo(int eventId, MWishBingo* out);
  bool getMWishItemGroup(int eventId, int wishItemGroupId, MWishItemGroup* out);
  bool getMWishChallenge(int eventId, int challengeId, MWishChallenge* out);
  bool getMWishChallengeItem(int itemId, int materialGroupId, MWishChallengeItem* out);
  bool getMWishCharacter(int eventId, MWishCharacter* out);
  bool getMWishOpeningNovel(int eventId, MWishOpeningNovel* out);
  bool getMWishChallengeGroup(int eventId, int challengeGroupId, MWishChallengeGroup* out);

  // The rarity of the first wish item of that item id; 0 when there is none.
  int getMWishItemRarity(int itemId);

  std::vector<MWishVoice> getMWishVoiceFromSituationType(int eventId, int wishSituationType);
  std::vector<MWishChallengeVoice> getMWishChallengeVoiceList(int eventId, int wishChallengeSituationType,
                                                              int numberFrom);
  std::vector<MWishBingoMass> getMWishBingoMassList(int bingoSheetId);
  std::vector<MWishChallengeItem> getMWishChallengeItemList(int materialGroupId);
  std::vector<MWishChallengeGroup> getMWishChallengeGroupList(int eventId);
  // The challenge ids of the event's challenges of that group.
  std::vector<int> getChallengeIdList(int eventId, int challengeGroupId);
  // The distinct thresholds of the situation's challenge voices, highest first.
  std::vector<int> getMWishChallengeVoiceNumberFromList(int eventId, int wishChallengeSituationType);

  // Copies of every row of a table.
  std::vector<MWishVoice> getMWishVoiceListAll();
  std::vector<MWishBingoSheet> getMWishBingoSheetListAll();
  std::vector<MWishChallengeVoice> getMWishChallengeVoiceListAll();
  std::vector<MWishBingoMassClearCondition> getMWishBingoMassClearConditionListAll();
  std::vector<MWishItem> getMWishItemListAll();
  std::vector<MWishBingo> getMWishBingoListAll();
  std::vector<MWishItemGroup> getMWishItemGroupListAll();
  std::vector<MWishChallenge> getMWishChallengeListAll();
  std::vector<MWishBingoMass> getMWishBingoMassListAll();
  std::vector<MWishChallengeItem> getMWishChallengeItemListAll();
  std::vector<MWishCharacter> getMWishCharacterListAll();
  std::vector<MWishOpeningNovel> getMWishOpeningNovelListAll();
  std::vector<MWishChallengeGroup> getMWishChallengeGroupListAll();

 private:
  static MWishData* holder();
};

}  // namespace Data
