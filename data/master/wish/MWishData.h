// @file Holder of the wish-event tables, with the cached wish state of the player and the guild.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/wish/MWishSpecialEncountPvp.h"
#include "data/master/wish/MWishSpecialEventJudge.h"
#include "data/master/wish/MWishVoice.h"
#include "data/master/wish/IGuildWishBingoChallenge.h"
#include "data/master/wish/MWishBingoSheet.h"
#include "data/master/wish/MWishChallengeVoice.h"
#include "data/master/wish/MWishBingoMassClearCondition.h"
#include "data/master/wish/MWishEventJudge.h"
#include "data/master/wish/MWishSpecialCard.h"
#include "data/master/wish/IGuildWishBingoClearMass.h"
#include "data/master/wish/MWishBingoBonus.h"
#include "data/master/wish/MWishEncountPvp.h"
#include "data/master/wish/MWishChallengeGroup.h"
#include "data/master/wish/MWishRoulette.h"
#include "data/master/wish/MWishSpecialEncountTreasureHunt.h"
#include "data/master/wish/IUserWishTreasureHunt.h"
#include "data/master/wish/IUserWish.h"
#include "data/master/wish/MWishRouletteDetail.h"
#include "data/master/wish/MWishItem.h"
#include "data/master/wish/IGuildWishBingo.h"
#include "data/master/wish/MWishBingo.h"
#include "data/master/wish/MWishItemGroup.h"
#include "data/master/wish/MWishChallenge.h"
#include "data/master/wish/IGuildWishBbsRelation.h"
#include "data/master/wish/MWishBingoMass.h"
#include "data/master/wish/MWishEncountPvpRankBonus.h"
#include "data/master/wish/MWishQuest.h"
#include "data/master/wish/MWishBingoCountReward.h"
#include "data/master/wish/MWishEncountTreasureHunt.h"
#include "data/master/wish/MWishChallengeItem.h"
#include "data/master/wish/MWishCharacter.h"
#include "data/master/wish/MWishOpeningNovel.h"

namespace Data {

// The wish-event tables. The `I` tables are the server's cached wish state: the holder sees a
// newer state only once it is cleared or while its list is still empty. Its clear is `clearAll`.
class MWishData {
 public:
  MWishData() = default;
  virtual ~MWishData() = default;
  MWishData(const MWishData&) = delete;
  MWishData& operator=(const MWishData&) = delete;

  void loadMWishSpecialEncountPvp() { m_mWishSpecialEncountPvp.load(); }
  void loadCheckMWishSpecialEncountPvp() { m_mWishSpecialEncountPvp.loadCheck(); }
  std::vector<MWishSpecialEncountPvp*> getMWishSpecialEncountPvpListAll() { return m_mWishSpecialEncountPvp.listAll(); }

  void loadMWishSpecialEventJudge() { m_mWishSpecialEventJudge.load(); }
  void loadCheckMWishSpecialEventJudge() { m_mWishSpecialEventJudge.loadCheck(); }
  std::vector<MWishSpecialEventJudge*> getMWishSpecialEventJudgeListAll() { return m_mWishSpecialEventJudge.listAll(); }

  void loadMWishVoice() { m_mWishVoice.load(); }
  void loadCheckMWishVoice() { m_mWishVoice.loadCheck(); }
  std::vector<MWishVoice*> getMWishVoiceListAll() { return m_mWishVoice.listAll(); }

  void loadIGuildWishBingoChallenge() { m_iGuildWishBingoChallenge.load(); }
  void loadCheckIGuildWishBingoChallenge() { m_iGuildWishBingoChallenge.loadCheck(); }
  std::vector<IGuildWishBingoChallenge*> getIGuildWishBingoChallengeListAll() { return m_iGuildWishBingoChallenge.listAll(); }
  void setIGuildWishBingoChallenge(const IGuildWishBingoChallenge& row) { m_iGuildWishBingoChallenge.set(row); }

  void loadMWishBingoSheet() { m_mWishBingoSheet.load(); }
  void loadCheckMWishBingoSheet() { m_mWishBingoSheet.loadCheck(); }
  std::vector<MWishBingoSheet*> getMWishBingoSheetListAll() { return m_mWishBingoSheet.listAll(); }

  void loadMWishChallengeVoice() { m_mWishChallengeVoice.load(); }
  void loadCheckMWishChallengeVoice() { m_mWishChallengeVoice.loadCheck(); }
  std::vector<MWishChallengeVoice*> getMWishChallengeVoiceListAll() { return m_mWishChallengeVoice.listAll(); }

  void loadMWishBingoMassClearCondition() { m_mWishBingoMassClearCondition.load(); }
  void loadCheckMWishBingoMassClearCondition() { m_mWishBingoMassClearCondition.loadCheck(); }
  std::vector<MWishBingoMassClearCondition*> getMWishBingoMassClearConditionListAll() { return m_mWishBingoMassClearCondition.listAll(); }

  void loadMWishEventJudge() { m_mWishEventJudge.load(); }
  void loadCheckMWishEventJudge() { m_mWishEventJudge.loadCheck(); }
  std::vector<MWishEventJudge*> getMWishEventJudgeListAll() { return m_mWishEventJudge.listAll(); }

  void loadMWishSpecialCard() { m_mWishSpecialCard.load(); }
  void loadCheckMWishSpecialCard() { m_mWishSpecialCard.loadCheck(); }
  std::vector<MWishSpecialCard*> getMWishSpecialCardListAll() { return m_mWishSpecialCard.listAll(); }

  void loadIGuildWishBingoClearMass() { m_iGuildWishBingoClearMass.load(); }
  void loadCheckIGuildWishBingoClearMass() { m_iGuildWishBingoClearMass.loadCheck(); }
  std::vector<IGuildWishBingoClearMass*> getIGuildWishBingoClearMassListAll() { return m_iGuildWishBingoClearMass.listAll(); }
  void setIGuildWishBingoClearMass(const IGuildWishBingoClearMass& row) { m_iGuildWishBingoClearMass.set(row); }

  void loadMWishBingoBonus() { m_mWishBingoBonus.load(); }
  void loadCheckMWishBingoBonus() { m_mWishBingoBonus.loadCheck(); }
  std::vector<MWishBingoBonus*> getMWishBingoBonusListAll() { return m_mWishBingoBonus.listAll(); }

  void loadMWishEncountPvp() { m_mWishEncountPvp.load(); }
  void loadCheckMWishEncountPvp() { m_mWishEncountPvp.loadCheck(); }
  std::vector<MWishEncountPvp*> getMWishEncountPvpListAll() { return m_mWishEncountPvp.listAll(); }

  void loadMWishChallengeGroup() { m_mWishChallengeGroup.load(); }
  void loadCheckMWishChallengeGroup() { m_mWishChallengeGroup.loadCheck(); }
  std::vector<MWishChallengeGroup*> getMWishChallengeGroupListAll() { return m_mWishChallengeGroup.listAll(); }

  void loadMWishRoulette() { m_mWishRoulette.load(); }
  void loadCheckMWishRoulette() { m_mWishRoulette.loadCheck(); }
  std::vector<MWishRoulette*> getMWishRouletteListAll() { return m_mWishRoulette.listAll(); }

  void loadMWishSpecialEncountTreasureHunt() { m_mWishSpecialEncountTreasureHunt.load(); }
  void loadCheckMWishSpecialEncountTreasureHunt() { m_mWishSpecialEncountTreasureHunt.loadCheck(); }
  std::vector<MWishSpecialEncountTreasureHunt*> getMWishSpecialEncountTreasureHuntListAll() { return m_mWishSpecialEncountTreasureHunt.listAll(); }

  void loadIUserWishTreasureHunt() { m_iUserWishTreasureHunt.load(); }
  void loadCheckIUserWishTreasureHunt() { m_iUserWishTreasureHunt.loadCheck(); }
  std::vector<IUserWishTreasureHunt*> getIUserWishTreasureHuntListAll() { return m_iUserWishTreasureHunt.listAll(); }
  void setIUserWishTreasureHunt(const IUserWishTreasureHunt& row) { m_iUserWishTreasureHunt.set(row); }

  void loadIUserWish() { m_iUserWish.load(); }
  void loadCheckIUserWish() { m_iUserWish.loadCheck(); }
  std::vector<IUserWish*> getIUserWishListAll() { return m_iUserWish.listAll(); }
  void setIUserWish(const IUserWish& row) { m_iUserWish.set(row); }

  void loadMWishRouletteDetail() { m_mWishRouletteDetail.load(); }
  void loadCheckMWishRouletteDetail() { m_mWishRouletteDetail.loadCheck(); }
  std::vector<MWishRouletteDetail*> getMWishRouletteDetailListAll() { return m_mWishRouletteDetail.listAll(); }

  void loadMWishItem() { m_mWishItem.load(); }
  void loadCheckMWishItem() { m_mWishItem.loadCheck(); }
  std::vector<MWishItem*> getMWishItemListAll() { return m_mWishItem.listAll(); }

  void loadIGuildWishBingo() { m_iGuildWishBingo.load(); }
  void loadCheckIGuildWishBingo() { m_iGuildWishBingo.loadCheck(); }
  std::vector<IGuildWishBingo*> getIGuildWishBingoListAll() { return m_iGuildWishBingo.listAll(); }
  void setIGuildWishBingo(const IGuildWishBingo& row) { m_iGuildWishBingo.set(row); }

  void loadMWishBingo() { m_mWishBingo.load(); }
  void loadCheckMWishBingo() { m_mWishBingo.loadCheck(); }
  std::vector<MWishBingo*> getMWishBingoListAll() { return m_mWishBingo.listAll(); }

  void loadMWishItemGroup() { m_mWishItemGroup.load(); }
  void loadCheckMWishItemGroup() { m_mWishItemGroup.loadCheck(); }
  std::vector<MWishItemGroup*> getMWishItemGroupListAll() { return m_mWishItemGroup.listAll(); }

  void loadMWishChallenge() { m_mWishChallenge.load(); }
  void loadCheckMWishChallenge() { m_mWishChallenge.loadCheck(); }
  std::vector<MWishChallenge*> getMWishChallengeListAll() { return m_mWishChallenge.listAll(); }

  void loadIGuildWishBbsRelation() { m_iGuildWishBbsRelation.load(); }
  void loadCheckIGuildWishBbsRelation() { m_iGuildWishBbsRelation.loadCheck(); }
  std::vector<IGuildWishBbsRelation*> getIGuildWishBbsRelationListAll() { return m_iGuildWishBbsRelation.listAll(); }
  void setIGuildWishBbsRelation(const IGuildWishBbsRelation& row) { m_iGuildWishBbsRelation.set(row); }

  void loadMWishBingoMass() { m_mWishBingoMass.load(); }
  void loadCheckMWishBingoMass() { m_mWishBingoMass.loadCheck(); }
  std::vector<MWishBingoMass*> getMWishBingoMassListAll() { return m_mWishBingoMass.listAll(); }

  void loadMWishEncountPvpRankBonus() { m_mWishEncountPvpRankBonus.load(); }
  void loadCheckMWishEncountPvpRankBonus() { m_mWishEncountPvpRankBonus.loadCheck(); }
  std::vector<MWishEncountPvpRankBonus*> getMWishEncountPvpRankBonusListAll() { return m_mWishEncountPvpRankBonus.listAll(); }

  void loadMWishQuest() { m_mWishQuest.load(); }
  void loadCheckMWishQuest() { m_mWishQuest.loadCheck(); }
  std::vector<MWishQuest*> getMWishQuestListAll() { return m_mWishQuest.listAll(); }

  void loadMWishBingoCountReward() { m_mWishBingoCountReward.load(); }
  void loadCheckMWishBingoCountReward() { m_mWishBingoCountReward.loadCheck(); }
  std::vector<MWishBingoCountReward*> getMWishBingoCountRewardListAll() { return m_mWishBingoCountReward.listAll(); }

  void loadMWishEncountTreasureHunt() { m_mWishEncountTreasureHunt.load(); }
  void loadCheckMWishEncountTreasureHunt() { m_mWishEncountTreasureHunt.loadCheck(); }
  std::vector<MWishEncountTreasureHunt*> getMWishEncountTreasureHuntListAll() { return m_mWishEncountTreasureHunt.listAll(); }

  void loadMWishChallengeItem() { m_mWishChallengeItem.load(); }
  void loadCheckMWishChallengeItem() { m_mWishChallengeItem.loadCheck(); }
  std::vector<MWishChallengeItem*> getMWishChallengeItemListAll() { return m_mWishChallengeItem.listAll(); }

  void loadMWishCharacter() { m_mWishCharacter.load(); }
  void loadCheckMWishCharacter() { m_mWishCharacter.loadCheck(); }
  std::vector<MWishCharacter*> getMWishCharacterListAll() { return m_mWishCharacter.listAll(); }

  void loadMWishOpeningNovel() { m_mWishOpeningNovel.load(); }
  void loadCheckMWishOpeningNovel() { m_mWishOpeningNovel.loadCheck(); }
  std::vector<MWishOpeningNovel*> getMWishOpeningNovelListAll() { return m_mWishOpeningNovel.listAll(); }

  // Deletes every row of every table.
  void clearAll();
  // Loads every table; meant for a freshly made holder (it clears nothing first).
  void loadMasterData();

 private:
  MasterTable<MWishSpecialEncountPvp> m_mWishSpecialEncountPvp;
  MasterTable<MWishSpecialEventJudge> m_mWishSpecialEventJudge;
  MasterTable<MWishVoice> m_mWishVoice;
  MasterTable<IGuildWishBingoChallenge> m_iGuildWishBingoChallenge;
  MasterTable<MWishBingoSheet> m_mWishBingoSheet;
  MasterTable<MWishChallengeVoice> m_mWishChallengeVoice;
  MasterTable<MWishBingoMassClearCondition> m_mWishBingoMassClearCondition;
  MasterTable<MWishEventJudge> m_mWishEventJudge;
  MasterTable<MWishSpecialCard> m_mWishSpecialCard;
  MasterTable<IGuildWishBingoClearMass> m_iGuildWishBingoClearMass;
  MasterTable<MWishBingoBonus> m_mWishBingoBonus;
  MasterTable<MWishEncountPvp> m_mWishEncountPvp;
  MasterTable<MWishChallengeGroup> m_mWishChallengeGroup;
  MasterTable<MWishRoulette> m_mWishRoulette;
  MasterTable<MWishSpecialEncountTreasureHunt> m_mWishSpecialEncountTreasureHunt;
  MasterTable<IUserWishTreasureHunt> m_iUserWishTreasureHunt;
  MasterTable<IUserWish> m_iUserWish;
  MasterTable<MWishRouletteDetail> m_mWishRouletteDetail;
  MasterTable<MWishItem> m_mWishItem;
  MasterTable<IGuildWishBingo> m_iGuildWishBingo;
  MasterTable<MWishBingo> m_mWishBingo;
  MasterTable<MWishItemGroup> m_mWishItemGroup;
  MasterTable<MWishChallenge> m_mWishChallenge;
  MasterTable<IGuildWishBbsRelation> m_iGuildWishBbsRelation;
  MasterTable<MWishBingoMass> m_mWishBingoMass;
  MasterTable<MWishEncountPvpRankBonus> m_mWishEncountPvpRankBonus;
  MasterTable<MWishQuest> m_mWishQuest;
  MasterTable<MWishBingoCountReward> m_mWishBingoCountReward;
  MasterTable<MWishEncountTreasureHunt> m_mWishEncountTreasureHunt;
  MasterTable<MWishChallengeItem> m_mWishChallengeItem;
  MasterTable<MWishCharacter> m_mWishCharacter;
  MasterTable<MWishOpeningNovel> m_mWishOpeningNovel;
};

}  // namespace Data
