// @file One student's frame on the selection page.
#include "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginCharacterFrame.h"

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaFaces.h"
#include "Classes/ccb/parts/common/CCBPartsCommonChara.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginCharacterFrameDelegate.h"
#include "Classes/ccb/parts/selectLogin/SelectLoginRules.h"
#include "Classes/core/Util.h"
#include "data/work/CharacterDataWork.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one student's character inside a framed button and reports presses with the character's
// id. setCharacter rebuilds the character part, picks the frame art and places the body; when the
// picture was not ready, setCharacterImage later swaps it in and reveals it. Each visit copies the
// button's zoom to the contents and moves the clipping window along with it. Actions change pose
// and face together until endCharaAction returns the character to idle.
constexpr const char* kSource = "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginCharacterFrame";
constexpr int kCostume = 1;
constexpr int kPose = 1;

// The face for the idle stand image; pressedFace below gives the one used on a press and during
// actions. Both are looked up per character.
int standFace(int characterId) { return getCharaStandImageDefaultFace(0, characterId, 0, 1); }
int pressedFace(int characterId) { return getCharaStandImageDefaultFace(1, characterId, 1, 1); }

}  // namespace

CCBPartsSelectLoginCharacterFrame* CCBPartsSelectLoginCharacterFrame::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSelectLoginCharacterFrame>(parent, reader);
}

CCBPartsSelectLoginCharacterFrame* CCBPartsSelectLoginCharacterFrame::createFromCCB() {
  return dynamic_cast<CCBPartsSelectLoginCharacterFrame*>(
      Util::loadCustomParts(kLayout, CCBPartsSelectLoginCharacterFrameBuilderLoader::loader()));
}

CCBPartsSelectLoginCharacterFrame::~CCBPartsSelectLoginCharacterFrame() {
  // The character part may be retained elsewhere and outlive this frame, so its pointer back is
  // cleared first.
  if (m_chara) m_chara->setDelegate(nullptr);
}

bool CCBPartsSelectLoginCharacterFrame::init() { return CCNode::init(); }

void CCBPartsSelectLoginCharacterFrame::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsCommonChara", CCBPartsCommonCharaBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsSelectLoginCharacterFrame::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                                  const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSelectLoginCharacterFrame::onResolveCCBCCControlSelector(CCObject* target,
                                                                                      const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) {
    return cccontrol_selector(&CCBPartsSelectLoginCharacterFrame::pressedButton);
  }
  return nullptr;
}

bool CCBPartsSelectLoginCharacterFrame::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteBg_")) return bindMember(m_spriteBg, node, kSource);
  if (isMemberName(name, "ccbSpriteFrame_")) return bindMember(m_spriteFrame, node, kSource);
  if (isMemberName(name, "ccbNodeChara_")) return bindMember(m_nodeChara, node, kSource);
  if (isMemberName(name, "ccbNodeScale_")) return bindMember(m_nodeScale, node, kSource);
  if (isMemberName(name, "ccbButton_")) return bindMember(m_button, node, kSource);
  return false;
}

void CCBPartsSelectLoginCharacterFrame::onEnter() {
  CCNode::onEnter();
  if (!m_button) return;
  m_button->setZoomOnTouchDown(kButtonZoom);
  // One-by-one mode registers the button as a targeted touch delegate, in which touch priority and
  // claiming a touch apply.
  m_button->setTouchMode(kCCTouchesOneByOne);
}

void CCBPartsSelectLoginCharacterFrame::visit() {
  // The button animates its own scale when pressed; copying it on each visit makes the frame's
  // contents zoom with it. It is done before the conversion below so that world positions use the
  // new scale.
  if (m_button && m_nodeScale) m_nodeScale->setScale(m_button->getScale());
  if (m_chara && m_nodeChara && m_nodeChara->getParent()) {
    const float zoom = m_button ? m_button->getScale() : 1.0f;
    const CCPoint centre = m_nodeChara->getParent()->convertToWorldSpace(m_nodeChara->getPosition());
    const float width = kWindowWidth * zoom;
    const float height = kWindowHeight * zoom;
    // The scissor rectangle is in world space and does not follow node transforms, so it is
    // recomputed on each visit, before the children draw. At zoom 1 its lower edge is 137 points
    // below the centre, at 1.1 it is 150.7.
    m_chara->setScissorRect(CCRect(centre.x - width / 2, centre.y - height / 2, width, height));
  }
  CCNode::visit();
}

void CCBPartsSelectLoginCharacterFrame::setCharacter(int characterId, bool showImage) {
  if (m_chara) {
    // Cut off before removal, so the outgoing part cannot report back to a frame that is replacing
    // it.
    m_chara->setDelegate(nullptr);
    m_chara->removeFromParentAndCleanup(true);
    m_chara.reset();
  }
  // Must be stored before showFrameImages, which reads it, and before any press, which reports it.
  m_characterId = characterId;
  auto* chara = dynamic_cast<CCBPartsCommonChara*>(
      Util::loadCustomParts("CCBPartsCommonChara", CCBPartsCommonCharaBuilderLoader::loader()));
  if (chara) {
    m_chara.reset(chara);
    chara->setDelegate(this);
    if (showImage) {
      showStandImage(characterId);
    } else {
      // The picture is not downloaded yet: a stand-in, hidden until setCharacterImage.
      chara->setCharacterFromMaster(1, kCostume, kPose, standFace(1), true, false);
      // The part is still created and placed, so setCharacterImage only has to load the picture
      // and show it.
      chara->setVisible(false);
    }
    chara->setEnableScissor(true);
    if (m_nodeChara) m_nodeChara->addChild(chara);
  }
  showFrameImages();
  // Comes after the picture is set and the part is attached, since the placing uses the body's
  // anchor and size and converts through the parent nodes.
  placeChara();
}

void CCBPartsSelectLoginCharacterFrame::showStandImage(int characterId) {
  if (!m_chara) return;
  m_chara->setCharacterFromMaster(characterId, kCostume, kPose, standFace(characterId), true, false);
}

void CCBPartsSelectLoginCharacterFrame::showFrameImages() {
  Zorvik::CCB::Parts::showLookedUpImage(m_spriteFrame.get(), SelectLoginRules::frameImage(m_characterId).c_str());
  MCharacter character;
  // A character missing from the master data uses the background for attribute 0.
  const int attribute = Data::CharacterDataWork().getMCharacter(&character, m_characterId) ? character.attribute : 0;
  Zorvik::CCB::Parts::showLookedUpImage(m_spriteBg.get(), SelectLoginRules::frameBackground(attribute));
}

// The stand image's body anchor, lifted by 27 points, then moved down so that the body's
// lower half does not stand above the frame's bottom edge (137 points below its centre).
void CCBPartsSelectLoginCharacterFrame::placeChara() {
  if (!m_chara || !m_nodeChara) return;
  const float scale = m_nodeChara->getScale();
  // The lift is divided by the scale below.
  if (scale == 0) return;
  const CCPoint anchor = m_chara->getBodyAnchorPoint();
  // Dividing by the scale keeps the lift at 27 points once the node scales it: at 0.5, 27 / 0.5 =
  // 54 inside the node, which is 27 outside.
  m_chara->setPosition(CCPoint(anchor.x * scale, kLift / scale + anchor.y * scale));
  const float height = m_chara->getBodyImageSize().height;
  // The bottom edge can be checked only with a body image and a parent, so add the frame to its
  // parent before calling setCharacter.
  if (height == 0 || !getParent()) return;
  const float frameBottom = getParent()->convertToWorldSpace(getPosition()).y - kWindowHeight / 2;
  const float charaY = m_nodeChara->convertToWorldSpace(m_chara->getPosition()).y;
  // At scale 1, with the character at 300, the frame's bottom at 163 and a body 200 high, the gap
  // is 300 - 163 - 100 = 37, so the character moves down 37. Zero or less means the body already
  // reaches the edge.
  const float gap = charaY - frameBottom - height * 0.5f * scale;
  if (gap > 0) m_chara->setPositionY(m_chara->getPositionY() - gap);
}

// Does not update m_characterId, so pass the id given to setCharacter; faces and press reports go
// by that one.
void CCBPartsSelectLoginCharacterFrame::setCharacterImage(int characterId) {
  if (!m_chara) return;
  showStandImage(characterId);
  m_chara->setVisible(true);
}

void CCBPartsSelectLoginCharacterFrame::setAction(int action) {
  // The action is an index into kActions, so anything but 0 or 1 is ignored, as is a call before
  // there is a character.
  if (action < 0 || action > 1 || !m_chara) return;
  m_chara->playActionAnime(kActions[action]);
  m_chara->setFace(pressedFace(m_characterId));
  m_actionType = action;
}

void CCBPartsSelectLoginCharacterFrame::endCharaAction() {
  // Type 0 is idle, so the end of the idle animation is ignored here; this also stops the repeat
  // when the idle animation ends at once.
  if (m_actionType == 0 || !m_chara) return;
  // Back to idle first: an action that ends at once reports here again.
  m_actionType = 0;
  m_chara->playActionAnime(kActions[0]);
  m_chara->setFace(standFace(m_characterId));
}

void CCBPartsSelectLoginCharacterFrame::setRequestFace(float delay, int face) {
  if (m_chara) m_chara->setRequestFace(delay, face);
}

void CCBPartsSelectLoginCharacterFrame::setTouchPriority(int priority) {
  if (m_button) m_button->setTouchPriority(priority);
}

void CCBPartsSelectLoginCharacterFrame::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Gives feedback at once, but starts no action; that is left to a setAction call.
  if (m_chara) m_chara->setFace(pressedFace(m_characterId));
  if (m_delegate) m_delegate->pressedFrame(m_characterId);
}
