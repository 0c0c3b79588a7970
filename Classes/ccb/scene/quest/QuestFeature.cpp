// @file The quests' registration: the chapter opening and next-installment panels.
#include "Classes/ccb/scene/quest/QuestFeature.h"

#include <functional>
#include <utility>

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/quest/CCBSceneQuestNextInstallmentZv.h"
#include "Classes/ccb/scene/quest/CCBSceneQuestNextInstallmentZvDelegate.h"
#include "Classes/ccb/scene/quest/CCBSceneQuestOpeningZv.h"
#include "Classes/ccb/scene/quest/CCBSceneQuestOpeningZvDelegate.h"
#include "engine/base/Autoreleased.h"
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

void fill(FeatureServices& services) {
  services.questOpeningPanel = &playPanel<CCBSceneQuestOpeningZv>;
  services.questNextInstallmentPanel = &playPanel<CCBSceneQuestNextInstallmentZv>;
}

}  // namespace

void QuestFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneQuestOpeningZvBuilderLoader>("CCBSceneQuestOpeningZv");
  SceneLoaderRegistry::add<CCBSceneQuestNextInstallmentZvBuilderLoader>("CCBSceneQuestNextInstallmentZv");
  FeatureServices::get().addProvider(&fill);
}
