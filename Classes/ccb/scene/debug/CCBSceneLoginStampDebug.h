// @file The login stamp debug scene: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

namespace Zorvik {
namespace CCB {
namespace Scene {
namespace Mypage {

class CCBSceneLoginStampDebug : public CCBSceneLayoutOnly {
 public:
  static CCBSceneLoginStampDebug* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneLoginStampDebug>(parent, reader);
  }
};

class CCBSceneLoginStampDebugBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneLoginStampDebugBuilderLoader, CCBSceneLoginStampDebug,
                                                   CCLayerLoader> {};

}  // namespace Mypage
}  // namespace Scene
}  // namespace CCB
}  // namespace Zorvik
