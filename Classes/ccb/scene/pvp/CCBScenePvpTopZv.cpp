// @file The PvP top (scene 6000).
#include "Classes/ccb/scene/pvp/CCBScenePvpTopZv.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpGameDataRules.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/pvp/PvpTopPopups.h"
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpTopContainer.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

const char* const kSource = "Classes/ccb/scene/pvp/CCBScenePvpTopZv";
constexpr int kPromotionBattleType = 2;

// A fresh copy on each call, so callers see the record as it is at that moment, not as it was when
// the scene was entered.
Data::PvpGameData storedRecord() {
  Data::PvpGameData record;
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  return record;
}

}  // namespace

CCBScenePvpTopZv* CCBScenePvpTopZv::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBScenePvpTopZv>(parent, reader);
}

// Defaulted here rather than in the header, because the unique_ptr members need the complete
// ItemWork and PvpWork types included above.
CCBScenePvpTopZv::CCBScenePvpTopZv() = default;

CCBScenePvpTopZv::~CCBScenePvpTopZv() {
  // Detaches the scene from what may still call it: the matching work and the page. Both are
  // checked, since the work is missing if init() failed and the page if the layout did not supply
  // one.
  if (m_pvpWork) m_pvpWork->setDelegate(nullptr);
  if (CCBPartsPvpTopContainer* container = getContainer()) container->setDelegate(nullptr);
}

bool CCBScenePvpTopZv::init() {
  // If the base fails, both work objects stay null and the scene must not be entered: onEnter uses
  // m_itemWork without a check.
  if (!CCBSceneLayoutOnly::init()) return false;
  m_itemWork = std::make_unique<Work::ItemWork>();
  m_pvpWork = std::make_unique<Work::PvpWork>();
  // The matching work keeps its delegate from here on, whereas the item work is given the scene
  // with each request.
  m_pvpWork->setDelegate(this);
  return true;
}

void CCBScenePvpTopZv::onLoadCCB(CCNode* parent, CCBReader* reader) {
  CCBSceneLayoutOnly::onLoadCCB(parent, reader);
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The reader finds custom classes by name in this library, so each name used in the layout needs
  // its loader registered.
  library->registerCCNodeLoader(CCBPartsPvpTopContainer::kLayout, CCBPartsPvpTopContainerBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsScrollTemplateView", CCBPartsScrollTemplateViewBuilderLoader::loader());
}

bool CCBScenePvpTopZv::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  if (isMemberName(name, "ccbNodeRankDown_")) return bindMember(m_rankDown, node, kSource);
  return CCBSceneLayoutOnly::onAssignCCBMemberVariable(target, name, node);
}

// Finds the page each time instead of storing it. The scroll view's content may be the page itself
// or hold it as a direct child; deeper levels are not searched and the first match wins. Returns
// null without a scroll view or a match, so callers have to check.
CCBPartsPvpTopContainer* CCBScenePvpTopZv::getContainer() const {
  if (!m_scrollView) return nullptr;
  CCNode* content = m_scrollView->getContainer();
  if (auto* container = dynamic_cast<CCBPartsPvpTopContainer*>(content)) return container;
  CCArray* children = content ? content->getChildren() : nullptr;
  for (unsigned i = 0; children && i < children->count(); ++i) {
    if (auto* container = dynamic_cast<CCBPartsPvpTopContainer*>(children->objectAtIndex(i))) return container;
  }
  return nullptr;
}

void CCBScenePvpTopZv::onEnter() {
  CCBSceneLayoutOnly::onEnter();
  const bool tall = ScreenConst::isTallScreen();
  if (CCBPartsPvpTopContainer* container = getContainer()) container->setDelegate(this);
  // The tall-screen changes are relative and must be applied once, while the scroll offset, title
  // and item list below are set on every entry.
  if (!m_laidOut) {
    m_laidOut = true;
    if (m_scrollView && tall) {
      const CCSize view = m_scrollView->getViewSize();
      m_scrollView->setViewSize(CCSize(view.width, view.height + kTallGrowth));
      // Growth is 64 and the move is half of it. For a view placed by its bottom edge, height 400
      // at y 50 becomes 464 at y 18, so it gains 32 at each end.
      m_scrollView->setPositionY(m_scrollView->getPositionY() - kTallGrowth / 2);
    }
    if (CCBPartsInnerHeader* header = getInnerHeader()) {
      if (tall) header->setPositionY(header->getPositionY() + ScreenConst::kTallScreenShift);
    }
  }
  // In a CCScrollView the minimum offset shows the top of the content: view height minus content
  // height, for example 464 - 900 = -436. It depends on the view size, so it comes after the
  // resize.
  if (m_scrollView) m_scrollView->setContentOffset(m_scrollView->minContainerOffset(), false);
  if (CCBPartsInnerHeader* header = getInnerHeader()) {
    header->setHeaderTitle(kTitle);
    header->setHiddenBackButton(true);
  }
  m_itemWork->initializeCategory(Work::ItemWork::kBattlePointItemCategory, true);
}

void CCBScenePvpTopZv::onEnterTransitionDidFinish() {
  CCBSceneLayoutOnly::onEnterTransitionDidFinish();
  // Waits for the end of the transition so the presentations do not start while the scene is still
  // moving in. The rank-down is started first, then the reward popup.
  PvpTopPopups::showRankDown(storedRecord().topData.pvpUser, m_rankDown.get());
  showRewardPopupView();
}

void CCBScenePvpTopZv::showRewardPopupView() {
  PvpTopPopups::showRewardPopup(storedRecord().topData.pvpRewardList, this, kRewardPopupTag);
}

// With at least one battle point it asks for opponents, and the answer arrives in
// getPvpTargetMatchingApiCallback. With 0 it offers a popup instead; the two tags let the positive
// button tell the shop offer from the item choice.
void CCBScenePvpTopZv::onBattleStartCallback() {
  if (Work::MyUserWork().getNowPvpPoint() > 0) {
    SceneManager::getInstance()->showLoadingIndicator(true, false);
    m_pvpWork->ApiRequestPvpMatchingTarget();
    return;
  }
  PvpTopPopups::showBpItemPopup(this, this, kShopPopupTag, kItemPopupTag);
}

// Only remembers the choice; nothing is sent until the item popup's positive button is pressed.
void CCBScenePvpTopZv::selectUseItemId(int itemId, int count) {
  m_selectedItemId = itemId;
  m_selectedCount = count;
}

// "使用する" with no item chosen sends nothing (no use of item 0); the popup closes as its
// positive button always does.
void CCBScenePvpTopZv::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  if (popup->getTag() == kShopPopupTag) {
    Data::GameDataManager::sharedManager()->setShopGameDataWithId(kShopType);
    SceneManager::getInstance()->changeScene(kShopScene, false);
    return;
  }
  // The id is tested while still signed, so a negative value cannot turn into a large unsigned id
  // in the casts below.
  if (popup->getTag() != kItemPopupTag || m_selectedItemId <= 0) return;
  m_itemWork->setUsedItemId(static_cast<unsigned>(m_selectedItemId), static_cast<unsigned>(m_selectedCount));
  m_itemWork->ApiRequest(this);
}

void CCBScenePvpTopZv::endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType) {
  // Resumes the battle start once the used-item message has closed. If the item brought points,
  // this goes on to matching; if there are still 0, the popup is offered again.
  if (popup && popup->getTag() == kUsedPopupTag) onBattleStartCallback();
}

void CCBScenePvpTopZv::getPvpTargetMatchingApiCallback(Work::ApiPvpTargetsMatchingParam param) {
  // The argument is evaluated first, so the answer is already stored when the scene changes; the
  // storing call also returns which scene comes next.
  SceneManager::getInstance()->changeSceneNoIntercept(Work::PvpGameDataRules::storeMatchingAnswer(param), false);
}

// Runs after an item was used. The item list is refreshed and the points are read once, then given
// to both the page and the header, which show them separately. The message opened at the end
// carries kUsedPopupTag, and its closing continues the battle start.
void CCBScenePvpTopZv::ApiConnectResponse() {
  m_itemWork->initializeCategory(Work::ItemWork::kBattlePointItemCategory, true);
  const int points = Work::MyUserWork().getNowPvpPoint();
  if (CCBPartsPvpTopContainer* container = getContainer()) container->updatePvpPoint(points);
  if (Zorvik::CCB::Parts::CCBScenePartsHeader* header = getHeader()) header->setPvpPoint(static_cast<unsigned>(points));
  SceneManager::getInstance()->hideLoadingIndicator();
  // Clears the choice so the next item popup cannot use the same item again without a new
  // selection.
  m_selectedItemId = 0;
  m_selectedCount = 0;
  PvpTopPopups::showMessage("使用しました", this, kUsedPopupTag);
}

void CCBScenePvpTopZv::ApiConnectResponseWithError(CCDictionary* answer) {
  SceneManager::getInstance()->hideLoadingIndicator();
  PvpTopPopups::showErrorAnswer(answer);
}

void CCBScenePvpTopZv::ApiConnectFailed() {
  SceneManager::getInstance()->hideLoadingIndicator();
  // No delegate and tag -1: closing this message does not call back into the scene, so a failed
  // connection does not restart the battle by itself.
  PvpTopPopups::showMessage("通信エラーです。", nullptr, -1);
}
