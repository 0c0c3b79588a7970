// @file The invitation-wait settings form.
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberInvitationSetting.h"

#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberInvitationSettingDelegate.h"
#include "Classes/ccb/parts/guild/MemberList/GuildTextField.h"
#include "Classes/ccb/scene/guild/GuildMemberRules.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Runs the invitation-wait form: it binds the labels, lays an edit box over the comment
// placeholder and reports presses and the finished comment to the delegate. The comment label
// holds the text at rest, and the edit box takes it over while the player types. The three buttons
// share report, which tells them apart by type.
constexpr const char* kSource = "CCBPartsGuildMemberInvitationSetting.cpp";
using Setting = CCBPartsGuildMemberInvitationSetting;
}  // namespace

Setting* Setting::create(CCNode* parent, CCBReader* reader) { return createPart<Setting>(parent, reader); }

Setting::~CCBPartsGuildMemberInvitationSetting() {
  // The field holds a plain pointer to this form and may be retained elsewhere, so the link is cut
  // before the form goes.
  if (m_field) m_field->setDelegate(nullptr);
}

bool Setting::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Only names asked for on this object are bound; any other target is left to other assigners.
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelDirectionSelect_")) return bindMember(m_directionLabel, node, kSource);
  if (isMemberName(name, "ccbLabelExpSelect_")) return bindMember(m_expLabel, node, kSource);
  if (isMemberName(name, "ccbLabelComment_")) return bindMember(m_commentLabel, node, kSource);
  if (isMemberName(name, "ccbScaleComment_")) return bindMember(m_commentPlaceholder, node, kSource);
  return false;
}

SEL_CCControlHandler Setting::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "directionSelectClicked:")) return cccontrol_selector(&Setting::directionSelectClicked);
  if (isMemberName(name, "expSelectClicked:")) return cccontrol_selector(&Setting::expSelectClicked);
  if (isMemberName(name, "searchBtnClicked:")) return cccontrol_selector(&Setting::searchBtnClicked);
  return nullptr;
}

void Setting::onEnter() {
  CCNode::onEnter();
  // onEnter runs again whenever the form re-enters the scene; the existing field and its text are
  // then kept.
  if (m_field) return;
  m_field.reset(GuildTextField::overPlaceholder(m_commentPlaceholder.get(), kFieldBackground,
                                                GuildMemberRules::kWaitCommentMaxCharacters, m_commentLabel.get(), this));
  // With the anchor at the right edge, the label's position marks the end of the text and longer
  // comments grow to the left.
  if (m_commentLabel) m_commentLabel->setAnchorPoint(CCPoint(1.0f, 0.5f));
}

void Setting::editBoxEditingDidBegin(CCEditBox* box) {
  if (!box || !m_commentLabel) return;
  // The label is hidden so that its text does not show behind the field, which starts from the
  // same text at the same place.
  m_commentLabel->setVisible(false);
  box->setText(m_commentLabel->getString());
  box->setPosition(m_commentLabel->getPosition());
}

void Setting::editBoxTextChanged(CCEditBox* /*box*/, const std::string& text) {
  // Keeps the hidden label equal to the field, so it is up to date when it is shown again.
  if (m_commentLabel) m_commentLabel->setString(text.c_str());
}

void Setting::editBoxEditingDidEnd(CCEditBox* box) {
  if (!box) return;
  if (m_commentLabel) {
    m_commentLabel->setString(box->getText());
    m_commentLabel->setVisible(true);
  }
  // Lowers the field by 10 from where editing left it. The next edit starts by taking the label's
  // position again, so the drops do not add up.
  box->setPositionY(box->getPositionY() - kFieldDropAfterEdit);
  // Sent once when editing ends, not for every typed character.
  if (m_delegate) m_delegate->commentChangeCallback(box->getText());
}

void Setting::report(CCObject* sender, eSelectedBtnType type) {
  if (m_delegate) m_delegate->memberInvitationSettingCallback(sender, type);
}

void Setting::directionSelectClicked(CCObject* sender, CCControlEvent /*event*/) { report(sender, kBtnDirection); }

void Setting::expSelectClicked(CCObject* sender, CCControlEvent /*event*/) { report(sender, kBtnExperience); }

void Setting::searchBtnClicked(CCObject* sender, CCControlEvent /*event*/) { report(sender, kBtnSave); }

void Setting::setDirectionString(const char* text) {
  if (m_directionLabel) m_directionLabel->setString(text ? text : "");
}

void Setting::setExpString(const char* text) {
  if (m_expLabel) m_expLabel->setString(text ? text : "");
}

void Setting::setCommentString(const char* text) {
  // Before the form has entered there is no field and the label alone keeps the text;
  // editBoxEditingDidBegin copies it into the field later.
  if (m_commentLabel) m_commentLabel->setString(text ? text : "");
  if (m_field) m_field->setText(text ? text : "");
}
