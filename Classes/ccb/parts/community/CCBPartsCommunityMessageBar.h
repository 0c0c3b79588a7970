// @file The board's text input bar: an edit box over the layout's text node and a send button.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsCommunityMessageBarDelegate;
class CCEditBox;

class CCBPartsCommunityMessageBar : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr int kEditBoxTag = 10;
  static constexpr int kFontSize = 12;

  static CCBPartsCommunityMessageBar* create(CCNode* parent, CCBReader* reader);
  // Reads the bar's layout; null when it cannot be read.
  static CCBPartsCommunityMessageBar* createFromCCB();
  // True for text a send may hand over: something besides spaces and line breaks.
  static bool isSendable(const std::string& text);

  bool init() override { return CCNode::init(); }
  // Registers the send button's loader and lays the edit box over the text node.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void pressedSendButton(CCObject* sender, CCControlEvent event);
  void clearMessage();
  // Ends an open edit; the box keeps the text it had.
  void closeKeyboard();

  CCEditBox* getEditBox() const { return m_editBox.get(); }
  // Not retained.
  void setDelegate(CCBPartsCommunityMessageBarDelegate* delegate) { m_delegate = delegate; }

 private:
  void placeEditBox();

  engine::RetainPtr<CCNode> m_textNode;
  engine::RetainPtr<CCEditBox> m_editBox;
  CCBPartsCommunityMessageBarDelegate* m_delegate { nullptr };
};

class CCBPartsCommunityMessageBarBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCommunityMessageBarBuilderLoader, CCBPartsCommunityMessageBar,
                                                   CCNodeLoader> {};
