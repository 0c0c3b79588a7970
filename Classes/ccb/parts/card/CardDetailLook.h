// @file The looks the card detail pages share: text colours, label texts and placement, the
// card's heading (attribute mark, rarity, name), the double-skill mark and the lock image.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/UserCard.h"

#include "data/master/card/MCardSupportSkill.h"
#include "data/work/CompleteCardData.h"
#include "engine/base/ccTypes.h"

class CCLabelTTF;
class CCNode;
class CCSprite;

class CardDetailLook {
 public:
  static constexpr ccColor3B kDarkText { 41, 38, 31 };
  static constexpr ccColor3B kGreyText { 124, 124, 124 };
  static constexpr const char* kLockedImage = "ui_common_btn_card_lock_002.png";
  static constexpr const char* kFreeImage = "ui_common_btn_card_lock_001.png";
  static constexpr const char* kDoubleSkillActiveImage = "ui_common_icon_wskill_active_01.png";
  static constexpr int kAwakenedStep = 1;
  static constexpr int kBranchCardType = 2;

  // Each does nothing for a null label or node.
  static void setText(CCLabelTTF* label, const std::string& text);
  static void setText(CCLabelTTF* label, const std::string& text, const ccColor3B& colour);
  static void setVisible(CCNode* node, bool visible);
  static void setColour(CCLabelTTF* label, const ccColor3B& colour);
  // "(+n)" beside `anchor` (x + width / 2 + 10, same y), shown only when `bonus` is above 0.
  static void showBonus(CCLabelTTF* label, CCLabelTTF* anchor, int bonus);
  // Places `label` at x + width / 2 + `gap` of `anchor`, on its y.
  static void placeBeside(CCNode* label, CCLabelTTF* anchor, float gap);

  // The attribute mark (hidden when its picture is missing), the rarity text in its colour and
  // the name of the stage.
  static void showHeading(const Data::CompleteCardData& card, CCSprite* attributeIcon, CCLabelTTF* rarity,
                          CCLabelTTF* name);
  // Whether the card shows the double-skill mark: a branch card at stage 0 when a branch form
  // has a second effect, any other card when its awakened stage's skill has one, and any card
  // with a raised second effect. A missing awakened row logs `missingText` with the card id.
  static bool hasDoubleSkill(const Data::CompleteCardData& card, const char* missingText);
  // The mark shown or hidden by `hasDoubleSkill`, with the active picture at the awakened stage.
  static void showDoubleSkill(CCSprite* mark, const Data::CompleteCardData& card, const char* missingText);
  // The lock picture of the state (when the picture exists), the state kept as the sprite's tag.
  static void showProtect(CCSprite* sprite, int protect);
  // The lock flag the protection answer gives the card; 0 when the answer does not name it.
  static int answeredProtectFlag(const std::vector<Work::UserCard>& cards, const char* userCardId);
  static bool isProtect(CCSprite* sprite) { return sprite && isTagProtect(sprite); }
  // The picture on the sprite, when both are given.
  static void showLookedUpBackground(CCSprite* sprite, const char* image);
  // The support skill's effect names: the first (the card's raised effect before the skill's
  // own; a missing row logs `missing` with its id), and, when `secondLine` and there is a second
  // effect, its name on a line of its own.
  static std::string supportEffectText(const IUserCard& card, const MCardSupportSkill& skill, bool secondLine,
                                       const char* missing);
  // The rate key of the converge count: a counter support skill has its own.
  static std::string supportRateKey(int supportSkillEffect1Id, int convergeCount);
  // The growth to the next level in percent: 100 at the maximum level, else the experience
  // into the present level (every level takes 100).
  static int growthPercent(int level, int maxLevel, int totalExp);

 private:
  static bool isTagProtect(CCSprite* sprite);
};
