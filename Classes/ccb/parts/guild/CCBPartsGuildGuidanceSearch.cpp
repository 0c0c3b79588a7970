// @file The guild search form.
#include "Classes/ccb/parts/guild/CCBPartsGuildGuidanceSearch.h"

#include <string>

#include "Classes/ccb/parts/guild/CCBPartsGuildGuidanceSearchDelegate.h"
#include "Classes/ccb/scene/guild/GuildFormRules.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCScale9Sprite.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Runs the guild search form, where two edit boxes are created in code over placeholders from the
// layout. The layout is bound first, then onEnter makes the boxes, and the end of an edit copies
// the text to a label and reports it to the delegate with the box's tag. Buttons are reported by
// tag too, and the screen sends the chosen policy and approval texts back through the setters.
constexpr const char* kSource = "CCBPartsGuildGuidanceSearch.cpp";
using Delegate = CCBPartsGuildGuidanceSearchDelegate;
}  // namespace

CCBPartsGuildGuidanceSearch* CCBPartsGuildGuidanceSearch::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGuildGuidanceSearch>(parent, reader);
}

CCBPartsGuildGuidanceSearch::~CCBPartsGuildGuidanceSearch() {
  // The boxes hold this part as their delegate and may be retained elsewhere, so the link is cut
  // before the part is gone.
  if (m_nameBox) m_nameBox->setDelegate(nullptr);
  if (m_powerBox) m_powerBox->setDelegate(nullptr);
}

bool CCBPartsGuildGuidanceSearch::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelGuildName_")) return bindMember(m_nameLabel, node, kSource);
  if (isMemberName(name, "ccbScaleGuildName_")) return bindMember(m_namePlaceholder, node, kSource);
  if (isMemberName(name, "ccbLabelDirectionSelect_")) return bindMember(m_directionLabel, node, kSource);
  if (isMemberName(name, "ccbLabelAutoAccept_")) return bindMember(m_autoAcceptLabel, node, kSource);
  if (isMemberName(name, "ccbLabelAtkPoint_")) return bindMember(m_powerLabel, node, kSource);
  if (isMemberName(name, "ccbScaleAtkPoint_")) return bindMember(m_powerPlaceholder, node, kSource);
  return false;
}

SEL_CCControlHandler CCBPartsGuildGuidanceSearch::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsGuildGuidanceSearch::pressedButton);
  return nullptr;
}

void CCBPartsGuildGuidanceSearch::onEnter() {
  CCNode::onEnter();
  // Entering the scene again keeps the existing boxes and with them the text already typed.
  if (!m_nameBox) m_nameBox.reset(makeBox(m_namePlaceholder.get(), kEditBoxInputModeAny, Delegate::kBoxName));
  if (!m_powerBox) m_powerBox.reset(makeBox(m_powerPlaceholder.get(), kEditBoxInputModeNumeric, Delegate::kBoxPower));
}

CCEditBox* CCBPartsGuildGuidanceSearch::makeBox(CCNode* placeholder, EditBoxInputMode mode, int tag) {
  // The box is added beside the placeholder, so a placeholder without a parent gives no box.
  if (!placeholder || !placeholder->getParent()) return nullptr;
  CCScale9Sprite* background = CCScale9Sprite::create(kBoxBackground);
  // If the background picture cannot be loaded, an empty sprite takes its place and the box is
  // still made.
  CCEditBox* box = CCEditBox::create(placeholder->getContentSize(), background ? background : CCScale9Sprite::create());
  if (!box) return nullptr;
  // Position and anchor are both copied, as the same position with another anchor would put the
  // box elsewhere.
  box->setPosition(placeholder->getPosition());
  box->setAnchorPoint(placeholder->getAnchorPoint());
  // The popup button priority lets the box compete for touches at the level of a popup's buttons.
  box->setTouchPriority(Util::getPopupButtonToucnPriority());
  box->setReturnType(kKeyboardReturnTypeDone);
  box->setFontColor(ccc3(0, 122, 208));
  box->setMaxLength(kMaxLength);
  box->setInputMode(mode);
  box->setTag(tag);
  box->setDelegate(this);
  // Order -1 draws the box behind siblings of order 0 and above.
  placeholder->getParent()->addChild(box, -1);
  return box;
}

void CCBPartsGuildGuidanceSearch::editBoxEditingDidBegin(CCEditBox* box) {
  // The old text is hidden while the player types; editBoxEditingDidEnd decides whether the label
  // comes back.
  CCLabelTTF* label = box == m_nameBox.get() ? m_nameLabel.get() : m_powerLabel.get();
  if (label) label->setVisible(false);
}

void CCBPartsGuildGuidanceSearch::editBoxEditingDidEnd(CCEditBox* box) {
  if (!box) return;
  if (box == m_nameBox.get()) {
    if (m_nameLabel) {
      m_nameLabel->setString(box->getText());
      m_nameLabel->setVisible(true);
    }
  } else if (box == m_powerBox.get()) {
    const int power = GuildFormRules::powerFromText(box->getText());
    const std::string text = std::to_string(power);
    // The parsed number is written back before the report below, so box, label and delegate agree
    // on one text. A power of 1500 gives "1500" and a visible label; a power of 0 gives "0" with
    // the label hidden, yet the delegate still receives "0".
    box->setText(text.c_str());
    if (m_powerLabel) {
      m_powerLabel->setString(text.c_str());
      m_powerLabel->setVisible(power > 0);
    }
  } else {
    // A box that is neither of the two is not reported.
    return;
  }
  if (m_delegate) m_delegate->stringChangeCallback(box->getText(), box->getTag());
}

void CCBPartsGuildGuidanceSearch::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (node && m_delegate) m_delegate->guidanceSearchCallback(sender, node->getTag());
}

void CCBPartsGuildGuidanceSearch::setDirectionText(const char* text) {
  // A text set before the layout has bound the label is dropped and not kept for later.
  if (m_directionLabel) m_directionLabel->setString(text);
}

void CCBPartsGuildGuidanceSearch::setAutoAcceptText(const char* text) {
  if (m_autoAcceptLabel) m_autoAcceptLabel->setString(text);
}
