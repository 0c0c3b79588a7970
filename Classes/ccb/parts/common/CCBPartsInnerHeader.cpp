// @file The title bar with the back button that content views carry at their top.
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Runs a title bar whose label, back button and tap guard come from a layout. Loading binds the
// three nodes by name and resolves the back button's selector to backButtonClicked, which hands
// the press to the delegate or changes the scene itself. The setters act directly on the bound
// nodes and keep no state, so a call made before loading has no effect.
const char* const kSource = "jni/../../Classes/ccb/parts/common/CCBPartsInnerHeader";
}  // namespace

CCBPartsInnerHeader* CCBPartsInnerHeader::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsInnerHeader>(parent, reader);
}

CCBPartsInnerHeader::~CCBPartsInnerHeader() {
  m_delegate = nullptr;
}

bool CCBPartsInnerHeader::init() { return CCNode::init(); }

void CCBPartsInnerHeader::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  // The empty completedAnimationSequenceNamed is the callback that belongs to this registration.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsInnerHeader::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsInnerHeader::onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) {
  if (target != this) return nullptr;
  if (isMemberName(selectorName, "backButtonClicked:")) return cccontrol_selector(&CCBPartsInnerHeader::backButtonClicked);
  return nullptr;
}

bool CCBPartsInnerHeader::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelHeader_")) return bindMember(ccbLabelHeader_, node, kSource);
  if (isMemberName(name, "ccbBackButton_")) return bindMember(ccbBackButton_, node, kSource);
  if (isMemberName(name, "ccbInnerTapGuard_")) return bindMember(ccbInnerTapGuard_, node, kSource);
  // A name that matches none of the three members is reported as not assigned.
  return false;
}

void CCBPartsInnerHeader::completedAnimationSequenceNamed(const char* /*name*/) {}

void CCBPartsInnerHeader::setHeaderTitle(const char* text) {
  if (ccbLabelHeader_) ccbLabelHeader_->setString(text ? text : "");
}

void CCBPartsInnerHeader::setHiddenBackButton(bool hidden) {
  if (ccbBackButton_) {
    ccbBackButton_->setVisible(!hidden);
    // Showing the button also enables it, which undoes an earlier setBackButtonEnable(false). Call
    // setBackButtonEnable after this method when the button should be visible but inactive.
    ccbBackButton_->setEnabled(!hidden);
  }
  // Hiding the button moves the title left from x 30 to x 5, into the space the button took; y
  // stays at 16.3.
  if (ccbLabelHeader_) ccbLabelHeader_->setPosition(CCPoint(hidden ? kTitleXWithoutBack : kTitleXWithBack, kTitleY));
}

void CCBPartsInnerHeader::setBackButtonEnable(bool enable) {
  if (ccbBackButton_) ccbBackButton_->setEnabled(enable);
}

void CCBPartsInnerHeader::setBackButtonTouchPriority(int priority) {
  if (ccbInnerTapGuard_) ccbInnerTapGuard_->setTouchPriority(priority);
  if (ccbBackButton_) ccbBackButton_->setTouchPriority(priority);
}

void CCBPartsInnerHeader::backButtonClicked(CCObject* sender, CCControlEvent /*event*/) {
  SoundManager::sharedSoundManager()->playSe("se_1000.mp3", false);
  // A delegate replaces the default navigation completely: the scene does not change here, so the
  // delegate has to leave the view itself.
  if (m_delegate) {
    m_delegate->backButtonClicked(sender);
    return;
  }
  SceneManager* manager = SceneManager::getInstance();
  if (manager) manager->changeScene(manager->getPreviousSceneId(), false);
}
