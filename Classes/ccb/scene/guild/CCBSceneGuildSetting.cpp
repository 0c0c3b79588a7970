// @file The guild settings (scene 12004).
#include "Classes/ccb/scene/guild/CCBSceneGuildSetting.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/container/CCBPartsContainerTitleMessage.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/guild/GuildSceneLayout.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Lets the guild's master edit the guild or dissolve it. onEnter turns anyone else away, takes the
// own guild from the manager as a baseline and fills the form from it. Edits are compared with
// that baseline, and the save button is enabled only while they differ. Saving and dissolving go
// through the work object, and their answers come back as callbacks that show a message.
constexpr const char* kSource = "CCBSceneGuildSetting.cpp";
const ccColor3B kRed = { 255, 0, 0 };

GuildManager* manager() { return GuildManager::sharedManager(); }
}  // namespace

CCBSceneGuildSetting* CCBSceneGuildSetting::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneGuildSetting>(parent, reader);
}

CCBSceneGuildSetting::CCBSceneGuildSetting() = default;

CCBSceneGuildSetting::~CCBSceneGuildSetting() {
  m_form.detach();
  // The header is released only if it still points here. Header and work object must not call into
  // this scene once it is gone.
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_work) m_work->setDelegate(nullptr);
}

void CCBSceneGuildSetting::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  Zorvik::CCB::ContentView::registerSceneLoaders(reader->getCCNodeLoaderLibrary());
}

SEL_CCControlHandler CCBSceneGuildSetting::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBSceneGuildSetting::pressedButton);
  if (isMemberName(name, "pressedPicker:")) return cccontrol_selector(&CCBSceneGuildSetting::pressedPicker);
  return nullptr;
}

bool CCBSceneGuildSetting::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // The form is offered each name first and takes its own nodes; the rest are the scene's.
  if (m_form.bind(name, node, kSource)) return true;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbCommonHeader_")) return bindMember(m_header, node, kSource);
  if (isMemberName(name, "ccbCommonFooter_")) return bindMember(m_footer, node, kSource);
  if (isMemberName(name, "ccbGuildDeleteBtn_")) return bindMember(m_deleteButton, node, kSource);
  if (isMemberName(name, "ccbGuildEditBtn_")) return bindMember(m_saveButton, node, kSource);
  return false;
}

void CCBSceneGuildSetting::onEnter() {
  CCLayer::onEnter();
  // Leaves before the work object and the form are set up, so nothing can be edited or sent on
  // this path.
  if (!manager()->isMaster()) {
    manager()->changeSceneGuildTop("");
    return;
  }
  if (!m_work) {
    m_work = std::make_unique<Work::GuildWork>();
    m_work->setDelegate(this);
  }
  if (ScreenConst::isTallScreen()) Zorvik::CCB::ContentView::raiseForTallScreen(m_innerHeader.get());
  if (m_innerHeader) {
    m_innerHeader->setHeaderTitle(kTitle);
    m_innerHeader->setDelegate(this);
  }
  // The baseline must be in place before the form is filled, since checkChanged compares against
  // it.
  copyGuild();
  m_form.makeEditBoxes();
  m_form.onChanged = [this] { checkChanged(); };
  // Picker rows count from 0 and policy types from 1: type 3 selects row 2, and saving adds the 1
  // back.
  m_form.setPolicyRow(m_guild.policyType - 1);
  m_form.setAutoApprove(m_guild.autoApproveFlg != 0 ? 1 : 0);
  m_form.setComment(m_guild.comment);
  m_form.setName(m_guild.name);
  // Done last, so the button ends up disabled whatever checkChanged did while the form was being
  // filled.
  if (m_saveButton) m_saveButton->setEnabled(false);
}

void CCBSceneGuildSetting::copyGuild() { m_guild = manager()->getApiMyGuildParam().guild; }

// Compares all four editable values with the baseline. Row 2 matches type 3, as 2 + 1 is 3. Typing
// the old value back in disables the button again.
void CCBSceneGuildSetting::checkChanged() {
  const bool same = m_form.getAutoApprove() == m_guild.autoApproveFlg && m_form.getPolicyRow() + 1 == m_guild.policyType &&
                    m_form.getComment() == m_guild.comment && m_form.getName() == m_guild.name;
  if (m_saveButton) m_saveButton->setEnabled(!same);
}

void CCBSceneGuildSetting::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node) return;
  switch (node->getTag()) {
    case kTagDissolve: {
      // The text is left empty because the container set below carries the title and the guild's
      // name.
      CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("はい", "キャンセル", "", PopupUtil::kSmallPopup, this);
      if (!popup) return;
      popup->setContainer(CCBPartsContainerTitleMessage::createFromCCB(kDissolveTitle, m_guild.name));
      GuildSceneLayout::showPopup(popup, kTagFirstConfirm);
      return;
    }
    case kTagDelegate:
      SceneManager::getInstance()->changeScene(kSceneIdDelegate, false);
      return;
    case kTagApproveOff:
    case kTagApproveOn:
      // Both approval buttons share this branch; the tag gives the new value, and the save button
      // is then updated.
      m_form.setAutoApprove(node->getTag() == kTagApproveOn ? 1 : 0);
      checkChanged();
      return;
    case kTagSave:
      if (m_work) {
        // The id comes from the baseline, the edited values from the form.
        m_work->ApiRequestGuildUpdate(m_guild.guildId, m_form.getName(), m_form.getPolicyRow() + 1, m_form.getComment(),
                                      m_form.getAutoApprove() == 1);
      }
      return;
    default:
      return;
  }
}

void CCBSceneGuildSetting::pressedPicker(CCObject* /*sender*/, CCControlEvent /*event*/) { m_form.openPicker(); }

void CCBSceneGuildSetting::backButtonClicked(CCObject* /*sender*/) { manager()->changeSceneGuildTop(""); }

// Dissolving takes two confirmations. The first only opens a second popup in red, and the delete
// request is sent from that one alone.
void CCBSceneGuildSetting::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  if (popup->getTag() == kTagFirstConfirm) {
    CCBPartsPopupMaster* again =
        PopupUtil::doubleButtonPopup("はい", "キャンセル", kDissolveAgain, PopupUtil::kSmallPopup, this);
    if (again) again->setContainerFontColor(kRed);
    GuildSceneLayout::showPopup(again, kTagSecondConfirm);
    return;
  }
  if (popup->getTag() == kTagSecondConfirm && m_work) m_work->ApiRequestGuildDelete(m_guild.guildId);
}

// Only the notice of a finished dissolution leaves the scene; closing other messages keeps the
// player here.
void CCBSceneGuildSetting::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (popup && popup->getTag() == kTagDissolvedPopup) manager()->changeSceneGuildTop("");
}

void CCBSceneGuildSetting::showMessage(const char* text, int tag) {
  GuildSceneLayout::showPopup(PopupUtil::singleButtonPopup("閉じる", text, PopupUtil::kSmallPopup, this), tag);
}

// The guild in the answer is not used: the baseline is read again from the manager, which must
// hold the saved values by now. The save button then goes off if the form matches them.
void CCBSceneGuildSetting::getGuildUpdateResponseCallback(Work::GuildInfo /*guild*/) {
  copyGuild();
  checkChanged();
  showMessage(kUpdated, kTagMessagePopup);
}

void CCBSceneGuildSetting::getGuildDeleteResponseCallback(IGuild /*guild*/) { showMessage(kDissolved, kTagDissolvedPopup); }

// The form and the baseline are left alone, so the player's edits remain and can be sent again.
void CCBSceneGuildSetting::guildWorkRequestErrorCallback(int /*status*/, std::string message) {
  showMessage(message.c_str(), kTagMessagePopup);
}
