// @file The guild condition search form (scene 12101).
#include "Classes/ccb/scene/guild/CCBSceneGuildGuidanceSearch.h"

#include <cstdlib>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/guild/CCBPartsGuildGuidanceSearch.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/ccb/scene/guild/GuildFormRules.h"
#include "Classes/ccb/scene/guild/GuildSceneLayout.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;
using Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker;

namespace {
// Collects search conditions from a form and hands them to the shared guild manager before opening
// the list scene. Text boxes report their contents as they change, while the two choice buttons
// open a picker whose result comes back later through pickerClose. m_pickerKind links those two
// moments: openPicker sets it and pickerClose uses and clears it. Rows and raw texts stay in the
// scene until search turns them into values.
constexpr const char* kSource = "CCBSceneGuildGuidanceSearch.cpp";

// Anything other than the auto-approve kind, kPickerNone included, falls to the policy list.
const std::vector<GuildFormRules::Choice>& choicesOf(int kind) {
  return kind == CCBSceneGuildGuidanceSearch::kPickerAutoApprove ? GuildFormRules::searchAutoApproveChoices()
                                                                  : GuildFormRules::searchPolicyChoices();
}
}  // namespace

CCBSceneGuildGuidanceSearch* CCBSceneGuildGuidanceSearch::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneGuildGuidanceSearch>(parent, reader);
}

CCBSceneGuildGuidanceSearch::~CCBSceneGuildGuidanceSearch() {
  // Cut only while the header still points here, so a delegate that someone else has set since is
  // left in place.
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_form) m_form->setDelegate(nullptr);
  if (m_pickerNode) {
    // Tag 0 is the one openPicker gives its picker. A picker still open must lose its pointer to
    // this scene, or closing it later would call into a destroyed object.
    if (auto* picker = dynamic_cast<CCBPartsScrollPicker*>(m_pickerNode->getChildByTag(0))) picker->delegate = nullptr;
  }
}

void CCBSceneGuildGuidanceSearch::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsGuildGuidanceSearch", CCBPartsGuildGuidanceSearchBuilderLoader::loader());
}

bool CCBSceneGuildGuidanceSearch::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbPartsGuildGuidanceSearch_")) return bindMember(m_form, node, kSource);
  if (isMemberName(name, "ccbScrollPickerNode_")) return bindMember(m_pickerNode, node, kSource);
  return false;
}

void CCBSceneGuildGuidanceSearch::onEnter() {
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
  // The rows start at 0 and keep the last choice, so entering again shows what was picked.
  // operator[] does no range check: a row must be a valid index of its own list.
  m_form->setDirectionText(GuildFormRules::searchPolicyChoices()[static_cast<size_t>(m_policyRow)].text);
  m_form->setAutoAcceptText(GuildFormRules::searchAutoApproveChoices()[static_cast<size_t>(m_autoApproveRow)].text);
}

void CCBSceneGuildGuidanceSearch::guidanceSearchCallback(CCObject* /*sender*/, int buttonType) {
  switch (buttonType) {
    case kButtonPolicy:
      openPicker(kPickerPolicy);
      return;
    case kButtonAutoApprove:
      openPicker(kPickerAutoApprove);
      return;
    case kButtonSearch:
      search();
      return;
    default:
      CCLog("Assert failed: unexcepted btnType");
      return;
  }
}

void CCBSceneGuildGuidanceSearch::openPicker(PickerKind kind) {
  if (!m_pickerNode) return;
  // Clears an earlier picker first, so pressing the other button replaces the open list instead of
  // stacking a second one over it.
  m_pickerNode->removeAllChildrenWithCleanup(true);
  CCArray* texts = CCArray::create();
  for (const std::string& text : GuildFormRules::choiceTexts(choicesOf(kind))) texts->addObject(CCString::create(text));
  CCBPartsScrollPicker* picker = CCBPartsScrollPicker::createFromCCB();
  if (!picker) return;
  picker->createList(texts, 48, 20);
  picker->delegate = this;
  picker->setContentIndexOffset(0);
  // Recorded once the picker exists, because the close callback brings just a text and an index
  // and cannot tell which condition they belong to.
  m_pickerKind = kind;
  m_pickerNode->addChild(picker, 0, 0);
}

void CCBSceneGuildGuidanceSearch::pickerClose(CCString* value, int index) {
  if (m_pickerKind == kPickerNone) {
    CCLog("Assert failed: unexcepted picker type");
    return;
  }
  const char* text = value ? value->getCString() : "";
  // With the policy picker open, index 2 sets m_policyRow to 2 and leaves the auto-approve row
  // alone. A null value blanks the shown text, yet the index is still taken.
  if (m_pickerKind == kPickerPolicy) {
    m_policyRow = index;
    if (m_form) m_form->setDirectionText(text);
  } else {
    m_autoApproveRow = index;
    if (m_form) m_form->setAutoAcceptText(text);
  }
  // Back to none, so a second close from the same picker is logged and dropped.
  m_pickerKind = kPickerNone;
}

void CCBSceneGuildGuidanceSearch::stringChangeCallback(const std::string& text, int boxType) {
  if (boxType == kBoxName) m_name = text;
  if (boxType == kBoxPower) m_powerText = text;
}

void CCBSceneGuildGuidanceSearch::search() {
  // atoi reads leading digits and gives 0 when there are none: an empty box becomes 0, "12000"
  // becomes 12000.
  const int power = std::atoi(m_powerText.c_str());
  if (!GuildFormRules::searchHasCondition(m_name, m_policyRow, m_autoApproveRow, power)) {
    // Without a condition the scene stays open and the manager keeps its earlier parameters.
    GuildSceneLayout::showPopup(PopupUtil::singleButtonPopup("閉じる", kNoCondition, PopupUtil::kSmallPopup, nullptr), 0);
    return;
  }
  GuildManager* manager = GuildManager::sharedManager();
  // Parameters and request kind are both stored before the scene change, as the list scene gets no
  // arguments. Rows are positions in the lists, so choiceValue translates them first.
  manager->setSearchParams(m_name, GuildFormRules::choiceValue(GuildFormRules::searchPolicyChoices(), m_policyRow),
                           GuildFormRules::choiceValue(GuildFormRules::searchAutoApproveChoices(), m_autoApproveRow), 0,
                           power);
  manager->setGuildRequestType(Work::kGuildRequestSearch);
  SceneManager::getInstance()->changeScene(kSceneIdSearchList, false);
}

void CCBSceneGuildGuidanceSearch::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(kSceneIdGuidance, true);
}
