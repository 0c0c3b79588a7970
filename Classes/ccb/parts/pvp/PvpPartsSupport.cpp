// @file What the battle replay's parts share.
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"

#include <cstdio>
#include <cstring>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/network/ResourceManager.h"
#include "data/work/CardDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCSprite.h"

namespace PvpParts {

// Small helpers the replay parts call to run timelines, play sounds, show digits and load layouts
// named by data rows. Layout names pass the same file name check in loadNamedPart and
// hasLayoutResource before they are used, and loadSkillEffectAnimation chains two row lookups with
// both of them. The helpers keep no state of their own; textures, sounds and rows come from the
// shared managers and CardDataWork.
bool sameName(const char* name, const char* expected) {
  return name && expected && std::strncmp(name, expected, kNameCompareLength) == 0;
}

std::string sidePrefixed(bool enemy, const char* name) { return std::string(enemy ? "Enemy_" : "Player_") + name; }

void runTimeline(CCBAnimationManager* manager, const std::string& name) {
  if (manager) manager->runAnimationsForSequenceNamed(name.c_str());
}

bool hasTimeline(CCBAnimationManager* manager, const std::string& name) {
  return manager && manager->hasSequenceNamed(name.c_str());
}

void playEffect(const char* file) { SoundManager::sharedSoundManager()->playSe(file, false); }

// Sheet "num" with digit 7 looks for the frame "num_7.png".
void showDigit(CCSprite* sprite, const std::string& sheet, int digit) {
  if (!sprite) return;
  char frameName[128];
  std::snprintf(frameName, sizeof frameName, "%s_%d.png", sheet.c_str(), digit);
  CCSpriteFrame* frame =
      Data::ResourceManager::sharedResourceManager()->getTextureFromTexturePacker(sheet, frameName, "png");
  // The sprite is left exactly as it was, so a caller that wants a missing digit hidden has to
  // hide the sprite beforehand.
  if (!frame) return;
  sprite->setDisplayFrame(frame);
  sprite->setVisible(true);
}

CCNode* loadNamedPart(const std::string& name) {
  if (!Data::ResourceManager::isSafeFileName(name)) {
    return engine::errorLineReturn<CCNode*>(nullptr, "refused layout name \"" + name + "\"");
  }
  return Util::loadParts(name.c_str());
}

CCBAnimationManager* animationManagerOf(CCNode* root) {
  return root ? dynamic_cast<CCBAnimationManager*>(root->getUserObject()) : nullptr;
}

// Both pointers are checked before anything is removed, so a layout that failed to load leaves the
// old child standing.
bool replaceChild(CCNode* holder, CCNode* part) {
  if (!holder || !part) return false;
  holder->removeAllChildren();
  holder->addChild(part);
  return true;
}

CCNode* loadSkillEffectAnimation(int skillEffectId) {
  Data::CardDataWork cards;
  MCardBattleSkillEffect effect;
  MCardBattleSkillEffectAnimation animation;
  // The effect row supplies the three types that select the animation row, so it has to be read
  // first.
  if (!cards.getMCardBattleSkillEffect(&effect, skillEffectId)) return nullptr;
  if (!cards.getMCardBattleSkillEffectAnimation(&animation, effect.cardBattleSkillEffectType,
                                                effect.cardBattleSkillEffectStrengthType,
                                                effect.cardBattleSkillEffectCategoryType)) {
    return nullptr;
  }
  // Asked first, so that an effect whose layout is not present ends in null without a load
  // attempt.
  if (!hasLayoutResource(animation.animationPath)) return nullptr;
  return loadNamedPart(animation.animationPath);
}

bool showCardImage(CCSprite* sprite, int cardId, int limitBreakCount) {
  MCardEvolution evolution;
  if (!sprite || !Data::CardDataWork().getMCardEvolution(&evolution, cardId, limitBreakCount)) return false;
  Zorvik::CCB::Parts::setWholeTexture(
      sprite, Data::ResourceManager::sharedResourceManager()->getDBTexture(evolution.cardImagePath, true));
  // True means the evolution row was found; the texture lookup has no say in it.
  return true;
}

bool hasLayoutResource(const std::string& name) {
  if (!Data::ResourceManager::isSafeFileName(name)) {
    return engine::errorLineReturn(false, "refused layout name \"" + name + "\"");
  }
  return Data::ResourceManager::sharedResourceManager()->isExist(name + ".ccbi");
}

}  // namespace PvpParts
