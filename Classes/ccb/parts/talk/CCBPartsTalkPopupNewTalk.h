// @file The popup of a talk room's newest talk: the speaker's name and the line, with a close button.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsTalkPopupNewTalkDelegate;
class CCControlButton;
class CCLabelTTF;

// Loaded from the layout "CCBPartsTalkPopupNewTalk" (`load`). Its members: "ccbLabelName_"
// (the speaker), "ccbLabelText_" (the line) and "ccbBtnClose_" ("closeButtonClicked:").
class CCBPartsTalkPopupNewTalk : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayoutName = "CCBPartsTalkPopupNewTalk";

  static CCBPartsTalkPopupNewTalk* create(CCNode* parent, CCBReader* reader);
  // The popup read from its layout; null when the layout cannot be read.
  static CCBPartsTalkPopupNewTalk* load();
  ~CCBPartsTalkPopupNewTalk() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Shows the room's newest talk (the speaker's character name and the line); a room without
  // talks leaves both labels empty.
  void setTalkRoomId(int talkRoomId);
  int getTalkRoomId() const { return m_talkRoomId; }

  // "closeButtonClicked:": tells the delegate.
  void closeButtonClicked(CCObject* sender, CCControlEvent event);
  void setDelegate(CCBPartsTalkPopupNewTalkDelegate* delegate) { m_delegate = delegate; }

  CCLabelTTF* getNameLabel() const { return m_nameLabel.get(); }
  CCLabelTTF* getTextLabel() const { return m_textLabel.get(); }
  CCControlButton* getCloseButton() const { return m_closeButton.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_nameLabel;
  engine::RetainPtr<CCLabelTTF> m_textLabel;
  engine::RetainPtr<CCControlButton> m_closeButton;
  CCBPartsTalkPopupNewTalkDelegate* m_delegate { nullptr };  // not retained
  int m_talkRoomId { 0 };
};

class CCBPartsTalkPopupNewTalkBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsTalkPopupNewTalkBuilderLoader, CCBPartsTalkPopupNewTalk,
                                                   CCNodeLoader> {};
