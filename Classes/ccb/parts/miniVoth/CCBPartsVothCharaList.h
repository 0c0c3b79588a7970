// @file The list of owned mini characters a deck slot is filled from: their count, the sort picker, the display button, the confirmation with the character's status, and the deck request.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/MiniVothWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaListContainerDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaListDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsVothCharaListContainer;

// Read from "CCBPartsVothCharaList" (timelines reported to the listener; "out" removes the
// list). Button tags: 10 the sort picker, 20 the display type. The deck being edited is the
// hand-over record's; confirming sends all eight decks with the chosen character in it.
class CCBPartsVothCharaList : public CCNode,
                              public CCBSelectorResolver,
                              public CCBMemberVariableAssigner,
                              public CCBAnimationManagerDelegate,
                              public CCBPartsVothCharaListContainerDelegate,
                              public CCBPartsPopupMasterDelegate,
                              public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate,
                              public Work::MiniVothWorkDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsVothCharaList";
  static constexpr const char* kConfirmLayout = "CCBPartsPopupContainerConfirmChara";
  enum eButtonTag { kTagSort = 10, kTagDisplay = 20 };
  static constexpr int kPopupConfirm = 100;
  static constexpr int kSortCount = 13;
  static constexpr float kPickerRowHeight = 48;
  static constexpr float kPickerFontSize = 20;
  // Where the sort picker is shown (the room scene's picker node); the running scene until
  // the room scene sets it, and again after a null.
  using PickerHolder = std::function<CCNode*()>;
  static void setPickerHolder(PickerHolder holder);

  CCBPartsVothCharaList();
  ~CCBPartsVothCharaList() override;
  static CCBPartsVothCharaList* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothCharaList* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Not owned.
  void setDelegate(CCBPartsVothCharaListDelegate* delegate) { m_delegate = delegate; }
  void playOutAnime();
  void requestUpdateDeck();
  void pressed(CCObject* sender, CCControlEvent event);

  void singleTap(int minivothCharacterId) override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pickerClose(CCString* value, int index) override;
  void callbackApiDeckCharaEdit() override;
  void callbackApiError(int code, std::string message) override;

  int getChosenCharacterId() const { return m_chosenCharacterId; }
  int getSortIndex() const { return m_sortIndex; }
  CCLabelTTF* getSortLabel() const { return m_sortLabel.get(); }
  CCLabelTTF* getCountLabel() const { return m_countLabel.get(); }
  CCBPartsVothCharaListContainer* getContainer() const { return m_container.get(); }
  Work::MiniVothWork& getWork() { return *m_work; }

 private:
  void openSortPicker();

  int m_chosenCharacterId { 0 };
  int m_deckNo { 0 };
  int m_previousCharacterId { 0 };
  int m_sortIndex { 0 };
  bool m_outStarted { false };
  std::unique_ptr<Work::MiniVothWork> m_work;
  CCBPartsVothCharaListDelegate* m_delegate { nullptr };
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root
  engine::RetainPtr<CCLabelTTF> m_sortLabel;
  engine::RetainPtr<CCLabelTTF> m_countLabel;
  engine::RetainPtr<CCBPartsVothCharaListContainer> m_container;
};

class CCBPartsVothCharaListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothCharaListBuilderLoader, CCBPartsVothCharaList,
                                                   CCNodeLoader> {};
