// @file The information panel of a slideshow character.
#include "Classes/ccb/parts/downloading/CCBPartsDLEnhanceBaseInfo.h"

#include "Classes/ccb/parts/downloading/CCBPartsDLStar.h"
#include "Classes/ccb/parts/downloading/DLSlideshowSlots.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

namespace {

// Keeps an information panel and its stars moving together. Loading registers the star class and
// binds the stars, setAnimetion starts the slot's timeline, and each reported end comes back
// through runWithStars, which makes the motion endless.
const char* const kSource = "jni/../../Classes/ccb/parts/downloading/CCBPartsDLEnhanceBaseInfo";

}  // namespace

CCBPartsDLEnhanceBaseInfo* CCBPartsDLEnhanceBaseInfo::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsDLEnhanceBaseInfo>(parent, reader);
}

void CCBPartsDLEnhanceBaseInfo::onLoadCCB(CCNode* parent, CCBReader* reader) {
  // The base keeps the animation manager and sets this panel as its delegate; without that, no
  // timeline would start and no end would be heard.
  CCBPartsDLAnimatedPart::onLoadCCB(parent, reader);
  if (reader) reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsDLStar", CCBPartsDLStarBuilderLoader::loader());
}

bool CCBPartsDLEnhanceBaseInfo::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int i = 0; i < kStarCount; ++i) {
    // Layout names count from 1 and the array from 0: "ccbPartsStar1" goes to m_stars[0],
    // "ccbPartsStar7" to m_stars[6].
    if (isMemberName(name, ("ccbPartsStar" + std::to_string(i + 1)).c_str())) return bindMember(m_stars[i], node, kSource);
  }
  return false;
}

void CCBPartsDLEnhanceBaseInfo::setAnimetion(int slot) { runWithStars(DLSlideshow::slot(slot).infoTimeline); }

void CCBPartsDLEnhanceBaseInfo::completedAnimationSequenceNamed(const char* name) {
  if (name) runWithStars(name);
}

void CCBPartsDLEnhanceBaseInfo::runWithStars(const std::string& timeline) {
  runTimeline(timeline.c_str());
  for (const auto& star : m_stars) {
    // A star that the layout did not bind is passed over.
    if (star) star->setAnimetion(kStarTimeline);
  }
}

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
