// @file The wish event's registration: its scene loaders and the rival battle replay's resources.
#include "Classes/ccb/scene/wish/WishFeature.h"

#include <algorithm>

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillEffect.h"
#include "Classes/ccb/scene/wish/CCBSceneWishChallenge.h"
#include "Classes/ccb/scene/wish/CCBSceneWishChallengeAnimation.h"
#include "Classes/ccb/scene/wish/CCBSceneWishEventStory.h"
#include "Classes/ccb/scene/wish/CCBSceneWishQuest.h"
#include "Classes/ccb/scene/wish/CCBSceneWishRoundHistory.h"
#include "Classes/ccb/scene/wish/CCBSceneWishTop.h"
#include "Classes/core/GameDataManager.h"

namespace {

// Registers the wish event's scene loaders and tells the scene interception which cards and stand
// images the battle replay needs. The collectors are only handed over at registration; when
// called, each reads the stored wish record afresh and returns an empty list if there is none.
// Both drop ids of 0 or below and duplicates, so an item is asked for once.
void addOnce(std::vector<int>& ids, int id) {
  if (id > 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

// Appends to the list it is given instead of starting a new one, so two decks can share one
// duplicate check. A main card with id 7 and back cards 9 and 7 adds 7, 9.
void addDeck(std::vector<int>& ids, const Work::PvpBattleDeck& deck) {
  for (const Work::PvpBattleCard& card : deck.mainPvpBattleCardList) {
    addOnce(ids, card.cardId);
    for (const Work::PvpBattleSubCard& sub : card.pvpBattleSubCardList) addOnce(ids, sub.cardId);
  }
  for (const Work::PvpCard& card : deck.subPvpCardList) addOnce(ids, card.cardId);
}

}  // namespace

void WishFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneWishTopBuilderLoader>("CCBSceneWishTop");
  SceneLoaderRegistry::add<CCBSceneWishEventStoryBuilderLoader>("CCBSceneWishEventStory");
  SceneLoaderRegistry::add<CCBSceneWishRoundHistoryBuilderLoader>("CCBSceneWishRoundHistory");
  SceneLoaderRegistry::add<CCBSceneWishQuestBuilderLoader>("CCBSceneWishQuest");
  SceneLoaderRegistry::add<CCBSceneWishChallengeBuilderLoader>("CCBSceneWishChallenge");
  SceneLoaderRegistry::add<CCBSceneWishChallengeAnimationBuilderLoader>("CCBSceneWishChallengeAnimation");
  SceneInterceptManager* manager = SceneInterceptManager::sharedManager();
  // The collectors are stored under the replay's scene id, so other scenes are not affected by
  // them.
  manager->registerCardCollector(kSceneBattleReplay, &WishFeature::collectCards);
  manager->registerStandImageCollector(kSceneBattleReplay, &WishFeature::collectStandImages);
}

std::vector<int> WishFeature::collectCards() {
  Data::WishGameData wish;
  if (!Data::GameDataManager::sharedManager()->getWishGameData(&wish)) return {};
  std::vector<int> ids;
  addDeck(ids, wish.pvpResult.userPvpBattleDeck);
  // A card held by both players keeps its place from the user's deck.
  addDeck(ids, wish.pvpResult.targetUserPvpBattleDeck);
  return ids;
}

std::vector<SceneInterceptManager::StandImage> WishFeature::collectStandImages() {
  Data::WishGameData wish;
  if (!Data::GameDataManager::sharedManager()->getWishGameData(&wish)) return {};
  std::vector<SceneInterceptManager::StandImage> images;
  for (const auto& entry : wish.pvpResult.superCooperationSerifMap) {
    for (const MSuperCooperationSkillSerif& line : entry.second) {
      const SceneInterceptManager::StandImage image { line.characterId, CCBPartsSCSkillEffect::kCostumeType,
                                                      line.poseType };
      // Character, costume and pose together identify an image: one character with poses 1 and 2
      // gives two entries, while a second line in pose 1 adds nothing. The costume is the same
      // constant throughout.
      const bool known = std::any_of(images.begin(), images.end(), [&](const SceneInterceptManager::StandImage& seen) {
        return seen.characterId == image.characterId && seen.costumeType == image.costumeType &&
               seen.poseType == image.poseType;
      });
      if (!known && image.characterId > 0) images.push_back(image);
    }
  }
  return images;
}
