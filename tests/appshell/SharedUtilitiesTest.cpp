// @file Small shared utilities: number texts, escapes, text tables, attributes, rarity, rewards, bonds, movies, layout.
#include <cstdint>
#include <cstring>
#include <string>

#include "Classes/SceneManager/SceneKeepData.h"
#include "Classes/core/CharacterAttributeUtil.h"
#include "Classes/core/GrowthUtil.h"
#include "Classes/core/KizunaUtil.h"
#include "Classes/core/LayoutUtil.h"
#include "Classes/core/LibString.h"
#include "Classes/core/MovieUtil.h"
#include "Classes/core/RarityUtil.h"
#include "Classes/core/RewardUtil.h"
#include "Classes/core/StringData.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/MDataManager.h"
#include "data/master/user/MUserData.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCNode.h"
#include "tests/appshell/AppShellTest.h"

namespace appshelltest {
namespace {

// Compares exact results of small helpers that turn numbers, ids and times into display text, file
// names or node positions. The badge, bond and GMT offset tests go through shared singletons: they
// store a row or a field, or read the clock, before they ask for the result. Input out of range is
// met with a fallback such as an empty text, a dummy picture or a null pointer. Text tables,
// attributes, growth patterns and rarities also log an assertion, which assertionsContaining
// counts by message, so a count depends on the calls made before it in the test.
class SharedUtilitiesTest : public AppShellTest {};

TEST_F(SharedUtilitiesTest, DigitStringsGetSeparatorsWhenTheyFit) {
  char buffer[32];
  EXPECT_STREQ("-1,234,567", LibString::GetDigetString(buffer, sizeof(buffer), -1234567));
  EXPECT_STREQ("999", LibString::GetDigetString(buffer, sizeof(buffer), 999));
  EXPECT_STREQ("1,000", LibString::GetDigetString(buffer, sizeof(buffer), 1000));
  // Three digits after a sign get no separator: grouping counts digits only, so the result is not
  // "-,100".
  EXPECT_STREQ("-100", LibString::GetDigetString(buffer, sizeof(buffer), -100));
  // The magnitude of INT32_MIN does not fit in an int, so negating the value as an int before
  // formatting would overflow.
  EXPECT_STREQ("-2,147,483,648", LibString::GetDigetString(buffer, sizeof(buffer), INT32_MIN));
  EXPECT_STREQ("18,446,744,073,709,551,615", LibString::GetDigetStringLong(buffer, sizeof(buffer), ~0ul));
  // "1234567" fits in 8 bytes, "1,234,567" does not.
  EXPECT_EQ(nullptr, LibString::GetDigetString(buffer, 8, 1234567));
  // Nine characters and the terminator need exactly 10 bytes, so this is the smallest size that
  // succeeds.
  EXPECT_NE(nullptr, LibString::GetDigetString(buffer, 10, 1234567));
  // Even without a separator "1234" needs 5 bytes, so 3 bytes give null as well.
  EXPECT_EQ(nullptr, LibString::GetDigetString(buffer, 3, 1234));
}

TEST_F(SharedUtilitiesTest, EscapesBecomeControlCharactersAndUnknownOnesStay) {
  char out[64];
  EXPECT_STREQ("a\nb", LibString::EscapeSequenceConvert(out, "a\\nb", sizeof(out)));
  EXPECT_STREQ("\r\t\b", LibString::EscapeSequenceConvert(out, "\\r\\t\\b", sizeof(out)));
  EXPECT_STREQ("x\n\\qy", LibString::EscapeSequenceConvert(out, "x\\n\\qy", sizeof(out)));
  // A lone unknown escape still returns the buffer, although the text comes out unchanged. Null is
  // the answer for text with no backslash at all.
  EXPECT_STREQ("\\q", LibString::EscapeSequenceConvert(out, "\\q", sizeof(out)));
  // A null result does not mean an empty buffer: the plain text has been copied to out, as the
  // next check shows. Callers have to tell this case from a null source or a zero size, which also
  // return null.
  EXPECT_EQ(nullptr, LibString::EscapeSequenceConvert(out, "plain", sizeof(out)));
  EXPECT_STREQ("plain", out);
  EXPECT_EQ(nullptr, LibString::EscapeSequenceConvert(out, nullptr, sizeof(out)));
  EXPECT_EQ(nullptr, LibString::EscapeSequenceConvert(out, "a\\n", 0));
  char small[4];
  // Four bytes hold "abc" and the terminator, so the line break is dropped. The cut text is still
  // returned and terminated.
  EXPECT_STREQ("abc", LibString::EscapeSequenceConvert(small, "abc\\n", sizeof(small)));
}

TEST_F(SharedUtilitiesTest, TextTablesAnswerByIndexAndLogPastTheEnd) {
  EXPECT_STREQ("魔法陣", getStringDataForGuildBattle(0));
  // The table has 120 entries, so 119 is the last valid index and 120 takes the logged fallback.
  EXPECT_STREQ("終了5分前に叩く！", getStringDataForGuildBattle(119));
  EXPECT_STREQ("", getStringDataForGuildBattle(120));
  EXPECT_EQ(1u, assertionsContaining("STRING_ID_GB over!"));
  EXPECT_STREQ("閉じる", getStringDataForNetworkAPI(0));
  EXPECT_STREQ("通信エラー\n code : %d", getStringDataForNetworkAPI(1));
  EXPECT_EQ(0u, std::string(getStringDataForNetworkAPI(85)).find("※通信エラーが発生しました※\n\n"));
  EXPECT_STREQ("", getStringDataForNetworkAPI(86));
  EXPECT_STREQ("", getStringDataForNetworkAPI(-1));
  // Both 86 and -1 are logged, so the lower bound is checked as well as the upper one.
  EXPECT_EQ(2u, assertionsContaining("STRING_ID_NETWORK_API over!"));
}

TEST_F(SharedUtilitiesTest, AttributesAndGrowthPatterns) {
  EXPECT_EQ("ローズ", CharacterAttributeUtil::getAttributeString(1));
  EXPECT_EQ("全て", CharacterAttributeUtil::getAttributeString(4));
  EXPECT_EQ("sunflower", CharacterAttributeUtil::getAttributeEnglishString(3));
  EXPECT_EQ("ui_common_mark_lily.png", CharacterAttributeUtil::getAttributeIconPath(2));
  EXPECT_EQ("ui_common_chara_bg_sun.png", CharacterAttributeUtil::getAttributeIconBgPath(3));
  EXPECT_EQ("ui_common_chara_flame_rose.png", CharacterAttributeUtil::getAttributeIconFramePath(1));
  // Index 4 has a name ("全て") but no background picture, so it falls back to the dummy just like
  // indexes outside the range.
  for (int index : { 0, 4, 7, -1 }) EXPECT_EQ("ui_dummy.png", CharacterAttributeUtil::getAttributeIconBgPath(index));
  EXPECT_EQ("", CharacterAttributeUtil::getAttributeString(9));
  EXPECT_EQ(1u, assertionsContaining("Illegal attribute=9"));
  EXPECT_EQ("晩成", GrowthUtil::getGrowthPatternString(3));
  EXPECT_EQ("", GrowthUtil::getGrowthPatternString(0));
  EXPECT_EQ(1u, assertionsContaining("Illegal pattern=0"));
}

TEST_F(SharedUtilitiesTest, RarityTextsColoursAndAwakening) {
  EXPECT_EQ("SSR", RarityUtil::getRarityString(31));
  EXPECT_EQ("LG+", RarityUtil::getRarityString(42));
  EXPECT_EQ(31, RarityUtil::getRarityType("SSR"));
  EXPECT_EQ(0, RarityUtil::getRarityType("ssr"));
  // The whole text must match, including case: "SS" is not accepted as a prefix of "SSR".
  EXPECT_EQ(0, RarityUtil::getRarityType("SS"));
  // The space after the equals sign belongs to the text lookup's message. The numeric lookup logs
  // without it, so the two kinds of failure are counted apart.
  EXPECT_EQ(2u, assertionsContaining("Illegal rearity= "));
  EXPECT_TRUE(RarityUtil::isAwaking(12));
  EXPECT_FALSE(RarityUtil::isAwaking(21));
  const ccColor3B unknown = RarityUtil::getRarityColorFrom(99);
  EXPECT_EQ((ccColor3B { 85, 86, 86 }), unknown);
  EXPECT_EQ(1u, assertionsContaining("Illegal rearity=99"));
  EXPECT_EQ((ccColor3B { 240, 47, 84 }), RarityUtil::getRarityColorFrom(32));
  // An unknown number gets the text "N" as its fallback, so this answer alone does not prove that
  // the rarity is valid.
  EXPECT_EQ("N", RarityUtil::getRarityString(5));
}

TEST_F(SharedUtilitiesTest, FixedRewardsShowTheSameWhateverTheirId) {
  RewardUtil::Reward gold = RewardUtil::getRewardItem(10, 12345, 7);
  EXPECT_EQ("ゴールド", gold.name);
  EXPECT_EQ("item_gold_100.jpg", gold.thumbnailPath);
  // Kinds 17 and 40 share one picture, and the differing ids 1 and 2 have no influence on it.
  EXPECT_EQ(RewardUtil::getRewardItem(17, 1, 0).thumbnailPath, RewardUtil::getRewardItem(40, 2, 0).thumbnailPath);
  EXPECT_EQ("チップ", RewardUtil::getRewardItem(40, 2, 0).name);
  EXPECT_EQ("お助け貢献ポイント", RewardUtil::getRewardItem(999, 0, 0).name);
  // A kind that is not handled returns a reward with empty texts, so callers must test for
  // emptiness before they load the thumbnail.
  RewardUtil::Reward unknown = RewardUtil::getRewardItem(3, 1, 0);
  EXPECT_TRUE(unknown.name.empty());
  EXPECT_TRUE(unknown.thumbnailPath.empty());
}

TEST_F(SharedUtilitiesTest, BadgeRewardsAreNamedFromTheBadgeTable) {
  MBadge badge;
  badge.badgeId = 7;
  std::strcpy(badge.badgeName, "皆勤賞");
  std::strcpy(badge.badgeImagePath, "badge_7.png");
  // The row has to be stored before the lookup, since kind 50 takes its id as a badge id and reads
  // name and picture from this table.
  Data::MDataManager::sharedManager()->getMUserData()->setMBadge(badge);
  RewardUtil::Reward reward = RewardUtil::getRewardItem(50, 7, 0);
  EXPECT_EQ("皆勤賞", reward.name);
  EXPECT_EQ("badge_7.png", reward.thumbnailPath);
  EXPECT_TRUE(RewardUtil::getRewardItem(50, 8, 0).name.empty());
}

TEST_F(SharedUtilitiesTest, ABondBurstLastsOneDayLessOneSecond) {
  // The limits below are exact to the second, so they hold only while the clock that KizunaUtil
  // reads still agrees with this value.
  const long now = ZelvothTime::sharedTime()->getNowTimeJST();
  EXPECT_TRUE(KizunaUtil::isKizunaBursted(now - 86399));
  // An age of 86400 seconds is already over, while 86399 still counts: the limit itself is
  // excluded.
  EXPECT_FALSE(KizunaUtil::isKizunaBursted(now - 86400));
  // A start time in the future counts as bursted too, because only an age of a full day or more
  // ends the burst.
  EXPECT_TRUE(KizunaUtil::isKizunaBursted(now + 10));
  EXPECT_FALSE(KizunaUtil::isKizunaBursted(std::string()));
  // Empty text is read as the start of the year 2000. That lies far more than a day back, which is
  // why the check above is false without a special error value.
  EXPECT_EQ(ZelvothTime::getTimeFromAPIFormatJST("2000-01-01T00:00:00"), KizunaUtil::getKizunaBurstedTime(""));
  const std::string soon = ZelvothTime::getAPIFormat(now + 600);
  EXPECT_EQ(600, KizunaUtil::getRestTime(soon));
  EXPECT_TRUE(KizunaUtil::isKizunaBursted(ZelvothTime::getAPIFormat(now - 3600)));
  // The rest time is not clamped at zero, so a negative result tells how long ago the moment
  // passed.
  EXPECT_EQ(-5, KizunaUtil::getRestTime(now - 5));
}

TEST_F(SharedUtilitiesTest, CardMovieFileNames) {
  EXPECT_EQ("card_1001_1_movie_full.usm", MovieUtil::getCardMovieFileName(1, 1001, 0));
  // The last argument counts from zero but the file name counts from one: 2 becomes "_3_".
  EXPECT_EQ("card_7_3_movie_thumb.usm", MovieUtil::getCardMovieFileName(2, 7, 2));
  EXPECT_EQ("card_7_1_movie_pvp.usm", MovieUtil::getCardMovieFileName(3, 7, 0));
  EXPECT_EQ("", MovieUtil::getCardMovieFileName(4, 7, 0));
}

TEST_F(SharedUtilitiesTest, LayoutOperations) {
  CCNode* left = CCNode::create();
  CCNode* right = CCNode::create();
  left->setAnchorPoint(CCPoint(0.5f, 0.25f));
  left->setPosition(10, 20);
  left->setContentSize(CCSize(100, 10));
  LayoutUtil::concatView(left, right, 5);
  // The horizontal anchor is moved to the left edge, so that x plus the width gives the right
  // edge. The vertical anchor is kept.
  EXPECT_FLOAT_EQ(0, left->getAnchorPoint().x);
  EXPECT_FLOAT_EQ(0.25f, left->getAnchorPoint().y);
  // Left edge 10, width 100 and gap 5 give 115. The y position is copied from the left node.
  EXPECT_FLOAT_EQ(115, right->getPosition().x);
  EXPECT_FLOAT_EQ(20, right->getPosition().y);

  CCNode* parent = CCNode::create();
  parent->setContentSize(CCSize(320, 50));
  CCNode* row = CCNode::create();
  row->setPosition(0, 7);
  row->setContentSize(CCSize(1, 30));
  for (float width : { 40.0f, 60.0f }) {
    CCNode* child = CCNode::create();
    child->setContentSize(CCSize(width, 10));
    row->addChild(child);
  }
  LayoutUtil::centeringNode(parent, row);
  // The row's own width of 1 is replaced by the sum of its children, 40 + 60. Its height of 30
  // stays.
  EXPECT_FLOAT_EQ(100, row->getContentSize().width);
  EXPECT_FLOAT_EQ(30, row->getContentSize().height);
  EXPECT_FLOAT_EQ(0.5f, row->getAnchorPoint().x);
  // Half of the parent's 320. With the anchor at 0.5 the row's middle lies there, while y is left
  // alone.
  EXPECT_FLOAT_EQ(160, row->getPosition().x);
  EXPECT_FLOAT_EQ(7, row->getPosition().y);
  // Despite its name this sets x and does not add to it: the result is 3, not 163.
  LayoutUtil::moveXPosition(row, 3);
  EXPECT_FLOAT_EQ(3, row->getPosition().x);
}

TEST_F(SharedUtilitiesTest, TheGmtOffsetTextKeepsMinutes) {
  struct Case {
    float hours;
    const char* text;
  };
  // The sign is split off before hours and minutes are taken. For -3.5 the magnitude 3.5 gives 3
  // hours and 0.5 * 60 = 30 minutes, whereas rounding down first would give -4 hours.
  const Case cases[] = {
    { SceneKeepData::kGMTOffsetUnset, "GMT+99:00" },
    { 9.0f, "GMT+09:00" },
    { 0.0f, "GMT+00:00" },
    { -5.0f, "GMT-05:00" },
    { 5.5f, "GMT+05:30" },
    { -3.5f, "GMT-03:30" },
    { 12.75f, "GMT+12:45" },
    { 14.0f, "GMT+14:00" },
  };
  for (const Case& c : cases) {
    SceneKeepData::GetInstance()->m_gmtOffsetHours = c.hours;
    EXPECT_EQ(c.text, SceneKeepData::GetInstance()->getGMTOffsetString()) << c.hours;
  }
}

TEST_F(SharedUtilitiesTest, SetDataCopiesEveryEntry) {
  CCDictionary* target = CCDictionary::create();
  target->setObject(CCString::create("old"), "gone");
  CCDictionary* source = CCDictionary::create();
  source->setObject(CCString::create("1"), "a");
  source->setObject(CCString::create("2"), "b");
  SceneKeepData::setData(target, source);
  EXPECT_EQ(2u, target->count());
  EXPECT_EQ(nullptr, target->objectForKey("gone"));
  EXPECT_STREQ("2", target->valueForKey("b")->getCString());
  // Source and target may be the same dictionary. Emptying the target before reading the source
  // would lose both entries here.
  SceneKeepData::setData(target, target);
  EXPECT_EQ(2u, target->count());
  // A null source is treated as an empty one: the old entries go and nothing is added.
  SceneKeepData::setData(target, nullptr);
  EXPECT_EQ(0u, target->count());
}

}  // namespace
}  // namespace appshelltest
