// @file The panel in which the player edits the profile comment: a label that turns into a text
// field when touched, limited to 64 characters, sent when the popup's positive button is pressed.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCEditBox.h"

class CCLabelTTF;
class CCScale9Sprite;

namespace Work {
class MyUserWork;
}

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Popup {

class CCBPartsPopupCommentContainerDelegate;

class CCBPartsPopupCommentContainer : public CCLayer,
                                      public CCBPartsPopupMasterDelegate,
                                      public CCEditBoxDelegate,
                                      public Work::WorkResponseDelegate,
                                      public CCBSelectorResolver,
                                      public CCBMemberVariableAssigner {
 public:
  static constexpr int kMaxCharacters = 64;

  // The text cut to its first 64 characters (a leading byte-order mark skipped, never inside a
  // character); shorter texts stay whole.
  static std::string limitComment(const std::string& text);

  static CCBPartsPopupCommentContainer* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsPopupCommentContainer() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // Makes the text field on the nine-slice sprite's place.
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setInfo(const std::string& comment);
  // A null delegate leaves the one set.
  void setDelegate(CCBPartsPopupCommentContainerDelegate* delegate);

  // The enclosing popup's positive button sends; its own confirmation's neutral button finishes.
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;

  void editBoxEditingDidBegin(CCEditBox* editBox) override;
  void editBoxEditingDidEnd(CCEditBox* editBox) override;
  void editBoxReturn(CCEditBox* /*editBox*/) override {}

  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  void ApiConnectRetryError() override {}

  CCLabelTTF* getLabelName() const { return m_labelName.get(); }
  CCEditBox* getEditBox() const { return m_editBox; }

 private:
  engine::RetainPtr<CCScale9Sprite> m_nameSprite;
  engine::RetainPtr<CCLabelTTF> m_labelName;
  CCEditBox* m_editBox { nullptr };  // a child of the comment node
  engine::RetainPtr<CCNode> m_commentNode;
  std::unique_ptr<Work::MyUserWork> m_userWork;
  CCBPartsPopupCommentContainerDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsPopupCommentContainerBuilderLoader
    : public PartBuilderLoader<CCBPartsPopupCommentContainerBuilderLoader, CCBPartsPopupCommentContainer,
                               CCLayerLoader> {};

}  // namespace Popup
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
