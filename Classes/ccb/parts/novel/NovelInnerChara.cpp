// @file The sprite-sheet character that a story motion part holds inside itself.
#include "Classes/ccb/parts/novel/NovelInnerChara.h"

#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaBase.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"

namespace NovelInnerChara {

namespace {

const char* const kCharaLayout = "CCBPartsSSCharaBase";

}  // namespace

CCBPartsSSCharaBase* load(CCNode* holder) {
  auto* chara = dynamic_cast<CCBPartsSSCharaBase*>(
      Util::loadCustomParts(kCharaLayout, CCBPartsSSCharaBaseBuilderLoader::loader()));
  if (chara && holder) holder->addChild(chara);
  return chara;
}

bool hasTimeline(const CCBAnimationManager* manager, const char* name) {
  return manager && name && manager->hasSequenceNamed(name);
}

}  // namespace NovelInnerChara
