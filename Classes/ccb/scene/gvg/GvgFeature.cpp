// @file The guild battle's registration.
#include "Classes/ccb/scene/gvg/GvgFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/Work/GvgManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/ccb/parts/gvg/CCBPartsCellGvgGuildSupport.h"
#include "Classes/ccb/parts/gvg/CCBPartsPopupGvgGuildSupport.h"
#include "Classes/ccb/parts/popup/CCBPartsListPopupTableView.h"
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillEffect.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgBattle.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgBattleAnimeZv.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgBattleCombo.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgBattleResonance.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgCampaignsList.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgEventStory.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgEventTop.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgResult.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgSelectGrade.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/popup/PopupPanels.h"
#include "engine/base/CCValue.h"
#include "platform/FeatureServices.h"

namespace {

// Hooks the guild battle into the rest of the game. One registration call adds the scene loaders,
// a provider for shared services, the support popup with its list rows, the clearing of the battle
// data and the collector of stand images. What is handed over is mostly functions, so the work and
// manager objects are consulted only when the game later calls them.
constexpr SceneInterceptManager::SceneId kSceneIdPlayback = 16008;

void fill(FeatureServices& services) {
  // The id is read at each call of the service, not fixed at the time of registration.
  services.gvgEventId = [] { return Work::GvgWork::getGvgEventId(); };
}

using MemberBox = CCValueBox<const Work::GuildMemberSupportDetail*>;

// Unwraps a list entry; null when the entry is null or boxes something else. The box holds a plain
// pointer, so the member record has to outlive the list's use of it.
const Work::GuildMemberSupportDetail* memberOf(CCObject* entry) {
  auto* box = dynamic_cast<MemberBox*>(entry);
  return box ? box->getValue() : nullptr;
}

// The member list's rows: a row part per member, filled again when a row is reused.
CCBPartsListPopupTableView::RowContent memberRows() {
  CCBPartsListPopupTableView::RowContent rows;
  rows.build = [](CCBPartsListPopupTableView* /*table*/, CCObject* entry) -> CCNode* {
    const Work::GuildMemberSupportDetail* member = memberOf(entry);
    // No member means no row: null is returned instead of an empty part.
    if (!member) return nullptr;
    CCBPartsCellGvgGuildSupport* row = CCBPartsCellGvgGuildSupport::createFromCCB();
    if (row) row->setGuildMemberData(member);
    return row;
  };
  rows.refill = [](CCNode* content, CCObject* entry) {
    auto* row = dynamic_cast<CCBPartsCellGvgGuildSupport*>(content);
    const Work::GuildMemberSupportDetail* member = memberOf(entry);
    // False reports that the old content could not be reused, either because it is another kind of
    // node or because the entry holds no member. The row is then left as it was.
    if (!row || !member) return false;
    row->setGuildMemberData(member);
    return true;
  };
  return rows;
}

}  // namespace

// Reads the manager's battle parameters at the moment of the call, so the images follow the answer
// stored by then.
std::vector<SceneInterceptManager::StandImage> GvgFeature::collectStandImages() {
  return SceneInterceptManager::standImagesOf(GvgManager::sharedManager()->battleParam().superCooperationSerifMap,
                                              CCBPartsSCSkillEffect::kCostumeType);
}

void GvgFeature::registerFeature() {
  // Each loader is filed under its scene's class name, the string by which the registry knows it.
  SceneLoaderRegistry::add<CCBSceneGvgBattleBuilderLoader>("CCBSceneGvgBattle");
  SceneLoaderRegistry::add<CCBSceneGvgBattleAnimeZvBuilderLoader>("CCBSceneGvgBattleAnimeZv");
  SceneLoaderRegistry::add<CCBSceneGvgBattleComboBuilderLoader>("CCBSceneGvgBattleCombo");
  SceneLoaderRegistry::add<CCBSceneGvgBattleResonanceBuilderLoader>("CCBSceneGvgBattleResonance");
  SceneLoaderRegistry::add<CCBSceneGvgEventTopBuilderLoader>("CCBSceneGvgEventTop");
  SceneLoaderRegistry::add<CCBSceneGvgEventStoryBuilderLoader>("CCBSceneGvgEventStory");
  SceneLoaderRegistry::add<CCBSceneGvgCampaignsListBuilderLoader>("CCBSceneGvgCampaignsList");
  SceneLoaderRegistry::add<CCBSceneGvgResultBuilderLoader>("CCBSceneGvgResult");
  SceneLoaderRegistry::add<CCBSceneGvgSelectGradeBuilderLoader>("CCBSceneGvgSelectGrade");
  FeatureServices::get().addProvider(&fill);
  PopupPanels::add(PopupPanels::kGvgGuildSupport, &CCBPartsPopupGvgGuildSupport::makePanel);
  // Tied to one cell type of the shared list popup, so only lists of that type get the member
  // rows.
  CCBPartsListPopupTableView::setRowContent(CCBPartsListPopupTableView::kTableCellGvgGuildSupport, memberRows());
  // Clearing the guild battle's data group also releases its manager, so its battle parameters do
  // not outlast the group.
  Data::GameDataManager::addGroupClearer(Data::GameDataManager::GAME_DATA_GROUP_GVG, &GvgManager::releaseManager);
  // The collector is bound to the playback scene's id alone.
  SceneInterceptManager::sharedManager()->registerStandImageCollector(kSceneIdPlayback, &GvgFeature::collectStandImages);
}
