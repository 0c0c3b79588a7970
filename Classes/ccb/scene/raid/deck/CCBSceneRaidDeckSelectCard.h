// @file The raid card picker (14010): the whole card box five to a row; taps build the party card by card with sort and skill filters, "決定" saves it and returns to the raid deck return scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"
#include "Classes/ccb/parts/button/CCBPartsTwoButtons.h"
#include "Classes/ccb/parts/button/CCBPartsTwoButtonsDelegate.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidContainerDeckCardSelectDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

// Declares the raid card picker scene, which sits between the container showing the cards, the
// work holding the party being edited and the shared scroll picker. The container reports
// selection changes through the delegate overrides, and the scene answers by refreshing its point
// label and buttons. The work is owned here and the card list belongs to it, so both have to be
// withdrawn from the container before the scene goes. The party edited and the header title come
// from virtual methods, letting a subclass reuse the whole flow.
class CCBPartsRaidContainerDeckCardSelect;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

namespace Work {
class RaidWork;
struct RaidCardListData;
}  // namespace Work

// Choices are made on the work's copy of the party; nothing reaches the party file before
// "決定", and every entry starts from the saved party.
class CCBSceneRaidDeckSelectCard : public CCBSceneLayoutOnly,
                                   public CCBSelectorResolver,
                                   public CCBPartsTwoButtonsDelegate,
                                   public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate,
                                   public CCBPartsRaidContainerDeckCardSelectDelegate {
 public:
  // Says which question the open scroll picker is asking, since both kinds report back through the
  // same pickerClose.
  enum PickerMode { kPickerNone = 0, kPickerFilter = 1, kPickerSort = 2 };
  static constexpr const char* kTitle = "専用パーティ編成";
  static constexpr float kPickerRowHeight = 48;
  static constexpr float kPickerFontSize = 20;

  static CCBSceneRaidDeckSelectCard* create(CCNode* parent, CCBReader* reader);
  // Defined in the source file, like the destructor, because RaidWork is only forward declared
  // here and unique_ptr needs the full type to delete it.
  CCBSceneRaidDeckSelectCard();
  ~CCBSceneRaidDeckSelectCard() override;

  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  void onEnter() override;

  void backButtonClicked(CCObject* sender) override;
  void buttonClicked(CCBPartsTwoButtons::ETwoButtonType type) override;
  // Nothing to do on opening: openPicker has set the mode before the picker is added.
  void pickerOpen() override {}
  void pickerPressedCancel(CCObject* picker) override;
  void pickerClose(CCString* value, int index) override;
  void pressedDisplay(CCObject* sender, CCControlEvent event);
  void pressedSort(CCObject* sender, CCControlEvent event);
  void pressedInfoSwitch(CCObject* sender, CCControlEvent event);

  // Long and single taps on a thumbnail need no action from the scene; selection arrives through
  // the id methods below.
  void longTapFromThumb() override {}
  void singleTap(const std::string& /*userCardId*/) override {}
  // Appends without looking for duplicates, and nothing here removes a single id. To drop one
  // card, the list has to be cleared and the remaining ids reported again.
  void setSelectedUserCardIdList(const std::string& userCardId) override { m_selected.push_back(userCardId); }
  void clearSelectedUserCardIdList() override { m_selected.clear(); }
  // Refreshes the points and buttons from the list and ids held at that moment, so any id changes
  // should be reported before this call.
  void onUpdateLocalCardDeck() override { updateCcbDisplay(); }

  // With `reload` false the container is left alone, for use right after its table was built with
  // the same value. This holds for the sort setter too.
  void setCardSkillDisplayType(int filter, bool reload);
  void setSortType(int sort, bool reload);
  void updateCcbLabelPartyPoint();
  void updateCcbDisplay();
  void changeSceneToBack();

  const std::vector<std::string>& getSelected() const { return m_selected; }
  PickerMode getPickerMode() const { return m_pickerMode; }
  CCBPartsRaidContainerDeckCardSelect* getContainer() const { return m_container.get(); }
  CCBPartsTwoButtons* getTwoButtons() const { return m_twoButtons.get(); }
  CCLabelTTF* getDisplayLabel() const { return m_displayLabel.get(); }
  CCLabelTTF* getSortLabel() const { return m_sortLabel.get(); }
  CCLabelTTF* getPartyPointLabel() const { return m_partyPoint.get(); }
  CCControlButton* getSortButton() const { return m_sortButton.get(); }
  CCControlButton* getDisplayButton() const { return m_displayButton.get(); }
  CCControlButton* getInfoButton() const { return m_changeInfoButton.get(); }
  CCNode* getPickerNode() const { return m_pickerNode.get(); }

 protected:
  // The party the picker edits: 0, the plain raid's.
  virtual int partyAttribute() const { return 0; }
  // Overridden together with partyAttribute when another party is edited, so that the header fits
  // it.
  virtual const char* title() const { return kTitle; }

 private:
  // Callable on every entry: the shift happens once, the touch priorities are set each time.
  void placeForScreen();
  void openPicker(PickerMode mode, const std::vector<std::string>& texts, int row);

  // Null until onEnter, which is why buttonClicked checks it first.
  std::unique_ptr<Work::RaidWork> m_work;
  // Never deleted here. It becomes invalid when the work is replaced, and removeAll returns the
  // list to use from then on.
  Work::RaidCardListData* m_list { nullptr };  // the work's
  // The ids as the container reported them. The scene uses them to enable the buttons; the deck
  // that gets saved comes from the container.
  std::vector<std::string> m_selected;
  PickerMode m_pickerMode { kPickerNone };
  bool m_placed { false };
  engine::RetainPtr<CCBPartsTwoButtons> m_twoButtons;
  engine::RetainPtr<CCBPartsRaidContainerDeckCardSelect> m_container;
  engine::RetainPtr<CCLabelTTF> m_displayLabel;
  engine::RetainPtr<CCLabelTTF> m_sortLabel;
  engine::RetainPtr<CCLabelTTF> m_partyPoint;
  engine::RetainPtr<CCSprite> m_cardCountSprite;
  engine::RetainPtr<CCSprite> m_infoSprite;
  engine::RetainPtr<CCNode> m_pickerNode;
  engine::RetainPtr<CCControlButton> m_touchGuard;
  engine::RetainPtr<CCControlButton> m_touchGuard2;
  engine::RetainPtr<CCControlButton> m_sortButton;
  engine::RetainPtr<CCControlButton> m_displayButton;
  engine::RetainPtr<CCControlButton> m_changeInfoButton;
};

class CCBSceneRaidDeckSelectCardBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidDeckSelectCardBuilderLoader, CCBSceneRaidDeckSelectCard,
                                                   CCLayerLoader> {};
