// @file The flying words of the download slideshow.
#include "Classes/ccb/parts/downloading/CCBPartsDLWord.h"

#include <string>

#include "Classes/ccb/parts/downloading/DLSlideshowSlots.h"
#include "Classes/network/ResourceManager.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCSprite.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

namespace {

// Shows one slot's word image on all the flying sprites at once. The layout binds six "up" and six
// "side" sprites by name, and playAnimetion then starts their movement and swaps in the image.
const char* const kSource = "jni/../../Classes/ccb/parts/downloading/CCBPartsDLWord";

}  // namespace

CCBPartsDLWord* CCBPartsDLWord::create(CCNode* parent, CCBReader* reader) { return createPart<CCBPartsDLWord>(parent, reader); }

bool CCBPartsDLWord::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int i = 0; i < kWordCount; ++i) {
    // Layout names count from 1 and the arrays from 0: "ccbWord1_up_Sprite" goes to m_up[0], and a
    // number above 6 is not taken.
    const std::string number = std::to_string(i + 1);
    if (isMemberName(name, ("ccbWord" + number + "_up_Sprite").c_str())) return bindMember(m_up[i], node, kSource);
    if (isMemberName(name, ("ccbWord" + number + "_side_Sprite").c_str())) return bindMember(m_side[i], node, kSource);
  }
  return false;
}

void CCBPartsDLWord::playAnimetion(int slot) {
  runTimeline(kIdleTimeline);
  // The timeline is already running here, so a missing image leaves the sprites moving with the
  // picture they had.
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(DLSlideshow::slot(slot).wordImage, true);
  if (!texture) return;
  const CCSize size = texture->getContentSizeInPixels();
  for (int i = 0; i < kWordCount; ++i) {
    for (CCSprite* sprite : { m_up[i].get(), m_side[i].get() }) {
      if (!sprite) continue;
      sprite->setTexture(texture);
      // The rect is reset to the whole texture, since a new texture alone would keep the old
      // image's cut-out.
      sprite->setTextureRect(CCRect(0, 0, size.width, size.height));
      sprite->setContentSize(size);
    }
  }
}

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
