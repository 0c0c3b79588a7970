// @file The own room's menu footer.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothRoomFooter.h"

#include <algorithm>

#include "Classes/Work/ShopWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "data/local/OtherDataManager.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Runs the own room's footer: it binds the three badge nodes and the button handler while the
// layout loads, then reports pressed tags and finished timelines to the delegate. The badges draw
// on two sources, the home log times compared with the shop articles, and the article flags in the
// saved game record.
const char* const kSource = "CCBPartsVothRoomFooter";

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

// Whether a shop's article started after the home log's time of the type; false without one.
bool shopNewSince(int logType, int shopType) {
  // Log and shop types are separate number ranges that overlap: updateDisp passes 9 and 8 for
  // invites but 10 and 9 for items, so swapped arguments would still compile.
  const OMyPageLogTime* seen = Data::OtherDataManager::sharedManager()->getOMyPageLogData()->getOMyPageLogTime(logType);
  return seen && Work::ShopWork::isShopArticleNew(shopType, seen->logDatetime);
}

bool interiorShopHasNew() {
  Data::MinivothGameData record;
  // When the record cannot be read the answer is false, so the badge is hidden.
  if (!Data::GameDataManager::sharedManager()->getMinivothGameData(&record)) return false;
  const auto& log = record.interiorShopArticleLogList;
  // One flagged entry is enough, and an empty list gives false.
  return std::any_of(log.begin(), log.end(), [](const OShopArticleLog& entry) { return entry.isNew != 0; });
}

}  // namespace

CCBPartsVothRoomFooter* CCBPartsVothRoomFooter::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothRoomFooter>(parent, reader);
}

CCBPartsVothRoomFooter* CCBPartsVothRoomFooter::createFromCCB() {
  return dynamic_cast<CCBPartsVothRoomFooter*>(
      Util::loadCustomParts(kLayout, CCBPartsVothRoomFooterBuilderLoader::loader()));
}

void CCBPartsVothRoomFooter::onEnter() {
  CCNode::onEnter();
  m_timeline.listen();
}

SEL_MenuHandler CCBPartsVothRoomFooter::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothRoomFooter::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsVothRoomFooter::pressedButton);
  return nullptr;
}

bool CCBPartsVothRoomFooter::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // The name must match the one in the layout; otherwise the member stays null and show() skips
  // that badge.
  if (isMemberName(name, "ccbNodeNewInvite_")) return bindMember(m_newInvite, node, kSource);
  if (isMemberName(name, "ccbNodeNewItem_")) return bindMember(m_newItem, node, kSource);
  if (isMemberName(name, "ccbNodeNewInterior_")) return bindMember(m_newInterior, node, kSource);
  return false;
}

void CCBPartsVothRoomFooter::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  CCNode* button = dynamic_cast<CCNode*>(sender);
  if (button && m_delegate) m_delegate->pressedRoomMenuButton(button->getTag());
}

void CCBPartsVothRoomFooter::reportEnd(const char* name) {
  if (m_delegate) m_delegate->endVothRoomFooterAnim(name);
}

// Loading and entering the scene do not call this, so the owner must do so once the layout is
// bound, and again after the logs or the record change.
void CCBPartsVothRoomFooter::updateDisp() {
  show(m_newInvite.get(), shopNewSince(kInviteLogType, kInviteShopType));
  show(m_newItem.get(), shopNewSince(kItemLogType, kItemShopType));
  show(m_newInterior.get(), interiorShopHasNew());
}
