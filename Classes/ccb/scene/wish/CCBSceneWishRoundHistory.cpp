// @file The circle's round history (scene 15006).
#include "Classes/ccb/scene/wish/CCBSceneWishRoundHistory.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/parts/wish/CCBPartsWishRoundHistory.h"
#include "Classes/ccb/parts/wish/CCBPartsWishRoundMemberCell.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/ccb/parts/wish/WishRoundHistoryRows.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Builds a page from data the game already holds and asks the server just for the member list. The
// layout reader binds the header and the scroll view first; onEnter then hooks up the delegates
// and, on the first entry, lets layOut size the view and fill it. After that the scene waits for
// taps: pressedHistoryButton either sends the member request, whose answer opens the popup in
// callbackApiRoundMember, or leaves for the board.
const char* const kSource = "Classes/ccb/scene/wish/CCBSceneWishRoundHistory";

}  // namespace

// The header is released only if it still reports to this scene, so a delegate set by someone else
// since then survives. The raw m_history is still usable here, because m_scrollView, which holds
// it, is destroyed after this body.
CCBSceneWishRoundHistory::~CCBSceneWishRoundHistory() {
  if (m_innerHeader && m_innerHeader->getDelegate() == this) m_innerHeader->setDelegate(nullptr);
  if (m_history) m_history->setDelegate(nullptr);
  // Needs no null test, since m_work is created with the object and never replaced. Without this
  // call a late answer would reach a destroyed scene.
  m_work->setDelegate(nullptr);
}

CCBSceneWishRoundHistory* CCBSceneWishRoundHistory::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneWishRoundHistory>(parent, reader);
}

void CCBSceneWishRoundHistory::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  // The reader can only build a node whose class name has a loader, and the node bound to
  // ccbScrollView_ depends on this one.
  library->registerCCNodeLoader("CCBPartsScrollTemplateView", CCBPartsScrollTemplateViewBuilderLoader::loader());
}

bool CCBSceneWishRoundHistory::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(m_innerHeader, node, kSource);
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  return false;
}

void CCBSceneWishRoundHistory::onEnter() {
  CCLayer::onEnter();
  m_work->setDelegate(this);
  if (m_innerHeader) {
    m_innerHeader->setHeaderTitle(kTitle);
    m_innerHeader->setHiddenBackButton(false);
    m_innerHeader->setDelegate(this);
  }
  // The lines above run on every entry, the layout just once. A second run would shift the header
  // again, make the view taller again and push a second history.
  if (m_laidOut) return;
  m_laidOut = true;
  layOut();
}

void CCBSceneWishRoundHistory::layOut() {
  if (ScreenConst::isTallScreen()) {
    const float shift = ScreenConst::kTallScreenShift;
    if (m_innerHeader) m_innerHeader->setPositionY(m_innerHeader->getPositionY() + shift);
    if (m_scrollView) {
      // Moving down by the shift while growing by twice the shift lifts the top edge by one shift,
      // in step with the header. With a shift of 40, a view at y 100 and height 300 goes to y 60
      // and height 380, so its top moves from 400 to 440.
      m_scrollView->setPositionY(m_scrollView->getPositionY() - shift);
      const CCSize view = m_scrollView->getViewSize();
      m_scrollView->setViewSize(CCSize(view.width, view.height + 2 * shift));
    }
  }
  if (!m_scrollView) return;
  m_scrollView->setDirection(kCCScrollViewDirectionVertical);
  m_history = CCBPartsWishRoundHistory::createFromCCB();
  // m_laidOut is already true here, so a failed load leaves the list empty and is not tried again
  // on a later entry.
  if (!m_history) return;
  Data::WishGameData wish;
  Data::GameDataManager::sharedManager()->getWishGameData(&wish);
  m_history->setData(wish.roundResultHistory);
  m_history->setDelegate(this);
  const float height = m_history->getContentSize().height;
  // Has to come after the tall-screen change, because it compares the enlarged view. Content of
  // 380 in a view of 380 or more fits whole, so dragging is switched off.
  if (m_scrollView->getViewSize().height >= height) m_scrollView->setTouchEnabled(false);
  m_scrollView->pushChild(m_history, height);
  m_scrollView->updateView();
}

void CCBSceneWishRoundHistory::backButtonClicked(CCObject* /*sender*/) {
  SceneManager::getInstance()->changeScene(kSceneIdWishTop, false);
}

void CCBSceneWishRoundHistory::pressedHistoryButton(int button) {
  if (button == CCBPartsWishRoundHistory::kButtonMember) {
    // Only sends the request. The popup appears when callbackApiRoundMember gets the answer.
    m_work->ApiRequestRoundMember(Work::WishWork::getWishEventId());
    return;
  }
  if (button == CCBPartsWishRoundHistory::kButtonBbs) SceneManager::getInstance()->changeScene(kSceneIdGuildBbs, false);
}

void CCBSceneWishRoundHistory::callbackApiRoundMember(Work::ApiRoundMemberParam param) {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonTitlePopup("閉じる", kMemberTitle, "",
                                                                 PopupUtil::kLargeHeaderPopup, nullptr);
  if (!popup) return;
  const std::vector<Work::RoundMemberHistory>& members = param.roundMemberHistoryList;
  const float height = WishRoundHistoryRows::memberListHeight(members.size());
  CCNode* list = CCNode::create();
  list->setContentSize(CCSize(kMemberListWidth, height));
  float y = height;
  // y grows upwards in cocos2d, so the first member is placed at the top and each further one a
  // cell lower. With a height of 300 and cells of 100 the cells sit at 200, 100 and 0. An empty
  // list still opens the popup, just without cells.
  for (const Work::RoundMemberHistory& member : members) {
    y -= WishRoundHistoryRows::kMemberCellHeight;
    CCBPartsWishRoundMemberCell* cell = CCBPartsWishRoundMemberCell::createFromCCB();
    // y has already moved down, so a cell that fails to load leaves a gap and the others keep
    // their places.
    if (!cell) continue;
    cell->setData(&member);
    cell->setPosition(CCPoint(0.0f, y));
    list->addChild(cell);
  }
  popup->setContainer(list);
  WishPartsSupport::addToRunningScene(popup, kTagMemberPopup);
}
