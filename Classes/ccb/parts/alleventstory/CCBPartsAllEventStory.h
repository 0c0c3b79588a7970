// @file The scroll content of an event's archive: from the top the banner with the period, the
// appearing characters, the main-story and students' tabs of produce and dice-game events, the
// opening and ending buttons and the story lists; a locked story is released with a ticket.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/StoryRecords.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/alleventstory/AllEventStoryRows.h"
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryCharaListDelegate.h"
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryListDelegate.h"
#include "Classes/ccb/parts/cell/story/CCBPartsAllEventStoryOPEDCellDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabsDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "engine/scene/CCNode.h"

// Declares the scroll content of an event's archive, which is at once the listener of its own
// tabs, story lists, opening and ending cell, popups and server request. Presses arrive through
// those interfaces and either change this view or pass on to one outside delegate. The answer, the
// tab and the initial height outlive a rebuild, while the cells are made anew each time. An owner
// sets the delegate and then supplies the answer; until then there is nothing to show.
class CCBPartsAllEventStoryDelegate;
namespace Work {
class ItemWork;
}

class CCBPartsAllEventStory : public CCNode,
                              public CCBPartsTwoTabsDelegate,
                              public CCBPartsAllEventStoryCharaListDelegate,
                              public CCBPartsAllEventStoryOPEDCellDelegate,
                              public CCBPartsAllEventStoryListDelegate,
                              public CCBPartsPopupMasterDelegate,
                              public Work::WorkResponseDelegate {
 public:
  static constexpr int kTicketItemId = 60002;
  // The two tags must differ, as they alone separate spending a ticket from going to the shop.
  static constexpr int kPopupTagUse = 1000;
  static constexpr int kPopupTagShop = 1001;
  static constexpr int kShopTab = 4;
  static constexpr int kSceneIdShop = 10110;
  static constexpr float kGap = 10;
  // Takes the place of kGap above the first students' list, the one directly under the tabs.
  static constexpr float kFirstCharaListGap = 60;
  // Marks a scroll position that has not been read yet; getBeforePositionY returns it until
  // onEnter has run.
  static constexpr float kUnsetPosition = -9999;
  static constexpr const char* kNeedTicketText = "このストーリーを読むには\nストーリーチケットが必要です。";

  ~CCBPartsAllEventStory() override;
  static CCBPartsAllEventStory* create();

  bool init() override;
  void onEnter() override;

  // Keeps its own copy of the answer, since tab changes rebuild the view from it later, and
  // rebuilds at once.
  void setResponseData(const Work::APIEventStoryGetParam& answer);
  // The list's scroll position read from the selection record at entry.
  float getBeforePositionY() const { return m_beforePositionY; }
  // Replaces the cells, so pointers taken earlier from getElements or the cell getters must be
  // fetched again.
  void updateView();

  void tabClicked(CCBPartsTwoTabs::ETabType tab) override;
  void pressedNovel(int novelId) override;
  void pressedRelease(int novelId) override;
  void pressedOpening() override;
  void pressedEnding() override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void ApiConnectResponse() override;
  // The empty error handlers leave the view, the pending novel and the ticket count as they were;
  // the story is not opened.
  void ApiConnectResponseWithError(CCDictionary* /*answer*/) override {}
  void ApiConnectFailed() override {}
  void ApiConnectRetryError() override {}

  void setDelegate(CCBPartsAllEventStoryDelegate* delegate) { m_delegate = delegate; }
  int getTabType() const { return m_tabType; }
  int getPendingNovelId() const { return m_pendingNovelId; }
  // The count found at the last pressedRelease; using a ticket does not lower it here.
  int getTicketCount() const { return m_ticketCount; }
  // The stacked elements from the top (banner first).
  const std::vector<CCNode*>& getElements() const { return m_elements; }
  CCNode* getBannerCell() const { return m_bannerCell.get(); }
  CCNode* getOPEDCell() const { return m_opedCell.get(); }
  CCNode* getStoryList() const { return m_storyList.get(); }
  const std::string& getPeriodText() const { return m_periodText; }

 private:
  void addBanner();
  // False leaves the cell out of the stack for an event without characters; true would add it even
  // then.
  void addCharacters(bool evenWhenEmpty);
  void addOPED();
  void addTabs();
  void addMainList();
  void addCharaLists();
  void place(float firstGapAfterTabs);
  void writeSelection();

  Work::APIEventStoryGetParam m_answer;
  std::vector<int> m_characterIds;
  std::string m_bannerPath;
  std::string m_periodText;
  // A negative value means not measured yet. Once set it stays, as the least height place works
  // with.
  float m_initialHeight { -1 };
  int m_tabType { CCBPartsTwoTabs::kTabFirst };
  float m_beforePositionY { kUnsetPosition };
  int m_pendingNovelId { 0 };
  int m_ticketCount { 0 };
  std::unique_ptr<Work::ItemWork> m_itemWork;
  // Not owned and tested for null before use. Whoever sets it must clear it with
  // setDelegate(nullptr) if it goes away first.
  CCBPartsAllEventStoryDelegate* m_delegate { nullptr };
  // Plain pointers in order from the top; after place the cells live as children of this node.
  // Entry i belongs to m_gapsBefore[i], the space above it.
  std::vector<CCNode*> m_elements;
  std::vector<float> m_gapsBefore;
  // updateView does not clear this one as it does the three below; it changes when addBanner makes
  // a new banner.
  engine::RetainPtr<CCNode> m_bannerCell;
  engine::RetainPtr<CCNode> m_opedCell;
  engine::RetainPtr<CCNode> m_storyList;
  engine::RetainPtr<CCNode> m_tabs;
};
