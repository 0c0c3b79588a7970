// @file The tables of the holders of the common, event, user, character, voice, card, item, coupon, gift, board, guild, guild-battle, gacha and deck tables: the rows each reads after a load.
#include "tests/data/AllHoldersTables.h"

#include <vector>

#include "data/master/MDataManager.h"
#include "data/master/MasterHolders.h"
#include "data/master/deck/MDeckData.h"
#include "tests/data/MasterRowsSupport.h"

namespace datatest {

// Walks through one group of master holders and hands each of their lists to expectRows, together
// with the wanted row count and the getter's name as text. The tables must have been filled evenly
// and loaded through the shared manager beforehand; the load test does both and passes 2, so each
// list here is expected to hold 2 rows. The holders come from the manager one block at a time,
// apart from the deck holder, which is made on the spot. The checks don't depend on one another,
// so their order is free, but a new table of these holders needs a line of its own to be covered.
void expectHolderRowsA(size_t rows) {
  Data::MDataManager* manager = Data::MDataManager::sharedManager();
  // Holder pointers are fetched anew on each call and not kept. The load test clears the manager
  // right after these checks, so a pointer saved from here could outlive its holder.
  Data::MCommonData* common = manager->getMCommonData();
  // The text is written by hand and not derived from the call. Renaming a getter means changing
  // both, or a failure would point to the wrong list.
  expectRows(common->getMBannerListAll(), rows, "MCommonData::getMBannerListAll");
  expectRows(common->getMMessageListAll(), rows, "MCommonData::getMMessageListAll");
  expectRows(common->getMMaintenanceListAll(), rows, "MCommonData::getMMaintenanceListAll");
  expectRows(common->getMCommonTimeRangeListAll(), rows, "MCommonData::getMCommonTimeRangeListAll");
  expectRows(common->getMNgWordListAll(), rows, "MCommonData::getMNgWordListAll");
  expectRows(common->getMConfigListAll(), rows, "MCommonData::getMConfigListAll");
  expectRows(common->getMPromotionListAll(), rows, "MCommonData::getMPromotionListAll");
  expectRows(common->getMCalculationApplyListAll(), rows, "MCommonData::getMCalculationApplyListAll");
  // Groups and their entries are two tables with two lists. Each must give its full number of
  // rows, whether or not the entries belong to one of the groups.
  expectRows(common->getMEffectCorrectGroupListAll(), rows, "MCommonData::getMEffectCorrectGroupListAll");
  expectRows(common->getMEffectCorrectListAll(), rows, "MCommonData::getMEffectCorrectListAll");
  // The same holder also covers the tables that hang on an event, such as its characters, stories,
  // items, areas and grades, so one block checks them together.
  Data::MEventData* event = manager->getMEventData();
  expectRows(event->getMEventListAll(), rows, "MEventData::getMEventListAll");
  expectRows(event->getMFeverListAll(), rows, "MEventData::getMFeverListAll");
  expectRows(event->getMEventCharacterListAll(), rows, "MEventData::getMEventCharacterListAll");
  expectRows(event->getMEventStoryListAll(), rows, "MEventData::getMEventStoryListAll");
  expectRows(event->getMEventItemListAll(), rows, "MEventData::getMEventItemListAll");
  // The detail list and the area list differ by one word in the getter. Both expect the same
  // number, so the count alone can't tell which was read.
  expectRows(event->getMEventAreaDetailListAll(), rows, "MEventData::getMEventAreaDetailListAll");
  expectRows(event->getMEventAreaListAll(), rows, "MEventData::getMEventAreaListAll");
  expectRows(event->getMEventGradeListAll(), rows, "MEventData::getMEventGradeListAll");
  Data::MUserData* user = manager->getMUserData();
  expectRows(user->getMUserLevelListAll(), rows, "MUserData::getMUserLevelListAll");
  expectRows(user->getMBadgeListAll(), rows, "MUserData::getMBadgeListAll");
  expectRows(user->getMTargetAgeListAll(), rows, "MUserData::getMTargetAgeListAll");
  Data::MCharacterData* character = manager->getMCharacterData();
  expectRows(character->getMCharacterListAll(), rows, "MCharacterData::getMCharacterListAll");
  expectRows(character->getMCharacterParameterListAll(), rows, "MCharacterData::getMCharacterParameterListAll");
  expectRows(character->getMCharacterStandImageListAll(), rows, "MCharacterData::getMCharacterStandImageListAll");
  expectRows(character->getMCharacterFaceListAll(), rows, "MCharacterData::getMCharacterFaceListAll");
  expectRows(character->getMCharacterThumbnailListAll(), rows, "MCharacterData::getMCharacterThumbnailListAll");
  expectRows(character->getMCharacterAnimationListAll(), rows, "MCharacterData::getMCharacterAnimationListAll");
  // Cooperation skills are spread over two holders: this list belongs to the characters, while the
  // card holder below has its own list and the plain skill list.
  expectRows(character->getMCharacterCooperationSkillListAll(), rows, "MCharacterData::getMCharacterCooperationSkillListAll");
  expectRows(character->getMCharacterEpisodeNovelListAll(), rows, "MCharacterData::getMCharacterEpisodeNovelListAll");
  // The link between characters and collaborations and the collaborations themselves are separate
  // lists, checked one after the other.
  expectRows(character->getMCollaborationCharacterListAll(), rows, "MCharacterData::getMCollaborationCharacterListAll");
  expectRows(character->getMCollaborationListAll(), rows, "MCharacterData::getMCollaborationListAll");
  expectRows(character->getMCostumeBoxRewardListAll(), rows, "MCharacterData::getMCostumeBoxRewardListAll");
  expectRows(character->getMCostumeBoxListAll(), rows, "MCharacterData::getMCostumeBoxListAll");
  // Background images are read through the character holder, so a change to that table shows up in
  // this block.
  expectRows(character->getMBackgroundImageListAll(), rows, "MCharacterData::getMBackgroundImageListAll");
  Data::MVoiceData* voice = manager->getMVoiceData();
  expectRows(voice->getMVoiceListAll(), rows, "MVoiceData::getMVoiceListAll");
  expectRows(voice->getMVoiceConditionListAll(), rows, "MVoiceData::getMVoiceConditionListAll");
  Data::MCardData* card = manager->getMCardData();
  // The largest block of the function. Every list comes from the one card holder, so a load that
  // stops partway through its tables would show as a run of failures from this block.
  expectRows(card->getMCardListAll(), rows, "MCardData::getMCardListAll");
  expectRows(card->getMCardEvolutionListAll(), rows, "MCardData::getMCardEvolutionListAll");
  expectRows(card->getMCardRarityListAll(), rows, "MCardData::getMCardRarityListAll");
  expectRows(card->getMCardFeatureListAll(), rows, "MCardData::getMCardFeatureListAll");
  expectRows(card->getMCardEpisodeNovelListAll(), rows, "MCardData::getMCardEpisodeNovelListAll");
  expectRows(card->getMCardRarityBelovedPointCostListAll(), rows, "MCardData::getMCardRarityBelovedPointCostListAll");
  expectRows(card->getMCardEeveeListAll(), rows, "MCardData::getMCardEeveeListAll");
  // The battle skill is split over five lists: the skill, its invocation rate by level, its
  // effects, the effect levels and the effect animations. They are loaded from separate tables, so
  // one being right says nothing about the others.
  expectRows(card->getMCardBattleSkillListAll(), rows, "MCardData::getMCardBattleSkillListAll");
  expectRows(card->getMCardBattleSkillInvocationRateLevelListAll(), rows, "MCardData::getMCardBattleSkillInvocationRateLevelListAll");
  expectRows(card->getMCardBattleSkillEffectListAll(), rows, "MCardData::getMCardBattleSkillEffectListAll");
  expectRows(card->getMCardBattleSkillEffectLevelListAll(), rows, "MCardData::getMCardBattleSkillEffectLevelListAll");
  expectRows(card->getMCardBattleSkillEffectAnimationListAll(), rows, "MCardData::getMCardBattleSkillEffectAnimationListAll");
  expectRows(card->getMCardPowerupDifferentRarityPointListAll(), rows, "MCardData::getMCardPowerupDifferentRarityPointListAll");
  expectRows(card->getMCardPowerupResultRateListAll(), rows, "MCardData::getMCardPowerupResultRateListAll");
  expectRows(card->getMCooperationSkillListAll(), rows, "MCardData::getMCooperationSkillListAll");
  expectRows(card->getMCardCooperationSkillListAll(), rows, "MCardData::getMCardCooperationSkillListAll");
  expectRows(card->getMCardBelovedBonusListAll(), rows, "MCardData::getMCardBelovedBonusListAll");
  expectRows(card->getMCardDictionaryRewardListAll(), rows, "MCardData::getMCardDictionaryRewardListAll");
  expectRows(card->getMCardBelovedRewardListAll(), rows, "MCardData::getMCardBelovedRewardListAll");
  expectRows(card->getMCardSupportSkillListAll(), rows, "MCardData::getMCardSupportSkillListAll");
  expectRows(card->getMSuperCooperationSkillAnimationListAll(), rows, "MCardData::getMSuperCooperationSkillAnimationListAll");
  expectRows(card->getMSuperCooperationSkillListAll(), rows, "MCardData::getMSuperCooperationSkillListAll");
  // Named after the character but held by the card holder, along with the other super cooperation
  // lists. Looking for it in the character block would miss it.
  expectRows(card->getMCharacterSuperCooperationSkillListAll(), rows, "MCardData::getMCharacterSuperCooperationSkillListAll");
  expectRows(card->getMSuperCooperationSkillAnimationOddsListAll(), rows, "MCardData::getMSuperCooperationSkillAnimationOddsListAll");
  expectRows(card->getMSuperCooperationSkillSerifListAll(), rows, "MCardData::getMSuperCooperationSkillSerifListAll");
  Data::MItemData* item = manager->getMItemData();
  // The item getters have no "All" at the end, unlike the other lists here, and the texts follow
  // that spelling.
  expectRows(item->getMConsumeItemList(), rows, "MItemData::getMConsumeItemList");
  expectRows(item->getMConsumeItemEffectList(), rows, "MItemData::getMConsumeItemEffectList");
  expectRows(item->getMConsumeItemConditionList(), rows, "MItemData::getMConsumeItemConditionList");
  expectRows(item->getMConsumeItemBelovedEffectList(), rows, "MItemData::getMConsumeItemBelovedEffectList");
  Data::MCouponData* coupon = manager->getMCouponData();
  // Rewards and their details are held once and are linked by campaignRewardId, so an invitation
  // step finds its reward in these two lists.
  expectRows(coupon->getMCampaignRewardListAll(), rows, "MCouponData::getMCampaignRewardListAll");
  expectRows(coupon->getMCampaignRewardDetailListAll(), rows, "MCouponData::getMCampaignRewardDetailListAll");
  expectRows(coupon->getMCouponCampaignListAll(), rows, "MCouponData::getMCouponCampaignListAll");
  // Coupon and invitation campaigns share this holder, which is why a single load serves both the
  // serial-code screen and the invitation screen.
  expectRows(coupon->getMInviteCampaignRewardListAll(), rows, "MCouponData::getMInviteCampaignRewardListAll");
  expectRows(coupon->getMCouponCodeListAll(), rows, "MCouponData::getMCouponCodeListAll");
  expectRows(coupon->getMInviteCampaignListAll(), rows, "MCouponData::getMInviteCampaignListAll");
  Data::MGiftData* gift = manager->getMGiftData();
  // A holder with a single list still needs its line, as nothing else in this function reads it.
  expectRows(gift->getMGiftCompensationListAll(), rows, "MGiftData::getMGiftCompensationListAll");
  Data::MBbsData* bbs = manager->getMBbsData();
  expectRows(bbs->getMBbsTemplatePhraseListAll(), rows, "MBbsData::getMBbsTemplatePhraseListAll");
  Data::MGuildData* guild = manager->getMGuildData();
  expectRows(guild->getMGuildRoleListAll(), rows, "MGuildData::getMGuildRoleListAll");
  Data::MGvgData* gvg = manager->getMGvgData();
  expectRows(gvg->getMGvgEventListAll(), rows, "MGvgData::getMGvgEventListAll");
  expectRows(gvg->getMGvgOracleListAll(), rows, "MGvgData::getMGvgOracleListAll");
  expectRows(gvg->getMGvgOpeningNovelListAll(), rows, "MGvgData::getMGvgOpeningNovelListAll");
  expectRows(gvg->getMGvgSpecialCardListAll(), rows, "MGvgData::getMGvgSpecialCardListAll");
  Data::MGachaData* gacha = manager->getMGachaData();
  // Seven chance-up lists follow with closely related names, then two for the special animation.
  // When adding one, take the getter and its text from the same name, since a mix-up between two
  // lists with equal counts leaves the result unchanged.
  expectRows(gacha->getMGachaChanceupBackgroundSceneTypeOddsListAll(), rows, "MGachaData::getMGachaChanceupBackgroundSceneTypeOddsListAll");
  expectRows(gacha->getMGachaChanceupCharacterListAll(), rows, "MGachaData::getMGachaChanceupCharacterListAll");
  expectRows(gacha->getMGachaChanceupResurrectionTypeOddsListAll(), rows, "MGachaData::getMGachaChanceupResurrectionTypeOddsListAll");
  // Special characters here and character attack types on the next line have separate odds lists,
  // despite the similar wording.
  expectRows(gacha->getMGachaChanceupSpecialCharacterOddsListAll(), rows, "MGachaData::getMGachaChanceupSpecialCharacterOddsListAll");
  expectRows(gacha->getMGachaChanceupCharacterAttackTypeOddsListAll(), rows, "MGachaData::getMGachaChanceupCharacterAttackTypeOddsListAll");
  expectRows(gacha->getMGachaChanceupEnemyTypeOddsListAll(), rows, "MGachaData::getMGachaChanceupEnemyTypeOddsListAll");
  expectRows(gacha->getMGachaChanceupBossRarityTypeOddsListAll(), rows, "MGachaData::getMGachaChanceupBossRarityTypeOddsListAll");
  expectRows(gacha->getMGachaSpecialAnimationListAll(), rows, "MGachaData::getMGachaSpecialAnimationListAll");
  expectRows(gacha->getMGachaSpecialAnimationDetailListAll(), rows, "MGachaData::getMGachaSpecialAnimationDetailListAll");
  // Made as a local object instead of being fetched from the manager, and gone when the function
  // returns. No load is called on it here, so its rows must be available through its construction
  // or the getter alone, and the tables must still be filled at this point.
  Data::MDeckData deck;
  expectRows(deck.getMDeckLineListAll(), rows, "MDeckData::getMDeckLineListAll");
}

}  // namespace datatest
