// @file The mini room's registration.
#include "Classes/ccb/parts/miniVoth/common/MiniVothCommonFeature.h"

#include "Classes/SceneManager/SceneInterceptManager.h"
#include "Classes/Work/MiniVothWork.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"

// Hands MiniVothUtil's functions to two places as plain pointers: the push handlers to
// MiniVothWork, and the scene, room and visit resource checks, gathered in one struct, to
// SceneInterceptManager. Both can then call them without including MiniVothUtil here.
void MiniVothCommonFeature::registerFeature() {
  Work::MiniVothWork::setCommunicationPushHandlers(&MiniVothUtil::registerCommunicationPush,
                                                   &MiniVothUtil::cancelCommunicationPush);
  SceneInterceptManager::RoomResourceChecks checks;
  checks.scene = &MiniVothUtil::checkNeedResources;
  checks.room = &MiniVothUtil::checkNeedResourcesToRoom;
  checks.visit = &MiniVothUtil::checkNeedResourcesToRoomForVisit;
  SceneInterceptManager::setRoomResourceChecks(checks);
}
