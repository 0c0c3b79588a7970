// @file Scene 30000: the mini room.
#include "Classes/ccb/scene/miniVoth/CCBSceneVothRoom.h"

#include <cstdio>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GreetingWork.h"
#include "Classes/Work/MiniVothDownloadWork.h"
#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/VothTutorialWork.h"
#include "Classes/ccb/parts/greeting/CCBPartsGreetingGetCoin.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsRoom.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaList.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemMenu.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopItemList.h"
#include "Classes/ccb/parts/miniVoth/VothRoomHooks.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothLikeButton.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothMove.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothOtherRoomFooter.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothRoomFooter.h"
#include "Classes/ccb/parts/miniVoth/VothRoomCameraRules.h"
#include "Classes/ccb/parts/miniVoth/VothRoomViewTable.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsCharaParamUpMoji.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothChara.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaSerif.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothCommunication.h"
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothSelectCommunication.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorControl.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorMenu.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorSellList.h"
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothGreeting.h"
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothMessage.h"
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothOtherUserInfo.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemSetting.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoard.h"
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothRoomEtc.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsSimpleTutorial.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/container/CCBPartsContainerLike.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapFooter.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapHeader.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "Classes/ccb/scene/miniVoth/VothRoomSceneRules.h"
#include "Classes/ccb/scene/miniVoth/VothRoomTutorialSteps.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/popup/PopupUtil.h"
#include "data/master/minivoth/MMinivothCommunication.h"
#include "data/master/minivoth/MMinivothInterior.h"
#include "data/user/IUserMinivothInterior.h"
#include "data/work/MiniVothDataWork.h"
#include "data/work/MiniVothRecords.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/input/CCTouch.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "platform/OSPluginManager.h"
#include "platform/RunningScene.h"

using namespace Zorvik::CCB::Parts;

namespace {

const char* const kSource = "CCBSceneVothRoom";
const char* const kClose = "閉じる";
const char* const kLikeTextImage = "ui_greeting_popup_text_001.png";
constexpr int kLikePopupChildTag = 60;
const CCPoint kLikeTextPosition(160, 270);

using Views = VothRoomViewTable;
using Rules = VothRoomSceneRules;
using Camera = VothRoomCameraRules;
using Steps = VothRoomTutorialSteps;

// Callers hand over the result of a popup factory without testing it; a null node, or having no
// running scene, leaves the screen as it is.
void addToRunningScene(CCNode* node) {
  if (!node) return;
  if (CCScene* scene = RunningScene::scene()) scene->addChild(node);
}

bool isTutorialComplete() { return Work::VothTutorialWork::isVothTutorialComplete(); }
int tutorialProgress() { return Work::VothTutorialWork::getTutorialProgressType(); }

}  // namespace

// The three work objects are made with the scene but have no delegate yet. onEnter attaches the
// greeting work, and the tutorial work in the user's own room; the download work gets its delegate
// just before each request.
CCBSceneVothRoom::CCBSceneVothRoom()
    : m_tutorialWork(std::make_unique<Work::VothTutorialWork>()),
      m_greetingWork(std::make_unique<Work::GreetingWork>()),
      m_downloadWork(std::make_unique<Work::MiniVothDownloadWork>()) {}

// The delegates are detached before the members go, so that a late answer has no half-destroyed
// scene to call back.
CCBSceneVothRoom::~CCBSceneVothRoom() {
  m_tutorialWork->setDelegate(nullptr);
  m_downloadWork->setDelegate(nullptr);
  m_greetingWork->setDelegate(nullptr);
}

CCBSceneVothRoom* CCBSceneVothRoom::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneVothRoom>(parent, reader);
}

// Searches the running scene's tree with an explicit stack instead of recursion. Children are
// pushed in order and popped from the back, so the last child's branch is searched first. A
// missing scene or room is reported through the assert helper and gives null.
CCBSceneVothRoom* CCBSceneVothRoom::getSceneVothRoom() {
  CCScene* scene = RunningScene::scene();
  if (!scene) return engine::assertFailedReturn<CCBSceneVothRoom*>(nullptr, "CCBSceneVothRoomが存在しません。");
  std::vector<CCNode*> pending { scene };
  while (!pending.empty()) {
    CCNode* node = pending.back();
    pending.pop_back();
    if (auto* room = dynamic_cast<CCBSceneVothRoom*>(node)) return room;
    CCArray* children = node->getChildren();
    // A node without children may have a null array, so the array is tested in the loop condition
    // before it is counted.
    for (unsigned i = 0; children && i < children->count(); ++i) pending.push_back(static_cast<CCNode*>(children->objectAtIndex(i)));
  }
  return engine::assertFailedReturn<CCBSceneVothRoom*>(nullptr, "CCBSceneVothRoomが存在しません。");
}

bool CCBSceneVothRoom::init() { return CCLayer::init(); }

// The reader finds a layout's custom classes by these names in its loader library, so a new custom
// part in the layout needs its own line here.
void CCBSceneVothRoom::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsSchoolMapHeader", CCBPartsSchoolMapHeaderBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsSchoolMapFooter", CCBPartsSchoolMapFooterBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsRoom", CCBPartsRoomBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsVothRoomEtc", CCBPartsVothRoomEtcBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsVothRoomMoji", CCBPartsVothRoomMojiBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsScrollTemplateView", CCBPartsScrollTemplateViewBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsVothLikeButton", CCBPartsVothLikeButtonBuilderLoader::loader());
}

bool CCBSceneVothRoom::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names asked of another target are refused. A name that matches nothing below also gives false,
  // which tells the reader that the scene did not take the node.
  if (target != this) return false;
  if (isMemberName(name, "ccbSchoolMapHeader_")) return bindMember(m_header, node, kSource);
  if (isMemberName(name, "ccbSchoolMapFooter_")) return bindMember(m_footer, node, kSource);
  if (isMemberName(name, "ccbScrollView_")) return bindMember(m_scrollView, node, kSource);
  if (isMemberName(name, "ccbPartsRoomEtc_")) return bindMember(m_roomEtc, node, kSource);
  if (isMemberName(name, "ccbPartsRoomMoji_")) return bindMember(m_roomMoji, node, kSource);
  if (isMemberName(name, "ccbNodeTutorial_")) return bindMember(m_tutorialNode, node, kSource);
  if (isMemberName(name, "ccbScrollPickerNode_")) return bindMember(m_scrollPickerNode, node, kSource);
  if (isMemberName(name, "ccbPartsLikeButton_")) return bindMember(m_likeButton, node, kSource);
  return false;
}

// The room is not bound by name: it is the scroll view's container. The cast gives null while
// there is no scroll view or when the container is of another class, which is why callers test the
// result.
CCBPartsRoom* CCBSceneVothRoom::getRoom() const {
  return m_scrollView ? dynamic_cast<CCBPartsRoom*>(m_scrollView->getContainer()) : nullptr;
}

// A missing walker for m_selectedIndex is reported with the index and gives null. Callers that
// need a character id then pass 0 in its place.
CCBPartsVothChara* CCBSceneVothRoom::getVothCharaByTargetIndex() {
  CCBPartsRoom* room = getRoom();
  CCBPartsVothMove* walker = room ? room->getVothMoveFromIndex(m_selectedIndex) : nullptr;
  if (walker) return walker->getVothChara();
  return engine::assertFailedReturn<CCBPartsVothChara*>(
      nullptr, engine::formatLine("vothMove is null selectedCharacterIndex_ = %d", m_selectedIndex));
}

// ---- entering and leaving ----

void CCBSceneVothRoom::onEnter() {
  // Order matters from here on: the delegates and limits are set first, applyEntry then decides
  // whose room this is, and the camera and tutorial start from that decision. The first view
  // itself waits for onEnterTransitionDidFinish.
  CCLayer::onEnter();
  // m_listening pairs this registration with the removal in onExit, so entering again does not add
  // the scene to the dispatcher twice. The last argument leaves touches unswallowed for the nodes
  // below.
  if (!m_listening) {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    m_listening = true;
  }
  m_greetingWork->setDelegate(this);
  // Read before applyEntry, which passes it to decideEntry; pressedFooterBackButton later uses it
  // to tell a visit that came from the season scene.
  if (SceneManager* scenes = SceneManager::getInstance()) m_previousSceneId = scenes->getPreviousSceneId();
  if (m_scrollView) {
    m_scrollView->setDelegate(this);
    m_scrollView->setBounceable(false);
    if (ScreenConst::isTallScreen()) {
      const CCSize view = m_scrollView->getViewSize();
      m_scrollView->setViewSize(CCSize(view.width, view.height + kTallScrollGrowth));
    }
    // A pinch may go down to the initial zoom; it settles back to the first view's zoom.
    m_scrollView->setMinScale(Camera::kZoomInitial);
    m_scrollView->setMaxScale(Camera::kZoomMax);
    // This is just a starting value: playCameraAction(1) further down sets kZoomFirst before the
    // opening zoom begins.
    m_scrollView->setZoomScale(Camera::kZoomInitial);
  }
  if (CCBPartsRoom* room = getRoom()) {
    room->setDelegate(this);
    // The room gets a function and not a number, so each question is answered with m_viewType as
    // it stands at that moment. The function captures this scene, so it must not be called after
    // the scene is gone.
    room->setSceneViewType([this]() { return m_viewType; });
  }
  if (m_roomMoji) m_roomMoji->setDelegate(this);
  if (m_likeButton) m_likeButton->setDelegate(this);
  // The character list makes its own sort picker; it opens in this scene's picker node.
  CCBPartsVothCharaList::setPickerHolder([this]() { return m_scrollPickerNode.get(); });
  // So do the item and interior sell lists, which also refresh a deck's walker through it.
  VothRoomHooks::set({ [this]() { return m_scrollPickerNode.get(); }, [this](int deckNo) { updateVothData(deckNo); } });
  Data::GameDataManager::sharedManager()->setMinivothInteriorShopArticleLogList(
      MiniVothUtil::getMinivothShopArticleLogList());
  // Fills m_targetUserId, the like state and m_firstViewType, and uses up the visit request left
  // in the game data, so it has to run before the visit test below.
  applyEntry();
  playCameraAction(1);
  if (!isVisit()) {
    // The tutorial belongs to the user's own room: during a visit its work object gets no delegate
    // and no step is run on entry.
    m_tutorialWork->setDelegate(this);
    runTutorialStep(Steps::onEntry(tutorialProgress()));
    // The view table that normally hides the button during the tutorial may not be applied until
    // the transition ends, so the button is hidden here for the time before that.
    if (!isTutorialComplete()) setLikeButtonVisible(false);
  }
  // On entry this mainly shows the error of a download that failed earlier, as recorded in the
  // game data; the pending deck and interior are handled by the same call.
  checkResourceDLSuccess();
}

// Turns the visit request, the saved record and the previous scene into one Entry, then copies it
// into the members and the header and footer. The view type is merely remembered here, since views
// are applied after the transition.
void CCBSceneVothRoom::applyEntry() {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::MinivothGameData record;
  data->getMinivothGameData(&record);
  const Rules::Entry entry =
      Rules::decideEntry(data->m_minivothVisitUserId, data->m_minivothVisitFlag, record, m_previousSceneId);
  m_targetUserId = entry.targetUserId;
  m_areaName = entry.areaName;
  m_footerViewType = entry.footerViewType;
  m_firstViewType = entry.firstViewType;
  m_openGreeting = entry.openGreeting;
  setLikeButtonState(entry.likeState, entry.likeCount);
  if (entry.visit) {
    if (SceneManager* scenes = SceneManager::getInstance()) scenes->hideLoadingIndicatorForced();
  }
  // The request is good for one entry. Left set, the next plain entry to this scene would be
  // decided as the old visit again. Both fields are cleared after decideEntry has read them.
  data->m_minivothVisitUserId = 0;
  data->m_minivothVisitFlag = false;
  if (m_header) {
    m_header->setViewType(CCBPartsSchoolMapHeader::kViewTypeRoom);
    if (m_header->getRoomGroup()) m_header->getRoomGroup()->setVisible(!entry.visit);
    m_header->setAreaPlaceName(m_areaName.c_str());
    // Room info is the user's own, so it is filled in just when the group that holds it was made
    // visible above.
    if (!entry.visit) m_header->setRoomInfo();
  }
  if (m_footer) {
    m_footer->setViewType(static_cast<CCBPartsSchoolMapFooter::eViewType>(m_footerViewType));
    m_footer->setDelegate(this);
  }
}

void CCBSceneVothRoom::onEnterTransitionDidFinish() {
  CCLayer::onEnterTransitionDidFinish();
  // Applied here and not in onEnter, so panels and their opening animations start once the scene
  // change has finished. It also gives the scroll view the touch setting of that view, after the
  // opening camera action turned touches off.
  setViewType(m_firstViewType);
}

void CCBSceneVothRoom::onExit() {
  // Multiple touch is a platform setting and not one of this scene, so it has to be switched off
  // again when the room is left.
  OSPluginManager::multipleTouchEnable(false);
  if (m_listening) {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    m_listening = false;
  }
  unscheduleCamera();
  // The holders set in onEnter are lambdas that captured this scene. Left in place, a list opened
  // elsewhere would call into a room that may already be destroyed.
  CCBPartsVothCharaList::setPickerHolder(nullptr);
  VothRoomHooks::clear();
  CCLayer::onExit();
}

// ---- view types ----

void CCBSceneVothRoom::setViewType(int viewType) {
  // The type is stored first because the room reads it back through the function given in onEnter.
  // The panel holder switches next, and applyView then asks that holder for the panel it has to
  // fill.
  m_viewType = viewType;
  if (m_roomEtc) m_roomEtc->setViewType(viewType);
  applyView(viewType);
}

// Applies one row of the view table: footer, header, scrolling, arrows, like button, taps and
// walkers, then the data of the view's own panel, and the music last. setViewType has already
// changed m_viewType, so helpers called from here see the new view.
void CCBSceneVothRoom::applyView(int viewType) {
  const Views::View* view = Views::find(viewType);
  // A type without a row leaves the footer, the room and the panels as they are; only the music
  // may change.
  if (!view) {
    playBgmOfView(viewType);
    return;
  }
  const bool complete = isTutorialComplete();
  m_footerViewType = view->footerViewType;
  if (m_footer) m_footer->setViewType(static_cast<CCBPartsSchoolMapFooter::eViewType>(view->footerViewType));
  if (m_header) m_header->setVisible(view->header);
  changeScrollViewEnable(view->scrolling);
  // kArrowsKept leaves the flag alone, so a view with that value neither blocks the arrows nor
  // ends the pause that moveToNextCharacter started.
  if (view->arrows != Views::kArrowsKept) m_arrowsEnabled = view->arrows == Views::kArrowsEnabled;
  setLikeButtonVisible(view->likeButton && complete);
  CCBPartsRoom* room = getRoom();
  if (room) {
    room->setAllCharaTapEnabled(view->charaTaps);
    room->setAllInteriorTouchEnable(view->interiorTouches);
    if (viewType == Views::kViewVisit || viewType == Views::kViewVisitFromSeason) room->setRoomMode(6);
  }
  // The buttons stay off while the footer slides in; endVothRoomFooterAnim turns them on when the
  // animation named "in" ends. A view listed here without such an animation would keep a dead
  // footer.
  if (Views::footerWaitsForIn(view->footerViewType, viewType)) setFooterButtonsEnabled(false);
  if (room) {
    // Walking depends on the view, on whether this is a visit and on the finished tutorial.
    // Otherwise the walkers are made idle, with m_selectedIndex passed along, so the selection
    // must be set before the view changes.
    if (Views::walkersWalk(viewType, isVisit(), complete)) room->vothMoveStartAll();
    else room->vothMoveIdleAll(m_selectedIndex, false);
    if (view->blur) room->setBlurInterior(true, m_selectedIndex);
    else room->setBlurOffInterior();
    // This has to follow the walk-or-idle choice above, which would otherwise undo the pose.
    // poseTutorialCharacter also changes m_selectedIndex, and the slots from 2 upwards are then
    // set walking.
    if (Views::posesTutorialCharacter(viewType, tutorialProgress())) {
      poseTutorialCharacter();
      for (int slot = 2; slot <= CCBPartsRoom::kWalkerSlots; ++slot) room->vothMoveStart(slot);
    }
  }
  // Each case fills the panel of its view. The panels come from m_roomEtc and can be null, so a
  // layout without one of them skips the filling but still gets its music below.
  switch (viewType) {
    case Views::kViewTop:
      if (CCBPartsVothRoomFooter* footer = m_roomEtc ? m_roomEtc->getRoomFooterNode() : nullptr) {
        footer->playAnime(true);
        footer->updateDisp();
      }
      break;
    case Views::kViewCommunication:
      if (CCBPartsVothCommunication* panel = showSelectedInCommunication()) panel->playInAnime();
      break;
    case Views::kViewSelectCommunication:
      if (CCBPartsVothSelectCommunication* panel = m_roomEtc ? m_roomEtc->getVothSelectCommunicationNode() : nullptr) {
        CCBPartsVothChara* chara = getVothCharaByTargetIndex();
        // Without a selected character the panel gets id 0 and a null pointer, the same pair that
        // showSelectedInCommunication passes.
        panel->setCommunicationData(chara ? chara->getMinivothCharacterId() : 0, chara);
        panel->playInAnime();
      }
      break;
    // The room's shop view is the invitations.
    case Views::kViewShop:
      if (CCNode* panel = m_roomEtc ? m_roomEtc->getVothShopItemListNode() : nullptr) {
        auto* shop = dynamic_cast<CCBPartsVothShopItemList*>(panel);
        if (shop) shop->updateList(CCBPartsVothShopItemList::kListCharacter);
      }
      break;
    case Views::kViewItemMenu:
      if (CCBPartsVothItemMenu* menu = m_roomEtc ? m_roomEtc->getVothItemMenuNode() : nullptr) {
        menu->setMode(CCBPartsVothItemMenu::kModeSelect);
      }
      break;
    case Views::kViewInteriorMenu:
      if (CCBPartsVothInteriorMenu* menu = m_roomEtc ? m_roomEtc->getVothInteriorMenuNode() : nullptr) {
        Data::MinivothGameData record;
        Data::GameDataManager::sharedManager()->getMinivothGameData(&record);
        // trialSettingFlg is tested first and wins when both flags are set. With both set the menu
        // opens in kModeHave, with trialFlg alone in kModeShop, and with neither in kModeSelect.
        menu->setMode(record.trialSettingFlg ? CCBPartsVothInteriorMenu::kModeHave
                      : record.trialFlg      ? CCBPartsVothInteriorMenu::kModeShop
                                             : CCBPartsVothInteriorMenu::kModeSelect);
      }
      break;
    case Views::kViewVisit:
    case Views::kViewVisitFromSeason:
      if (CCBPartsVothOtherRoomFooter* footer = m_roomEtc ? m_roomEtc->getOtherRoomFooterNode() : nullptr) {
        footer->playAnime(true);
      }
      break;
    case Views::kViewGreeting:
      if (CCBPartsVothGreeting* greeting = m_roomEtc ? m_roomEtc->getGreetingNode() : nullptr) {
        greeting->setDelegate(this);
        // An entry that asked for the greeting passes false here once. The flag is cleared below,
        // so later openings from the like button pass true.
        greeting->setData(!m_openGreeting);
      }
      m_openGreeting = false;
      break;
    case Views::kViewOtherUserInfo:
      if (CCBPartsVothOtherUserInfo* profile = m_roomEtc ? m_roomEtc->getOtherUserInfoNode() : nullptr) {
        profile->setData(m_targetUserId);
      }
      break;
    case Views::kViewMessage:
      if (CCBPartsVothMessage* message = m_roomEtc ? m_roomEtc->getMessageNode() : nullptr) message->setData(m_targetUserId);
      break;
    case Views::kViewItemSetting:
      if (CCBPartsVothItemSetting* setting = m_roomEtc ? m_roomEtc->getVothItemSettingNode() : nullptr) {
        CCBPartsVothChara* chara = getVothCharaByTargetIndex();
        setting->setVothCharaId(chara ? chara->getMinivothCharacterId() : 0);
      }
      break;
    case Views::kViewSkillBoard:
      if (CCBPartsVothSkillBoard* board = m_roomEtc ? m_roomEtc->getVothSkillBoardNode() : nullptr) {
        CCBPartsVothChara* chara = getVothCharaByTargetIndex();
        board->setMinivothCharacterId(chara ? chara->getMinivothCharacterId() : 0);
      }
      // The skill board's own step of the tutorial runs as soon as it opens.
      if (tutorialProgress() == 61) closeSimpleTutorial();
      break;
    default: break;
  }
  playBgmOfView(viewType);
}

// Fills the panel and returns it without starting its animation. Opening the view plays the
// animation on the result, while the camera's move to a neighbour swaps the character in the panel
// that is already open.
CCBPartsVothCommunication* CCBSceneVothRoom::showSelectedInCommunication() {
  CCBPartsVothCommunication* panel = m_roomEtc ? m_roomEtc->getCommunicationNode() : nullptr;
  if (!panel) return nullptr;
  CCBPartsVothChara* chara = getVothCharaByTargetIndex();
  panel->setCharacterInfo(chara ? chara->getMinivothCharacterId() : 0, chara);
  return panel;
}

// A null answer means that the music now playing goes on. The started name is kept in m_currentBgm
// and handed to musicToStart next time, so moving between views that share a tune does not restart
// it.
void CCBSceneVothRoom::playBgmOfView(int viewType) {
  const char* music = Views::musicToStart(m_currentBgm.c_str(), viewType);
  if (!music) return;
  m_currentBgm = music;
  SoundManager::sharedSoundManager()->playBgm(music, true);
}

// State and count are kept in the scene as well as in the button: likePress decides from the
// state, and callbackLikeSend adds one to the count.
void CCBSceneVothRoom::setLikeButtonState(int state, int count) {
  m_likeState = state;
  m_likeCount = count;
  if (m_likeButton) m_likeButton->setData(state, count);
}

void CCBSceneVothRoom::setLikeButtonVisible(bool visible) {
  if (m_likeButton) m_likeButton->setVisible(visible);
}

void CCBSceneVothRoom::setFooterButtonsEnabled(bool enabled) {
  if (m_footer) m_footer->setButtonAllEnable(enabled);
}

void CCBSceneVothRoom::changeScene(int sceneId) {
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->changeScene(sceneId, true);
}

// The two switches go together: a pinch needs the scroll view to take touches and the platform to
// report a second finger.
void CCBSceneVothRoom::changeScrollViewEnable(bool enabled) {
  if (m_scrollView) m_scrollView->setTouchEnabled(enabled);
  OSPluginManager::multipleTouchEnable(enabled);
}

CCNode* CCBSceneVothRoom::getScrollPickerNode() {
  if (!m_scrollPickerNode) return nullptr;
  // The picker is made at the first request and found by its tag afterwards, so repeated calls
  // share one. A failed load adds nothing and gives null, and the next call tries again.
  if (CCNode* picker = m_scrollPickerNode->getChildByTag(kScrollPickerTag)) return picker;
  CCNode* picker = Util::loadCustomParts("CCBPartsScrollPicker", CCNodeLoader::loader());
  if (picker) m_scrollPickerNode->addChild(picker, 0, kScrollPickerTag);
  return picker;
}

void CCBSceneVothRoom::updateVothData(int deckNo) {
  if (CCBPartsRoom* room = getRoom()) room->setDeck(deckNo);
}

// ---- footers and the like button ----

void CCBSceneVothRoom::footerBtnClicked(CCBPartsSchoolMapFooter::eFOOTER_ACTION action) {
  // The rules decide from the action, the tutorial, the visit and m_busy; this method just carries
  // the decision out. Kinds other than back and scene change are ignored.
  const Rules::Action decided = Rules::footerAction(action, isTutorialComplete(), isVisit(), m_busy);
  if (decided.kind == Rules::Action::kBack) {
    pressedFooterBackButton();
    return;
  }
  if (decided.kind != Rules::Action::kChangeScene) return;
  // Raised before the scene change is asked for: the next press hands it to footerAction, and
  // charaClickCallback ignores taps while it is set.
  m_busy = true;
  changeScene(decided.value);
}

void CCBSceneVothRoom::endAnimation(const char* name) { endVothRoomFooterAnim(name); }

void CCBSceneVothRoom::endVothRoomFooterAnim(const char* name) {
  // Any other animation name changes nothing. Null is tested first because a std::string must not
  // be built from a null pointer.
  if (name && std::string(name) == "in") setFooterButtonsEnabled(true);
}

// The table of Rules::backAction answers first, with a scene or a view. What it leaves open falls
// to the switch below, where the answer depends on state the table does not see, such as a menu's
// mode or unsaved items.
void CCBSceneVothRoom::pressedFooterBackButton() {
  const bool fromSeason = m_previousSceneId == Rules::kScenePvpSeasonTop;
  const Rules::Action decided = Rules::backAction(m_viewType, fromSeason);
  if (decided.kind == Rules::Action::kChangeScene) {
    changeScene(decided.value);
    return;
  }
  if (decided.kind == Rules::Action::kView) {
    // setViewType overwrites m_viewType, so the view being left is saved first. Leaving the
    // communication view has to zoom the camera out again, which is action 3.
    const int from = m_viewType;
    setViewType(decided.value);
    if (from == Views::kViewCommunication) playCameraAction(3);
    return;
  }
  switch (m_viewType) {
    case Views::kViewInteriorControl:
    case Views::kViewInteriorPlacing: {
      // The edit is dropped before the view changes, so the room does not carry an unplaced
      // interior into the next view. A user who was trying an interior returns to the interior
      // menu, any other user to the top view.
      if (CCBPartsRoom* room = getRoom()) room->cancelInteriorEdit();
      Data::MinivothGameData record;
      Data::GameDataManager::sharedManager()->getMinivothGameData(&record);
      setViewType(record.trialFlg || record.trialSettingFlg ? Views::kViewInteriorMenu : Views::kViewTop);
      return;
    }
    case Views::kViewInteriorMenu: {
      CCBPartsVothInteriorMenu* menu = m_roomEtc ? m_roomEtc->getVothInteriorMenuNode() : nullptr;
      // Inside one of its screens the menu handles the press itself. Only from its choice screen,
      // or without a menu, does the press lead to the top view.
      if (menu && menu->getMode() != CCBPartsVothInteriorMenu::kModeSelect) {
        menu->pressFooterBackButton();
        return;
      }
      setViewType(Views::kViewTop);
      return;
    }
    // A screen of the item menu goes back to its choice; the choice goes back to the top.
    case Views::kViewItemMenu: {
      CCBPartsVothItemMenu* menu = m_roomEtc ? m_roomEtc->getVothItemMenuNode() : nullptr;
      if (menu && menu->getMode() != CCBPartsVothItemMenu::kModeSelect) {
        menu->setMode(CCBPartsVothItemMenu::kModeSelect);
        return;
      }
      setViewType(Views::kViewTop);
      return;
    }
    case Views::kViewItemSetting: backFromItemSetting(); return;
    // The skill board plays its out with the view change.
    case Views::kViewSkillBoard: setViewType(Views::kViewCommunication); return;
    default: return;
  }
}

void CCBSceneVothRoom::pressedRoomMenuButton(int type) {
  const Rules::Action decided = Rules::roomMenuAction(type, m_viewType);
  if (decided.kind == Rules::Action::kView) setViewType(decided.value);
  if (decided.kind != Rules::Action::kRandomVisit) return;
  // A random visit enters this same scene again with the flag set and no user id, since applyEntry
  // cleared the id on the way in. applyEntry of the new scene reads the flag.
  Data::GameDataManager::sharedManager()->m_minivothVisitFlag = true;
  changeScene(kSceneId);
}

void CCBSceneVothRoom::pressedOtherRoomMenuButton(int type) {
  // The visit footer has its own button table, but a random visit from here goes through the same
  // flag and the same scene change as one from the user's own room.
  const Rules::Action decided = Rules::otherRoomMenuAction(type, m_viewType);
  if (decided.kind == Rules::Action::kView) setViewType(decided.value);
  if (decided.kind != Rules::Action::kRandomVisit) return;
  Data::GameDataManager::sharedManager()->m_minivothVisitFlag = true;
  changeScene(kSceneId);
}

void CCBSceneVothRoom::pressedVothLikeButton() {
  // likePress weighs the state, the view and the visit. The sound is played after the ignored case
  // has returned, so a press without effect is silent.
  const Rules::eLike like = Rules::likePress(m_likeState, m_viewType, isVisit());
  if (like == Rules::kLikeIgnored) return;
  SoundManager::sharedSoundManager()->playSe(kLikeSe, false);
  if (like == Rules::kLikeOpensGreeting) {
    setViewType(Views::kViewGreeting);
    return;
  }
  // The state becomes sent before the answer arrives, so a second press is judged with the new
  // state. The count waits for the answer: with 12 likes the button still shows 12 now, and
  // callbackLikeSend makes it 13.
  setLikeButtonState(Rules::kLikeSent, m_likeCount);
  m_greetingWork->setDelegate(this);
  m_greetingWork->ApiRequestLikeSend(m_targetUserId);
}

void CCBSceneVothRoom::callbackLikeSend(const Work::LikeSend& answer) {
  setLikeButtonState(Rules::kLikeSent, m_likeCount + 1);
  // Without a reward the new count is all that changes. With one, the coin animation plays first,
  // and the popup is left out if the stored kLikePopupHideKey is true.
  if (!answer.rewardGetFlg) return;
  if (m_likeButton) m_likeButton->playGetCoinAnimation(answer.getCount);
  if (CCUserDefault::sharedUserDefault()->getBoolForKey(kLikePopupHideKey, false)) return;
  if (m_header) m_header->setRoomInfo();
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup(kClose, "", PopupUtil::kSmallPopup2, nullptr);
  CCBPartsContainerLike* panel = CCBPartsContainerLike::createFromCCB();
  if (popup && panel) {
    panel->setLikeSend(answer);
    popup->setContainer(panel);
    // The text image goes into the popup's child with this tag, so kLikeTextPosition counts from
    // that child. If the child or the image is missing, the popup is shown without the text.
    if (CCNode* holder = popup->getChildByTag(kLikePopupChildTag)) {
      if (CCSprite* text = CCSprite::create(kLikeTextImage)) {
        text->setPosition(kLikeTextPosition);
        holder->addChild(text);
      }
    }
  }
  addToRunningScene(popup);
}

void CCBSceneVothRoom::callbackLikeSendError(int /*code*/, const std::string& message) {
  addToRunningScene(PopupUtil::singleButtonPopup(kClose, message.c_str(), PopupUtil::kSmallPopup, nullptr));
}

void CCBSceneVothRoom::updateMiniCoin() {
  if (m_header) m_header->setRoomInfo();
}

void CCBSceneVothRoom::updateMinivothMoneyInfo() { updateMiniCoin(); }

void CCBSceneVothRoom::buyShopItem() { updateMiniCoin(); }

// ---- the room ----

void CCBSceneVothRoom::charaClickCallback(int deckNo) {
  // Taps are dropped while a camera move or scene change is under way, during the pause after the
  // last tap, and while a finished pinch is settling. Without the last test, lifting a finger
  // after a pinch could pick a character.
  if (m_busy || m_voiceInterval || m_pinchEnded) return;
  if (m_viewType != Views::kViewCommunication && m_viewType != Views::kViewSelectCommunication) {
    m_busy = true;
    if (m_scrollView) m_scrollView->setBounceable(false);
    // The index is set before the view because applyView fills the panel and blurs the room around
    // the selected character. The camera goes last and zooms from m_focusPoint, which ccTouchBegan
    // took from this tap; endCameraAction clears m_busy.
    m_selectedIndex = deckNo;
    setViewType(Views::kViewCommunication);
    playCameraAction(2);
    SoundManager::sharedSoundManager()->playSe(kTapSe, false);
    return;
  }
  // With a character already open, a tap does not select again: it plays the sound, and further
  // taps are ignored until endVoiceInterval runs after kVoiceInterval seconds.
  m_voiceInterval = true;
  scheduleOnce(schedule_selector(&CCBSceneVothRoom::endVoiceInterval), kVoiceInterval);
  SoundManager::sharedSoundManager()->playSe(kTapSe, false);
}

void CCBSceneVothRoom::endVoiceInterval(float /*dt*/) { m_voiceInterval = false; }

void CCBSceneVothRoom::interiorClickCallback(TInteriorData data) {
  // A finger that is dragging the room may end on an interior, and that must not count as a tap on
  // it.
  if (m_scrollView && m_scrollView->isDragging()) return;
  // The view is changed just when needed, so tapping one interior after another does not run the
  // whole of applyView again. The mode and the bar's data are set on every tap.
  if (m_viewType != Views::kViewInteriorControl) setViewType(Views::kViewInteriorControl);
  if (CCBPartsRoom* room = getRoom()) room->setRoomMode(3);
  if (CCBPartsVothInteriorControl* bar = m_roomEtc ? m_roomEtc->getVothInteriorControlNode() : nullptr) {
    bar->setInteriorData(data);
  }
}

void CCBSceneVothRoom::interiorLongTappedCallback(TInteriorData data) {
  CCBPartsRoom* room = getRoom();
  if (room) room->setRoomMode(3);
  setViewType(Views::kViewInteriorPlacing);
  if (CCBPartsVothInteriorControl* bar = m_roomEtc ? m_roomEtc->getVothInteriorControlNode() : nullptr) {
    bar->setInteriorData(data);
    bar->setControlType(CCBPartsVothInteriorControl::kControlMoveMirror);
  }
  // The final mode goes in after the view change and the bar's data: position type 3 gives mode 4,
  // and every other type gives mode 5.
  if (room) room->setRoomMode(data.positionType == 3 ? 4 : 5);
}

void CCBSceneVothRoom::interiorStatusChangeCallback(CCBPartsInteriorBase::eInteriorModeType mode) {
  if (CCBPartsVothInteriorControl* bar = m_roomEtc ? m_roomEtc->getVothInteriorControlNode() : nullptr) {
    // Mode 4 passes false to the commit button, and any other mode passes true.
    bar->updateInteriorCommitBtn(mode != 4);
  }
}

void CCBSceneVothRoom::endMojiAnimation(int type) {
  // This link of the chain comes before the view test, so the second animation follows even if the
  // user has left the communication view. The panel updates below need that view to be open.
  if (type == CCBPartsVothRoomMoji::kAnimeTypeFriendLv) {
    if (m_roomMoji) m_roomMoji->playAnimation(CCBPartsVothRoomMoji::kAnimeTypeFriendUp);
    return;
  }
  if (m_viewType != Views::kViewCommunication || !m_roomEtc) return;
  CCBPartsVothCommunication* panel = m_roomEtc->getCommunicationNode();
  if (!panel) return;
  if (type == CCBPartsVothRoomMoji::kAnimeTypeCommunicationComp) panel->updateCommuStatus();
  if (type == CCBPartsVothRoomMoji::kAnimeTypeFriendUp) panel->endClearCommunication();
}

void CCBSceneVothRoom::showVothDetail() { setViewType(Views::kViewCommunication); }

// ---- communication, deck and character list ----

void CCBSceneVothRoom::pressedCommunicationButton(int type) {
  if (m_viewType != Views::kViewCommunication) return;
  // Types 0 and 2 open another panel, while 3 and 4 step to the neighbour on either side. Type 1
  // and unknown types do nothing here.
  switch (type) {
    case 0: setViewType(Views::kViewSelectCommunication); return;
    case 2: setViewType(Views::kViewSkillBoard); return;
    case 3: moveToNextCharacter(false); return;
    case 4: moveToNextCharacter(true); return;
    default: return;
  }
}

void CCBSceneVothRoom::pressedItemButton(int /*minivothCharacterId*/) { setViewType(Views::kViewItemSetting); }

void CCBSceneVothRoom::pressedBackButton() {
  // A press during a camera move is ignored, because playCameraAction(3) would unschedule the
  // running step and leave that move unfinished.
  if (m_cameraStatus != 0) return;
  setViewType(Views::kViewTop);
  playCameraAction(3);
}

// The rise of the level plays first; the communication panel ends its clear when the letters of
// the friendship rise that follow it end (endMojiAnimation).
void CCBSceneVothRoom::callbackCharaLevelUp() {
  if (m_roomMoji) m_roomMoji->playAnimation(CCBPartsVothRoomMoji::kAnimeTypeFriendLv);
}

void CCBSceneVothRoom::callbackCharaCommunicationClear() {
  // The header is refreshed at once, but the panel waits: its status is updated in
  // endMojiAnimation when the animation started here ends.
  if (m_header) m_header->setRoomInfo();
  if (m_roomMoji) m_roomMoji->playAnimation(CCBPartsVothRoomMoji::kAnimeTypeCommunicationComp);
}

void CCBSceneVothRoom::showCharacterList() { setViewType(Views::kViewCharaList); }

void CCBSceneVothRoom::showRoomView(int deckNo) {
  // The top view comes first because charaClickCallback selects a character just from outside the
  // two communication views. If the tap is refused there, for example while m_busy is set, the
  // room stays at the top view.
  setViewType(Views::kViewTop);
  charaClickCallback(deckNo);
}

void CCBSceneVothRoom::releasedCharacterInDeckNo(int deckNo) {
  if (CCBPartsRoom* room = getRoom()) room->deleteDeck(deckNo);
}

void CCBSceneVothRoom::endDeckSaveSuccessCharaList() { setViewType(Views::kViewDeck); }

void CCBSceneVothRoom::changeDeckNo(int deckNo) { showDeck(deckNo); }

void CCBSceneVothRoom::addDeckNo(int deckNo) { showDeck(deckNo); }

void CCBSceneVothRoom::showDeck(int deckNo) {
  // While resources are missing, the deck number waits in m_pendingDeckNo and
  // checkResourceDLSuccess shows it after the download. One number is kept, so a later call
  // replaces an earlier one; 0 means that none is waiting.
  if (checkVothResourceDL(deckNo)) {
    m_pendingDeckNo = deckNo;
    return;
  }
  updateVothData(deckNo);
}

void CCBSceneVothRoom::endCharaAnim(const char* name) { endVothRoomFooterAnim(name); }

// An open choice list closes first; unsaved changes are asked about; else back to the character.
void CCBSceneVothRoom::backFromItemSetting() {
  CCBPartsVothItemSetting* setting = m_roomEtc ? m_roomEtc->getVothItemSettingNode() : nullptr;
  if (setting && setting->isItemListOpen()) {
    setting->closeItemList();
    return;
  }
  if (setting && setting->isChanged()) {
    CCBPartsPopupMaster* popup =
        PopupUtil::doubleButtonPopup("はい", "いいえ", kUnsavedItemsText, PopupUtil::kSmallPopup, this);
    if (!popup) return;
    // The tag is how pressedPopupPositiveButton recognises this popup. The positive answer leaves
    // the item screen; the negative one has no handling here, so the screen stays open.
    popup->setTag(kUnsavedItemsPopupTag);
    addToRunningScene(popup);
    return;
  }
  setViewType(Views::kViewCommunication);
}

void CCBSceneVothRoom::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (popup && popup->getTag() == kUnsavedItemsPopupTag) setViewType(Views::kViewCommunication);
}

// After the tutorial, an unsaved choice changes nothing and a saved one redraws its deck. During
// the tutorial, an unsaved choice brings the item lesson back, and a saved one shows the selected
// character's deck, whatever deckNo says.
void CCBSceneVothRoom::itemSelected(int deckNo, bool saved, int dressItemId) {
  if (isTutorialComplete()) {
    if (!saved) return;
    if (dressItemId > 0) {
      Data::GameDataManager* data = Data::GameDataManager::sharedManager();
      Data::MinivothGameData record;
      data->getMinivothGameData(&record);
      // The record is a local copy, so the new dress item takes effect when the copy is written
      // back below. This precedes showDeck, so the stored choice is in place when the deck is
      // drawn. An id of 0 or less leaves the stored choice alone.
      record.selectedItemIdByDeckNo[deckNo] = dressItemId;
      data->setMinivothGameData(&record);
    }
    showDeck(deckNo);
    return;
  }
  if (m_tutorialNode) m_tutorialNode->removeAllChildren();
  if (!saved) {
    showSimpleTutorial(kSimpleTutorialMinivothItem4);
    return;
  }
  showDeck(m_selectedIndex);
}

void CCBSceneVothRoom::itemEditDonePopupClosed() {
  if (!isTutorialComplete()) showSimpleTutorial(kSimpleTutorialMinivothItemEnd);
}

void CCBSceneVothRoom::interiorControlBtnClickedCallback(eBtnType type) {
  CCBPartsRoom* room = getRoom();
  if (!room) return;
  // The record is copied before any edit is cancelled, so the view chosen for kBtnCancel rests on
  // trialFlg as it was when the button was pressed.
  Data::MinivothGameData record;
  Data::GameDataManager::sharedManager()->getMinivothGameData(&record);
  switch (type) {
    case kBtnMove:
      m_viewType = Views::kViewInteriorPlacing;  // recorded without redrawing
      return;
    case kBtnCancel:
      room->cancelInteriorEdit();
      setViewType(record.trialFlg ? Views::kViewInteriorMenu : Views::kViewTop);
      return;
    case kBtnReverse: room->selectedInteriorMirror(); return;
    default: return;
  }
}

void CCBSceneVothRoom::interiorEditEndCallback(eInteriorControlRequestType type, bool cancelled) {
  CCBPartsRoom* room = getRoom();
  if (room) {
    // Cancelling wins over the request type, so a cancelled commit is dropped and not confirmed.
    // The top view follows in every case, even without a room.
    if (cancelled) room->cancelInteriorEdit();
    else if (type == kRequestCommit) room->confirmInteriorEdit();
    else if (type == kRequestStock) room->stockInterior();
  }
  setViewType(Views::kViewTop);
}

bool CCBSceneVothRoom::checkInteriorCommit() {
  CCBPartsRoom* room = getRoom();
  return room && room->needsToSettingInterior();
}

// ---- interiors and downloads ----

void CCBSceneVothRoom::selectAddInterior() { placeInterior(false); }

// A shop interior tried in the room: the control bar in trial mode, the interior of the hand-over's
// trial added as a shop interior.
void CCBSceneVothRoom::selectShopInteriorSetting() { placeInterior(true); }

// Runs in two passes when resources are missing: the first stores what was asked and starts the
// download, and checkResourceDLSuccess calls again for the second. A trial takes trialInteriorId
// from the record, a normal placing placeInteriorId, together with the user's own piece id.
void CCBSceneVothRoom::placeInterior(bool trial) {
  Data::MinivothGameData record;
  Data::GameDataManager::sharedManager()->getMinivothGameData(&record);
  const int interiorId = trial ? record.trialInteriorId : record.placeInteriorId;
  std::vector<int> interiorIds;
  std::vector<int> gimmickIds;
  MiniVothUtil::checkNeedResourcesForInterior(interiorId, interiorIds, gimmickIds);
  if (!interiorIds.empty() || !gimmickIds.empty()) {
    // After a download that left the same resources missing, the one error popup has been
    // shown: the interior is not placed and nothing is fetched again.
    if (m_afterDownload) return;
    // Both flags are stored before the request goes out, because the answer carries neither of
    // them and the second pass has to repeat the call with the same trial value.
    m_pendingAddInterior = true;
    m_pendingTrial = trial;
    m_downloadWork->setDelegate(this);
    m_downloadWork->ApiRequestResourceEtc(interiorIds, gimmickIds, {}, 0);
    return;
  }
  MMinivothInterior master {};
  if (!Data::MiniVothDataWork().getMMinivothInterior(interiorId, &master)) {
    engine::assertFailed(engine::formatLine("getMMinivothInterior fail minivothInteriorId = %d", interiorId));
    return;
  }
  // The view changes after the master has been found, so an unknown interior is reported and
  // leaves the screen as it was. The bar and the room are set up after the change.
  setViewType(Views::kViewInteriorPlacing);
  CCBPartsRoom* room = getRoom();
  if (!room) return;
  CCBPartsVothInteriorControl* bar = m_roomEtc ? m_roomEtc->getVothInteriorControlNode() : nullptr;
  if (trial) {
    if (bar) bar->setTrialMode();
    room->addShopInterior(master, master.interiorPositionType);
  } else {
    IUserMinivothInterior owned {};
    owned.minivothInteriorId = interiorId;
    // snprintf cuts an id that is too long for the fixed array and still ends it with a zero byte.
    std::snprintf(owned.userMinivothInteriorId, sizeof owned.userMinivothInteriorId, "%s",
                  record.placeUserInteriorId.c_str());
    room->addInterior(owned, master.interiorPositionType);
  }
  const int positionType = master.interiorPositionType;
  // Position types 2 and 3 keep the place in the middle of the view and just change the zoom. The
  // other types go to kZoomFirst and jump to the offset of their own surface, with a bar that
  // offers moving without mirroring.
  if (positionType == 2 || positionType == 3) {
    if (bar) bar->setControlType(CCBPartsVothInteriorControl::kControlMoveMirror);
    zoomAround(Camera::kZoomNormal, CCPoint(getContentSize().width / 2, getContentSize().height / 2));
    return;
  }
  if (bar) bar->setControlType(CCBPartsVothInteriorControl::kControlMove);
  if (m_scrollView) {
    m_scrollView->setZoomScale(Camera::kZoomFirst);
    m_scrollView->setContentOffset(Camera::surfaceOffset(positionType), false);
  }
}

void CCBSceneVothRoom::updateTrialInteriorData() {
  CCBPartsRoom* room = getRoom();
  if (!room) return;
  CCBPartsVothInteriorControl* bar = m_roomEtc ? m_roomEtc->getVothInteriorControlNode() : nullptr;
  // While the piece still needs to be set, the bar is just refreshed with its current data.
  // Otherwise the trial is over: the edit is cancelled and the stored piece id is emptied, which
  // needs the record written back.
  if (room->needsToSettingInterior()) {
    auto* selected = dynamic_cast<CCBPartsInteriorBase*>(room->getSelectedInterior());
    if (bar && selected) bar->setInteriorData(selected->getInteriorData());
    return;
  }
  room->cancelInteriorEdit();
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::MinivothGameData record;
  data->getMinivothGameData(&record);
  record.placeUserInteriorId.clear();
  data->setMinivothGameData(&record);
}

void CCBSceneVothRoom::stockMinivothInterior(CCBPartsVothInteriorSellList* sellList,
                                             const std::vector<IUserMinivothInterior>& interiors) {
  // The room takes back one piece per call, so a list of 0 or 2 pieces is reported and nothing is
  // moved.
  if (interiors.size() != 1) {
    engine::assertFailed(engine::formatLine("pStockUserInteriorIdList->size() invalid = %ld",
                                            static_cast<long>(interiors.size())));
    return;
  }
  CCBPartsRoom* room = getRoom();
  if (!room) return;
  // The sold piece as the room placed it: its cell, mirror and the master's position type.
  const IUserMinivothInterior& owned = interiors.front();
  MMinivothInterior master {};
  if (!Data::MiniVothDataWork().getMMinivothInterior(owned.minivothInteriorId, &master)) {
    engine::assertFailed(engine::formatLine("getMMinivothInterior fail minivothInteriorId = %d", owned.minivothInteriorId));
    return;
  }
  TInteriorData stocked;
  stocked.minivothInteriorId = owned.minivothInteriorId;
  stocked.userMinivothInteriorId = owned.userMinivothInteriorId;
  stocked.positionX = owned.positionX;
  stocked.positionY = owned.positionY;
  stocked.mirror = owned.reverseFlg == 1;
  stocked.positionType = master.interiorPositionType;
  room->stockInterior(stocked);
  // The list reads the piece again, now in the warehouse.
  if (sellList) sellList->endStockInterior();
}

void CCBSceneVothRoom::requestCancelInterior() {
  if (CCBPartsRoom* room = getRoom()) room->cancelInteriorEdit();
}

// The menu's own back button shares the footer's logic, so a menu inside one of its screens steps
// back there before the room returns to the top view.
void CCBSceneVothRoom::pressedInteriorMenuBackButton() { pressedFooterBackButton(); }

void CCBSceneVothRoom::pressedItemMenuBackButton() { pressedFooterBackButton(); }

// True means that a download has started and the caller has to wait for callbackResourceDownload;
// false means that nothing is missing. The check covers the whole scene and not one deck, so
// deckNo does not narrow it.
bool CCBSceneVothRoom::checkVothResourceDL(int deckNo) {
  std::vector<int> interiorIds;
  std::vector<int> gimmickIds;
  std::vector<int> characterIds;
  (void)deckNo;
  MiniVothUtil::checkNeedResources(kSceneId, interiorIds, gimmickIds, characterIds);
  if (interiorIds.empty() && gimmickIds.empty() && characterIds.empty()) return false;
  m_downloadWork->setDelegate(this);
  m_downloadWork->ApiRequestResourceEtc(interiorIds, gimmickIds, characterIds, 0);
  return true;
}

// Runs on entry and after each download. It first reports a recorded download error, then resumes
// what was waiting: a deck if there is one, otherwise an interior.
void CCBSceneVothRoom::checkResourceDLSuccess() {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::MinivothGameData record;
  if (data->getMinivothGameData(&record) && (record.roomDownloadError || record.visitDownloadError)) {
    showDownloadErrorPopup();
    // Both flags are cleared and written back once the popup has been shown, so the same error
    // does not appear again on the next entry.
    record.roomDownloadError = false;
    record.visitDownloadError = false;
    data->setMinivothGameData(&record);
  }
  if (m_pendingDeckNo > 0) {
    const int deckNo = m_pendingDeckNo;
    // Cleared before the deck is drawn, so the request is used once. The walker is started
    // afterwards, because setDeck has to give the slot its character first.
    m_pendingDeckNo = 0;
    updateVothData(deckNo);
    if (CCBPartsRoom* room = getRoom()) room->vothMoveStart(deckNo);
    return;
  }
  if (!m_pendingAddInterior) return;
  m_pendingAddInterior = false;
  // The flag covers just this one call: if resources are still missing, placeInterior gives up
  // instead of starting another download. Afterwards it is lowered, so the user's next attempt may
  // download again.
  m_afterDownload = true;
  placeInterior(m_pendingTrial);
  m_afterDownload = false;
}

void CCBSceneVothRoom::showDownloadErrorPopup() {
  addToRunningScene(PopupUtil::singleButtonPopup(kClose, MiniVothUtil::getDownloadErrorText().c_str(), PopupUtil::kSmallPopup,
                                                 nullptr));
}

void CCBSceneVothRoom::callbackResourceDownload(int /*downloadType*/) { checkResourceDLSuccess(); }

void CCBSceneVothRoom::callbackApiError(int /*code*/, std::string message) {
  // An API error is not handled inside the room: the scene manager takes the message and leaves
  // for the title scene.
  if (SceneManager* scenes = SceneManager::getInstance()) scenes->changeSceneForError(message, Rules::kSceneTitle);
}

// ---- camera ----

void CCBSceneVothRoom::unscheduleCamera() {
  // The zoom and pan steps all write the same zoom and offset, so playCameraAction stops every one
  // of them before it starts another.
  unschedule(schedule_selector(&CCBSceneVothRoom::stepFirstZoom));
  unschedule(schedule_selector(&CCBSceneVothRoom::stepZoomIn));
  unschedule(schedule_selector(&CCBSceneVothRoom::stepZoomOut));
  unschedule(schedule_selector(&CCBSceneVothRoom::stepMoveToCentre));
}

void CCBSceneVothRoom::rememberOffset() {
  // m_currentOffset is where stepMoveToCentre starts its pan, so this has to be called after the
  // last zoom has moved the content and before a pan is scheduled.
  if (m_scrollView) m_currentOffset = m_scrollView->getContentOffset();
}

// Scales the room about a point of the view. The distance from the content's corner to the point
// grows by the zoom ratio. With point x 160, offset x -100 and the zoom going from 1 to 2, the new
// offset is 160 - 260 * 2 = -360, and the same place of the room is still under 160.
void CCBSceneVothRoom::zoomAround(float zoom, const CCPoint& point) {
  if (!m_scrollView) return;
  CCNode* container = m_scrollView->getContainer();
  // The old zoom and offset are read before setZoomScale, which may change both. The test on the
  // old zoom below avoids a division by zero.
  const float before = m_scrollView->getZoomScale();
  const CCPoint offset = m_scrollView->getContentOffset();
  m_scrollView->setZoomScale(zoom);
  if (container && before > 0) {
    // The point of the view keeps showing the same place of the room.
    const float ratio = zoom / before;
    m_scrollView->setContentOffset(CCPoint(point.x - (point.x - offset.x) * ratio, point.y - (point.y - offset.y) * ratio),
                                   false);
    if (CCBPartsRoom* room = getRoom()) {
      // The size is computed from the room's own unscaled size on every call, so repeated zooming
      // does not multiply it up.
      m_scrollView->setContentSize(CCSize(room->getContentSize().width * zoom, room->getContentSize().height * zoom));
    }
  }
  if (CCBPartsRoom* room = getRoom()) room->updateTreeDistance(Camera::treeDistance(zoom));
}

// Starts one of four camera moves: 1 is the opening zoom, 2 zooms in and then pans to the selected
// character, 3 zooms out, and 4 pans to a neighbour. m_cameraStatus holds the action until
// endCameraAction sets it to 0, and meanwhile the back button and the arrows are refused.
void CCBSceneVothRoom::playCameraAction(int action) {
  m_cameraStatus = action;
  unscheduleCamera();
  if (!m_scrollView) return;
  switch (action) {
    case 1:
      m_scrollView->setZoomScale(Camera::kZoomFirst);
      // The minimum offset is the far end of the scroll range, so half of it shows the middle of
      // the room: a minimum of -400 gives -200.
      m_scrollView->setContentOffset(CCPoint(m_scrollView->minContainerOffset().x / 2, 0), false);
      rememberOffset();
      // Touches are off so that the user cannot scroll against the opening zoom; the next view
      // applied sets them as its table row says.
      changeScrollViewEnable(false);
      schedule(schedule_selector(&CCBSceneVothRoom::stepFirstZoom), Camera::kFirstZoomInterval);
      return;
    case 2:
      m_scrollView->setMaxScale(Camera::kZoomMax);
      rememberOffset();
      schedule(schedule_selector(&CCBSceneVothRoom::stepZoomIn), Camera::kZoomInterval);
      return;
    case 3: schedule(schedule_selector(&CCBSceneVothRoom::stepZoomOut), Camera::kZoomInterval); return;
    case 4: {
      m_scrollView->setMaxScale(Camera::kZoomMax);
      CCBPartsRoom* room = getRoom();
      if (!room) return;
      // The blur is taken off and put on again because it is made around one character, and
      // m_selectedIndex has changed since it was last set.
      room->setBlurOffInterior();
      room->setBlurInterior(true, m_selectedIndex);
      const int from = room->getVothMoveMapNumber(m_previousSelectedIndex);
      const int to = room->getVothMoveMapNumber(m_selectedIndex);
      // Both map numbers are read before the walkers are made idle. moveToNextCharacter saved the
      // previous index, which is what lets isFarMove compare the two places.
      room->vothMoveIdleAll(m_selectedIndex, Camera::isFarMove(from, to));
      m_focusPoint = Camera::characterPoint(to, ScreenConst::isTallScreen());
      rememberOffset();
      schedule(schedule_selector(&CCBSceneVothRoom::stepMoveToCentre), Camera::kMoveInterval);
      showSelectedInCommunication();
      return;
    }
    default: return;
  }
}

void CCBSceneVothRoom::stepFirstZoom(float /*dt*/) {
  if (!m_scrollView) return;
  // The next zoom is worked out from the scroll view's present zoom, so the animation keeps no
  // counter of its own; zoomOutStep and zoomInStep work in the same way.
  const Camera::ZoomStep step = Camera::firstZoomStep(m_scrollView->getZoomScale());
  const CCSize size = getContentSize();
  const float lift = ScreenConst::isTallScreen() ? ScreenConst::kTallScreenShift : 0;
  // The fixed point lies 100 above the middle of the scene, less the shift on a tall screen. For a
  // scene 480 high on a normal screen that is 240 + 100 = 340.
  zoomAround(step.zoom, CCPoint(size.width / 2, size.height / 2 - lift + 100));
  if (!step.done) return;
  rememberOffset();
  // The step is unscheduled before endCameraAction, because the tutorial step run there may start
  // another camera action.
  unschedule(schedule_selector(&CCBSceneVothRoom::stepFirstZoom));
  endCameraAction(1);
}

// First half of action 2. It zooms about the tapped point, which is recomputed with each step from
// the zoom and the middle of the view. When the zoom is done it hands over to stepMoveToCentre,
// and m_cameraStatus stays 2 until that pan ends.
void CCBSceneVothRoom::stepZoomIn(float /*dt*/) {
  if (!m_scrollView) return;
  const Camera::ZoomStep step = Camera::zoomInStep(m_scrollView->getZoomScale());
  const CCSize size = getContentSize();
  if (!step.done) m_focusPoint = Camera::zoomInFocus(m_focusPoint, step.zoom, CCPoint(size.width / 2, size.height / 2));
  zoomAround(step.zoom, m_focusPoint);
  if (!step.done) return;
  rememberOffset();
  unschedule(schedule_selector(&CCBSceneVothRoom::stepZoomIn));
  CCBPartsRoom* room = getRoom();
  // From here on m_focusPoint has another meaning: during the zoom it was a point of the view, and
  // for the pan it is the content offset to reach.
  m_focusPoint = Camera::characterPoint(room ? room->getVothMoveMapNumber(m_selectedIndex) : 0, ScreenConst::isTallScreen());
  schedule(schedule_selector(&CCBSceneVothRoom::stepMoveToCentre), Camera::kZoomInterval);
}

void CCBSceneVothRoom::stepZoomOut(float /*dt*/) {
  if (!m_scrollView) return;
  const Camera::ZoomStep step = Camera::zoomOutStep(m_scrollView->getZoomScale());
  zoomAround(step.zoom, m_focusPoint);
  if (!step.done) return;
  unschedule(schedule_selector(&CCBSceneVothRoom::stepZoomOut));
  // Unlike the zoom in, no pan follows here, so touches return as soon as the last zoom step is
  // done.
  changeScrollViewEnable(true);
  m_scrollView->setMaxScale(Camera::kZoomMax);
  // The pan moved the scroll view node itself sideways by its shift, so the node is put back to
  // the origin here.
  m_scrollView->setPosition(CCPoint(0, 0));
  endCameraAction(3);
}

void CCBSceneVothRoom::stepMoveToCentre(float /*dt*/) {
  if (!m_scrollView) return;
  // m_currentOffset is the pan's own record of the offset. It is advanced here and not read back
  // from the scroll view, so a limit applied by the view cannot hold the pan short of its goal.
  m_currentOffset = Camera::panStep(m_currentOffset, m_focusPoint);
  const float shift = Camera::scrollViewShift(m_currentOffset.x, m_scrollView->minContainerOffset().x);
  m_scrollView->setPosition(CCPoint(shift, 0));
  m_scrollView->setContentOffset(m_currentOffset, false);
  if (!m_currentOffset.equals(m_focusPoint)) return;
  unschedule(schedule_selector(&CCBSceneVothRoom::stepMoveToCentre));
  // The pan serves actions 2 and 4, and m_cameraStatus still says which one it was. It is passed
  // by value, so the reset inside endCameraAction does not change the action the tutorial sees.
  endCameraAction(m_cameraStatus);
}

void CCBSceneVothRoom::endCameraAction(int action) {
  // Both fields are cleared before the tutorial step runs. That step may start a new camera
  // action, and clearing them afterwards would wipe the new status while its animation is still
  // running.
  m_busy = false;
  m_cameraStatus = 0;
  runTutorialStep(Steps::onCameraEnd(action, tutorialProgress()));
}

void CCBSceneVothRoom::moveToNextCharacter(bool forward) {
  // The arrows need the camera at rest and their own flag. The flag is lowered below and raised by
  // a timer, so quick presses do not pile up.
  if (m_cameraStatus != 0 || !m_arrowsEnabled) return;
  CCBPartsRoom* room = getRoom();
  if (!room) return;
  m_arrowsEnabled = false;
  m_previousSelectedIndex = m_selectedIndex;
  m_selectedIndex = room->getVothMoveIndex(m_selectedIndex, forward);
  // With no other character to go to, the room may answer with the same index. The camera then
  // stays where it is, and the arrows come back after the same interval.
  if (m_selectedIndex != m_previousSelectedIndex) playCameraAction(4);
  scheduleOnce(schedule_selector(&CCBSceneVothRoom::enableArrows), kArrowsInterval);
}

void CCBSceneVothRoom::enableArrows(float /*dt*/) { m_arrowsEnabled = true; }

void CCBSceneVothRoom::scrollViewDidScroll(CCScrollView* /*view*/) {}

void CCBSceneVothRoom::scrollViewDidZoom(CCScrollView* view) {
  // A pinch changes the zoom inside the scroll view without passing through zoomAround, so the
  // tree distance has to be updated here as well.
  if (CCBPartsRoom* room = getRoom()) room->updateTreeDistance(Camera::treeDistance(view->getZoomScale()));
}

bool CCBSceneVothRoom::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/) {
  ++m_touches;
  // The second finger makes the touch a pinch. A settling that is still running from the last
  // pinch is stopped, so it does not pull against the fingers.
  if (m_touches >= 2) {
    m_twoFingers = true;
    unschedule(schedule_selector(&CCBSceneVothRoom::stepPinch));
  }
  // From action 2 on, m_focusPoint belongs to the camera as its zoom point or pan goal, so a touch
  // may replace it just at rest or during the opening zoom.
  if (m_cameraStatus < 2 && touch) m_focusPoint = touch->getLocation();
  m_pinchEnded = false;
  // Claimed to hear the finger's end (the pinch settling), but not swallowed: the scroll view,
  // the characters and the interiors get the same touch.
  return true;
}

void CCBSceneVothRoom::ccTouchEnded(CCTouch* /*touch*/, CCEvent* /*event*/) {
  if (m_touches > 0) --m_touches;
  // Acts at the step from two fingers to one. With three fingers down, the first release leaves 2
  // and returns, and the next leaves 1 and starts the settling. The finger that is still down then
  // ends without effect, as m_twoFingers is already false.
  if (!m_twoFingers || m_touches != 1) return;
  m_twoFingers = false;
  // Blocks character taps until stepPinch finds the zoom settled or a new touch begins. The step
  // is scheduled without an interval, so it runs every frame.
  m_pinchEnded = true;
  schedule(schedule_selector(&CCBSceneVothRoom::stepPinch));
}

// A cancelled touch has to be counted down like an ended one; otherwise m_touches would stay too
// high and the next single finger would pass for a second one.
void CCBSceneVothRoom::ccTouchCancelled(CCTouch* touch, CCEvent* event) { ccTouchEnded(touch, event); }

void CCBSceneVothRoom::stepPinch(float /*dt*/) {
  if (!m_scrollView) return;
  const float zoom = m_scrollView->getZoomScale();
  // A zoom already in range ends the settling at once; otherwise each frame moves it one step
  // closer about the last focus point.
  if (Camera::isPinchSettled(zoom)) {
    unschedule(schedule_selector(&CCBSceneVothRoom::stepPinch));
    m_pinchEnded = false;
    return;
  }
  zoomAround(Camera::pinchSettleStep(zoom), m_focusPoint);
}

// ---- tutorial ----

bool CCBSceneVothRoom::showSimpleTutorial(int set, bool force) {
  std::vector<SimpleTutorialData> steps =
      CCBPartsSimpleTutorial::getSimpeTutrialData(static_cast<eSimpleTutorialType>(set), force);
  // False tells the caller that no lesson was shown: the set has no steps, the layout has no
  // tutorial node, or the part could not be made. kSetOrSendNext and showFirstAbsent rely on this
  // answer.
  if (steps.empty() || !m_tutorialNode) return false;
  CCBPartsSimpleTutorial* tutorial = CCBPartsSimpleTutorial::createFromCCB();
  if (!tutorial) return false;
  // The old lesson is removed once the new one exists, so a failed creation leaves the old one on
  // screen. The delegate is set before the lesson starts, so its closing reaches
  // closeSimpleTutorial.
  m_tutorialNode->removeAllChildren();
  tutorial->delegate = this;
  m_tutorialNode->addChild(tutorial);
  tutorial->showPopupWithParam(steps, false);
  return true;
}

void CCBSceneVothRoom::poseTutorialCharacter() {
  CCBPartsRoom* room = getRoom();
  if (!room) return;
  m_selectedIndex = Steps::kTutorialCharacter;
  // The character is put on its cell before it is made idle, so it stands still at the place the
  // lesson points to.
  room->setMoveVothMapNum(Steps::kTutorialCharacter, Steps::kTutorialCell);
  room->vothMoveIdle(Steps::kTutorialCharacter, true, false);
}

// Carries out one tutorial step. The extra action comes first; cases that return have done the
// whole step, and those that break go on to the view, the lesson and the progress request. The
// tutorial then moves on by events: a closed lesson, a finished camera action or an answer from
// the API each look up the next step and come back here.
void CCBSceneVothRoom::runTutorialStep(const Steps::Step& step) {
  using Step = Steps::Step;
  const int set = step.set;
  const int sendProgress = step.sendProgress;
  switch (step.extra) {
    case Step::kPoseCharacter: poseTutorialCharacter(); break;
    case Step::kFocusCharacter:
      // The focus point and the index are set before the view and the camera use them. The rest of
      // the step is skipped, because the tutorial goes on from endCameraAction when action 2 is
      // over.
      m_focusPoint = Camera::tutorialFocusPoint();
      m_selectedIndex = Steps::kTutorialCharacter;
      setViewType(Views::kViewCommunication);
      playCameraAction(2);
      return;
    case Step::kZoomTutorial:
      zoomAround(Camera::kZoomTutorial, CCPoint(getContentSize().width / 2, getContentSize().height / 2));
      break;
    case Step::kSetOrSendNext:
      // If the lesson cannot be shown, no closing event will come to move the tutorial on, so the
      // progress is sent straight away.
      if (showSimpleTutorial(set, false)) return;
      m_tutorialWork->ApiRequestMinivothTutorialUpdate(sendProgress);
      return;
    case Step::kReenter: changeScene(kSceneId); return;
    case Step::kSendCommunication:
      m_tutorialWork->ApiRequestMinivothTutorialCommunicationExec(m_tutorialWork->getTutorialCommunicationCharacterId(),
                                                                  m_tutorialWork->getTutorialCommunicationId(),
                                                                  sendProgress);
      return;
    case Step::kFirstAbsent: showFirstAbsent(); return;
    case Step::kStoreProgressIfItem:
      if (!deckOneHoldsAnItem()) return;
      // Here the progress is stored before the request is answered, while the other requests leave
      // that to the callback. Without an item in deck 1 the step has already returned, and the
      // progress stays as it was.
      Work::VothTutorialWork::setTutorialProgressType(sendProgress);
      m_tutorialWork->ApiRequestMinivothTutorialUpdate(sendProgress);
      return;
    case Step::kOpenItemSelection:
      if (CCBPartsVothItemSetting* setting = m_roomEtc ? m_roomEtc->getVothItemSettingNode() : nullptr) {
        // An open list is left alone, so running the step twice does not open it again.
        if (!setting->isItemListOpen()) setting->openItemList();
      }
      break;
    case Step::kApplyCommunication: applyTutorialCommunication(); break;
    case Step::kVoice: playSelectedVoice(); return;
    case Step::kTutorialGimmick: startTutorialGimmick(); break;
    default: break;
  }
  // The view comes before the lesson, so the lesson is opened over the panel it talks about. A
  // negative view, or a set or progress of 0, means that the step has no such part.
  if (step.viewType >= 0) setViewType(step.viewType);
  if (set > 0) showSimpleTutorial(set);
  if (sendProgress > 0) m_tutorialWork->ApiRequestMinivothTutorialUpdate(sendProgress);
}

bool CCBSceneVothRoom::deckOneHoldsAnItem() const {
  Data::TVothDeckInfo deck;
  // Looks at deck 1 of the logged-in user. A deck that cannot be read counts as empty, and an item
  // in either list is enough.
  if (!MiniVothUtil::getTVothDeckInfo(1, Work::MyUserWork::getUserId(), &deck)) return false;
  return !deck.mainItemList.empty() || !deck.subItemList.empty();
}

void CCBSceneVothRoom::showFirstAbsent() {
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  if (defaults->getBoolForKey(kFirstAbsentKey, false)) return;
  CCBPartsRoom* room = getRoom();
  if (!room) return;
  for (int slot = 1; slot <= CCBPartsRoom::kWalkerSlots; ++slot) {
    CCBPartsVothMove* walker = room->getVothMoveFromIndex(slot);
    // The first absent walker is enough: the loop ends with it, whether or not the lesson could be
    // shown.
    if (!walker || !walker->isAbsent()) continue;
    if (!showSimpleTutorial(kSimpleTutorialMinivothAbsent)) return;
    // Stored after the lesson has really been shown, so a failed attempt is repeated another time,
    // while a successful one is not shown again on later entries.
    defaults->setBoolForKey(kFirstAbsentKey, true);
    defaults->flush();
    return;
  }
}

void CCBSceneVothRoom::playSelectedVoice() {
  CCBPartsRoom* room = getRoom();
  CCBPartsVothMove* walker = room ? room->getVothMoveFromIndex(m_selectedIndex) : nullptr;
  CCBPartsVothChara* chara = walker ? walker->getVothChara() : nullptr;
  // A voice that is playing is left to finish. The character comes from the walker, so once it is
  // known to exist the walker below cannot be null.
  if (!chara || chara->isVoiceActionPlaying()) return;
  if (walker->isAbsent()) chara->playAbsentVoiceAciton();
  else chara->playRandomVoiceAction(CCBPartsVothCharaSerif::kTypeSmall);
}

void CCBSceneVothRoom::getMinivothTutorialCommunicationExecApiCallback(Work::ApiMinivothTutorialCommunicationExec answer) {
  // The progress is stored first, because changing the view further down reads it. It is kept even
  // if the list of results turns out to be invalid.
  Work::VothTutorialWork::setTutorialProgressType(answer.progressType);
  if (answer.communicationResultList.size() != 1) {
    engine::assertFailed(engine::formatLine("%s", "getMinivothTutorialCommunicationExecApiCallback"));
    return;
  }
  // The result is kept for later: applyTutorialCommunication books the reward when the tutorial
  // reaches that step, so the panel can first show the communication as running.
  m_tutorialCommunication = answer.communicationResultList.front();
  m_tutorialCommunicationPending = true;
  CCBPartsRoom* room = getRoom();
  CCBPartsVothMove* walker = room ? room->getVothMoveFromIndex(Steps::kTutorialCharacter) : nullptr;
  if (CCBPartsVothChara* chara = walker ? walker->getVothChara() : nullptr) {
    const int voiceId = MiniVothUtil::getCommunicationVothVoiceId(false, m_tutorialCommunication.minivothCommunicationId,
                                                                  m_tutorialCommunication.minivothCharacterId, false);
    if (voiceId > 0) chara->playVothVoiceAction(voiceId, CCBPartsVothCharaSerif::kTypeSmall);
  }
  setViewType(Views::kViewCommunication);
  // The panel shows the tutorial's communication as running for the master's whole time.
  MMinivothCommunication communication {};
  if (!Data::MiniVothDataWork().getMMinivothCommunication(m_tutorialCommunication.minivothCommunicationId, &communication)) {
    engine::assertFailed(engine::formatLine("getMMinivothCommunication failed. communicationId = %d",
                                            m_tutorialCommunication.minivothCommunicationId));
  } else if (CCBPartsVothCommunication* panel = m_roomEtc ? m_roomEtc->getCommunicationNode() : nullptr) {
    // The master holds minutes and the panel gets seconds: 90 minutes become 5400. The cast to
    // long comes before the multiplication, so the product is computed in that type.
    panel->updateCommuStatusForTutorial(true, static_cast<long>(communication.intervalMinutes) * 60);
  }
  showSimpleTutorial(kSimpleTutorialMinivothCommuIngApiEnd);
}

void CCBSceneVothRoom::applyTutorialCommunication() {
  if (!m_tutorialCommunicationPending) return;
  // Lowered before the result is used, so a repeated tutorial step does not book or animate the
  // same reward twice.
  m_tutorialCommunicationPending = false;
  // The character and the money are stored before the header is refreshed, so that the header can
  // show the new amount. The animation started last leads through endMojiAnimation to the panel's
  // status update.
  Data::MiniVothDataWork().setIUserMinivothCharacter(m_tutorialCommunication.iuserMinivothCharacter);
  Work::MiniVothWork::updateMiniVothMoney(m_tutorialCommunication.afterBoardPoint);
  CCBPartsRoom* room = getRoom();
  CCBPartsVothMove* walker = room ? room->getVothMoveFromIndex(m_selectedIndex) : nullptr;
  CCBPartsVothChara* chara = walker ? walker->getVothChara() : nullptr;
  if (CCBPartsCharaParamUpMoji* letters = chara ? chara->getCharaMojiAnime() : nullptr) {
    letters->playCommunicationCompAnime(m_tutorialCommunication.afterBoardPoint, m_tutorialCommunication.exp);
  }
  if (m_header) m_header->setRoomInfo();
  if (m_roomMoji) m_roomMoji->playAnimation(CCBPartsVothRoomMoji::kAnimeTypeCommunicationComp);
}

void CCBSceneVothRoom::startTutorialGimmick() {
  if (m_tutorialNode) m_tutorialNode->removeAllChildren();
  zoomAround(Camera::kZoomTutorial, CCPoint(getContentSize().width / 2, getContentSize().height / 2));
  if (CCBPartsRoom* room = getRoom()) room->vothMoveIdleAll(Steps::kTutorialCharacter, false);
  // The gimmick waits for kTutorialGimmickDelay seconds, after the lesson has been cleared, the
  // zoom set and the walkers made idle.
  scheduleOnce(schedule_selector(&CCBSceneVothRoom::playTutorialGimmick), kTutorialGimmickDelay);
}

void CCBSceneVothRoom::playTutorialGimmick(float /*dt*/) {
  CCBPartsRoom* room = getRoom();
  // The walker is looked up again after the delay instead of being kept from before, since the
  // room may have changed in between; if it is gone, nothing plays.
  CCBPartsVothMove* walker = room ? room->getVothMoveFromIndex(Steps::kTutorialCharacter) : nullptr;
  if (!walker) return;
  walker->playMassGimmickAnimation(m_tutorialWork->getTutorialGimmickId(), 1, 4, 0, false);
}

void CCBSceneVothRoom::closeSimpleTutorial() {
  // The closed lesson is removed before the next step runs. In the other order, a lesson that the
  // step opens would be removed at once.
  if (m_tutorialNode) m_tutorialNode->removeAllChildren();
  runTutorialStep(Steps::onClose(tutorialProgress(), m_viewType));
}

void CCBSceneVothRoom::getMinivothTutorialUpdateApiCallback(Work::ApiMinivothTutorialUpdate answer) {
  const int progress = answer.progressType;
  // The progress in the answer replaces the local one before the next step is run, so views and
  // lessons opened by that step already see the new value.
  Work::VothTutorialWork::setTutorialProgressType(progress);
  runTutorialStep(Steps::onProgressAnswer(progress));
}
