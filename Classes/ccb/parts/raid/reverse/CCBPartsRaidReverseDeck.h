// @file The rescue class party form's content: three class tabs, the class's hint, its party panel and the three class totals.
#pragma once

#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/common/CCBPartsHintMessageDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/common/CCBPartsThreeTabs.h"
#include "Classes/ccb/parts/common/CCBPartsThreeTabsDelegate.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseCellDeckForm.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsHintMessage;
class CCBPartsRaidReverseClassTotalPoint;
class CCBPartsRaidReverseDeckDelegate;

// Read from "CCBPartsRaidReverseDeck.ccbi". The class it shows is the game-data manager's
// current raid class (lily on the first visit), which every tab change stores again.
class CCBPartsRaidReverseDeck : public CCNode,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public CCBAnimationManagerDelegate,
                                public CCBPartsRaidReverseCellDeckFormDelegate,
                                public CCBPartsHintMessageDelegate,
                                public CCBPartsThreeTabsDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsRaidReverseDeck";
  static constexpr int kScenePicker = 14510;
  static constexpr int kHelpPage = 380;

  static CCBPartsRaidReverseDeck* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsRaidReverseDeck() override;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}
  void onEnter() override;

  void setDelegate(CCBPartsRaidReverseDeckDelegate* delegate) { m_delegate = delegate; }
  CCBPartsRaidReverseCellDeckForm* getCellDeckForm() const { return m_cell.get(); }
  // The class's total point computed again from its saved party.
  void updateClassDeck(int classAttribute);
  void changeTabAndMessage(int classAttribute);
  void tabClicked(CCBPartsThreeTabs::ETabType tab) override;
  // The three classes' totals, lily, rose and sunflower.
  void initData();
  void onSingleTap() override;
  void onHintButtonClicked() override;
  void onDeckAutoFormPicker(CCControlButton* button) override;

  int getCurrentClass() const { return m_class; }
  CCBPartsHintMessage* getHintMessage() const { return m_hint.get(); }
  CCBPartsThreeTabs* getTabs() const { return m_tabs.get(); }
  CCBPartsRaidReverseClassTotalPoint* getClassTotalPoint() const { return m_totals.get(); }

 private:
  void initDataLater(float dt);
  void showClass(int classAttribute);

  Work::RaidWork m_work;
  int m_class { 0 };
  bool m_entered { false };
  CCBPartsRaidReverseDeckDelegate* m_delegate { nullptr };  // not retained
  engine::RetainPtr<CCBPartsHintMessage> m_hint;
  engine::RetainPtr<CCBPartsRaidReverseCellDeckForm> m_cell;
  engine::RetainPtr<CCBPartsThreeTabs> m_tabs;
  engine::RetainPtr<CCBPartsRaidReverseClassTotalPoint> m_totals;
};

class CCBPartsRaidReverseDeckBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidReverseDeckBuilderLoader, CCBPartsRaidReverseDeck,
                                                   CCNodeLoader> {};
