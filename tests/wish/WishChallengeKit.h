// @file The create-challenge parts' fixture: challenges with their materials and stocks in the
// master data, and the cell and selector layouts (cell 198 x 185, count buttons tagged 100 and
// 101; selector buttons 1, 2, 100 and 101).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/core/GameDataRecords.h"
#include "engine/base/ccTypes.h"
#include "tests/wish/WishPartsKit.h"

class CCNode;
class CCLabelTTF;

namespace wishtest {

// Where the fixture layouts put the buttons (in the part's own space; the parts stand at 0, 0).
constexpr float kDownX = 40;
constexpr float kUpX = 160;
constexpr float kCountButtonY = 30;
constexpr float kPanelButtonY = 500;
constexpr float kLeftArrowX = 20;
constexpr float kRightArrowX = 300;
constexpr float kResetX = 100;
constexpr float kCreateX = 220;
constexpr float kTabY = 440;
constexpr float kTabCentreX = 160;

class WishChallengeTest : public WishPartsTest {
 protected:
  void SetUp() override;

  // A challenge of the group with its materials (item id, need); the items 501 to 503 have
  // consume-item rows named "素材<id>" with a picture "item_<id>.png".
  static void challenge(int challengeId, int groupId, const std::vector<std::pair<int, int>>& materials,
                        int point = 10, int rarity = 1);
  static void group(int groupId, const std::string& imagePath);
  static Data::TWishChallengeParameter parameter(int challengeId);
  static std::string text(CCLabelTTF* label);
  static bool sameColor(const ccColor3B& a, const ccColor3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
  // The part's x in the scene after its actions ran.
  static float x(CCNode* node);
};

}  // namespace wishtest
