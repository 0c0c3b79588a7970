// @file The raid party form (14008): the saved raid party with its figures, automatic composition by one of three rules, the status switch, the skill list, the card picker and the help page.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidCellDeckFormDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsRaidCellDeckForm;
class CCControlButton;

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Scroll {
class CCBPartsScrollPicker;
}
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik

// Every refresh re-reads the saved party: nothing unsaved exists here. Editing happens in the
// card picker, which saves and comes back through the raid deck return scene id.
class CCBSceneRaidDeckForm : public CCBSceneLayoutOnly,
                             public CCBSelectorResolver,
                             public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate,
                             public CCBPartsRaidCellDeckFormDelegate,
                             public CCBPartsPopupMasterDelegate {
 public:
  static constexpr int kSceneId = 14008;
  static constexpr int kSceneRaidTop = 14000;
  static constexpr int kScenePicker = 14010;
  static constexpr int kHelpPage = 379;
  static constexpr int kHelpSizeType = 1;
  static constexpr int kHelpTag = 9988;
  static constexpr const char* kTitle = "専用パーティ";
  static constexpr const char* kHelpTitle = "ヘルプ";
  static constexpr float kPickerRowHeight = 48;
  static constexpr float kPickerFontSize = 20;

  static CCBSceneRaidDeckForm* create(CCNode* parent, CCBReader* reader);
  ~CCBSceneRaidDeckForm() override;

  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;

  void createList();
  void onDeckAutoFormPicker(CCControlButton* button) override;
  void pickerClose(CCString* value, int index) override;
  void onSingleTap() override;
  void backButtonClicked(CCObject* sender) override;
  void pressedButton(CCObject* sender, CCControlEvent event);

  int getCompositionType() const { return m_compositionType; }
  CCBPartsRaidCellDeckForm* getDeckCell() const { return m_deckCell.get(); }
  CCNode* getPickerNode() const { return m_pickerNode.get(); }
  CCControlButton* getHelpButton() const { return m_helpButton.get(); }

  // A composition picker on `holder` with the texts, opened on `row`; null without a layout.
  static Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker* openCompositionPicker(
      CCNode* holder, const std::vector<std::string>& texts, int row,
      Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate* delegate);
  // Adds a help page popup to the running scene.
  static void openHelp(int page, int sizeType, int tag, CCBPartsPopupMasterDelegate* delegate);

 private:
  engine::RetainPtr<CCNode> m_pickerNode;
  engine::RetainPtr<CCControlButton> m_helpButton;
  engine::RetainPtr<CCBPartsRaidCellDeckForm> m_deckCell;
  engine::RetainPtr<CCNode> m_hintNode;
  int m_compositionType { 0 };
  bool m_placed { false };
};

class CCBSceneRaidDeckFormBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRaidDeckFormBuilderLoader, CCBSceneRaidDeckForm, CCLayerLoader> {};
