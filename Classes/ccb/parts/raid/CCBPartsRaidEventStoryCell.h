// @file One middle story of the raid event story list: its title, clear condition, balloon and
// background by whether it was read, and the header or footer strip of the first and last cell.
#pragma once

#include "Classes/Work/RaidRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsRaidEventStoryCellDelegate;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

// A locked story still answers a press: the story list decides nothing about it.
class CCBPartsRaidEventStoryCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  // The four image names form two pairs, and balloonImage() and backgroundImage() pick from them
  // by the same read flag, so balloon and background change together.
  static constexpr const char* kReadBalloon = "ui_produce_event_baloon_002.png";
  static constexpr const char* kLockedBalloon = "ui_produce_event_baloon_001.png";
  static constexpr const char* kReadBackground = "ui_produce_event_listparts_blue_002.png";
  // These names are lookup keys for getDBTexture, so the spelling has to stay equal to that of the
  // resource.
  static constexpr const char* kLockedBackground = "ui_produce_event_listparts_desable_001.png";

  // Defined in the .cpp, where the sprite, label and button classes held by the RetainPtr fields
  // are complete types; here they are only declared.
  ~CCBPartsRaidEventStoryCell() override;
  static CCBPartsRaidEventStoryCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsRaidEventStoryCell* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  // The cell offers no menu item handler; its press arrives through the control selector
  // "pressed:".
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Call it once the layout has bound the nodes, since nodes that are still null are skipped and
  // not filled in later. It may be called again with another story.
  void setData(const Work::RaidEventStoryCell& cell);
  // The list position is not worked out by the cell: whoever places the cells says which is first
  // and which is last.
  void setHeader(bool header);
  void setFooter(bool footer);
  // The pointer is plain and not owned. The delegate must outlive the cell or be taken back with
  // null, because a press checks for null and nothing else.
  void setDelegate(CCBPartsRaidEventStoryCellDelegate* delegate) { m_delegate = delegate; }
  void pressed(CCObject* sender, CCControlEvent event);

  const Work::RaidEventStoryCell& getData() const { return m_data; }
  // Computed from the current record at each call: with isRead true it gives the 002 balloon,
  // otherwise the 001 one. It tells which image was asked for, not whether its texture was found.
  const char* balloonImage() const { return m_data.isRead ? kReadBalloon : kLockedBalloon; }
  const char* backgroundImage() const { return m_data.isRead ? kReadBackground : kLockedBackground; }
  bool isHeader() const { return m_header; }
  bool isFooter() const { return m_footer; }
  // This and the getters below hand out borrowed pointers, which are null when the layout did not
  // bind the node.
  CCControlButton* getReadButton() const { return m_readButton.get(); }
  CCLabelTTF* getTitleLabel() const { return m_novelTitle.get(); }
  CCLabelTTF* getStoryText() const { return m_storyText.get(); }
  CCSprite* getBalloonSprite() const { return m_novelIcon.get(); }
  CCSprite* getBackgroundSprite() const { return m_storyBackGround.get(); }
  CCSprite* getHeaderSprite() const { return m_spriteHeader.get(); }
  CCSprite* getFooterSprite() const { return m_spriteFooter.get(); }

 private:
  // The node fields are filled by onAssignCCBMemberVariable while the layout is read and are null
  // before that.
  engine::RetainPtr<CCSprite> m_spriteHeader;
  engine::RetainPtr<CCSprite> m_spriteFooter;
  engine::RetainPtr<CCNode> m_innerBackGround;
  engine::RetainPtr<CCSprite> m_novelIcon;
  engine::RetainPtr<CCSprite> m_storyBackGround;
  engine::RetainPtr<CCNode> m_newIcon;
  engine::RetainPtr<CCNode> m_headerDummy;
  engine::RetainPtr<CCNode> m_footerDummy;
  engine::RetainPtr<CCLabelTTF> m_novelTitle;
  engine::RetainPtr<CCLabelTTF> m_storyText;
  engine::RetainPtr<CCControlButton> m_readButton;
  engine::RetainPtr<CCNode> m_storyNode;
  // Not retained, unlike the nodes above, so it adds no ownership cycle between a list and its
  // cells.
  CCBPartsRaidEventStoryCellDelegate* m_delegate { nullptr };
  // Kept after setData because the image choice and the later press both read it.
  Work::RaidEventStoryCell m_data;
  // Both flags record the last setter call. Before the first call they are false whatever the
  // layout shows, so they do not prove that a strip is hidden.
  bool m_header { false };
  bool m_footer { false };
};

// Names itself as the first template argument of its base; createFromCCB passes its loader() along
// with the layout name.
class CCBPartsRaidEventStoryCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidEventStoryCellBuilderLoader, CCBPartsRaidEventStoryCell,
                                                   CCNodeLoader> {};
