// @file A star decoration of the download slideshow.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLAnimatedPart.h"
#include "engine/layout/CCNodeLoader.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

class CCBPartsDLStar : public CCBPartsDLAnimatedPart {
 public:
  static CCBPartsDLStar* create(CCNode* parent, CCBReader* reader);

  void setAnimetion(const char* name) { runTimeline(name); }
};

class CCBPartsDLStarBuilderLoader : public PartBuilderLoader<CCBPartsDLStarBuilderLoader, CCBPartsDLStar, CCNodeLoader> {};

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
