// @file The title's start area: a plain layer that gives the area a class of its own in the layout.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

class CCBScenePartsTitleStart : public CCLayer {
 public:
  static CCBScenePartsTitleStart* create();
  static CCBScenePartsTitleStart* create(CCNode* parent, CCBReader* reader);
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
};

class CCBScenePartsTitleStartBuilderLoader
    : public PartBuilderLoader<CCBScenePartsTitleStartBuilderLoader, CCBScenePartsTitleStart, CCLayerLoader> {};

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
