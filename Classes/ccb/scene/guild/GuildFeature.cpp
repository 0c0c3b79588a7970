// @file The guild feature's registration.
#include "Classes/ccb/scene/guild/GuildFeature.h"

#include <string>

#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupNotice.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildBBS.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildCreate.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildDelegateMemberList.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildEntrance.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildGuidanceSearch.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildGuidanceTop.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildInvitationStatus.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildInvest.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildMemberInvitationSetting.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildMemberInvitationStatus.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildMemberList.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildMemberSearch.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildMemberSearchResult.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildOwnEquipmentList.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildRookieWeb.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildSearchList.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildSetting.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildShop.h"
#include "Classes/ccb/scene/guild/CCBSceneGuildTop.h"
#include "platform/FeatureServices.h"

namespace {

// Ties the guild screens to the rest of the app by filling shared registries: service functions,
// popup hooks, one intercept row and the scene loaders. No scene is created here; the entries only
// say what to run or build later. Calls that need guild state go through this helper, which asks
// for the shared GuildManager at the time of the call, so registration itself does not touch the
// manager.
GuildManager* manager() { return GuildManager::sharedManager(); }

// Handed to FeatureServices by address and run by it with the table to fill. The lambdas capture
// nothing, so they hold no pointer that could go stale.
void fill(FeatureServices& services) {
  services.changeSceneGuildTop = [](const std::string& guildId) { manager()->changeSceneGuildTop(guildId); };
  services.setGuildAreaEntryInfo = [](int gradeId, int areaId) { manager()->setAreaEntryInfo(gradeId, areaId); };
}

}  // namespace

// The null check covers just the indicator: without a scene manager the guild top is still
// requested and the result is still true.
bool GuildFeature::interceptGuildTop(int /*sceneId*/) {
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->hideLoadingIndicator();
  manager()->changeSceneGuildTop("");
  return true;
}

// registerFeature covers both ways into the guild top: the intercept row answers a change to scene
// 12000, and the loader entry lets the layer be built by name.
void GuildFeature::registerFeature() {
  FeatureServices::get().addProvider(&fill);
  // The hook takes a plain int, which spares the popup the guild's enum. The cast does not check
  // the range, so callers have to pass a value that eGuildRequestType defines.
  CCBPartsPopupNotice::hooks().setGuildRequestType = [](int type) {
    manager()->setGuildRequestType(static_cast<Work::eGuildRequestType>(type));
  };
  // The join-application notice opens the guild's invitation lists on the applications.
  CCBPartsPopupNotice::hooks().showGuildApplications = [] { manager()->setInvitationListFlag(true); };
  // Without this row a change to scene 12000 would not reach interceptGuildTop, and the manager
  // would not be asked for the player's own guild.
  SceneInterceptRows::get().setRow(kSceneIdGuildTop, &GuildFeature::interceptGuildTop);
  // Each string from here on is the loader's class name without "BuilderLoader". A new guild scene
  // needs its header included above and a line of the same pattern here; a misspelt name still
  // compiles, since nothing ties the string to the type.
  SceneLoaderRegistry::add<CCBSceneGuildRookieWebBuilderLoader>("CCBSceneGuildRookieWeb");
  SceneLoaderRegistry::add<CCBSceneGuildOwnEquipmentListBuilderLoader>("CCBSceneGuildOwnEquipmentList");
  SceneLoaderRegistry::add<CCBSceneGuildShopBuilderLoader>("CCBSceneGuildShop");
  SceneLoaderRegistry::add<CCBSceneGuildInvestBuilderLoader>("CCBSceneGuildInvest");
  SceneLoaderRegistry::add<CCBSceneGuildTopBuilderLoader>("CCBSceneGuildTop");
  SceneLoaderRegistry::add<CCBSceneGuildEntranceBuilderLoader>("CCBSceneGuildEntrance");
  SceneLoaderRegistry::add<CCBSceneGuildCreateBuilderLoader>("CCBSceneGuildCreate");
  SceneLoaderRegistry::add<CCBSceneGuildSettingBuilderLoader>("CCBSceneGuildSetting");
  SceneLoaderRegistry::add<CCBSceneGuildSearchListBuilderLoader>("CCBSceneGuildSearchList");
  SceneLoaderRegistry::add<CCBSceneGuildGuidanceSearchBuilderLoader>("CCBSceneGuildGuidanceSearch");
  SceneLoaderRegistry::add<CCBSceneGuildBBSBuilderLoader>("CCBSceneGuildBBS");
  SceneLoaderRegistry::add<CCBSceneGuildGuidanceTopBuilderLoader>("CCBSceneGuildGuidanceTop");
  SceneLoaderRegistry::add<CCBSceneGuildMemberListBuilderLoader>("CCBSceneGuildMemberList");
  SceneLoaderRegistry::add<CCBSceneGuildDelegateMemberListBuilderLoader>("CCBSceneGuildDelegateMemberList");
  SceneLoaderRegistry::add<CCBSceneGuildMemberSearchBuilderLoader>("CCBSceneGuildMemberSearch");
  SceneLoaderRegistry::add<CCBSceneGuildMemberSearchResultBuilderLoader>("CCBSceneGuildMemberSearchResult");
  SceneLoaderRegistry::add<CCBSceneGuildMemberInvitationSettingBuilderLoader>("CCBSceneGuildMemberInvitationSetting");
  SceneLoaderRegistry::add<CCBSceneGuildMemberInvitationStatusBuilderLoader>("CCBSceneGuildMemberInvitationStatus");
  SceneLoaderRegistry::add<CCBSceneGuildInvitationStatusBuilderLoader>("CCBSceneGuildInvitationStatus");
}
