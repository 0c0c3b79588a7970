// @file The quest, PvP, raid, shop, SNS, stamp-card and story holders where they differ from the pattern.
#include <cstring>
#include <string>

#include "data/master/MDataManager.h"
#include "data/master/pvp/MPvPData.h"
#include "data/master/quest/MQuestData.h"
#include "data/master/raid/MRaidData.h"
#include "data/master/shop/MShopData.h"
#include "data/master/sns/MSnsData.h"
#include "data/master/stampcard/MStampcardData.h"
#include "data/master/story/MStoryData.h"
#include "tests/data/MasterTestSupport.h"

namespace {

using Data::MDataManager;

// The tests read a row, change one field of the copy and set it back. Whether the count grows
// shows if that field belongs to the key, so the order of the sets and the field changed before
// each of them matter.
class FeatureTablesTest : public datatest::MasterTableTest {
 protected:
  MDataManager* manager() { return MDataManager::sharedManager(); }
};

TEST_F(FeatureTablesTest, QuestNovelsOfAnAreaAreKeptPerKind) {
  createTableOf<MQuestNovel>();
  insert("MQuestNovel", { { "chapterId", "1" }, { "questAreaId", "2" }, { "questNovelType", "1" }, { "novelId", "100" } });
  Data::MQuestData* quests = manager()->getMQuestData();
  MQuestNovel novel = *quests->getMQuestNovelListAll()[0];
  // The kind is part of the key next to chapter and area, so kind 2 is stored beside kind 1.
  novel.questNovelType = 2;
  novel.novelId = 200;
  quests->setMQuestNovel(novel);
  // novelId is outside the key: the set overwrites the 200 stored just before, and novel 100 of
  // the other kind is untouched.
  novel.novelId = 201;
  quests->setMQuestNovel(novel);
  const auto novels = quests->getMQuestNovelListAll();
  ASSERT_EQ(2u, novels.size());
  EXPECT_EQ(100, novels[0]->novelId);
  EXPECT_EQ(201, novels[1]->novelId);
}

// loadMasterData reads the ranks and leaves the opening stories to their getter, so the rows
// inserted after the load appear in the second list and not in the first.
TEST_F(FeatureTablesTest, PvpOpeningStoriesWaitForTheirFirstRead) {
  createTableOf<MPvpRank>();
  createTableOf<MPvpOpeningNovel>();
  createTableOf<MSeasonPvpDeckCondition>();
  insert("MPvpRank", { { "pvpRank", "1" } });
  insert("MPvpOpeningNovel", { { "eventId", "1" } });
  insert("MSeasonPvpDeckCondition", { { "ratingConditionValue", "1000" }, { "dispNo", "1" } });
  Data::MPvPData* pvp = manager()->getMPvPData();
  pvp->loadMasterData();
  insert("MPvpRank", { { "pvpRank", "2" } });
  insert("MPvpOpeningNovel", { { "eventId", "2" } });
  EXPECT_EQ(1u, pvp->getMPvpRankListAll().size());
  EXPECT_EQ(2u, pvp->getMPvpOpeningNovelListAll().size());

  // A per-table clear makes the next read go to the database.
  pvp->clearMPvpRank();
  // The list is empty after the clear, so this read fetches both ranks; before it, the held list
  // had one.
  EXPECT_EQ(2u, pvp->getMPvpRankListAll().size());

  MSeasonPvpDeckCondition condition = *pvp->getMSeasonPvpDeckConditionListAll()[0];
  condition.dispNo = 2;
  pvp->setMSeasonPvpDeckCondition(condition);
  // Number 2 was appended as a new key. Going back to 1 matches the row read from the table, so
  // this set replaces it and the count stays at two.
  condition.dispNo = 1;
  pvp->setMSeasonPvpDeckCondition(condition);
  EXPECT_EQ(2u, pvp->getMSeasonPvpDeckConditionListAll().size());
}

TEST_F(FeatureTablesTest, RaidVoiceCommentsAreNumbersAndSpecialCardKeysDiffer) {
  createTableOf<MRaidVoice>();
  createTableOf<MRaidSpecialCard>();
  createTableOf<MRaidSpecialCard2g>();
  insert("MRaidVoice", { { "manageComment", "12" } });
  insert("MRaidVoice", { { "manageComment", "ボス登場" } });
  insert("MRaidSpecialCard", { { "eventId", "1" }, { "cardId", "2" }, { "skillLevel", "1" }, { "effectValue", "1.5" } });
  insert("MRaidSpecialCard2g", { { "eventId", "1" }, { "cardId", "2" }, { "skillLevel", "1" }, { "targetValue", "ALL" } });
  Data::MRaidData* raid = manager()->getMRaidData();
  ASSERT_EQ(2u, raid->getMRaidVoiceListAll().size());
  EXPECT_EQ(12, raid->getMRaidVoiceListAll()[0]->manageComment);
  // The comment field is a number here, so text without leading digits reads as 0 and the row is
  // kept.
  EXPECT_EQ(0, raid->getMRaidVoiceListAll()[1]->manageComment);

  MRaidSpecialCard card = *raid->getMRaidSpecialCardListAll()[0];
  // The skill level is not in this table's key, so the row for event 1 and card 2 is overwritten
  // and the count stays at one.
  card.skillLevel = 2;
  raid->setMRaidSpecialCard(card);
  ASSERT_EQ(1u, raid->getMRaidSpecialCardListAll().size());
  EXPECT_EQ(2, raid->getMRaidSpecialCardListAll()[0]->skillLevel);

  MRaidSpecialCard2g card2g = *raid->getMRaidSpecialCard2gListAll()[0];
  // The same change in the 2g table adds a row, because there the level is part of the key.
  card2g.skillLevel = 2;
  raid->setMRaidSpecialCard2g(card2g);
  EXPECT_EQ(2u, raid->getMRaidSpecialCard2gListAll().size());
  EXPECT_STREQ("ALL", raid->getMRaidSpecialCard2gListAll()[1]->targetValue);
}

// The same column name can have another width in another table: the date of 100 characters is cut
// to 63 in the shop row and kept whole in the character image row.
TEST_F(FeatureTablesTest, ShopDatesHaveTheirOwnWidths) {
  createTableOf<MShop>();
  createTableOf<MShopCharacterImg>();
  createTableOf<MShopSceneArticle>();
  const std::string longDate(100, '2');
  insert("MShop", { { "shopType", "1" }, { "insertDatetime", longDate }, { "title", std::string(300, 't') } });
  insert("MShopCharacterImg", { { "shopCharacterImgId", "1" }, { "insertDatetime", longDate } });
  insert("MShopSceneArticle", { { "shopSceneType", "1" }, { "shopType", "1" }, { "shopArticleId", "1" } });
  insert("MShopSceneArticle", { { "shopSceneType", "2" }, { "shopType", "1" }, { "shopArticleId", "1" } });
  Data::MShopData* shop = manager()->getMShopData();
  EXPECT_EQ(63u, std::strlen(shop->getMShopListAll()[0]->insertDatetime));
  EXPECT_EQ(255u, std::strlen(shop->getMShopListAll()[0]->title));
  EXPECT_EQ(100u, std::strlen(shop->getMShopCharacterImgListAll()[0]->insertDatetime));

  // The two articles differ in their scene type alone. Changing the second shows that the type is
  // in the key; without it the set would match the first row and change that one instead.
  MShopSceneArticle article = *shop->getMShopSceneArticleListAll()[1];
  std::strcpy(article.updateDatetime, "changed");
  shop->setMShopSceneArticle(article);
  const auto articles = shop->getMShopSceneArticleListAll();
  ASSERT_EQ(2u, articles.size());
  EXPECT_STREQ("", articles[0]->updateDatetime);
  EXPECT_STREQ("changed", articles[1]->updateDatetime);
}

TEST_F(FeatureTablesTest, StampCardInformationKeepsTwoKilobytes) {
  createTableOf<MStampcardDetail>();
  createTableOf<MStampcard>();
  insert("MStampcardDetail", { { "informationValue", std::string(3000, 'i') } });
  insert("MStampcard", { { "stampcardId", "1" }, { "nextStampcardId", "2" } });
  Data::MStampcardData* stamps = manager()->getMStampcardData();
  stamps->loadMasterData();
  stamps->loadMasterData();
  ASSERT_EQ(1u, stamps->getMStampcardDetailListAll().size());
  // Of 3000 characters, 2047 are kept. The two loads before must also leave a single row, not two.
  EXPECT_EQ(2047u, std::strlen(stamps->getMStampcardDetailListAll()[0]->informationValue));
  EXPECT_EQ(2, stamps->getMStampcardListAll()[0]->nextStampcardId);
}

TEST_F(FeatureTablesTest, StoryAndSnsKeysIncludeTheirOrderAndNetwork) {
  createTableOf<MChronologicalMainStory>();
  createTableOf<MSnsCampaignDetail>();
  insert("MChronologicalMainStory", { { "chronologicalId", "1" }, { "viewOrder", "1" }, { "chapterId", "3" } });
  insert("MSnsCampaignDetail", { { "snsCampaignId", "1" }, { "snsType", "1" }, { "internalNumber", "1" } });

  Data::MStoryData* story = manager()->getMStoryData();
  MChronologicalMainStory entry = *story->getMChronologicalMainStoryListAll()[0];
  // The view order is in the key, so the same story is stored a second time at position 2.
  entry.viewOrder = 2;
  story->setMChronologicalMainStory(entry);
  // The chapter is outside the key: this set changes the row just added from 3 to 4.
  entry.chapterId = 4;
  story->setMChronologicalMainStory(entry);
  const auto entries = story->getMChronologicalMainStoryListAll();
  ASSERT_EQ(2u, entries.size());
  EXPECT_EQ(4, entries[1]->chapterId);

  Data::MSnsData* sns = manager()->getMSnsData();
  MSnsCampaignDetail detail = *sns->getMSnsCampaignDetailListAll()[0];
  // The network is in the key, so type 2 is added beside type 1 of the same campaign and number.
  detail.snsType = 2;
  sns->setMSnsCampaignDetail(detail);
  // The reward group is outside the key, so the second set fills it in on the added row and the
  // count stays at two.
  detail.rewardGroupId = 8;
  sns->setMSnsCampaignDetail(detail);
  const auto details = sns->getMSnsCampaignDetailListAll();
  ASSERT_EQ(2u, details.size());
  EXPECT_EQ(8, details[1]->rewardGroupId);
}

}  // namespace
