// @file The album's registration: the scene classes of the album and the multi-character viewer.
#include "Classes/ccb/scene/album/AlbumFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/album/CCBSceneAlbum.h"
#include "Classes/ccb/scene/album/CCBSceneAlbumBonus.h"
#include "Classes/ccb/scene/album/CCBSceneAlbumCollabo.h"
#include "Classes/ccb/scene/album/CCBSceneAlbumCollaboDetail.h"
#include "Classes/ccb/scene/album/CCBSceneAlbumDetail.h"
#include "Classes/ccb/scene/album/CCBSceneAlbumViewer.h"
#include "Classes/ccb/scene/album/CCBSceneMultiCharacterViewer.h"

// Ties the name of each scene class to its builder loader in the scene loader registry. The loader
// types come from the scene headers, where each is bound to its scene class through the
// PartBuilderLoader template.
void AlbumFeature::registerFeature() {
  // The name is a plain string that the compiler does not compare with the loader type, so
  // renaming a scene class means changing both here.
  SceneLoaderRegistry::add<CCBSceneAlbumBuilderLoader>("CCBSceneAlbum");
  SceneLoaderRegistry::add<CCBSceneAlbumDetailBuilderLoader>("CCBSceneAlbumDetail");
  SceneLoaderRegistry::add<CCBSceneAlbumViewerBuilderLoader>("CCBSceneAlbumViewer");
  SceneLoaderRegistry::add<CCBSceneAlbumBonusBuilderLoader>("CCBSceneAlbumBonus");
  SceneLoaderRegistry::add<CCBSceneAlbumCollaboBuilderLoader>("CCBSceneAlbumCollabo");
  SceneLoaderRegistry::add<CCBSceneAlbumCollaboDetailBuilderLoader>("CCBSceneAlbumCollaboDetail");
  SceneLoaderRegistry::add<CCBSceneMultiCharacterViewerBuilderLoader>("CCBSceneMultiCharacterViewer");
}
