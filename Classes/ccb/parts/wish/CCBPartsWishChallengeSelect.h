// @file The create-challenge selector: the event's challenges in group strips with tabs, arrows
// between cells and groups, every chosen count and what the choices use of each material.
#pragma once

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeMaterialTabDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectCellDelegate.h"
#include "Classes/core/GameDataRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

// Holds the master record of every chosen count and ties together the tabs, strips and cells that
// show it. Once the layout has bound its nodes, setData fills the selector, and presses then
// arrive through the control handler and the two delegate interfaces. Cells work on copies of
// their record, so the counts in m_parameters are the ones to read for the whole selection. The
// create press goes out through m_delegate, whose owner can then ask for the material list.
class CCBPartsWishChallengeMaterialTab;
class CCBPartsWishChallengeSelectDelegate;
class CCBPartsWishChallengeSelectGroup;
class CCControlButton;
class CCLayerColor;
class CCSprite;

// Acts as delegate for its own cells and tabs, which point back to it without retaining it; the
// destructor therefore detaches them.
class CCBPartsWishChallengeSelect : public CCNode,
                                    public CCBSelectorResolver,
                                    public CCBMemberVariableAssigner,
                                    public CCBPartsWishChallengeSelectCellDelegate,
                                    public CCBPartsWishChallengeMaterialTabDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishChallengeSelect";
  // The tags must equal those of the buttons in the layout. The left and right values also serve
  // as the direction given to execArrowButton.
  static constexpr int kTagLeft = 1;
  static constexpr int kTagRight = 2;
  static constexpr int kTagReset = 100;
  static constexpr int kTagCreate = 101;
  // Used for both strip slides and for the delay before endMove, so that the three end together.
  static constexpr float kGroupSlideSeconds = 0.4f;

  static CCBPartsWishChallengeSelect* create(CCNode* parent, CCBReader* reader);
  static CCBPartsWishChallengeSelect* createFromCCB();
  ~CCBPartsWishChallengeSelect() override;
  bool init() override { return CCNode::init(); }
  // Registers "CCBPartsButtonSoundTap" and "CCBPartsArrow".
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDelegate(CCBPartsWishChallengeSelectDelegate* delegate) { m_delegate = delegate; }
  // Copies the records it looks up and does not keep the list pointer, so the list need only live
  // for the call.
  void setData(int eventId, const std::vector<Data::TWishChallengeGroupData>* groups);
  // What the chosen counts use of each material, in first-seen order.
  std::vector<Data::TWishChallengeSelectItem> getSelectItemList() const;
  // 1 left; any other value right.
  void execArrowButton(int direction);
  // "pressedButton:" by the button's tag.
  void pressedButton(CCObject* sender, CCControlEvent event);
  // Expects the cell to hold its new count already; it is read back with getSelectCount.
  void pressCellButton(CCBPartsWishChallengeSelectCell* cell) override;
  void pressMaterialTab(CCBPartsWishChallengeMaterialTab* tab) override;

  // Names the incoming group from the first moment of a slide.
  int getCurrentGroup() const { return m_currentGroup; }
  bool isMoving() const { return m_moving; }
  // A borrowed pointer, null when out of range. The next setData releases the strip unless someone
  // else retains it.
  CCBPartsWishChallengeSelectGroup* getGroup(int index) const;
  CCBPartsWishChallengeMaterialTab* getTab(int index) const;
  int getGroupCount() const { return static_cast<int>(m_groups.size()); }
  CCControlButton* getResetButton() const { return m_reset.get(); }
  CCControlButton* getCreateButton() const { return m_create.get(); }
  CCNode* getButtonNode() const { return m_buttonNode.get(); }
  CCSprite* getTextSprite() const { return m_text.get(); }
  // Counts are current after each cell press or reset; setData replaces the contents, so do not
  // hold on to elements across it.
  const std::vector<Data::TWishChallengeParameter>& getParameters() const { return m_parameters; }

 private:
  std::vector<Data::TWishChallengeParameter*> parameterPointers();
  // -1 the previous group, +1 the next one, wrapping round.
  void changeGroup(int step);
  // Updates every tab, so choosing one also clears the one chosen before.
  void selectTab(int group);
  void setButtonsEnabled(bool enabled);
  void reset();
  // Run by the action sequence that changeGroup starts; nothing else clears the flag.
  void endMove() { m_moving = false; }

  CCBPartsWishChallengeSelectDelegate* m_delegate { nullptr };  // not retained
  // The layout's nodes are retained, so these pointers stay valid even if a node is taken out of
  // its parent. Each is null until the layout assigns it.
  engine::RetainPtr<CCNode> m_cellGroup;
  engine::RetainPtr<CCNode> m_tabNode;
  engine::RetainPtr<CCNode> m_buttonNode;
  engine::RetainPtr<CCNode> m_offset;
  engine::RetainPtr<CCLayerColor> m_bg;
  engine::RetainPtr<CCSprite> m_title;
  engine::RetainPtr<CCSprite> m_text;
  engine::RetainPtr<CCControlButton> m_reset;
  engine::RetainPtr<CCControlButton> m_create;
  engine::RetainPtr<CCNode> m_arrowR;
  engine::RetainPtr<CCNode> m_arrowL;
  engine::RetainPtr<CCControlButton> m_buttonL;
  engine::RetainPtr<CCControlButton> m_buttonR;
  // Filled completely before setData hands out pointers to the elements; adding to it later could
  // invalidate them.
  std::vector<Data::TWishChallengeParameter> m_parameters;
  // Held in group order and retained here in addition to being children of m_tabNode.
  std::vector<engine::RetainPtr<CCBPartsWishChallengeMaterialTab>> m_tabs;
  std::vector<engine::RetainPtr<CCBPartsWishChallengeSelectGroup>> m_groups;
  std::vector<CCBPartsWishChallengeSelectCell*> m_cells;  // held by their strips
  int m_currentGroup { 0 };
  int m_lastGroup { -1 };
  int m_eventId { 0 };
  // True from the start of a group slide until endMove. A strip's own paging is tracked by the
  // strip.
  bool m_moving { false };
};

// createFromCCB hands this loader to Util::loadCustomParts to build the selector from its layout.
class CCBPartsWishChallengeSelectBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishChallengeSelectBuilderLoader,
                                                   CCBPartsWishChallengeSelect, CCNodeLoader> {};
