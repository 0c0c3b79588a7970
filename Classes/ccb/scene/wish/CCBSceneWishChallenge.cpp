// @file The create challenge (scene 15002).
#include "Classes/ccb/scene/wish/CCBSceneWishChallenge.h"

#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnim.h"
#include "Classes/ccb/parts/common/CCBPartsCommonChara.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindow.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/wish/CCBPartsWishBingoMenu.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeCheckContainer.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelect.h"
#include "Classes/ccb/parts/wish/CCBPartsWishGuildMenu.h"
#include "Classes/ccb/parts/wish/CCBPartsWishHeader.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestRouletteMain.h"
#include "Classes/ccb/parts/wish/WishFeverGate.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/ccb/parts/wish/WishUtil.h"
#include "Classes/ccb/scene/wish/WishChallengeMenus.h"
#include "Classes/ccb/scene/wish/WishChallengeOutcome.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiInformation.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/LogGuard.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayer.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using Action = WishChallengeSceneFlow::Action;

namespace {

// Drives the scene where the player picks a challenge, confirms its materials and sends the
// creation request. Events from the layout, the header, the message window, timers and the server
// arrive as callbacks; those that move the greeting along ask m_flow for an Action, which run
// carries out. The path goes from onEnter through layOut and applyFever to enterMessage or
// enterSelect, then from pressCreateButton through execute to the server's answer, which leads to
// the result scene. Methods that write the shared record back read it into m_wish first, change
// their fields and call storeRecord.
const char* const kSource = "Classes/ccb/scene/wish/CCBSceneWishChallenge";
constexpr const char* kBackground = "ui_wish_event_create_bg_%d.jpg";
constexpr const char* kRouletteHelpTitle = "ルーレットゲージを貯めるには";
constexpr const char* kHelpTitle = "ヘルプ";
constexpr int kWindowOut = 2;

// Accepts null because a node that was not bound leaves its member empty; a node at y 100 with dy
// -40 ends at 60.
void shift(CCNode* node, float dy) {
  if (node) node->setPositionY(node->getPositionY() + dy);
}

void openWebPage(const char* title, int kind) {
  const char* page = Network::ApiInformation::sharedApiInformation()->getApiUrl(kind);
  WishPartsSupport::addToRunningScene(PopupUtil::webviewPopup(title, page, nullptr, nullptr), 0);
}

}  // namespace

// RetainPtr gives up only this scene's share of a part, so one still held elsewhere would go on
// calling a destroyed delegate if the pointer were not cleared. m_work needs no check, as its
// member initializer creates it.
CCBSceneWishChallenge::~CCBSceneWishChallenge() {
  m_work->setDelegate(nullptr);
  if (m_header) m_header->setDelegate(nullptr);
  if (m_window) m_window->setDelegate(nullptr);
  if (m_selector) m_selector->setDelegate(nullptr);
  if (m_character.figure()) m_character.figure()->setDelegate(nullptr);
}

CCBSceneWishChallenge* CCBSceneWishChallenge::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneWishChallenge>(parent, reader);
}

// The reader finds the loader of a custom class by its name, so these must be registered before
// the layout's nodes are parsed, and each string must equal the class name in the layout.
void CCBSceneWishChallenge::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader("CCBPartsNovelMsgWindow", CCBPartsNovelMsgWindowBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsWishHeader", CCBPartsWishHeaderBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsBasicAnim", CCBPartsBasicAnimBuilderLoader::loader());
}

SEL_CCControlHandler CCBSceneWishChallenge::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBSceneWishChallenge::pressedButton);
  if (isMemberName(name, "pressedScreen:")) return cccontrol_selector(&CCBSceneWishChallenge::pressedScreen);
  if (isMemberName(name, "helpClicked:")) return cccontrol_selector(&CCBSceneWishChallenge::helpClicked);
  return nullptr;
}

// Binds nodes by name while the layout is read. A node the layout does not have leaves its member
// null, which is why later code tests the members before use.
bool CCBSceneWishChallenge::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeBg_")) return bindMember(m_bg, node, kSource);
  if (isMemberName(name, "ccbNodeChara_")) return bindMember(m_chara, node, kSource);
  if (isMemberName(name, "ccbNodeSelect_")) return bindMember(m_select, node, kSource);
  if (isMemberName(name, "ccbNodeFooter_")) return bindMember(m_footer, node, kSource);
  if (isMemberName(name, "ccbNodeNextItem_")) return bindMember(m_nextItem, node, kSource);
  if (isMemberName(name, "ccbNodeMessage_")) return bindMember(m_message, node, kSource);
  if (isMemberName(name, "ccbSpriteFooterBg_")) return bindMember(m_footerBg, node, kSource);
  if (isMemberName(name, "ccbNodeUp_")) return bindMember(m_up, node, kSource);
  if (isMemberName(name, "ccbLabelNextPoint_")) return bindMember(m_nextPoint, node, kSource);
  if (isMemberName(name, "ccbLayerBgColor_")) return bindMember(m_bgColor, node, kSource);
  if (isMemberName(name, "ccbPartsMessageWindow_")) return bindMember(m_window, node, kSource);
  if (isMemberName(name, "ccbPartsWishHeader_")) return bindMember(m_header, node, kSource);
  if (isMemberName(name, "ccbNodeAnim_")) return bindMember(m_anim, node, kSource);
  if (isMemberName(name, "ccbNodeRoulette_")) return bindMember(m_roulette, node, kSource);
  if (isMemberName(name, "ccbLabelAllGet_")) return bindMember(m_allGet, node, kSource);
  return false;
}

void CCBSceneWishChallenge::onEnter() {
  XTLayer::onEnter();
  // onEnter can run again when the node returns to the stage; the shifts and added sprites of
  // layOut would then be applied twice.
  if (m_entered) return;
  m_entered = true;
  layOut();
  const bool intro = applyFever();
  const bool fromResult = SceneManager::getInstance()->getPreviousSceneId() == kSceneAnimation;
  run(m_flow.enter(intro, fromResult));
}

void CCBSceneWishChallenge::onExit() {
  CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
  XTLayer::onExit();
}

// A receiver of priority 0 that lets touches on to the parts below.
void CCBSceneWishChallenge::registerWithTouchDispatcher() {
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

// Loads the record and dresses the scene from it. The event id comes first because the background,
// the character, the selector and the requests use it; the message window and the header stay
// hidden until enterMessage and enterSelect show them.
void CCBSceneWishChallenge::layOut() {
  m_eventId = Work::WishWork::getWishEventId();
  Data::GameDataManager::sharedManager()->getWishGameData(&m_wish);
  const Work::ApiWishChallengeGetParam& get = m_wish.challengeGet;
  if (ScreenConst::isTallScreen()) {
    const float dy = ScreenConst::kTallScreenShift;
    // On tall screens the lower parts go down and m_up goes up by the same amount, so the space
    // between them grows by twice the shift: 40 each way gives 80.
    for (CCNode* node : { m_bg.get(), m_chara.get(), m_footer.get(), m_select.get(), m_message.get() }) shift(node, -dy);
    shift(m_up.get(), dy);
  }
  m_work->setDelegate(this);
  if (m_window) {
    m_window->setDelegate(this);
    m_window->setVisible(false);
  }
  if (m_header) {
    m_header->setDelegate(this);
    if (!ScreenConst::isTallScreen()) m_header->hideRouletteBadgeForNon4Inch();
    m_header->setVisible(false);
  }
  if (m_bg) {
    if (CCSprite* background = Util::createSpriteAddNode(m_bg.get(), engine::formatLine(kBackground, m_eventId))) {
      background->setAnchorPoint(CCPoint(0.5f, 0.0f));
    }
  }
  if (m_nextPoint) m_nextPoint->setString(Util::convertStringToNumberWithComma(get.nextReward.requiredPoint).c_str());
  const std::string& next = get.nextReward.rankingReward.imgPath;
  // An empty path stands for no further reward: the point label, already filled above, is hidden
  // and m_allGet takes its place.
  if (next.empty()) {
    // Every reward is taken.
    WishPartsSupport::setTexture(m_footerBg.get(), kAllTakenFooter);
    if (m_nextPoint) m_nextPoint->setVisible(false);
    if (m_allGet) m_allGet->setVisible(true);
  } else if (m_nextItem) {
    Util::createSpriteAddNode(m_nextItem.get(), next);
  }
  m_notice = get.bbsNewFlg;
  if (m_header) {
    m_header->setNoticeIcon(m_notice);
    m_header->initHeader(get.bingoInfo);
    m_header->playAnimation(CCBPartsWishHeader::kIn);
    m_header->setRouletteInfo(get.rouletteInfo, false);
    std::vector<std::string> lines;
    Work::WishWork::getMessageListFromMemberHistory(get.wishGuildMemberHistoryList, &lines);
    m_header->setMessageAreaLogList(lines);
  }
  // Enabling touch makes the layer register itself through registerWithTouchDispatcher, without
  // which xtSwipeGesture would get no swipes.
  setTouchEnabled(true);
  m_flow.setSwipesEnabled(true);
}

// Returns true only when the opening animation has been started, whose end
// onCCBPartsBasicAnimCompleted then reports to the flow. For the other verdicts of decide the
// effect just loops, and a missing node or effect counts as no opening.
bool CCBSceneWishChallenge::applyFever() {
  const Work::BingoInfo& bingo = m_wish.challengeGet.bingoInfo;
  if (!bingo.feverFlg || !m_anim) return false;
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // The end date saved at the last opening lets decide tell a fever already introduced from a new
  // one.
  const std::string shown = defaults->getStringForKey(WishFeverGate::kShowedEndKey, "");
  const WishFeverGate::Show show = WishFeverGate::decide(true, false, shown, ZelvothTime::sharedTime()->getNowTimeJST());
  auto* effect = dynamic_cast<CCBPartsBasicAnim*>(m_anim->getChildByTag(kTagFever));
  if (show == WishFeverGate::Show::Opening || !effect) {
    effect = WishPartsSupport::loadFeverEffect();
    if (!effect) return false;
    effect->setTag(kTagFever);
    m_anim->addChild(effect);
  }
  if (show != WishFeverGate::Show::Opening) {
    effect->playAnimation("loop");
    if (m_header) m_header->updateFever(bingo.feverEndDate, true);
    return false;
  }
  // The delegate must be in place before the animation starts, since its completion is what moves
  // the scene on.
  effect->setDelegate(this);
  effect->playAnimation("in");
  if (m_header) m_header->updateFever(bingo.feverEndDate, true);
  // Saved and flushed as the opening starts, so a later entry during the same fever hands this
  // date to decide.
  defaults->setStringForKey(WishFeverGate::kShowedEndKey, bingo.feverEndDate);
  defaults->flush();
  WishPartsSupport::playSe(kFeverJingle);
  return true;
}

void CCBSceneWishChallenge::onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) {
  // The loop may complete through this same callback, so the name check lets only the opening
  // advance the flow.
  if (!anim || anim->getTag() != kTagFever || !WishPartsSupport::sameName(name, "in")) return;
  anim->playAnimation("loop");
  run(m_flow.feverIntroEnded());
}

// Turns the flow's decisions into effects. enterMessage can come back here with characterMissing,
// so the flow must not answer that with EnterMessage again, or the two would call each other
// without end.
void CCBSceneWishChallenge::run(Action action) {
  switch (action) {
    case Action::EnterMessage: return enterMessage();
    case Action::EnterSelectWithCharacter:
      m_character.create(m_chara.get(), this, m_eventId, kVoiceSituation, kVoiceNumber);
      if (m_window) m_window->setVisible(false);
      return enterSelect();
    case Action::EnterSelect: return enterSelect();
    case Action::ShowWholeText:
      if (m_window) m_window->messageAllDraw();
      return;
    case Action::ScheduleSelect:
      scheduleOnce(schedule_selector(&CCBSceneWishChallenge::enterSelect), WishChallengeSceneFlow::kSelectDelaySeconds);
      return;
    case Action::None: return;
  }
}

void CCBSceneWishChallenge::enterMessage() {
  if (!m_character.create(m_chara.get(), this, m_eventId, kVoiceSituation, kVoiceNumber)) {
    run(m_flow.characterMissing());
    return;
  }
  if (m_window) m_window->setVisible(true);
  scheduleOnce(schedule_selector(&CCBSceneWishChallenge::speakLine), WishChallengeSceneFlow::kLineDelaySeconds);
}

void CCBSceneWishChallenge::speakLine(float /*delta*/) {
  // A tap during the delay may already have moved the flow out of the message phase; the line must
  // not start then.
  if (m_flow.mode() != WishChallengeSceneFlow::Mode::Message) return;
  m_character.speak(m_window.get());
  m_flow.lineStarted();
}

void CCBSceneWishChallenge::pressedScreen(CCObject* /*sender*/, CCControlEvent /*event*/) { run(m_flow.screenTapped()); }

void CCBSceneWishChallenge::endNovelMsgWindow() { run(m_flow.lineEnded()); }

void CCBSceneWishChallenge::endCharaDL(bool success) {
  CCBPartsCommonChara* figure = m_character.figure();
  // A body picture 800 high puts the figure at y 400; a failed download leaves the position as it
  // was.
  if (success && figure) figure->setPositionY(figure->getBodyImageSize().height / 2);
}

// Opens the choosing phase, called by run directly or by timer. The flow is told first, so that
// taps and swipes from here on are judged by the new phase.
void CCBSceneWishChallenge::enterSelect(float /*delta*/) {
  m_flow.selectEntered();
  if (m_header) {
    m_header->setVisible(true);
    m_header->playAnimation(CCBPartsWishHeader::kIn);
  }
  if (m_window) {
    m_window->playAnimation(kWindowOut);
    m_window->changeLabel("", "");
  }
  if (!m_selector && m_select) {
    m_selector.reset(CCBPartsWishChallengeSelect::createFromCCB());
    if (m_selector) {
      m_selector->setDelegate(this);
      m_select->addChild(m_selector.get());
    }
  }
  // Must precede openNothingToCreate, which reads the selector's parameters.
  fillSelector();
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // Makes the check below run once for an event: with 11 stored and event 12 open it runs and
  // stores 12, and the next entry finds them equal. The id is stored even if no popup results.
  if (defaults->getIntegerForKey(kMoveFirstKey, 0) != m_eventId) {
    defaults->setIntegerForKey(kMoveFirstKey, m_eventId);
    defaults->flush();
    openNothingToCreate();
  }
  scheduleOnce(schedule_selector(&CCBSceneWishChallenge::idleAfterSelect), WishChallengeSceneFlow::kSelectIdleSeconds);
}

void CCBSceneWishChallenge::idleAfterSelect(float /*delta*/) { m_character.playIdle(); }

void CCBSceneWishChallenge::fillSelector() {
  if (!m_selector) return;
  const std::vector<Data::TWishChallengeGroupData> groups = WishUtil::getTWishChallengeGroupDataList(m_eventId);
  m_selector->setData(m_eventId, &groups);
}

// Only when no challenge can be made with the player's materials.
void CCBSceneWishChallenge::openNothingToCreate() {
  if (!m_selector) return;
  std::vector<Data::TWishChallengeParameter> parameters = m_selector->getParameters();
  std::vector<Data::TWishChallengeParameter*> pointers;
  // The pointers stay valid because parameters is not resized after this point.
  for (Data::TWishChallengeParameter& parameter : parameters) pointers.push_back(&parameter);
  if (!WishUtil::getCreatePossibleChallengeIdList(pointers).empty()) return;
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("探索へ", "閉じる", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  if (CCNode* content = Util::loadCustomParts(kNothingLayout, CCNodeLoader::loader())) popup->setContainer(content);
  WishPartsSupport::addToRunningScene(popup, kTagNothingToCreate);
}

void CCBSceneWishChallenge::xtSwipeGesture(XTTouchDirection direction, float /*distance*/, float /*speed*/) {
  if (!m_flow.swipesTurnSelector() || !m_selector) return;
  m_selector->execArrowButton(direction == XTTouchDirectionRight ? 1 : 0);
}

// Copies the chosen materials into m_used before the popup opens, so the list the player confirms
// and the list execute writes to the record come from the same selection.
void CCBSceneWishChallenge::pressCreateButton() {
  if (!m_selector) return;
  m_used = WishChallengeOutcome::usedMaterials(m_selector->getSelectItemList());
  CCBPartsPopupMaster* popup =
      PopupUtil::doubleButtonTitlePopup("決定", "戻る", "", PopupUtil::kMediumHeaderPopup, kConfirmTitle, this);
  if (!popup) return;
  if (CCBPartsWishChallengeCheckContainer* list = CCBPartsWishChallengeCheckContainer::create()) {
    list->setData(&m_used);
    popup->setContainer(list);
  }
  WishPartsSupport::addToRunningScene(popup, kTagConfirm);
}

// Acts on the positive button only, so closing the confirmation with the other one sends nothing.
// The tag tells the popups apart, and one with another tag has no effect here.
void CCBSceneWishChallenge::endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) {
  if (!popup || type != PopupMasterTypes::kPositive) return;
  if (popup->getTag() == kTagConfirm) return execute();
  if (popup->getTag() == kTagNothingToCreate) SceneManager::getInstance()->changeScene(kSceneWishQuest, false);
}

void CCBSceneWishChallenge::execute() {
  if (!m_selector) return;
  // setWishGameData stores the whole record, so it is read again first; otherwise changes stored
  // by others since layOut would be lost.
  Data::GameDataManager::sharedManager()->getWishGameData(&m_wish);
  m_wish.usedMaterialList = m_used;
  m_wish.challengeParameterList = m_selector->getParameters();
  // Stored before the request goes out, since the answer's callback reads the record again and
  // would otherwise drop these two lists.
  storeRecord();
  const std::vector<Work::ExecutionWishChallenge> list = WishChallengeOutcome::executionList(m_wish.challengeParameterList);
  m_work->ApiRequestWishChallengeExecute(m_eventId, &list);
}

void CCBSceneWishChallenge::callbackApiWishChallengeExecute(Work::ApiWishChallengeExecuteParam param) {
  Data::GameDataManager::sharedManager()->getWishGameData(&m_wish);
  // The answer must be in the shared record before the scene changes, because the result scene's
  // layOut takes its points, rewards and bingo from there.
  m_wish.challengeExecute = param;
  storeRecord();
  SceneManager::getInstance()->changeScene(kSceneAnimation, false);
}

void CCBSceneWishChallenge::storeRecord() const { Data::GameDataManager::sharedManager()->setWishGameData(&m_wish); }

void CCBSceneWishChallenge::pressedWishHeaderBingo() { m_work->ApiRequestWishBingoInfoGet(m_eventId); }

void CCBSceneWishChallenge::callbackApiWishBingoInfoGet(Work::ApiWishBingoInfoGetParam /*param*/) {
  // The answer's param goes unused; the menu and the header both take currentBingo from the
  // record, read again here.
  Data::GameDataManager::sharedManager()->getWishGameData(&m_wish);
  WishChallengeMenus::openBingoMenu(this, this, m_wish.currentBingo, kTagBingoMenu);
  if (m_header) m_header->updateHeader(m_wish.currentBingo);
}

void CCBSceneWishChallenge::pressedCloseBingo(CCBPartsWishBingoMenu* menu) {
  if (menu) menu->removeFromParent();
  m_flow.setSwipesEnabled(true);
}

void CCBSceneWishChallenge::pressedBBS(CCBPartsWishBingoMenu* menu) {
  if (menu) menu->removeFromParent();
  openGuildMenu(true);
}

void CCBSceneWishChallenge::pressedMessageAreaText() { openGuildMenu(false); }

// The circle menu covers the selector, so swipes stay off until it closes.
void CCBSceneWishChallenge::openGuildMenu(bool board) {
  // No menu means no closing callback to turn swipes on again, so they stay on in that case.
  m_flow.setSwipesEnabled(WishChallengeMenus::openGuildMenu(this, this, board) == nullptr);
}

void CCBSceneWishChallenge::pressedGuildMenuClose(CCBPartsWishGuildMenu* menu) {
  if (menu) {
    menu->setDelegate(nullptr);
    menu->removeFromParent();
  }
  m_flow.setSwipesEnabled(true);
}

void CCBSceneWishChallenge::updateHeaderBingo(Work::BingoInfo info) {
  if (m_header) m_header->updateHeader(info);
}

// Replaces the starting bingo state and clears the flag together, because the result scene starts
// its header from challengeGet.bingoInfo when sheetChangedFlg is false.
void CCBSceneWishChallenge::bingoSheetChanged(Work::BingoInfo info) {
  Data::GameDataManager::sharedManager()->getWishGameData(&m_wish);
  m_wish.challengeGet.bingoInfo = info;
  m_wish.sheetChangedFlg = false;
  storeRecord();
}

void CCBSceneWishChallenge::pressedWishHeaderMenu() { WishChallengeMenus::openMenuPopup(this, m_notice); }

// Clears the mark in the member as well as in the header, as the member supplies it the next time
// the menu popup opens.
void CCBSceneWishChallenge::menuBbsTapped() {
  m_notice = false;
  if (m_header) m_header->setNoticeIcon(false);
  WishChallengeMenus::closeMenuPopup();
  openGuildMenu(true);
}

void CCBSceneWishChallenge::pressedWishHeaderRoulette(Work::RouletteInfo info) {
  // With 0 stored the tap opens the help page; with 1 or more the roulette starts.
  if (info.storedCount <= 0) return openWebPage(kRouletteHelpTitle, kWebRouletteHelp);
  WishPartsSupport::playSe(kRouletteJingle);
  CCBPartsWishQuestRouletteMain* roulette = CCBPartsWishQuestRouletteMain::createFromCCB();
  if (!roulette || !m_roulette) return;
  roulette->setTag(kTagRoulette);
  roulette->setDelegate(this);
  m_roulette->addChild(roulette);
}

// Results 1 and 3 keep the player here: the roulette goes and the selector is filled again. Result
// 0 leaves for the quest scene, and other values only refresh the header.
void CCBSceneWishChallenge::roulleteResult(int kind) {
  Data::GameDataManager::sharedManager()->getWishGameData(&m_wish);
  if (m_header) {
    m_header->setRouletteInfo(m_wish.rouletteInfo, true);
    m_header->updateHeader(m_wish.currentBingo);
  }
  if (kind == 1 || kind == 3) {
    if (m_roulette) {
      if (CCNode* roulette = m_roulette->getChildByTag(kTagRoulette)) m_roulette->removeChild(roulette, true);
    }
    m_flow.selectEntered();
    fillSelector();
    return;
  }
  if (kind == 0) SceneManager::getInstance()->changeScene(kSceneWishQuest, false);
}

// The effect is found by tag, so a second call, or one without an effect on show, does nothing.
void CCBSceneWishChallenge::feverEnded() {
  if (!m_anim) return;
  if (CCNode* fever = m_anim->getChildByTag(kTagFever)) m_anim->removeChild(fever, true);
}

void CCBSceneWishChallenge::helpClicked(CCObject* /*sender*/, CCControlEvent /*event*/) { openWebPage(kHelpTitle, kWebHelp); }

void CCBSceneWishChallenge::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  SceneManager::getInstance()->changeScene(kSceneWishQuest, false);
}
