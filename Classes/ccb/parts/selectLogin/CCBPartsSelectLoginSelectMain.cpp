// @file The selection page of the student choice.
#include "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginSelectMain.h"

#include <cstring>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/CharacterWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaFaces.h"
#include "Classes/ccb/parts/common/CCBPartsArrow.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/common/CCBPartsCommonChara.h"
#include "Classes/ccb/parts/common/CCBPartsPagerCircle.h"
#include "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginCharacterFrame.h"
#include "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginSelectMainDelegate.h"
#include "Classes/ccb/parts/selectLogin/SelectLoginCaches.h"
#include "Classes/ccb/parts/selectLogin/SelectLoginRules.h"
#include "Classes/core/Util.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows the choices four frames at a time and moves between pages through a chain of timelines.
// setSwipe stores the target page and starts an out timeline; when completedAnimationSequenceNamed
// hears that it ended, the page number changes, the frames are rebuilt and the opposite in
// timeline starts. The end of that one gives the arrows back and hides the loading indicator.
// m_animating and m_pressed hold off input during the chain. The layout has to be bound before
// setCharacterList is called, because the frames go into holders that come from it.
constexpr const char* kSource = "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginSelectMain";
constexpr int kCostume = 1;
constexpr int kPose = 1;

// The null test comes first because strcmp must not be given a null pointer.
bool named(const char* name, const char* timeline) { return name && std::strcmp(name, timeline) == 0; }

void showLoading(bool shown) {
  SceneManager* scenes = SceneManager::getInstance();
  if (!scenes) return;
  if (shown) {
    scenes->showLoadingIndicator(true, false);
  } else {
    scenes->hideLoadingIndicator();
  }
}

}  // namespace

CCBPartsSelectLoginSelectMain* CCBPartsSelectLoginSelectMain::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSelectLoginSelectMain>(parent, reader);
}

CCBPartsSelectLoginSelectMain* CCBPartsSelectLoginSelectMain::createFromCCB() {
  return dynamic_cast<CCBPartsSelectLoginSelectMain*>(
      Util::loadCustomParts(kLayout, CCBPartsSelectLoginSelectMainBuilderLoader::loader()));
}

CCBPartsSelectLoginSelectMain::~CCBPartsSelectLoginSelectMain() {
  // The destructor body runs before the members go, so the retained holders still keep the frames
  // alive here. Each child drops its raw pointer to this page in case something else holds it
  // longer.
  for (CCBPartsSelectLoginCharacterFrame* frame : m_frames) frame->setDelegate(nullptr);
  if (m_arrowR) m_arrowR->setDelegate(nullptr);
  if (m_arrowL) m_arrowL->setDelegate(nullptr);
  if (m_titleAnim) m_titleAnim->setDelegate(nullptr);
  // The manager is left alone when another object has become its delegate since onLoadCCB.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

bool CCBPartsSelectLoginSelectMain::init() { return CCNode::init(); }

void CCBPartsSelectLoginSelectMain::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsCommonChara", CCBPartsCommonCharaBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsArrow", CCBPartsArrowBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsPagerCircle", CCBPartsPagerCircleBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsBasicAnim", CCBPartsBasicAnimBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsSelectLoginSelectMain::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                              const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsSelectLoginSelectMain::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                                  const char* /*name*/) {
  return nullptr;
}

bool CCBPartsSelectLoginSelectMain::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names are only matched for this node's own variables; false reports that nothing was bound.
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteBg_")) return bindMember(m_spriteBg, node, kSource);
  if (isMemberName(name, "ccbSpritePagerBg_")) return bindMember(m_spritePagerBg, node, kSource);
  if (isMemberName(name, "ccbNodePager_")) return bindMember(m_nodePager, node, kSource);
  if (isMemberName(name, "ccbNodeArrow_")) return bindMember(m_nodeArrow, node, kSource);
  if (isMemberName(name, "ccbNodeSwipe_")) return bindMember(m_nodeSwipe, node, kSource);
  if (isMemberName(name, "ccbPartsPagerCircle_")) return bindMember(m_pager, node, kSource);
  if (isMemberName(name, "ccbTitleAnim_")) return bindMember(m_titleAnim, node, kSource);
  if (isMemberName(name, "ccbNodeFrame1_")) return bindMember(m_frameHolders[0], node, kSource);
  if (isMemberName(name, "ccbNodeFrame2_")) return bindMember(m_frameHolders[1], node, kSource);
  if (isMemberName(name, "ccbNodeFrame3_")) return bindMember(m_frameHolders[2], node, kSource);
  if (isMemberName(name, "ccbNodeFrame4_")) return bindMember(m_frameHolders[3], node, kSource);
  if (isMemberName(name, "ccbPartsArrowR_")) return bindMember(m_arrowR, node, kSource);
  if (isMemberName(name, "ccbPartsArrowL_")) return bindMember(m_arrowL, node, kSource);
  return false;
}

// Entering starts inRight, so m_animating is set and presses and swipes are ignored until that
// timeline reports its end.
void CCBPartsSelectLoginSelectMain::onEnter() {
  CCNode::onEnter();
  if (m_arrowR) m_arrowR->setDelegate(this);
  if (m_arrowL) m_arrowL->setDelegate(this);
  setAnimation(kInRight);
}

// Only the pointer is kept, and buildFrames reads through it at every page change, so the list
// must stay alive while the page uses it. The first entry with the id decides the page: index 5
// gives page 1. An id that is not found, or a null list, gives page 0.
void CCBPartsSelectLoginSelectMain::setCharacterList(const SelectLoginChoiceList* list, int characterId) {
  m_list = list;
  const int count = list ? static_cast<int>(list->size()) : 0;
  m_currentPage = 0;
  m_lastPage = SelectLoginRules::lastPage(count);
  for (int i = 0; i < count; ++i) {
    if ((*list)[i].characterId != characterId) continue;
    m_currentPage = SelectLoginRules::pageOf(i);
    break;
  }
  // Last page 0 covers an empty list as well as one to four choices; a step could then only lead
  // back to page 0.
  if (m_lastPage == 0) {
    if (m_nodeArrow) m_nodeArrow->setVisible(false);
    if (m_nodePager) m_nodePager->setVisible(false);
  }
  if (m_pager) {
    // m_lastPage is an index, hence the + 1: nine choices have last page 2 and three pages. The
    // background's width is read from the pager afterwards, so it follows the new page count.
    m_pager->setMaxPage(m_lastPage + 1);
    m_pager->setCurrentPage(m_currentPage, false, kPagerSeconds);
    if (m_spritePagerBg) {
      m_spritePagerBg->setContentSize(CCSize(m_pager->getContentSize().width, m_spritePagerBg->getContentSize().height));
    }
    m_pager->setPositionX(kPagerX);
  }
  buildFrames();
}

// The delegate is cleared before removal because removal may free the frame. The purge comes last,
// since images still used by the old frames would not count as unused before that.
void CCBPartsSelectLoginSelectMain::removeFrames() {
  for (CCBPartsSelectLoginCharacterFrame* frame : m_frames) {
    frame->setDelegate(nullptr);
    frame->removeFromParentAndCleanup(true);
  }
  m_frames.clear();
  SelectLoginCaches::purgeUnused();
}

// The old frames go even when there is no list, which leaves an empty page. With six choices on
// page 1, framesOnPage gives 2 and the loop takes list indices 4 and 5 into holders 0 and 1.
void CCBPartsSelectLoginSelectMain::buildFrames() {
  removeFrames();
  if (!m_list) return;
  const int count = static_cast<int>(m_list->size());
  const int shown = SelectLoginRules::framesOnPage(count, m_currentPage);
  const auto delays = SelectLoginRules::frameDelayOrder();
  for (int k = 0; k < shown; ++k) {
    const int index = m_currentPage * SelectLoginRules::kFramesPerPage + k;
    // A holder absent from the layout skips its student, so m_frames can be shorter than the page
    // and a position in it need not equal k.
    if (index >= count || !m_frameHolders[k]) continue;
    const int characterId = (*m_list)[index].characterId;
    CCBPartsSelectLoginCharacterFrame* frame = CCBPartsSelectLoginCharacterFrame::createFromCCB();
    if (!frame) continue;
    frame->setDelegate(this);
    m_frameHolders[k]->addChild(frame);
    m_frames.push_back(frame);
    frame->setCharacter(characterId, Work::CharacterWork::isStandImageExist(characterId, kCostume, kPose));
    frame->setTouchPriority(kFrameTouchPriority);
    // The frame that drew number 1 gets no face request here; numbers 2, 3 and 4 ask for it after
    // 0.7, 1.05 and 1.4 s, which spreads the requests out in shuffled order.
    if (delays[k] > 1) {
      frame->setRequestFace(SelectLoginRules::faceDelay(delays[k]),
                            getCharaStandImageDefaultFace(0, characterId, 0, 1));
    }
  }
}

void CCBPartsSelectLoginSelectMain::setAnimation(int timeline) {
  // The range test protects the lookup in kTimelines. Any timeline but idle raises m_animating,
  // and it stays up until an in timeline completes or idle is set.
  if (timeline < kIdle || timeline > kOutLeft) return;
  m_animating = timeline != kIdle;
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed(kTimelines[timeline]);
}

void CCBPartsSelectLoginSelectMain::setTitleAnimation(int animation) {
  if (animation < 0 || animation > 1 || !m_titleAnim) return;
  m_titleAnim->playAnimation(kTitleAnimations[animation]);
}

void CCBPartsSelectLoginSelectMain::pressedArrowButton(int tag) { setSwipe(SelectLoginRules::swipeTypeOfArrowTag(tag)); }

void CCBPartsSelectLoginSelectMain::setSwipe(int type) {
  // The flag is tested before anything changes, so a second arrow press during a page move cannot
  // alter m_nextPage.
  if (m_animating || m_pressed) return;
  // The target is only stored, because the old frames stay on screen while they slide out. From
  // page 2 of last page 2, next gives 0.
  m_nextPage = SelectLoginRules::steppedIndex(m_currentPage, m_lastPage, type);
  setAnimation(type == SelectLoginRules::kSwipeNext ? kOutLeft : kOutRight);
  showLoading(true);
  enableArrows(false);
}

void CCBPartsSelectLoginSelectMain::enableArrows(bool enabled) {
  if (m_arrowR) m_arrowR->setButtonEnable(enabled);
  if (m_arrowL) m_arrowL->setButtonEnable(enabled);
}

// The end of an out timeline leads straight into the in timeline from the other side, so the page
// keeps moving in one direction. The arrows and loading indicator wait for the in timeline; other
// names change nothing.
void CCBPartsSelectLoginSelectMain::completedAnimationSequenceNamed(const char* name) {
  if (named(name, kTimelines[kInRight]) || named(name, kTimelines[kInLeft])) {
    m_animating = false;
    showLoading(false);
    startRandomAction();
    enableArrows(true);
    return;
  }
  if (named(name, kTimelines[kOutRight])) {
    moveToNextPage(kInLeft);
    return;
  }
  if (named(name, kTimelines[kOutLeft])) moveToNextPage(kInRight);
}

void CCBPartsSelectLoginSelectMain::moveToNextPage(int entryTimeline) {
  // buildFrames reads m_currentPage, so the new page must be set before it runs.
  m_currentPage = m_nextPage;
  if (m_pager) m_pager->setCurrentPage(m_currentPage, false, kPagerSeconds);
  buildFrames();
  setAnimation(entryTimeline);
}

// Each chain waits 4.5 to 5.99 s, schedules its next wait, then lets one student jump.
void CCBPartsSelectLoginSelectMain::startRandomAction() {
  runAction(CCSequence::createWithTwoActions(
      CCDelayTime::create(SelectLoginRules::randomActionWait()),
      CCCallFunc::create(this, callfunc_selector(&CCBPartsSelectLoginSelectMain::randomAction))));
}

void CCBPartsSelectLoginSelectMain::randomAction() {
  // The next wait is scheduled before the test, so a moment skipped during a page move does not
  // end the chain.
  startRandomAction();
  if (m_animating) return;
  const size_t frame = static_cast<size_t>(SelectLoginRules::randomActionFrame());
  // The draw is 0 to 3 whatever the page holds; with two frames, draws 2 and 3 make nobody jump.
  if (frame < m_frames.size()) m_frames[frame]->setAction(1);
}

void CCBPartsSelectLoginSelectMain::pressedFrame(int characterId) {
  if (m_animating || m_pressed) return;
  // The flag is raised before the listener is called, so a press arriving during that call is
  // ignored too. Nothing in this class lowers it, and setSwipe also tests it.
  m_pressed = true;
  if (m_delegate) m_delegate->pressedFrame(characterId);
}

void CCBPartsSelectLoginSelectMain::updateCharacterResource(int characterId) {
  // Only the frames of the current page are refreshed; other pages build theirs when they are
  // shown.
  for (CCBPartsSelectLoginCharacterFrame* frame : m_frames) {
    if (frame->getCharacterId() == characterId) frame->setCharacterImage(characterId);
  }
}
