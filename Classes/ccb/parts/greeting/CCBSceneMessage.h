// @file The one-to-one message screen: scene 21001, and the part that slides up over another
// player's profile or fills the mini room's message panel.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCControlTypes.h"

class CCBSceneMessageDelegate;

// Loaded by its layout name "CCBSceneMessage". Besides the common header, footer and inner header
// of a scene layout it binds the header node "ccbHeaderNode_", the back button "ccbBackButton_"
// ("pressedBack:"), the close button "ccbCloseButton_" ("pressedClose:") and the holder of the
// message list "ccbMessageListNode_". Its partner is the game-data manager's message target,
// read when it is made; the message list stays empty.
class CCBSceneMessage : public CCBSceneLayoutOnly, public CCBSelectorResolver {
 public:
  static constexpr const char* kLayoutName = "CCBSceneMessage";
  static constexpr float kHideSeconds = 0.2f;

  static CCBSceneMessage* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneMessage>(parent, reader);
  }
  ~CCBSceneMessage() override;

  bool init() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  void onEnter() override;
  void onExit() override;
  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

  // Modal: while shown it claims every touch beneath it at the popup priority, one popup level up.
  void setModalMode(bool modal);
  bool isModalMode() const { return m_modal; }
  // The room form: the room panel covers the part's own header and back button, so both hide.
  void setDispMinivoth();
  void setDelegate(CCBSceneMessageDelegate* delegate) { m_delegate = delegate; }

  int getPartnerUserId() const { return m_partnerUserId; }
  CCNode* getMessageListNode() const { return m_messageListNode.get(); }
  CCNode* getHeaderNode() const { return m_headerNode.get(); }
  CCControlButton* getBackButton() const { return m_backButton.get(); }
  CCControlButton* getCloseButton() const { return m_closeButton.get(); }

  // Slides down by its own height over 0.2 s, leaves its parent, then tells the delegate.
  void pressedClose(CCObject* sender, CCControlEvent event);
  // As scene 21001: back to the scene left last.
  void pressedBack(CCObject* sender, CCControlEvent event);

 private:
  void raiseTouchPriority();
  void lowerTouchPriority();
  void onHidden();

  engine::RetainPtr<CCNode> m_headerNode;
  engine::RetainPtr<CCControlButton> m_backButton;
  engine::RetainPtr<CCControlButton> m_closeButton;
  engine::RetainPtr<CCNode> m_messageListNode;
  CCBSceneMessageDelegate* m_delegate { nullptr };
  int m_partnerUserId { 0 };
  bool m_modal { false };
  bool m_priorityRaised { false };
  bool m_hiding { false };
};

class CCBSceneMessageBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneMessageBuilderLoader, CCBSceneMessage, CCLayerLoader> {};
