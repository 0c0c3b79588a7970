// @file The dice event's raise card screen (scene 26001).
#include "Classes/ccb/scene/dice/CCBSceneDiceRaiseCard.h"

#include "Classes/Work/DicegameWork/DicegameWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/dice/container/CCBPartsDiceContainerRaiseConfirm.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseHeader.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseParameters.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaisePointBelt.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseVuduzirHelp.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCArray.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs the raise card screen, from the request on entry to the answer after points are spent.
// onEnter prepares the scroll view and asks the work object for data; its callback re-reads the
// record from GameDataManager, and build() lays out the list. The belts and the parameter block
// all receive the address of m_totals, so a change there reaches them through updateView(). Points
// are sent only after the popup opened by pressedDecision() is confirmed, and that answer runs the
// same read and build again.
const char* const kSource = "Classes/ccb/scene/dice/CCBSceneDiceRaiseCard";

// A part that could not be created counts as height 0, so layout and scroll sums work without a
// null check at each use.
float heightOf(const CCNode* node) { return node ? node->getContentSize().height : 0.0f; }

}  // namespace

CCBSceneDiceRaiseCard::CCBSceneDiceRaiseCard() : m_work(std::make_unique<Work::DicegameWork>()) {}

CCBSceneDiceRaiseCard::~CCBSceneDiceRaiseCard() {
  // Delegates are plain pointers to this screen. Releasing the RetainPtr members need not destroy
  // the nodes, as another owner may still hold them, so the links are cut before the screen is
  // gone. The inner header and scroll view are cleared only while they still point here, which
  // leaves a delegate set by someone else in place.
  m_work->setDelegate(nullptr);
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_scrollView && m_scrollView->getDelegate() == this) m_scrollView->setDelegate(nullptr);
  if (m_parameters) m_parameters->setDelegate(nullptr);
}

void CCBSceneDiceRaiseCard::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (!library) return;
  // The loaders have to be in the library before the reader meets their classes in the layout; the
  // belt's loader serves the pinned belt that is later bound as ccbPartsRaiseBeltFixed_.
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsRaisePointBelt", CCBPartsRaisePointBeltBuilderLoader::loader());
}

bool CCBSceneDiceRaiseCard::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names are matched only for this screen as target; false for another target or an unknown name
  // tells the reader that nothing was bound here.
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsHeader_")) return bindMember(m_header, node, kSource);
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  if (isMemberName(name, "ccbPartsFooter_")) return bindMember(m_footer, node, kSource);
  if (isMemberName(name, "ccbPartsRaiseBeltFixed_")) return bindMember(m_beltFixed, node, kSource);
  return false;
}

void CCBSceneDiceRaiseCard::onEnter() {
  CCLayer::onEnter();
  if (m_innerHeader) {
    m_innerHeader->setHeaderTitle(kTitle);
    // A lower value is served first in the engine's touch order, so one below the layer's own
    // priority lets the back button take a touch before the layer does.
    m_innerHeader->setBackButtonTouchPriority(getTouchPriority() - 1);
    m_innerHeader->setDelegate(this);
  }
  if (m_beltFixed) {
    // The pinned belt starts hidden because the list has not been scrolled yet;
    // scrollViewDidScroll() decides from then on. It gets the totals' address once, here, so
    // m_totals must be changed in place and stay a member of the screen.
    m_beltFixed->setVisible(false);
    m_beltFixed->setTotals(&m_totals);
  }
  if (m_scrollView) {
    m_scrollView->setDirection(kCCScrollViewDirectionVertical);
    // An empty container of height 0 stands in until the answer arrives; build() fills this same
    // node and sets the real height.
    m_scrollView->setContainer(CCNode::create());
    m_scrollView->setContentSize(CCSize(kContentWidth, 0));
    if (ScreenConst::isTallScreen()) {
      const CCSize view = m_scrollView->getViewSize();
      // The view gains kTallGrowth in height, for example 400 becomes 464, and its origin moves
      // down by the tall screen shift.
      m_scrollView->setViewSize(CCSize(view.width, view.height + kTallGrowth));
      m_scrollView->setPositionY(m_scrollView->getPositionY() - ScreenConst::kTallScreenShift);
    }
  }
  // The delegate is set before the request so that the answer has a receiver, and the request
  // comes last so that the views are ready for it.
  m_work->setDelegate(this);
  m_work->ApiRequestDicegameRaiseCardTop();
}

bool CCBSceneDiceRaiseCard::readRecord() {
  // The record starts from an empty value, so nothing from an earlier read is left in it. The
  // totals are refreshed even when no card is stored, with the allocated part back at 0, while
  // m_card changes only on success.
  m_record = Data::DiceGameData();
  Data::GameDataManager::sharedManager()->getDiceGameData(&m_record);
  m_totals = Work::RaiseAllocationTotals { m_record.raiseCardTop.iuserDicegame.raisePoint, 0 };
  if (m_record.raiseCardTop.iuserRaiseCardList.empty()) {
    CCLogError("%s: no raise card is stored; nothing to grow", kSource);
    return false;
  }
  m_card = m_record.raiseCardTop.iuserRaiseCardList.front();
  return true;
}

// The parts from the top of the list down: help banner, card header, point belt, parameters.
void CCBSceneDiceRaiseCard::build() {
  if (!m_scrollView || !m_scrollView->getContainer()) return;
  CCNode* container = m_scrollView->getContainer();
  // build() runs again after each enhancement, so the earlier parts leave the container before new
  // ones are created.
  container->removeAllChildren();
  m_help.reset(CCBPartsRaiseVuduzirHelp::createFromCCB());
  m_cardHeader.reset(CCBPartsRaiseHeader::createFromCCB());
  m_belt.reset(CCBPartsRaisePointBelt::createFromCCB());
  m_parameters.reset(CCBPartsRaiseParameters::createFromCCB());
  if (m_cardHeader) m_cardHeader->setDiceGameData(m_card, m_record.raiseCardTop.iuserDicegame);
  if (m_belt) m_belt->setTotals(&m_totals);
  if (m_parameters) {
    m_parameters->setDelegate(this);
    m_parameters->setDiceGameData(m_card, m_record.raiseCardTop.iuserDicegame.raiseLevel, &m_totals);
  }
  CCNode* const parts[] = { m_help.get(), m_cardHeader.get(), m_belt.get(), m_parameters.get() };
  // Node positions count upwards from the bottom, so the total height is needed before the first
  // part can be placed. With heights 80, 120, 40 and 260 the total is 500 and the parts land at y
  // 420, 300, 260 and 0. A null part adds no height and leaves no gap.
  float total = 0;
  for (CCNode* part : parts) total += heightOf(part);
  float top = total;
  for (CCNode* part : parts) {
    if (!part) continue;
    top -= heightOf(part);
    part->setAnchorPoint(CCPointZero);
    part->setPosition(CCPoint(0, top));
    container->addChild(part);
  }
  m_scrollView->setContentSize(CCSize(kContentWidth, total));
  // The minimum offset shows the top of the list. It depends on the content size, so that is set
  // first; the delegate follows last, so this jump does not call scrollViewDidScroll().
  m_scrollView->setContentOffset(m_scrollView->minContainerOffset(), false);
  m_scrollView->setDelegate(this);
  updateView();
}

void CCBSceneDiceRaiseCard::updateView() {
  if (m_belt) m_belt->updateView();
  if (m_beltFixed) m_beltFixed->updateView();
  if (m_parameters) m_parameters->updateView();
}

void CCBSceneDiceRaiseCard::changedValue() { updateView(); }

void CCBSceneDiceRaiseCard::pressedReset() {
  m_totals.allocated = 0;
  updateView();
}

void CCBSceneDiceRaiseCard::pressedDecision() {
  if (!m_parameters) return;
  CCBPartsPopupMaster* popup =
      PopupUtil::doubleButtonTitlePopup("決定", "キャンセル", "", PopupUtil::kLargeHeaderPopup, "確認", this);
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (!popup || !scene) return;
  // The popup compares the stored card with the one the parameter block returns for the current
  // allocation; m_card itself stays unchanged until an answer has been read.
  const IUserRaiseCard before = m_card;
  const IUserRaiseCard after = m_parameters->getUserRaiseCard();
  if (CCBPartsDiceContainerRaiseConfirm* content = CCBPartsDiceContainerRaiseConfirm::createFromCCB()) {
    content->createContainer(&before, &after, &m_record);
    popup->setContainer(content);
  }
  // The tag is what pressedPopupPositiveButton() checks, so it must be set for the confirmation to
  // send anything.
  scene->addChild(popup, 0, kConfirmPopupTag);
}

void CCBSceneDiceRaiseCard::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  // Other popups may report to the same delegate, so only the confirmation's tag leads to a
  // request. The request is taken from the parameter block at the moment of the press.
  if (!popup || popup->getTag() != kConfirmPopupTag || !m_parameters) return;
  m_work->ApiRequestDicegameRaiseCardEnhance(m_parameters->getEnhanceRequest());
}

void CCBSceneDiceRaiseCard::scrollViewDidScroll(CCScrollView* view) {
  if (!view || !m_beltFixed) return;
  // At the minimum offset the list is at its top, and scrolling down raises the offset. With a
  // view of 400, content of 1000, and banner and header of 80 and 120, the minimum is -600 and the
  // limit -400: at -400 the list's belt touches the top edge, and above that the pinned belt
  // replaces it.
  const float limit = view->minContainerOffset().y + heightOf(m_cardHeader.get()) + heightOf(m_help.get());
  const bool pinned = view->getContentOffset().y > limit;
  m_beltFixed->setVisible(pinned);
  if (m_belt) m_belt->setVisible(!pinned);
}

void CCBSceneDiceRaiseCard::getDicegameRaiseCardTopApiCallback(Work::ApiDicegameRaiseCardTop /*answer*/) {
  if (readRecord()) build();
}

void CCBSceneDiceRaiseCard::getDicegameRaiseCardEnhanceApiCallback(Work::ApiDicegameRaiseCardEnhance /*answer*/) {
  // The delegate is taken off while the parts are swapped, so no scroll callback works with
  // half-replaced parts; build() sets it again at its end.
  if (m_scrollView) m_scrollView->setDelegate(nullptr);
  if (readRecord()) build();
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", kEnhancedText, PopupUtil::kSmallPopup, nullptr);
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (popup && scene) scene->addChild(popup, 0, kEnhancedPopupTag);
}

void CCBSceneDiceRaiseCard::backButtonClicked(CCObject* /*sender*/) { Zorvik::CCB::ContentView::changeToPreviousScene(); }
