// @file The wish event's story page: the event banner and its opening and ending buttons.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

// Declares a layout-built page that keeps its bound nodes retained and reports taps through a
// delegate. Loading comes first, since it binds the nodes; the owner then sets the event id and
// the delegate, and entering the screen adjusts the layout once. The getters return null for a
// node that has not been bound.
class CCBPartsWishEventStoryDelegate;
class CCControlButton;
class CCSprite;

// Both buttons share "pressedButton:" and are told apart by their tags. The ending stays locked
// while no wish event is past its play period.
class CCBPartsWishEventStory : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  // The tags on the layout's buttons have to match these two values, because the handler has
  // nothing else to go by; a button with another tag does nothing.
  static constexpr int kTagOpening = 10;
  static constexpr int kTagEnding = 20;
  static constexpr const char* kLockedImage = "ui_produce_event_list_text_003.png";
  // Takes exactly one int, the event id, when the banner's name is built.
  static constexpr const char* kBannerFormat = "event_%d_wish_header_story.jpg";

  ~CCBPartsWishEventStory() override;
  static CCBPartsWishEventStory* create(CCNode* parent, CCBReader* reader);
  static CCBPartsWishEventStory* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setEventId(int eventId);
  int getEventId() const { return m_eventId; }
  void setDelegate(CCBPartsWishEventStoryDelegate* delegate) { m_delegate = delegate; }
  void pressedButton(CCObject* sender, CCControlEvent event);

  CCControlButton* getEndingButton() const { return m_endingButton.get(); }
  CCSprite* getEndingSprite() const { return m_endingSprite.get(); }
  CCSprite* getEventBanner() const { return m_eventBanner.get(); }

 private:
  engine::RetainPtr<CCNode> m_storyNode;
  engine::RetainPtr<CCControlButton> m_endingButton;
  engine::RetainPtr<CCSprite> m_endingSprite;
  engine::RetainPtr<CCSprite> m_eventBanner;
  // A plain pointer that the page does not own: the delegate must outlive the page or be reset to
  // null first.
  CCBPartsWishEventStoryDelegate* m_delegate { nullptr };
  int m_eventId { 0 };
  // Set at the first entry, so that coming back to the screen does not shrink the page again.
  bool m_laidOut { false };
};

class CCBPartsWishEventStoryBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishEventStoryBuilderLoader, CCBPartsWishEventStory,
                                                   CCNodeLoader> {};
