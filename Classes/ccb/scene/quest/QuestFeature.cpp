// @file The quests' registration: the walk, the boss, the chapter top page, the area list, the chapter opening and next-installment panels.
#include "Classes/ccb/scene/quest/QuestFeature.h"

#include <functional>
#include <utility>

#include "Classes/SceneManager/SceneInterceptManager.h"
#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/QuestWork.h"
#include "Classes/ccb/parts/cell/quest/CCBPartsCellQuestItem.h"
#include "Classes/ccb/parts/cell/quest/CCBPartsCellQuestStoryLog.h"
#include "Classes/ccb/parts/popup/CCBPartsListPopupTableView.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMessageLogContainer.h"
#include "Classes/ccb/scene/quest/CCBSceneQuestBattleZv.h"
#include "Classes/ccb/scene/quest/CCBSceneQuestBossZv.h"
#include "Classes/ccb/scene/quest/CCBSceneQuestNextInstallmentZv.h"
#include "Classes/ccb/scene/quest/CCBSceneQuestNextInstallmentZvDelegate.h"
#include "Classes/ccb/scene/quest/CCBSceneQuestOpeningZv.h"
#include "Classes/ccb/scene/quest/CCBSceneQuestOpeningZvDelegate.h"
#include "Classes/ccb/scene/quest/CCBSceneQuestRizerAreaList.h"
#include "Classes/ccb/scene/quest/CCBSceneQuestRizerAreaThumbnail.h"
#include "Classes/ccb/scene/quest/QuestBossResources.h"
#include "Classes/popup/PopupPanels.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/ui/CCControlButton.h"
#include "platform/FeatureServices.h"

namespace {

// Hears a panel's report for a caller that knows no quest class: an invisible child of the
// panel, so it lives exactly as long as the panel.
class PanelReport : public CCNode,
                    public CCBSceneQuestOpeningZvDelegate,
                    public CCBSceneQuestNextInstallmentZvDelegate {
 public:
  static PanelReport* create(std::function<void()> finished) {
    PanelReport* report = engine::createAutoreleased<PanelReport>([](PanelReport* made) { return made->init(); });
    if (report) report->m_finished = std::move(finished);
    return report;
  }
  void pressedQuestAnimeSkipButton() override {
    if (m_finished) m_finished();
  }

 private:
  std::function<void()> m_finished;
};

// Reads a panel, hangs its report on it and starts number's presentation; null when the
// layout cannot be read.
template <class Panel>
CCNode* playPanel(int number, std::function<void()> finished) {
  Panel* panel = Panel::createFromCCB();
  if (!panel) return nullptr;
  PanelReport* report = PanelReport::create(std::move(finished));
  panel->addChild(report);
  panel->setDelegate(report);
  panel->playAnimation(number);
  return panel;
}

using Zorvik::CCB::Parts::Cell::CCBPartsCellQuestItem;
using Zorvik::CCB::Parts::Cell::CCBPartsCellQuestStoryLog;

const char* textOf(CCDictionary* entry, const char* key) {
  auto* text = entry ? dynamic_cast<CCString*>(entry->objectForKey(key)) : nullptr;
  return text ? text->getCString() : "";
}

// Row kind 19 of the list popup: an item row from "name", "count", "detail" and "imageObject",
// always built anew.
CCBPartsListPopupTableView::RowContent questItemRow() {
  CCBPartsListPopupTableView::RowContent content;
  content.build = [](CCBPartsListPopupTableView*, CCObject* entry) -> CCNode* {
    auto* data = dynamic_cast<CCDictionary*>(entry);
    CCBPartsCellQuestItem* row = CCBPartsCellQuestItem::createFromCCB();
    if (!row) return nullptr;
    row->setData(textOf(data, "name"), textOf(data, "count"), textOf(data, "detail"));
    row->setImageObject(data ? dynamic_cast<CCNode*>(data->objectForKey("imageObject")) : nullptr);
    return row;
  };
  content.refill = [](CCNode*, CCObject*) { return false; };
  return content;
}

// A line of the story log popup: filled again when the row's line is reused.
CCNode* storyLogLine(const PopupPanelArgs& args) {
  auto* line = dynamic_cast<CCBPartsCellQuestStoryLog*>(args.reuse);
  if (!line) line = CCBPartsCellQuestStoryLog::createFromCCB();
  if (!line) return nullptr;
  line->setData(textOf(args.data, CCBPartsPopupMessageLogContainer::KEY_NAME),
                textOf(args.data, CCBPartsPopupMessageLogContainer::KEY_MSG));
  line->setIndex(args.value);
  line->setDelegate(args.storyLogDelegate);
  if (line->getPlayButton()) line->getPlayButton()->setVisible(args.flag);
  return line;
}

void fill(FeatureServices& services) {
  services.questOpeningPanel = &playPanel<CCBSceneQuestOpeningZv>;
  services.questNextInstallmentPanel = &playPanel<CCBSceneQuestNextInstallmentZv>;
}

}  // namespace

void QuestFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneQuestOpeningZvBuilderLoader>("CCBSceneQuestOpeningZv");
  SceneLoaderRegistry::add<CCBSceneQuestNextInstallmentZvBuilderLoader>("CCBSceneQuestNextInstallmentZv");
  SceneLoaderRegistry::add<CCBSceneQuestBattleZvBuilderLoader>("CCBSceneQuestBattleZv");
  SceneLoaderRegistry::add<CCBSceneQuestBossZvBuilderLoader>("CCBSceneQuestBossZv");
  SceneLoaderRegistry::add<CCBSceneQuestRizerAreaListBuilderLoader>("CCBSceneQuestRizerAreaList");
  SceneLoaderRegistry::add<CCBSceneQuestRizerAreaThumbnailBuilderLoader>("CCBSceneQuestRizerAreaThumbnail");
  FeatureServices::get().addProvider(&fill);
  CCBPartsListPopupTableView::setRowContent(CCBPartsListPopupTableView::kTableCellQuestItem, questItemRow());
  PopupPanels::add(PopupPanels::kQuestStoryLogCell, &storyLogLine);
  QuestBossResources::registerWith(SceneInterceptManager::sharedManager());
  Work::QuestWork::setQuestEventInfoSource([] { return MyPageManager::sharedManager()->getQuestEventInfo(); });
}
