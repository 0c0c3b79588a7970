// @file The footer of the school-map screens, the casino and the mini room.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapFooter.h"

#include <cstring>

#include "Classes/ccb/parts/button/CCBPartsButtonImages.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapFooterDelegate.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Dresses one footer for many screens and reports its presses and finished timelines to a
// delegate. lookOf turns a view type into pictures, visibility flags and the back button's action,
// and setViewType applies that record to the bound nodes. All presses arrive in pressedButton,
// which tells the buttons apart by tag only. An animated change runs through
// playAnimationAutoChange and is finished in completedAnimationSequenceNamed, with
// m_pendingViewType and m_autoChange carrying the request between the two. The footer must be
// registered as the animation manager's delegate for that second half to happen, which onLoadCCB
// does.
const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapFooter";
const char* const kIn = "in";
const char* const kOut = "out";

// The three backgrounds and the back button's pictures of the view types.
const char* const kBackground1 = "ui_schoolmap_footer_bg_001.png";
const char* const kBackground3 = "ui_schoolmap_footer_bg_003.png";
const char* const kTown = "ui_schoolmap_btn_town.png";
const char* const kTownDisabled = "ui_schoolmap_btn_town_off.png";
const char* const kSchoolBack = "ui_schoolmap_btn_schoolback.png";
const char* const kSchoolBackDisabled = "ui_schoolmap_btn_schoolback_off.png";
const char* const kBack = "ui_schoolmap_btn_back.png";
const char* const kBackDisabled = "ui_schoolmap_btn_back_off.png";
const char* const kBackToRoom = "ui_schoolmap_btn_backroom.png";

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

void enable(CCControlButton* button, bool enabled) {
  if (button) button->setEnabled(enabled);
}

}  // namespace

// The table of looks is kept free of side effects, so it can be read without a footer. Example:
// kViewTypePlace gives the school-back picture, students and home shown, the next-place arrows
// shown, and kActionBack. It is the one type here that shows the arrows.
CCBPartsSchoolMapFooter::Look CCBPartsSchoolMapFooter::lookOf(eViewType type) {
  switch (type) {
    // The map's button carries kActionCasino, so a press on it reports 60 where the other view
    // types report 10.
    case kViewTypeMap: return { kBackground1, kTown, kTownDisabled, true, true, false, kActionCasino };
    case kViewTypeCasinoGameList:
    case kViewTypeCasinoTable: return { kBackground1, kBack, kBackDisabled, false, true, false, kActionBack };
    case kViewTypePlace: return { kBackground1, kSchoolBack, kSchoolBackDisabled, true, true, true, kActionBack };
    case kViewTypeRoom: return { kBackground3, kSchoolBack, kSchoolBackDisabled, false, true, false, kActionBack };
    case kViewTypePlaceSelect:
    case kViewTypePlaceSelectStudents: return { kBackground1, kBack, kBackDisabled, true, true, false, kActionBack };
    case kViewTypeRoomSchoolBack: return { kBackground3, kSchoolBack, kSchoolBackDisabled, false, true, false, kActionBack };
    case kViewTypeRoomVisit:
    case kViewTypeRoomShop: return { kBackground3, kBackToRoom, kBackToRoom, false, true, false, kActionBack };
    case kViewTypeRoomBack: return { kBackground3, kBack, kBackToRoom, false, true, false, kActionBack };
  }
  // Reached only by a value outside the enum, for instance from a cast integer; it gets a plain
  // back button with students and home shown.
  return { kBackground1, kBack, kBackDisabled, true, true, false, kActionBack };
}

CCBPartsSchoolMapFooter* CCBPartsSchoolMapFooter::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolMapFooter>(parent, reader);
}

CCBPartsSchoolMapFooter* CCBPartsSchoolMapFooter::createFromCCB() {
  return dynamic_cast<CCBPartsSchoolMapFooter*>(Util::loadCustomParts(kLayout, CCBPartsSchoolMapFooterBuilderLoader::loader()));
}

CCBPartsSchoolMapFooter::~CCBPartsSchoolMapFooter() {
  // The manager was given a pointer to this footer in onLoadCCB. It is taken back here so that a
  // timeline ending later does not call into a destroyed object.
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

void CCBPartsSchoolMapFooter::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  setTouchGuard(false);
}

SEL_MenuHandler CCBPartsSchoolMapFooter::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSchoolMapFooter::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // One handler serves the buttons wired to this selector, so a new button needs a distinct tag
  // rather than a new method.
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsSchoolMapFooter::pressedButton);
  return nullptr;
}

bool CCBPartsSchoolMapFooter::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCtlBtnTapGuard_")) return bindMember(m_tapGuard, node, kSource);
  if (isMemberName(name, "ccbControlButtonBack")) return bindMember(m_back, node, kSource);
  if (isMemberName(name, "ccbControlButtonStudents_")) return bindMember(m_students, node, kSource);
  if (isMemberName(name, "ccbControlButtonMypage_")) return bindMember(m_mypage, node, kSource);
  if (isMemberName(name, "ccbFooterBgSprite_")) return bindMember(m_background, node, kSource);
  if (isMemberName(name, "ccbNextPlaceNode_")) return bindMember(m_nextPlace, node, kSource);
  if (isMemberName(name, "ccbCtlBtnRight_")) return bindMember(m_right, node, kSource);
  if (isMemberName(name, "ccbCtlBtnLeft_")) return bindMember(m_left, node, kSource);
  return false;
}

void CCBPartsSchoolMapFooter::setViewType(eViewType type) {
  m_viewType = type;
  const Look look = lookOf(type);
  if (m_background) Zorvik::CCB::Parts::showLookedUpImage(m_background.get(), look.background);
  if (m_back) {
    // The tag is what pressedButton hands to the delegate, so it has to change together with the
    // pictures; otherwise the button would look like one action and report another.
    m_back->setTag(look.backAction);
    // A sprite is created anew for each state, because a node can have only one parent. Normal and
    // highlighted use the same picture, so a press does not swap the image.
    m_back->setBackgroundSpriteForState(Zorvik::CCB::Parts::createWholeTextureSprite(look.back), CCControlStateNormal);
    m_back->setBackgroundSpriteForState(Zorvik::CCB::Parts::createWholeTextureSprite(look.back), CCControlStateHighlighted);
    m_back->setBackgroundSpriteForState(Zorvik::CCB::Parts::createWholeTextureSprite(look.backDisabled),
                                        CCControlStateDisabled);
  }
  show(m_students.get(), look.students);
  show(m_mypage.get(), look.mypage);
  show(m_nextPlace.get(), look.arrows);
}

void CCBPartsSchoolMapFooter::setBackButtonVisiblity(bool visible) { show(m_back.get(), visible); }

void CCBPartsSchoolMapFooter::setButtonAllEnable(bool enabled) {
  // The tap guard is also a control button but is left out on purpose: it belongs to
  // setTouchGuard, and its state does not follow the other buttons.
  for (CCControlButton* button : { m_back.get(), m_students.get(), m_mypage.get(), m_right.get(), m_left.get() }) {
    enable(button, enabled);
  }
}

void CCBPartsSchoolMapFooter::setNextBtnEnabled(bool enabled) {
  enable(m_right.get(), enabled);
  enable(m_left.get(), enabled);
}

void CCBPartsSchoolMapFooter::setTouchGuard(bool guard) {
  // The flag does the blocking in pressedButton, and the node is only shown or hidden to match.
  // The guard therefore works even when the layout has no tap guard button.
  m_touchGuard = guard;
  show(m_tapGuard.get(), guard);
}

void CCBPartsSchoolMapFooter::playAnimation(bool in) {
  const char* name = in ? kIn : kOut;
  if (m_animationManager && m_animationManager->hasSequenceNamed(name)) {
    m_animationManager->runAnimationsForSequenceNamed(name);
  }
}

void CCBPartsSchoolMapFooter::playAnimationAutoChange(eViewType type) {
  // The request is stored before "out" starts, since the end of the timeline reads it. A second
  // call before "out" has ended overwrites the type, so asking for 3 and then 5 ends in view type
  // 5.
  m_pendingViewType = type;
  m_autoChange = true;
  if (!m_animationManager || !m_animationManager->hasSequenceNamed(kOut)) {
    // With no "out" timeline nothing would ever report its end, so the completion is called
    // directly. The view type still changes, and the delegate still hears that "out" ended.
    completedAnimationSequenceNamed(kOut);
    return;
  }
  playAnimation(false);
}

void CCBPartsSchoolMapFooter::completedAnimationSequenceNamed(const char* name) {
  // The flag separates an automatic change from a plain playAnimation(false), whose end must leave
  // the view type alone. The name is tested for null before strcmp reads it.
  if (m_autoChange && name && std::strcmp(name, kOut) == 0) {
    // The request is used up here, so a later "out" does not apply it again. The end of "in" also
    // comes through this method and then only reaches the delegate.
    m_autoChange = false;
    setViewType(m_pendingViewType);
    playAnimation(true);
  }
  // The delegate is told last, so on "out" of an automatic change getViewType already returns the
  // new type and "in" has been started.
  if (m_delegate) m_delegate->endAnimation(name);
}

void CCBPartsSchoolMapFooter::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  // Checked before the sound, so a press that goes nowhere is also silent.
  if (m_touchGuard || !m_delegate) return;
  auto* node = dynamic_cast<CCNode*>(sender);
  if (!node) return;
  SoundManager::sharedSoundManager()->playSe(kPressSe, false);
  // The tag is cast without a range check, so a button whose tag matches no action reaches the
  // delegate with that raw number.
  m_delegate->footerBtnClicked(static_cast<eFOOTER_ACTION>(node->getTag()));
}
