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
  // Only sets up the tables; no load is asked for here. Call loadMasterData, or the load method of
  // the table you need, before relying on its list.
  MWishData();
  // Virtual, so an object of a derived class can be deleted through a pointer to this class.
  virtual ~MWishData();
  // Copying is ruled out, and since the copy operations are declared, no move operations are
  // generated either. Pass the holder by reference or pointer; two holders with the same rows are
  // made only by loading each.
  MWishData(const MWishData&) = delete;
  MWishData& operator=(const MWishData&) = delete;

  // Every table has this same set of three methods, named after its row type: load, loadCheck and
  // a list of all rows. The cached state tables add a fourth, the setter.
  void loadMWishSpecialEncountPvp();
  void loadCheckMWishSpecialEncountPvp();
  // Gives non-const pointers, so the compiler does not stop a caller from changing a master row.
  // Treat rows of the fixed tables as read-only, since other callers may hold the same pointers.
  std::vector<MWishSpecialEncountPvp*> getMWishSpecialEncountPvpListAll();

  void loadMWishSpecialEventJudge();
  void loadCheckMWishSpecialEventJudge();
  std::vector<MWishSpecialEventJudge*> getMWishSpecialEventJudgeListAll();

  void loadMWishVoice();
  void loadCheckMWishVoice();
  std::vector<MWishVoice*> getMWishVoiceListAll();

  // This table holds cached state of a guild, so its content can fall behind the server, and
  // loading it again is no substitute for the clear described above the class.
  void loadIGuildWishBingoChallenge();
  void loadCheckIGuildWishBingoChallenge();
  std::vector<IGuildWishBingoChallenge*> getIGuildWishBingoChallengeListAll();
  // Takes the row by const reference, which avoids copying its 784 bytes for the call: three text
  // arrays of 256 bytes and four 4-byte ints.
  void setIGuildWishBingoChallenge(const IGuildWishBingoChallenge& row);

  void loadMWishBingoSheet();
  void loadCheckMWishBingoSheet();
  std::vector<MWishBingoSheet*> getMWishBingoSheetListAll();

  void loadMWishChallengeVoice();
  void loadCheckMWishChallengeVoice();
  std::vector<MWishChallengeVoice*> getMWishChallengeVoiceListAll();

  void loadMWishBingoMassClearCondition();
  void loadCheckMWishBingoMassClearCondition();
  std::vector<MWishBingoMassClearCondition*> getMWishBingoMassClearConditionListAll();

  void loadMWishEventJudge();
  void loadCheckMWishEventJudge();
  std::vector<MWishEventJudge*> getMWishEventJudgeListAll();

  void loadMWishSpecialCard();
  void loadCheckMWishSpecialCard();
  std::vector<MWishSpecialCard*> getMWishSpecialCardListAll();

  void loadIGuildWishBingoClearMass();
  void loadCheckIGuildWishBingoClearMass();
  std::vector<IGuildWishBingoClearMass*> getIGuildWishBingoClearMassListAll();
  // Setters exist just for the cached server state; the fixed `M` tables have none, so their rows
  // come in through loading.
  void setIGuildWishBingoClearMass(const IGuildWishBingoClearMass& row);

  void loadMWishBingoBonus();
  void loadCheckMWishBingoBonus();
  std::vector<MWishBingoBonus*> getMWishBingoBonusListAll();

  void loadMWishEncountPvp();
  void loadCheckMWishEncountPvp();
  std::vector<MWishEncountPvp*> getMWishEncountPvpListAll();

  void loadMWishChallengeGroup();
  void loadCheckMWishChallengeGroup();
  std::vector<MWishChallengeGroup*> getMWishChallengeGroupListAll();

  void loadMWishRoulette();
  void loadCheckMWishRoulette();
  std::vector<MWishRoulette*> getMWishRouletteListAll();

  void loadMWishSpecialEncountTreasureHunt();
  void loadCheckMWishSpecialEncountTreasureHunt();
  std::vector<MWishSpecialEncountTreasureHunt*> getMWishSpecialEncountTreasureHuntListAll();

  void loadIUserWishTreasureHunt();
  void loadCheckIUserWishTreasureHunt();
  std::vector<IUserWishTreasureHunt*> getIUserWishTreasureHuntListAll();
  // State of the player, matched by userId as an int, unlike the guild state shown above, whose
  // guildId is text.
  void setIUserWishTreasureHunt(const IUserWishTreasureHunt& row);

  void loadIUserWish();
  void loadCheckIUserWish();
  std::vector<IUserWish*> getIUserWishListAll();
  // The whole row is handed over, not single fields. To change just currentGauge, begin with a
  // copy of the present row, or the other fields go in as their zero defaults.
  void setIUserWish(const IUserWish& row);

  void loadMWishRouletteDetail();
  void loadCheckMWishRouletteDetail();
  std::vector<MWishRouletteDetail*> getMWishRouletteDetailListAll();

  void loadMWishItem();
  void loadCheckMWishItem();
  std::vector<MWishItem*> getMWishItemListAll();

  void loadIGuildWishBingo();
  void loadCheckIGuildWishBingo();
  std::vector<IGuildWishBingo*> getIGuildWishBingoListAll();
  // Separate from the setters for the challenge and cleared square state. An update that touches
  // all three needs three calls, and between them a reader can see new state beside old.
  void setIGuildWishBingo(const IGuildWishBingo& row);

  void loadMWishBingo();
  void loadCheckMWishBingo();
  std::vector<MWishBingo*> getMWishBingoListAll();

  void loadMWishItemGroup();
  void loadCheckMWishItemGroup();
  std::vector<MWishItemGroup*> getMWishItemGroupListAll();

  void loadMWishChallenge();
  void loadCheckMWishChallenge();
  std::vector<MWishChallenge*> getMWishChallengeListAll();

  void loadIGuildWishBbsRelation();
  void loadCheckIGuildWishBbsRelation();
  std::vector<IGuildWishBbsRelation*> getIGuildWishBbsRelationListAll();
  // The last of the six setters; a new table of cached state would need one too, along with its
  // load, loadCheck and list methods.
  void setIGuildWishBbsRelation(const IGuildWishBbsRelation& row);

  void loadMWishBingoMass();
  void loadCheckMWishBingoMass();
  std::vector<MWishBingoMass*> getMWishBingoMassListAll();

  void loadMWishEncountPvpRankBonus();
  void loadCheckMWishEncountPvpRankBonus();
  std::vector<MWishEncountPvpRankBonus*> getMWishEncountPvpRankBonusListAll();

  void loadMWishQuest();
  void loadCheckMWishQuest();
  std::vector<MWishQuest*> getMWishQuestListAll();

  // The rewards by bingoCount are apart from MWishBingoBonus, which also has a bingoCount but
  // gives points and is grouped by bingoBonusGroupId instead of eventId.
  void loadMWishBingoCountReward();
  void loadCheckMWishBingoCountReward();
  std::vector<MWishBingoCountReward*> getMWishBingoCountRewardListAll();

  void loadMWishEncountTreasureHunt();
  void loadCheckMWishEncountTreasureHunt();
  std::vector<MWishEncountTreasureHunt*> getMWishEncountTreasureHuntListAll();

  void loadMWishChallengeItem();
  void loadCheckMWishChallengeItem();
  std::vector<MWishChallengeItem*> getMWishChallengeItemListAll();

  void loadMWishCharacter();
  void loadCheckMWishCharacter();
  std::vector<MWishCharacter*> getMWishCharacterListAll();

  void loadMWishOpeningNovel();
  void loadCheckMWishOpeningNovel();
  // As with each list method, the call itself is not const, so it cannot be made through a const
  // holder.
  std::vector<MWishOpeningNovel*> getMWishOpeningNovelListAll();

  // Deletes every row of every table.
  void clearAll();
  // Loads every table; meant for a freshly made holder (it clears nothing first).
  void loadMasterData();

 private:
  // One table object per row type, held by value, so each lives exactly as long as the holder. The
  // template finds the columns of a row through its MasterRowLayout specialization, so the header
  // of the row must be included above.
  MasterTable<MWishSpecialEncountPvp> m_mWishSpecialEncountPvp;
  MasterTable<MWishSpecialEventJudge> m_mWishSpecialEventJudge;
  MasterTable<MWishVoice> m_mWishVoice;
  // Members with the m_i prefix hold cached server state and those with m_m fixed master data.
  // Both use the same template, so the type alone does not show that this content can go out of
  // date.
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
  // Add a new table in the class, in clearAll and in loadMasterData together. The compiler does
  // not notice if one of the two methods lacks it.
  MasterTable<MWishOpeningNovel> m_mWishOpeningNovel;
};

}  // namespace Data
