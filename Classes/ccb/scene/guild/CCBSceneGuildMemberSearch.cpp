// @file The member search form (scene 12150).
#include "Classes/ccb/scene/guild/CCBSceneGuildMemberSearch.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberSearch.h"
#include "Classes/ccb/scene/guild/GuildFormRules.h"
#include "Classes/ccb/scene/guild/GuildMemberPicker.h"
#include "Classes/ccb/scene/guild/GuildMemberRules.h"
#include "Classes/ccb/scene/guild/GuildSceneLayout.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Collects a name, a policy and an experience level and hands them to the result scene. The form's
// buttons arrive in memberSearchCallback, which opens a picker or starts the search. One picker
// node serves both fields: openPicker notes which field it was opened for, and pickerClose writes
// the chosen row back to that field. search() puts the conditions into the shared GuildManager
// before it changes the scene, because the result scene reads them from there.
constexpr const char* kSource = "CCBSceneGuildMemberSearch.cpp";

// Any kind other than kPickerExperience gets the policy list. The rows kept by the scene are
// indexes into these lists, so the picker, the shown text and the searched value must all use the
// same list.
const std::vector<GuildFormRules::Choice>& choicesOf(int kind) {
  return kind == CCBSceneGuildMemberSearch::kPickerExperience ? GuildMemberRules::searchExperienceChoices()
                                                               : GuildFormRules::searchPolicyChoices();
}

// A row outside the list falls back to the first entry: with three choices, both -1 and 3 give the
// text of row 0. The list must hold at least one entry, as front() on an empty vector is
// undefined.
const char* choiceText(int kind, int row) {
  const std::vector<GuildFormRules::Choice>& choices = choicesOf(kind);
  if (row < 0 || row >= static_cast<int>(choices.size())) return choices.front().text;
  return choices[static_cast<size_t>(row)].text;
}
}  // namespace

CCBSceneGuildMemberSearch* CCBSceneGuildMemberSearch::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneGuildMemberSearch>(parent, reader);
}

// The form and the header may be kept alive by other references, so they must not go on pointing
// to a destroyed scene. The header is released only if it still reports here, which leaves a
// delegate set by someone else in place.
CCBSceneGuildMemberSearch::~CCBSceneGuildMemberSearch() {
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_form) m_form->setDelegate(nullptr);
  GuildMemberPicker::detach(m_pickerNode.get());
}

// The reader finds loaders by class name, so the form's loader has to be registered before the
// layout's nodes are built.
void CCBSceneGuildMemberSearch::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsGuildMemberSearch", CCBPartsGuildMemberSearchBuilderLoader::loader());
}

bool CCBSceneGuildMemberSearch::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names are matched only when the scene itself is the target; false tells the caller that the
  // name was not taken here.
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbPartsGuildMemberSearch_")) return bindMember(m_form, node, kSource);
  if (isMemberName(name, "ccbScrollPickerNode_")) return bindMember(m_pickerNode, node, kSource);
  return false;
}

void CCBSceneGuildMemberSearch::onEnter() {
  CCLayer::onEnter();
  if (ScreenConst::isTallScreen()) {
    Zorvik::CCB::ContentView::raiseForTallScreen(m_innerHeader.get());
    if (m_pickerNode) m_pickerNode->setPositionY(m_pickerNode->getPositionY() - ScreenConst::kTallScreenShift);
  }
  if (m_innerHeader) {
    m_innerHeader->setHeaderTitle(kTitle);
    m_innerHeader->setDelegate(this);
  }
  if (!m_form) return;
  m_form->setDelegate(this);
  // The texts are derived from the stored rows, so what the form shows agrees with what search()
  // will use. On first entry both rows are 0 and the first choice of each list appears.
  m_form->setDirectionString(choiceText(kPickerPolicy, m_policyRow));
  m_form->setExpString(choiceText(kPickerExperience, m_experienceRow));
}

void CCBSceneGuildMemberSearch::memberSearchCallback(CCObject* /*sender*/, CCBPartsGuildMemberSearch::eSelectedBtnType type) {
  switch (type) {
    case CCBPartsGuildMemberSearch::kBtnDirection: return openPicker(kPickerPolicy);
    case CCBPartsGuildMemberSearch::kBtnExperience: return openPicker(kPickerExperience);
    case CCBPartsGuildMemberSearch::kBtnSearch: return search();
  }
  // Each known button returns from inside the switch, so this line is reached only by a value
  // outside the three cases.
  CCLog("Assert failed: unexcepted btnType");
}

// A null name becomes an empty one, since assigning a null pointer to a std::string is undefined.
// The text is copied, so the caller's buffer need not outlive the call.
void CCBSceneGuildMemberSearch::memberNameChangeCallback(const char* name) { m_name = name ? name : ""; }

void CCBSceneGuildMemberSearch::openPicker(PickerKind kind) {
  // The kind is recorded only after the picker has opened. A refused open leaves m_pickerKind as
  // it was.
  if (!GuildMemberPicker::open(m_pickerNode.get(), GuildFormRules::choiceTexts(choicesOf(kind)), this)) return;
  m_pickerKind = kind;
}

// Relies on openPicker having set the kind. For example, with kPickerPolicy and index 2,
// m_policyRow becomes 2, the policy text changes and the experience row stays untouched. A null
// value shows as empty text, but the row is still stored.
void CCBSceneGuildMemberSearch::pickerClose(CCString* value, int index) {
  if (m_pickerKind == kPickerNone) {
    CCLog("Assert failed: unexcepted picker type");
    return;
  }
  const char* text = value ? value->getCString() : "";
  if (m_pickerKind == kPickerPolicy) {
    m_policyRow = index;
    if (m_form) m_form->setDirectionString(text);
  } else {
    m_experienceRow = index;
    if (m_form) m_form->setExpString(text);
  }
  // Resetting the kind makes a second close without a new open end in the check at the top instead
  // of overwriting a field.
  m_pickerKind = kPickerNone;
}

void CCBSceneGuildMemberSearch::search() {
  // The popup tells the player to give at least one of name, policy or experience. It has no
  // delegate, so closing it triggers nothing here and the form keeps its entries.
  if (!GuildMemberRules::memberSearchHasCondition(m_name, m_policyRow, m_experienceRow)) {
    GuildSceneLayout::showPopup(PopupUtil::singleButtonPopup("閉じる", kNoCondition, PopupUtil::kSmallPopup, nullptr), 0);
    return;
  }
  GuildManager* manager = GuildManager::sharedManager();
  // choiceValue translates each row into the value of that entry, so the manager receives values,
  // not row numbers. The final 0 is the offset: a new search starts at the first result even if an
  // earlier one was left on a later page.
  manager->setMemberSearchParams(m_name, GuildFormRules::choiceValue(GuildFormRules::searchPolicyChoices(), m_policyRow),
                                 GuildFormRules::choiceValue(GuildMemberRules::searchExperienceChoices(), m_experienceRow),
                                 0);
  manager->setGuildRequestType(Work::kGuildRequestInviteSearch);
  SceneManager::getInstance()->changeScene(kSceneIdResult, false);
}

void CCBSceneGuildMemberSearch::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(kSceneIdGuidance, false);
}
