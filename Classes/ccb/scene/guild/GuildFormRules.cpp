// @file The guild forms' decisions that need no scene.
#include "Classes/ccb/scene/guild/GuildFormRules.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/core/Util.h"
#include "Classes/ccb/scene/guild/GuildTopRules.h"

namespace GuildFormRules {

namespace {
// Cleans up typed form input and translates between picker rows, the values sent and the texts
// shown. The functions keep no state apart from constant tables, which are built on first use and
// returned by reference, so they can be called in any order. Policy names all come from
// GuildTopRules::policyText.
constexpr size_t kPowerMaxDigits = 8;
}

std::string editedText(const std::string& typed, const std::string& previous, int maxCharacters) {
  // Only the ASCII space counts here, so a full-width space at the start is kept as text.
  const size_t first = typed.find_first_not_of(' ');
  if (first == std::string::npos) return previous;
  const std::string text = typed.substr(first);
  if (Util::wlen(text.c_str()) <= maxCharacters) return text;
  // The limit is in characters but substr cuts bytes. Converting first keeps a multi-byte
  // character whole: 12 kana with a limit of 11 leave 33 bytes.
  return text.substr(0, static_cast<size_t>(Util::wlentobyte(text.c_str(), maxCharacters)));
}

int powerFromText(const std::string& text) {
  // Cutting before atoi keeps the number within int: "123456789" becomes 12345678. Text that does
  // not start with a number gives 0.
  const std::string cut = text.size() > kPowerMaxDigits - 1 ? text.substr(0, kPowerMaxDigits) : text;
  return std::min(std::atoi(cut.c_str()), kPowerMax);
}

const std::vector<std::string>& policyNames() {
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> names;
    for (int type = 1; type <= 5; ++type) names.emplace_back(GuildTopRules::policyText(type));
    return names;
  }();
  return kNames;
}

std::string policyName(int policyType) {
  if (policyType < 2 || policyType > 5) return GuildTopRules::policyText(1);
  return GuildTopRules::policyText(policyType);
}

const std::vector<Choice>& searchPolicyChoices() {
  // The first row sends -1, and from row 1 on the value equals the row.
  static const std::vector<Choice> kChoices = {
    { "指定なし", -1 }, { "未設定", 1 }, { "初心者歓迎", 2 }, { "まったり", 3 }, { "上位目標", 4 }, { "無言OK", 5 },
  };
  return kChoices;
}

const std::vector<Choice>& searchAutoApproveChoices() {
  // Here row and value differ: row 2 sends 0, so a row has to go through choiceValue before it is
  // sent.
  static const std::vector<Choice> kChoices = { { "指定なし", -1 }, { "自動承認", 1 }, { "承認必要", 0 } };
  return kChoices;
}

std::vector<std::string> choiceTexts(const std::vector<Choice>& choices) {
  std::vector<std::string> texts;
  for (const Choice& choice : choices) texts.emplace_back(choice.text);
  return texts;
}

int choiceValue(const std::vector<Choice>& choices, int row) {
  if (row < 0 || row >= static_cast<int>(choices.size())) return -1;
  return choices[static_cast<size_t>(row)].value;
}

bool searchHasCondition(const std::string& name, int policyRow, int autoApproveRow, int power) {
  // Tests rows, not values, which works because row 0 is "指定なし" in both tables.
  return !name.empty() || policyRow != 0 || autoApproveRow != 0 || power != 0;
}

const char* autoApproveText(int autoApproveFlg) { return autoApproveFlg == 1 ? "自動承認 ON" : "自動承認 OFF"; }

std::string createSummaryText(const IGuild& guild) {
  return std::string(guild.name) + "\n" + GuildTopRules::policyText(guild.policyType) + "\n \n" + guild.comment +
         "\n \n" + autoApproveText(guild.autoApproveFlg);
}

}  // namespace GuildFormRules
