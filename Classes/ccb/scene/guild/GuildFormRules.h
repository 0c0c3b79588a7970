// @file The guild forms' decisions that need no scene: the typed name and comment, the typed
// power minimum, the policy and auto-approval tables and the creation summary.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/GuildRecords.h"

namespace GuildFormRules {

constexpr int kNameMaxCharacters = 11;
constexpr int kCommentMaxCharacters = 20;
constexpr int kPowerMax = 99999999;
// The comment a new guild's form shows until the player types one.
constexpr const char* kDefaultComment = "よろしくおねがいします";

// The label text after editing: leading ASCII spaces removed; an empty result keeps `previous`;
// otherwise at most `maxCharacters` UTF-8 characters (a leading byte-order mark skipped).
std::string editedText(const std::string& typed, const std::string& previous, int maxCharacters);

// The power box's number: the first 8 characters when longer than 7, read with atoi, at most
// 99999999.
int powerFromText(const std::string& text);

// A row of a picker and the value it sends.
struct Choice {
  const char* text;
  int value;
};

// The five policy names of the creation and settings pickers; row i sends policy type i + 1.
const std::vector<std::string>& policyNames();
// The policy name of a type 1 to 5; "未設定" for any other value.
std::string policyName(int policyType);

// The search form's policy rows ("指定なし" first, sending -1) and auto-approval rows.
const std::vector<Choice>& searchPolicyChoices();
const std::vector<Choice>& searchAutoApproveChoices();
// The texts of a choice table, for the picker.
std::vector<std::string> choiceTexts(const std::vector<Choice>& choices);
// The value of a row; -1 ("any") for a row outside the table.
int choiceValue(const std::vector<Choice>& choices, int row);

// The search form asks for at least one condition.
bool searchHasCondition(const std::string& name, int policyRow, int autoApproveRow, int power);

// The creation popup's lower text: name, policy name, comment and the auto-approval state of
// the returned record.
std::string createSummaryText(const IGuild& guild);
// "自動承認 ON" for a flag of 1, else "自動承認 OFF".
const char* autoApproveText(int autoApproveFlg);

}  // namespace GuildFormRules
