// @file Scene 7007, the quest area list: one table of the navigator line, the beginner count-down, the chapter-type tabs, event banners and the open chapters newest first; a chapter's advance button starts the quest.
#pragma once

#include <memory>
#include <vector>

#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/Work/tagChaperInfo.h"
#include "Classes/ccb/parts/cell/questRizer/CCBPartsQuestRizerAreaListCellDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabsDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestSelectItemDelegate.h"
#include "Classes/ccb/scene/quest/QuestAreaListRules.h"
#include "data/master/common/MBanner.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCTableView.h"

class CCBPartsCellQuestAreaListNavi;
class CCBPartsInnerHeader;
class CCBPartsQuestItemBoostTime;
class CCControlButton;
class CCSprite;
namespace Work {
class ItemWork;
}  // namespace Work
namespace Zorvik {
namespace CCB {
namespace Parts {
class CCBScenePartsFooter;
class CCBScenePartsHeader;
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik

// The scene is its own data source, table delegate, layout resolver and popup delegate, so the
// table, the tabs, the row buttons and the popups call straight back into it. Those parts hold
// plain pointers to the scene, which ties their callbacks to its lifetime. The table is driven by
// m_rows: its size, cell heights and cell contents have to agree with that vector, so a change of
// rows needs a table reload before the next callback.
class CCBSceneQuestRizerAreaList : public CCLayer,
                                   public CCBSelectorResolver,
                                   public CCBMemberVariableAssigner,
                                   public CCTableViewDataSource,
                                   public CCTableViewDelegate,
                                   public Work::WorkResponseDelegate,
                                   public CCBPartsInnerHeaderDelegate,
                                   public CCBPartsTwoTabsDelegate,
                                   public CCBPartsQuestRizerAreaListCellDelegate,
                                   public CCBPartsPopupMasterDelegate,
                                   public CCBPartsContainerQuestSelectItemDelegate {
 public:
  using TableCellDataInfo = QuestAreaList::TableCellDataInfo;

  // Scene ids as the scene manager knows them; a wrong number here opens a different scene without
  // a compile error.
  static constexpr int kSceneId = 7007;
  static constexpr int kSceneHome = 1000;
  static constexpr int kSceneThumbnail = 7005;
  static constexpr int kSceneShop = 10100;
  static constexpr int kThumbnailSwitchTag = 130;
  // All bits set, which is also what an int of -1 becomes when stored in an unsigned. Item id 0
  // therefore stays distinguishable from no selection.
  static constexpr unsigned kItemNone = 0xFFFFFFFFu;
  static constexpr int kQuestPointItemCategory = 2;
  static constexpr float kRowWidth = 320.0f;
  static constexpr const char* kHeaderTitle = "NEWクエスト";
  static constexpr const char* kTabNameNormal = "メイン";
  static constexpr const char* kTabNameSub = "特級";
  // Takes one unsigned number padded to three digits: 7 gives ui_quest_text_popup_tips_007.png.
  static constexpr const char* kTipsImageName = "ui_quest_text_popup_tips_%03u.png";
  static constexpr const char* kNaviMessage = "進行中のメインミッションを\n一定数クリアすると\nこのクエストに挑戦できるぞ！";
  static constexpr const char* kNaviMessageKey = "quest_list_uno";
  static constexpr const char* kBeginnerLayout = "CCBPartsQuestBeginnerNode";

  static CCBSceneQuestRizerAreaList* create(CCNode* parent, CCBReader* reader);
  CCBSceneQuestRizerAreaList();
  // Declared here and defined elsewhere because m_itemWork is a unique_ptr to a class that this
  // header only forward-declares. Deleting it needs the complete type, so the body cannot move
  // inline without including ItemWork.
  ~CCBSceneQuestRizerAreaList() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void pressedSwitch(CCObject* sender, CCControlEvent event);
  void pressedBannerButton(CCObject* sender, CCControlEvent event);

  // CCTableViewDataSource
  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  // CCTableViewDelegate: every tap comes through a row's buttons.
  void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) override {}
  // Work::WorkResponseDelegate
  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  // Both failure callbacks are empty, so a failed connection or a retry error changes nothing in
  // this scene; an error inside an answer goes to ApiConnectResponseWithError instead.
  void ApiConnectFailed() override {}
  void ApiConnectRetryError() override {}
  // CCBPartsInnerHeaderDelegate
  void backButtonClicked(CCObject* sender) override;
  // CCBPartsTwoTabsDelegate
  void tabClicked(CCBPartsTwoTabs::ETabType tab) override;
  // CCBPartsQuestRizerAreaListCellDelegate
  void onPressedAdvanceButton(int chapterId) override;
  void onPressedLockNaviButton(int chapterId) override;
  // CCBPartsPopupMasterDelegate
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNegativeButton(CCBPartsPopupMaster* popup) override;
  // Arrives after the closing animation, separately from the three button callbacks, and tells
  // through type which button closed the popup.
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  // CCBPartsContainerQuestSelectItemDelegate
  void selectUseItemId(int itemId, int count) override;

  // For the scene's tests.
  const std::vector<TableCellDataInfo>& getRows() const { return m_rows; }
  // Returned by reference, so the result follows later rebuilds of the list; iterators and element
  // pointers taken from it do not survive one.
  const std::vector<Work::tagChaperInfo>& getChapters() const { return m_chapters; }
  int getChapterType() const { return m_chapterType; }
  CCTableView* getTableView() const { return m_tableView.get(); }
  CCBPartsTwoTabs* getTabs() const { return m_tabs.get(); }
  CCNode* getTabNode() const { return m_tabNode.get(); }
  CCNode* getBeginnerNode() const { return m_beginnerNode.get(); }
  CCBPartsCellQuestAreaListNavi* getNavi() const { return m_navi.get(); }

 private:
  // The type passed in matters to the later row building, which has m_chapters as its source of
  // chapters; rebuild the rows after the chapters.
  void buildChapterList(int chapterType);
  void buildRows();
  void buildPersistentNodes();
  void reloadTable();
  bool tableMoved() const;
  const Work::tagChaperInfo* chapterOf(int chapterId) const;
  CCNode* bannerRow(const MBanner& banner);
  CCNode* chapterRow(const Work::tagChaperInfo& info);
  // Static, so it can touch nothing of the scene but the two nodes it is given.
  static void moveInto(CCNode* node, CCNode* cell);
  void openLockedPopup(const char* text, bool image);

  engine::RetainPtr<Zorvik::CCB::Parts::CCBScenePartsHeader> m_header;
  engine::RetainPtr<Zorvik::CCB::Parts::CCBScenePartsFooter> m_footer;
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCControlButton> m_innerHeaderTouchGuard;
  engine::RetainPtr<CCNode> m_contentMain;
  engine::RetainPtr<CCNode> m_switchNode;
  engine::RetainPtr<CCSprite> m_switchListSprite;
  engine::RetainPtr<CCSprite> m_switchThumbSprite;
  engine::RetainPtr<CCControlButton> m_switchListButton;
  engine::RetainPtr<CCControlButton> m_switchThumbButton;

  // Held by reference count as well as by the node tree, so the pointer stays valid even if the
  // table is detached from its parent.
  engine::RetainPtr<CCTableView> m_tableView;
  // This node and the beginner and tab nodes below are retained by the scene. A table recycles its
  // cells, and the extra reference keeps a node and its state alive while it is outside a cell.
  engine::RetainPtr<CCBPartsCellQuestAreaListNavi> m_navi;
  engine::RetainPtr<CCNode> m_beginnerNode;
  engine::RetainPtr<CCBPartsQuestItemBoostTime> m_beginnerTime;
  engine::RetainPtr<CCNode> m_tabNode;
  engine::RetainPtr<CCBPartsTwoTabs> m_tabs;

  // One entry per table row, in display order; the index the table passes in is an index into this
  // vector.
  std::vector<TableCellDataInfo> m_rows;
  std::vector<MBanner> m_banners;
  std::vector<Work::tagChaperInfo> m_chapters;
  // Starts on the normal type, so the scene has a valid list to build before a tab is tapped.
  int m_chapterType { QuestAreaList::kTypeNormal };
  int m_guideStep { 0 };
  // Owned by the scene alone and destroyed with it, unlike the reference-counted nodes above.
  std::unique_ptr<Work::ItemWork> m_itemWork;
  // Selection made in the quest-point popup, meaningful together with m_itemCount. While it equals
  // kItemNone the count has no meaning.
  unsigned m_itemId { kItemNone };
  int m_itemCount { 0 };
  // Remembers which form of the quest-point popup was opened, since the same button means
  // something else when items are on offer.
  bool m_pointPopupOffersItems { false };
};

// Hands itself to the template as its first argument, so the shared loader code can create this
// exact class without a virtual call.
class CCBSceneQuestRizerAreaListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneQuestRizerAreaListBuilderLoader, CCBSceneQuestRizerAreaList,
                                                   CCLayerLoader> {};
