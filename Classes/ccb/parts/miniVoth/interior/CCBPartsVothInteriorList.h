// @file The interior shop and the owned interiors: category bar, paged grid, preview with the detail panel, trial, purchase with mini coins and placing a stored copy.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/MiniVothDownloadWorkDelegate.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCategoryListDelegate.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCellListDelegate.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorListDelegate.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorSelectDetailDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "data/local/OShopArticleLog.h"
#include "data/work/MiniVothRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Hosts a category bar, a paged grid and a detail panel in one node and implements their delegate
// interfaces, along with those of the popups, the shop work and the download work, so presses and
// replies arrive as overrides here. The kind passed to setList separates shop entries from owned
// interiors, and m_detailMode tells the grid from the detail. The menu creates the list with
// createFromCCB, sets the delegate and attaches the node, then calls setList before
// setInteriorCellMode, which depends on the current category.
class CCBPartsVothInteriorCategoryList;
class CCBPartsVothInteriorCell;
class CCBPartsVothInteriorCellList;
class CCBPartsVothInteriorSelectDetail;
class CCLabelTTF;

namespace Work {
class MiniVothDownloadWork;
class ShopWork;
}  // namespace Work

// Read from "CCBPartsVothInteriorList". Kind 0 lists the interior shop (shop type 10), kind 1
// the player's interiors. The purchase goes through the shop work, which shows the loading
// indicator itself; a missing interior resource is fetched first. GL thread.
class CCBPartsVothInteriorList : public CCNode,
                                 public CCBSelectorResolver,
                                 public CCBMemberVariableAssigner,
                                 public CCBPartsVothInteriorCategoryListDelegate,
                                 public CCBPartsVothInteriorCellListDelegate,
                                 public CCBPartsVothInteriorSelectDetailDelegate,
                                 public CCBPartsPopupMasterDelegate,
                                 public Work::WorkResponseDelegate,
                                 public Work::MiniVothDownloadWorkDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsVothInteriorList";
  // Same number as kBuyPopupTag, but the two are independent: this one is a shop type, the other a
  // popup tag. Changing one must not change the other.
  static constexpr int kShopType = 10;
  static constexpr int kBuyPopupTag = 10;
  // Must stay different from kBuyPopupTag, because the popup callbacks receive just the popup and
  // have no other argument to tell a question from a result.
  static constexpr int kResultPopupTag = 431312;
  static constexpr int kErrorSceneId = 30000;
  // Same values as the ratio and shift in the menu that hosts this list.
  static constexpr float kTallScreenRatio = 1.7f;
  static constexpr float kTallScreenShift = 32.0f;
  static constexpr const char* kSe = "se_1000.mp3";
  static constexpr const char* kShopTitle = "インテリアショップ";
  static constexpr const char* kHaveTitle = "所持インテリア";
  static constexpr const char* kBuyButton = "購入する";
  static constexpr const char* kCancelButton = "キャンセル";
  static constexpr const char* kCloseButton = "閉じる";
  static constexpr const char* kBoughtText = "購入完了しました。";
  static constexpr const char* kShortCoinTop = "ミニコインが不足しています。";
  static constexpr const char* kShortCoinBottom = "ミニコインは対抗戦メダル交換所から\n交換できるよ！";
  static constexpr const char* kConnectionErrorText = "通信エラーです。";
  // Takes one C string, the layout name without its extension. The gap after ".ccbi" is a
  // full-width space and belongs to the message.
  static constexpr const char* kMissingLayoutFormat = "%s.ccbi　がありません。";

  static CCBPartsVothInteriorList* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothInteriorList* createFromCCB();

  // Constructor and destructor are defined out of line because the two unique_ptr members point to
  // works that are only forward declared here; deleting them needs the complete types.
  CCBPartsVothInteriorList();
  ~CCBPartsVothInteriorList() override;

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // Both selector resolvers return null, so the layout of the list cannot bind a button to this
  // class directly. Presses come in through the delegate overrides instead.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void update(float delta) override;

  // Kept as a raw pointer and not retained. The menu passes null before it drops the list, so a
  // list still held elsewhere cannot call a menu that has moved on.
  void setDelegate(CCBPartsVothInteriorListDelegate* delegate) { m_delegate = delegate; }
  // `selection`: the interior id the grid scrolls to (0 none).
  void setList(int kind, int category, int selection);
  // `selection` is an interior id, as in setList, not a cell index or a shop article id.
  void updateInteriorList(int selection);
  // Opens the detail of the interior in the current category, as if its cell had been chosen.
  void setInteriorCellMode(int minivothInteriorId);
  // Takes the shop article id, not the interior id. The menu passes `afterTrial` true when the
  // hand-over record says the player has come back from a trial and wants to buy.
  void createBuyCheckPopup(int shopArticleId, bool afterTrial);
  // Back from the detail to the grid.
  void backSelectInterior();
  void updateScrollNo(bool force);

  // CCBPartsVothInteriorCategoryListDelegate
  void changeCategory() override;
  // CCBPartsVothInteriorCellListDelegate
  void selectInteriorCell(CCBPartsVothInteriorCell* cell, bool checkResource) override;
  // CCBPartsVothInteriorSelectDetailDelegate
  void pressSelectDetailButton(int tag) override;
  // CCBPartsPopupMasterDelegate
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNegativeButton(CCBPartsPopupMaster* popup) override;
  // Work::WorkResponseDelegate
  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  void ApiConnectRetryError() override;
  // Work::MiniVothDownloadWorkDelegate
  void callbackApiError(int code, std::string message) override;
  void callbackResourceDownload(int downloadType) override;

  // Compared with the cell's kTypeShop and kTypeHave, which are the values the menu passes to
  // setList.
  int getKind() const { return m_kind; }
  // The menu's footer back button relies on this: true leads to backSelectInterior, false leaves
  // the list for the choice screen.
  bool isDetailMode() const { return m_detailMode; }
  bool isPurchasePending() const { return m_purchasePending; }
  int getPageCount() const { return m_pageCount; }
  int getCurrentPage() const { return m_currentPage; }
  // Returns a reference to the member, so a caller that needs the entries after the list is
  // rebuilt or destroyed has to copy them.
  const std::vector<Data::TVothShopInteriorInfo>& getShopEntries() const { return m_shopEntries; }
  const std::vector<Data::TVothInteriorInfo>& getHaveKinds() const { return m_haveKinds; }
  // The part getters hand out plain pointers without passing on ownership. They are null while the
  // matching member is empty.
  CCBPartsVothInteriorCategoryList* getCategoryList() const { return m_categoryList.get(); }
  CCBPartsVothInteriorCellList* getCellList() const { return m_cellList.get(); }
  CCBPartsVothInteriorSelectDetail* getSelectDetail() const { return m_selectDetail.get(); }
  CCBPartsVothInteriorCell* getBigCell() const { return m_bigCell.get(); }
  CCNode* getPreviewNode() const { return m_nodeInterior.get(); }
  CCNode* getGridNode() const { return m_nodeInteriorList.get(); }
  CCNode* getDetailNode() const { return m_nodeInteriorDetail.get(); }
  CCLabelTTF* getHeaderTitle() const { return m_labelHeaderTitle.get(); }
  CCLabelTTF* getPageLabel() const { return m_labelValue.get(); }
  // Owned by the list and destroyed with it; null as long as no download work has been created.
  Work::MiniVothDownloadWork* getDownloadWork() const { return m_downloadWork.get(); }

 private:
  // Kept as a query and not as a member, so there is no second copy of the chosen category to hold
  // in step.
  int currentCategory() const;
  void setDetailMode(bool detail);
  void buildShopEntries();
  // Shop and owned interiors have separate detail openers because their records differ: a shop
  // entry carries an article with price and deadline, an owned kind carries the interior alone.
  void openShopDetail(const Data::TVothShopInteriorInfo& entry);
  void openHaveDetail(const Data::TVothInteriorInfo& kind);
  void clearShopNew(int shopArticleId);
  void clearHaveNew(const Data::TVothInteriorInfo& kind);
  bool requestResource(int minivothInteriorId);
  void setInteriorCcbi(int minivothInteriorId, int positionType);
  void tryShopInterior();
  void setStoredInterior();
  void buyConfirmed();
  void buyCancelled();
  void showResult(const std::string& top, const std::string& bottom, int tag);
  void showMessage(const std::string& text);
  void endPurchaseWithError(const std::string& text);

  int m_kind { 0 };
  // One vector per kind: this one belongs to the shop, m_haveKinds to the owned interiors.
  std::vector<Data::TVothShopInteriorInfo> m_shopEntries;
  std::vector<Data::TVothInteriorInfo> m_haveKinds;
  std::vector<OShopArticleLog> m_articleLog;
  // An article and the interior it sells have separate ids, so both are kept; the purchase
  // question works with the article, the grid and the preview with the interior.
  int m_shopArticleId { 0 };
  int m_interiorId { 0 };
  std::string m_userInteriorId;
  // Starts at 1 while m_currentPage starts at 0, so the count is never zero before a list has been
  // set.
  int m_pageCount { 1 };
  int m_currentPage { 0 };
  bool m_detailMode { false };
  bool m_purchasePending { false };
  // The purchase question was opened after a trial: cancelling it keeps the trial.
  bool m_popupAfterTrial { false };
  // Guards a one-time position shift, since onEnter runs again whenever the node re-enters the
  // stage.
  bool m_tallScreenDone { false };

  // The layout nodes are empty until onAssignCCBMemberVariable has bound them, so code running
  // earlier or with a layout lacking a node must check for null.
  engine::RetainPtr<CCNode> m_nodeHeader;
  engine::RetainPtr<CCLabelTTF> m_labelHeaderTitle;
  engine::RetainPtr<CCNode> m_nodeCategoryList;
  engine::RetainPtr<CCNode> m_nodeInteriorList;
  engine::RetainPtr<CCNode> m_nodeInteriorDetail;
  engine::RetainPtr<CCNode> m_nodeInterior;
  engine::RetainPtr<CCBPartsVothInteriorCell> m_bigCell;
  engine::RetainPtr<CCBPartsVothInteriorSelectDetail> m_selectDetail;
  engine::RetainPtr<CCLabelTTF> m_labelValue;
  engine::RetainPtr<CCBPartsVothInteriorCategoryList> m_categoryList;
  engine::RetainPtr<CCBPartsVothInteriorCellList> m_cellList;
  engine::RetainPtr<CCBPartsVothInteriorCell> m_lastCell;
  // Both works can call back into this list through the delegate interfaces it implements, so they
  // are owned here and do not outlive it by design of the unique_ptr.
  std::unique_ptr<Work::ShopWork> m_shopWork;
  std::unique_ptr<Work::MiniVothDownloadWork> m_downloadWork;
  // Not owned and null by default, so it has to be checked before a report.
  CCBPartsVothInteriorListDelegate* m_delegate { nullptr };
};

// Lets the layout reader instantiate the list; CCNodeLoader is the base for reading the node's
// properties.
class CCBPartsVothInteriorListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothInteriorListBuilderLoader, CCBPartsVothInteriorList,
                                                   CCNodeLoader> {};
