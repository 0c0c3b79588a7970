// @file The PvP party screen (2200): the five decks paged side by side; rename, use, clear or
// auto-form the focused deck, and open the card pickers of its groups. Every change is saved at
// once with all five decks.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"
#include "Classes/ccb/parts/button/CCBPartsTwoButtons.h"
#include "Classes/ccb/parts/button/CCBPartsTwoButtonsDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsArrowDelegate.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaEditButtonDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsListPvpDeckForm.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsListPvpDeckFormDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPickerDelegate.h"
#include "Classes/ccb/scene/pvpdeck/PvpDeckFormEditor.h"
#include "Classes/ccb/parts/pvpdeck/PvpDeckFormRules.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCScrollView.h"

class CCBPartsArrow;
class CCBPartsScrollTemplateView;
class CCBPartsVothCharaEditButton;
class CCControlButton;
class CCLabelTTF;

class CCBScenePvpDeckForm : public CCBSceneLayoutOnly,
                            public CCBSelectorResolver,
                            public CCBPartsTwoButtonsDelegate,
                            public Zorvik::CCB::Parts::Scroll::CCBPartsScrollPickerDelegate,
                            public CCScrollViewDelegate,
                            public Zorvik::CCB::Parts::List::CCBPartsListPvpDeckFormDelegate,
                            public CCBPartsPopupMasterDelegate,
                            public CCBPartsArrowDelegate,
                            public CCBPartsVothCharaEditButtonDelegate {
 public:
  static constexpr int kSceneId = 2200;
  static constexpr int kBackPickerScene = 2201;
  static constexpr int kCardDetailScene = 2300;
  static constexpr int kFrontPickerScene = 2303;
  static constexpr int kClearTag = 100;
  static constexpr int kUseTag = 101;
  static constexpr int kUseType = 1;
  static constexpr const char* kTitle = "対抗戦パーティ";
  // The help and skill-list web pages: their page kinds and popup titles.
  static constexpr int kHelpSkillPage = 354;
  static constexpr int kHelpPartyPage = 355;
  static constexpr int kSkillListPage = 351;
  static constexpr int kSkillListTag = 9988;
  static constexpr const char* kHelpSkillTitle = "スキルとは";
  static constexpr const char* kHelpPartyTitle = "パーティ編成とは";
  static constexpr const char* kSkillListTitle = "連携スキル一覧";
  // The cooperation-skill section below the pages.
  static constexpr const char* kSkillBeltTitle = "このパーティで発動する連携スキル";
  static constexpr const char* kSkillFoundText = "以下の連携スキルが発動する可能性があります。";
  static constexpr const char* kNoSkillText = "連携スキルは設定されていません。";
  static constexpr float kSkillCellGap = 5;
  static constexpr float kTallScrollExtra = 64;
  // The mini-room shortcut takes this much of the scroll view's height; it opens the mini room.
  static constexpr float kVothEditButtonHeight = 59;
  static constexpr int kMiniRoomScene = 30000;

  static CCBScenePvpDeckForm* create(CCNode* parent, CCBReader* reader);
  CCBScenePvpDeckForm();
  ~CCBScenePvpDeckForm() override;

  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;

  // The scene stored as the way back, when one is.
  void backButtonClicked(CCObject* sender) override;
  void buttonClicked(CCBPartsTwoButtons::ETwoButtonType type) override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedBtnHelpSkill(CCObject* sender, CCControlEvent event);
  void pressedBtnHelpParty(CCObject* sender, CCControlEvent event);
  void pressedBtnSkillList(CCObject* sender, CCControlEvent event);

  void onDeckAutoFormPicker(CCControlButton* button) override;
  void updateDeckName(int deckNo, const std::string& name) override;
  void pressedThumbnailTap(int formation, int deckNo, int group) override;
  void pressedThumbnailLongTag(int /*formation*/, const std::string& /*userCardId*/) override {}
  void pickerClose(CCString* value, int index) override;
  void scrollViewDidScroll(CCScrollView* view) override;
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}
  // 1 one page left, 2 one page right.
  void pressedArrowButton(int direction) override;
  void pressedVothCharaEditButton(CCNode* button) override;

  int getCurrentDeckNo() const { return m_currentDeckNo; }
  int getFocusIndex() const { return m_focusIndex; }
  const PvpDeckFormEditor& getEditor() const { return *m_editor; }
  Zorvik::CCB::Parts::List::CCBPartsListPvpDeckForm* getDeckList() const { return m_deckList.get(); }
  CCBPartsTwoButtons* getTwoButtons() const { return m_twoButtons.get(); }
  CCNode* getArrowNode() const { return m_arrowNode.get(); }
  CCBPartsArrow* getArrowLeft() const { return m_arrowLeft.get(); }
  CCBPartsArrow* getArrowRight() const { return m_arrowRight.get(); }
  CCBPartsVothCharaEditButton* getVothCharaEditButton() const { return m_vothCharaEditButton.get(); }
  const std::vector<PvpDeckFormRules::AutoFormEntry>& getAutoFormEntries() const { return m_autoFormEntries; }
  CCBPartsScrollTemplateView* getScroll() const { return m_scroll.get(); }
  CCNode* getPageControl() const { return m_pageControl.get(); }
  CCNode* getButtonRow() const { return m_buttonRow.get(); }
  CCNode* getSkillNode() const { return m_skillNode.get(); }
  CCLabelTTF* getSkillLabel() const { return m_skillLabel.get(); }

 private:
  void updateFooterButtons();
  // Stacks the pages, the page dots, the skill section and the button row in the scroll view.
  void stackScrollContent();
  // The mini-room shortcut: shown, placed and filled with the player's leader and deck total
  // (placed once, however often the screen is entered).
  void showVothCharaEditButton();
  // One cell per cooperation skill the current deck's groups can trigger, the first at the bottom.
  void updateSkillNode();
  void setArrow();
  void startArrows();
  void onAnswer(int kind, bool saved);
  static void showPopup(CCNode* popup, int tag);

  std::unique_ptr<PvpDeckFormEditor> m_editor;
  engine::RetainPtr<CCBPartsTwoButtons> m_twoButtons;
  engine::RetainPtr<Zorvik::CCB::Parts::List::CCBPartsListPvpDeckForm> m_deckList;
  engine::RetainPtr<CCNode> m_pickerNode;
  engine::RetainPtr<CCNode> m_arrowNode;
  engine::RetainPtr<CCBPartsArrow> m_arrowLeft;
  engine::RetainPtr<CCBPartsArrow> m_arrowRight;
  engine::RetainPtr<CCBPartsVothCharaEditButton> m_vothCharaEditButton;
  engine::RetainPtr<CCBPartsScrollTemplateView> m_scroll;
  engine::RetainPtr<CCNode> m_pageControl;
  engine::RetainPtr<CCNode> m_buttonRow;
  engine::RetainPtr<CCNode> m_skillNode;
  engine::RetainPtr<CCLabelTTF> m_skillLabel;
  std::array<engine::RetainPtr<CCControlButton>, 5> m_markers;
  std::array<bool, 5> m_pageVisible {};
  std::vector<PvpDeckFormRules::AutoFormEntry> m_autoFormEntries;
  int m_currentDeckNo { 0 };
  int m_focusIndex { 0 };
  bool m_leftForPicker { false };
  bool m_vothCharaEditButtonPlaced { false };
};

class CCBScenePvpDeckFormBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBScenePvpDeckFormBuilderLoader, CCBScenePvpDeckForm, CCLayerLoader> {};
