// @file One novel of a student in the dice story list: its title, the GOOD CHOICE count that unlocks it, and the read button.
#pragma once

#include <string>

#include "Classes/ccb/parts/alleventstory/AllEventStoryRows.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsDiceEventStoryCellDelegate;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

// Loaded from the layout "CCBPartsDiceEventStoryCell" (`createFromCCB`). A press first keeps the
// list's scroll position in the story select record, so that the list comes back there.
class CCBPartsDiceEventStoryCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsDiceEventStoryCell";
  static constexpr const char* kGoodChoiceFormat = "GOODCHOICE %d回達成";

  static CCBPartsDiceEventStoryCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsDiceEventStoryCell* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDelegate(CCBPartsDiceEventStoryCellDelegate* delegate) { m_delegate = delegate; }
  // Tag = novel id; the pictures, the read button and the texts by whether it is unlocked.
  void setData(const TAllEventStoryCellData& data);
  const TAllEventStoryCellData& data() const { return m_data; }
  const std::string& backgroundImage() const { return m_backgroundImage; }
  const std::string& goodChoiceImage() const { return m_goodChoiceImage; }

  void pressed(CCObject* sender, CCControlEvent event);
  void pressedDisableButton(CCObject* sender, CCControlEvent event);

  CCControlButton* getReadButton() const { return m_readButton.get(); }
  CCLabelTTF* getLabelTitle() const { return m_title.get(); }
  CCLabelTTF* getLabelGoodChoice() const { return m_goodChoice.get(); }

 private:
  void keepScrollPosition();

  TAllEventStoryCellData m_data;
  std::string m_backgroundImage;
  std::string m_goodChoiceImage;
  CCBPartsDiceEventStoryCellDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCSprite> m_background;
  engine::RetainPtr<CCSprite> m_icon;
  engine::RetainPtr<CCControlButton> m_readButton;
  engine::RetainPtr<CCLabelTTF> m_title;
  engine::RetainPtr<CCNode> m_goodChoiceNode;
  engine::RetainPtr<CCSprite> m_goodChoiceSprite;
  engine::RetainPtr<CCLabelTTF> m_goodChoice;
};

class CCBPartsDiceEventStoryCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceEventStoryCellBuilderLoader, CCBPartsDiceEventStoryCell,
                                                   CCNodeLoader> {};
