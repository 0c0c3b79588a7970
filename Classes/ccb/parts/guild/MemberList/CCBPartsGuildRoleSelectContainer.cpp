// @file The role popup's body.
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildRoleSelectContainer.h"

#include <algorithm>

#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildRoleCell.h"
#include "Classes/ccb/parts/guild/MemberList/CCBPartsGuildRoleSelectContainerDelegate.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCScrollView.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Fills the body of a popup with a member's name, the current role and one row for each offered
// role. setData stacks the rows from the bottom up in the scroll view's container, sizes the
// container to fit and scrolls to its top. Each row reports its press to this container, which
// passes just the role id on to its own delegate.
constexpr const char* kSource = "CCBPartsGuildRoleSelectContainer.cpp";
}  // namespace

CCBPartsGuildRoleSelectContainer* CCBPartsGuildRoleSelectContainer::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGuildRoleSelectContainer>(parent, reader);
}

CCBPartsGuildRoleSelectContainer* CCBPartsGuildRoleSelectContainer::createFromCCB() {
  return dynamic_cast<CCBPartsGuildRoleSelectContainer*>(
      Util::loadCustomParts(kLayout, CCBPartsGuildRoleSelectContainerBuilderLoader::loader()));
}

bool CCBPartsGuildRoleSelectContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // The named nodes are bound only for this container; the rows bind their own when they are
  // loaded.
  if (target != this) return false;
  if (isMemberName(name, "ccbUserNameLabel_")) return bindMember(m_userName, node, kSource);
  if (isMemberName(name, "ccbCurrentRoleLabel_")) return bindMember(m_currentRole, node, kSource);
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scroll, node, kSource);
  if (isMemberName(name, "ccbNotRoleList_")) return bindMember(m_notRoleList, node, kSource);
  if (isMemberName(name, "ccbTapGuard_")) return bindMember(m_guard, node, kSource);
  if (isMemberName(name, "ccbTapGuard2_")) return bindMember(m_guard2, node, kSource);
  return false;
}

CCLabelTTF* CCBPartsGuildRoleSelectContainer::getLabel(const char* member) const {
  if (isMemberName(member, "ccbUserNameLabel_")) return m_userName.get();
  if (isMemberName(member, "ccbCurrentRoleLabel_")) return m_currentRole.get();
  return nullptr;
}

CCNode* CCBPartsGuildRoleSelectContainer::getNode(const char* member) const {
  if (isMemberName(member, "ccbScrollView_")) return m_scroll.get();
  if (isMemberName(member, "ccbNotRoleList_")) return m_notRoleList.get();
  return nullptr;
}

void CCBPartsGuildRoleSelectContainer::setData(const std::string& userName, const std::string& currentRoleTitle,
                                               const std::vector<Work::GuildRole>& roles) {
  if (m_userName) m_userName->setString(userName.c_str());
  if (m_currentRole) m_currentRole->setString(("現在の役職：" + currentRoleTitle).c_str());
  for (CCNode* guard : { m_guard.get(), m_guard2.get() }) {
    // The guards are raised to the popup's foreground priority. They are bound as plain nodes, so
    // one that is missing or not a layer is skipped.
    if (auto* layer = dynamic_cast<CCLayer*>(guard)) layer->setTouchPriority(Util::getPopupForegroundToucnPriority());
  }
  // Set before the early return below, so the notice appears even though no rows are built.
  if (m_notRoleList) m_notRoleList->setVisible(roles.empty());
  auto* scroll = dynamic_cast<CCScrollView*>(m_scroll.get());
  if (!scroll || !scroll->getContainer() || roles.empty()) return;
  CCNode* holder = scroll->getContainer();
  // Removes the rows of an earlier call, which would otherwise stay beneath the new ones.
  holder->removeAllChildrenWithCleanup(true);
  // One slot per role lets the loop run backwards and still store the rows in the order of the
  // roles.
  m_cells.assign(roles.size(), nullptr);
  // Built from the last role up, so that the first stands at the top.
  float y = 0;
  float width = 0;
  // Tests i and then lowers it, so the body sees the last index down to 0 and the unsigned counter
  // is never compared after wrapping.
  for (size_t i = roles.size(); i-- > 0;) {
    CCBPartsGuildRoleCell* cell = CCBPartsGuildRoleCell::createFromCCB();
    // A row that cannot be loaded takes up no height; its slot stays null and is dropped at the
    // end.
    if (!cell) continue;
    cell->setRoleData(roles[i].roleId, roles[i].effect, roles[i].number);
    cell->setTouchPriority(Util::getPopupContainerScrollTouchPriority());
    cell->setDelegate(this);
    cell->setPosition(CCPoint(0, y));
    holder->addChild(cell);
    // The plain pointer is kept valid by the holder, which retains its children.
    m_cells[i] = cell;
    // Three rows of height 100 stand at y 0, 105 and 210, the first role at 210, and leave y at
    // 315.
    y += cell->getContentSize().height + kCellGap;
    width = std::max(width, cell->getContentSize().width);
  }
  // Takes off the gap after the top row, 315 to 310 in that example. With no row loaded y is 0,
  // and the maximum prevents a height of -5.
  holder->setContentSize(CCSize(width, std::max(y - kCellGap, 0.0f)));
  scroll->setTouchPriority(Util::getPopupScrollViewToucnPriority());
  // Has to follow the sizing, since the offset is worked out from it: a view 200 high over 310 of
  // content gets -110, which shows the top row first.
  scroll->setContentOffset(scroll->minContainerOffset());
  // Closes the holes left by failed rows, so users of getCells meet no null.
  m_cells.erase(std::remove(m_cells.begin(), m_cells.end(), nullptr), m_cells.end());
}

void CCBPartsGuildRoleSelectContainer::pressedRoleCellSelect(CCBPartsGuildRoleCell* /*cell*/, int roleId) {
  if (m_delegate) m_delegate->pressedRoleCellSelect(roleId);
}
