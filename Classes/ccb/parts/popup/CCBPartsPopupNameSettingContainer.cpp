// @file The name-entry panel of a popup.
#include "Classes/ccb/parts/popup/CCBPartsPopupNameSettingContainer.h"

#include "Classes/Work/MyUserWork.h"
#include "Classes/core/Util.h"
#include "engine/base/CCDictionary.h"
#include "engine/ui/CCScale9Sprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Builds a text field on a layout node and checks what is typed into it. The layout binds the name
// node and the error labels first; onEnter then creates the field with this panel as its delegate.
// From there each text change runs errorCheck, and the end of editing cuts the text before
// checking it again. The outcome stays in m_hasError and in the visibility of the labels.
const char* const kSource = "Classes/ccb/parts/popup/CCBPartsPopupNameSettingContainer";
const char* const kErrorLabelNames[] = { "ccbErrorLabel1", "ccbErrorLabel2", "ccbErrorLabel3", "ccbErrorLabel4" };
const ccColor3B kFieldColor { 0, 122, 208 };

}  // namespace

std::string CCBPartsPopupNameSettingContainer::cutToMaxLength(const std::string& text) {
  if (Util::wlen(text.c_str()) < kMaxNameLength) return text;
  // substr counts bytes, so the character limit is turned into a byte offset first: nine
  // three-byte kana are cut at byte 24, which keeps eight whole characters.
  return text.substr(0, static_cast<size_t>(Util::wlentobyte(text.c_str(), kMaxNameLength)));
}

CCBPartsPopupNameSettingContainer::~CCBPartsPopupNameSettingContainer() {
  // The box holds a plain pointer to this panel and can outlive it if something else retains the
  // name node.
  if (m_editBox) m_editBox->setDelegate(nullptr);
}

CCBPartsPopupNameSettingContainer* CCBPartsPopupNameSettingContainer::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPopupNameSettingContainer>(parent, reader);
}

bool CCBPartsPopupNameSettingContainer::init() { return CCLayer::init(); }

bool CCBPartsPopupNameSettingContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNameNode")) return bindMember(m_nameNode, node, kSource);
  for (int i = 0; i < 4; ++i) {
    if (isMemberName(name, kErrorLabelNames[i])) return bindMember(m_errorLabels[i], node, kSource);
  }
  return false;
}

CCNode* CCBPartsPopupNameSettingContainer::getErrorLabel(int number) const {
  // Numbers start at 1 like the layout names, so number 4 is index 3; a number outside 1 to 4
  // gives null.
  return number >= 1 && number <= 4 ? m_errorLabels[number - 1].get() : nullptr;
}

void CCBPartsPopupNameSettingContainer::onEnter() {
  CCLayer::onEnter();
  // A node can enter more than once; keeping the existing box preserves what the player has typed.
  if (!m_nameNode || m_editBox) return;
  auto* background = dynamic_cast<CCScale9Sprite*>(m_nameNode->getChildByTag(kFieldTag));
  if (background) {
    // Removal drops the parent's reference, so this one keeps the sprite alive until the box has
    // taken it; the release below balances it.
    background->retain();
    background->removeFromParentAndCleanup(false);
  }
  m_editBox = CCEditBox::create(m_nameNode->getContentSize(), background ? background : CCScale9Sprite::create());
  if (background) background->release();
  // The field starts with the player's current name.
  m_editBox->setText(Work::MyUserWork::getName().c_str());
  m_editBox->setAnchorPoint(CCPoint(0, 0));
  m_editBox->setFont("GillSans-Bold", kFontSize);
  m_editBox->setFontColor(kFieldColor);
  m_editBox->setDelegate(this);
  m_editBox->setTouchPriority(Util::getPopupContainerButtonToucnPriority());
  // The box takes over the tag its background had under the name node.
  m_nameNode->addChild(m_editBox, 0, kFieldTag);
}

std::string CCBPartsPopupNameSettingContainer::getName() const { return m_editBox ? m_editBox->getText() : ""; }

void CCBPartsPopupNameSettingContainer::errorCheck(const std::string& name) {
  CCDictionary* broken = Util::userNameCheck(name);
  m_hasError = broken != nullptr;
  auto show = [this, broken](int number, const char* rule) {
    // With no broken rule the dictionary is null, so the same call hides a label shown earlier.
    if (CCNode* label = getErrorLabel(number)) label->setVisible(broken && broken->objectForKey(rule));
  };
  show(1, "countShort");
  show(2, "hasSpace");
  show(4, "countOver");
}

void CCBPartsPopupNameSettingContainer::editBoxTextChanged(CCEditBox* /*box*/, const std::string& text) {
  errorCheck(text);
}

void CCBPartsPopupNameSettingContainer::editBoxEditingDidEnd(CCEditBox* box) {
  if (!box) return;
  // The cut text goes back into the box before the check, so the labels and hasError() describe
  // the text that getName() will return.
  const std::string cut = cutToMaxLength(box->getText());
  box->setText(cut.c_str());
  errorCheck(cut);
}
