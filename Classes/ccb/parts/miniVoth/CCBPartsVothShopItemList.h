// @file The mini shop and the character invitations: the listed articles in pages of ten, the buy and invite questions and the purchase through the shop work.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPagerDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopItemListDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopMiniCharaCellDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopMiniItemCellDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "data/work/MiniVothRecords.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCTableView.h"

class CCControlButton;
class CCLabelTTF;
class CCBPartsPopupItemBuyContainer;

namespace Work {
class ShopWork;
}  // namespace Work

// Read from "CCBPartsVothShopItemList". List type 1 sells mini items (shop type 9), 2 invites
// mini characters (shop type 8). A request-running flag ignores buy and invite taps while a
// purchase is out; a refused purchase clears it, a failed connection keeps it (the purchase may
// have been recorded, so the counts are not known). GL thread.
class CCBPartsVothShopItemList : public CCNode,
                                 public CCBSelectorResolver,
                                 public CCBMemberVariableAssigner,
                                 public CCBAnimationManagerDelegate,
                                 public CCBPartsVothShopMiniItemCellDelegate,
                                 public CCBPartsVothShopMiniCharaCellDelegate,
                                 public CCBPartsPopupMasterDelegate,
                                 public CCBPartsPagerDelegate,
                                 public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate,
                                 public CCTableViewDataSource,
                                 public CCTableViewDelegate,
                                 public Work::WorkResponseDelegate {
 public:
  enum eListType { kListItem = 1, kListCharacter = 2 };
  static constexpr const char* kLayout = "CCBPartsVothShopItemList";
  static constexpr int kCheckPopupTag = 10;
  // The check popup's count panel.
  static constexpr float kBuyPanelWidth = 270;
  static constexpr float kBuyPanelHeight = 183;
  static constexpr int kBuyPopupTag = 11;
  static constexpr int kInvitePopupTag = 12;
  static constexpr int kCharactersPopupTag = 13;
  static constexpr int kHelpPopupTag = 9988;
  // The purchase answer whose goods went to the present box: "受け取る" opens the box.
  static constexpr int kPresentPopupTag = 14;
  static constexpr int kShopHelpKind = 393;
  static constexpr int kInviteHelpKind = 394;
  static constexpr int kItemSortCount = 12;
  static constexpr int kCharacterSortCount = 11;
  static constexpr int kCellTag = 10;
  static constexpr int kPagerTag = 20;
  static constexpr float kTableWidth = 320.0f;
  static constexpr float kTableHeight = 335.0f;
  static constexpr float kPagerRowHeight = 30.0f;
  static constexpr float kTallScreenExtra = 64.0f;
  static constexpr const char* kItemTitle = "ミニショップ";
  static constexpr const char* kCharacterTitle = "ミニキャラ招待";
  static constexpr const char* kBuyButton = "購入する";
  static constexpr const char* kCancelButton = "キャンセル";
  static constexpr const char* kDecideButton = "決定";
  static constexpr const char* kYesButton = "はい";
  static constexpr const char* kCloseButton = "閉じる";
  static constexpr const char* kReceiveButton = "受け取る";
  static constexpr const char* kBoughtText = "購入完了しました！";
  static constexpr const char* kBoughtToBoxText = "購入完了しました！\nプレゼントへ送られました。";
  static constexpr const char* kConnectionErrorText = "通信エラーです。";
  static constexpr const char* kCharactersButton = "ミニアクション\n対象生徒";
  static constexpr const char* kHelpTitle = "ヘルプ";

  static CCBPartsVothShopItemList* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothShopItemList* createFromCCB();

  CCBPartsVothShopItemList();
  ~CCBPartsVothShopItemList() override;

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Not owned.
  void setDelegate(CCBPartsVothShopItemListDelegate* delegate) { m_delegate = delegate; }
  // Runs the timeline "out"; the list leaves its parent when it ends.
  void playOutAnime();
  void completedAnimationSequenceNamed(const char* name) override;
  // Switches to `type` and rebuilds the articles; any other type is logged and changes nothing.
  void updateList(int type);
  // CCBPartsPagerDelegate: a different page is stored and the table reloads.
  void pagerPageChanged(CCNode* pager, int page) override;
  // CCBPartsScrollPickerDelegate: a different sort index sorts and reloads.
  void pickerClose(CCString* value, int index) override;
  // CCTableViewDataSource
  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  // CCTableViewDelegate
  void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) override {}
  void scrollViewDidScroll(CCScrollView* /*view*/) override {}
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}

  // Layout controls: "pressedSort:" opens the sort picker in the room scene (nothing elsewhere),
  // "shopHelpClicked:" and "inviteHelpClicked:" the help pages.
  void pressedSort(CCObject* sender, CCControlEvent event);
  void shopHelpClicked(CCObject* sender, CCControlEvent event);
  void inviteHelpClicked(CCObject* sender, CCControlEvent event);
  // CCBPartsVothShopMiniItemCellDelegate
  void pressedBuyButton(int shopArticleId, int minivothItemId) override;
  // CCBPartsVothShopMiniCharaCellDelegate
  void pressedInviteButton(int shopArticleId, int minivothCharacterId) override;
  // CCBPartsPopupMasterDelegate
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  // The check popup's third button opens the item's characters; closing them reopens the check.
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  // Work::WorkResponseDelegate
  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  void ApiConnectRetryError() override;

  int getListType() const { return m_listType; }
  int getCurrentPage() const { return m_currentPage; }
  int getPageCount() const { return m_pageCount; }
  // Table rows of the current page: its articles plus the pager row, none for an empty list.
  int getRowCount() const;
  bool isRequestRunning() const { return m_requestRunning; }
  const std::vector<Data::TVothShopItemInfo>& getItemEntries() const { return m_items; }
  const std::vector<Data::TVothShopCharacterInfo>& getCharacterEntries() const { return m_characters; }
  int getSortIndex() const { return m_sortIndex; }
  CCLabelTTF* getTitleLabel() const { return m_labelTitle.get(); }
  CCLabelTTF* getSortLabel() const { return m_labelSort.get(); }
  CCLabelTTF* getMedalLabel() const { return m_labelMedal.get(); }
  CCNode* getNoCharaLabel() const { return m_labelNoChara.get(); }
  CCControlButton* getHelpButton() const { return m_btnShopHelp.get(); }
  CCTableView* getTable() const { return m_table.get(); }

 private:
  int listSize() const;
  void createArticleList(int shopType);
  std::string sortTitle() const;
  bool isPagerRow(unsigned int idx) const;
  void sortList();
  void layoutTable();
  void reloadTable();
  void fillArticleRow(CCTableViewCell* row, int index);
  void fillPagerRow(CCTableViewCell* row);
  void openCheck();
  CCBPartsPopupItemBuyContainer* createBuyPanel(float* oldHeight) const;
  void openBuyQuestion();
  void openCharacters();
  void openHelp(int kind);
  void sendPurchase(int shopType, int count);
  void endWithError(const char* text);

  int m_listType { kListItem };
  std::vector<Data::TVothShopItemInfo> m_items;
  std::vector<Data::TVothShopCharacterInfo> m_characters;
  int m_sortIndex { 0 };
  int m_currentPage { 1 };
  int m_pageCount { 1 };
  int m_shopArticleId { 0 };
  int m_itemId { 0 };
  int m_buyCount { 1 };
  MMinivothCharacter m_character {};
  bool m_requestRunning { false };
  std::unique_ptr<Work::ShopWork> m_shopWork;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root
  CCBPartsVothShopItemListDelegate* m_delegate { nullptr };

  engine::RetainPtr<CCTableView> m_table;
  engine::RetainPtr<CCNode> m_nodeTable;
  engine::RetainPtr<CCNode> m_nodeHeader;
  engine::RetainPtr<CCNode> m_nodeCondition;
  engine::RetainPtr<CCNode> m_nodeNavi;
  engine::RetainPtr<CCNode> m_nodeMedal;
  engine::RetainPtr<CCLabelTTF> m_labelTitle;
  engine::RetainPtr<CCLabelTTF> m_labelMedal;
  engine::RetainPtr<CCLabelTTF> m_labelSort;
  engine::RetainPtr<CCLabelTTF> m_labelNoChara;
  engine::RetainPtr<CCControlButton> m_btnShopHelp;
  engine::RetainPtr<CCControlButton> m_btnTapGuard;
  engine::RetainPtr<CCControlButton> m_btnSort;
};

class CCBPartsVothShopItemListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothShopItemListBuilderLoader, CCBPartsVothShopItemList,
                                                   CCNodeLoader> {};
