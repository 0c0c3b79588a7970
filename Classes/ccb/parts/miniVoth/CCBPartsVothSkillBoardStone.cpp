// @file One stone of a skill board.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoardStone.h"

#include "Classes/ccb/parts/common/CCBPartsGesture.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;
using Rules = VothSkillBoardRules;

// Shows one stone and reports taps on it. Loading registers the gesture loader and binds the
// nodes; setStone then picks picture, label visibility, released mark and animation from type and
// status. A tap can arrive through the button or through the gesture part, and both end in tapped,
// which plays the sound and tells the delegate.
CCBPartsVothSkillBoardStone::~CCBPartsVothSkillBoardStone() {
  // The gesture part holds a pointer back to this stone and may be retained elsewhere, so it is
  // detached before the stone goes away.
  if (m_gesture) m_gesture->setDelegate(nullptr);
  m_delegate = nullptr;
}

CCBPartsVothSkillBoardStone* CCBPartsVothSkillBoardStone::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothSkillBoardStone>(parent, reader);
}

CCBPartsVothSkillBoardStone* CCBPartsVothSkillBoardStone::createFromCCB() {
  return dynamic_cast<CCBPartsVothSkillBoardStone*>(
      Util::loadCustomParts(kLayout, CCBPartsVothSkillBoardStoneBuilderLoader::loader()));
}

void CCBPartsVothSkillBoardStone::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // Kept for setStone, which starts the timeline later; without a reader it stays null and no
  // animation runs.
  m_animationManager = reader->getAnimationManager();
  // The layout contains a gesture part, and the library needs a loader under this class name to
  // build it.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsGesture", CCBPartsGestureBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsVothSkillBoardStone::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothSkillBoardStone::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "skillObjectClicked:")) return cccontrol_selector(&CCBPartsVothSkillBoardStone::skillObjectClicked);
  return nullptr;
}

bool CCBPartsVothSkillBoardStone::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteBoardIcon_")) return bindMember(m_icon, node, kLayout);
  if (isMemberName(name, "ccbLabelBoardPoint_")) return bindMember(m_point, node, kLayout);
  if (isMemberName(name, "ccbGetSprite_")) return bindMember(m_get, node, kLayout);
  if (isMemberName(name, "ccbPartsGesture_")) {
    // The delegate is set only after a successful bind, as m_gesture cannot be relied on before
    // that.
    if (!bindMember(m_gesture, node, kLayout)) return false;
    m_gesture->setDelegate(this);
    return true;
  }
  return false;
}

void CCBPartsVothSkillBoardStone::setStone(int stoneType, eBoardStoneStatus status) {
  m_stoneType = stoneType;
  m_status = status;
  // The type and the status together choose the picture; an empty name means there is none for
  // this pair, and the icon then keeps what it shows.
  m_imageName = Rules::stoneImage(stoneType, status);
  if (m_imageName.empty()) engine::assertFailed(engine::formatLine("enexcepted eBoardStroneType = %d !!!!!!", stoneType));
  if (m_point) m_point->setVisible(Rules::showsPoint(stoneType));
  if (m_icon && !m_imageName.empty()) {
    CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(m_imageName, true);
    if (texture) m_icon->setTexture(texture);
  }
  // The start stone never shows the mark, even with the released status.
  if (m_get) m_get->setVisible(status == Rules::kStatusReleased && stoneType != Rules::kStoneStart);
  // Starts the timeline for a releasable stone; a later call with another status does not stop it.
  if (status == Rules::kStatusReleasable && m_animationManager) m_animationManager->runAnimationsForSequenceNamed("loop");
}

void CCBPartsVothSkillBoardStone::setStonePoint(int point) {
  const std::string text = Rules::pointText(point);
  // An empty text stands for a point value that is not to be shown, so the label is left alone.
  if (m_point && !text.empty()) m_point->setString(text.c_str());
}

void CCBPartsVothSkillBoardStone::skillObjectClicked(CCObject* /*sender*/, CCControlEvent /*event*/) { tapped(); }

void CCBPartsVothSkillBoardStone::onGestureTapCallback() { tapped(); }

void CCBPartsVothSkillBoardStone::tapped() {
  SoundManager::sharedSoundManager()->playSe(kTapSe, false);
  // The sound has already played, so the start stone answers a tap audibly but is not reported.
  if (m_stoneType == Rules::kStoneStart) return;
  // The status goes along for locked and released stones too; what a tap means in each case is
  // left to the receiver.
  if (m_delegate) m_delegate->pressedStone(m_stoneNumber, m_status);
}
