// @file The panel in which the player edits the profile comment.
#include "Classes/ccb/parts/popup/mydata/CCBPartsPopupCommentContainer.h"

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/mydata/CCBPartsPopupCommentContainerDelegate.h"
#include "Classes/core/StringData.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCScale9Sprite.h"

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Popup {

namespace {

// Lets the player edit a comment in place and sends it to the server. The layout binds a
// background sprite, a label and a comment node, from which onEnter builds the edit box. The label
// holds the current text: editing copies it into the box and back, and the positive button sends
// what the label shows. The reply arrives in one of the Api callbacks, each opening a one-button
// popup. Only the success popup reports back here, and its button then notifies the delegate and
// removes the enclosing popup.
const char* const kSource = "Classes/ccb/parts/popup/mydata/CCBPartsPopupCommentContainer";
constexpr int kNetworkErrorMessage = 85;
// The enclosing popup is the panel's ancestor this many levels up.
constexpr int kPopupLevels = 3;

void addToRunningScene(CCNode* popup) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  // With no running scene to hold it, the popup is dropped silently.
  if (popup && scene) scene->addChild(popup);
}

}  // namespace

std::string CCBPartsPopupCommentContainer::limitComment(const std::string& text) {
  if (Util::wlen(text.c_str()) <= kMaxCharacters) return text;
  // The limit counts characters but substr counts bytes, so it is converted first. For 70 kana of
  // three bytes each in UTF-8, the cut falls after 64 * 3 = 192 bytes.
  return text.substr(0, static_cast<size_t>(Util::wlentobyte(text.c_str(), kMaxCharacters)));
}

CCBPartsPopupCommentContainer* CCBPartsPopupCommentContainer::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsPopupCommentContainer>(parent, reader);
}

CCBPartsPopupCommentContainer::~CCBPartsPopupCommentContainer() { m_delegate = nullptr; }

bool CCBPartsPopupCommentContainer::init() { return CCLayer::init(); }

void CCBPartsPopupCommentContainer::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsPopupCommentContainer::onResolveCCBCCMenuItemSelector(CCObject*, const char*) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsPopupCommentContainer::onResolveCCBCCControlSelector(CCObject*, const char*) {
  return nullptr;
}

bool CCBPartsPopupCommentContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccb9SpriteName_")) return bindMember(m_nameSprite, node, kSource);
  if (isMemberName(name, "ccbLavelName_")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbCommentNode_")) return bindMember(m_commentNode, node, kSource);
  return false;
}

void CCBPartsPopupCommentContainer::onEnter() {
  CCLayer::onEnter();
  // onEnter runs each time the panel enters a scene; the existing box stops a second one from
  // being built. Without the sprite or the comment node there is no box, and the label just shows
  // its text.
  if (m_editBox || !m_nameSprite || !m_commentNode) return;
  const CCSize size = m_nameSprite->getContentSize();
  // A node can have only one parent, so the sprite leaves its old one before it serves as the
  // box's background. The retaining pointers keep it alive once the parent has let go.
  engine::RetainPtr<CCScale9Sprite> background(m_nameSprite.get());
  m_nameSprite->removeFromParent();
  m_editBox = CCEditBox::create(size, background.get());
  if (!m_editBox) return;
  m_editBox->setTag(0);
  m_editBox->setPosition(CCPointZero);
  // The cast drops any fraction of the label's font size, so 22.5 becomes 22.
  if (m_labelName) m_editBox->setFont(m_labelName->getFontName(), static_cast<int>(m_labelName->getFontSize()));
  m_editBox->setDelegate(this);
  m_editBox->setInputMode(kEditBoxInputModeAny);
  m_editBox->setTouchEnabled(true);
  const int labelZ = m_labelName ? m_labelName->getZOrder() : 0;
  // One z-order below the label, so a label at 0 puts the box at -1. The comment node owns the box
  // from here on; m_editBox is only a plain pointer to it.
  m_commentNode->addChild(m_editBox, labelZ - 1);
  m_editBox->setTouchPriority(Util::getPopupFrameTouchPriority());
}

void CCBPartsPopupCommentContainer::setInfo(const std::string& comment) {
  // The label is the panel's only store of the comment: this text is what editing starts from and
  // what is sent if the player changes nothing.
  if (m_labelName) m_labelName->setString(comment.c_str());
}

void CCBPartsPopupCommentContainer::setDelegate(CCBPartsPopupCommentContainerDelegate* delegate) {
  if (delegate) m_delegate = delegate;
}

void CCBPartsPopupCommentContainer::editBoxEditingDidBegin(CCEditBox* editBox) {
  if (!m_labelName) return;
  // Hidden while the box shows the same text, so that it isn't drawn twice.
  m_labelName->setVisible(false);
  editBox->setText(m_labelName->getString());
}

void CCBPartsPopupCommentContainer::editBoxEditingDidEnd(CCEditBox* editBox) {
  const std::string text = limitComment(editBox->getText());
  if (m_labelName) {
    m_labelName->setVisible(true);
    m_labelName->setString(text.c_str());
  }
  // The label shows the result again, so the box is emptied to keep its text from showing behind
  // it.
  editBox->setText("");
}

void CCBPartsPopupCommentContainer::pressedPopupPositiveButton(CCBPartsPopupMaster* /*popup*/) {
  // Made on the first press and reused for later ones. The panel owns it, so it lives on after
  // this method returns, while the reply is pending.
  if (!m_userWork) m_userWork = std::make_unique<Work::MyUserWork>();
  m_userWork->ApiRequestUserStatusMessage(m_labelName ? m_labelName->getString() : "", this);
}

void CCBPartsPopupCommentContainer::ApiConnectResponse() {
  // Passing this panel as the delegate is what leads the popup's button to
  // pressedPopupNeutralButton. The two failure popups pass null instead, so closing them leaves
  // this panel open with the text still in its label.
  addToRunningScene(PopupUtil::singleButtonPopup("閉じる", "完了しました。", PopupUtil::kSmallPopup, this));
}

void CCBPartsPopupCommentContainer::ApiConnectFailed() {
  addToRunningScene(PopupUtil::singleButtonPopup("閉じる", getStringDataForNetworkAPI(kNetworkErrorMessage),
                                                 PopupUtil::kSmallPopup, nullptr));
}

void CCBPartsPopupCommentContainer::ApiConnectResponseWithError(CCDictionary* answer) {
  // A reply without an error message still opens the popup, with empty text.
  const CCString* message = answer ? answer->valueForKey("errorMessage") : nullptr;
  addToRunningScene(PopupUtil::singleButtonPopup("閉じる", message ? message->getCString() : "",
                                                 PopupUtil::kSmallPopup, nullptr));
}

void CCBPartsPopupCommentContainer::pressedPopupNeutralButton(CCBPartsPopupMaster* /*popup*/) {
  // The delegate is told before the removal, because removing the ancestor may destroy this panel;
  // no member may be touched after that.
  if (m_delegate) m_delegate->updateCommentData();
  CCNode* enclosing = this;
  // Three steps up: parent, grandparent, great-grandparent. If the chain is shorter, enclosing
  // ends as null and nothing is removed.
  for (int level = 0; level < kPopupLevels && enclosing; ++level) enclosing = enclosing->getParent();
  if (enclosing) enclosing->removeFromParentAndCleanup(true);
}

}  // namespace Popup
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
