// @file The wish event's map walk (scene 15001).
#include "Classes/ccb/scene/wish/CCBSceneWishQuest.h"

#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/WishWork.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/container/CCBPartsContainerCommonGet.h"
#include "Classes/ccb/parts/container/CCBPartsContainerItemGet.h"
#include "Classes/ccb/parts/container/CCBPartsContainerLevelUp.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestGetCard.h"
#include "Classes/ccb/parts/wish/CCBPartsWishBingoMenu.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerBingo.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerMaterialGet.h"
#include "Classes/ccb/parts/wish/CCBPartsWishContainerMenu.h"
#include "Classes/ccb/parts/wish/CCBPartsWishGuildMenu.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHaveMaterialContainer.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeader.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvp.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpFooter.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResult.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestBG.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestCharacter.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestFooter.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestMsgWindow.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestRouletteMain.h"
#include "Classes/ccb/parts/wish/CCBPartsWishTreasureHunt.h"
#include "Classes/ccb/parts/wish/WishFeverGate.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/ccb/parts/wish/WishQuestPointRecovery.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/popup/PopupUtil.h"
#include "Classes/popup/QuestPointPopup.h"
#include "data/local/OUserWishData.h"
#include "data/local/OtherDataManager.h"
#include "data/work/WishDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCBValue.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using Flow = WishQuestFlow;

namespace {

// Runs the event's map walk as a chain of callbacks around WishQuestFlow, which holds the status
// and picks the next step. A quest-get answer decides how the walk opens: at the door, before a
// rival or in a treasure hunt. Tapping the door sends an execute request, whose answer is kept in
// a member and played through the walk, a message and a popup until setStatus makes the door ready
// again. A fever opening may hold back either answer, which is applied again once the opening
// ends. Bingo, roulette and rival data are shared with other screens through the WishGameData
// record.
const char* const kSource = "Classes/ccb/scene/wish/CCBSceneWishQuest";
// Reward types as they arrive in Work::Reward. showItemDrop picks the popup content by them, and
// types without a branch of their own use the common content.
constexpr int kRewardConsumeItem = 1;
constexpr int kRewardCard = 2;
constexpr int kRewardQuestPoint = 15;
// The kinds that roulleteResult receives. Back and cancel both return to the walk, and create
// leaves for the challenge scene.
constexpr int kRouletteBack = 0;
constexpr int kRouletteCreate = 1;
constexpr int kRouletteCancel = 3;
// Values of wishQuestStatusType in the quest-get answer, telling where the player's walk was left.
constexpr int kStatusRivalWaiting = 2;
constexpr int kStatusTreasureOpen = 3;
constexpr int kStatusQuestOpen = 1;
constexpr int kPageBoard = 1;
constexpr int kPageLog = 2;

// Fills the caller's record from the shared game data. Callers change their record and hand it to
// storeRecord, so a change that is not stored is lost when the method returns.
bool loadRecord(Data::WishGameData* record) { return Data::GameDataManager::sharedManager()->getWishGameData(record); }
void storeRecord(Data::WishGameData* record) { Data::GameDataManager::sharedManager()->setWishGameData(record); }

void shiftY(CCNode* node, float by) {
  if (node) node->setPositionY(node->getPositionY() + by);
}

SoundManager* sound() { return SoundManager::sharedSoundManager(); }

}  // namespace

// The parts are reference counted and may outlive this scene, for instance while an animation
// still runs. Clearing their delegates keeps them from calling a destroyed object.
CCBSceneWishQuest::~CCBSceneWishQuest() {
  m_wishWork->setDelegate(nullptr);
  if (m_stage) m_stage->setDelegate(nullptr);
  if (m_header) m_header->setDelegate(nullptr);
  if (m_footer) m_footer->setDelegate(nullptr);
  if (m_msgWindow) m_msgWindow->setDelegate(nullptr);
  if (CCBPartsBasicAnim* fever = getFeverEffect()) fever->setDelegate(nullptr);
}

CCBSceneWishQuest* CCBSceneWishQuest::create(CCNode* parent, CCBReader* reader) {
  CCBSceneWishQuest* scene = Zorvik::CCB::Parts::createPart<CCBSceneWishQuest>(parent, reader);
  if (scene) {
    // The two work objects are made only here, after the part exists. onEnter and the destructor
    // use m_wishWork without a check, so a scene has to come from this method.
    scene->m_wishWork = std::make_unique<Work::WishWork>();
    scene->m_itemWork = std::make_unique<Work::ItemWork>();
  }
  return scene;
}

void CCBSceneWishQuest::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (!library) return;
  // The layout names these classes for its custom nodes. Each name must be registered before such
  // a node is read, or the reader cannot build it as the type the member bindings expect.
  library->registerCCNodeLoader(CCBPartsWishHeader::kLayout, CCBPartsWishHeaderBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsBasicAnim", CCBPartsBasicAnimBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsWishQuest::kLayout, CCBPartsWishQuestBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsWishQuestFooter::kLayout, CCBPartsWishQuestFooterBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsWishPvpFooter::kLayout, CCBPartsWishPvpFooterBuilderLoader::loader());
  library->registerCCNodeLoader(CCBPartsWishQuestMsgWindow::kLayout, CCBPartsWishQuestMsgWindowBuilderLoader::loader());
}

SEL_CCControlHandler CCBSceneWishQuest::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "screenTapped:")) return cccontrol_selector(&CCBSceneWishQuest::screenTapped);
  return nullptr;
}

bool CCBSceneWishQuest::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeUp_")) return bindMember(m_upNode, node, kSource);
  if (isMemberName(name, "ccbPartsWishHeader_")) return bindMember(m_header, node, kSource);
  if (isMemberName(name, "ccbNodeDown_")) return bindMember(m_downNode, node, kSource);
  if (isMemberName(name, "ccbPartsWishQuest_")) return bindMember(m_stage, node, kSource);
  if (isMemberName(name, "ccbNodeFooter_")) return bindMember(m_footerNode, node, kSource);
  if (isMemberName(name, "ccbPartsWishQuestFooter_")) return bindMember(m_footer, node, kSource);
  if (isMemberName(name, "ccbCtlBtnScreen_")) return bindMember(m_screenButton, node, kSource);
  if (isMemberName(name, "ccbPartsMsgWindow_")) return bindMember(m_msgWindow, node, kSource);
  if (isMemberName(name, "ccbNodeAnim_")) return bindMember(m_animNode, node, kSource);
  if (isMemberName(name, "ccbNodeEvent_")) return bindMember(m_eventNode, node, kSource);
  return false;
}

bool CCBSceneWishQuest::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
  if (target != this || !value) return false;
  if (!isMemberName(name, "ccbPropEndMsgDelay_")) return false;
  // The layout sets the pause between the end of a message and the step that follows it.
  // wishMsgEnded uses it as its delay.
  m_endMsgDelay = value->getFloatValue();
  return true;
}

void CCBSceneWishQuest::onEnter() {
  CCLayer::onEnter();
  // The delegate is set on each entry, while the rest runs on the first one only. Without the
  // flag, a second entry would shift the nodes again and send another quest request.
  m_wishWork->setDelegate(this);
  if (m_entered) return;
  m_entered = true;
  const int priority = Util::getTouchPriorityScene();
  // A lower priority value receives touches first. At +9 the footer is asked before the screen
  // button at +10, so a tap on a footer button is not taken as a tap on the screen.
  if (m_screenButton) m_screenButton->setTouchPriority(priority + 10);
  if (m_footer) m_footer->setFooterTouchPriority(priority + 9);

  m_eventId = Work::WishWork::getWishEventId();
  const Flow::Entry entry = m_flow.enter(m_eventId, SceneManager::getInstance()->getPreviousSceneId());
  // Without a running event nothing is requested or laid out. Header and footer are hidden because
  // the error display comes up over this scene before it changes to home.
  if (entry == Flow::Entry::LeaveForHome) {
    if (m_header) m_header->setVisible(false);
    if (m_footer) m_footer->setVisible(false);
    SceneManager::getInstance()->changeSceneForError(kEventOverText, kSceneHome);
    return;
  }
  if (m_stage) {
    m_stage->setDelegate(this);
    m_stage->questInit(m_eventId);
  }
  if (m_msgWindow) {
    // The window takes its character id from the stage, so questInit has to run before this.
    if (m_stage && m_stage->getCharacter()) m_msgWindow->setCharacter(m_stage->getCharacter()->getCharacterId());
    m_msgWindow->setDelegate(this);
    m_msgWindow->setVisible(false);
  }
  layOutTallScreen();
  if (m_footer) {
    m_footer->initGauge();
    m_footer->setDelegate(this);
  }
  if (m_header) m_header->setDelegate(this);

  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // The key is false between sending a step and receiving its answer. It defaults to true, so a
  // device that has never stored it does not count as interrupted.
  if (!defaults->getBoolForKey(kExecuteDoneKey, true)) {
    // A step went out and its answer was never played: the chests it may have opened are stale.
    Data::OtherDataManager::sharedManager()->getOUserWishData()->deleteAllTresureOpenData();
    defaults->setBoolForKey(kExecuteDoneKey, true);
    defaults->flush();
  }
  // After a rival battle the result comes first and no quest request is sent yet. endWishPvpResult
  // sends it once the result and the bingo displays that follow are closed.
  if (entry == Flow::Entry::ShowRivalResult) {
    showPvpResult();
    return;
  }
  scheduleOnce(schedule_selector(&CCBSceneWishQuest::requestQuestGetLater), kQuestRequestDelay);
}

// On a tall screen the upper node moves up and the lower node and screen button move down by the
// same amount, so the added height opens up between them.
void CCBSceneWishQuest::layOutTallScreen() {
  if (!ScreenConst::isTallScreen()) return;
  shiftY(m_upNode.get(), ScreenConst::kTallScreenShift);
  shiftY(m_downNode.get(), -ScreenConst::kTallScreenShift);
  shiftY(m_screenButton.get(), -ScreenConst::kTallScreenShift);
}

void CCBSceneWishQuest::requestQuestGetLater(float /*dt*/) { requestQuestGet(); }

void CCBSceneWishQuest::requestQuestGet() {
  // The flow is told before the request goes out, so its status already fits when an answer
  // arrives.
  m_flow.requestQuest();
  m_wishWork->ApiRequestWishQuestGet(m_eventId);
}

// ---- answers of the wish work ----

void CCBSceneWishQuest::callbackApiWishQuestGet(Work::ApiWishQuestGetParam param) {
  // The answer is kept in a member because applying it may have to wait for the fever opening, and
  // because the rival and treasure screens read it later.
  m_questGet = std::move(param);
  m_bbsNew = m_questGet.bbsNewFlg;
  applyQuestGet();
}

// Can run twice for one answer. If the fever opening starts, this returns before anything is
// changed, and onCCBPartsBasicAnimCompleted calls it again when the opening is over.
void CCBSceneWishQuest::applyQuestGet() {
  if (applyFever(m_questGet.bingoInfo, kTagFeverByGet)) return;
  Data::WishGameData record;
  loadRecord(&record);
  // The record carries rival and roulette data beyond this answer. roulleteResult, for example,
  // reads the roulette back from it.
  record.pvpTargetUser = m_questGet.pvpTargetUser;
  record.rouletteInfo = m_questGet.rouletteInfo;
  storeRecord(&record);
  if (m_header) {
    m_header->setRouletteInfo(m_questGet.rouletteInfo, false);
    m_header->initHeader(m_questGet.bingoInfo);
  }
  updateBbsMark();
  // Status 2 resumes a waiting rival and 3 an open treasure hunt, and both send the walk's parts
  // out. Status 1 plays the entrance, whose end makes the door ready. Any other value starts none
  // of them.
  switch (m_questGet.wishQuestStatusType) {
    case kStatusRivalWaiting: showPvp(m_questGet.pvpTargetUser, true); break;
    case kStatusTreasureOpen: showTreasureHunt(m_questGet.boxCount, true); break;
    case kStatusQuestOpen: playEntrance(); break;
    default: break;
  }
  updateHeaderMessages(m_questGet.wishGuildMemberHistoryList);
}

void CCBSceneWishQuest::callbackApiWishQuestExecute(Work::ApiWishQuestExecuteParam param) {
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // The answer has arrived, so the step no longer counts as interrupted. This is flushed before
  // the answer is played, and leaving during the animations does not mark it again.
  defaults->setBoolForKey(kExecuteDoneKey, true);
  defaults->flush();
  m_questExecute = std::move(param);
  m_bbsNew = m_questExecute.bbsNewFlg;
  // A new hunt must not start with chests remembered as open from an earlier one, so they are
  // deleted before the hunt is shown.
  if (m_questExecute.resultType == WishCommon::kResultTreasure) {
    Data::OtherDataManager::sharedManager()->getOUserWishData()->deleteAllTresureOpenData();
  }
  applyQuestExecute();
}

void CCBSceneWishQuest::applyQuestExecute() {
  const Work::ApiWishQuestExecuteParam& step = m_questExecute;
  if (applyFever(step.bingoInfo, kTagFeverByExecute)) return;
  Data::WishGameData record;
  // A changed sheet is shown in the header at once, unless the player's own last bingo completed
  // the old one. In that case the header waits until setStatus has shown the old sheet being
  // cleared.
  if (loadRecord(&record) && record.sheetChangedFlg && !record.ownLastBingoFlg && m_header) {
    m_header->updateHeader(record.currentBingo);
  }
  if (m_stage) m_stage->questExecute(static_cast<WishCommon::eWishQuestResultType>(step.resultType));
  if (m_footer) {
    Work::MyUserWork user;
    // On a level up the quest points are set to the maximum, and the experience gauge first runs
    // to the end of the level. walkEnded later sets it to the experience in the new level. On
    // other steps a gauge at 30 with a decrease of 5 runs to 25.
    if (step.resultType == WishCommon::kResultLevelUp) {
      m_footer->updateQuepGauge(step.maxVital, false, step.maxVital);
      m_footer->updateExpGauge(user.getNextLevelExp(), true, 0);
    } else {
      m_footer->updateQuepGauge(m_footer->getQuep() - step.decreaseVital, true, 0);
      m_footer->updateExpGauge(user.getNowExp(), true, 0);
    }
  }
  updateHeaderMessages(step.wishGuildMemberHistoryList);
  updateBbsMark();
}

void CCBSceneWishQuest::callbackApiWishBingoInfoGet(Work::ApiWishBingoInfoGetParam /*param*/) {
  // The menu is filled from the shared record rather than from the parameter, so the record must
  // already hold the new bingo when this is called.
  Data::WishGameData record;
  if (!loadRecord(&record)) return;
  m_flow.setStatus(Flow::kStatusBingoMenu);
  openBingoMenu(record.currentBingo, kTagBingoMenu, false);
  if (m_header) m_header->updateHeader(record.currentBingo);
}

void CCBSceneWishQuest::callbackWishError(int code, std::string message) {
  // Sets the flow directly instead of going through setStatus, so a failed request does not bring
  // up bingo displays. Running out of quest points keeps the player here with a popup, and any
  // other code leads home.
  m_flow.setStatus(Flow::kStatusReady);
  if (code != kCodeNoQuestPoint) {
    SceneManager::getInstance()->changeSceneForError(message, kSceneHome);
    return;
  }
  openNoQuestPointPopup();
}

// ---- the return to ready ----

void CCBSceneWishQuest::setStatus(Flow::eWishQuestStatus status) {
  // Statuses other than ready pass straight to the flow. Ready is a request: a last bingo or
  // unshown ranking points come first, and while one of them is open the door button stays hidden
  // and the flow is not yet ready.
  if (status != Flow::kStatusReady) {
    m_flow.setStatus(status);
    return;
  }
  if (checkOwnLastBingo(kTagBingoMenuLastBingo)) return;
  if (checkArchiveBingo(kTagRankingPoint)) return;
  Data::WishGameData record;
  if (loadRecord(&record) && m_header) m_header->updateHeader(record.currentBingo);
  if (m_stage) m_stage->showOpenButton(CCBPartsWishQuest::kTagTapButton);
  m_flow.setStatus(Flow::kStatusReady);
}

// Opens the previous sheet to play its clearing, and returns true when the caller has to wait for
// that menu. The tag tells pressedCloseBingo how to go on afterwards.
bool CCBSceneWishQuest::checkOwnLastBingo(int tag) {
  Data::WishGameData record;
  if (!loadRecord(&record) || Flow::readyStepFor(&record) != Flow::ReadyStep::ClearLastBingo) return false;
  openBingoMenu(record.previousBingo, tag, true);
  // Cleared and stored as soon as the menu is opened. Otherwise the return to ready after closing
  // it would open the same sheet again.
  record.ownLastBingoFlg = false;
  storeRecord(&record);
  return true;
}

// Shows a popup for ranking points not yet presented and returns true if one was opened. When the
// popup cannot be made, the points are left in the record and a later call can still show them.
bool CCBSceneWishQuest::checkArchiveBingo(int tag) {
  Data::WishGameData record;
  if (!loadRecord(&record)) return false;
  Work::BingoInfo* bingo = Flow::rankingPointsBingo(&record);
  if (!bingo) return false;
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", "", PopupUtil::kMediumHeaderPopup, this);
  if (!popup) return false;
  if (auto* content = dynamic_cast<CCBPartsWishContainerBingo*>(
          Util::loadCustomParts(CCBPartsWishContainerBingo::kLayout, CCBPartsWishContainerBingoBuilderLoader::loader()))) {
    content->setLabelInfo(record.currentBingo.totalRankingPoint);
    popup->setContainer(content);
  }
  // The pointer leads into the local record, so zeroing through it changes what is stored next.
  // This keeps the same points from being presented twice.
  bingo->totalRankingPoint = 0;
  storeRecord(&record);
  WishPartsSupport::addToRunningScene(popup, tag);
  return true;
}

// ---- the fever ----

CCBPartsBasicAnim* CCBSceneWishQuest::getFeverEffect() const {
  if (!m_animNode) return nullptr;
  // The effect carries one of two tags, depending on which answer last used it, so both are
  // searched. ensureFeverEffect reuses what is found, and no second effect is laid over the first.
  for (int tag : { kTagFeverByGet, kTagFeverByExecute }) {
    if (auto* effect = dynamic_cast<CCBPartsBasicAnim*>(m_animNode->getChildByTag(tag))) return effect;
  }
  return nullptr;
}

CCBPartsBasicAnim* CCBSceneWishQuest::ensureFeverEffect(int tag) {
  CCBPartsBasicAnim* effect = getFeverEffect();
  if (!effect && m_animNode) {
    effect = WishPartsSupport::loadFeverEffect();
    if (effect) m_animNode->addChild(effect);
  }
  if (!effect) return nullptr;
  // The tag is renewed even on a reused effect, because the completion handler reads from it which
  // answer was held back.
  effect->setTag(tag);
  effect->setDelegate(this);
  return effect;
}

// Returns true only when the opening was started and the caller must stop. The other cases return
// false, with or without a looping effect, and the answer is applied at once.
bool CCBSceneWishQuest::applyFever(const Work::BingoInfo& bingo, int tag) {
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  const WishFeverGate::Show show = WishFeverGate::decide(bingo.feverFlg, m_feverShown, defaults->getStringForKey(kFeverShowedKey),
                                                         ZelvothTime::sharedTime()->getNowTimeJST());
  switch (show) {
    case WishFeverGate::Show::Off: return false;
    case WishFeverGate::Show::Loop:
      if (CCBPartsBasicAnim* effect = ensureFeverEffect(tag)) effect->playAnimation("loop");
      return false;
    case WishFeverGate::Show::LoopAndHeader:
      if (CCBPartsBasicAnim* effect = ensureFeverEffect(tag)) effect->playAnimation("loop");
      if (m_header) m_header->updateFever(bingo.feverEndDate, true);
      m_feverShown = true;
      return false;
    case WishFeverGate::Show::Opening: break;
  }
  CCBPartsBasicAnim* effect = ensureFeverEffect(tag);
  // Without an effect there would be no end of animation to resume the answer, so the caller goes
  // on right away.
  if (!effect) return false;
  effect->playAnimation("in");
  // The end date stored here is what the gate receives on later calls as the fever already shown.
  // It is flushed so that it also survives the app being closed.
  defaults->setStringForKey(kFeverShowedKey, bingo.feverEndDate);
  defaults->flush();
  if (m_header) m_header->updateFever(bingo.feverEndDate, true);
  sound()->playJingle("jingle_wish_rash.mp3");
  m_feverShown = true;
  return true;
}

// Resets the flag so the gate is not told that a fever is showing when a later answer arrives. The
// effect is removed, and losing its delegate first keeps it from reporting back.
void CCBSceneWishQuest::feverEnded() {
  m_feverShown = false;
  if (CCBPartsBasicAnim* effect = getFeverEffect()) {
    effect->setDelegate(nullptr);
    effect->removeFromParent();
  }
}

void CCBSceneWishQuest::onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) {
  if (!anim) return;
  const int tag = anim->getTag();
  // The level-up text shares this callback with the fever effect and is told apart by its tag. Its
  // popup opens only after the text has finished.
  if (tag == kTagLevelUpText) {
    anim->setDelegate(nullptr);
    anim->removeFromParent();
    showLevelUpPopup();
    return;
  }
  // Only the end of the opening matters. Without the name check, a reported end of "loop" would
  // apply the same answer again.
  if ((tag != kTagFeverByGet && tag != kTagFeverByExecute) || !WishPartsSupport::sameName(name, "in")) return;
  anim->playAnimation("loop");
  // The answer held back by the opening now plays.
  if (tag == kTagFeverByGet) {
    applyQuestGet();
  } else {
    applyQuestExecute();
  }
}

// ---- the walk ----

void CCBSceneWishQuest::playEntrance() {
  if (m_stage && m_stage->getCharacter()) m_stage->getCharacter()->playAnimation(CCBPartsWishQuestCharacter::kIn);
  if (m_header) m_header->playAnimation(CCBPartsWishHeader::kIn);
  if (m_footer) m_footer->playAnimation(CCBPartsWishQuestFooter::kIn);
}

// Sends character, header and footer out to make room for the rival or the treasure hunt.
// playEntrance brings the same three back.
void CCBSceneWishQuest::playExit() {
  if (m_stage && m_stage->getCharacter()) m_stage->getCharacter()->playAnimation(CCBPartsWishQuestCharacter::kOut);
  if (m_header) m_header->playAnimation(CCBPartsWishHeader::kOut);
  if (m_footer) m_footer->playAnimation(CCBPartsWishQuestFooter::kOut);
}

void CCBSceneWishQuest::wishQuestAnimationEnded(CCBPartsWishQuest::eWishQuestAnimationEndType type) {
  switch (type) {
    // Both ways back to the door, the first entrance and the zoom-out after an item, go through
    // the checks in setStatus.
    case CCBPartsWishQuest::kEndEntrance:
    case CCBPartsWishQuest::kEndZoomOut: setStatus(Flow::kStatusReady); return;
    case CCBPartsWishQuest::kEndTapButton: {
      m_flow.doorTapped();
      CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
      // The mark must be written and flushed before the request is sent. If the app is closed
      // before the answer arrives, the next onEnter finds it false and deletes the stale chests.
      defaults->setBoolForKey(kExecuteDoneKey, false);
      defaults->flush();
      m_wishWork->ApiRequestWishQuestExecute(m_eventId);
      return;
    }
    case CCBPartsWishQuest::kEndWalk: walkEnded(); return;
    case CCBPartsWishQuest::kEndItemShown: itemShown(); return;
    default: return;
  }
}

void CCBSceneWishQuest::walkEnded() {
  WishCommon::eWishSituationType situation = WishCommon::kSituationNone;
  // The flow turns the result type into the next step and fills in the situation, which matters
  // only when the step is a message.
  switch (m_flow.walkEnded(m_questExecute.resultType, &situation)) {
    case Flow::Next::Ready: setStatus(Flow::kStatusReady); return;
    case Flow::Next::LevelUp: {
      auto* text = dynamic_cast<CCBPartsBasicAnim*>(
          Util::loadCustomParts("CCBPartsBasicAnim", kLevelUpLayout, CCBPartsBasicAnimBuilderLoader::loader()));
      if (text && m_animNode) {
        text->setTag(kTagLevelUpText);
        text->setPosition(CCPoint(kLevelUpX, kLevelUpY));
        // The delegate is set before the animation starts, because its end is what opens the
        // level-up popup.
        text->setDelegate(this);
        m_animNode->addChild(text);
        text->playAnimation(kLevelUpTimeline);
      }
      if (m_footer) m_footer->updateExpGauge(Work::MyUserWork().getNowExp(), true, 0);
      sound()->playJingle("jingle_01_level_up.mp3");
      // If the text could not be shown, no animation end will come, so the popup opens directly
      // and the walk is not left hanging.
      if (!text || !m_animNode) showLevelUpPopup();
      return;
    }
    case Flow::Next::OpenDoor:
      WishPartsSupport::playSe("se_rescue_rankingpoint.mp3");
      if (m_stage) m_stage->openDoor();
      return;
    case Flow::Next::Message: playMessage(situation, WishCommon::kRarityNone); return;
    default: return;
  }
}

void CCBSceneWishQuest::itemShown() {
  const Work::Reward& drop = m_questExecute.dropReward;
  // An item id alone is not enough: materials are consumable items, so the type is checked before
  // the id. When the flow answers with a message, the item's rarity chooses the line and the popup
  // follows after it. Otherwise the popup opens at once.
  const bool material = drop.rewardType == kRewardConsumeItem && Work::WishWork::isMaterial(drop.rewardId);
  if (m_flow.itemShown(material) == Flow::Next::Message) {
    playMessage(WishCommon::kSituationItem, Data::WishDataWork().getMWishItemRarity(drop.rewardId));
    return;
  }
  showItemDrop(drop.count, drop.rewardType, drop.rewardId);
}

void CCBSceneWishQuest::playMessage(WishCommon::eWishSituationType situation, int rarity) {
  m_flow.setStatus(Flow::kStatusMessage);
  if (!m_msgWindow) return;
  m_msgWindow->setVisible(true);
  m_msgWindow->playMessage(situation, static_cast<WishCommon::eWishItemRarityType>(rarity));
}

void CCBSceneWishQuest::screenTapped(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Taps count only while a message is showing. The first effect is to draw the rest of the text
  // at once, and the flow is told afterwards.
  if (m_flow.status() != Flow::kStatusMessage || !m_msgWindow) return;
  m_msgWindow->messageAllDraw();
  m_flow.screenTapped();
}

void CCBSceneWishQuest::wishMsgEnded(WishCommon::eWishSituationType situation) {
  // A scheduled callback receives nothing but the elapsed time, so the situation waits in a member
  // until actOnEndedMessageLater runs.
  m_situation = situation;
  scheduleOnce(schedule_selector(&CCBSceneWishQuest::actOnEndedMessageLater), m_endMsgDelay);
}

void CCBSceneWishQuest::actOnEndedMessageLater(float /*dt*/) { actOnEndedMessage(); }

void CCBSceneWishQuest::actOnEndedMessage() {
  const WishCommon::eWishSituationType situation = m_situation;
  // Taken and reset before acting, so a step started below cannot meet the situation of the
  // message that has just ended.
  m_situation = WishCommon::kSituationNone;
  switch (Flow::messageEnded(situation)) {
    // For a rival or a treasure hunt the message window goes out at once. For an item it stays
    // behind the popup, and itemPopupClosed sends it out.
    case Flow::Next::ShowRival:
      showPvp(m_questExecute.pvpTargetUser, false);
      if (m_msgWindow) m_msgWindow->playAnimation(CCBPartsWishQuestMsgWindow::kOut);
      return;
    case Flow::Next::ShowTreasureHunt:
      showTreasureHunt(m_questExecute.boxCount, false);
      if (m_msgWindow) m_msgWindow->playAnimation(CCBPartsWishQuestMsgWindow::kOut);
      return;
    case Flow::Next::ItemPopup: {
      const Work::Reward& drop = m_questExecute.dropReward;
      showItemDrop(drop.count, drop.rewardType, drop.rewardId);
      return;
    }
    default: return;
  }
}

void CCBSceneWishQuest::showLevelUpPopup() {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", "", PopupUtil::kMediumHeaderPopup, this);
  // Closing the popup is what normally makes the walk ready, so without a popup this is done here.
  if (!popup) return setStatus(Flow::kStatusReady);
  if (CCBPartsContainerLevelUp* content = CCBPartsContainerLevelUp::createFromCCB()) {
    content->setLevel(m_questExecute.level, true);
    popup->setContainer(content);
  }
  WishPartsSupport::addToRunningScene(popup, kTagLevelUpPopup);
}

// The type chooses the content first, and for consumable items the id decides between material and
// ordinary item. Type 2 shows a card, type 1 a material or an item, and type 15 uses the common
// content and also runs the footer's quest-point gauge to the new value.
void CCBSceneWishQuest::showItemDrop(int count, int type, int id) {
  m_flow.setStatus(Flow::kStatusItemPopup);
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", "", PopupUtil::kMediumHeaderPopup, this);
  // Without a popup the steps that follow its closing are run directly, so the zoom-out still
  // takes place.
  if (!popup) return itemPopupClosed();
  CCNode* content = nullptr;
  if (type == kRewardCard) {
    auto* card = dynamic_cast<CCBPartsContainerQuestGetCard*>(
        Util::loadCustomParts("CCBPartsContainerQuestGetCard", CCBPartsContainerQuestGetCardBuilderLoader::loader()));
    if (card) card->setData(static_cast<unsigned>(id), false);
    content = card;
  } else if (type == kRewardConsumeItem && Work::WishWork::isMaterial(id)) {
    auto* material = dynamic_cast<CCBPartsWishContainerMaterialGet*>(Util::loadCustomParts(
        CCBPartsWishContainerMaterialGet::kLayout, CCBPartsWishContainerMaterialGetBuilderLoader::loader()));
    if (material) material->setLabelInfo(Work::Reward { count, type, id });
    content = material;
  } else if (type == kRewardConsumeItem) {
    CCBPartsContainerItemGet* item = CCBPartsContainerItemGet::createFromCCB();
    if (item) item->setData(static_cast<unsigned>(id), count);
    content = item;
  } else {
    auto* common = dynamic_cast<CCBPartsContainerCommonGet*>(
        Util::loadCustomParts("CCBPartsContainerCommonGet", CCBPartsContainerCommonGetBuilderLoader::loader()));
    if (common) {
      common->setData(type, count);
      common->hideKizunaLabel();
      common->setBeforeAfterVisible(false);
    }
    content = common;
    if (type == kRewardQuestPoint && m_footer) m_footer->updateQuepGauge(Work::MyUserWork().getNowQuestPoint(), true, 0);
  }
  // If the content could not be loaded the popup is still shown, because its closing carries the
  // walk on.
  if (content) popup->setContainer(content);
  WishPartsSupport::addToRunningScene(popup, kTagItemPopup);
}

void CCBSceneWishQuest::itemPopupClosed() {
  // No status is set here. The walk becomes ready when the stage reports kEndZoomOut to
  // wishQuestAnimationEnded.
  if (m_stage && m_stage->getBackground()) m_stage->getBackground()->playAnimation(CCBPartsWishQuestBG::kZoomOut);
  if (m_msgWindow) m_msgWindow->playAnimation(CCBPartsWishQuestMsgWindow::kOut);
  if (m_header) {
    // The header is brought up to date only now, so the bingo and roulette gains appear after the
    // item that came with them.
    m_header->updateHeader(m_questExecute.bingoInfo);
    m_header->setRouletteInfo(m_questExecute.rouletteInfo, true);
  }
}

// ---- the rival ----

void CCBSceneWishQuest::showPvp(const Work::PvpTargetUser& target, bool fromGet) {
  m_flow.setStatus(Flow::kStatusRival);
  Data::WishGameData record;
  loadRecord(&record);
  // The target is stored in the shared record before the rival part is built, so both come from
  // the same answer.
  record.pvpTargetUser = target;
  storeRecord(&record);
  auto* rival = dynamic_cast<CCBPartsWishPvp*>(Util::loadCustomParts(CCBPartsWishPvp::kLayout, CCBPartsWishPvpBuilderLoader::loader()));
  if (rival && m_eventNode) {
    rival->setTag(kTagRival);
    rival->setDelegate(this);
    m_eventNode->addChild(rival);
  }
  playExit();
  if (!rival) return;
  // The rival can come from either answer, and each has its own parameter type. The flag picks the
  // one that was just received; the other member may be empty or belong to an earlier step.
  if (fromGet) {
    rival->setPvpInfo(m_questGet);
  } else {
    rival->setPvpInfo(m_questExecute);
  }
}

// Brings the walk's parts and music back after fleeing. Ready follows from the end of the
// entrance, so it is not set here.
void CCBSceneWishQuest::pvpEscape() {
  WishPartsSupport::playSe("se_8012.mp3");
  sound()->playBgm(kBgm, true);
  playEntrance();
  removeEventChild(kTagRival);
}

void CCBSceneWishQuest::showPvpResult() {
  auto* result = dynamic_cast<CCBPartsWishPvpResult*>(
      Util::loadCustomParts(CCBPartsWishPvpResult::kLayout, CCBPartsWishPvpResultBuilderLoader::loader()));
  if (!result || !m_eventNode) return;
  result->setTag(kTagRivalResult);
  result->setDelegate(this);
  m_eventNode->addChild(result);
}

// Also called with null by pressedCloseBingo to continue the chain: first the last bingo, then
// ranking points, then the quest request. The bingo flag is cleared when its menu opens, so the
// second call moves on to the next step.
void CCBSceneWishQuest::endWishPvpResult(CCBPartsWishPvpResult* result) {
  if (result) {
    result->setDelegate(nullptr);
    result->removeFromParent();
  }
  if (checkOwnLastBingo(kTagBingoMenuAfterRival)) return;
  if (checkArchiveBingo(kTagRankingPointAfterRival)) return;
  requestQuestGet();
}

// ---- the treasure hunt ----

void CCBSceneWishQuest::showTreasureHunt(int count, bool resume) {
  m_flow.setStatus(Flow::kStatusTreasureHunt);
  auto* hunt = dynamic_cast<CCBPartsWishTreasureHunt*>(
      Util::loadCustomParts(CCBPartsWishTreasureHunt::kLayout, CCBPartsWishTreasureHuntBuilderLoader::loader()));
  if (hunt) {
    hunt->setTag(kTagTreasureHunt);
    hunt->setDelegate(this);
    hunt->setTreasureCount(count);
    if (m_eventNode) m_eventNode->addChild(hunt);
  }
  playExit();
  if (!hunt) return;
  // A hunt found open by quest-get is resumed with the remaining free draws of that answer. A hunt
  // met on the walk takes the count from the execute answer.
  if (resume) {
    hunt->resumeTreasureHunt(m_questGet.remainingFreeDrawCount);
  } else {
    hunt->setRemainFreeDraw(m_questExecute.remainingFreeDrawCount);
  }
}

void CCBSceneWishQuest::endTreasureHunt(Work::RouletteInfo roulette, Work::BingoInfo bingo) {
  // The gauges are initialised again after the hunt, before the footer comes back in with the
  // entrance.
  if (m_footer) m_footer->initGauge();
  removeEventChild(kTagTreasureHunt);
  if (m_header) {
    m_header->setRouletteInfo(roulette, true);
    m_header->updateHeader(bingo);
  }
  playEntrance();
}

// ---- header and menus ----

void CCBSceneWishQuest::pressedWishHeaderBingo() {
  // Header presses are ignored unless the flow accepts them, which keeps a menu from opening over
  // a running step. The bingo menu itself opens when the answer to this request arrives.
  if (!m_flow.acceptsHeader()) return;
  m_wishWork->ApiRequestWishBingoInfoGet(m_eventId);
}

// The tag decides what closing the menu leads to. With clearing set, the finished sheet plays its
// clearing; otherwise the given sheet is just shown.
void CCBSceneWishQuest::openBingoMenu(const Work::BingoInfo& bingo, int tag, bool clearing) {
  if (!m_eventNode) return;
  auto* menu = dynamic_cast<CCBPartsWishBingoMenu*>(
      Util::loadCustomParts(CCBPartsWishBingoMenu::kLayout, CCBPartsWishBingoMenuBuilderLoader::loader()));
  if (!menu) return;
  menu->setTag(tag);
  menu->setDelegate(this);
  m_eventNode->addChild(menu);
  if (clearing) {
    menu->clearBingo(bingo);
  } else {
    menu->updateBingo(bingo);
  }
}

void CCBSceneWishQuest::pressedCloseBingo(CCBPartsWishBingoMenu* menu) {
  // The tag is read first, since removing the menu from its parent may destroy it.
  const int tag = menu ? menu->getTag() : 0;
  if (menu) {
    menu->setDelegate(nullptr);
    menu->removeFromParent();
  }
  switch (tag) {
    case kTagBingoMenu: setStatus(Flow::kStatusReady); return;
    case kTagBingoMenuLastBingo:
      setStatus(Flow::kStatusReady);
      checkArchiveBingo(0);
      return;
    // Continues the chain after a rival result instead of making the walk ready, because the quest
    // request has not been sent yet.
    case kTagBingoMenuAfterRival: endWishPvpResult(nullptr); return;
    default: return;
  }
}

void CCBSceneWishQuest::pressedBBS(CCBPartsWishBingoMenu* menu) {
  const Flow::eWishQuestStatus status = m_flow.status();
  // The board opens from the bingo menu or from the ready walk, and a press during any other
  // status is dropped.
  if (status != Flow::kStatusBingoMenu && status != Flow::kStatusReady) return;
  if (menu) {
    menu->setDelegate(nullptr);
    menu->removeFromParent();
  }
  openGuildMenu(kPageBoard);
}

void CCBSceneWishQuest::updateHeaderBingo(Work::BingoInfo info) {
  if (m_header) m_header->updateHeader(info);
}

void CCBSceneWishQuest::pressedWishHeaderMenu() {
  if (!m_flow.acceptsHeader()) return;
  CCBPartsPopupMaster* popup =
      PopupUtil::singleButtonTitlePopup("閉じる", "メニュー", "", PopupUtil::kMediumHeaderPopup, this);
  if (!popup) return;
  if (auto* content = dynamic_cast<CCBPartsWishContainerMenu*>(
          Util::loadCustomParts(CCBPartsWishContainerMenu::kLayout, CCBPartsWishContainerMenuBuilderLoader::loader()))) {
    content->setMenuMode(CCBPartsWishContainerMenu::kMenuModeCreate);
    content->setNoticeIcon(m_bbsNew);
    content->setDelegate(this);
    popup->setContainer(content);
  }
  WishPartsSupport::addToRunningScene(popup, kTagMenuPopup);
}

void CCBSceneWishQuest::menuBbsTapped() {
  // Opening the board counts as having seen its news, so the header's mark goes out at once.
  m_bbsNew = false;
  updateBbsMark();
  if (CCNode* running = CCDirector::sharedDirector()->getRunningScene()) {
    // The popup hangs on the running scene, not on the event node, so it is looked up there by
    // tag. It is removed directly, without waiting for a closing animation.
    if (CCNode* popup = running->getChildByTag(kTagMenuPopup)) popup->removeFromParent();
  }
  openGuildMenu(kPageBoard);
}

void CCBSceneWishQuest::pressedMessageAreaText() {
  if (!m_flow.acceptsHeader()) return;
  openGuildMenu(kPageLog);
}

void CCBSceneWishQuest::openGuildMenu(int page) {
  m_flow.setStatus(Flow::kStatusGuildMenu);
  if (!m_eventNode) return;
  CCBPartsWishGuildMenu* menu = CCBPartsWishGuildMenu::createFromCCB();
  if (!menu) return;
  menu->setTag(kTagGuildMenu);
  menu->setDelegate(this);
  m_eventNode->addChild(menu);
  // Page 1 opens the board and any other page the member log. The board is reached from the menus,
  // the log from the header's message area.
  menu->loadNode(page == kPageBoard ? CCBPartsWishGuildMenu::kModeBbs : CCBPartsWishGuildMenu::kModeMember);
}

void CCBSceneWishQuest::pressedGuildMenuClose(CCBPartsWishGuildMenu* menu) {
  // Becoming ready may open a bingo menu on the same event node. Removing by the guild menu's tag
  // afterwards leaves that new child in place.
  setStatus(Flow::kStatusReady);
  if (menu) menu->setDelegate(nullptr);
  removeEventChild(kTagGuildMenu);
}

void CCBSceneWishQuest::pressedWishHeaderRoulette(Work::RouletteInfo info) {
  if (!m_flow.acceptsHeader()) return;
  // The stored count decides between the help page and the roulette itself. The help is a popup
  // over the walk and does not change the status.
  if (Flow::rouletteOpensHelp(info.storedCount)) {
    const std::string page = Network::ApiInformation::sharedApiInformation()->getApiUrl(kWebRouletteHelp);
    WishPartsSupport::addToRunningScene(PopupUtil::webviewPopup(kRouletteHelpTitle, page.c_str(), nullptr, this),
                                        kTagRouletteHelp);
    return;
  }
  sound()->playJingle("jingle_event_wish_roulettestart.mp3");
  m_flow.setStatus(Flow::kStatusRoulette);
  CCBPartsWishQuestRouletteMain* roulette = CCBPartsWishQuestRouletteMain::createFromCCB();
  if (!roulette || !m_eventNode) return;
  roulette->setTag(kTagRoulette);
  roulette->setDelegate(this);
  m_eventNode->addChild(roulette);
}

void CCBSceneWishQuest::roulleteResult(int kind) {
  Data::WishGameData record;
  // The kind says only how the roulette ended, so the header takes the new roulette and bingo
  // values from the shared record.
  if (loadRecord(&record) && m_header) {
    m_header->setRouletteInfo(record.rouletteInfo, true);
    m_header->updateHeader(record.currentBingo);
  }
  if (kind == kRouletteBack || kind == kRouletteCancel) {
    // The roulette is removed before asking for ready, because that may put a bingo menu on the
    // same node.
    removeEventChild(kTagRoulette);
    setStatus(Flow::kStatusReady);
    return;
  }
  if (kind == kRouletteCreate) SceneManager::getInstance()->changeScene(kSceneCreateChallenge, false);
}

void CCBSceneWishQuest::pressedHaveMaterialButton() {
  CCBPartsPopupMaster* popup =
      PopupUtil::doubleButtonPopup("クリエイトへ", "閉じる", "", PopupUtil::kLargeHeaderPopup, this);
  if (!popup) return;
  popup->setTitleText("所持素材一覧");
  popup->setTitleVisible(true);
  if (CCBPartsWishHaveMaterialContainer* content = CCBPartsWishHaveMaterialContainer::createFromCCB()) {
    // The list is filled for this event before it goes into the popup. The positive button leads
    // to the challenge scene, but only once the popup has closed, in endRemovePopupAnimation.
    content->setData(m_eventId);
    popup->setContainer(content);
  }
  WishPartsSupport::addToRunningScene(popup, kTagMaterialPopup);
}

// ---- out of quest points ----

void CCBSceneWishQuest::openNoQuestPointPopup() {
  const bool items = QuestPointPopup::offersItems();
  // The same flag picks both the popup's form and its tag. The button handlers depend on that tag:
  // the item form uses a selected item, and the shop form changes scene after closing.
  CCBPartsPopupMaster* popup = WishQuestPointRecovery::open(items, { "購買部", "閉じる", "マイページへ" }, this, this);
  if (!popup) return;
  WishPartsSupport::addToRunningScene(popup, items ? kTagNoQuestPointItems : kTagNoQuestPointShop);
}

void CCBSceneWishQuest::selectUseItemId(int /*itemId*/, int /*count*/) {}

void CCBSceneWishQuest::showInfo(const char* text) {
  WishPartsSupport::addToRunningScene(PopupUtil::singleButtonPopup("閉じる", text, PopupUtil::kSmallPopup, this),
                                      kTagInfoPopup);
}

void CCBSceneWishQuest::ApiConnectResponse() {
  // The loading indicator is hidden in each of the three outcomes before the popup opens. A
  // success also runs the gauge to the quest points now held by the user data.
  SceneManager::getInstance()->hideLoadingIndicator();
  showInfo(WishQuestPointRecovery::kRecovered);
  if (m_footer) m_footer->updateQuepGauge(Work::MyUserWork().getNowQuestPoint(), true, 0);
}

void CCBSceneWishQuest::ApiConnectResponseWithError(CCDictionary* answer) {
  SceneManager::getInstance()->hideLoadingIndicator();
  showInfo(WishQuestPointRecovery::errorText(answer).c_str());
}

void CCBSceneWishQuest::ApiConnectFailed() {
  SceneManager::getInstance()->hideLoadingIndicator();
  showInfo(WishQuestPointRecovery::kNoConnection);
}

void CCBSceneWishQuest::ApiConnectRetryError() { ApiConnectFailed(); }

// ---- popups ----

void CCBSceneWishQuest::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  // Acts while the popup is still open, because the selected item is read from it. Buttons that
  // change scene are handled after the closing animation instead.
  if (popup && popup->getTag() == kTagNoQuestPointItems) WishQuestPointRecovery::useSelectedItem(popup, m_itemWork.get(), this);
}

void CCBSceneWishQuest::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  // In the item form the middle button just clears the choice. In the shop form it leads home,
  // which is handled after the popup has closed.
  if (popup && popup->getTag() == kTagNoQuestPointItems) QuestPointPopup::clearChoice(popup);
}

// Runs after a popup has finished closing and continues by its tag. A popup that the walk waits
// for needs a case here, because the default does nothing.
void CCBSceneWishQuest::endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) {
  if (!popup) return;
  switch (popup->getTag()) {
    case kTagItemPopup: itemPopupClosed(); return;
    case kTagLevelUpPopup: setStatus(Flow::kStatusReady); return;
    case kTagMaterialPopup:
      if (type == PopupMasterTypes::kPositive) SceneManager::getInstance()->changeScene(kSceneCreateChallenge, false);
      return;
    case kTagNoQuestPointShop:
      if (type == PopupMasterTypes::kPositive) {
        // The shop type is stored before the scene change, so the shop can read it when it opens.
        Data::GameDataManager::sharedManager()->setShopGameDataWithId(kShopType);
        SceneManager::getInstance()->changeScene(kSceneShop, false);
      }
      if (type == PopupMasterTypes::kNeutral) SceneManager::getInstance()->changeScene(kSceneHome, false);
      return;
    // Last step of the chain after a rival result: with the points shown, the quest request held
    // back since onEnter is sent.
    case kTagRankingPointAfterRival: requestQuestGet(); return;
    default: return;
  }
}

// ---- helpers ----

void CCBSceneWishQuest::removeEventChild(int tag) {
  if (!m_eventNode) return;
  // Looks the child up by tag and does nothing if there is none, so closing a part that was never
  // added is harmless.
  if (CCNode* child = m_eventNode->getChildByTag(tag)) child->removeFromParent();
}

void CCBSceneWishQuest::updateHeaderMessages(const std::vector<Work::WishGuildMemberHistory>& histories) {
  if (!m_header) return;
  std::vector<std::string> lines;
  // Turns the guild members' history into text lines. The header gets the list even when it is
  // empty.
  Work::WishWork::getMessageListFromMemberHistory(histories, &lines);
  m_header->setMessageAreaLogList(lines);
}

void CCBSceneWishQuest::updateBbsMark() {
  // Called after each answer and after the board was opened, so the header's mark follows
  // m_bbsNew.
  if (m_header) m_header->setNoticeIcon(m_bbsNew);
}
