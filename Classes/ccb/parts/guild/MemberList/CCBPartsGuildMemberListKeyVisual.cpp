// @file The member list's head.
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberListKeyVisual.h"

#include <cstdio>
#include <string>

#include "Classes/Work/GuildManager.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildMemberListKeyVisualDelegate.h"
#include "Classes/core/Util.h"
#include "data/master/common/MMessage.h"
#include "data/work/CommonDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows the head of a guild list and reshapes it for the screen it serves. Loading caches the own
// guild's counts first, the layout reader then binds the nodes by name, and after that the screen
// picks one shape through setMemberData or setDelegateData. Both work on the bound nodes and end
// by publishing m_contentHeight as the node's height. Later count changes touch the cached numbers
// and the label texts, while taps on the tabs and the role button are passed on to two separate
// delegates.
constexpr const char* kSource = "CCBPartsGuildMemberListKeyVisual.cpp";

void showNode(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

// Patterns with one number rely on the default for `second`, as printf ignores surplus arguments.
// A longer text would be cut at 63 bytes, not overflow.
void setText(CCLabelTTF* label, const char* pattern, int first, int second = 0) {
  if (!label) return;
  char text[64];
  std::snprintf(text, sizeof text, pattern, first, second);
  label->setString(text);
}
}  // namespace

CCBPartsGuildMemberListKeyVisual* CCBPartsGuildMemberListKeyVisual::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGuildMemberListKeyVisual>(parent, reader);
}

bool CCBPartsGuildMemberListKeyVisual::init() {
  if (!CCNode::init()) return false;
  GuildManager* manager = GuildManager::sharedManager();
  const Work::ApiGuildTopParam mine = manager->getApiMyGuildParam();
  m_memberCount = mine.guild.memberCount;
  m_maxMembers = mine.guild.maxMemberCount;
  // The free places come from the manager, not from maximum minus members; changeMemberCount
  // builds on this figure, while setMemberCount replaces it. No label is written yet.
  m_freePlaces = manager->getRemainingPersons();
  return true;
}

CCBPartsGuildMemberListKeyVisual* CCBPartsGuildMemberListKeyVisual::createFromCCB() {
  // The cast also yields null when the layout's root is of another type.
  return dynamic_cast<CCBPartsGuildMemberListKeyVisual*>(
      Util::loadCustomParts(kLayout, CCBPartsGuildMemberListKeyVisualBuilderLoader::loader()));
}

void CCBPartsGuildMemberListKeyVisual::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  // The reader needs this loader before it meets the nested tabs; without it the casts to
  // CCBPartsTwoTabs in setMemberData and tabClicked would find no tabs.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsTwoTabs", CCBPartsTwoTabsBuilderLoader::loader());
}

bool CCBPartsGuildMemberListKeyVisual::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabel_")) return bindMember(m_navi, node, kSource);
  // Held as a plain node so that it can be hidden like the others; tab calls cast it back.
  if (isMemberName(name, "ccbTab_")) return bindMember(m_tabs, node, kSource);
  if (isMemberName(name, "ccbNode_")) return bindMember(m_node, node, kSource);
  if (isMemberName(name, "ccbNodeRole_")) return bindMember(m_roleNode, node, kSource);
  if (isMemberName(name, "ccbLabelMember_")) return bindMember(m_member, node, kSource);
  if (isMemberName(name, "ccbLabelNotLimit_")) return bindMember(m_notLimit, node, kSource);
  if (isMemberName(name, "ccbLabelNum_")) return bindMember(m_num, node, kSource);
  if (isMemberName(name, "ccbLabelLimit_")) return bindMember(m_limit, node, kSource);
  if (isMemberName(name, "ccbBadge_")) return bindMember(m_badge, node, kSource);
  if (isMemberName(name, "ccbLabelBadge_")) return bindMember(m_badgeLabel, node, kSource);
  if (isMemberName(name, "ccbTopImage_")) return bindMember(m_topImage, node, kSource);
  if (isMemberName(name, "ccbNodeFook_")) return bindMember(m_fook, node, kSource);
  return false;
}

SEL_MenuHandler CCBPartsGuildMemberListKeyVisual::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                               const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsGuildMemberListKeyVisual::onResolveCCBCCControlSelector(CCObject* target,
                                                                                  const char* name) {
  if (target != this || !isMemberName(name, "pressedRole:")) return nullptr;
  return cccontrol_selector(&CCBPartsGuildMemberListKeyVisual::pressedRole);
}

CCLabelTTF* CCBPartsGuildMemberListKeyVisual::getLabel(const char* member) const {
  const std::pair<const char*, CCLabelTTF*> labels[] = {
    { "ccbLabel_", m_navi.get() },         { "ccbLabelMember_", m_member.get() },
    { "ccbLabelNotLimit_", m_notLimit.get() }, { "ccbLabelNum_", m_num.get() },
    { "ccbLabelLimit_", m_limit.get() },   { "ccbLabelBadge_", m_badgeLabel.get() },
  };
  for (const auto& [name, label] : labels) {
    if (isMemberName(member, name)) return label;
  }
  return nullptr;
}

CCNode* CCBPartsGuildMemberListKeyVisual::getNode(const char* member) const {
  const std::pair<const char*, CCNode*> nodes[] = {
    { "ccbTab_", m_tabs.get() },     { "ccbNode_", m_node.get() },     { "ccbNodeRole_", m_roleNode.get() },
    { "ccbBadge_", m_badge.get() },  { "ccbTopImage_", m_topImage.get() }, { "ccbNodeFook_", m_fook.get() },
  };
  for (const auto& [name, node] : nodes) {
    if (isMemberName(member, name)) return node;
  }
  return nullptr;
}

// The shift is relative, so repeated calls add up.
void CCBPartsGuildMemberListKeyVisual::moveY(CCNode* node, float dy) {
  if (node) node->setPositionY(node->getPositionY() + dy);
}

// Expects bound nodes and one call per loaded head: for a viewer who is not the master, each call
// shifts the nodes and shrinks the height again.
void CCBPartsGuildMemberListKeyVisual::setMemberData(int badgeCount, CCBPartsTwoTabs::ETabType tab) {
  m_badgeCount = badgeCount;
  m_tab = tab;
  if (auto* tabs = dynamic_cast<CCBPartsTwoTabs*>(m_tabs.get())) {
    tabs->setButtonTitle("メンバー", "加入希望者");
    tabs->setDelegate(this);
    tabs->setCurrentTab(tab);
  }
  if (!GuildManager::sharedManager()->isMaster()) {
    // Only the master sees the applicants: without tabs the rest moves up.
    showNode(m_tabs.get(), false);
    moveY(m_node.get(), kNoTabsShift);
    moveY(m_roleNode.get(), kNoTabsShift);
    // This node goes down by the amount the others go up, matching the lost height: 214 - 50
    // leaves 164.
    moveY(m_fook.get(), -kNoTabsShift);
    m_contentHeight -= kNoTabsShift;
  }
  // A full guild has no number of free places to show, so the number and its caption go together.
  if (m_freePlaces <= 0) {
    showNode(m_num.get(), false);
    showNode(m_notLimit.get(), false);
  }
  showNode(m_badge.get(), badgeCount != 0);
  showNode(m_limit.get(), false);
  writeLabels();
  // Must follow the shift above, which may have changed the height; the width stays as the layout
  // set it.
  setContentSize(CCSize(getContentSize().width, m_contentHeight));
}

void CCBPartsGuildMemberListKeyVisual::setDelegateData(int badgeCount) {
  m_badgeCount = badgeCount;
  for (CCNode* node : { m_badge.get(), m_tabs.get(), m_node.get(), m_roleNode.get() }) showNode(node, false);
  if (m_topImage) {
    // The head becomes as tall as the image alone. If the layout has no image, the earlier height
    // stays.
    m_contentHeight = m_topImage->getContentSize().height;
    // Lowers the node by the image's own y, so an image at y 80 moves it down by 80.
    moveY(m_fook.get(), -m_topImage->getPositionY());
  }
  setContentSize(CCSize(getContentSize().width, m_contentHeight));
}

void CCBPartsGuildMemberListKeyVisual::setNaviText(CCBPartsTwoTabs::ETabType tab) {
  if (!m_navi) return;
  MMessage message;
  const char* key = tab == CCBPartsTwoTabs::kTabSecond ? "guild_member_uno_2" : "guild_member_uno_1";
  // An unknown key empties the text instead of leaving that of the previous tab.
  m_navi->setString(Data::CommonDataWork::getMMessage(key, &message) ? message.message : "");
}

// A negative delta stands for members who left: with 28 of 30 and 2 places free, -1 gives 27 of 30
// and 3 free. The maximum does not move, and visibility remains as setMemberData chose it.
void CCBPartsGuildMemberListKeyVisual::changeMemberCount(int delta) {
  m_memberCount += delta;
  m_freePlaces -= delta;
  writeLabels();
}

void CCBPartsGuildMemberListKeyVisual::setMemberCount(int count) {
  m_memberCount = count;
  // Recomputed from the maximum, so earlier deltas no longer matter: 30 - 27 gives 3. A count
  // above the maximum would give a negative number.
  m_freePlaces = m_maxMembers - count;
  setText(m_member.get(), "メンバー%d/%d", m_memberCount, m_maxMembers);
  setText(m_num.get(), "%d人", m_freePlaces);
}

void CCBPartsGuildMemberListKeyVisual::writeLabels() {
  setText(m_member.get(), "メンバー%d/%d", m_memberCount, m_maxMembers);
  setText(m_num.get(), "%d人", m_freePlaces);
  setText(m_badgeLabel.get(), "+%d", m_badgeCount);
}

// Reached from the tabs part, whose delegate is this head. The tabs are switched before the
// listener is told, so it already finds the new tab selected.
void CCBPartsGuildMemberListKeyVisual::tabClicked(CCBPartsTwoTabs::ETabType tab) {
  m_tab = tab;
  if (auto* tabs = dynamic_cast<CCBPartsTwoTabs*>(m_tabs.get())) tabs->setCurrentTab(tab);
  if (m_tabDelegate) m_tabDelegate->tabClicked(tab);
}

void CCBPartsGuildMemberListKeyVisual::pressedRole(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedRoleListButton();
}
