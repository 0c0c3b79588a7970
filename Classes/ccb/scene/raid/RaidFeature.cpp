// @file The raids' registration.
#include "Classes/ccb/scene/raid/RaidFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/parts/popup/CCBPartsListPopupTableView.h"
#include "Classes/ccb/parts/raid/CCBPartsPopupRaidCampaignsList.h"
#include "Classes/ccb/parts/raid/CCBPartsPopupRaidSubjugationHistoryList.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsCellRaidCampaigns.h"
#include "Classes/ccb/parts/raid/cell/CCBPartsCellRaidSubjugationHistory.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidApperedBossList.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidBoss.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidBossResult.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidEventStory.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidPreparation.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidQuest.h"
#include "Classes/ccb/scene/raid/RaidBossResources.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidQuestSelect.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidTop.h"
#include "Classes/ccb/scene/raid/deck/CCBSceneRaidDeckForm.h"
#include "Classes/ccb/scene/raid/deck/CCBSceneRaidDeckSelectCard.h"
#include "Classes/ccb/scene/raid/deck/CCBSceneRaidDeckSkill.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseAppearedBossList.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseBoss.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseBossResult.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseDeckForm.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseDeckSelectCard.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseDeckSkill.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseEventStory.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReversePreparation.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseQuest.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseQuestSelect.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseTop.h"
#include "Classes/popup/PopupPanels.h"
#include "engine/base/CCValue.h"

namespace {

using Zorvik::CCB::Parts::Cell::CCBPartsCellRaidCampaigns;
using Zorvik::CCB::Parts::Cell::CCBPartsCellRaidSubjugationHistory;

// The record comes back as a pointer into data the box does not own, so it must outlive the list
// that shows it. The cast needs a box of `const Record*`: a box of another record type, or of a
// non-const pointer, gives null, and so does a null entry.
template <class Record>
const Record* recordOf(CCObject* entry) {
  auto* box = dynamic_cast<CCValueBox<const Record*>*>(entry);
  return box ? box->getValue() : nullptr;
}

// The history popups' rows: a row part per boxed record, filled again when a row is reused.
template <class Row, class Record>
CCBPartsListPopupTableView::RowContent historyRows(std::function<Row*()> make, bool rescue) {
  // Both lambdas capture by value because they are called after this function has returned; a
  // reference to `make` or `rescue` would dangle by then.
  CCBPartsListPopupTableView::RowContent rows;
  rows.build = [make, rescue](CCBPartsListPopupTableView* /*table*/, CCObject* entry) -> CCNode* {
    const Record* record = recordOf<Record>(entry);
    // The record is checked before `make` runs, so an entry of the wrong type creates no row at
    // all.
    if (!record) return nullptr;
    Row* row = make();
    // A row that could not be created skips the filling and is returned as null, the same result
    // as for a missing record.
    if (row) row->setData(*record, rescue);
    return row;
  };
  rows.refill = [rescue](CCNode* content, CCObject* entry) {
    // The table hands back a plain node, so the row type is recovered by a cast. Content of
    // another type, or an entry without a matching record, returns false and leaves the node as it
    // was.
    auto* row = dynamic_cast<Row*>(content);
    const Record* record = recordOf<Record>(entry);
    if (!row || !record) return false;
    // Uses the same `setData` call as `build`, with the same flag, so a reused row must have
    // everything that depends on the record overwritten by `setData`; what it leaves alone still
    // shows the earlier record.
    row->setData(*record, rescue);
    return true;
  };
  return rows;
}

// Sets up two separate things: the panel makers of the two popups, and the row content of the four
// table cell kinds. Each cell kind ties together a row class, a record type and the rescue flag.
void registerHistoryPopups() {
  PopupPanels::add(PopupPanels::kRaidSubjugationHistoryList, &CCBPartsPopupRaidSubjugationHistoryList::makePanel);
  PopupPanels::add(PopupPanels::kRaidCampaignsList, &CCBPartsPopupRaidCampaignsList::makePanel);
  // Wrapped in lambdas because `historyRows` wants a maker without arguments, while the history
  // row can also take a layout name.
  const auto campaigns = [] { return CCBPartsCellRaidCampaigns::createFromCCB(); };
  const auto history = [] { return CCBPartsCellRaidSubjugationHistory::createFromCCB(); };
  // The rescue history differs from the normal one in its layout as well as its flag; the
  // campaigns row uses one layout for both and differs in the flag alone.
  const auto rescueHistory = [] {
    return CCBPartsCellRaidSubjugationHistory::createFromCCB(CCBPartsCellRaidSubjugationHistory::kReverseLayoutName);
  };
  using Table = CCBPartsListPopupTableView;
  using Campaigns = CCBPartsCellRaidCampaigns;
  using History = CCBPartsCellRaidSubjugationHistory;
  // The row and record types are written out because the record type appears in no parameter and
  // cannot be deduced. The record type must match what the list boxes for this cell kind: with a
  // mismatch it still compiles, but `recordOf` finds nothing and no rows are built.
  Table::setRowContent(Table::kTableCellRaidCampaigns,
                       historyRows<Campaigns, Work::RaidBattleHistoryDetail>(campaigns, false));
  Table::setRowContent(Table::kTableCellRaidReverseCampaigns,
                       historyRows<Campaigns, Work::RaidBattleHistoryDetail>(campaigns, true));
  // The history cells take `RaidBattleHistory`, not the `RaidBattleHistoryDetail` of the campaigns
  // cells above.
  Table::setRowContent(Table::kTableCellRaidHistory, historyRows<History, Work::RaidBattleHistory>(history, false));
  Table::setRowContent(Table::kTableCellRaidReverseHistory,
                       historyRows<History, Work::RaidBattleHistory>(rescueHistory, true));
}

}  // namespace

// The raid parts register their loaders where their layouts are read.
void RaidFeature::registerFeature() {
  // Each loader is stored under a text key that the compiler does not check against the class, so
  // a renamed scene needs its string looked at too.
  SceneLoaderRegistry::add<CCBSceneRaidQuestBuilderLoader>("CCBSceneRaidQuest");
  SceneLoaderRegistry::add<CCBSceneRaidQuestSelectBuilderLoader>("CCBSceneRaidQuestSelect");
  SceneLoaderRegistry::add<CCBSceneRaidReverseQuestBuilderLoader>("CCBSceneRaidReverseQuest");
  SceneLoaderRegistry::add<CCBSceneRaidReverseQuestSelectBuilderLoader>("CCBSceneRaidReverseQuestSelect");
  SceneLoaderRegistry::add<CCBSceneRaidDeckFormBuilderLoader>("CCBSceneRaidDeckForm");
  SceneLoaderRegistry::add<CCBSceneRaidDeckSkillBuilderLoader>("CCBSceneRaidDeckSkill");
  SceneLoaderRegistry::add<CCBSceneRaidDeckSelectCardBuilderLoader>("CCBSceneRaidDeckSelectCard");
  SceneLoaderRegistry::add<CCBSceneRaidReverseDeckFormBuilderLoader>("CCBSceneRaidReverseDeckForm");
  SceneLoaderRegistry::add<CCBSceneRaidReverseDeckSkillBuilderLoader>("CCBSceneRaidReverseDeckSkill");
  SceneLoaderRegistry::add<CCBSceneRaidReverseDeckSelectCardBuilderLoader>("CCBSceneRaidReverseDeckSelectCard");
  SceneLoaderRegistry::add<CCBSceneRaidPreparationBuilderLoader>("CCBSceneRaidPreparation");
  SceneLoaderRegistry::add<CCBSceneRaidReversePreparationBuilderLoader>("CCBSceneRaidReversePreparation");
  SceneLoaderRegistry::add<CCBSceneRaidBossBuilderLoader>("CCBSceneRaidBoss");
  SceneLoaderRegistry::add<CCBSceneRaidTopBuilderLoader>("CCBSceneRaidTop");
  SceneLoaderRegistry::add<CCBSceneRaidReverseTopBuilderLoader>("CCBSceneRaidReverseTop");
  SceneLoaderRegistry::add<CCBSceneRaidBossResultBuilderLoader>("CCBSceneRaidBossResult");
  SceneLoaderRegistry::add<CCBSceneRaidReverseBossResultBuilderLoader>("CCBSceneRaidReverseBossResult");
  // The two boss list keys are spelled differently, `Appered` here and `Appeared` in the reverse
  // one, each the same as its class name.
  SceneLoaderRegistry::add<CCBSceneRaidApperedBossListBuilderLoader>("CCBSceneRaidApperedBossList");
  SceneLoaderRegistry::add<CCBSceneRaidReverseAppearedBossListBuilderLoader>("CCBSceneRaidReverseAppearedBossList");
  SceneLoaderRegistry::add<CCBSceneRaidReverseBossBuilderLoader>("CCBSceneRaidReverseBoss");
  SceneLoaderRegistry::add<CCBSceneRaidEventStoryBuilderLoader>("CCBSceneRaidEventStory");
  SceneLoaderRegistry::add<CCBSceneRaidReverseEventStoryBuilderLoader>("CCBSceneRaidReverseEventStory");
  RaidBossResources::registerWith(SceneInterceptManager::sharedManager());
  registerHistoryPopups();
}
