// @file The item setting of one deck character: one main item and up to ten sub items with the character's status, the choice list, the recommendation fill and the deck item save.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/MiniVothWorkDelegate.h"
#include "Classes/ccb/parts/button/CCBPartsTwoButtons.h"
#include "Classes/ccb/parts/button/CCBPartsTwoButtonsDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabsDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemCellDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemListDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemSettingDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "data/user/IUserMinivothItem.h"
#include "data/work/MiniVothRecords.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsPopupMaster;
class CCBPartsVothCharaStatus;
class CCBPartsVothItemCell;
class CCBPartsVothItemList;
class CCBPartsVothItemSubNode;

namespace Work {
class MiniVothWork;
}  // namespace Work

// Read from "CCBPartsVothItemSetting" (timelines "Default Timeline", "In", "Out"; the part
// removes itself when "Out" ends). Tab 2100 shows the main item cell, 2101 the sub page. The
// edited lists are saved only through "保存する"; "キャンセル" reloads them from the deck. Its
// popups go on the running scene; the save goes through the part's own work. GL thread.
class CCBPartsVothItemSetting : public CCNode,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public CCBAnimationManagerDelegate,
                                public CCBPartsTwoTabsDelegate,
                                public CCBPartsTwoButtonsDelegate,
                                public CCBPartsVothItemCellDelegate,
                                public CCBPartsVothItemListDelegate,
                                public CCBPartsPopupMasterDelegate,
                                public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate,
                                public Work::MiniVothWorkDelegate {
 public:
  using Items = std::vector<IUserMinivothItem>;
  static constexpr const char* kLayout = "CCBPartsVothItemSetting";
  static constexpr const char* kMainNodeLayout = "CCBPartsVothItemMainNode";
  static constexpr int kTabMain = CCBPartsTwoTabs::kTabFirst;
  static constexpr int kTabSub = CCBPartsTwoTabs::kTabSecond;
  static constexpr int kItemListTag = 1000;
  enum ePopupTag {
    kPopupSaved = 2000,
    kPopupSlot = 2001,
    kPopupCharacters = 2002,
    kPopupNoItems = 2003,
  };
  enum eTimeline { kTimelineDefault = 0, kTimelineIn = 1, kTimelineOut = 2 };
  static constexpr float kTallScreenShift = 32.0f;
  static constexpr const char* kNoItemsText = "選択可能なアイテムがありません";
  static constexpr const char* kSavedText = "保存しました";
  static constexpr const char* kCharactersPicture = "ui_minivoth_popup_btn_text_001.png";

  CCBPartsVothItemSetting();
  ~CCBPartsVothItemSetting() override;
  static CCBPartsVothItemSetting* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothItemSetting* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Not owned.
  void setDelegate(CCBPartsVothItemSettingDelegate* delegate) { m_delegate = delegate; }
  // Stores the character, loads its deck's lists and shows them with the status.
  void setVothCharaId(int minivothCharacterId);
  // The character's deck row, its main (frame 1) and sub (frame 2) lists, shown on both tabs.
  void initItemList();
  // 0 "Default Timeline", 1 "In", 2 "Out".
  void playAnimation(int timeline);

  // Opens the choice list of the owned items (not while it is open); with none, the popup.
  void openItemList();
  // Removes the choice list; the buttons follow the changed test.
  void closeItemList();
  bool isItemListOpen() const { return m_itemListOpen; }
  // The edited lists differ from the deck's stored lists.
  bool isChanged() const;

  // CCBPartsTwoTabsDelegate
  void tabClicked(CCBPartsTwoTabs::ETabType tab) override;
  // CCBPartsVothItemCellDelegate: a slot of either tab, and the sub page's deck menu.
  void pressedVothItemThumb(CCBPartsVothItemThumb* thumb) override;
  void pressedDeckMenu() override;
  // CCBPartsScrollPickerDelegate: a recommendation row.
  void pickerClose(CCString* value, int index) override;
  // CCBPartsVothItemListDelegate
  void choicedItem(const std::string& userMinivothItemId) override;
  // CCBPartsTwoButtonsDelegate: 301 cancel, 302 save.
  void buttonClicked(CCBPartsTwoButtons::ETwoButtonType type) override;
  // CCBPartsPopupMasterDelegate: the slot popup's four buttons and the single "閉じる".
  void pressedPopupPos1Button(CCBPartsPopupMaster* popup) override;
  void pressedPopupPos2Button(CCBPartsPopupMaster* popup) override;
  void pressedPopupPos3Button(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  // Work::MiniVothWorkDelegate
  void callbackApiDeckItemEdit(int deckNo) override;
  void callbackApiError(int code, std::string message) override;

  int getMinivothCharacterId() const { return m_minivothCharacterId; }
  int getDeckNo() const { return m_deckNo; }
  int getCurrentTab() const { return m_currentTab; }
  int getRecommendation() const { return m_recommendation; }
  const std::string& getCurrentItem() const { return m_currentItem; }
  const Items& getMainList() const { return m_main; }
  const Items& getSubList() const { return m_sub; }
  CCBPartsVothItemCell* getMainCell() const { return m_mainCell.get(); }
  CCBPartsVothItemSubNode* getSubNode() const { return m_subNode.get(); }
  CCBPartsVothItemList* getItemList() const;
  CCBPartsVothCharaStatus* getStatus() const { return m_status.get(); }
  CCBPartsTwoTabs* getTabs() const { return m_tabs.get(); }
  CCNode* getUpNode() const { return m_nodeUp.get(); }
  CCNode* getTabContainer() const { return m_tabContainer.get(); }
  CCBPartsTwoButtons* getTwoButtons() const { return m_twoButtons.get(); }
  Work::MiniVothWork& getWork() { return *m_work; }

 private:
  void loadStoredLists();
  void restoreStoredLists();
  void showTab();
  void showMainCell();
  void showSubPage();
  void refreshLists();
  void refreshStatus();
  void updateButtons();
  void setButtonsEnabled(bool enabled);
  std::vector<Data::TVothItemInfo> availableList() const;
  void openSlotPopup();
  void removeCurrentItem();
  void chooseMain(const IUserMinivothItem& row);
  void chooseSub(const IUserMinivothItem& row);
  void reloadItemList();
  void applyRecommendation(int row);
  void reportCostume();

  int m_minivothCharacterId { 0 };
  int m_deckNo { 0 };
  Items m_main;
  Items m_sub;
  Items m_storedMain;
  Items m_storedSub;
  // The stored lists as they were when the save was sent, for the newly worn costumes.
  Items m_savedFromMain;
  Items m_savedFromSub;
  int m_currentTab { kTabMain };
  std::string m_currentItem;
  int m_recommendation { 0 };
  bool m_itemListOpen { false };
  bool m_entered { false };
  std::unique_ptr<Work::MiniVothWork> m_work;
  CCBPartsVothItemSettingDelegate* m_delegate { nullptr };
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root

  engine::RetainPtr<CCNode> m_nodeUp;
  engine::RetainPtr<CCBPartsVothCharaStatus> m_status;
  engine::RetainPtr<CCBPartsTwoTabs> m_tabs;
  engine::RetainPtr<CCNode> m_tabContainer;
  engine::RetainPtr<CCBPartsTwoButtons> m_twoButtons;
  engine::RetainPtr<CCNode> m_innerHeader;
  engine::RetainPtr<CCBPartsVothItemCell> m_mainCell;
  engine::RetainPtr<CCBPartsVothItemSubNode> m_subNode;
};

class CCBPartsVothItemSettingBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothItemSettingBuilderLoader, CCBPartsVothItemSetting,
                                                   CCNodeLoader> {};
