// @file The panel-shaped mask of the super-cooperation effect.
#include "Classes/ccb/parts/pvpSeason/deck/CCBPartDeckSuperCooperationAnimation.h"

#include <cstdio>

#include "Classes/ccb/parts/pvpSeason/deck/CCBPartsPvpSeasonDeckSuperEffectParticle.h"
#include "Classes/core/Util.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace CCBPartDeckSuperCooperationAnimation_cpp {
// Builds a panel image and a stencil of the same shape for an effect, chosen by animation type.
// The layout load registers the nested loaders, binds the clipping node and the background node,
// and then checks that both are present. After that, setTypeMask turns the type into an image
// name, puts one sprite of it behind the effect and hands a second one to the clipping node.
const char* const kMaskImgFormat = "ui_deck_rizer_parts_renkei_bg_%03d.png";
}  // namespace CCBPartDeckSuperCooperationAnimation_cpp

namespace {
const char* const kSource = "Classes/ccb/parts/pvpSeason/deck/CCBPartDeckSuperCooperationAnimation";
}  // namespace

CCBPartDeckSuperCooperationAnimation* CCBPartDeckSuperCooperationAnimation::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartDeckSuperCooperationAnimation>(parent, reader);
}

CCBPartDeckSuperCooperationAnimation* CCBPartDeckSuperCooperationAnimation::createFromCCB() {
  return dynamic_cast<CCBPartDeckSuperCooperationAnimation*>(
      Util::loadCustomParts(kLayout, CCBPartDeckSuperCooperationAnimationBuilderLoader::loader()));
}

std::string CCBPartDeckSuperCooperationAnimation::maskImageName(int type) {
  char name[64];
  // The type's number is padded to three digits: 7 gives "ui_deck_rizer_parts_renkei_bg_007.png".
  std::snprintf(name, sizeof name, CCBPartDeckSuperCooperationAnimation_cpp::kMaskImgFormat, type);
  return name;
}

void CCBPartDeckSuperCooperationAnimation::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary()) {
    // The names must equal the class names used in the layout, since the reader finds the loaders
    // by them.
    library->registerCCNodeLoader("CCBPartsClippingNode", CCBPartsClippingNodeBuilderLoader::loader());
    library->registerCCNodeLoader("CCBPartsPvpSeasonDeckSuperEffectParticle",
                                  CCBPartsPvpSeasonDeckSuperEffectParticleBuilderLoader::loader());
  }
}

bool CCBPartDeckSuperCooperationAnimation::onAssignCCBMemberVariable(CCObject* target, const char* name,
                                                                    CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsClippingNode_")) return bindMember(m_clipping, node, kSource);
  if (isMemberName(name, "ccbNodeBG_")) return bindMember(m_background, node, kSource);
  return false;
}

// Catches a layout whose member names no longer match those bound above. The message lists just
// the missing ones, each with its own leading space, so it reads properly for one or both.
void CCBPartDeckSuperCooperationAnimation::onNodeLoaded(CCNode* /*node*/, CCNodeLoader* /*loader*/) {
  if (m_clipping && m_background) return;
  engine::assertFailed(engine::formatLine("CCBメンバ変数がバインドされていない:%s%s",
                                          m_clipping ? "" : " ccbPartsClippingNode_",
                                          m_background ? "" : " ccbNodeBG_"),
                       kSource, "onNodeLoaded", __LINE__);
}

// Call after the layout has loaded, since both target nodes come from it. The enum's numeric value
// selects the image file.
void CCBPartDeckSuperCooperationAnimation::setTypeMask(eDeckAnimType type) {
  const std::string image = maskImageName(type);
  CCSprite* background = CCSprite::create(image.c_str());
  // A second sprite of the same image is needed because a node can have only one parent, and the
  // two serve different parents.
  CCSprite* stencil = CCSprite::create(image.c_str());
  // Checked before anything is attached, so a missing image leaves the node as it was.
  if (!background || !stencil) {
    engine::errorLine(engine::formatLine("%s: no image %s", kSource, image.c_str()));
    return;
  }
  if (m_background) m_background->addChild(background);
  // Lines the stencil up with the background, as the same image with another anchor would sit
  // shifted.
  stencil->setAnchorPoint(background->getAnchorPoint());
  // The stencil also becomes a child of this node, where it would otherwise be drawn as a visible
  // second panel.
  stencil->setOpacity(0);
  addChild(stencil);
  // Without a clipping node the background has still been added; just the stencil setup is
  // skipped.
  if (!m_clipping) return;
  m_clipping->setStencil(stencil);
  m_clipping->setAlphaThreshold(0);
  m_clipping->setInverted(false);
}
