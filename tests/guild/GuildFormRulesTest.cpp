// @file The guild forms' rules: the typed name and comment, the typed power, the picker tables,
// the search form's condition check and the creation summary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Classes/ccb/scene/guild/GuildFormRules.h"

namespace {

using GuildFormRules::editedText;

TEST(GuildFormRules, EditedTextTrimsKeepsAndCuts) {
  const std::string eleven = "あいうえおかきくけこさ";
  const std::string twenty = "一二三四五六七八九十一二三四五六七八九十";
  const struct {
    std::string typed, previous;
    int max;
    std::string expected;
  } cases[] = {
    { "   ", "前の名前", 11, "前の名前" },      // spaces only keep the previous text
    { "", "", 11, "" },                        // an empty name stays empty
    { "  abc", "x", 11, "abc" },               // leading spaces go
    { "abc  ", "x", 11, "abc  " },             // trailing ones stay
    { "\xE3\x80\x80" "abc", "x", 11, "\xE3\x80\x80" "abc" },  // only ASCII spaces are removed
    { eleven, "", 11, eleven },                // 11 characters stay whole
    { eleven + "し", "", 11, eleven },          // 12 become the first 11
    { twenty + "x", "", 20, twenty },          // a 21-character comment becomes the first 20
    { "\xEF\xBB\xBF" + eleven + "し", "", 11, "\xEF\xBB\xBF" + eleven },  // the mark is not counted
  };
  for (const auto& c : cases) EXPECT_EQ(editedText(c.typed, c.previous, c.max), c.expected) << c.typed;
}

TEST(GuildFormRules, PowerFromText) {
  const struct {
    const char* text;
    int power;
  } cases[] = {
    { "123456789012", 12345678 },  // twelve digits keep the first eight
    { "1234567", 1234567 },
    { "99999999", 99999999 },
    { "0", 0 },
    { "", 0 },
    { "12ab", 12 },
  };
  for (const auto& c : cases) EXPECT_EQ(GuildFormRules::powerFromText(c.text), c.power) << c.text;
}

TEST(GuildFormRules, PolicyTables) {
  const std::vector<std::string> expected = { "未設定", "初心者歓迎", "まったり", "上位目標", "無言OK" };
  EXPECT_EQ(GuildFormRules::policyNames(), expected);
  // The search list's cells read "未設定" for anything outside 2 to 5.
  for (int type : { 0, 1, 6, -1 }) EXPECT_EQ(GuildFormRules::policyName(type), "未設定") << type;
  EXPECT_EQ(GuildFormRules::policyName(5), "無言OK");

  const auto& policies = GuildFormRules::searchPolicyChoices();
  const int policyValues[] = { -1, 1, 2, 3, 4, 5 };
  ASSERT_EQ(policies.size(), 6u);
  EXPECT_STREQ(policies[0].text, "指定なし");
  for (int row = 0; row < 6; ++row) EXPECT_EQ(GuildFormRules::choiceValue(policies, row), policyValues[row]);

  const auto& approvals = GuildFormRules::searchAutoApproveChoices();
  EXPECT_EQ(GuildFormRules::choiceTexts(approvals), (std::vector<std::string> { "指定なし", "自動承認", "承認必要" }));
  EXPECT_EQ(GuildFormRules::choiceValue(approvals, 1), 1);
  EXPECT_EQ(GuildFormRules::choiceValue(approvals, 2), 0);
  EXPECT_EQ(GuildFormRules::choiceValue(approvals, 3), -1);
}

TEST(GuildFormRules, SearchNeedsOneCondition) {
  EXPECT_FALSE(GuildFormRules::searchHasCondition("", 0, 0, 0));
  EXPECT_TRUE(GuildFormRules::searchHasCondition("a", 0, 0, 0));
  EXPECT_TRUE(GuildFormRules::searchHasCondition("", 1, 0, 0));
  EXPECT_TRUE(GuildFormRules::searchHasCondition("", 0, 2, 0));
  EXPECT_TRUE(GuildFormRules::searchHasCondition("", 0, 0, 1));
}

TEST(GuildFormRules, CreateSummaryNamesTheReturnedRecord) {
  IGuild guild {};
  std::strcpy(guild.name, "魔法研究会");
  std::strcpy(guild.comment, "よろしく");
  guild.policyType = 3;
  guild.autoApproveFlg = 1;
  EXPECT_EQ(GuildFormRules::createSummaryText(guild), "魔法研究会\nまったり\n \nよろしく\n \n自動承認 ON");
  guild.autoApproveFlg = 0;
  EXPECT_EQ(GuildFormRules::createSummaryText(guild), "魔法研究会\nまったり\n \nよろしく\n \n自動承認 OFF");
}

}  // namespace
