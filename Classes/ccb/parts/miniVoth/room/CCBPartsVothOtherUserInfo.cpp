// @file The visited user's profile over the room.
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothOtherUserInfo.h"

#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/popup/PopupPanels.h"
#include "engine/base/LogGuard.h"

using namespace Zorvik::CCB::Parts;

// Puts a user's profile into a panel over the room. The profile is not built here: setData stores
// the user id in the shared game data, then asks the popup panels for the profile by its kind name
// and adds the result to the bound node. A second call replaces the earlier profile.
CCBPartsVothOtherUserInfo* CCBPartsVothOtherUserInfo::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothOtherUserInfo>(parent, reader);
}

CCBPartsVothOtherUserInfo* CCBPartsVothOtherUserInfo::createFromCCB() {
  return dynamic_cast<CCBPartsVothOtherUserInfo*>(
      Util::loadCustomParts(kLayout, CCBPartsVothOtherUserInfoBuilderLoader::loader()));
}

bool CCBPartsVothOtherUserInfo::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeUserInfo_")) return bindMember(m_userInfoNode, node, source());
  return CCBPartsVothRoomOverlay::onAssignCCBMemberVariable(target, name, node);
}

void CCBPartsVothOtherUserInfo::onEnter() {
  CCBPartsVothRoomOverlay::onEnter();
  // The background grows relative to its present height, so this may happen only once however
  // often the panel enters.
  if (m_adjusted || !ScreenConst::isTallScreen()) return;
  m_adjusted = true;
  growHeight(getBackground());
}

void CCBPartsVothOtherUserInfo::setData(int userId) {
  // The id goes in before the profile is made, since the empty arguments passed to make carry no
  // user.
  Data::GameDataManager::sharedManager()->setMyDataUserId(userId);
  if (!m_userInfoNode) {
    engine::errorLine("CCBPartsVothOtherUserInfo: no user-info node");
    return;
  }
  m_userInfoNode->removeAllChildren();
  // Logs one error line and gives nothing while no feature has registered the profile.
  CCNode* profile = PopupPanels::make(kProfileKind, PopupPanelArgs {});
  if (!profile) return;
  // The lift needs no flag here, as it is applied to a new profile on each call.
  if (ScreenConst::isTallScreen()) profile->setPositionY(profile->getPosition().y + kTallLift);
  m_userInfoNode->addChild(profile);
}
