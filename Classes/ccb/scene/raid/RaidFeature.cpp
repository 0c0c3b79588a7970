// @file The raids' registration.
#include "Classes/ccb/scene/raid/RaidFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidBoss.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidEventStory.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidPreparation.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidQuest.h"
#include "Classes/ccb/scene/raid/RaidBossResources.h"
#include "Classes/ccb/scene/raid/CCBSceneRaidQuestSelect.h"
#include "Classes/ccb/scene/raid/deck/CCBSceneRaidDeckForm.h"
#include "Classes/ccb/scene/raid/deck/CCBSceneRaidDeckSelectCard.h"
#include "Classes/ccb/scene/raid/deck/CCBSceneRaidDeckSkill.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseBoss.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseDeckForm.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseDeckSelectCard.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseDeckSkill.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseEventStory.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReversePreparation.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseQuest.h"
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseQuestSelect.h"

// The raid parts register their loaders where their layouts are read.
void RaidFeature::registerFeature() {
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
  SceneLoaderRegistry::add<CCBSceneRaidReverseBossBuilderLoader>("CCBSceneRaidReverseBoss");
  SceneLoaderRegistry::add<CCBSceneRaidEventStoryBuilderLoader>("CCBSceneRaidEventStory");
  SceneLoaderRegistry::add<CCBSceneRaidReverseEventStoryBuilderLoader>("CCBSceneRaidReverseEventStory");
  RaidBossResources::registerWith(SceneInterceptManager::sharedManager());
}
