// @file What the wish parts share.
#include "Classes/ccb/parts/wish/WishPartsSupport.h"

#include <cstring>

#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/CCArray.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"

// Small stateless helpers for playing timelines and sounds, changing pictures, placing popups and
// looking up nodes or names. Those that take a manager, sprite or node accept null and then do
// nothing or return null. timelineIndex relies on sameName for its comparisons, and findTagged
// calls itself to walk down the tree.
void WishPartsSupport::runTimeline(CCBAnimationManager* manager, const char* name) {
  if (manager && name) manager->runAnimationsForSequenceNamed(name);
}

void WishPartsSupport::playSe(const char* file) { SoundManager::sharedSoundManager()->playSe(file, false); }

void WishPartsSupport::setTexture(CCSprite* sprite, const std::string& name) {
  if (!sprite || name.empty()) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true);
  // With no texture to set, the sprite keeps the picture it has.
  if (texture) sprite->setTexture(texture);
}

void WishPartsSupport::addToRunningScene(CCNode* popup, int tag) {
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (!popup || !running) return;
  popup->setTag(tag);
  running->addChild(popup);
}

// Two null names do not count as equal, so timelineIndex answers -1 for a null name even if its
// table holds a null entry.
bool WishPartsSupport::sameName(const char* name, const char* expected) {
  return name && expected && std::strcmp(name, expected) == 0;
}

int WishPartsSupport::timelineIndex(const char* name, const char* const* names, int count) {
  for (int index = 0; index < count; ++index) {
    if (sameName(name, names[index])) return index;
  }
  return -1;
}

CCNode* WishPartsSupport::findTagged(CCNode* root, int tag) {
  if (!root) return nullptr;
  // Direct children are tried before any subtree, so a match among them wins over a deeper one
  // under an earlier sibling. The tag of root itself is not tested.
  if (CCNode* direct = root->getChildByTag(tag)) return direct;
  CCArray* children = root->getChildren();
  if (!children) return nullptr;
  for (CCObject* child : *children) {
    if (CCNode* found = findTagged(static_cast<CCNode*>(child), tag)) return found;
  }
  return nullptr;
}

CCBPartsBasicAnim* WishPartsSupport::loadFeverEffect() {
  // The cast also gives null when the loaded part is of another type, so the caller has to check
  // the result before using it.
  return dynamic_cast<CCBPartsBasicAnim*>(
      Util::loadCustomParts("CCBPartsBasicAnim", kFeverLayout, CCBPartsBasicAnimBuilderLoader::loader()));
}
