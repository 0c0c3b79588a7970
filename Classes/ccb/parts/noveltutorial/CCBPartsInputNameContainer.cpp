// @file The content of the tutorial's name-entry popup.
#include "Classes/ccb/parts/noveltutorial/CCBPartsInputNameContainer.h"

#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs a small form with a name field and an optional code field that stays hidden until a button
// or a preset code opens it. The layout supplies labels, frames and the button, and the first
// onEnter creates the two edit boxes over the frames. Both boxes report to this object, and their
// tags tell the callbacks which text to store. m_name and m_introId hold the accepted values,
// while labels and boxes only display them. setInitValue may run before or after onEnter, because
// every use of a box or label checks for null first.
const char* const kSource = "Classes/ccb/parts/noveltutorial/CCBPartsInputNameContainer";

// "さとし" and "たくや" are in the list twice.
const char* const kSuggestedNames[CCBPartsInputNameContainer::kSuggestedNameCount] = {
  "ひろし", "ゆういち", "たくま", "けんいち", "まもる", "じゅんいち", "じゅん", "だいすけ", "ひさよし", "さとし",
  "たかゆき", "じゅんじ", "しんのすけ", "こたろう", "たくや", "りょうへい", "つばさ", "さとし", "たいと", "たけひと",
  "ともかず", "ひろ", "たつお", "としき", "けん", "りょういち", "やすとも", "ようすけ", "ゆうや", "たくや",
  "けんじろう", "ゆうき", "けいじ", "けんしょう", "よしまさ", "てつや", "さとる", "ゆうと", "たかし", "まなぶ",
  "りゅういちろう", "またぞう", "ひろあき", "しんすけ", "まさかど", "まさかず", "あつと", "かずよし", "じゅんぺい",
  "たくろう", "こうき", "だいき",
};

const ccColor3B kFontColor { 0, 122, 208 };

// Accepts null because a member that the layout did not bind stays null.
void show(CCNode* node, bool shown) {
  if (node) node->setVisible(shown);
}

}  // namespace

CCBPartsInputNameContainer* CCBPartsInputNameContainer::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsInputNameContainer>(parent, reader);
}

// The cast gives null when the loaded root is not of this class, so callers must check the result.
CCBPartsInputNameContainer* CCBPartsInputNameContainer::createFromCCB() {
  return dynamic_cast<CCBPartsInputNameContainer*>(
      Util::loadCustomParts(kLayout, CCBPartsInputNameContainerBuilderLoader::loader()));
}

SEL_MenuHandler CCBPartsInputNameContainer::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                           const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsInputNameContainer::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsInputNameContainer::pressed);
  return nullptr;
}

bool CCBPartsInputNameContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbIntroButton")) return bindMember(m_introButton, node, kSource);
  if (isMemberName(name, "ccbIntroIdLabel")) return bindMember(m_introIdLabel, node, kSource);
  if (isMemberName(name, "ccbNameLabel")) return bindMember(m_nameLabel, node, kSource);
  if (isMemberName(name, "ccbScale9SpriteName")) return bindMember(m_nameFrame, node, kSource);
  if (isMemberName(name, "ccbScale9SpriteIntroId")) return bindMember(m_introIdFrame, node, kSource);
  return false;
}

// An index out of range gives an empty string and not null, since getRandomName builds a
// std::string from the result and that must not be done from a null pointer.
const char* CCBPartsInputNameContainer::suggestedName(int index) {
  if (index < 0 || index >= kSuggestedNameCount) return "";
  return kSuggestedNames[index];
}

// The 52 entries make the range 0 to 51. A name that is listed twice therefore comes up with a
// chance of 2 in 52.
std::string CCBPartsInputNameContainer::getRandomName() {
  return suggestedName(Util::createRand(0, kSuggestedNameCount - 1));
}

// "  ab c" becomes "ab c": spaces inside or at the end stay. Text made only of spaces gives npos,
// which substr would answer with an exception, so that case returns an empty string first.
std::string CCBPartsInputNameContainer::eraseHeadSpace(std::string text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

CCEditBox* CCBPartsInputNameContainer::makeBox(const CCSize& size, CCScale9Sprite* place, int tag, int maxLength) {
  CCScale9Sprite* background = CCScale9Sprite::create(kBoxImage);
  // Without the image an empty sprite stands in, so the box still works but shows no frame.
  if (!background) background = CCScale9Sprite::create();
  CCEditBox* box = CCEditBox::create(size, background);
  if (!box) return nullptr;
  // The box takes over the position and anchor of the layout's frame, so moving the frame in the
  // layout moves the box too. Without a frame it stays at its default place.
  if (place) {
    box->setPosition(place->getPosition());
    box->setAnchorPoint(place->getAnchorPoint());
  }
  box->setDelegate(this);
  // The tag is the only thing the editing callbacks use to tell the two boxes apart.
  box->setTag(tag);
  if (box->getTextLabel()) box->getTextLabel()->setAnchorPoint(CCPoint(0.5f, 0.5f));
  box->setTouchPriority(Util::getPopupButtonToucnPriority());
  box->setInputMode(kEditBoxInputModeAny);
  box->setReturnType(kKeyboardReturnTypeDone);
  box->setFontColor(kFontColor);
  box->setMaxLength(maxLength);
  // Order -1 draws the box behind children of order 0 and above, so labels at those orders stay
  // readable on top of it.
  addChild(box, -1);
  return box;
}

void CCBPartsInputNameContainer::onEnter() {
  CCLayer::onEnter();
  // onEnter runs again whenever the node returns to the stage. The flag keeps a second pair of
  // boxes from being added and the entered name from being replaced.
  if (m_made) return;
  m_made = true;
  m_nameBox.reset(makeBox(CCSize(kNameBoxWidth, kNameBoxHeight), m_nameFrame.get(), kTagNameBox, kNameMaxLength));
  if (m_introButton) m_introButton->setTouchPriority(Util::getPopupButtonToucnPriority());
  // Without a frame the code box falls back to the name box's size, 175 by 25.
  const CCSize codeSize = m_introIdFrame ? m_introIdFrame->getContentSize() : CCSize(kNameBoxWidth, kNameBoxHeight);
  m_codeBox.reset(makeBox(codeSize, m_introIdFrame.get(), kTagCodeBox, kCodeMaxLength));
  if (m_codeBox) {
    m_codeBox->setEnabled(false);
    m_codeBox->setVisible(false);  // until the invitation button opens it
  }
  // A name given through setInitValue before entering is kept; a suggestion is drawn only when
  // there is none.
  if (m_name.empty()) m_name = getRandomName();
  showName();
  // A refill given before entering shows the code box now that it exists.
  if (!m_introId.empty()) setInitValue(m_name, m_introId);
}

// Label and box hold separate copies of the text, so both are set together.
void CCBPartsInputNameContainer::showName() {
  if (m_nameLabel) m_nameLabel->setString(m_name.c_str());
  if (m_nameBox) m_nameBox->setText(m_name.c_str());
}

// The parameters are taken by value, so onEnter can pass m_name and m_introId themselves: they are
// copied before the members are assigned.
void CCBPartsInputNameContainer::setInitValue(std::string name, std::string code) {
  m_name = std::move(name);
  showName();
  // An empty code changes nothing about the code field: an earlier code and its visibility stay as
  // they were.
  if (code.empty()) return;
  m_introId = std::move(code);
  // This leaves the same nodes visible as setIntroEditBoxVisible(true), but does not open the
  // keyboard.
  if (m_introButton) {
    m_introButton->setVisible(false);
    m_introButton->setEnabled(false);
  }
  if (m_codeBox) {
    m_codeBox->setVisible(true);
    m_codeBox->setEnabled(true);
    m_codeBox->setText(m_introId.c_str());
  }
  if (m_introIdLabel) {
    m_introIdLabel->setString(m_introId.c_str());
    m_introIdLabel->setVisible(true);
  }
  show(m_introIdFrame.get(), true);
}

void CCBPartsInputNameContainer::setIntroEditBoxVisible(bool visible) {
  if (m_introButton) {
    m_introButton->setVisible(!visible);
    m_introButton->setEnabled(!visible);
  }
  show(m_introIdLabel.get(), visible);
  show(m_introIdFrame.get(), visible);
  // Before the first onEnter there is no code box yet, so only the layout's nodes change.
  if (!m_codeBox) return;
  m_codeBox->setVisible(visible);
  m_codeBox->setEnabled(visible);
  // The keyboard opens last, after the box has been made visible and enabled.
  if (visible) m_codeBox->openKeyboard();
}

void CCBPartsInputNameContainer::pressed(CCObject* /*sender*/, CCControlEvent /*event*/) { setIntroEditBoxVisible(true); }

void CCBPartsInputNameContainer::editBoxEditingDidBegin(CCEditBox* editBox) {
  if (!editBox) return;
  // The label is hidden while the box shows the text being typed, so the two do not overlap. Any
  // tag other than kTagNameBox counts as the code box.
  show(editBox->getTag() == kTagNameBox ? static_cast<CCNode*>(m_nameLabel.get()) : m_introIdLabel.get(), false);
}

void CCBPartsInputNameContainer::editBoxEditingDidEnd(CCEditBox* editBox) {
  if (!editBox) return;
  const std::string text = eraseHeadSpace(editBox->getText());
  if (editBox->getTag() == kTagNameBox) {
    // Typing only spaces counts as empty: the box gets the last accepted name back and m_name
    // stays unchanged.
    if (text.empty()) {
      editBox->setText(m_name.c_str());
    } else {
      m_name = text;
      if (m_nameLabel) m_nameLabel->setString(m_name.c_str());
    }
    show(m_nameLabel.get(), true);
    return;
  }
  m_introId = text;
  if (m_introIdLabel) m_introIdLabel->setString(m_introId.c_str());
  // Closing the field also hides the label and brings the button back, so this path must return
  // before the label is shown below.
  if (m_introId.empty()) {
    setIntroEditBoxVisible(false);
    return;
  }
  show(m_introIdLabel.get(), true);
}
