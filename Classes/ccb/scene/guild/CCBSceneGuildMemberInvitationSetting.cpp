// @file The invitation-wait settings (scene 12152).
#include "Classes/ccb/scene/guild/CCBSceneGuildMemberInvitationSetting.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberInvitationSetting.h"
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
// Lets the player choose a policy and an experience setting and write a comment, then stores them
// on the server. Entering blanks the form and asks for the saved values; the answer fills both the
// members and the form. One picker serves both choices, with m_pickerKind remembering which was
// opened, and each change stays in the members until the save button sends all three together.
constexpr const char* kSource = "CCBSceneGuildMemberInvitationSetting.cpp";
using Setting = CCBSceneGuildMemberInvitationSetting;
using Form = CCBPartsGuildMemberInvitationSetting;
}  // namespace

Setting* Setting::create(CCNode* parent, CCBReader* reader) { return createPart<Setting>(parent, reader); }

Setting::CCBSceneGuildMemberInvitationSetting() = default;

Setting::~CCBSceneGuildMemberInvitationSetting() {
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_form) m_form->setDelegate(nullptr);
  if (m_work) m_work->setDelegate(nullptr);
  // An open picker would otherwise keep reporting to this screen after it is gone.
  GuildMemberPicker::detach(m_pickerNode.get());
}

void Setting::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsGuildMemberInvitationSetting",
                                CCBPartsGuildMemberInvitationSettingBuilderLoader::loader());
}

bool Setting::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbPartsGuildMemberInvitationSetting_")) return bindMember(m_form, node, kSource);
  if (isMemberName(name, "ccbScrollPickerNode_")) return bindMember(m_pickerNode, node, kSource);
  return false;
}

void Setting::onEnter() {
  CCLayer::onEnter();
  // Setup runs once: entering again would move the picker node a second time and blank what the
  // player has entered.
  if (m_work) return;
  m_work = std::make_unique<Work::GuildWork>();
  m_work->setDelegate(this);
  if (ScreenConst::isTallScreen()) {
    Zorvik::CCB::ContentView::raiseForTallScreen(m_innerHeader.get());
    // A smaller y is lower on the screen, so the picker moves down while the header moves up.
    if (m_pickerNode) m_pickerNode->setPositionY(m_pickerNode->getPositionY() - ScreenConst::kTallScreenShift);
  }
  if (m_innerHeader) {
    m_innerHeader->setHeaderTitle(kTitle);
    m_innerHeader->setDelegate(this);
  }
  if (m_form) {
    m_form->setDelegate(this);
    // Clears the texts from the layout so that they are not taken for saved values while the
    // answer is on its way.
    m_form->setDirectionString("");
    m_form->setExpString("");
    m_form->setCommentString("");
  }
  m_work->ApiRequestGuildInviteAwaitGet();
}

void Setting::getGuildInviteAwaitGetResponseCallback(Work::ApiGuildInviteAwaitGetParam await) {
  // The server's types are turned into rows at once, since rows are what the pickers report and
  // what the name lists are indexed by. They are stored even without a form.
  m_policyRow = GuildMemberRules::waitPolicyRow(await.policyType);
  m_experienceRow = GuildMemberRules::waitExperienceRow(await.experienceType);
  m_comment = await.comment;
  if (!m_form) return;
  // The row is used as an unchecked index, so waitPolicyRow() must return a valid row of
  // policyNames(); the same holds for the experience names below.
  m_form->setDirectionString(GuildFormRules::policyNames()[static_cast<size_t>(m_policyRow)].c_str());
  m_form->setExpString(GuildMemberRules::experienceNames()[static_cast<size_t>(m_experienceRow)].c_str());
  m_form->setCommentString(m_comment.c_str());
}

void Setting::memberInvitationSettingCallback(CCObject* /*sender*/, Form::eSelectedBtnType type) {
  switch (type) {
    case Form::kBtnDirection:
      // The kind is recorded only if the picker opened, so a failed opening cannot change where a
      // later choice is stored.
      if (GuildMemberPicker::open(m_pickerNode.get(), GuildFormRules::policyNames(), this)) m_pickerKind = kPickerPolicy;
      return;
    case Form::kBtnExperience:
      if (GuildMemberPicker::open(m_pickerNode.get(), GuildMemberRules::experienceNames(), this)) {
        m_pickerKind = kPickerExperience;
      }
      return;
    case Form::kBtnSave:
      // Policies are sent counting from 1 and experience from 0: policy row 2 goes out as 3,
      // experience row 2 as 2.
      if (m_work) m_work->ApiRequestGuildInviteAwaitPut(m_policyRow + 1, m_experienceRow, m_comment);
      return;
  }
}

// The picker returns just a text and a row, so m_pickerKind decides where they go. With the policy
// picker open, index 1 sets m_policyRow to 1, which saving sends as 2. A null value blanks the
// shown text, but the row is still stored.
void Setting::pickerClose(CCString* value, int index) {
  const char* text = value ? value->getCString() : "";
  switch (m_pickerKind) {
    case kPickerPolicy:
      m_policyRow = index;
      if (m_form) m_form->setDirectionString(text);
      break;
    case kPickerExperience:
      m_experienceRow = index;
      if (m_form) m_form->setExpString(text);
      break;
    case kPickerNone: CCLog("Assert failed: unexcepted btnType"); return;
  }
  // Cleared after use, so that a second close without a new opening is logged instead of changing
  // a setting.
  m_pickerKind = kPickerNone;
}

// Only remembers the text; it is sent with the next save. Null counts as an empty comment.
void Setting::commentChangeCallback(const char* comment) { m_comment = comment ? comment : ""; }

// No reload is needed, because the members and the form already hold what was sent.
void Setting::getGuildInviteAwaitPutResponseCallback() { showMessage(kSaved); }

// Serves failed loads and failed saves alike; the chosen values stay, so the player can press save
// again.
void Setting::guildWorkRequestErrorCallback(int /*status*/, std::string message) { showMessage(message.c_str()); }

void Setting::showMessage(const char* text) {
  // No delegate is passed, so closing the message triggers nothing here and the tag can be 0.
  GuildSceneLayout::showPopup(PopupUtil::singleButtonPopup("閉じる", text, PopupUtil::kSmallPopup, nullptr), 0);
}

// Leaving sends nothing, so changes that were not saved are dropped.
void Setting::backButtonClicked(CCObject* /*sender*/) { SceneManager::getInstance()->changeScene(kSceneIdGuidance, false); }
