// @file The friend invitation screen's registration.
#include "Classes/ccb/scene/friendInvite/FriendInviteFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/friendInvite/CCBSceneFriendInvite.h"

// Adds the invitation scene's builder loader to the scene loader registry under the scene's class
// name.
void FriendInviteFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneFriendInviteBuilderLoader>("CCBSceneFriendInvite");
}
