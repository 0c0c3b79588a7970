// @file The title's start area.
#include "Classes/ccb/parts/title/CCBScenePartsTitleStart.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

CCBScenePartsTitleStart* CCBScenePartsTitleStart::create() {
  return engine::createAutoreleased<CCBScenePartsTitleStart>([](CCBScenePartsTitleStart* made) { return made->init(); });
}

CCBScenePartsTitleStart* CCBScenePartsTitleStart::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBScenePartsTitleStart>(parent, reader);
}

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
