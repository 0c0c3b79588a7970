// @file What the raid cells share.
#include "Classes/ccb/parts/raid/cell/RaidCellSupport.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ResourceManager.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

namespace RaidCellSupport {

namespace {

// Turns database image names into sprites and button faces, and opens the raid scenes for the
// cells. Image requests all pass through one texture helper, which also takes a null path. The
// scenes of the reverse variant lie a fixed 500 above the plain ones, so a new scene constant here
// needs a counterpart at that distance.
constexpr int kReverseOffset = 500;
constexpr int kAppearedBossScene = 14006;
constexpr int kQuestSelectScene = 14004;
constexpr int kQuestScene = 14005;

CCTexture2D* texture(const char* path) {
  return Data::ResourceManager::sharedResourceManager()->getDBTexture(path ? path : "", true);
}

}  // namespace

// A missing texture or a failed frame falls back to a plain created sprite, so callers need no
// fallback of their own.
CCScale9Sprite* stretchable(const char* path) {
  CCTexture2D* image = texture(path);
  if (!image) return CCScale9Sprite::create();
  const CCSize size = image->getContentSize();
  // The frame starts at the origin and spans the content size: an image of 64 by 32 gives the
  // rectangle 0, 0, 64, 32.
  CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(image, CCRect(0, 0, size.width, size.height));
  CCScale9Sprite* sprite = frame ? CCScale9Sprite::createWithSpriteFrame(frame) : nullptr;
  return sprite ? sprite : CCScale9Sprite::create();
}

void setButtonImage(CCControlButton* button, const char* path, CCControlState third) {
  if (!button) return;
  const CCControlState states[] = { CCControlStateNormal, CCControlStateHighlighted, third };
  for (CCControlState state : states) {
    // Each state gets a sprite of its own, because a node can have only one parent and the button
    // holds all three.
    button->setBackgroundSpriteForState(stretchable(path), state);
  }
}

void setSpriteImage(CCSprite* sprite, const char* path) {
  if (!sprite) return;
  Zorvik::CCB::Parts::setWholeTexture(sprite, texture(path));
}

void addToRunningScene(CCNode* node) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (node && scene) scene->addChild(node);
}

void openRaidQuest(bool reverse) {
  Data::RaidQuestData quest;
  // The id is read only after a successful fetch, and an id of 0 counts as no quest. With a quest
  // and `reverse` the result is 14005 + 500 = 14505; without a quest it is 14504.
  const bool selected = Data::GameDataManager::sharedManager()->getRaidQuestGameData(&quest) && quest.raidQuestId != 0;
  const int scene = selected ? kQuestScene : kQuestSelectScene;
  SceneManager::getInstance()->changeScene(scene + (reverse ? kReverseOffset : 0), true);
}

void openAppearedBosses(bool reverse) {
  SceneManager::getInstance()->changeScene(kAppearedBossScene + (reverse ? kReverseOffset : 0), true);
}

}  // namespace RaidCellSupport
