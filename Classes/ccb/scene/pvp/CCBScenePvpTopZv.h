// @file The PvP top (scene 6000): the page of rank, battle points, rewards and the PvP event in
// a scroll view; the rank-down presentation and the reward popup on arrival; the battle button
// starts matching, or first offers the battle-point items.
#pragma once

#include <memory>

#include "Classes/Work/PvpWork/PvpWorkDelegate.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/common/CCBSceneLayoutOnly.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItemDelegate.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpTopContainerDelegate.h"
#include "Classes/ccb/parts/scroll/CCBScrollViewInterface.h"

namespace Work {
// Only pointers to these types appear below, so declarations suffice and files including this
// header do not pull in the work classes.
class ItemWork;
class PvpWork;
}  // namespace Work

class CCBPartsPvpTopContainer;
class CCBPartsScrollTemplateView;

// The battle button leads either to a matching request or to an item popup. Using an item goes
// through selection, positive button, request and answer to a message, whose closing runs the
// battle start again. Every stage is a callback, so the popup's tag and the selected item are what
// link one stage to the next.
class CCBScenePvpTopZv : public CCBSceneLayoutOnly,
                         public CCBPartsPvpTopContainerDelegate,
                         public CCBPartsPopupMasterDelegate,
                         public CCBPartsContainerPvpSelectItemDelegate,
                         public Work::PvpWorkDelegate,
                         public Work::WorkResponseDelegate,
                         public CCBScrollViewInterface {
 public:
  static constexpr int kSceneId = 6000;
  // Tags must differ from each other, since the positive button and removal callbacks serve
  // several popups and branch on the tag. They are local to this scene; the result scene uses 555
  // for a different popup.
  static constexpr int kShopPopupTag = 333;
  static constexpr int kItemPopupTag = 444;
  static constexpr int kRewardPopupTag = 555;
  static constexpr int kUsedPopupTag = 666;
  static constexpr int kShopType = 1;
  static constexpr int kShopScene = 10110;
  // Added in full to the scroll view's height, with half of it taken from its y position.
  static constexpr float kTallGrowth = 64;
  static constexpr const char* kTitle = "対抗戦";

  static CCBScenePvpTopZv* create(CCNode* parent, CCBReader* reader);
  CCBScenePvpTopZv();
  ~CCBScenePvpTopZv() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;

  // Reads the stored record again when called, so it shows the rewards held at that time.
  void showRewardPopupView();
  void onBattleStartCallback() override;
  void selectUseItemId(int itemId, int count) override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  void getPvpTargetMatchingApiCallback(Work::ApiPvpTargetsMatchingParam param) override;
  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  void ApiConnectRetryError() override {}
  // Lends the scroll view through the interface; null if the layout has not bound one.
  CCBPartsScrollTemplateView* getScrollTemplateView() override { return m_scrollView.get(); }

  // Searches the scroll view's content on each call and may return null.
  CCBPartsPvpTopContainer* getContainer() const;
  CCNode* getRankDownNode() const { return m_rankDown.get(); }
  int getSelectedItemId() const { return m_selectedItemId; }

 private:

  engine::RetainPtr<CCBPartsScrollTemplateView> m_scrollView;
  engine::RetainPtr<CCNode> m_rankDown;
  // Both are created in init(), not in the constructor, and are used without null checks after
  // that, except in the destructor.
  std::unique_ptr<Work::ItemWork> m_itemWork;
  std::unique_ptr<Work::PvpWork> m_pvpWork;
  // 0 means nothing is chosen, and the positive button then sends no request. Both values return
  // to 0 after a successful use.
  int m_selectedItemId { 0 };
  int m_selectedCount { 0 };
  // Guards the tall-screen adjustments, which would add up if the scene were entered again.
  bool m_laidOut { false };
};

// Names itself as the first template argument so the shared base can work with this exact loader,
// and the scene class as the second.
class CCBScenePvpTopZvBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBScenePvpTopZvBuilderLoader, CCBScenePvpTopZv, CCLayerLoader> {};
