// @file The story's navigator figure: an inner sprite-sheet character moved by named timelines.
#include "Classes/ccb/parts/novel/CCBPartsCharaNaviMotion.h"

#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaBase.h"
#include "Classes/ccb/parts/novel/NovelInnerChara.h"
#include "Classes/core/Util.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::createPart;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows the navigator as a sprite-sheet character hanging under a layout node, so the part's own
// timelines can move it while the costume and face are changed separately. The layout reader hands
// over the node and the animation manager; the inner character is read only when a costume or face
// is first applied. Costume and face are remembered here, because loading a sheet needs both.
const char* const kSource = "Classes/ccb/parts/novel/CCBPartsCharaNaviMotion";

}  // namespace

CCBPartsCharaNaviMotion* CCBPartsCharaNaviMotion::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCharaNaviMotion>(parent, reader);
}

CCBPartsCharaNaviMotion* CCBPartsCharaNaviMotion::createFromCCB() {
  auto* navi = dynamic_cast<CCBPartsCharaNaviMotion*>(
      Util::loadCustomParts(kLayout, CCBPartsCharaNaviMotionBuilderLoader::loader()));
  if (!navi) {
    CCLogError("%s: the layout %s cannot be read", kSource, kLayout);
    return nullptr;
  }
  // Besides choosing the sheet, this first call makes getChara read the inner character, so
  // playAnimation can find its timelines too.
  navi->setCostume(kDefaultCostume);
  return navi;
}

bool CCBPartsCharaNaviMotion::init() { return CCNode::init(); }

void CCBPartsCharaNaviMotion::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) m_animationManager = reader->getAnimationManager();
}

SEL_MenuHandler CCBPartsCharaNaviMotion::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsCharaNaviMotion::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                           const char* /*name*/) {
  return nullptr;
}

bool CCBPartsCharaNaviMotion::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCharaNode")) return bindMember(m_charaNode, node, kSource);
  return false;
}

// Read on first use, inside the inner node (or the part itself when the layout has none).
CCBPartsSSCharaBase* CCBPartsCharaNaviMotion::getChara() {
  if (m_chara) return m_chara.get();
  CCBPartsSSCharaBase* chara = NovelInnerChara::load(m_charaNode ? m_charaNode.get() : static_cast<CCNode*>(this));
  if (!chara) return nullptr;
  // Kept only on success, so a failed read is tried again at the next call.
  m_chara.reset(chara);
  // Opacity set before the inner character existed reached only this node, so it is copied over
  // here.
  chara->setOpacity(getOpacity());
  return chara;
}

void CCBPartsCharaNaviMotion::setCostume(const char* costume) {
  // The name is kept even when no character can be read. Null or empty reloads the current one:
  // with the costume still "default" the sheet is "navi_default_sprite".
  if (costume && *costume) m_costume = costume;
  if (CCBPartsSSCharaBase* chara = getChara()) chara->setCharacterForSheet(sheetOf(m_costume).c_str(), m_face.c_str(), true);
}

void CCBPartsCharaNaviMotion::setFace(const char* face) {
  if (!face || !*face) return;
  // Remembered so that the next setCostume loads its sheet with this face.
  m_face = face;
  if (CCBPartsSSCharaBase* chara = getChara()) chara->setFaceForNovel(face, true);
}

bool CCBPartsCharaNaviMotion::playAnimation(const char* name) {
  if (NovelInnerChara::hasTimeline(m_animationManager, name)) {
    m_animationManager->runAnimationsForSequenceNamed(name);
    return true;
  }
  // Uses m_chara directly, so asking for a timeline never triggers the read of the inner
  // character.
  CCBAnimationManager* inner = m_chara ? m_chara->getAnimationManager() : nullptr;
  if (NovelInnerChara::hasTimeline(inner, name)) {
    inner->runAnimationsForSequenceNamed(name);
    return true;
  }
  CCLogError("%s: no timeline named %s", kSource, name ? name : "(null)");
  return false;
}

void CCBPartsCharaNaviMotion::setOpacity(GLubyte opacity) {
  CCNode::setOpacity(opacity);
  if (m_chara) m_chara->setOpacity(opacity);
}
