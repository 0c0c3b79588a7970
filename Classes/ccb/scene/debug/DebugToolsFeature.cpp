// @file The debug tools' registration: the debug scene classes and the debug menu's row.
#include "Classes/ccb/scene/debug/DebugToolsFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/parts/debug/CCBPartsCellDebugMenu.h"
#include "Classes/ccb/parts/popup/CCBPartsListPopupTableView.h"
#include "Classes/ccb/scene/debug/CCBSceneBelovedItemCheckDebug.h"
#include "Classes/ccb/scene/debug/CCBSceneCardPopupDebug.h"
#include "Classes/ccb/scene/debug/CCBSceneCardThumbnailDebug.h"
#include "Classes/ccb/scene/debug/CCBSceneDownloadingDebug.h"
#include "Classes/ccb/scene/debug/CCBSceneLocalPushDebug.h"
#include "Classes/ccb/scene/debug/CCBSceneLoginStampDebug.h"
#include "Classes/ccb/scene/debug/CCBSceneProduceEventDebug.h"
#include "Classes/ccb/scene/debug/CCBSceneQuestBattleDebug.h"
#include "Classes/ccb/scene/debug/CCBSceneQuestBossDebug.h"
#include "Classes/ccb/scene/debug/CCBSceneRaidQuestDebug.h"
#include "Classes/ccb/scene/debug/CCBSceneSSCharaDebug.h"
#include "Classes/ccb/scene/debug/CCBSceneSSCharaFileCheckDebug.h"
#include "Classes/ccb/scene/debug/CCBSceneSchoolmapChangeTimeDebug.h"
#include "Classes/ccb/scene/debug/CCBSceneSchoolmapDatetimeDebug.h"
#include "Classes/ccb/scene/debug/CCBSceneSchoolmapNovelDebug.h"
#include "Classes/ccb/scene/debug/CCBSceneSelectLoginDebug.h"
#include "Classes/ccb/scene/debug/CCBSceneTitleDebug.h"
#include "Classes/ccb/scene/debug/CCBSceneTutorialDebug.h"

// Makes the debug scenes and the debug menu's list row available by name. Each scene class is a
// layout-only scene with a static create, and its builder loader is the type handed to the
// registry, paired with the class name as a string. The last call goes to the popup table view
// instead of the registry, because the debug menu's entry is a list cell and not a scene. A scene
// added to this group needs both its include and its own line here.
void DebugToolsFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneSSCharaDebugBuilderLoader>("CCBSceneSSCharaDebug");
  SceneLoaderRegistry::add<CCBSceneCardPopupDebugBuilderLoader>("CCBSceneCardPopupDebug");
  // This class lives in a namespace, and its string carries the full qualified name, unlike the
  // global classes around it. Moving the class to another namespace means changing the template
  // argument, which the compiler checks, and the string, which it doesn't.
  SceneLoaderRegistry::add<Zorvik::CCB::Scene::CCBSceneDownloadingDebugBuilderLoader>(
      "Zorvik::CCB::Scene::CCBSceneDownloadingDebug");
  SceneLoaderRegistry::add<CCBSceneTutorialDebugBuilderLoader>("CCBSceneTutorialDebug");
  SceneLoaderRegistry::add<CCBSceneCardThumbnailDebugBuilderLoader>("CCBSceneCardThumbnailDebug");
  SceneLoaderRegistry::add<CCBSceneSchoolmapChangeTimeDebugBuilderLoader>("CCBSceneSchoolmapChangeTimeDebug");
  SceneLoaderRegistry::add<CCBSceneSchoolmapDatetimeDebugBuilderLoader>("CCBSceneSchoolmapDatetimeDebug");
  SceneLoaderRegistry::add<CCBSceneSchoolmapNovelDebugBuilderLoader>("CCBSceneSchoolmapNovelDebug");
  SceneLoaderRegistry::add<CCBSceneSSCharaFileCheckDebugBuilderLoader>("CCBSceneSSCharaFileCheckDebug");
  SceneLoaderRegistry::add<CCBSceneProduceEventDebugBuilderLoader>("CCBSceneProduceEventDebug");
  // The extra Mypage level belongs to the class's real namespace, so it appears in the string too.
  SceneLoaderRegistry::add<Zorvik::CCB::Scene::Mypage::CCBSceneLoginStampDebugBuilderLoader>(
      "Zorvik::CCB::Scene::Mypage::CCBSceneLoginStampDebug");
  SceneLoaderRegistry::add<CCBSceneQuestBattleDebugBuilderLoader>("CCBSceneQuestBattleDebug");
  SceneLoaderRegistry::add<CCBSceneQuestBossDebugBuilderLoader>("CCBSceneQuestBossDebug");
  SceneLoaderRegistry::add<CCBSceneRaidQuestDebugBuilderLoader>("CCBSceneRaidQuestDebug");
  SceneLoaderRegistry::add<CCBSceneTitleDebugBuilderLoader>("CCBSceneTitleDebug");
  SceneLoaderRegistry::add<CCBSceneLocalPushDebugBuilderLoader>("CCBSceneLocalPushDebug");
  SceneLoaderRegistry::add<CCBSceneBelovedItemCheckDebugBuilderLoader>("CCBSceneBelovedItemCheckDebug");
  SceneLoaderRegistry::add<CCBSceneSelectLoginDebugBuilderLoader>("CCBSceneSelectLoginDebug");
  // Links the debug menu's row kind to a row built from the cell class, its loader and the cell's
  // name. The list popup gets the cell from here, by a call at run time.
  CCBPartsListPopupTableView::setRowContent(
      CCBPartsListPopupTableView::kTableCellDebugMenu,
      CCBPartsListPopupTableView::dictionaryPartRow<CCBPartsCellDebugMenu, CCBPartsCellDebugMenuBuilderLoader>(
          "CCBPartsCellDebugMenu"));
}
