// @file The rival's total record in the battle details popup.
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResultText.h"

#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills in a player's battle totals and opens that player's profile on request. The layout binds
// the labels and the button first, then setPvpUser writes the numbers. The profile button does not
// use the record given to setPvpUser, which is not stored; it reads the hand-over data anew when
// pressed.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishPvpResultText";

// A label that the layout did not bind is skipped, so a layout may leave some of the numbers out.
void setNumber(CCLabelTTF* label, int value) {
  if (label) label->setString(std::to_string(value).c_str());
}

}  // namespace

CCBPartsWishPvpResultText* CCBPartsWishPvpResultText::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishPvpResultText>(parent, reader);
}

CCBPartsWishPvpResultText::~CCBPartsWishPvpResultText() = default;

void CCBPartsWishPvpResultText::onEnter() {
  CCNode::onEnter();
  // Comes after the base call, which enters the child nodes, the button among them.
  if (m_userButton) m_userButton->setTouchPriority(Util::getPopupScrollViewToucnPriority());
}

SEL_MenuHandler CCBPartsWishPvpResultText::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

// Both the target and the name must match; for anything else nullptr says that this part has no
// handler.
SEL_CCControlHandler CCBPartsWishPvpResultText::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this || !isMemberName(name, "goUserDataClicked:")) return nullptr;
  return cccontrol_selector(&CCBPartsWishPvpResultText::goUserDataClicked);
}

bool CCBPartsWishPvpResultText::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeTotalResult_")) return bindMember(m_total, node, kSource);
  if (isMemberName(name, "ccbTotalHistoryTextFront_")) return bindMember(m_historyFront, node, kSource);
  if (isMemberName(name, "ccbTotalWinCount_")) return bindMember(m_win, node, kSource);
  if (isMemberName(name, "ccbTotalHistoryTextWin_")) return bindMember(m_historyWin, node, kSource);
  if (isMemberName(name, "ccbTotalLoseCount_")) return bindMember(m_lose, node, kSource);
  if (isMemberName(name, "ccbTotalHistoryTextLose_")) return bindMember(m_historyLose, node, kSource);
  if (isMemberName(name, "ccbMedalLabelBefore_")) return bindMember(m_medalBefore, node, kSource);
  if (isMemberName(name, "ccbMedalLabelAfter_")) return bindMember(m_medalAfter, node, kSource);
  if (isMemberName(name, "ccbBtnGoToUserData_")) return bindMember(m_userButton, node, kSource);
  return false;
}

// Attack and defence are added together: 12 wins attacking and 5 defending show as 17.
void CCBPartsWishPvpResultText::setPvpUser(const Work::PvpUser& user) {
  setNumber(m_win.get(), user.offenseWinCountSum + user.defenseWinCountSum);
  setNumber(m_lose.get(), user.offenseLoseCountSum + user.defenseLoseCountSum);
  // The stored sum already includes this battle's gain, so the earlier value is found by
  // subtraction. With a sum of 130 and 10 added, the labels read 120 and 130.
  setNumber(m_medalBefore.get(), user.pvpTicketSum - user.addedPvpTicket);
  setNumber(m_medalAfter.get(), user.pvpTicketSum);
}

void CCBPartsWishPvpResultText::goUserDataClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  data->setPvpGameDataKeepCount(1);
  // A local record that the call below fills from the hand-over data.
  Data::PvpGameData record;
  data->getPvpGameData(&record);
  // Must be stored before the scene changes: changeScene receives a scene number and a flag but no
  // user, so the id has to travel through the data manager.
  data->setMyDataUserId(record.targetUser.userId);
  SceneManager::getInstance()->changeScene(kProfileScene, false);
}
