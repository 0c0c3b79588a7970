// @file What the PvP top and the season top show alike: the rank-down on a demotion, the reward
// popup of the top answer, the battle-point item popup, and the one-button messages of an item use.
#pragma once

#include <vector>

#include "Classes/Work/PvpRecords.h"

class CCBPartsContainerPvpSelectItemDelegate;
class CCBPartsPopupMasterDelegate;
class CCDictionary;
class CCNode;

class PvpTopPopups {
 public:
  static constexpr const char* kRankDownLayout = "CCBPartsPvPRankDown";
  static constexpr const char* kRankDownSound = "se_2048.mp3";

  // On "DEMOTION" (compared over at most 128 characters): the rank-down layout runs its default
  // timeline in the holder and its sound plays. False, nothing shown, otherwise.
  static bool showRankDown(const Work::PvpUser& user, CCNode* holder);
  // The two-button table popup "報酬獲得" of the rewards, on the running scene under the tag;
  // false, no popup, without rewards.
  static bool showRewardPopup(const std::vector<Work::PvpReward>& rewards, CCBPartsPopupMasterDelegate* delegate,
                              int tag);
  // The battle-point item popup on the running scene: under `shopTag` when no item is left (it
  // leads to the shop), else under `itemTag`.
  static void showBpItemPopup(CCBPartsPopupMasterDelegate* delegate, CCBPartsContainerPvpSelectItemDelegate* select,
                              int shopTag, int itemTag);
  // A one-button "閉じる" message on the running scene.
  static void showMessage(const char* text, CCBPartsPopupMasterDelegate* delegate, int tag);
  // An item use answered with an error: its "errorMessage".
  static void showErrorAnswer(CCDictionary* answer);
};
