// @file The circle's round history (scene 15006): the current and earlier rounds from the answer
// fetched before the scene, the member list popup and the way to the circle board.
#pragma once

#include <memory>

#include "Classes/Work/WishWork.h"
#include "Classes/Work/WishWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/wish/CCBPartsWishRoundHistoryDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"

// Declares a layer that is filled from a layout and listens to its header, its history part and
// its wish work. Control passes through it in a fixed order: create and onLoadCCB while the layout
// is read, onAssignCCBMemberVariable for each named node, onEnter when the scene is shown, and
// then just the delegate calls. The bound nodes are retained, while the history is a borrowed
// pointer that lives as long as the scroll view keeps it.
class CCBPartsInnerHeader;
class CCBPartsPopupMaster;
class CCBPartsScrollTemplateView;
class CCBPartsWishRoundHistory;

class CCBSceneWishRoundHistory : public CCLayer,
                                 public CCBSelectorResolver,
                                 public CCBMemberVariableAssigner,
                                 public CCBPartsInnerHeaderDelegate,
                                 public CCBPartsWishRoundHistoryDelegate,
                                 public Work::WishWorkDelegate {
 public:
  static constexpr int kSceneId = 15006;
  static constexpr int kSceneIdWishTop = 15000;
  static constexpr int kSceneIdGuildBbs = 12005;
  static constexpr int kTagMemberPopup = 1;
  static constexpr float kMemberListWidth = 270.0f;
  static constexpr const char* kTitle = "ラウンド戦歴";
  static constexpr const char* kMemberTitle = "メンバー一覧";

  ~CCBSceneWishRoundHistory() override;
  static CCBSceneWishRoundHistory* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  // Neither resolver offers a handler, so taps arrive through the header and history delegates and
  // not from buttons in the scene's own layout.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void backButtonClicked(CCObject* sender) override;
  void pressedHistoryButton(int button) override;
  void callbackApiRoundMember(Work::ApiRoundMemberParam param) override;

  // Null until layOut has run, and afterwards too if the history part could not be loaded.
  CCBPartsWishRoundHistory* getHistory() const { return m_history; }
  CCBPartsScrollTemplateView* getScrollView() const { return m_scrollView.get(); }
  Work::WishWork* getWork() const { return m_work.get(); }

 private:
  void layOut();

  // Created with the object, so it is never null. Calling make_unique here needs the complete
  // type, which is why WishWork.h is included and not just forward declared.
  std::unique_ptr<Work::WishWork> m_work { std::make_unique<Work::WishWork>() };
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCBPartsScrollTemplateView> m_scrollView;
  CCBPartsWishRoundHistory* m_history { nullptr };  // the scroll view's content, held by it
  // Set before layOut runs and never cleared, which limits the layout to one run per object.
  bool m_laidOut { false };
};

class CCBSceneWishRoundHistoryBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneWishRoundHistoryBuilderLoader, CCBSceneWishRoundHistory,
                                                   CCLayerLoader> {};
