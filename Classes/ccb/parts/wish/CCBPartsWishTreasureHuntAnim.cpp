// @file The treasure chance's presentation.
#include "Classes/ccb/parts/wish/CCBPartsWishTreasureHuntAnim.h"

#include <string>

#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasureHuntAnimDelegate.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/ccb/parts/wish/WishTreasureQuep.h"
#include "Classes/ccb/parts/wish/WishTreasureTexts.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/popup/PopupUtil.h"
#include "data/work/CommonDataWork.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelProtocol.h"
#include "engine/ui/CCControl.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Plays the presentation's timelines and reports each end to the delegate, while callbacks named
// in the layout drive two nested animation parts. playAnimation notes the kind it starts, and
// completedAnimationSequenceNamed passes that kind on. The layout callbacks start the chests'
// entrance and the start banner's coming and going. The start banner also carries the free or cost
// line, found by tag, and a button that opens the reward page.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishTreasureHuntAnim";
// Indexed by eWishTreasurerAnimAnimType, so the order must follow the enum: kOut is 2 and plays
// "out". kTimelineCount has to grow with the table.
constexpr const char* kTimelines[] = { "Default Timeline", "in", "out", "open" };
constexpr int kTimelineCount = 4;
constexpr int kPopupTag = -1;

// The cast goes to the label interface, so any label class that implements it works; a missing
// line or label leaves the text as it was.
void setLineText(CCNode* line, const std::string& text) {
  if (!line) return;
  if (auto* label = dynamic_cast<CCLabelProtocol*>(line->getChildByTag(CCBPartsWishTreasureHuntAnim::kLabelTag))) {
    label->setString(text.c_str());
  }
}
}  // namespace

CCBPartsWishTreasureHuntAnim* CCBPartsWishTreasureHuntAnim::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishTreasureHuntAnim>(parent, reader);
}

CCBPartsWishTreasureHuntAnim::~CCBPartsWishTreasureHuntAnim() {
  // The manager belongs to the layout root and can outlive this node. The comparison avoids
  // clearing a delegate that someone else has set since.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
  if (m_startBanner) m_startBanner->setDelegate(nullptr);
}

void CCBPartsWishTreasureHuntAnim::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  if (library) library->registerCCNodeLoader("CCBPartsBasicAnim", CCBPartsBasicAnimBuilderLoader::loader());
}

// The names, with their trailing colon, must match those in the layout; for an unknown name or
// another target null is returned.
SEL_CallFuncN CCBPartsWishTreasureHuntAnim::onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "ccbCallbackTreasureIn:")) {
    return callfuncN_selector(&CCBPartsWishTreasureHuntAnim::ccbCallbackTreasureIn);
  }
  if (isMemberName(name, "ccbCallbackTreasureStart:")) {
    return callfuncN_selector(&CCBPartsWishTreasureHuntAnim::ccbCallbackTreasureStart);
  }
  if (isMemberName(name, "ccbCallbackTreasureEnd:")) {
    return callfuncN_selector(&CCBPartsWishTreasureHuntAnim::ccbCallbackTreasureEnd);
  }
  return nullptr;
}

bool CCBPartsWishTreasureHuntAnim::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsAnimTreasureIn_")) return bindMember(m_chestsIn, node, kSource);
  if (isMemberName(name, "ccbPartsAnimTreasureStart_")) return bindMember(m_startBanner, node, kSource);
  return false;
}

void CCBPartsWishTreasureHuntAnim::onEnter() {
  CCNode::onEnter();
  // The treasure hunt starts "in" before it adds this node, so the delegate is set with that
  // timeline already started. It must be in place before the timeline ends, or the chests would
  // never be built.
  if (m_animationManager) m_animationManager->setDelegate(this);
  if (!m_startBanner) return;
  m_startBanner->setDelegate(this);
  m_startBanner->setTag(kBannerTag);
  // The banner is a plain animation part: its reward button is wired here.
  if (auto* button = dynamic_cast<CCControl*>(WishPartsSupport::findTagged(m_startBanner.get(), kRewardButtonTag))) {
    // onEnter can run again for the same button. Removing the action first keeps one registration,
    // so one touch opens one reward page.
    button->removeTargetWithActionForControlEvents(this, cccontrol_selector(&CCBPartsWishTreasureHuntAnim::pressedReward),
                                                   CCControlEventTouchUpInside);
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(&CCBPartsWishTreasureHuntAnim::pressedReward),
                                                CCControlEventTouchUpInside);
  }
}

// A kind outside the table is ignored: 3 plays "open", 4 does nothing. m_playing is set before the
// timeline starts, so that its end is reported as this kind.
void CCBPartsWishTreasureHuntAnim::playAnimation(eWishTreasurerAnimAnimType kind) {
  if (kind < kDefault || kind >= kTimelineCount) return;
  m_playing = kind;
  WishPartsSupport::runTimeline(m_animationManager, kTimelines[kind]);
}

void CCBPartsWishTreasureHuntAnim::completedAnimationSequenceNamed(const char* /*name*/) {
  const eWishTreasurerAnimAnimType ended = m_playing;
  // Reset before the delegate is called, because the delegate may start the next timeline from
  // there and a later reset would wipe its kind. An end without a preceding playAnimation is
  // reported as kDefault, which the treasure hunt ignores.
  m_playing = kDefault;
  if (m_delegate) m_delegate->wishTreasureAnimationEnded(ended);
}

// The ends of the nested parts need no reaction; the delegate is told only about this node's own
// timelines.
void CCBPartsWishTreasureHuntAnim::onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* /*anim*/, const char* /*name*/) {}

void CCBPartsWishTreasureHuntAnim::setLabelInfo(int freeOpenings) {
  // Looked up on each call, so it works only once the layout has bound the start banner; without
  // the kLinesTag node nothing changes.
  CCNode* lines = WishPartsSupport::findTagged(m_startBanner.get(), kLinesTag);
  if (!lines) return;
  CCNode* freeLine = lines->getChildByTag(kFreeLineTag);
  if (freeOpenings < 1) {
    if (freeLine) freeLine->setVisible(false);
    CCNode* costLine = lines->getChildByTag(kCostLineTag);
    // The same configured rate that enoughQuepForTreasureOpen tests with, so the cost shown and
    // the test for a paid opening rest on one value.
    const int rate = Data::CommonDataWork::getMConfigValueInt(WishTreasureQuep::kRateKey);
    setLineText(costLine, WishTreasureTexts::costLine(rate));
    if (costLine) costLine->setVisible(true);
    return;
  }
  setLineText(freeLine, WishTreasureTexts::freeLine(freeOpenings));
  if (freeLine) freeLine->setVisible(true);
}

// This and the next two are called from the layout's timeline, so the moment at which a nested
// part starts is set in the layout, not here.
void CCBPartsWishTreasureHuntAnim::ccbCallbackTreasureIn(CCNode* /*sender*/) {
  if (m_chestsIn) m_chestsIn->playAnimation("show");
}

void CCBPartsWishTreasureHuntAnim::ccbCallbackTreasureStart(CCNode* /*sender*/) {
  if (m_startBanner) m_startBanner->playAnimation("in");
}

void CCBPartsWishTreasureHuntAnim::ccbCallbackTreasureEnd(CCNode* /*sender*/) {
  if (m_startBanner) m_startBanner->playAnimation("out");
}

void CCBPartsWishTreasureHuntAnim::pressedReward(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Opens the page only while the start banner still carries the tag given to it in onEnter.
  if (!m_startBanner || m_startBanner->getTag() != kBannerTag) return;
  const char* page = Network::ApiInformation::sharedApiInformation()->getApiUrl(kRewardPage);
  WishPartsSupport::addToRunningScene(PopupUtil::webviewPopup(kRewardTitle, page, nullptr, nullptr), kPopupTag);
}
