// @file The guild creation form (scene 12002).
#include "Classes/ccb/scene/guild/CCBSceneGuildCreate.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/guild/CCBPartsContainerGuildCreateMsg.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/guild/GuildFormRules.h"
#include "Classes/ccb/scene/guild/GuildSceneLayout.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCControlButton.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Collects a new guild's name, policy, comment and approval setting in a GuildProfileForm and
// sends them as one create request. Layout nodes are bound first, and onEnter then prepares the
// form's edit boxes and the work object. A successful answer stores the new guild id and shows a
// summary popup, whose button leads to the guild top. An error only shows its message, and the
// form stays as it was.
constexpr const char* kSource = "CCBSceneGuildCreate.cpp";
const ccColor3B kCreatedColour = { 240, 47, 84 };
}  // namespace

CCBSceneGuildCreate* CCBSceneGuildCreate::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneGuildCreate>(parent, reader);
}

// Set at construction, so the form has its default comment before any node is bound or edit box
// made.
CCBSceneGuildCreate::CCBSceneGuildCreate() { m_form.setPlaceholderComment(GuildFormRules::kDefaultComment); }

CCBSceneGuildCreate::~CCBSceneGuildCreate() {
  // The form is detached first, while the nodes it was bound to are still held by this scene.
  m_form.detach();
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_work) m_work->setDelegate(nullptr);
}

void CCBSceneGuildCreate::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  Zorvik::CCB::ContentView::registerSceneLoaders(reader->getCCNodeLoaderLibrary());
}

SEL_CCControlHandler CCBSceneGuildCreate::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBSceneGuildCreate::pressedButton);
  if (isMemberName(name, "pressedPicker:")) return cccontrol_selector(&CCBSceneGuildCreate::pressedPicker);
  return nullptr;
}

bool CCBSceneGuildCreate::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // The form gets the first look at each name and claims its own fields; only the rest are
  // compared with the scene's members.
  if (m_form.bind(name, node, kSource)) return true;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbCommonHeader_")) return bindMember(m_header, node, kSource);
  if (isMemberName(name, "ccbCommonFooter_")) return bindMember(m_footer, node, kSource);
  if (isMemberName(name, "ccbGuildCreteBtn_")) return bindMember(m_createButton, node, kSource);
  return false;
}

void CCBSceneGuildCreate::onEnter() {
  CCLayer::onEnter();
  // The work object is made once and kept if the scene is entered again.
  if (!m_work) {
    m_work = std::make_unique<Work::GuildWork>();
    m_work->setDelegate(this);
  }
  if (ScreenConst::isTallScreen()) Zorvik::CCB::ContentView::raiseForTallScreen(m_innerHeader.get());
  if (m_innerHeader) {
    m_innerHeader->setHeaderTitle(kTitle);
    m_innerHeader->setDelegate(this);
  }
  // Sets the value the form already holds, this time with the layout's nodes bound.
  m_form.setAutoApprove(m_form.getAutoApprove());
  m_form.makeEditBoxes();
}

// One handler serves several buttons and tells them apart by the sender's tag. A sender that is
// not a node, or an unknown tag, does nothing.
void CCBSceneGuildCreate::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node) return;
  switch (node->getTag()) {
    case kTagCreate:
      requestCreate();
      return;
    case kTagApproveOff:
      m_form.setAutoApprove(0);
      return;
    case kTagApproveOn:
      m_form.setAutoApprove(1);
      return;
    default:
      return;
  }
}

void CCBSceneGuildCreate::pressedPicker(CCObject* /*sender*/, CCControlEvent /*event*/) { m_form.openPicker(); }

// An empty name is stopped here, before any request. That popup has no delegate, so closing it
// calls nothing in this scene and the player can go on typing.
void CCBSceneGuildCreate::requestCreate() {
  const std::string name = m_form.getName();
  if (name.empty()) {
    GuildSceneLayout::showPopup(PopupUtil::singleButtonPopup("閉じる", kEmptyName, PopupUtil::kSmallPopup, nullptr), 0);
    return;
  }
  if (m_work) {
    // The picker counts rows from 0 while the request counts policies from 1, so row 0 is sent as
    // 1 and row 2 as 3. The approval setting, 0 or 1 in the form, becomes a bool.
    m_work->ApiRequestGuildCreate(name, m_form.getPolicyRow() + 1, m_form.getComment(), m_form.getAutoApprove() == 1);
  }
}

// Leaves for the entrance scene without a request; what was entered is not sent.
void CCBSceneGuildCreate::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(kSceneIdEntrance, true);
}

void CCBSceneGuildCreate::getGuildCreateResponseCallback(Work::GuildInfo guild) {
  // Stored before the popup is built, so the id is known to the manager even if the popup cannot
  // be made, and before the guild top opens.
  GuildManager::sharedManager()->setGuildId(guild.guild.guildId);
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("サークルへ", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  // The message container is optional: if its layout does not load, the popup still appears with
  // its button, so the player can go on.
  if (CCBPartsContainerGuildCreateMsg* message = CCBPartsContainerGuildCreateMsg::createFromCCB()) {
    message->setTextTop(kCreated);
    message->setColorTop(kCreatedColour);
    message->setTextBottom(GuildFormRules::createSummaryText(guild.guild).c_str());
    popup->setContainer(message);
  }
  GuildSceneLayout::showPopup(popup, kTagCreatedPopup);
}

void CCBSceneGuildCreate::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  // Error popups report here too, but carry another tag, so closing one leaves the player on the
  // form.
  if (popup && popup->getTag() == kTagCreatedPopup) SceneManager::getInstance()->changeScene(kSceneIdGuildTop, false);
}

void CCBSceneGuildCreate::guildWorkRequestErrorCallback(int /*status*/, std::string message) {
  GuildSceneLayout::showPopup(PopupUtil::singleButtonPopup("閉じる", message.c_str(), PopupUtil::kSmallPopup, this),
                              kTagErrorPopup);
}
