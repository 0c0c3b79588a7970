// @file The back group card picker (2201): every card of the player five to a row; a tap adds a
// card to the edited deck's back group or takes it out, "決定" saves the deck and returns to 2200.
#pragma once

#include <string>

#include "Classes/Work/PvpDeckRecords.h"
#include "Classes/Work/PvpWork/PvpDeckLocalRows.h"
#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/Work/PvpWork/PvpDeckWorkDelegate.h"
#include "Classes/ccb/common/CCBSceneLayoutOnly.h"
#include "Classes/ccb/parts/button/CCBPartsTwoButtons.h"
#include "Classes/ccb/parts/button/CCBPartsTwoButtonsDelegate.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsContainerPvpDeckCardSelect.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsContainerPvpDeckCardSelectDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/ui/CCControlTypes.h"

// Declares the back group picker scene, which edits one deck in memory and saves it on request.
// The scene is the delegate of the parts it shows: the button pair, the card container and the
// list picker call into it, and so does the deck request. All of them work on one shared m_deck,
// with m_rows holding the local table's earlier state while a save is under way. The layout
// supplies the nodes, and onEnter must have run before the container has a table or a delegate.
class CCControlButton;
class CCLabelTTF;
class CCSprite;

class CCBScenePvpDeckSelectCard : public CCBSceneLayoutOnly,
                                  public CCBSelectorResolver,
                                  public CCBPartsTwoButtonsDelegate,
                                  public CCBPartsContainerPvpDeckCardSelectDelegate,
                                  public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate,
                                  public Work::PvpDeckWorkDelegate {
 public:
  // Tells which list the shared picker is showing. kPickerNone means a closing picker changes
  // neither filter nor sort.
  enum PickerMode { kPickerNone = 0, kPickerFilter = 1, kPickerSort = 2 };
  static constexpr int kSceneId = 2201;
  // Target of both the back button and a successful save.
  static constexpr int kDeckFormScene = 2200;
  static constexpr int kFrontPickerScene = 2303;
  static constexpr const char* kTitle = "後衛編成";
  // The frame both states of the header tab show.
  static constexpr const char* kHeaderTabFrame = "ui_common_btn_header_tab1_022.png";
  static constexpr const char* kNoFrontText = "使用中のパーティでは\n前衛を最低1人編成する必要があります";

  static CCBScenePvpDeckSelectCard* create(CCNode* parent, CCBReader* reader);
  CCBScenePvpDeckSelectCard();
  ~CCBScenePvpDeckSelectCard() override;

  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  void onEnter() override;

  void backButtonClicked(CCObject* sender) override;
  void buttonClicked(CCBPartsTwoButtons::ETwoButtonType type) override;
  // The layout reaches these four handlers by name through onResolveCCBCCControlSelector, so a new
  // handler needs an entry there as well.
  void frontBackChangeBtnClicked(CCObject* sender, CCControlEvent event);
  void pressedDisplay(CCObject* sender, CCControlEvent event);
  void pressedSort(CCObject* sender, CCControlEvent event);
  void pressedInfoSwitch(CCObject* sender, CCControlEvent event);
  // Cancelling only forgets which list was open; filter, sort and their stored values stay as they
  // are.
  void pickerPressedCancel(CCObject* /*picker*/) override { m_pickerMode = kPickerNone; }
  void pickerClose(CCString* value, int index) override;

  // The container calls these three when the selection changes. Each edits m_deck first and then
  // refreshes the view.
  void onUpdateLocalCardClear() override;
  void onUpdateLocalCardDeckClear(const IUserCard& card) override;
  void onUpdateLocalCardDeckAdd(const IUserCard& card) override;
  // Of the three outcomes of a save only this one leaves the scene; the other two restore the
  // local rows.
  void onApiCallback() override;
  void onErrorApiCallback(CCDictionary* answer) override;
  void onApiConnectFailed() override;

  // Refers to the working deck, including changes not yet saved, and is valid only as long as the
  // scene.
  const Work::PvpDeck& getDeck() const { return m_deck; }
  CCBPartsContainerPvpDeckCardSelect* getContainer() const { return m_container.get(); }
  CCBPartsTwoButtons* getTwoButtons() const { return m_twoButtons.get(); }
  CCLabelTTF* getSelectedCountLabel() const { return m_selectedCount.get(); }
  CCControlButton* getHeaderTab() const { return m_headerTab.get(); }

 private:
  void afterChange();
  void refreshLabels();
  void openPicker(PickerMode mode, CCArray* texts, int index);
  void setHeaderTabFrames();

  // Working copy of the deck, edited by taps. Its declaration must stay ahead of m_deckNo unless
  // the constructor's initializers are revised too.
  Work::PvpDeck m_deck;
  int m_deckNo { 0 };
  // A displayType, not a row in the filter list. This value and m_sort are placeholders until
  // onEnter loads the stored choice.
  int m_filter { 1 };
  int m_sort { 0 };
  Work::PvpDeckWork m_work;
  // The local table's rows as they were just before a save. Taken anew at each confirm and
  // restored only if the request fails.
  Work::PvpDeckLocalRows m_rows;
  PickerMode m_pickerMode { kPickerNone };
  // The pointers from here on are filled by onAssignCCBMemberVariable and stay null for any node
  // the layout lacks, so check them before use.
  engine::RetainPtr<CCBPartsTwoButtons> m_twoButtons;
  engine::RetainPtr<CCBPartsContainerPvpDeckCardSelect> m_container;
  engine::RetainPtr<CCLabelTTF> m_displayLabel;
  engine::RetainPtr<CCLabelTTF> m_sortLabel;
  engine::RetainPtr<CCLabelTTF> m_selectedCount;
  engine::RetainPtr<CCLabelTTF> m_partyPoint;
  engine::RetainPtr<CCNode> m_pickerNode;
  engine::RetainPtr<CCControlButton> m_headerTab;
  engine::RetainPtr<CCControlButton> m_touchGuard;
  engine::RetainPtr<CCControlButton> m_sortButton;
  engine::RetainPtr<CCControlButton> m_displayButton;
  engine::RetainPtr<CCControlButton> m_changeInfoButton;
  engine::RetainPtr<CCSprite> m_cardCountSprite;
  engine::RetainPtr<CCSprite> m_infoSprite;
};

// Builds the scene from its layout; PvpDeckFeature registers it under the scene's class name.
class CCBScenePvpDeckSelectCardBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBScenePvpDeckSelectCardBuilderLoader, CCBScenePvpDeckSelectCard,
                                                   CCLayerLoader> {};
