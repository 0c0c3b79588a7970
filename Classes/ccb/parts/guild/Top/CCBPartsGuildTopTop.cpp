// @file The guild top's upper card.
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildTopTop.h"

#include <cstdio>
#include <cstring>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaBase.h"
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildTopTopDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "Classes/ccb/scene/guild/GuildTopRules.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/LibString.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Fills the guild card from one API record and turns the player's state towards the guild into a
// set of visible buttons. The layout reader first binds labels and buttons into two arrays by
// member name, so setData has to come after loading or its texts find no label. setData stores
// record and state, writes the texts and lets showControls pick the controls. Join, apply,
// withdraw and refuse go through ask, which parks the action in m_pending until the popup answers:
// yes hands it to the delegate, cancel drops it. The scene buttons change scene without asking.
constexpr const char* kSource = "CCBPartsGuildTopTop.cpp";
// Points taken off y, which grows upwards: the notice drops by this much in the states that show
// it without a centre button.
constexpr float kLimitLower = 20.0f;
// Drop of the centre button and its caption when they share the card with the notice, which then
// stays at its layout height.
constexpr float kCentreLower = 10.0f;

void open(int sceneId) {
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->changeScene(sceneId, false);
}

// Position of a member name in a name table, or -1. The label and button arrays run parallel to
// their tables, so the result is also the array index: "ccbLabelLevel_" gives 5 and therefore
// m_labels[5]. Reordering a table is harmless, since binding and lookup both go through here.
template <size_t N>
int indexOf(const char* const (&names)[N], const char* name) {
  for (size_t i = 0; i < N; ++i) {
    if (isMemberName(name, names[i])) return static_cast<int>(i);
  }
  return -1;
}
}  // namespace

CCBPartsGuildTopTop* CCBPartsGuildTopTop::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGuildTopTop>(parent, reader);
}

CCBPartsGuildTopTop* CCBPartsGuildTopTop::createFromCCB() {
  // The cast also gives null when the loaded root is of another class.
  return dynamic_cast<CCBPartsGuildTopTop*>(Util::loadCustomParts(kLayout, CCBPartsGuildTopTopBuilderLoader::loader()));
}

void CCBPartsGuildTopTop::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The reader looks up nested parts by class name in this library, so the name here must match
  // the one the layout uses.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsSSCharaBase", CCBPartsSSCharaBaseBuilderLoader::loader());
}

bool CCBPartsGuildTopTop::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // An index of 0 is a valid hit, hence the test against 0 rather than for truth.
  if (const int label = indexOf(kLabelNames, name); label >= 0) return bindMember(m_labels[label], node, kSource);
  if (const int button = indexOf(kButtonNames, name); button >= 0) return bindMember(m_buttons[button], node, kSource);
  if (isMemberName(name, "ccbPartsSSCharaBase_")) return bindMember(m_chara, node, kSource);
  return false;
}

CCLabelTTF* CCBPartsGuildTopTop::getLabel(const char* member) const {
  const int i = indexOf(kLabelNames, member);
  return i < 0 ? nullptr : m_labels[i].get();
}

CCControlButton* CCBPartsGuildTopTop::getButton(const char* member) const {
  const int i = indexOf(kButtonNames, member);
  return i < 0 ? nullptr : m_buttons[i].get();
}

// Looks among the labels first, then the buttons. No name stands in both tables, so the order
// doesn't affect the result; an unknown or unbound name gives null, which show ignores.
CCNode* CCBPartsGuildTopTop::node(const char* member) const {
  if (CCLabelTTF* label = getLabel(member)) return label;
  return getButton(member);
}

void CCBPartsGuildTopTop::setText(const char* member, const char* text) {
  if (CCLabelTTF* label = getLabel(member)) label->setString(text);
}

void CCBPartsGuildTopTop::show(const char* member, bool visible) {
  if (CCNode* found = node(member)) found->setVisible(visible);
}

void CCBPartsGuildTopTop::setData(const Work::ApiGuildTopParam& top, int state) {
  m_record = top;
  m_state = state;
  // The partner node may be a thumbnail or a standing character. Each cast takes effect for its
  // own kind: a thumbnail reports its taps here, while showOwnerPartner returns early for it.
  if (auto* thumb = dynamic_cast<CCBPartsThumb*>(m_chara.get())) thumb->setDelegate(this);
  showOwnerPartner(top.guildOwnerUserDetail.partner.cardId);
  const IGuild& guild = top.guild;
  setText("ccbLabelName_", guild.name);
  setText("ccbLabelLeaderName_", top.guildOwnerUserDetail.name);
  setText("ccbLabelLeaderComment_", guild.comment);
  char text[64];
  // Two ints and the slash need at most 23 characters, well within the buffer; 12 members of 30
  // read "12/30".
  std::snprintf(text, sizeof text, "%d/%d", guild.memberCount, guild.maxMemberCount);
  setText("ccbLabelMemberNum_", text);
  setText("ccbLabelPolicy_", GuildTopRules::policyText(guild.policyType));
  std::snprintf(text, sizeof text, "%d", guild.level);
  setText("ccbLabelLevel_", text);
  char digits[32];
  LibString::GetDigetString(digits, sizeof digits, guild.fund);
  setText("ccbLabelHoldings_", digits);
  if (state == GuildManager::kStateTopApplied) GuildManager::sharedManager()->setGuildId(guild.guildId);
  showControls(GuildManager::sharedManager()->isMaster());
}

void CCBPartsGuildTopTop::showOwnerPartner(int cardId) {
  auto* chara = dynamic_cast<CCBPartsSSCharaBase*>(m_chara.get());
  if (!chara) return;
  const CCBPartsSSCharaBase::TCharacterParam param = GuildTopRules::ownerPartnerCharacter(cardId);
  // Character id 0 means the card gave no character. The visibility is set in both directions, so
  // a later record with a valid partner brings a hidden node back.
  chara->setVisible(param.characterId != 0);
  if (param.characterId == 0) {
    // Card id 0 hides the character without a log line; another id that finds no character is
    // reported.
    if (cardId != 0) engine::errorLine(engine::formatLine("%s: partner card %d is not in the card master", kSource, cardId));
    return;
  }
  chara->setCharacterForAsync(param);
}

// A null text hides the notice and leaves its position alone.
void CCBPartsGuildTopTop::showLimit(const char* text, float lower) {
  CCLabelTTF* limit = getLabel("ccbLabelLimit_");
  if (!limit) return;
  limit->setVisible(text != nullptr);
  if (!text) return;
  limit->setString(text);
  limit->setPositionY(limit->getPositionY() - lower);
}

// A null caption hides button and caption together. Otherwise both move down by the same amount,
// which keeps the caption on its button although they are separate nodes. Either node may be
// missing from the layout without affecting the other.
void CCBPartsGuildTopTop::showCentre(const char* caption, bool red, float lower) {
  CCControlButton* centre = getButton("ccbButtonNeutral_");
  CCLabelTTF* label = getLabel("ccbLabelNeutral_");
  const bool shown = caption != nullptr;
  if (centre) centre->setVisible(shown);
  if (label) label->setVisible(shown);
  if (!shown) return;
  if (label) {
    label->setString(caption);
    label->setPositionY(label->getPositionY() - lower);
  }
  if (!centre) return;
  centre->setPositionY(centre->getPositionY() - lower);
  // Replaces the background of the normal state only; the other control states keep theirs.
  if (red) centre->setBackgroundSpriteForState(CCScale9Sprite::create(kRedButtonImage), CCControlStateNormal);
}

// Shows both side buttons with their captions. A null text keeps the caption that the label
// already has.
void CCBPartsGuildTopTop::showSides(const char* left, const char* right) {
  for (const char* member : { "ccbButtonLeft_", "ccbLabelLeft_", "ccbButtonRight_", "ccbLabelRight_" }) show(member, true);
  if (left) setText("ccbLabelLeft_", left);
  if (right) setText("ccbLabelRight_", right);
}

// The settings button has its own flag because on the player's own guild it depends on being the
// master, while the member list and board are shown to every member.
void CCBPartsGuildTopTop::showGuildButtons(bool settings, bool others) {
  show("ccbButtonChangeSetting_", settings);
  for (const char* member : { "ccbButtonMember_", "ccbLabelMember_", "ccbButtonBbs_", "ccbLabelBbs_" }) show(member, others);
}

// Maps m_state to the visible controls. The state must already be stored, because pressCenter and
// askJoinOrApply read the same field to decide what a press means; a new state needs a case in
// each of them.
void CCBPartsGuildTopTop::showControls(bool playerIsMaster) {
  // Cleared first, so that just the two states that join without approval leave it true.
  m_joinsAtOnce = false;
  switch (m_state) {
    case GuildManager::kStateTopOwn:
      showLimit(nullptr, 0);
      showCentre(nullptr, false, 0);
      showGuildButtons(playerIsMaster, true);
      // Returns instead of breaking, since the call after the switch would hide the guild buttons
      // again.
      return;
    case GuildManager::kStateTopMaster:
      showLimit(kMasterCannotApply, kLimitLower);
      showCentre(nullptr, false, 0);
      break;
    case GuildManager::kStateTopApplied:
      showLimit(nullptr, 0);
      showCentre("申請取り消し", false, 0);
      break;
    case GuildManager::kStateTopInvitedFull:
      // Notice and refuse button appear together here: the notice stays in place and the button
      // moves 10 points down.
      showLimit(kGuildFull, 0);
      showCentre("勧誘を断る", false, kCentreLower);
      break;
    case GuildManager::kStateTopFull:
      showLimit(kGuildFull, kLimitLower);
      showCentre(nullptr, false, 0);
      break;
    case GuildManager::kStateTopInvitedApproval:
      showLimit(nullptr, 0);
      showCentre(nullptr, false, 0);
      // The left caption stays as the layout has it; its press asks about refusing the invitation,
      // the right one about applying.
      showSides(nullptr, "加入申請");
      break;
    case GuildManager::kStateTopApproval:
      showLimit(nullptr, 0);
      showCentre("加入申請", true, 0);
      break;
    case GuildManager::kStateTopInvitedJoin:
      showLimit(nullptr, 0);
      showCentre(nullptr, false, 0);
      showSides("勧誘を断る", "加入する");
      m_joinsAtOnce = true;
      break;
    case GuildManager::kStateTopJoin:
      showLimit(nullptr, 0);
      showCentre("加入する", true, 0);
      m_joinsAtOnce = true;
      break;
    default:
      break;
  }
  // Another guild's page offers neither settings nor member list nor board, and an unknown state
  // ends up here too.
  showGuildButtons(false, false);
}

SEL_MenuHandler CCBPartsGuildTopTop::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

// Connects control names in the layout to the press methods. The trailing colon is part of the
// name, and an unlisted name gives null.
SEL_CCControlHandler CCBPartsGuildTopTop::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressCenter:")) return cccontrol_selector(&CCBPartsGuildTopTop::pressCenter);
  if (isMemberName(name, "pressRight:")) return cccontrol_selector(&CCBPartsGuildTopTop::pressRight);
  if (isMemberName(name, "pressLeft:")) return cccontrol_selector(&CCBPartsGuildTopTop::pressLeft);
  if (isMemberName(name, "pressMember:")) return cccontrol_selector(&CCBPartsGuildTopTop::pressMember);
  if (isMemberName(name, "pressBbs:")) return cccontrol_selector(&CCBPartsGuildTopTop::pressBbs);
  if (isMemberName(name, "pressShop:")) return cccontrol_selector(&CCBPartsGuildTopTop::pressShop);
  if (isMemberName(name, "pressSetting:")) return cccontrol_selector(&CCBPartsGuildTopTop::pressSetting);
  return nullptr;
}

// The centre button is shared by several states, so its meaning is taken from m_state at the time
// of the press. The player's own guild and the states that offer no action fall to the default and
// do nothing.
void CCBPartsGuildTopTop::pressCenter(CCObject* /*sender*/, CCControlEvent /*event*/) {
  switch (m_state) {
    case GuildManager::kStateTopInvitedJoin:
    case GuildManager::kStateTopJoin:
    case GuildManager::kStateTopInvitedApproval:
    case GuildManager::kStateTopApproval: askJoinOrApply(); break;
    case GuildManager::kStateTopInvitedFull: askRefuse(); break;
    case GuildManager::kStateTopApplied: askWithdraw(); break;
    default: break;
  }
}

void CCBPartsGuildTopTop::pressRight(CCObject* /*sender*/, CCControlEvent /*event*/) { askJoinOrApply(); }

void CCBPartsGuildTopTop::pressLeft(CCObject* /*sender*/, CCControlEvent /*event*/) { askRefuse(); }

void CCBPartsGuildTopTop::pressMember(CCObject* /*sender*/, CCControlEvent /*event*/) { open(kSceneIdMemberList); }

void CCBPartsGuildTopTop::singleTapFromThumb(CCObject* /*sender*/) { openOwnerProfile(); }

void CCBPartsGuildTopTop::longTapFromThumb(CCObject* /*sender*/) { openOwnerProfile(); }

void CCBPartsGuildTopTop::openOwnerProfile() {
  const int owner = m_record.guildOwnerUserDetail.userId;
  if (owner == 0) return;
  // changeScene carries no user id, so the owner is stored in the game data before the scene
  // changes.
  Data::GameDataManager::sharedManager()->setMyDataUserId(owner);
  open(kSceneIdProfile);
}

void CCBPartsGuildTopTop::pressBbs(CCObject* /*sender*/, CCControlEvent /*event*/) { open(kSceneIdBbs); }

void CCBPartsGuildTopTop::pressShop(CCObject* /*sender*/, CCControlEvent /*event*/) { open(kSceneIdShop); }

void CCBPartsGuildTopTop::pressSetting(CCObject* /*sender*/, CCControlEvent /*event*/) { open(kSceneIdSetting); }

// Joining and applying share kActionApply and differ in the question's wording. The two states
// tested here are the ones for which showControls sets m_joinsAtOnce, so the question matches the
// flag later given to the delegate.
void CCBPartsGuildTopTop::askJoinOrApply() {
  const bool joins = m_state == GuildManager::kStateTopInvitedJoin || m_state == GuildManager::kStateTopJoin;
  ask(kActionApply, std::string(m_record.guild.name) + "\n" + (joins ? "加入しますか？" : "加入申請しますか？"));
}

void CCBPartsGuildTopTop::askWithdraw() { ask(kActionWithdraw, "加入申請を取り消しますか？"); }

void CCBPartsGuildTopTop::askRefuse() { ask(kActionRefuse, "勧誘を断りますか？"); }

// The popup reports only which button was pressed, so the action is remembered here first. A later
// call overwrites it: one question is tracked at a time.
void CCBPartsGuildTopTop::ask(PendingAction action, const std::string& text) {
  m_pending = action;
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("はい", "キャンセル", text.c_str(), PopupUtil::kSmallPopup,
                                                            static_cast<CCBPartsPopupMasterDelegate*>(this));
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  // Added to the running scene rather than to this card, so the popup is not placed or hidden with
  // it.
  if (popup && scene) scene->addChild(popup);
}

void CCBPartsGuildTopTop::pressedPopupPositiveButton(CCBPartsPopupMaster* /*popup*/) {
  const PendingAction action = m_pending;
  // Cleared before the delegate runs: if the listener asks a new question from inside its
  // callback, that new action is not wiped afterwards. It is cleared even when no delegate is set.
  m_pending = kActionNone;
  if (!m_delegate) return;
  switch (action) {
    case kActionApply: m_delegate->applyToGuild(m_joinsAtOnce); break;
    case kActionWithdraw: m_delegate->rejectApplication(); break;
    case kActionRefuse: m_delegate->cancelInvited(); break;
    case kActionNone: break;
  }
}

void CCBPartsGuildTopTop::pressedPopupNegativeButton(CCBPartsPopupMaster* /*popup*/) { m_pending = kActionNone; }
