// @file The tables of the casino, election, SNS, story, dice-game, mini-room and wish holders: the rows each reads after a load.
#include "tests/data/AllHoldersTables.h"

#include <vector>

#include "data/master/MDataManager.h"
#include "data/master/MasterHolders.h"
#include "tests/data/MasterRowsSupport.h"

namespace datatest {

// Covers 103 tables in seven holders in the same manner: take the holder from the shared manager,
// then pass each list, the expected count and a label to expectRows. A single count serves for the
// whole function, so the caller has to load equally many rows into each table beforehand; with 2,
// each of the 103 lists is expected to have 2 rows, and with 0 each is expected to be empty. The
// lists are only read, and nothing is carried over from one holder to the next, so the groups
// could stand in any order.
void expectHolderRowsC(size_t rows) {
  // Reached through the singleton accessor and not through a parameter, so the rows must have been
  // loaded into this same shared instance for the checks to see them.
  Data::MDataManager* manager = Data::MDataManager::sharedManager();
  // Eleven tables, of which three have the poker prefix and not the casino one. The labels still
  // name MCasinoData, because the class part states the owner of the getter and not the subject of
  // the table.
  Data::MCasinoData* casino = manager->getMCasinoData();
  // Fever tables, tables and fevers are three different lists whose names are built from the same
  // words. Check the full getter name before moving or copying one of these lines.
  expectRows(casino->getMCasinoFeverTableListAll(), rows, "MCasinoData::getMCasinoFeverTableListAll");
  expectRows(casino->getMPokerListAll(), rows, "MCasinoData::getMPokerListAll");
  expectRows(casino->getMPokerHandCorrectListAll(), rows, "MCasinoData::getMPokerHandCorrectListAll");
  expectRows(casino->getMCasinoTableListAll(), rows, "MCasinoData::getMCasinoTableListAll");
  expectRows(casino->getMCasinoFeverListAll(), rows, "MCasinoData::getMCasinoFeverListAll");
  // Holds the double-up rates, while the shorter name three lines down reads the double-ups
  // themselves. Both lists are expected to have the same size only because the load gives each
  // table the same count.
  expectRows(casino->getMCasinoDoubleupRateListAll(), rows, "MCasinoData::getMCasinoDoubleupRateListAll");
  expectRows(casino->getMCasinoGameListAll(), rows, "MCasinoData::getMCasinoGameListAll");
  expectRows(casino->getMPokerHandOddsListAll(), rows, "MCasinoData::getMPokerHandOddsListAll");
  expectRows(casino->getMCasinoDoubleupListAll(), rows, "MCasinoData::getMCasinoDoubleupListAll");
  expectRows(casino->getMCasinoListAll(), rows, "MCasinoData::getMCasinoListAll");
  expectRows(casino->getMCasinoSerifListAll(), rows, "MCasinoData::getMCasinoSerifListAll");
  // Only three tables here. The rule is the same as for the large groups: the pointer must be
  // valid, and each table must have been filled before the call.
  Data::MElectionData* election = manager->getMElectionData();
  expectRows(election->getMElectionEventListAll(), rows, "MElectionData::getMElectionEventListAll");
  expectRows(election->getMElectionVotingSerifListAll(), rows, "MElectionData::getMElectionVotingSerifListAll");
  expectRows(election->getMElectionDailyRankingPrefigureListAll(), rows, "MElectionData::getMElectionDailyRankingPrefigureListAll");
  // The smallest group, with campaigns and their details. The details are compared with the same
  // count as the campaigns, so the loaded data has to have as many detail rows as campaign rows.
  Data::MSnsData* sns = manager->getMSnsData();
  expectRows(sns->getMSnsCampaignDetailListAll(), rows, "MSnsData::getMSnsCampaignDetailListAll");
  expectRows(sns->getMSnsCampaignListAll(), rows, "MSnsData::getMSnsCampaignListAll");
  // All four getters share the chronological prefix. The group, plain, main and event lists are
  // told apart only by the words that follow it, in the call as well as in the label.
  Data::MStoryData* story = manager->getMStoryData();
  expectRows(story->getMChronologicalStoryGroupListAll(), rows, "MStoryData::getMChronologicalStoryGroupListAll");
  expectRows(story->getMChronologicalStoryListAll(), rows, "MStoryData::getMChronologicalStoryListAll");
  expectRows(story->getMChronologicalMainStoryListAll(), rows, "MStoryData::getMChronologicalMainStoryListAll");
  expectRows(story->getMChronologicalEventStoryListAll(), rows, "MStoryData::getMChronologicalEventStoryListAll");
  // This holder serves two families: five lists with the raise prefix come first, then 17 with the
  // dice-game prefix, 22 in all.
  Data::MDicegameData* dicegame = manager->getMDicegameData();
  expectRows(dicegame->getMRaiseCardPointListAll(), rows, "MDicegameData::getMRaiseCardPointListAll");
  expectRows(dicegame->getMRaiseCardSkillListAll(), rows, "MDicegameData::getMRaiseCardSkillListAll");
  expectRows(dicegame->getMRaiseLevelListAll(), rows, "MDicegameData::getMRaiseLevelListAll");
  // The distribution counts are a table of their own beside the raise levels of the line above. A
  // load that fills only the levels would leave this list short of the expected count.
  expectRows(dicegame->getMRaiseLevelDistributionCountListAll(), rows, "MDicegameData::getMRaiseLevelDistributionCountListAll");
  expectRows(dicegame->getMRaiseCardListAll(), rows, "MDicegameData::getMRaiseCardListAll");
  expectRows(dicegame->getMDicegameChallengeListAll(), rows, "MDicegameData::getMDicegameChallengeListAll");
  expectRows(dicegame->getMDicegameCharacterNovelListAll(), rows, "MDicegameData::getMDicegameCharacterNovelListAll");
  expectRows(dicegame->getMDicegameDiceListAll(), rows, "MDicegameData::getMDicegameDiceListAll");
  // Novels, novel challenges and novel choices each have a list, and the last two also have an
  // animation list at the end of this group. A change to one of these names usually concerns its
  // animation line as well.
  expectRows(dicegame->getMDicegameNovelChallengeListAll(), rows, "MDicegameData::getMDicegameNovelChallengeListAll");
  expectRows(dicegame->getMDicegameEventListAll(), rows, "MDicegameData::getMDicegameEventListAll");
  expectRows(dicegame->getMDicegameNovelListAll(), rows, "MDicegameData::getMDicegameNovelListAll");
  expectRows(dicegame->getMDicegameMapDecorationListAll(), rows, "MDicegameData::getMDicegameMapDecorationListAll");
  expectRows(dicegame->getMDicegameClearMapRewardListAll(), rows, "MDicegameData::getMDicegameClearMapRewardListAll");
  expectRows(dicegame->getMDicegameNovelChoiceListAll(), rows, "MDicegameData::getMDicegameNovelChoiceListAll");
  expectRows(dicegame->getMDicegameMapListAll(), rows, "MDicegameData::getMDicegameMapListAll");
  // Special map groups are kept apart from the plain map groups of the next line, so both getters
  // have to be called to cover them.
  expectRows(dicegame->getMDicegameMapSpecialGroupListAll(), rows, "MDicegameData::getMDicegameMapSpecialGroupListAll");
  expectRows(dicegame->getMDicegameMapGroupListAll(), rows, "MDicegameData::getMDicegameMapGroupListAll");
  expectRows(dicegame->getMDicegameMassListAll(), rows, "MDicegameData::getMDicegameMassListAll");
  expectRows(dicegame->getMDicegameSpecialCardListAll(), rows, "MDicegameData::getMDicegameSpecialCardListAll");
  expectRows(dicegame->getMDicegameVoiceListAll(), rows, "MDicegameData::getMDicegameVoiceListAll");
  expectRows(dicegame->getMDicegameNovelChallengeAnimationListAll(), rows, "MDicegameData::getMDicegameNovelChallengeAnimationListAll");
  expectRows(dicegame->getMDicegameNovelChoiceAnimationListAll(), rows, "MDicegameData::getMDicegameNovelChoiceAnimationListAll");
  // The class is spelled with a capital V and its getters with a small one, as in
  // MMiniVothData::getMMinivothItemListAll. The label must follow both spellings to match the code
  // it names.
  Data::MMiniVothData* miniVoth = manager->getMMiniVothData();
  expectRows(miniVoth->getMMinivothGimmickCategoryListAll(), rows, "MMiniVothData::getMMinivothGimmickCategoryListAll");
  // Gimmicks of items, interiors and the common kind each come twice, once plain and once with the
  // character prefix. That gives three pairs scattered over this group, so look for both halves
  // when a gimmick table changes.
  expectRows(miniVoth->getMMinivothCharacterItemGimmickListAll(), rows, "MMiniVothData::getMMinivothCharacterItemGimmickListAll");
  expectRows(miniVoth->getMMinivothGimmickListAll(), rows, "MMiniVothData::getMMinivothGimmickListAll");
  expectRows(miniVoth->getMMinivothCharacterGimmickListAll(), rows, "MMiniVothData::getMMinivothCharacterGimmickListAll");
  // One of three communication lists: special character, plain and character. None of them
  // includes another as far as these checks go, so each is counted by its own line.
  expectRows(miniVoth->getMMinivothCharacterSpecialCommunicationListAll(), rows, "MMiniVothData::getMMinivothCharacterSpecialCommunicationListAll");
  expectRows(miniVoth->getMMinivothCharacterLevelListAll(), rows, "MMiniVothData::getMMinivothCharacterLevelListAll");
  expectRows(miniVoth->getMMinivothItemGimmickListAll(), rows, "MMiniVothData::getMMinivothItemGimmickListAll");
  expectRows(miniVoth->getMMinivothCommunicationListAll(), rows, "MMiniVothData::getMMinivothCommunicationListAll");
  expectRows(miniVoth->getMMinivothAbsentListAll(), rows, "MMiniVothData::getMMinivothAbsentListAll");
  expectRows(miniVoth->getMMinivothCharacterListAll(), rows, "MMiniVothData::getMMinivothCharacterListAll");
  expectRows(miniVoth->getMMinivothCharacterVoiceListAll(), rows, "MMiniVothData::getMMinivothCharacterVoiceListAll");
  expectRows(miniVoth->getMMinivothEmotionListAll(), rows, "MMiniVothData::getMMinivothEmotionListAll");
  expectRows(miniVoth->getMMinivothInteriorGimmickListAll(), rows, "MMiniVothData::getMMinivothInteriorGimmickListAll");
  expectRows(miniVoth->getMMinivothItemListAll(), rows, "MMiniVothData::getMMinivothItemListAll");
  // Skills, skill effects and invocation conditions are separate lists beside the items. An item
  // with several effects would normally call for more effect rows than items, but here the counts
  // must be equal.
  expectRows(miniVoth->getMMinivothItemSkillListAll(), rows, "MMiniVothData::getMMinivothItemSkillListAll");
  expectRows(miniVoth->getMMinivothItemSkillEffectListAll(), rows, "MMiniVothData::getMMinivothItemSkillEffectListAll");
  expectRows(miniVoth->getMMinivothItemSkillInvocationConditionListAll(), rows, "MMiniVothData::getMMinivothItemSkillInvocationConditionListAll");
  expectRows(miniVoth->getMMinivothInteriorListAll(), rows, "MMiniVothData::getMMinivothInteriorListAll");
  expectRows(miniVoth->getMMinivothCharacterCommunicationListAll(), rows, "MMiniVothData::getMMinivothCharacterCommunicationListAll");
  expectRows(miniVoth->getMMinivothCharacterInteriorGimmickListAll(), rows, "MMiniVothData::getMMinivothCharacterInteriorGimmickListAll");
  expectRows(miniVoth->getMMinivothCharacterBoardListAll(), rows, "MMiniVothData::getMMinivothCharacterBoardListAll");
  expectRows(miniVoth->getMMinivothCharacterBoardStoneListAll(), rows, "MMiniVothData::getMMinivothCharacterBoardStoneListAll");
  expectRows(miniVoth->getMMinivothCharacterFaceListAll(), rows, "MMiniVothData::getMMinivothCharacterFaceListAll");
  expectRows(miniVoth->getMMinivothCostumeOffsetListAll(), rows, "MMiniVothData::getMMinivothCostumeOffsetListAll");
  // Voices by level, not the character voices checked earlier in the group. The word "Level" is
  // the only difference between the two getters.
  expectRows(miniVoth->getMMinivothCharacterLevelVoiceListAll(), rows, "MMiniVothData::getMMinivothCharacterLevelVoiceListAll");
  expectRows(miniVoth->getMMinivothCostumeGimmickListAll(), rows, "MMiniVothData::getMMinivothCostumeGimmickListAll");
  // This getter puts the gimmick before the costume, while the line above has them the other way
  // round. The two lists are different tables, not two names for one.
  expectRows(miniVoth->getMMinivothGimmickExclusionCostumeListAll(), rows, "MMiniVothData::getMMinivothGimmickExclusionCostumeListAll");
  expectRows(miniVoth->getMMinivothCharacterCommonGimmickListAll(), rows, "MMiniVothData::getMMinivothCharacterCommonGimmickListAll");
  expectRows(miniVoth->getMMinivothCommonGimmickListAll(), rows, "MMiniVothData::getMMinivothCommonGimmickListAll");
  // The largest group of this function, with 32 tables. Six of them have getters that begin with
  // getIGuild or getIUser instead of getM.
  Data::MWishData* wish = manager->getMWishData();
  expectRows(wish->getMWishSpecialEncountPvpListAll(), rows, "MWishData::getMWishSpecialEncountPvpListAll");
  expectRows(wish->getMWishSpecialEventJudgeListAll(), rows, "MWishData::getMWishSpecialEventJudgeListAll");
  expectRows(wish->getMWishVoiceListAll(), rows, "MWishData::getMWishVoiceListAll");
  // First of the six lists with an "I" prefix, four for guilds and two for users. They are held to
  // the same count as the rest, so a load that filled only the tables starting with "M" would not
  // satisfy these lines.
  expectRows(wish->getIGuildWishBingoChallengeListAll(), rows, "MWishData::getIGuildWishBingoChallengeListAll");
  expectRows(wish->getMWishBingoSheetListAll(), rows, "MWishData::getMWishBingoSheetListAll");
  expectRows(wish->getMWishChallengeVoiceListAll(), rows, "MWishData::getMWishChallengeVoiceListAll");
  expectRows(wish->getMWishBingoMassClearConditionListAll(), rows, "MWishData::getMWishBingoMassClearConditionListAll");
  expectRows(wish->getMWishEventJudgeListAll(), rows, "MWishData::getMWishEventJudgeListAll");
  expectRows(wish->getMWishSpecialCardListAll(), rows, "MWishData::getMWishSpecialCardListAll");
  expectRows(wish->getIGuildWishBingoClearMassListAll(), rows, "MWishData::getIGuildWishBingoClearMassListAll");
  expectRows(wish->getMWishBingoBonusListAll(), rows, "MWishData::getMWishBingoBonusListAll");
  expectRows(wish->getMWishEncountPvpListAll(), rows, "MWishData::getMWishEncountPvpListAll");
  expectRows(wish->getMWishChallengeGroupListAll(), rows, "MWishData::getMWishChallengeGroupListAll");
  expectRows(wish->getMWishRouletteListAll(), rows, "MWishData::getMWishRouletteListAll");
  // Treasure hunts appear in three lists: special encounters here, the user's hunts on the next
  // line and plain encounters near the end. PvP encounters likewise have a plain and a special
  // list, plus one for rank bonuses.
  expectRows(wish->getMWishSpecialEncountTreasureHuntListAll(), rows, "MWishData::getMWishSpecialEncountTreasureHuntListAll");
  expectRows(wish->getIUserWishTreasureHuntListAll(), rows, "MWishData::getIUserWishTreasureHuntListAll");
  expectRows(wish->getIUserWishListAll(), rows, "MWishData::getIUserWishListAll");
  expectRows(wish->getMWishRouletteDetailListAll(), rows, "MWishData::getMWishRouletteDetailListAll");
  expectRows(wish->getMWishItemListAll(), rows, "MWishData::getMWishItemListAll");
  // The guild's bingo list, followed directly by the master list of nearly the same name. The
  // prefix is the whole difference, so keep it right in the label too.
  expectRows(wish->getIGuildWishBingoListAll(), rows, "MWishData::getIGuildWishBingoListAll");
  expectRows(wish->getMWishBingoListAll(), rows, "MWishData::getMWishBingoListAll");
  expectRows(wish->getMWishItemGroupListAll(), rows, "MWishData::getMWishItemGroupListAll");
  expectRows(wish->getMWishChallengeListAll(), rows, "MWishData::getMWishChallengeListAll");
  expectRows(wish->getIGuildWishBbsRelationListAll(), rows, "MWishData::getIGuildWishBbsRelationListAll");
  expectRows(wish->getMWishBingoMassListAll(), rows, "MWishData::getMWishBingoMassListAll");
  expectRows(wish->getMWishEncountPvpRankBonusListAll(), rows, "MWishData::getMWishEncountPvpRankBonusListAll");
  expectRows(wish->getMWishQuestListAll(), rows, "MWishData::getMWishQuestListAll");
  expectRows(wish->getMWishBingoCountRewardListAll(), rows, "MWishData::getMWishBingoCountRewardListAll");
  expectRows(wish->getMWishEncountTreasureHuntListAll(), rows, "MWishData::getMWishEncountTreasureHuntListAll");
  expectRows(wish->getMWishChallengeItemListAll(), rows, "MWishData::getMWishChallengeItemListAll");
  expectRows(wish->getMWishCharacterListAll(), rows, "MWishData::getMWishCharacterListAll");
  // Ends the list of checks. As the function returns nothing, a caller learns of a mismatch only
  // through what expectRows reports.
  expectRows(wish->getMWishOpeningNovelListAll(), rows, "MWishData::getMWishOpeningNovelListAll");
}

}  // namespace datatest
