// @file The season PvP top (scene 6050).
#include "Classes/ccb/scene/pvpSeason/CCBScenePvpSeasonTop.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpSeasonWork.h"
#include "Classes/Work/PvpWork/PvpUtil.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsPagerTutorial.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/container/CCBPartsContainerTwoSlotSelectItem.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpSeasonRankBG.h"
#include "Classes/ccb/parts/pvp/PvpTopPopups.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonSelectTargerUser.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopView.h"
#include "Classes/ccb/parts/pvpSeason/ranking/CCBPartsPvpSeasonRankingList.h"
#include "Classes/ccb/parts/pvpSeason/reward/CCBPartsPvpSeasonRewardList.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/core/Util.h"
#include "data/master/common/MConfigKey.h"
#include "data/work/CommonDataWork.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Drives one scene that swaps several views in place: the top page, the ranking, the rewards, the
// opponent list and the battle preparation. The entry decision picks the first view, and later
// button callbacks either load a child part directly or send a request whose answer stores data in
// the shared PvP record and then loads the part. m_viewState names the current view, steers the
// back button and is saved on exit for the next entry. Using a battle point item is a side path
// that ends by trying the battle start again.
const char* const kSource = "Classes/ccb/scene/pvpSeason/CCBScenePvpSeasonTop";

Data::GameDataManager* gameData() { return Data::GameDataManager::sharedManager(); }

// Answers a local copy. Methods that change it have to pass it to setPvpGameData(), or the change
// is lost.
Data::PvpGameData storedRecord() {
  Data::PvpGameData record;
  gameData()->getPvpGameData(&record);
  return record;
}

// Parts added here belong to the running scene, not to this node, so they have to be found again
// through their tag.
void addToRunningScene(CCNode* node, int tag) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (scene && node) scene->addChild(node, 0, tag);
}

// Every request shows the indicator first; the matching answer callback has to hide it again.
void showIndicator() { SceneManager::getInstance()->showLoadingIndicator(true, false); }

}  // namespace

CCBScenePvpSeasonTop* CCBScenePvpSeasonTop::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBScenePvpSeasonTop>(parent, reader);
}

CCBScenePvpSeasonTop::CCBScenePvpSeasonTop() = default;

// This scene is the delegate of these objects, so it detaches itself before it goes and none of
// them can call a destroyed object. The work pointers are still null if init() did not get past
// the base class.
CCBScenePvpSeasonTop::~CCBScenePvpSeasonTop() {
  if (m_pvpWork) m_pvpWork->setDelegate(nullptr);
  if (m_seasonWork) m_seasonWork->setDelegate(nullptr);
  if (CCBPartsPvpSeasonTopView* page = getPage()) page->setDelegate(nullptr);
  if (CCBPartsPvpSeasonSelectTargerUser* list = getTargetList()) list->setDelegate(nullptr);
}

bool CCBScenePvpSeasonTop::init() {
  // onEnter() uses the three work objects without a null test, so it relies on init() having
  // succeeded.
  if (!CCBSceneLayoutOnly::init()) return false;
  m_itemWork = std::make_unique<Work::ItemWork>();
  m_pvpWork = std::make_unique<Work::PvpWork>();
  m_seasonWork = std::make_unique<Work::PvpSeasonWork>();
  return true;
}

void CCBScenePvpSeasonTop::onLoadCCB(CCNode* parent, CCBReader* reader) {
  CCBSceneLayoutOnly::onLoadCCB(parent, reader);
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // Both custom classes must be known to the library before the reader builds the nodes that use
  // them.
  library->registerCCNodeLoader(CCBPartsPvpSeasonTopView::kLayout, CCBPartsPvpSeasonTopViewBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsScrollTemplateView", CCBPartsScrollTemplateViewBuilderLoader::loader());
}

bool CCBScenePvpSeasonTop::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  if (isMemberName(name, "ccbNodeRankDown_")) return bindMember(m_rankDown, node, kSource);
  if (isMemberName(name, "ccbNodeContainer_")) return bindMember(m_container, node, kSource);
  if (isMemberName(name, "ccbNodeBG_")) return bindMember(m_background, node, kSource);
  return CCBSceneLayoutOnly::onAssignCCBMemberVariable(target, name, node);
}

// The page can be the scroll view's container itself or one of its direct children, so both are
// tried. Callers must expect null, for instance before the scroll view is bound.
CCBPartsPvpSeasonTopView* CCBScenePvpSeasonTop::getPage() const {
  if (!m_scrollView) return nullptr;
  CCNode* content = m_scrollView->getContainer();
  if (auto* page = dynamic_cast<CCBPartsPvpSeasonTopView*>(content)) return page;
  CCArray* children = content ? content->getChildren() : nullptr;
  for (unsigned i = 0; children && i < children->count(); ++i) {
    if (auto* page = dynamic_cast<CCBPartsPvpSeasonTopView*>(children->objectAtIndex(i))) return page;
  }
  return nullptr;
}

// The list is looked up by tag each time instead of being kept in a field, so the answer turns
// null by itself once the container is emptied.
CCBPartsPvpSeasonSelectTargerUser* CCBScenePvpSeasonTop::getTargetList() const {
  if (!m_container) return nullptr;
  return dynamic_cast<CCBPartsPvpSeasonSelectTargerUser*>(m_container->getChildByTag(kTargetListTag));
}

// Two flags split the work. m_laidOut guards the size changes and m_entered guards the background,
// the music and the first view, while the scroll position, header, items and delegates are set on
// every entry.
void CCBScenePvpSeasonTop::onEnter() {
  CCBSceneLayoutOnly::onEnter();
  // The tall screen changes are added to the current height and position, so running them a second
  // time would enlarge the view and move the header again.
  if (!m_laidOut) {
    m_laidOut = true;
    const bool tall = ScreenConst::isTallScreen();
    if (m_scrollView && tall) {
      const CCSize view = m_scrollView->getViewSize();
      m_scrollView->setViewSize(CCSize(view.width, view.height + kTallGrowth));
    }
    if (CCBPartsInnerHeader* header = getInnerHeader()) {
      if (tall) header->setPositionY(header->getPositionY() + ScreenConst::kTallScreenShift);
    }
  }
  // The minimum offset depends on the view's size, so it is read after the growth above. It brings
  // the top of the content into view.
  if (m_scrollView) m_scrollView->setContentOffset(m_scrollView->minContainerOffset(), false);
  if (CCBPartsPvpSeasonTopView* page = getPage()) page->setDelegate(this);
  setHeader(kPageTitle, false);
  m_itemWork->initializeCategory(Work::ItemWork::kBattlePointItemCategory, true);
  m_pvpWork->setDelegate(this);
  m_seasonWork->setDelegate(this);
  if (m_entered) return;
  m_entered = true;

  const Data::PvpGameData record = storedRecord();
  // The picture is chosen from the season rank in the stored record. If the part cannot be loaded
  // or has another type, the scene goes on without it and setBlur() does nothing.
  if (m_background && !m_rankBG) {
    m_rankBG.reset(dynamic_cast<CCBPartsPvpSeasonRankBG*>(
        Util::loadCustomParts(CCBPartsPvpSeasonRankBG::kLayout, CCBPartsPvpSeasonRankBGBuilderLoader::loader())));
    if (m_rankBG) {
      m_rankBG->setBackground(PvpUtil::getPvpBackgroundNumberFromRank(record.topData.seasonPvpInfo.seasonPvpRank));
      m_background->addChild(m_rankBG.get());
    }
  }
  // The music number comes from the background, so the background has to exist by now; without
  // one, 0 is passed. An empty name leaves the current music alone.
  const std::string music =
      PvpSeasonTopEntry::musicFor(Work::PvpSeasonWork::getPvpSeasonPhase(), m_rankBG ? m_rankBG->getMusicNumber() : 0);
  if (!music.empty()) SoundManager::sharedSoundManager()->playBgm(music.c_str(), true);
  if (CCBPartsPvpSeasonTopView* page = getPage()) page->updatePvpPoint(Work::MyUserWork().getNowPvpPoint());
  // This comes last because it may blur the background and send a request, which need the
  // background part and the delegates set above.
  enterFirstContent();
}

// The choice rests on three inputs: the scene left before, the view saved by onExit() and the
// record's resume flag. The page is already in place from the layout, so that case returns early;
// the others hide it first.
void CCBScenePvpSeasonTop::enterFirstContent() {
  Data::PvpGameData record = storedRecord();
  const PvpSeasonTopEntry::Entry entry = PvpSeasonTopEntry::firstContent(
      SceneManager::getInstance()->getPreviousSceneId(), gameData()->m_pvpSeasonTopLastView, record.seasonTopResumeFlg);
  // Writing the cleared flag back makes the resume count once; otherwise the next entry would
  // resume again.
  if (entry.consumesResume) {
    record.seasonTopResumeFlg = false;
    gameData()->setPvpGameData(&record);
  }
  if (PvpSeasonTopEntry::resetsRankingTab(entry.content)) {
    gameData()->m_pvpSeasonRankingTab = PvpSeasonTopEntry::kRankingTabReset;
  }
  if (entry.content == PvpSeasonTopEntry::kFirstPage) return;
  // returnChildView() undoes both of these steps, so a change here needs its counterpart there.
  if (m_scrollView) m_scrollView->setVisible(false);
  if (CCBPartsPvpSeasonTopView* page = getPage()) page->partsAnim(false);
  switch (entry.content) {
    case PvpSeasonTopEntry::kFirstRanking:
      sendRanking();
      break;
    case PvpSeasonTopEntry::kFirstStoredTargets:
      // This case opens the list from the matching data already in the record. No request is sent,
      // so the blur that sendMatching() would apply is set by hand.
      setBlur(true);
      openTargetList();
      break;
    case PvpSeasonTopEntry::kFirstMatching:
      sendMatching();
      break;
    default:
      break;
  }
}

// At most one of the reward popup and the tutorial appears. When rewards are shown the method
// returns before the first-visit key is touched, so the tutorial stays due for a later entry.
void CCBScenePvpSeasonTop::onEnterTransitionDidFinish() {
  CCBSceneLayoutOnly::onEnterTransitionDidFinish();
  const Data::PvpGameData record = storedRecord();
  PvpTopPopups::showRankDown(record.topData.pvpUser, m_rankDown.get());
  if (PvpTopPopups::showRewardPopup(record.topData.pvpRewardList, this, kRewardPopupTag)) return;
  if (CCUserDefault::sharedUserDefault()->getBoolForKey(kFirstVisitKey, false)) return;
  showTutorial();
}

void CCBScenePvpSeasonTop::onExit() {
  // enterFirstContent() reads this value when the scene is entered again.
  gameData()->m_pvpSeasonTopLastView = m_viewState;
  CCBSceneLayoutOnly::onExit();
}

// The first-visit key is written only after the pager has been created, so a failed creation
// leaves the tutorial due next time.
void CCBScenePvpSeasonTop::showTutorial() {
  CCBPartsPagerTutorial* pager = CCBPartsPagerTutorial::createFromCCB();
  if (!pager) return;
  std::vector<std::string> images;
  const int count = Data::CommonDataWork::getMConfigValueInt(Data::MConfigKey::SEASON_PVP_TUTORIAL_COUNT);
  // Image numbers start at 1 and include the count: a count of 3 formats 1, 2 and 3, and a count
  // of 0 gives an empty list.
  for (int i = 1; i <= count; ++i) {
    char name[64] {};
    std::snprintf(name, sizeof name, kTutorialImageFormat, i);
    images.emplace_back(name);
  }
  pager->setImageNameList(std::move(images));
  pager->setPositionY(kTutorialY);
  pager->delegate = this;
  addToRunningScene(pager, kTutorialTag);
  CCUserDefault::sharedUserDefault()->setBoolForKey(kFirstVisitKey, true);
}

// The pager hangs on the running scene, so it is removed from there by the tag showTutorial() gave
// it.
void CCBScenePvpSeasonTop::closeBtnClickCallback() {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (scene) scene->removeChildByTag(kTutorialTag, true);
}

void CCBScenePvpSeasonTop::setHeader(const char* title, bool backShown) {
  CCBPartsInnerHeader* header = getInnerHeader();
  if (!header) return;
  header->setHeaderTitle(title);
  // The header takes a hidden flag while this method takes a shown flag, hence the negation.
  header->setHiddenBackButton(!backShown);
  header->setDelegate(this);
}

void CCBScenePvpSeasonTop::setBlur(bool on) {
  if (m_rankBG) m_rankBG->setBlur(on);
}

// The back button follows from the state: hidden on the page, shown in every other view. Setting
// both here keeps them in step.
void CCBScenePvpSeasonTop::enterView(int viewState, const char* title) {
  m_viewState = viewState;
  setHeader(title, viewState != PvpSeasonTopEntry::kViewPage);
  CCLog("CCBScenePvpSeasonTop: the season top shows view %d, \"%s\"", viewState, title);
}

// The state and header change even if the part could not be loaded, so the back button is there to
// return to the page.
void CCBScenePvpSeasonTop::showChild(CCNode* child, int viewState, const char* title, int tag) {
  if (child && m_container) m_container->addChild(child, 0, tag);
  enterView(viewState, title);
}

// The argument means the reverse of the method's name: true turns touch on, false turns it off.
void CCBScenePvpSeasonTop::scrollViewLocked(bool unlocked) {
  if (m_scrollView) m_scrollView->setTouchEnabled(unlocked);
}

void CCBScenePvpSeasonTop::rankingClickCallback() { sendRanking(); }

// The view does not change yet. getPvpSeasonRankingApiCallback() opens the ranking when the answer
// arrives; until then the blur and the indicator are what the player sees.
void CCBScenePvpSeasonTop::sendRanking() {
  showIndicator();
  m_seasonWork->ApiRequestPvpSeasonRanking();
  setBlur(true);
}

void CCBScenePvpSeasonTop::getPvpSeasonRankingApiCallback(const Work::ApiPvpSeasonRankingParam& param) {
  SceneManager::getInstance()->hideLoadingIndicator();
  // The whole record is read, three lists are replaced and it is written back, which keeps the
  // other data. This is done before the ranking part is loaded, so the record is already current
  // while the part is built.
  Data::PvpGameData record = storedRecord();
  record.seasonRankingData.seasonPvpTopRankingUserList = param.seasonPvpTopRankingUserList;
  record.seasonRankingData.seasonPvpNearRankingUserList = param.seasonPvpNearRankingUserList;
  record.seasonRankingData.seasonPvpGuildRankingUserList = param.seasonPvpGuildRankingUserList;
  gameData()->setPvpGameData(&record);
  showChild(Util::loadCustomParts(CCBPartsPvpSeasonRankingList::kLayout,
                                  CCBPartsPvpSeasonRankingListBuilderLoader::loader()),
            PvpSeasonTopEntry::kViewRanking, kRankingTitle);
}

void CCBScenePvpSeasonTop::rewardClickCallback() {
  setBlur(true);
  showChild(Util::loadCustomParts(CCBPartsPvpSeasonRewardList::kLayout,
                                  CCBPartsPvpSeasonRewardListBuilderLoader::loader()),
            PvpSeasonTopEntry::kViewReward, kRewardTitle);
}

// One point is enough to ask for opponents; at 0 the item popup opens instead.
// endRemovePopupAnimation() calls this again after an item was used, so the points are read afresh
// each time.
void CCBScenePvpSeasonTop::onBattleStartCallback() {
  if (Work::MyUserWork().getNowPvpPoint() > 0) {
    if (CCBPartsPvpSeasonTopView* page = getPage()) page->partsAnim(false);
    sendMatching();
    return;
  }
  PvpTopPopups::showBpItemPopup(this, this, kShopPopupTag, kItemPopupTag);
}

void CCBScenePvpSeasonTop::sendMatching() {
  showIndicator();
  m_pvpWork->ApiRequestPvpMatchingTarget();
  setBlur(true);
}

// The answer goes into the record and openTargetList() follows, so a fresh matching and a resumed
// one share the same path from there.
void CCBScenePvpSeasonTop::getPvpTargetMatchingApiCallback(Work::ApiPvpTargetsMatchingParam param) {
  SceneManager::getInstance()->hideLoadingIndicator();
  Data::PvpGameData record = storedRecord();
  record.matchingData.pvpBattleType = param.pvpBattleType;
  record.matchingData.matchingPvpTargetUserList = param.matchingPvpTargetUserList;
  record.matchingData.ratingCount = param.ratingCount;
  record.matchingData.rank = param.rank;
  gameData()->setPvpGameData(&record);
  openTargetList();
}

void CCBScenePvpSeasonTop::openTargetList() {
  auto* list = dynamic_cast<CCBPartsPvpSeasonSelectTargerUser*>(Util::loadCustomParts(
      CCBPartsPvpSeasonSelectTargerUser::kLayout, CCBPartsPvpSeasonSelectTargerUserBuilderLoader::loader()));
  if (list) list->setDelegate(this);
  // The tag is what getTargetList() searches for; without it the back button could not reach the
  // list and the destructor could not detach from it.
  showChild(list, PvpSeasonTopEntry::kViewTargets, kTargetsTitle, kTargetListTag);
}

// No child is added to the container here. The state change alone makes the back button call the
// list's returnSelectTarget() instead of closing the list.
void CCBScenePvpSeasonTop::loadBattlePrepareNodeCallback() { enterView(PvpSeasonTopEntry::kViewPrepare, kPrepareTitle); }

void CCBScenePvpSeasonTop::clearBattlePrepareNodeCallback() {
  enterView(PvpSeasonTopEntry::kViewTargets, kTargetsTitle);
  // endPrepareAnim() removes the blur for the preparation, so going back to the opponents has to
  // restore it.
  setBlur(true);
}

void CCBScenePvpSeasonTop::endPrepareAnim() { setBlur(false); }

// Back has two levels: from the preparation it returns to the opponent list, and from any other
// view it closes the child and returns to the page after a short delay. It is ignored while the
// page is still sliding.
void CCBScenePvpSeasonTop::backButtonClicked(CCObject* /*sender*/) {
  if (m_viewState == PvpSeasonTopEntry::kViewPrepare) {
    if (CCBPartsPvpSeasonSelectTargerUser* list = getTargetList()) list->returnSelectTarget();
    return;
  }
  CCBPartsPvpSeasonTopView* page = getPage();
  if (page && page->isSliding()) return;
  runAction(CCSequence::createWithTwoActions(
      CCDelayTime::create(kReturnDelay),
      CCCallFunc::create(this, callfunc_selector(&CCBScenePvpSeasonTop::returnChildView))));
}

void CCBScenePvpSeasonTop::returnChildView() {
  if (m_scrollView) m_scrollView->setVisible(true);
  if (CCBPartsPvpSeasonTopView* page = getPage()) page->partsAnim(true);
  enterView(PvpSeasonTopEntry::kViewPage, kPageTitle);
  // Cleanup also stops the actions and timers of the removed parts. An opponent list is found by
  // getTargetList() up to this point and no longer after it.
  if (m_container) m_container->removeAllChildrenWithCleanup(true);
  setBlur(false);
}

// The choice is only remembered here; it is sent when the popup's positive button is pressed, so
// the last choice counts.
void CCBScenePvpSeasonTop::selectUseItemId(int itemId, int count) {
  m_selectedItemId = itemId;
  m_selectedCount = count;
}

// "使用する" with no item chosen sends nothing; the popup closes as its positive button always does.
void CCBScenePvpSeasonTop::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  // Two popups report to this method, and the tag tells them apart. The shop type is stored before
  // the scene change so that it is in place when the shop opens.
  if (popup->getTag() == kShopPopupTag) {
    gameData()->setShopGameDataWithId(kShopType);
    SceneManager::getInstance()->changeScene(kShopScene, false);
    return;
  }
  if (popup->getTag() != kItemPopupTag || m_selectedItemId <= 0) return;
  // The item has to be set before the request goes out. The check above ensures a positive id, so
  // its cast to unsigned keeps the value.
  m_itemWork->setUsedItemId(static_cast<unsigned>(m_selectedItemId), static_cast<unsigned>(m_selectedCount));
  showIndicator();
  m_itemWork->ApiRequest(this);
}

// The selection lives in the popup's content and in this scene, and both are reset. With the id at
// 0, a following positive press sends nothing.
void CCBScenePvpSeasonTop::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (!popup || popup->getTag() != kItemPopupTag) return;
  if (auto* content = dynamic_cast<CCBPartsContainerTwoSlotSelectItem*>(popup->getContainer())) {
    content->clearSelectedItem();
  }
  m_selectedItemId = 0;
  m_selectedCount = 0;
}

void CCBScenePvpSeasonTop::endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType) {
  // The battle start waits until the confirmation popup has gone, and then checks the points
  // again: with points restored it goes straight to the matching request.
  if (popup && popup->getTag() == kUsedPopupTag) onBattleStartCallback();
}

// The success answer to the item request. Items and points are refreshed on the page and in the
// header before the confirmation appears, and the selection is cleared so the same item cannot be
// sent again by accident.
void CCBScenePvpSeasonTop::ApiConnectResponse() {
  m_itemWork->initializeCategory(Work::ItemWork::kBattlePointItemCategory, true);
  const int points = Work::MyUserWork().getNowPvpPoint();
  if (CCBPartsPvpSeasonTopView* page = getPage()) page->updatePvpPoint(points);
  if (Zorvik::CCB::Parts::CCBScenePartsHeader* header = getHeader()) header->setPvpPoint(static_cast<unsigned>(points));
  SceneManager::getInstance()->hideLoadingIndicator();
  m_selectedItemId = 0;
  m_selectedCount = 0;
  PvpTopPopups::showMessage("使用しました", this, kUsedPopupTag);
}

// The indicator is hidden before the error is shown, so it does not stay on screen. The selected
// item and count are left as they were.
void CCBScenePvpSeasonTop::ApiConnectResponseWithError(CCDictionary* answer) {
  SceneManager::getInstance()->hideLoadingIndicator();
  PvpTopPopups::showErrorAnswer(answer);
}

void CCBScenePvpSeasonTop::ApiConnectFailed() {
  SceneManager::getInstance()->hideLoadingIndicator();
  // With no delegate, closing this message calls nothing in this scene, so it does not start
  // another battle attempt.
  PvpTopPopups::showMessage("通信エラーです。", nullptr, -1);
}
