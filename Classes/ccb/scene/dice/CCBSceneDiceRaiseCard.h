// @file The dice event's raise card screen (scene 26001): the raise card's ladders, the unspent raise points spread over them by hand or automatically, and the new totals sent after a confirmation.
#pragma once

#include <memory>

#include "Classes/Work/DicegameWork/DicegameWorkDelegate.h"
#include "Classes/Work/DicegameWork/RaiseAllocateCellState.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeaderDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseParametersDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/core/GameDataRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCScrollView.h"

class CCBPartsInnerHeader;
class CCBPartsPopupMaster;
class CCBPartsRaiseHeader;
class CCBPartsRaiseParameters;
class CCBPartsRaisePointBelt;
class CCBPartsRaiseVuduzirHelp;
namespace Work {
class DicegameWork;
}

// On entry "/raise/card/top" is asked; its answer (the first stored card) builds the list: the
// help banner, the card header, the point belt and the parameter block, top to bottom. A second
// belt is pinned to the top once the first has scrolled away. With no stored card (one logged
// error) only the inner header stays, and its back button works.
class CCBSceneDiceRaiseCard : public CCLayer,
                              public CCBSelectorResolver,
                              public CCBMemberVariableAssigner,
                              public CCBPartsRaiseParametersDelegate,
                              public CCScrollViewDelegate,
                              public Work::DicegameWorkDelegate,
                              public CCBPartsPopupMasterDelegate,
                              public CCBPartsInnerHeaderDelegate {
 public:
  static constexpr int kSceneId = 26001;
  static constexpr const char* kTitle = "育成";
  static constexpr const char* kEnhancedText = "振り分けしました！";
  static constexpr int kConfirmPopupTag = 26011;
  static constexpr int kEnhancedPopupTag = 26012;
  static constexpr float kContentWidth = 320;
  static constexpr float kTallGrowth = 64;

  static CCBSceneDiceRaiseCard* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneDiceRaiseCard>(parent, reader);
  }
  CCBSceneDiceRaiseCard();
  ~CCBSceneDiceRaiseCard() override;

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The belts, then the parameter block.
  void updateView();

  // CCBPartsRaiseParametersDelegate
  void changedValue() override;
  void pressedReset() override;
  void pressedDecision() override;
  // CCScrollViewDelegate: the pinned belt shows while the list's belt is above the view.
  void scrollViewDidScroll(CCScrollView* view) override;
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}
  // Work::DicegameWorkDelegate
  void getDicegameRaiseCardTopApiCallback(Work::ApiDicegameRaiseCardTop answer) override;
  void getDicegameRaiseCardEnhanceApiCallback(Work::ApiDicegameRaiseCardEnhance answer) override;
  // CCBPartsPopupMasterDelegate: "決定" of the confirmation sends the totals.
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  // CCBPartsInnerHeaderDelegate
  void backButtonClicked(CCObject* sender) override;

  Work::DicegameWork* getWork() const { return m_work.get(); }
  const Work::RaiseAllocationTotals& totals() const { return m_totals; }
  CCScrollView* getScrollView() const { return m_scrollView.get(); }
  CCBPartsInnerHeader* getInnerHeader() const { return m_innerHeader.get(); }
  CCBPartsRaisePointBelt* getPinnedBelt() const { return m_beltFixed.get(); }
  CCBPartsRaisePointBelt* getListBelt() const { return m_belt.get(); }
  CCBPartsRaiseHeader* getCardHeader() const { return m_cardHeader.get(); }
  CCBPartsRaiseParameters* getParameters() const { return m_parameters.get(); }
  CCBPartsRaiseVuduzirHelp* getHelp() const { return m_help.get(); }

 private:
  // The stored record and its first card; false (logged) without one.
  bool readRecord();
  void build();

  std::unique_ptr<Work::DicegameWork> m_work;
  Data::DiceGameData m_record;
  IUserRaiseCard m_card {};
  Work::RaiseAllocationTotals m_totals;
  engine::RetainPtr<CCNode> m_header;
  engine::RetainPtr<CCBPartsInnerHeader> m_innerHeader;
  engine::RetainPtr<CCScrollView> m_scrollView;
  engine::RetainPtr<CCNode> m_footer;
  engine::RetainPtr<CCBPartsRaisePointBelt> m_beltFixed;
  engine::RetainPtr<CCBPartsRaiseVuduzirHelp> m_help;
  engine::RetainPtr<CCBPartsRaiseHeader> m_cardHeader;
  engine::RetainPtr<CCBPartsRaisePointBelt> m_belt;
  engine::RetainPtr<CCBPartsRaiseParameters> m_parameters;
};

class CCBSceneDiceRaiseCardBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneDiceRaiseCardBuilderLoader, CCBSceneDiceRaiseCard,
                                                   CCLayerLoader> {};
