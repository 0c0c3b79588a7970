// @file A star decoration of the download slideshow.
#include "Classes/ccb/parts/downloading/CCBPartsDLStar.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

CCBPartsDLStar* CCBPartsDLStar::create(CCNode* parent, CCBReader* reader) { return createPart<CCBPartsDLStar>(parent, reader); }

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
