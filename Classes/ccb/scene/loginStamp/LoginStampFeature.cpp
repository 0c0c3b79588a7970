// @file The login stamp scene's registration.
#include "Classes/ccb/scene/loginStamp/LoginStampFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/loginStamp/CCBSceneLoginStamp.h"

// Registers the login stamp scene's loader under the name of its layout, which makes it findable
// by name.
void LoginStampFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneLoginStampBuilderLoader>("CCBSceneLoginStamp");
}
