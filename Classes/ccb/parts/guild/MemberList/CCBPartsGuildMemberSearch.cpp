// @file The member search form.
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberSearch.h"

#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberSearchDelegate.h"
#include "Classes/ccb/parts/guild/MemberList/GuildTextField.h"
#include "Classes/ccb/scene/guild/GuildMemberRules.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Runs the member search form: a name typed into an edit box and three buttons, all reported to
// one delegate. The edit box is created over a placeholder when the form first enters the stage,
// and a label shows the name whenever it is not being edited. The form keeps no search criteria
// itself; the owner collects them from the callbacks and writes the chosen direction and
// experience back through the setters.
constexpr const char* kSource = "CCBPartsGuildMemberSearch.cpp";
}  // namespace

CCBPartsGuildMemberSearch* CCBPartsGuildMemberSearch::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGuildMemberSearch>(parent, reader);
}

CCBPartsGuildMemberSearch::~CCBPartsGuildMemberSearch() {
  // The box holds a plain pointer to this form and may be kept alive by other holders, so the link
  // is cut before the form goes.
  if (m_nameBox) m_nameBox->setDelegate(nullptr);
}

bool CCBPartsGuildMemberSearch::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelMemberName_")) return bindMember(m_nameLabel, node, kSource);
  if (isMemberName(name, "ccbScaleMemberName_")) return bindMember(m_namePlaceholder, node, kSource);
  if (isMemberName(name, "ccbLabelDirectionSelect_")) return bindMember(m_directionLabel, node, kSource);
  if (isMemberName(name, "ccbLabelExp_")) return bindMember(m_expLabel, node, kSource);
  return false;
}

SEL_CCControlHandler CCBPartsGuildMemberSearch::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "searchBtnClicked:")) return cccontrol_selector(&CCBPartsGuildMemberSearch::searchBtnClicked);
  if (isMemberName(name, "directionSelectClicked:")) {
    return cccontrol_selector(&CCBPartsGuildMemberSearch::directionSelectClicked);
  }
  if (isMemberName(name, "expSelectClicked:")) return cccontrol_selector(&CCBPartsGuildMemberSearch::expSelectClicked);
  return nullptr;
}

void CCBPartsGuildMemberSearch::onEnter() {
  CCNode::onEnter();
  // onEnter runs each time the form returns to the stage; a second box would cover the first and
  // lose its text.
  if (m_nameBox) return;
  m_nameBox.reset(GuildTextField::overPlaceholder(m_namePlaceholder.get(), kBoxBackground,
                                                  GuildMemberRules::kSearchNameMaxCharacters, nullptr, this));
  // Anchored at the right edge and mid-height, so longer names grow to the left.
  if (m_nameLabel) m_nameLabel->setAnchorPoint(CCPoint(1.0f, 0.5f));
}

void CCBPartsGuildMemberSearch::editBoxEditingDidBegin(CCEditBox* box) {
  if (!box || !m_nameLabel) return;
  // Hidden while typing, or the label and the box would draw the name twice. The box starts from
  // the name last shown.
  m_nameLabel->setVisible(false);
  box->setText(m_nameLabel->getString());
}

void CCBPartsGuildMemberSearch::editBoxEditingDidEnd(CCEditBox* box) {
  if (!box) return;
  if (m_nameLabel) {
    m_nameLabel->setString(box->getText());
    m_nameLabel->setVisible(true);
  }
  // Sent after every edit, also when the name is unchanged or empty, so clearing the box clears
  // the owner's name too.
  if (m_delegate) m_delegate->memberNameChangeCallback(box->getText());
}

void CCBPartsGuildMemberSearch::report(CCObject* sender, eSelectedBtnType type) {
  if (m_delegate) m_delegate->memberSearchCallback(sender, type);
}

void CCBPartsGuildMemberSearch::searchBtnClicked(CCObject* sender, CCControlEvent /*event*/) { report(sender, kBtnSearch); }

void CCBPartsGuildMemberSearch::directionSelectClicked(CCObject* sender, CCControlEvent /*event*/) {
  // Only asks for a choice; the label changes when the owner calls setDirectionString.
  report(sender, kBtnDirection);
}

void CCBPartsGuildMemberSearch::expSelectClicked(CCObject* sender, CCControlEvent /*event*/) {
  report(sender, kBtnExperience);
}

void CCBPartsGuildMemberSearch::setDirectionString(const char* text) {
  // Null clears the label.
  if (m_directionLabel) m_directionLabel->setString(text ? text : "");
}

void CCBPartsGuildMemberSearch::setExpString(const char* text) {
  if (m_expLabel) m_expLabel->setString(text ? text : "");
}
