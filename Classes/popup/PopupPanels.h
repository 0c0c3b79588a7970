// @file The popups and content panels that later features build, looked up by kind: a feature
// registers how its panel is made, and the popup factories ask for it here.
#pragma once

#include <functional>
#include <string>

class CCBPartsCellQuestStoryLogDeleagate;
class CCBPartsContainerPvpSelectItemDelegate;
class CCBPartsPopupGreetContainerDelegate;
class CCBPartsPopupGreetingListDelegate;
class CCBPartsPopupGvgGuildSupportDelegate;
class CCBPartsPopupMaster;
class CCBPartsPopupMasterDelegate;
class CCBPartsPopupPaymentProductListDelegate;
class CCBPartsPopupRaidCampaignsListDelegate;
class CCBPartsPopupRaidSubjugationHistoryListDelegate;
class CCDictionary;
class CCNode;

namespace Work {
struct Mission;
}

// What a factory hands the maker of a panel; each kind reads the fields its panel takes.
struct PopupPanelArgs {
  // The popup layout the factory chose (kinds that are popups of their own).
  const char* layout { nullptr };
  // The popup a content panel goes into.
  CCBPartsPopupMaster* popup { nullptr };
  CCBPartsPopupMasterDelegate* popupDelegate { nullptr };
  CCBPartsPopupGreetingListDelegate* greetingListDelegate { nullptr };
  CCBPartsPopupGreetContainerDelegate* greetContainerDelegate { nullptr };
  CCBPartsPopupPaymentProductListDelegate* paymentProductListDelegate { nullptr };
  CCBPartsPopupRaidCampaignsListDelegate* raidCampaignsListDelegate { nullptr };
  CCBPartsPopupRaidSubjugationHistoryListDelegate* raidSubjugationHistoryListDelegate { nullptr };
  CCBPartsPopupGvgGuildSupportDelegate* gvgGuildSupportDelegate { nullptr };
  CCBPartsContainerPvpSelectItemDelegate* pvpSelectItemDelegate { nullptr };
  CCBPartsCellQuestStoryLogDeleagate* storyLogDelegate { nullptr };
  // A panel made before, to be filled again (a reused row's part), or null for a new one.
  CCNode* reuse { nullptr };
  CCDictionary* data { nullptr };
  const Work::Mission* mission { nullptr };
  // A boss battle id, a guild type, a popup tag, a mission kind or id, as the kind says.
  int value { 0 };
  int value2 { 0 };
  bool flag { false };
  bool flag2 { false };
};

class PopupPanels {
 public:
  // Kinds are the class names of the panels.
  static constexpr const char* kGreetingList = "CCBPartsPopupGreetingList";
  static constexpr const char* kGreetContainer = "CCBPartsPopupGreetContainer";
  static constexpr const char* kPaymentProductList = "CCBPartsPopupPaymentProductList";
  static constexpr const char* kRaidCampaignsList = "CCBPartsPopupRaidCampaignsList";
  static constexpr const char* kRaidSubjugationHistoryList = "CCBPartsPopupRaidSubjugationHistoryList";
  static constexpr const char* kGvgGuildSupport = "CCBPartsPopupGvgGuildSupport";
  static constexpr const char* kAccountShiftNaviController = "CCBPartsAccountShiftNaviController";
  static constexpr const char* kPvpSelectItem = "CCBPartsContainerPvpSelectItem";
  static constexpr const char* kMissionContainer = "CCBPartsPopupMissionContainer";
  static constexpr const char* kSchoolmapMissionClear = "CCBPartsSchoolmapMissionClear";
  static constexpr const char* kQuestStoryLogCell = "CCBPartsCellQuestStoryLog";

  // Makes the panel (an autoreleased node, or null when it cannot be made).
  using Maker = std::function<CCNode*(const PopupPanelArgs& args)>;

  // Replaces the maker of a kind (an empty maker removes it).
  static void add(const std::string& kind, Maker maker);
  static bool has(const std::string& kind);
  // The kind's panel; null with one logged error line when no feature has registered the kind.
  static CCNode* make(const std::string& kind, const PopupPanelArgs& args);
  // Every kind removed (tests).
  static void clear();
};
