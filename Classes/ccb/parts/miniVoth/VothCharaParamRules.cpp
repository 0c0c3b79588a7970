// @file The mini characters' numbers as the room's parts show them.
#include "Classes/ccb/parts/miniVoth/VothCharaParamRules.h"

#include <cstdio>
#include <vector>

#include "Classes/ccb/parts/miniVoth/common/MiniVothSkillItemCalculator.h"
#include "Classes/core/Util.h"

// Turns a mini character's raw figures into what the room's parts draw: gauge limits, label
// strings and list positions. The functions hold no state and work from their arguments, so they
// can be called in whatever order a screen needs. A next-level figure of 0 stands for the top
// level, where the gauge is filled as 1 of 1 instead of 0 of 0.
VothCharaParamRules::ExpView VothCharaParamRules::expView(int nextLevelExp, int currentExp) {
  ExpView view;
  if (nextLevelExp == 0) {
    view.text = kMaxExpText;
    view.maximum = 1;
    view.value = 1;
    return view;
  }
  char text[128];
  std::snprintf(text, sizeof text, "%d / %d", currentExp, nextLevelExp);
  view.text = text;
  view.maximum = nextLevelExp;
  view.value = currentExp;
  return view;
}

Data::TVothParameter VothCharaParamRules::shownParameter(const Data::TVothCharaInfo& chara, int deckNo,
                                                         const Data::TVothDeckInfo* deck) {
  // The null test has to come before the dereference below; a deck number without its entry falls
  // back to the character's own points.
  if (deckNo == kNotInDeck || !deck) return MiniVothSkillItemCalculator::ownParam(chara);
  return MiniVothSkillItemCalculator().calc(*deck);
}

std::string VothCharaParamRules::nameText(const std::string& masterName) {
  const std::vector<std::string> parts = Util::split(masterName, "ミニ");
  char text[128];
  // Only the second piece of the split is used; fewer than two pieces give the question marks.
  std::snprintf(text, sizeof text, "ミニ\n%s", parts.size() >= 2 ? parts[1].c_str() : "????");
  return text;
}

bool VothCharaParamRules::displayText(int displayType, const Data::TVothCharaInfo& chara, DisplayText* out) {
  if (!out) return false;
  const IUserMinivothCharacter& own = chara.iUserMinivothCharacter;
  // Type 0 ends in the default branch and leaves the output as it was.
  switch (displayType) {
    case 1: *out = { "総合", std::to_string(own.friendshipPoint + own.lovePoint + own.trustPoint) }; return true;
    case 2: *out = { "愛情", std::to_string(own.lovePoint) }; return true;
    case 3: *out = { "友情", std::to_string(own.friendshipPoint) }; return true;
    case 4: *out = { "信頼", std::to_string(own.trustPoint) }; return true;
    case 5: *out = { "仲良しLv", std::to_string(own.level) }; return true;
    default: return false;
  }
}

int VothCharaParamRules::thumbIndex(int row, int position, int count) {
  // Row 2, position 1 is index 9: shown when the count is 10, -1 when it is 9.
  const int index = kThumbsPerRow * row + position;
  return index < count ? index : -1;
}

std::string VothCharaParamRules::targetHeaderText(int count) { return "対象ミニキャラ：" + std::to_string(count) + "人"; }

std::string VothCharaParamRules::countText(int owned, int all) {
  char text[128];
  std::snprintf(text, sizeof text, "%d / %d", owned, all);
  return text;
}
