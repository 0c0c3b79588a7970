// @file A character shown by its stand image.
#include "Classes/ccb/parts/common/CCBPartsCommonChara.h"

#include <GLES2/gl2.h>

#include <cstring>

#include "Classes/ccb/parts/common/CCBPartsCommonCharaDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "data/work/CharacterDataWork.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

constexpr float kActionSeconds = 0.3f;

GLubyte opacityOf(float rate) {
  if (rate <= 0) return 0;
  if (rate >= 1) return 255;
  return static_cast<GLubyte>(rate * 255);
}

}  // namespace

CCBPartsCommonChara::~CCBPartsCommonChara() { m_delegate = nullptr; }

CCBPartsCommonChara* CCBPartsCommonChara::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCommonChara>(parent, reader);
}

bool CCBPartsCommonChara::init() {
  if (!CCNode::init()) return false;
  m_body = CCSprite::create();
  m_body->setVisible(false);
  addChild(m_body);
  return true;
}

void CCBPartsCommonChara::onLoadCCB(CCNode*, CCBReader*) {}
SEL_MenuHandler CCBPartsCommonChara::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsCommonChara::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }
bool CCBPartsCommonChara::onAssignCCBMemberVariable(CCObject* target, const char*, CCNode*) { return target == this; }

bool CCBPartsCommonChara::setCharacterFromMaster(int characterId, int costume, int pose, int face, bool /*flagA*/,
                                                 bool /*flagB*/) {
  MCharacterStandImage stand;
  if (!Data::CharacterDataWork().getMCharacterStandImage(&stand, characterId, costume, pose)) {
    CCLog("CCBPartsCommonChara: no stand image of character %d (costume %d, pose %d)", characterId, costume, pose);
    return false;
  }
  const bool shown = showLookedUpImage(m_body, stand.imagePath);
  m_bodyImage = shown ? stand.imagePath : "";
  m_body->setVisible(shown);
  setFace(face);
  return shown;
}

void CCBPartsCommonChara::setCharacter(int characterId, int costume, int pose, int face, bool flagA, bool flagB) {
  const bool shown = setCharacterFromMaster(characterId, costume, pose, face, flagA, flagB);
  if (m_delegate) m_delegate->endCharaDL(shown);
}

void CCBPartsCommonChara::startFade(float from, float to, float seconds) {
  m_body->stopAllActions();
  m_body->setOpacity(opacityOf(from));
  m_body->runAction(CCSequence::createWithTwoActions(
      CCFadeTo::create(seconds, opacityOf(to)), CCCallFunc::create(this, callfunc_selector(&CCBPartsCommonChara::fadeEnded))));
}

void CCBPartsCommonChara::fadeEnded() {
  if (m_delegate) m_delegate->endCharaFade();
}

void CCBPartsCommonChara::setRequestFace(float delay, int face) {
  m_requestedFace = face;
  scheduleOnce(schedule_selector(&CCBPartsCommonChara::applyRequestedFace), delay);
}

void CCBPartsCommonChara::applyRequestedFace(float /*dt*/) { setFace(m_requestedFace); }

void CCBPartsCommonChara::setFace(int face) { m_face = face; }

void CCBPartsCommonChara::playActionAnime(const char* name) {
  CCFiniteTimeAction* action = nullptr;
  if (name && std::strcmp(name, "jump") == 0) action = CCJumpBy::create(kActionSeconds, CCPointZero, 20, 1);
  if (name && std::strcmp(name, "shake") == 0) {
    action = CCSequence::createWithTwoActions(CCMoveBy::create(kActionSeconds / 2, CCPoint(6, 0)),
                                              CCMoveBy::create(kActionSeconds / 2, CCPoint(-6, 0)));
  }
  if (name && std::strcmp(name, "nod") == 0) {
    action = CCSequence::createWithTwoActions(CCMoveBy::create(kActionSeconds / 2, CCPoint(0, -6)),
                                              CCMoveBy::create(kActionSeconds / 2, CCPoint(0, 6)));
  }
  if (!action) return actionEnded();
  m_body->runAction(CCSequence::createWithTwoActions(
      action, CCCallFunc::create(this, callfunc_selector(&CCBPartsCommonChara::actionEnded))));
}

void CCBPartsCommonChara::actionEnded() {
  if (m_delegate) m_delegate->endCharaAction();
}

CCSize CCBPartsCommonChara::getBodyImageSize() const {
  return m_bodyImage.empty() ? CCSizeZero : m_body->getContentSize();
}

const CCPoint& CCBPartsCommonChara::getBodyAnchorPoint() const { return m_body->getAnchorPoint(); }

void CCBPartsCommonChara::visit() {
  CCEGLView* view = CCDirector::sharedDirector()->getOpenGLView();
  if (!m_scissor || !view || !isVisible()) return CCNode::visit();
  const bool enabled = view->isScissorEnabled();
  if (engine::Renderer::current()) glEnable(GL_SCISSOR_TEST);
  const CCPoint origin = convertToWorldSpace(m_scissorRect.origin);
  view->setScissorInPoints(origin.x, origin.y, m_scissorRect.size.width, m_scissorRect.size.height);
  CCNode::visit();
  if (!enabled && engine::Renderer::current()) glDisable(GL_SCISSOR_TEST);
}
