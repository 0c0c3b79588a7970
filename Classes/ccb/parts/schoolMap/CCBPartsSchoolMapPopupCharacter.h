// @file The student list popup: every student of the map at this time, by tab (all, appointments, chats), each row leading to the student's place.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/core/GameDataRecords.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCTableView.h"

// Declares the student list popup, which is at once the layout's binding target, the listener of
// its timelines, and the data source and delegate of its own table. Callers make it with
// createFromCCB and add it to a scene; entering the scene builds the contents. The flags m_built,
// m_shown and m_closing each go from false to true once, so one popup object serves one opening
// and closing.
class CCBAnimationManager;
class CCBPartsSchoolMapPopupCharacterDelegate;
class CCBReader;
class CCControlButton;
class CCLabelTTF;

// Read from "CCBPartsSchoolMapPopupCharacter.ccbi" (timelines "show" and "hide"); the tab
// buttons carry tags 10 (all), 11 (appointments) and 12 (chats). Each table row holds its
// `CCBPartsSchoolMapPopupCharacterCell` under tag 999.
class CCBPartsSchoolMapPopupCharacter : public CCLayer,
                                       public CCBSelectorResolver,
                                       public CCBMemberVariableAssigner,
                                       public CCBAnimationManagerDelegate,
                                       public CCTableViewDataSource,
                                       public CCTableViewDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsSchoolMapPopupCharacter";
  // These three values must match the button tags in the layout, because pressedButtons takes the
  // tag directly as the tab. A mismatch would show the full list and leave all tab buttons
  // enabled.
  static constexpr int kTabAll = 10;
  static constexpr int kTabAppointment = 11;
  static constexpr int kTabChat = 12;
  static constexpr int kCellTag = 999;

  static CCBPartsSchoolMapPopupCharacter* create(CCNode* parent, CCBReader* reader);
  // The popup keeps the delegate as a plain pointer. It may be null, in which case the popup
  // removes itself after "hide".
  static CCBPartsSchoolMapPopupCharacter* createFromCCB(CCBPartsSchoolMapPopupCharacterDelegate* delegate);
  ~CCBPartsSchoolMapPopupCharacter() override;

  bool init() override { return CCLayer::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  // Plays the leaving sound before the base class handles the exit.
  void onExit() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void setDelegate(CCBPartsSchoolMapPopupCharacterDelegate* delegate) { m_delegate = delegate; }

  // "pressedOverBackButton:": once shown and not closing, "hide" runs; its end closes.
  void pressedOverBackButton(CCObject* sender, CCControlEvent event);
  // "pressedButtons:": the tab of the button's tag, and the table again.
  void pressedButtons(CCObject* sender, CCControlEvent event);
  // Updates the buttons and the empty notice but neither sets m_tab nor reloads the table;
  // pressedButtons does all three.
  void setButton(int tab);

  // Table.
  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  // One size for all rows, measured once from a cell part in buildTable.
  CCSize cellSizeForTable(CCTableView* table) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  // Stores the ids of the student's first place and area, then changes the scene.
  void tableCellTouched(CCTableView* table, CCTableViewCell* cell) override;

  int getTab() const { return m_tab; }
  bool isShown() const { return m_shown; }
  CCTableView* getTable() const { return m_table.get(); }
  // Refers to one of the popup's own vectors. Fetch it again after a tab change, as the earlier
  // reference still names the former tab's list.
  const std::vector<Data::PartsSchoolMapAreaData>& getShownList() const;
  CCNode* getAppointmentBadge() const { return m_badgeAppointmentNode.get(); }
  CCLabelTTF* getAppointmentBadgeLabel() const { return m_badgeAppointmentLabel.get(); }
  CCNode* getChatBadge() const { return m_badgeChatNode.get(); }
  CCLabelTTF* getChatBadgeLabel() const { return m_badgeChatLabel.get(); }
  CCNode* getNoAppointmentLabel() const { return m_noAppointment.get(); }
  // Null for a tag other than the three tabs, or when the layout has not bound that button.
  CCControlButton* getTabButton(int tab) const;
  CCControlButton* getBackButton() const { return m_overBackButton.get(); }

 private:
  // Must run before buildTable, which loads its rows from these lists.
  void buildLists();
  void buildTable();

  // Taken from the layout reader and not retained here; null until onLoadCCB has run with a
  // reader.
  CCBAnimationManager* m_animationManager { nullptr };
  // Not owned. It must stay valid until "hide" has ended, or be cleared through setDelegate.
  CCBPartsSchoolMapPopupCharacterDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCControlButton> m_overBackButton;
  engine::RetainPtr<CCControlButton> m_touchGuardButton;
  engine::RetainPtr<CCNode> m_mainContentNode;
  engine::RetainPtr<CCLayer> m_tableViewLayer;
  engine::RetainPtr<CCNode> m_buttonNode;
  engine::RetainPtr<CCControlButton> m_buttonAll;
  engine::RetainPtr<CCControlButton> m_buttonAppointment;
  engine::RetainPtr<CCControlButton> m_buttonChat;
  engine::RetainPtr<CCNode> m_badgeAppointmentNode;
  engine::RetainPtr<CCLabelTTF> m_badgeAppointmentLabel;
  engine::RetainPtr<CCNode> m_badgeChatNode;
  engine::RetainPtr<CCLabelTTF> m_badgeChatLabel;
  engine::RetainPtr<CCNode> m_noAppointment;
  // Held here as well as by its parent layer, so the destructor can still detach it from this
  // popup.
  engine::RetainPtr<CCTableView> m_table;
  // The three lists are filled once by buildLists; m_tab decides which one the table reads.
  std::vector<Data::PartsSchoolMapAreaData> m_all;
  std::vector<Data::PartsSchoolMapAreaData> m_appointments;
  std::vector<Data::PartsSchoolMapAreaData> m_chats;
  CCSize m_cellSize;
  // Starts on the full list, so the first table load shows all students.
  int m_tab { kTabAll };
  // Set when "show" ends, and required before the back button works.
  bool m_shown { false };
  bool m_closing { false };
  // Keeps onEnter from building the contents a second time.
  bool m_built { false };
};

// Passes itself and the popup type to the shared loader template. The base loader is CCLayerLoader
// because the popup is a CCLayer.
class CCBPartsSchoolMapPopupCharacterBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolMapPopupCharacterBuilderLoader,
                                                   CCBPartsSchoolMapPopupCharacter, CCLayerLoader> {};
