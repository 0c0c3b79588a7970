// @file A row of the member list and of the hand-over list.
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberListCell.h"

#include <cstdio>
#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GuildWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberListCellDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/scene/guild/GuildMemberRules.h"
#include "Classes/ccb/scene/guild/GuildSceneLayout.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/common/MConfigKey.h"
#include "data/work/CommonDataWork.h"
#include "data/work/GuildDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows one guild member or applicant as a row and turns its buttons into confirmed requests to
// the delegate. One of three setData methods copies the data into the cell, picks the visible
// buttons through GuildMemberRules and adjusts the layout. Remove, reject, approve and hand-over
// then go through confirm, which notes the action and opens a popup. The request leaves when that
// popup has finished closing, and only if its positive button was pressed. Role, mini room and
// profile presses act at once.
constexpr const char* kSource = "CCBPartsGuildMemberListCell.cpp";
const ccColor3B kWhite = { 255, 255, 255 };
const ccColor3B kGrey = { 127, 127, 127 };
// A button has a background sprite per state, so a tint must go through these states or the colour
// would change on press.
constexpr CCControlState kButtonStates[] = { CCControlStateNormal, CCControlStateHighlighted, CCControlStateDisabled,
                                             CCControlStateSelected };

// The pattern must hold exactly one %d. The buffer bounds the result: text beyond 127 bytes is
// cut.
std::string format(const char* pattern, int value) {
  char text[128];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// As above for one %s, with room for 255 bytes; a null value is written as empty text.
std::string format(const char* pattern, const char* value) {
  char text[256];
  std::snprintf(text, sizeof text, pattern, value ? value : "");
  return text;
}

// The cell's layout may lack a node, so this helper and the two below accept null and do nothing.
void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

// Moves relative to the current position; a negative dy lowers the node.
void raise(CCNode* node, float dy) {
  if (node) node->setPositionY(node->getPositionY() + dy);
}

GuildManager* manager() { return GuildManager::sharedManager(); }

// The creation level minimum; 0 when the key is missing.
int handOverLevelMin() {
  const char* value = Data::CommonDataWork::getMConfigValue(Data::MConfigKey::GUILD_CAN_CREATE_LEVEL_MIN);
  // Text that does not start with a number also gives 0.
  return value ? std::atoi(value) : 0;
}
}  // namespace

CCBPartsGuildMemberListCell* CCBPartsGuildMemberListCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGuildMemberListCell>(parent, reader);
}

CCBPartsGuildMemberListCell* CCBPartsGuildMemberListCell::createFromCCB() {
  return dynamic_cast<CCBPartsGuildMemberListCell*>(
      Util::loadCustomParts(kLayout, CCBPartsGuildMemberListCellBuilderLoader::loader()));
}

void CCBPartsGuildMemberListCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // Makes the thumbnail class known to the reader's library under the name the layout uses;
  // without a reader or library nothing is registered.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

bool CCBPartsGuildMemberListCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Each layout name maps to one member below. An unknown name returns false, which leaves it
  // unbound here.
  if (target != this) return false;
  if (isMemberName(name, "ccb9SpriteBackImage_")) return bindMember(m_back, node, kSource);
  if (isMemberName(name, "ccbRoleNode_")) return bindMember(m_roleNode, node, kSource);
  if (isMemberName(name, "ccbRoleSprite_")) return bindMember(m_roleSprite, node, kSource);
  if (isMemberName(name, "ccbRoleLabel_")) return bindMember(m_roleLabel, node, kSource);
  if (isMemberName(name, "ccbUserNode_")) return bindMember(m_userNode, node, kSource);
  // Held as a more general type, so the code that needs the thumbnail casts it and copes with a
  // null result.
  if (isMemberName(name, "ccbUserIcon_")) return bindMember(m_thumb, node, kSource);
  if (isMemberName(name, "ccbUserLabelName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbUserLabelLv_")) return bindMember(m_level, node, kSource);
  if (isMemberName(name, "ccbUserRookieNode_")) return bindMember(m_rookieNode, node, kSource);
  if (isMemberName(name, "ccbUserRookieSprite_")) return bindMember(m_rookie, node, kSource);
  if (isMemberName(name, "ccbUserInfoNode_")) return bindMember(m_infoNode, node, kSource);
  if (isMemberName(name, "ccbUserInfoLabelPower_")) return bindMember(m_power, node, kSource);
  if (isMemberName(name, "ccbUserInfoLabelLove_")) return bindMember(m_love, node, kSource);
  if (isMemberName(name, "ccbUserInfoLabelLogin_")) return bindMember(m_login, node, kSource);
  if (isMemberName(name, "ccbUserInfoLabelInvest_")) return bindMember(m_invest, node, kSource);
  if (isMemberName(name, "ccbBtnNode_")) return bindMember(m_buttonNode, node, kSource);
  if (isMemberName(name, "ccbBtnLeft_")) return bindMember(m_left, node, kSource);
  if (isMemberName(name, "ccbBtnCenter_")) return bindMember(m_centre, node, kSource);
  if (isMemberName(name, "ccbBtnRight_")) return bindMember(m_right, node, kSource);
  if (isMemberName(name, "ccbBtnDelegate_")) return bindMember(m_delegateButton, node, kSource);
  if (isMemberName(name, "ccbBtnRemove_")) return bindMember(m_remove, node, kSource);
  if (isMemberName(name, "ccbBtnRole_")) return bindMember(m_roleButton, node, kSource);
  if (isMemberName(name, "ccbLabelLeft_")) return bindMember(m_leftLabel, node, kSource);
  if (isMemberName(name, "ccbLabelCenter_")) return bindMember(m_centreLabel, node, kSource);
  if (isMemberName(name, "ccbLabelRight_")) return bindMember(m_rightLabel, node, kSource);
  if (isMemberName(name, "ccbLabelDelegate_")) return bindMember(m_delegateLabel, node, kSource);
  if (isMemberName(name, "ccbLabelRemove_")) return bindMember(m_removeLabel, node, kSource);
  if (isMemberName(name, "ccbLabelRoleButton_")) return bindMember(m_roleButtonLabel, node, kSource);
  if (isMemberName(name, "ccbNodeRole_")) return bindMember(m_nodeRole, node, kSource);
  if (isMemberName(name, "ccbNodeMinivoth_")) return bindMember(m_nodeMinivoth, node, kSource);
  return false;
}

SEL_MenuHandler CCBPartsGuildMemberListCell::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsGuildMemberListCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Names here must match the selectors written in the layout; an unknown one gets no handler.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressRight:")) return cccontrol_selector(&CCBPartsGuildMemberListCell::pressRight);
  if (isMemberName(name, "pressLeft:")) return cccontrol_selector(&CCBPartsGuildMemberListCell::pressLeft);
  if (isMemberName(name, "pressRemove:")) return cccontrol_selector(&CCBPartsGuildMemberListCell::pressRemove);
  if (isMemberName(name, "pressDelegate:")) return cccontrol_selector(&CCBPartsGuildMemberListCell::pressDelegate);
  if (isMemberName(name, "pressRole:")) return cccontrol_selector(&CCBPartsGuildMemberListCell::pressRole);
  if (isMemberName(name, "pressMinivoth:")) return cccontrol_selector(&CCBPartsGuildMemberListCell::pressMinivoth);
  return nullptr;
}

void CCBPartsGuildMemberListCell::onEnter() {
  CCNode::onEnter();
  auto* thumb = dynamic_cast<CCBPartsThumb*>(m_thumb.get());
  if (!thumb) return;
  // The thumbnail reports taps to this cell from now on; onExit undoes this.
  thumb->setDelegate(this);
  // Uses the priority of popup frames for the thumbnail's touches.
  thumb->setTouchPriority(Util::getPopupFrameTouchPriority());
}

void CCBPartsGuildMemberListCell::onExit() {
  if (auto* thumb = dynamic_cast<CCBPartsThumb*>(m_thumb.get())) {
    // The thumbnail keeps a plain pointer to this cell, so it is cleared and touches are stopped
    // before the cell leaves the scene.
    thumb->setDelegate(nullptr);
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(thumb);
  }
  CCNode::onExit();
}

CCLabelTTF* CCBPartsGuildMemberListCell::getLabel(const char* member) const {
  // Looks labels up by their layout name. The result is null both for a name not listed and for a
  // label the layout did not bind.
  const std::pair<const char*, CCLabelTTF*> labels[] = {
    { "ccbRoleLabel_", m_roleLabel.get() },         { "ccbUserLabelName_", m_name.get() },
    { "ccbUserLabelLv_", m_level.get() },           { "ccbUserInfoLabelPower_", m_power.get() },
    { "ccbUserInfoLabelLove_", m_love.get() },      { "ccbUserInfoLabelLogin_", m_login.get() },
    { "ccbUserInfoLabelInvest_", m_invest.get() },  { "ccbLabelLeft_", m_leftLabel.get() },
    { "ccbLabelCenter_", m_centreLabel.get() },     { "ccbLabelRight_", m_rightLabel.get() },
    { "ccbLabelDelegate_", m_delegateLabel.get() }, { "ccbLabelRemove_", m_removeLabel.get() },
    { "ccbLabelRoleButton_", m_roleButtonLabel.get() },
  };
  for (const auto& [name, label] : labels) {
    if (isMemberName(member, name)) return label;
  }
  return nullptr;
}

CCNode* CCBPartsGuildMemberListCell::getNode(const char* member) const {
  // The same lookup for the nodes that are not labels; label names give null here.
  const std::pair<const char*, CCNode*> nodes[] = {
    { "ccb9SpriteBackImage_", m_back.get() },  { "ccbRoleNode_", m_roleNode.get() },
    { "ccbRoleSprite_", m_roleSprite.get() },  { "ccbUserNode_", m_userNode.get() },
    { "ccbUserIcon_", m_thumb.get() },         { "ccbUserRookieNode_", m_rookieNode.get() },
    { "ccbUserRookieSprite_", m_rookie.get() }, { "ccbUserInfoNode_", m_infoNode.get() },
    { "ccbBtnNode_", m_buttonNode.get() },     { "ccbBtnLeft_", m_left.get() },
    { "ccbBtnCenter_", m_centre.get() },       { "ccbBtnRight_", m_right.get() },
    { "ccbBtnDelegate_", m_delegateButton.get() }, { "ccbBtnRemove_", m_remove.get() },
    { "ccbBtnRole_", m_roleButton.get() },     { "ccbNodeRole_", m_nodeRole.get() },
    { "ccbNodeMinivoth_", m_nodeMinivoth.get() },
  };
  for (const auto& [name, node] : nodes) {
    if (isMemberName(member, name)) return node;
  }
  return nullptr;
}

void CCBPartsGuildMemberListCell::copyRow(const IGuildMember* member, const Work::UserDetail* detail) {
  // Copies rather than keeps the pointers, so the row can still answer presses after the caller's
  // data is gone. A null argument resets that half, so nothing of an earlier row stays.
  m_member = member ? *member : IGuildMember {};
  m_detail = detail ? *detail : Work::UserDetail {};
}

// Shows the displayed role's title and background; answers its type (0 when the row's role is
// not in the table).
int CCBPartsGuildMemberListCell::showRole() {
  MGuildRole shown;
  // `shown` is filled only on success. On failure the background for type 0 is used and the role
  // label keeps its present text.
  if (!GuildMemberRules::displayedRole(m_member, Data::GuildDataWork().getMGuildRoleListAll(), &shown)) {
    setRoleSprite(0);
    return 0;
  }
  setRoleSprite(shown.guildRoleType);
  setText(m_roleLabel.get(), shown.title);
  return shown.guildRoleType;
}

void CCBPartsGuildMemberListCell::setRoleSprite(int roleType) {
  if (!m_roleSprite) return;
  CCTexture2D* texture =
      Data::ResourceManager::sharedResourceManager()->getDBTexture(GuildMemberRules::roleBackImage(roleType), true);
  // Without a texture the sprite keeps the one it has.
  if (texture) m_roleSprite->setTexture(texture);
}

void CCBPartsGuildMemberListCell::hideButtons() {
  // Buttons and their labels are separate nodes, so both must be hidden, and later shown, as
  // pairs.
  CCNode* hidden[] = { m_left.get(),          m_centre.get(),        m_right.get(),         m_delegateButton.get(),
                       m_remove.get(),        m_roleButton.get(),    m_leftLabel.get(),     m_centreLabel.get(),
                       m_rightLabel.get(),    m_delegateLabel.get(), m_removeLabel.get(),   m_roleButtonLabel.get() };
  for (CCNode* node : hidden) show(node, false);
}

void CCBPartsGuildMemberListCell::tintRemoveButton(const ccColor3B& color) {
  if (!m_remove) return;
  for (CCControlState state : kButtonStates) {
    // A state may have no background of its own and is then skipped.
    if (CCScale9Sprite* background = m_remove->getBackgroundSpriteForState(state)) background->setColor(color);
  }
}

void CCBPartsGuildMemberListCell::layoutRookie() {
  // The badge is switched both ways, but the cell grows only for a rookie.
  show(m_rookie.get(), m_detail.rookieFlg);
  if (!m_detail.rookieFlg) return;
  CCSize size = getContentSize();
  // Makes room for the badge by growing the cell and its background by the same amount. y runs
  // upward, so the nodes at the top are raised with the new top edge while info and buttons stay
  // where they are.
  size.height += kRookieRise;
  setContentSize(size);
  if (m_back) {
    CCSize back = m_back->getContentSize();
    back.height += kRookieRise;
    m_back->setContentSize(back);
  }
  // These shifts, like the heights above, add to the current values instead of setting them, so
  // the cell is meant to be filled once after loading.
  raise(m_roleNode.get(), kRookieRise);
  raise(m_userNode.get(), kRookieRise);
  raise(m_rookieNode.get(), kRookieRise);
}

void CCBPartsGuildMemberListCell::fillTexts(bool withLoginAndFund) {
  if (auto* thumb = dynamic_cast<CCBPartsThumb*>(m_thumb.get())) {
    // Shows the member's partner card with its limit break count.
    thumb->setCardId(static_cast<unsigned int>(m_detail.partner.cardId), m_detail.partner.limitBreakCount, 0, 0);
  }
  setText(m_name.get(), m_detail.name);
  setText(m_level.get(), format("Lv.%d", m_detail.level));
  // Total power is attack plus defence: 1200 and 800 show as 2000.
  setText(m_power.get(), format("総戦力：%d", m_detail.totalOffense + m_detail.totalDefense));
  setText(m_love.get(), format("%d", m_detail.partner.belovedPoint));
  // Applicants have no fund in this guild and their row shows no login, so both labels are emptied
  // to remove the layout's own text.
  if (!withLoginAndFund) {
    setText(m_login.get(), "");
    setText(m_invest.get(), "");
    return;
  }
  // The time arrives as Japanese-time text and is parsed first; the helper then gives the days as
  // text, so \"3\" is shown as 最終ログイン：3日前.
  const long lastLogin = ZelvothTime::getTimeFromAPIFormatJST(m_detail.lastLoginDatetime.c_str());
  const std::string days = ZelvothTime::sharedTime()->getLastLoginTime(lastLogin);
  setText(m_login.get(), format("最終ログイン：%s日前", days.c_str()));
  setText(m_invest.get(), format("通貨投資資金：%d", m_member.totalFund));
}

void CCBPartsGuildMemberListCell::placeMinivoth(bool role, bool expel) {
  if (!m_nodeMinivoth) return;
  // The player's own row offers no visit to their own room.
  if (m_detail.userId == Work::MyUserWork::getUserId()) {
    m_nodeMinivoth->setVisible(false);
    return;
  }
  const GuildMemberRules::MemberButtons buttons { role, expel };
  // The position depends on which neighbouring buttons are shown, so this must get the same flags
  // that setDataMember used for them.
  m_nodeMinivoth->setPositionX(GuildMemberRules::miniRoomNodeX(buttons));
  // With the role button but no remove button, the role node moves to x 60; in the other cases it
  // keeps its layout position.
  if (role && !expel && m_nodeRole) m_nodeRole->setPositionX(60);
  // The room button is hidden while the app version flag is set.
  m_nodeMinivoth->setVisible(!Data::GameDataManager::sharedManager()->getAppVersionFlag());
}

void CCBPartsGuildMemberListCell::setDataMember(const IGuildMember* member, const Work::UserDetail* detail) {
  // Must come first: the role, rookie, text and room steps below read the copies made here.
  copyRow(member, detail);
  // Start from a neutral state, all buttons hidden and untinted, since the steps below show or
  // grey only what applies.
  hideButtons();
  tintRemoveButton(kWhite);
  m_masterNotRemovable = false;
  const int roleType = showRole();
  const GuildMemberRules::Viewer viewer = GuildMemberRules::viewerOf(manager()->isMaster(), manager()->isSubMaster());
  // Buttons depend on the viewer's rank and on the displayed role of this row; an unknown role
  // goes in as 0.
  const GuildMemberRules::MemberButtons buttons = GuildMemberRules::memberButtons(viewer, roleType);
  show(m_roleButton.get(), buttons.role);
  show(m_roleButtonLabel.get(), buttons.role);
  show(m_remove.get(), buttons.expel);
  show(m_removeLabel.get(), buttons.expel);
  // Only a sub-master looking at the master gets here. Whether removal is allowed depends on the
  // days since the master's last login, compared with the configured number.
  if (buttons.expel && viewer == GuildMemberRules::Viewer::kSubMaster &&
      roleType == Work::GuildWork::kRoleTypeMaster) {
    const long lastLogin = ZelvothTime::getTimeFromAPIFormatJST(m_detail.lastLoginDatetime.c_str());
    const int configured = Data::CommonDataWork::getMConfigValueInt(Data::MConfigKey::GUILD_CAN_REMOVE_MASTER_DAY);
    if (!GuildMemberRules::masterRemovable(ZelvothTime::sharedTime()->getLastLoginTime(lastLogin), configured)) {
      // The button is greyed but still answers presses: pressRemove reads this flag and explains
      // the rule instead of asking for confirmation.
      m_masterNotRemovable = true;
      tintRemoveButton(kGrey);
    }
  }
  layoutRookie();
  fillTexts(true);
  placeMinivoth(buttons.role, buttons.expel);
}

void CCBPartsGuildMemberListCell::setDataApplication(const Work::ApiGuildMemberApplicationGet* answer, int index) {
  // Bad input leaves the cell as it was.
  if (!answer || index < 0) return;
  const size_t row = static_cast<size_t>(index);
  // The application and the user's details sit in two parallel lists read with one index, so the
  // sizes of both go into the limit.
  if (row >= GuildMemberRules::pairedRows(answer->userGuildJoinApplicationList.size(),
                                          answer->joinApplicationUserDetailList.size())) {
    CCLog("%s: no application row %d", kSource, index);
    return;
  }
  m_application = answer->userGuildJoinApplicationList[row];
  m_detail = answer->joinApplicationUserDetailList[row];
  m_member = IGuildMember {};
  // An applicant has no member record yet; a blank one carries just the id, so no data of an
  // earlier member remains.
  m_member.userId = m_detail.userId;
  // The centre button is hidden with the rest but may be shown again below; the side buttons are
  // set explicitly there.
  CCNode* hidden[] = { m_delegateButton.get(), m_delegateLabel.get(), m_remove.get(),      m_removeLabel.get(),
                       m_roleButton.get(),     m_roleButtonLabel.get(), m_roleNode.get(),  m_centre.get(),
                       m_centreLabel.get() };
  for (CCNode* node : hidden) show(node, false);
  const GuildMemberRules::ApplicationButtons buttons =
      GuildMemberRules::applicationButtons(manager()->getRemainingPersons());
  CCNode* sides[] = { m_left.get(), m_leftLabel.get(), m_right.get(), m_rightLabel.get() };
  for (CCNode* node : sides) show(node, buttons.sides);
  show(m_centre.get(), buttons.centre);
  show(m_centreLabel.get(), buttons.centre);
  show(m_rookie.get(), m_detail.rookieFlg);
  // Unlike layoutRookie, the cell keeps its height here. The badge gets its space by lowering the
  // info node instead.
  if (m_detail.rookieFlg) {
    raise(m_rookieNode.get(), kApplicationRise);
    raise(m_infoNode.get(), -kRookieRise);
  }
  raise(m_userNode.get(), kApplicationRise);
  // Applies to rookies as well, so their info node moves by kApplicationRise - kRookieRise in
  // total, and that of other applicants by kApplicationRise.
  raise(m_infoNode.get(), kApplicationRise);
  // Without login and fund, which an application row leaves blank.
  fillTexts(false);
}

void CCBPartsGuildMemberListCell::setDataDelegate(const IGuildMember* member, const Work::UserDetail* detail) {
  copyRow(member, detail);
  hideButtons();
  m_masterNotRemovable = false;
  // The displayed role is needed next, to decide on the hand-over button.
  const int roleType = showRole();
  const bool handOver =
      GuildMemberRules::handOverButton(manager()->isMaster(), roleType, m_detail.level, handOverLevelMin());
  show(m_delegateButton.get(), handOver);
  show(m_delegateLabel.get(), handOver);
  layoutRookie();
  // Fills login and fund too, as in the member list; the room button is not placed in this list.
  fillTexts(true);
}

void CCBPartsGuildMemberListCell::confirm(eActionType type, const char* pattern) {
  // Recorded before the popup opens, because the popup answers later and carries no action of its
  // own; endRemovePopupAnimation reads it back.
  m_actionType = type;
  // Clears an earlier answer, so closing this popup without the positive button counts as a
  // refusal.
  m_positivePressed = false;
  // The name comes from the label as shown, so the pattern needs exactly one %s; without a label
  // the name is empty.
  const std::string text = format(pattern, m_name ? m_name->getString() : "");
  GuildSceneLayout::showPopup(PopupUtil::doubleButtonPopup("はい", "キャンセル", text.c_str(), PopupUtil::kSmallPopup, this),
                              0);
}

void CCBPartsGuildMemberListCell::pressRemove(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (!m_masterNotRemovable) return confirm(kActionRemove, "%sさんを除名しますか？");
  // This popup only informs. With no action set, closing it sends nothing to the delegate,
  // whichever button callback arrives.
  m_actionType = kActionNone;
  const int configured = Data::CommonDataWork::getMConfigValueInt(Data::MConfigKey::GUILD_CAN_REMOVE_MASTER_DAY);
  const std::string text = GuildMemberRules::masterNotRemovableText(configured);
  GuildSceneLayout::showPopup(PopupUtil::singleButtonPopup("閉じる", text.c_str(), PopupUtil::kSmallPopup, this), 0);
}

void CCBPartsGuildMemberListCell::pressLeft(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Left rejects and right approves; the layout's labels must match this order.
  confirm(kActionReject, "%sさんを拒否しますか？");
}

void CCBPartsGuildMemberListCell::pressRight(CCObject* /*sender*/, CCControlEvent /*event*/) {
  confirm(kActionApprove, "%sさんを承認しますか？");
}

void CCBPartsGuildMemberListCell::pressDelegate(CCObject* /*sender*/, CCControlEvent /*event*/) {
  confirm(kActionDelegate, "%sさんに代表を引き継ぎます。\nよろしいですか？");
}

void CCBPartsGuildMemberListCell::pressRole(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Needs no confirmation. The pointers lead to this cell's own copies, so they hold good only
  // while the cell lives and is not refilled.
  if (m_delegate) m_delegate->role(&m_detail, &m_member);
}

void CCBPartsGuildMemberListCell::pressMinivoth(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The target scene is opened without arguments, so the user to visit must be stored before the
  // change.
  Data::GameDataManager::sharedManager()->setMinivothVisitUserId(m_detail.userId);
  SceneManager::getInstance()->changeScene(kSceneIdMinivoth, false);
}

void CCBPartsGuildMemberListCell::openProfile() {
  // A row without a user id has no profile to open.
  if (m_detail.userId == 0) return;
  Data::GameDataManager::sharedManager()->setMyDataUserId(m_detail.userId);
  SceneManager::getInstance()->changeScene(kSceneIdProfile, false);
}

// Short and long taps on the picture both lead to the profile.
void CCBPartsGuildMemberListCell::singleTapFromThumb(CCObject* /*sender*/) { openProfile(); }

void CCBPartsGuildMemberListCell::longTapFromThumb(CCObject* /*sender*/) { openProfile(); }

// Only notes the answer; the request waits until the popup has gone, in endRemovePopupAnimation.
void CCBPartsGuildMemberListCell::pressedPopupPositiveButton(CCBPartsPopupMaster* /*popup*/) { m_positivePressed = true; }

void CCBPartsGuildMemberListCell::endRemovePopupAnimation(CCBPartsPopupMaster* /*popup*/,
                                                          PopupMasterTypes::PopupButtonType /*type*/) {
  // Answer and action are taken into locals and reset before the delegate is called, so one popup
  // leads to at most one request and a handler that opens another popup is not disturbed.
  const eActionType action = m_actionType;
  const bool confirmed = m_positivePressed;
  m_actionType = kActionNone;
  m_positivePressed = false;
  // Cancel ends here, with the state already reset.
  if (!confirmed || !m_delegate) return;
  const int userId = m_detail.userId;
  switch (action) {
    // Each case returns straight after its call. The delegate may rebuild the list and release
    // this cell, so no member is read afterwards.
    case kActionRemove: m_delegate->removeMember(userId); return;
    case kActionReject: m_delegate->reject(userId); return;
    case kActionApprove: m_delegate->approve(userId); return;
    case kActionDelegate: m_delegate->ownerDelegate(userId); return;
    case kActionNone: return;
  }
}
