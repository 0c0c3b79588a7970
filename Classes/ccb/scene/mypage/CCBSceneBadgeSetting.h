// @file The badge setting (scene 1006): the player's title badges ten to a page, filtered by card attribute and rarity, set or removed on the server.
#pragma once

#include <memory>
#include <vector>

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/MyUserWorkCallBack.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPagerDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/mypage/CCBPartsBadgeSettingCellDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

// Declares a screen that acts as its own delegate for header, pager, picker, badge cells and
// server answers, so their events all arrive in one object. Three stages of data sit behind it:
// the full badge list, the filtered list, and the page built from that. Server answers renew the
// first, filter choices the second, and page turns just the third. The getters expose this state
// and the bound nodes without changing them.
class CCBPartsCommonNoticeTitle;
class CCBPartsInnerHeader;
class CCBPartsScrollTemplateView;
class CCControlButton;
class CCLabelTTF;

// The filter labels keep their indices as their tags; the badge hand-over record keeps both
// between visits (rarity index first, then attribute index). While the guard is up (from the
// start and every rebuild, until 0.1 s after it) back presses are ignored.
class CCBSceneBadgeSetting : public CCLayer,
                             public CCBSelectorResolver,
                             public CCBMemberVariableAssigner,
                             public CCBPartsInnerHeaderDelegate,
                             public CCBPartsPagerDelegate,
                             public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate,
                             public CCBPartsBadgeSettingCellDelegate,
                             public Work::MyUserWorkCallBack {
 public:
  static constexpr int kSceneId = 1006;
  // Where the screen goes both on back and after a badge change has been answered.
  static constexpr int kSceneProfile = 1003;
  // Used twice in a guarded rebuild: as the wait before the page is built, and as the wait before
  // touches return.
  static constexpr float kGuardSeconds = 0.1f;
  static constexpr float kPickerRowHeight = 48;
  static constexpr float kPickerFontSize = 20;

  static CCBSceneBadgeSetting* create(CCNode* parent, CCBReader* reader);
  CCBSceneBadgeSetting();
  ~CCBSceneBadgeSetting() override;

  bool init() override;
  // Registers the part loaders that the layout needs, so it has to run before the reader reaches
  // those nodes.
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;
  void onExit() override;

  // Needs m_all and m_currentBadgeId to be filled. Resets the page to 1 and ends in a guarded
  // rebuild.
  void updateListData();
  // Returns a new node that is not yet attached to anything, and updates m_pageCount on the way.
  CCNode* createContainerNode();
  // Builds the view at once from m_filtered and m_currentPage; it does not filter again.
  void changeScrollView();
  // The delayed way into changeScrollView, for changes of the list itself.
  void addTouchGaurdUpdateView();
  void removeTouchGaurd();

  // Work::MyUserWorkCallBack
  void myUserWorkCallBackBadgeGet() override;
  // Clears the guard and goes to the profile scene without refreshing this list.
  void myUserWorkCallBackBadgePut() override;
  // CCBPartsInnerHeaderDelegate
  void backButtonClicked(CCObject* sender) override;
  // CCBPartsPagerDelegate
  void pagerPageChanged(CCNode* pager, int page) override;
  // CCBPartsScrollPickerDelegate
  void pickerClose(CCString* value, int index) override;
  // Cancelling leaves label, tag and list as they were, so there is nothing to undo.
  void pickerPressedCancel(CCObject* /*picker*/) override {}
  // CCBPartsBadgeSettingCellDelegate
  void pressedBadgeSetting(int badgeId) override;

  void presseFilterAttributeButton(CCObject* sender, CCControlEvent event);
  void presseFilterRarityButton(CCObject* sender, CCControlEvent event);

  int getCurrentPage() const { return m_currentPage; }
  // Counted while a page is built, so it is 0 until the first container exists.
  int getPageCount() const { return m_pageCount; }
  bool isGuarded() const { return m_guard; }
  // Refers to the member itself: the contents change with the next updateListData, so copy the
  // list to keep it longer.
  const std::vector<Work::MyUserWork::MyUserDataBadge>& getFilteredList() const { return m_filtered; }
  CCLabelTTF* getNonBadgeLabel() const { return ccbLabelNonBadge.get(); }
  CCLabelTTF* getAttributeLabel() const { return ccbLabelFilterAttribute_.get(); }
  CCControlButton* getAttributeButton() const { return ccbButtonFilterAttribute_.get(); }
  CCControlButton* getRarityButton() const { return ccbButtonFilterRarity_.get(); }
  CCLabelTTF* getRarityLabel() const { return ccbLabelFilterRarity_.get(); }
  CCBPartsScrollTemplateView* getScrollView() const { return ccbScrollView.get(); }
  CCNode* getPickerNode() const { return ccbScrollPickerNode_.get(); }
  // Null until the first onEnter.
  Work::MyUserWork* getUserWork() const { return m_userWork.get(); }

 private:
  // Mode 0 picks the attribute and mode 1 the rarity.
  void openPicker(int mode);
  void guardEnded(float);
  void viewDue(float);

  // Counts from 1, as pageIndices expects.
  int m_currentPage { 1 };
  int m_pageCount { 0 };
  // Starts raised, because onEnter requests the badges only while it is up, and back stays blocked
  // until the first list is built.
  bool m_guard { true };
  int m_pickerMode { 0 };
  // The badges as answered by the server, kept unfiltered so that filters can be changed locally.
  std::vector<Work::MyUserWork::MyUserDataBadge> m_all;
  std::vector<Work::MyUserWork::MyUserDataBadge> m_filtered;
  // 0 means that no badge is set; filteredBadges then puts none in front.
  int m_currentBadgeId { 0 };
  // Owned by the screen and destroyed with it.
  std::unique_ptr<Work::MyUserWork> m_userWork;
  // Retained references, filled by onAssignCCBMemberVariable; one stays null when the layout has
  // no node of that name.
  engine::RetainPtr<CCBPartsInnerHeader> ccbPartsInnerHeader_;
  engine::RetainPtr<CCNode> ccbNodeHeaderContent_;
  engine::RetainPtr<CCLabelTTF> ccbLabelFilterAttribute_;
  engine::RetainPtr<CCControlButton> ccbButtonFilterAttribute_;
  engine::RetainPtr<CCLabelTTF> ccbLabelFilterRarity_;
  engine::RetainPtr<CCControlButton> ccbButtonFilterRarity_;
  engine::RetainPtr<CCBPartsCommonNoticeTitle> ccbPartsCommonNoticeTitle_;
  engine::RetainPtr<CCLabelTTF> ccbLabelNonBadge;
  engine::RetainPtr<CCBPartsScrollTemplateView> ccbScrollView;
  engine::RetainPtr<CCNode> ccbScrollPickerNode_;
};

class CCBSceneBadgeSettingBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneBadgeSettingBuilderLoader, CCBSceneBadgeSetting,
                                                   CCLayerLoader> {};
