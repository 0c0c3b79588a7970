// @file Holder of the wish-event tables, with the cached wish state of the player and the guild.
#include "data/master/wish/MWishData.h"

namespace Data {

// Keeps the wish-event tables together and passes each request on to the one table it concerns.
// Tables can be loaded all at once or one by one, then read as lists of row pointers; the six
// tables of cached server state also take single rows through a setter. The holder has no state
// besides its tables, so what is loaded is known only to them. Clearing everything comes before a
// reload when a newer server state has to be seen.
MWishData::MWishData() = default;
// The tables are members, so they are destroyed with the holder, in reverse order of declaration:
// m_mWishOpeningNovel goes first and m_mWishSpecialEncountPvp last.
MWishData::~MWishData() = default;

// Goes through the same 32 tables as loadMasterData, in the order the members are declared. A
// table added to the class needs a line in both methods; if it is left out here, its old rows stay
// after a clear.
void MWishData::clearAll() {
  m_mWishSpecialEncountPvp.clear();
  m_mWishSpecialEventJudge.clear();
  m_mWishVoice.clear();
  // The cached server state is cleared along with the fixed tables. Without the lines for the six
  // `I` tables, the holder would go on showing the old state of the player or guild.
  m_iGuildWishBingoChallenge.clear();
  m_mWishBingoSheet.clear();
  m_mWishChallengeVoice.clear();
  m_mWishBingoMassClearCondition.clear();
  m_mWishEventJudge.clear();
  m_mWishSpecialCard.clear();
  m_iGuildWishBingoClearMass.clear();
  m_mWishBingoBonus.clear();
  m_mWishEncountPvp.clear();
  m_mWishChallengeGroup.clear();
  m_mWishRoulette.clear();
  m_mWishSpecialEncountTreasureHunt.clear();
  m_iUserWishTreasureHunt.clear();
  m_iUserWish.clear();
  m_mWishRouletteDetail.clear();
  m_mWishItem.clear();
  m_iGuildWishBingo.clear();
  m_mWishBingo.clear();
  m_mWishItemGroup.clear();
  m_mWishChallenge.clear();
  m_iGuildWishBbsRelation.clear();
  m_mWishBingoMass.clear();
  m_mWishEncountPvpRankBonus.clear();
  m_mWishQuest.clear();
  m_mWishBingoCountReward.clear();
  m_mWishEncountTreasureHunt.clear();
  m_mWishChallengeItem.clear();
  m_mWishCharacter.clear();
  m_mWishOpeningNovel.clear();
}

// Each line works on its own table and uses nothing from the line before. No result is returned,
// and if one load threw an exception the tables after it would not be reached.
void MWishData::loadMasterData() {
  m_mWishSpecialEncountPvp.load();
  m_mWishSpecialEventJudge.load();
  m_mWishVoice.load();
  // The cached state is loaded in the same pass as the fixed tables, so one call fills both kinds.
  m_iGuildWishBingoChallenge.load();
  m_mWishBingoSheet.load();
  m_mWishChallengeVoice.load();
  m_mWishBingoMassClearCondition.load();
  m_mWishEventJudge.load();
  m_mWishSpecialCard.load();
  m_iGuildWishBingoClearMass.load();
  m_mWishBingoBonus.load();
  m_mWishEncountPvp.load();
  m_mWishChallengeGroup.load();
  m_mWishRoulette.load();
  m_mWishSpecialEncountTreasureHunt.load();
  m_iUserWishTreasureHunt.load();
  m_iUserWish.load();
  m_mWishRouletteDetail.load();
  m_mWishItem.load();
  m_iGuildWishBingo.load();
  m_mWishBingo.load();
  m_mWishItemGroup.load();
  m_mWishChallenge.load();
  m_iGuildWishBbsRelation.load();
  m_mWishBingoMass.load();
  m_mWishEncountPvpRankBonus.load();
  m_mWishQuest.load();
  m_mWishBingoCountReward.load();
  m_mWishEncountTreasureHunt.load();
  m_mWishChallengeItem.load();
  m_mWishCharacter.load();
  m_mWishOpeningNovel.load();
}

// The group of methods for one table starts here and repeats for each of the others. This one
// loads a single table and leaves the other 31 alone, which suits a caller that needs just one
// list.
void MWishData::loadMWishSpecialEncountPvp() { m_mWishSpecialEncountPvp.load(); }
// Goes to loadCheck of the table and not to load. The holder keeps no flag of its own, so any test
// of whether a load is needed rests with the table.
void MWishData::loadCheckMWishSpecialEncountPvp() { m_mWishSpecialEncountPvp.loadCheck(); }
// The vector is returned by value, so a caller may sort or shorten it without changing the table.
// The pointers in it still lead to rows, and writing through them changes the row for other
// holders of the same pointer.
std::vector<MWishSpecialEncountPvp*> MWishData::getMWishSpecialEncountPvpListAll() { return m_mWishSpecialEncountPvp.listAll(); }
void MWishData::loadMWishSpecialEventJudge() { m_mWishSpecialEventJudge.load(); }
void MWishData::loadCheckMWishSpecialEventJudge() { m_mWishSpecialEventJudge.loadCheck(); }
std::vector<MWishSpecialEventJudge*> MWishData::getMWishSpecialEventJudgeListAll() { return m_mWishSpecialEventJudge.listAll(); }
void MWishData::loadMWishVoice() { m_mWishVoice.load(); }
void MWishData::loadCheckMWishVoice() { m_mWishVoice.loadCheck(); }
std::vector<MWishVoice*> MWishData::getMWishVoiceListAll() { return m_mWishVoice.listAll(); }
// Cached state uses the same load path as the fixed tables; what sets it apart in this class is
// the extra setter below.
void MWishData::loadIGuildWishBingoChallenge() { m_iGuildWishBingoChallenge.load(); }
void MWishData::loadCheckIGuildWishBingoChallenge() { m_iGuildWishBingoChallenge.loadCheck(); }
// The list is not narrowed to one guild or event here. A caller compares eventId and guildId
// itself, the latter as text, since it is a char array and == would compare addresses.
std::vector<IGuildWishBingoChallenge*> MWishData::getIGuildWishBingoChallengeListAll() { return m_iGuildWishBingoChallenge.listAll(); }
// Passes one row to the table. The row layout names eventId and guildId in its second list, so
// fill both before the call; a row left at its defaults has event 0 and an empty guild id.
void MWishData::setIGuildWishBingoChallenge(const IGuildWishBingoChallenge& row) { m_iGuildWishBingoChallenge.set(row); }
void MWishData::loadMWishBingoSheet() { m_mWishBingoSheet.load(); }
void MWishData::loadCheckMWishBingoSheet() { m_mWishBingoSheet.loadCheck(); }
// There is no lookup by id in this class, so matching is up to the caller: for a MWishBingo row
// with bingoSheetGroupId 3, go through this list and keep the sheets whose bingoSheetGroupId is 3.
std::vector<MWishBingoSheet*> MWishData::getMWishBingoSheetListAll() { return m_mWishBingoSheet.listAll(); }
void MWishData::loadMWishChallengeVoice() { m_mWishChallengeVoice.load(); }
void MWishData::loadCheckMWishChallengeVoice() { m_mWishChallengeVoice.loadCheck(); }
std::vector<MWishChallengeVoice*> MWishData::getMWishChallengeVoiceListAll() { return m_mWishChallengeVoice.listAll(); }
void MWishData::loadMWishBingoMassClearCondition() { m_mWishBingoMassClearCondition.load(); }
void MWishData::loadCheckMWishBingoMassClearCondition() { m_mWishBingoMassClearCondition.loadCheck(); }
// These rows have no eventId. A caller starts from a MWishBingoMass row and looks for the same
// clearConditionId in this list.
std::vector<MWishBingoMassClearCondition*> MWishData::getMWishBingoMassClearConditionListAll() { return m_mWishBingoMassClearCondition.listAll(); }
void MWishData::loadMWishEventJudge() { m_mWishEventJudge.load(); }
void MWishData::loadCheckMWishEventJudge() { m_mWishEventJudge.loadCheck(); }
std::vector<MWishEventJudge*> MWishData::getMWishEventJudgeListAll() { return m_mWishEventJudge.listAll(); }
void MWishData::loadMWishSpecialCard() { m_mWishSpecialCard.load(); }
void MWishData::loadCheckMWishSpecialCard() { m_mWishSpecialCard.loadCheck(); }
std::vector<MWishSpecialCard*> MWishData::getMWishSpecialCardListAll() { return m_mWishSpecialCard.listAll(); }
void MWishData::loadIGuildWishBingoClearMass() { m_iGuildWishBingoClearMass.load(); }
void MWishData::loadCheckIGuildWishBingoClearMass() { m_iGuildWishBingoClearMass.loadCheck(); }
std::vector<IGuildWishBingoClearMass*> MWishData::getIGuildWishBingoClearMassListAll() { return m_iGuildWishBingoClearMass.listAll(); }
// Takes one row, thus one massNo, per call; several squares need several calls.
void MWishData::setIGuildWishBingoClearMass(const IGuildWishBingoClearMass& row) { m_iGuildWishBingoClearMass.set(row); }
void MWishData::loadMWishBingoBonus() { m_mWishBingoBonus.load(); }
void MWishData::loadCheckMWishBingoBonus() { m_mWishBingoBonus.loadCheck(); }
std::vector<MWishBingoBonus*> MWishData::getMWishBingoBonusListAll() { return m_mWishBingoBonus.listAll(); }
void MWishData::loadMWishEncountPvp() { m_mWishEncountPvp.load(); }
void MWishData::loadCheckMWishEncountPvp() { m_mWishEncountPvp.loadCheck(); }
std::vector<MWishEncountPvp*> MWishData::getMWishEncountPvpListAll() { return m_mWishEncountPvp.listAll(); }
void MWishData::loadMWishChallengeGroup() { m_mWishChallengeGroup.load(); }
void MWishData::loadCheckMWishChallengeGroup() { m_mWishChallengeGroup.loadCheck(); }
std::vector<MWishChallengeGroup*> MWishData::getMWishChallengeGroupListAll() { return m_mWishChallengeGroup.listAll(); }
void MWishData::loadMWishRoulette() { m_mWishRoulette.load(); }
void MWishData::loadCheckMWishRoulette() { m_mWishRoulette.loadCheck(); }
std::vector<MWishRoulette*> MWishData::getMWishRouletteListAll() { return m_mWishRoulette.listAll(); }
void MWishData::loadMWishSpecialEncountTreasureHunt() { m_mWishSpecialEncountTreasureHunt.load(); }
void MWishData::loadCheckMWishSpecialEncountTreasureHunt() { m_mWishSpecialEncountTreasureHunt.loadCheck(); }
std::vector<MWishSpecialEncountTreasureHunt*> MWishData::getMWishSpecialEncountTreasureHuntListAll() { return m_mWishSpecialEncountTreasureHunt.listAll(); }
void MWishData::loadIUserWishTreasureHunt() { m_iUserWishTreasureHunt.load(); }
void MWishData::loadCheckIUserWishTreasureHunt() { m_iUserWishTreasureHunt.loadCheck(); }
std::vector<IUserWishTreasureHunt*> MWishData::getIUserWishTreasureHuntListAll() { return m_iUserWishTreasureHunt.listAll(); }
// The second list of this row's layout names eventId and userId, so both should be filled in
// before the call.
void MWishData::setIUserWishTreasureHunt(const IUserWishTreasureHunt& row) { m_iUserWishTreasureHunt.set(row); }
void MWishData::loadIUserWish() { m_iUserWish.load(); }
void MWishData::loadCheckIUserWish() { m_iUserWish.loadCheck(); }
std::vector<IUserWish*> MWishData::getIUserWishListAll() { return m_iUserWish.listAll(); }
// Uses the same pair, eventId and userId, as the treasure hunt state, but goes to a separate
// table: setting one leaves the other as it was.
void MWishData::setIUserWish(const IUserWish& row) { m_iUserWish.set(row); }
void MWishData::loadMWishRouletteDetail() { m_mWishRouletteDetail.load(); }
void MWishData::loadCheckMWishRouletteDetail() { m_mWishRouletteDetail.loadCheck(); }
std::vector<MWishRouletteDetail*> MWishData::getMWishRouletteDetailListAll() { return m_mWishRouletteDetail.listAll(); }
void MWishData::loadMWishItem() { m_mWishItem.load(); }
void MWishData::loadCheckMWishItem() { m_mWishItem.loadCheck(); }
std::vector<MWishItem*> MWishData::getMWishItemListAll() { return m_mWishItem.listAll(); }
void MWishData::loadIGuildWishBingo() { m_iGuildWishBingo.load(); }
void MWishData::loadCheckIGuildWishBingo() { m_iGuildWishBingo.loadCheck(); }
std::vector<IGuildWishBingo*> MWishData::getIGuildWishBingoListAll() { return m_iGuildWishBingo.listAll(); }
// Returns nothing, so a caller learns nothing here about how the table took the row.
void MWishData::setIGuildWishBingo(const IGuildWishBingo& row) { m_iGuildWishBingo.set(row); }
void MWishData::loadMWishBingo() { m_mWishBingo.load(); }
void MWishData::loadCheckMWishBingo() { m_mWishBingo.loadCheck(); }
std::vector<MWishBingo*> MWishData::getMWishBingoListAll() { return m_mWishBingo.listAll(); }
void MWishData::loadMWishItemGroup() { m_mWishItemGroup.load(); }
void MWishData::loadCheckMWishItemGroup() { m_mWishItemGroup.loadCheck(); }
std::vector<MWishItemGroup*> MWishData::getMWishItemGroupListAll() { return m_mWishItemGroup.listAll(); }
void MWishData::loadMWishChallenge() { m_mWishChallenge.load(); }
void MWishData::loadCheckMWishChallenge() { m_mWishChallenge.loadCheck(); }
std::vector<MWishChallenge*> MWishData::getMWishChallengeListAll() { return m_mWishChallenge.listAll(); }
void MWishData::loadIGuildWishBbsRelation() { m_iGuildWishBbsRelation.load(); }
void MWishData::loadCheckIGuildWishBbsRelation() { m_iGuildWishBbsRelation.loadCheck(); }
std::vector<IGuildWishBbsRelation*> MWishData::getIGuildWishBbsRelationListAll() { return m_iGuildWishBbsRelation.listAll(); }
void MWishData::setIGuildWishBbsRelation(const IGuildWishBbsRelation& row) { m_iGuildWishBbsRelation.set(row); }
void MWishData::loadMWishBingoMass() { m_mWishBingoMass.load(); }
void MWishData::loadCheckMWishBingoMass() { m_mWishBingoMass.loadCheck(); }
std::vector<MWishBingoMass*> MWishData::getMWishBingoMassListAll() { return m_mWishBingoMass.listAll(); }
void MWishData::loadMWishEncountPvpRankBonus() { m_mWishEncountPvpRankBonus.load(); }
void MWishData::loadCheckMWishEncountPvpRankBonus() { m_mWishEncountPvpRankBonus.loadCheck(); }
std::vector<MWishEncountPvpRankBonus*> MWishData::getMWishEncountPvpRankBonusListAll() { return m_mWishEncountPvpRankBonus.listAll(); }
void MWishData::loadMWishQuest() { m_mWishQuest.load(); }
void MWishData::loadCheckMWishQuest() { m_mWishQuest.loadCheck(); }
std::vector<MWishQuest*> MWishData::getMWishQuestListAll() { return m_mWishQuest.listAll(); }
void MWishData::loadMWishBingoCountReward() { m_mWishBingoCountReward.load(); }
void MWishData::loadCheckMWishBingoCountReward() { m_mWishBingoCountReward.loadCheck(); }
std::vector<MWishBingoCountReward*> MWishData::getMWishBingoCountRewardListAll() { return m_mWishBingoCountReward.listAll(); }
void MWishData::loadMWishEncountTreasureHunt() { m_mWishEncountTreasureHunt.load(); }
void MWishData::loadCheckMWishEncountTreasureHunt() { m_mWishEncountTreasureHunt.loadCheck(); }
std::vector<MWishEncountTreasureHunt*> MWishData::getMWishEncountTreasureHuntListAll() { return m_mWishEncountTreasureHunt.listAll(); }
void MWishData::loadMWishChallengeItem() { m_mWishChallengeItem.load(); }
void MWishData::loadCheckMWishChallengeItem() { m_mWishChallengeItem.loadCheck(); }
// Items are tied to a challenge by materialGroupId: a challenge with group 5 goes with the rows
// here that also hold 5, and there may be more than one.
std::vector<MWishChallengeItem*> MWishData::getMWishChallengeItemListAll() { return m_mWishChallengeItem.listAll(); }
void MWishData::loadMWishCharacter() { m_mWishCharacter.load(); }
void MWishData::loadCheckMWishCharacter() { m_mWishCharacter.loadCheck(); }
std::vector<MWishCharacter*> MWishData::getMWishCharacterListAll() { return m_mWishCharacter.listAll(); }
void MWishData::loadMWishOpeningNovel() { m_mWishOpeningNovel.load(); }
void MWishData::loadCheckMWishOpeningNovel() { m_mWishOpeningNovel.loadCheck(); }
// Like the other lists, it should be fetched again after clearAll, because pointers taken earlier
// lead to rows that the clear deletes.
std::vector<MWishOpeningNovel*> MWishData::getMWishOpeningNovelListAll() { return m_mWishOpeningNovel.listAll(); }

}  // namespace Data
