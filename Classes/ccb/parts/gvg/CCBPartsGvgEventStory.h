// @file The guild-battle story list's content: the event banner and the opening and ending story
// buttons; the ending stays locked while the event runs.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsGvgEventStoryDelegate;
class CCControlButton;
class CCSprite;

// Read from "CCBPartsGvgEventStory.ccbi"; its buttons carry the tags 10 (opening) and 20 (ending).
class CCBPartsGvgEventStory : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgEventStory";

  static CCBPartsGvgEventStory* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  // The first entry trims 40 points and 30 % of the height from the content and moves every child
  // down by as much.
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Locks the ending while the event runs and shows the event's banner when it has one.
  void setEventId(int eventId);
  void setDelegate(CCBPartsGvgEventStoryDelegate* delegate) { m_delegate = delegate; }
  // The pressed control's tag picks the story.
  void pressedButton(CCObject* sender, CCControlEvent event);

  int getEventId() const { return m_eventId; }
  float getTrim() const { return m_trim; }
  CCControlButton* getEndingButton() const { return m_endingButton.get(); }
  CCSprite* getEndingSprite() const { return m_endingSprite.get(); }
  CCSprite* getEventBanner() const { return m_eventBanner.get(); }

 private:
  engine::RetainPtr<CCNode> m_storyNode;
  engine::RetainPtr<CCControlButton> m_endingButton;
  engine::RetainPtr<CCSprite> m_endingSprite;
  engine::RetainPtr<CCSprite> m_eventBanner;
  CCBPartsGvgEventStoryDelegate* m_delegate { nullptr };
  int m_eventId { -1 };
  float m_baseHeight { 0.0f };
  float m_trim { 0.0f };
  bool m_trimmed { false };
};

class CCBPartsGvgEventStoryBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgEventStoryBuilderLoader, CCBPartsGvgEventStory,
                                                   CCNodeLoader> {};
