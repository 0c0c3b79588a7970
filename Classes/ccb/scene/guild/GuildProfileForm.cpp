// @file What the guild creation and settings forms share.
#include "Classes/ccb/scene/guild/GuildProfileForm.h"

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/ccb/scene/guild/GuildFormRules.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using namespace Zorvik::CCB::Parts;
using Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker;

namespace {
constexpr float kPickerRowHeight = 48;
constexpr float kPickerFontSize = 20;
// openPicker() adds the picker under this tag and detach() looks it up by the same tag, so both
// must keep using one value.
constexpr int kPickerTag = 0;
}  // namespace

GuildProfileForm::GuildProfileForm() = default;
GuildProfileForm::~GuildProfileForm() = default;

// False means the name is not one of the form's and nothing was bound; for a listed name the
// answer is whatever bindMember() returns. The boxes are built from these members, so binding has
// to be finished before makeEditBoxes() runs.
bool GuildProfileForm::bind(const char* name, CCNode* node, const char* source) {
  if (isMemberName(name, "ccbScrollPickerNode_")) return bindMember(m_pickerNode, node, source);
  if (isMemberName(name, "ccbActionPlanBtn_")) return bindMember(m_policyButton, node, source);
  if (isMemberName(name, "ccbActionPlanTxt_")) return bindMember(m_policyLabel, node, source);
  if (isMemberName(name, "ccbNameEditBarNode_")) return bindMember(m_nameBar, node, source);
  if (isMemberName(name, "ccbNameEditBoxSprite_")) return bindMember(m_nameSprite, node, source);
  if (isMemberName(name, "ccbLabelGuildName_")) return bindMember(m_nameLabel, node, source);
  if (isMemberName(name, "ccbCommentEditBarNode_")) return bindMember(m_commentBar, node, source);
  if (isMemberName(name, "ccbCommentEditBoxSprite_")) return bindMember(m_commentSprite, node, source);
  if (isMemberName(name, "ccbLabelGuildComment_")) return bindMember(m_commentLabel, node, source);
  if (isMemberName(name, "ccbAutoApprovalBtnOFF_")) return bindMember(m_offButton, node, source);
  if (isMemberName(name, "ccbAutoApprovalBtnON_")) return bindMember(m_onButton, node, source);
  return false;
}

// A box that already exists is kept, so a second call only makes what is missing. While a bar is
// unbound makeBox() gives null, its box stays unset, and a later call tries again.
void GuildProfileForm::makeEditBoxes(const char* fontFallback) {
  if (!m_nameBox) m_nameBox.reset(makeBox(m_nameBar.get(), m_nameSprite.get(), m_nameLabel.get(), fontFallback));
  if (!m_commentBox) {
    m_commentBox.reset(makeBox(m_commentBar.get(), m_commentSprite.get(), m_commentLabel.get(), fontFallback));
  }
}

CCEditBox* GuildProfileForm::makeBox(CCNode* bar, CCScale9Sprite* sprite, CCLabelTTF* label, const char* fontFallback) {
  if (!bar) return nullptr;
  // Holds a reference to the sprite while it has no parent; without it, taking the sprite out of
  // the tree could free it before the edit box takes it over as its background.
  engine::RetainPtr<CCScale9Sprite> background(sprite);
  if (sprite) sprite->removeFromParentAndCleanup(false);
  // Runs after the sprite was taken out, so that emptying the bar with cleanup does not touch the
  // sprite that is about to be reused.
  bar->removeAllChildrenWithCleanup(true);
  const CCSize size = bar->getContentSize();
  CCEditBox* box = CCEditBox::create(size, sprite ? sprite : CCScale9Sprite::create());
  if (!box) return nullptr;
  box->setInputMode(kEditBoxInputModeAny);
  box->setFont(label ? label->getFontName() : fontFallback, static_cast<int>(label ? label->getFontSize() : 12));
  box->setFontColor(ccc3(kFontR, kFontG, kFontB));
  box->setPosition(ccp(size.width / 2, size.height / 2));
  // The box reports back to this form through a plain pointer, which stays set until detach()
  // clears it.
  box->setDelegate(this);
  bar->addChild(box);
  return box;
}

// Maps a callback's box to its bar. The leading null test matters: without it a null box would
// compare equal to a box member that was never made.
CCNode* GuildProfileForm::barOf(CCEditBox* box) const {
  if (box && box == m_nameBox.get()) return m_nameBar.get();
  if (box && box == m_commentBox.get()) return m_commentBar.get();
  return nullptr;
}

CCLabelTTF* GuildProfileForm::labelOf(CCEditBox* box) const {
  if (box && box == m_nameBox.get()) return m_nameLabel.get();
  if (box && box == m_commentBox.get()) return m_commentLabel.get();
  return nullptr;
}

// At rest the label holds the text and the box is empty. Starting an edit hides the label and
// hands its text to the box; editBoxEditingDidEnd() brings the result back. A box that is not the
// form's is ignored.
void GuildProfileForm::editBoxEditingDidBegin(CCEditBox* box) {
  CCNode* bar = barOf(box);
  CCLabelTTF* label = labelOf(box);
  if (!bar || !label) return;
  box->setPosition(ccp(bar->getContentSize().width / 2, bar->getContentSize().height / 2));
  label->setVisible(false);
  const std::string shown = label->getString();
  // Only the comment box has a placeholder, and an empty placeholder string turns the check off,
  // so the name box opens with the label's text whatever it is.
  const bool placeholder = box == m_commentBox.get() && !m_placeholderComment.empty() && shown == m_placeholderComment;
  box->setText(placeholder ? "" : shown.c_str());
}

void GuildProfileForm::editBoxEditingDidEnd(CCEditBox* box) {
  CCLabelTTF* label = labelOf(box);
  if (!label) return;
  const int maximum = box == m_nameBox.get() ? GuildFormRules::kNameMaxCharacters : GuildFormRules::kCommentMaxCharacters;
  // The rule gets the typed text, the label's previous text and the limit of the box concerned, so
  // the label must still hold its old text and the box must not be cleared yet.
  label->setString(GuildFormRules::editedText(box->getText(), label->getString(), maximum).c_str());
  label->setVisible(true);
  // The box stays in the bar after editing, so it is emptied to leave the label as the only text
  // shown. changed() comes last, when getName() and getComment() already give the new text.
  box->setText("");
  changed();
}

// Builds a new picker on each call; without a bound picker node nothing opens.
void GuildProfileForm::openPicker() {
  if (!m_pickerNode) return;
  CCArray* names = CCArray::create();
  for (const std::string& name : GuildFormRules::policyNames()) names->addObject(CCString::create(name));
  CCBPartsScrollPicker* picker = CCBPartsScrollPicker::createFromCCB();
  if (!picker) return;
  picker->createList(names, kPickerRowHeight, kPickerFontSize);
  picker->delegate = this;
  // The row is an index into policyNames(), the order the list was filled in, so a stored row 2
  // opens on the third name.
  picker->setContentIndexOffset(m_policyRow);
  m_pickerNode->addChild(picker, 0, kPickerTag);
}

// The index counts rows of the list built in openPicker(), so it can be stored directly as the
// policy row. A null value leaves the label's text alone but the row is still taken and reported.
void GuildProfileForm::pickerClose(CCString* value, int index) {
  if (m_policyLabel && value) m_policyLabel->setString(value->getCString());
  m_policyRow = index;
  changed();
}

// The enabled button is the one that leads to the other state: with flag 1 only OFF can be
// pressed, with flag 0 only ON. Any other flag disables both. onChanged is not run from here.
void GuildProfileForm::setAutoApprove(int flag) {
  m_autoApprove = flag;
  if (m_offButton) m_offButton->setEnabled(flag == 1);
  if (m_onButton) m_onButton->setEnabled(flag == 0);
}

// A row outside the list falls back to 0: with five names, -1 and 5 both select the first. Unlike
// pickerClose(), this does not run onChanged, so stored values can be filled in without counting
// as an edit.
void GuildProfileForm::setPolicyRow(int row) {
  const int count = static_cast<int>(GuildFormRules::policyNames().size());
  m_policyRow = row < 0 || row >= count ? 0 : row;
  if (m_policyLabel) m_policyLabel->setString(GuildFormRules::policyNames()[static_cast<size_t>(m_policyRow)].c_str());
}

// Reads the label, not the edit box, so text still being typed is not included until editing ends.
// Likewise getComment() returns the default text while the label shows it.
std::string GuildProfileForm::getName() const { return m_nameLabel ? m_nameLabel->getString() : ""; }
std::string GuildProfileForm::getComment() const { return m_commentLabel ? m_commentLabel->getString() : ""; }

void GuildProfileForm::setName(const std::string& text) {
  if (m_nameLabel) m_nameLabel->setString(text.c_str());
}

void GuildProfileForm::setComment(const std::string& text) {
  if (m_commentLabel) m_commentLabel->setString(text.c_str());
}

void GuildProfileForm::changed() {
  if (onChanged) onChanged();
}

// The boxes and the picker hold plain pointers to this form and can outlive it in the scene tree.
// The destructor does not clear them, so this has to be called before the form is destroyed.
void GuildProfileForm::detach() {
  if (m_nameBox) m_nameBox->setDelegate(nullptr);
  if (m_commentBox) m_commentBox->setDelegate(nullptr);
  if (m_pickerNode) {
    // With no picker open the lookup gives null, the cast keeps it null and the step is skipped.
    if (auto* picker = dynamic_cast<CCBPartsScrollPicker*>(m_pickerNode->getChildByTag(kPickerTag))) picker->delegate = nullptr;
  }
  onChanged = nullptr;
}
