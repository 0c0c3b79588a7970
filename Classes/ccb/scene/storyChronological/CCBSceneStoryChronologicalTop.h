// @file The story chronology (scene 17002): the whole story library by groups in chronological
// order; an entry's popup plays its stories, a daily entry asks before playing.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Classes/Work/NovelWorkCallBack.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "data/master/story/MChronologicalStory.h"
#include "data/master/story/MChronologicalStoryGroup.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCTableView.h"

// Declares a layer that lists chronological story entries in a table and works through callbacks.
// The table view takes its row count, sizes and cells from this class and reports touched rows
// back. The picker, the popups, the inner header and the story request answer through their own
// delegate methods on the same object. Those callbacks meet in shared state: the current group id,
// the loaded groups and entries, the pending request and the pending daily story. A callback that
// changes the listed group has to leave the table reloaded, because the table holds no entries
// itself.
class CCBPartsInnerHeader;
class CCControlButton;
class CCLabelBMFont;
class CCLabelTTF;
namespace Work {
class NovelWork;
}

// The story data service calls its listener through a member pointer of the listener base,
// which therefore comes first.
class CCBSceneStoryChronologicalTop : public Work::NovelWorkCallBack,
                                      public CCLayer,
                                      public CCBSelectorResolver,
                                      public CCBMemberVariableAssigner,
                                      public CCBAnimationManagerDelegate,
                                      public CCTableViewDelegate,
                                      public CCTableViewDataSource,
                                      public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate,
                                      public CCBPartsPopupMasterDelegate,
                                      public CCBPartsInnerHeaderDelegate {
 public:
  // Row size in layout points. At a height of 64, ten rows stack to 640.
  static constexpr float kCellWidth = 320, kCellHeight = 64;
  static constexpr int kCellTag = 101;
  // Both popup kinds report to this one delegate object, so their tags must stay different for a
  // shared callback to tell them apart.
  static constexpr int kPopupTagChronology = 100;
  static constexpr int kPopupTagDaily = 107;
  static constexpr int kSceneId = 17002;
  static constexpr int kSceneIdNovel = 150;
  static constexpr int kSceneIdStoryTop = 8501;
  static constexpr const char* kPlayText = "ストーリーを再生します。\nよろしいですか？";

  // Defined out of line because m_novelWork is a unique_ptr to a type that is only forward
  // declared here. Deleting it needs the complete type, so an inline or defaulted destructor in
  // this header would not compile for users of it.
  ~CCBSceneStoryChronologicalTop() override;
  static CCBSceneStoryChronologicalTop* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onEnter() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // Menu items in the layout get no handler from this class. Buttons reach it as controls, through
  // the resolver below.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // The table passes a zero-based idx below the count from numberOfCellsInTableView. Size, cell
  // and count must describe the same list, or the table lays out rows that have no entry.
  CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) override;
  // CCTableView asks again whenever a row scrolls into view, so the same idx can come many times
  // and a reused cell has to be filled afresh.
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  void scrollViewDidScroll(CCScrollView* /*view*/) override {}
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}
  void tableCellTouched(CCTableView* table, CCTableViewCell* cell) override;
  void pickerOpen() override {}
  // The only picker callback with an effect. Opening and cancelling have empty bodies, so a
  // cancelled picker leaves the current group as it was.
  void pickerClose(CCString* value, int index) override;
  void pickerPressedCancel(CCObject* /*picker*/) override {}
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  // The answer comes by value, so it stays valid here whatever the caller does with its own copy
  // afterwards.
  void novelWorkCallbackEventStory(Work::APIEventStoryGetParam answer);
  void backButtonClicked(CCObject* sender) override;

  void pressedFilterButton(CCObject* sender, CCControlEvent event);
  void pressInPastButton(CCObject* sender, CCControlEvent event);
  void eventNovelApiSend(const MChronologicalStory& entry);
  void eventNovelPopup(const Work::APIEventStoryGetParam& answer);
  void mainStoryNovelPopup(const MChronologicalStory& entry);
  void dailyNovelVaidationPopup(const MChronologicalStory& entry);
  void dailyNovelStart(int novelId, int chronologicalId);
  void openPopupFromId(int chronologicalId);

  // The getters hand out plain pointers without passing on ownership. They are null as long as the
  // matching member is unset.
  CCTableView* getTableView() const { return m_tableView.get(); }
  CCNode* getNodeTable() const { return m_nodeTable.get(); }
  CCLabelTTF* getFilterLabel() const { return m_filterLabel.get(); }
  CCNode* getPickerNode() const { return m_pickerNode.get(); }
  int getCurrentGroupId() const { return m_currentGroupId; }
  bool isRequestPending() const { return m_requestPending; }
  // Returns a reference instead of a copy, so it must not be kept across a change to the stored
  // entries.
  const std::vector<MChronologicalStory>& currentEntries() const;
  // How often the table was reloaded (for the checks of needless reloads).
  int getReloadCount() const { return m_reloadCount; }

 private:
  void reloadTable();
  void selectGroup(int groupId);
  void openChronologyPopup(const char* title, CCNode* content);

  // The retaining pointers start out null and hold a reference to their node once set, so code
  // using them has to allow for a layout that lacks one.
  engine::RetainPtr<CCNode> m_nodeTable;
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCControlButton> m_touchGuard;
  engine::RetainPtr<CCNode> m_nodeFilter;
  engine::RetainPtr<CCControlButton> m_filterButton;
  engine::RetainPtr<CCLabelTTF> m_filterLabel;
  engine::RetainPtr<CCControlButton> m_inPastButton;
  engine::RetainPtr<CCLabelBMFont> m_inPastLabel;
  engine::RetainPtr<CCNode> m_nodeBelt;
  engine::RetainPtr<CCNode> m_pickerNode;
  engine::RetainPtr<CCTableView> m_tableView;

  std::vector<MChronologicalStoryGroup> m_groups;
  std::map<int, std::vector<MChronologicalStory>> m_entries;
  int m_lastReadId { 0 };
  int m_currentGroupId { 0 };
  // The novel id and the chronological id of one daily story, the same pair dailyNovelStart takes.
  // They belong together and have to be set and cleared as a pair. Zero is the starting value of
  // both.
  int m_pendingDailyNovelId { 0 };
  int m_pendingDailyChronologicalId { 0 };
  // Owned by this layer alone and destroyed with it.
  std::unique_ptr<Work::NovelWork> m_novelWork;
  // Starts false and is readable through isRequestPending. The chronological id beside it belongs
  // to the same request.
  bool m_requestPending { false };
  int m_requestChronologicalId { 0 };
  int m_reloadCount { 0 };
};

// The loader passes itself as the first template argument, so the shared base can build this exact
// loader type, with the layer as the node it creates.
class CCBSceneStoryChronologicalTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneStoryChronologicalTopBuilderLoader,
                                                   CCBSceneStoryChronologicalTop, CCLayerLoader> {};
