// @file A reward's picture with the frame of its card.
#include "Classes/ccb/parts/produceEvent/ProduceItemImage.h"

#include <string>

#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/network/ResourceManager.h"

namespace ProduceItemImage {

// Sets a reward's picture and then its frame, each on its own sprite. The frame falls back to the
// placeholder when `cardId` is 0, the path is empty or the image is not found; a null `frame`
// skips that half only.
void show(CCSprite* item, CCSprite* frame, const char* file, int cardId) {
  Zorvik::CCB::Parts::showLookedUpImage(item, file);
  if (!frame) return;
  const std::string path = cardId != 0 ? Work::PvpDeckWork::getCardFramePath(cardId, 0) : std::string();
  if (!path.empty() && Zorvik::CCB::Parts::showFoundImage(frame, path.c_str())) return;
  Zorvik::CCB::Parts::showLookedUpImage(frame, Data::ResourceManager::kPlaceholderImage);
}

}  // namespace ProduceItemImage
