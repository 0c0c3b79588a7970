// @file The download debug scene: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

namespace Zorvik {
namespace CCB {
namespace Scene {

class CCBSceneDownloadingDebug : public CCBSceneLayoutOnly {
 public:
  static CCBSceneDownloadingDebug* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneDownloadingDebug>(parent, reader);
  }
};

class CCBSceneDownloadingDebugBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneDownloadingDebugBuilderLoader, CCBSceneDownloadingDebug,
                                                   CCLayerLoader> {};

}  // namespace Scene
}  // namespace CCB
}  // namespace Zorvik
