// @file The story scene: plays a story from its hand-over record (or for an embedding screen) to the end.
#include "Classes/ccb/scene/novelScript/CCBSceneNovelScript.h"

#include <cstring>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/NovelWork.h"
#include "Classes/Work/StoryWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindow.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelOpening.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelTitleName.h"
#include "Classes/ccb/parts/novel/CCNovelChara.h"
#include "Classes/ccb/parts/novel/NovelEffectManager.h"
#include "Classes/ccb/parts/novel/NovelImageManager.h"
#include "Classes/ccb/parts/novel/NovelVothManager.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/novelScript/CCBSceneNovelScriptDelegate.h"
#include "Classes/ccb/scene/novelScript/NovelCharacterManager.h"
#include "Classes/ccb/scene/novelScript/NovelEngine.h"
#include "Classes/ccb/scene/novelScript/NovelSoundManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/bridge/LogController.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCSprite.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"
#include "libs/webview/WebViewSecurity.h"
#include "platform/FeatureServices.h"

using namespace Zorvik::CCB::Parts;
using NovelSceneRules::CameraPoint;

namespace {

// Plays a story by letting the engine walk a script and answering its commands in the NECallback
// methods, many of which pass the command to a manager and call runNextLine. onEnter builds the
// managers and finds the script through the hand-over record or a download; selectScript then
// starts it after a short delay. Commands that wait return without runNextLine, and a tap,
// auto-play, a timer, an answer or a finished effect carries on. The shared m_busy flag keeps
// these from advancing the story while something holds it. endStory clears the stage and picks
// what follows.
constexpr const char* kSource = "CCBSceneNovelScript.cpp";
// Draw orders among siblings, higher in front: the camera with the stage at 200, the speaker label
// at 1400, the review button at 1498, the black backing at 1499, window and answers at 1500, place
// name and menu at 2000.
constexpr int kCameraOrder = 200;
constexpr int kBlackOrder = 1499;
constexpr int kWindowOrder = 1500;
constexpr int kFrontOrder = 2000;
constexpr int kReviewOrder = 1498;
constexpr int kAnswerOrder = 1500;
constexpr float kTallShift = 32.0f;
constexpr float kEaseRate = 0.8f;
constexpr float kSkipTouchScale = 1.3f;
constexpr int kSkipTouchPriority = -1;
constexpr const char* kWriteReviewKey = "writeReview";
constexpr float kReviewFadeSeconds = 1.0f;
constexpr float kNameLabelX = 160.0f;
constexpr float kNameLabelY = 160.0f;
constexpr float kNameLabelScale = 1.5f;
constexpr int kNameLabelOrder = 1400;
constexpr float kNameLabelFadeSeconds = 1.0f;
constexpr float kNameLabelHoldSeconds = 1.5f;

// Asks the story catalogue for the story after the auto-play record's; the record takes the
// found story's id and index.
bool nextAutoPlayStoryIsOpened(Data::NovelAutoPlayGameData& record) {
  Work::StoryWork stories;
  const int chapterType = record.values[0];
  const int chapterIndex = record.values[1];
  // The search works on local copies, which the catalogue call overwrites with what it finds. The
  // record changes only when the next story is open, so a closed one leaves it as it was.
  int storyIndex = record.values[2];
  int novelId = record.novelId;
  const bool open = NovelSceneRules::autoPlayKind(record) == 1
                        ? stories.nextMissionStoryIsOpened(novelId, chapterType, chapterIndex, storyIndex)
                        : stories.nextQuestStoryIsOpened(novelId, chapterType, chapterIndex, storyIndex);
  if (!open) return false;
  record.novelId = novelId;
  record.values[2] = storyIndex;
  return true;
}

// The story's hand-over record; without one the player is sent back to My Page (false).
bool readRecordOrLeave(Data::NovelGameData* record) {
  if (Data::GameDataManager::sharedManager()->getNovelGameData(record)) return true;
  SceneManager::getInstance()->changeScene(NovelSceneRules::kSceneIdMypage, true);
  return false;
}

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

// The order belongs to the parent's child list, so a node that is unbound or not yet attached is
// left alone.
void setOrder(CCNode* node, int order) {
  if (node && node->getParent()) node->getParent()->reorderChild(node, order);
}

void moveDown(CCNode* node, float amount) {
  if (node) node->setPositionY(node->getPositionY() - amount);
}

}  // namespace

CCBSceneNovelScript* CCBSceneNovelScript::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBSceneNovelScript>(parent, reader);
}

CCBSceneNovelScript* CCBSceneNovelScript::createFromCCB() {
  // The cast gives null when the layout cannot be loaded or its root is of another class, so
  // callers have to check the result.
  return dynamic_cast<CCBSceneNovelScript*>(Util::loadCustomParts(kLayout, CCBSceneNovelScriptBuilderLoader::loader()));
}

CCBSceneNovelScript::CCBSceneNovelScript() = default;

// The download callback points at m_downloadListener, a member that refers back to this scene, so
// it is cleared before the members are destroyed.
CCBSceneNovelScript::~CCBSceneNovelScript() {
  if (m_novelWork) m_novelWork->clearCallBack();
}

bool CCBSceneNovelScript::init() { return CCLayer::init(); }

void CCBSceneNovelScript::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The layout uses these four custom classes, so their loaders have to be known before the reader
  // reaches the nodes.
  library->registerCCNodeLoader("CCBPartsNovelMsgWindow", CCBPartsNovelMsgWindowBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsNovelOpening", CCBPartsNovelOpeningBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsNovelTitleName", CCBPartsNovelTitleNameBuilderLoader::loader());
  // Kept because the camera moves and the background animations are timelines of this same layout,
  // run later by name.
  m_animationManager = reader->getAnimationManager();
}

SEL_MenuHandler CCBSceneNovelScript::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBSceneNovelScript::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedNextButton:")) return cccontrol_selector(&CCBSceneNovelScript::pressedNextButton);
  if (isMemberName(name, "pressMenuButton:")) return cccontrol_selector(&CCBSceneNovelScript::pressMenuButton);
  if (isMemberName(name, "pressedAns1Button:")) return cccontrol_selector(&CCBSceneNovelScript::pressedAns1Button);
  if (isMemberName(name, "pressedAns2Button:")) return cccontrol_selector(&CCBSceneNovelScript::pressedAns2Button);
  if (isMemberName(name, "requestReview") || isMemberName(name, "requestReview:")) {
    return cccontrol_selector(&CCBSceneNovelScript::requestReview);
  }
  return nullptr;
}

bool CCBSceneNovelScript::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCamera")) return bindMember(m_camera, node, kSource);
  if (isMemberName(name, "ccbCameraBG")) return bindMember(m_cameraBG, node, kSource);
  if (isMemberName(name, "ccbMsgWindow")) return bindMember(m_msgWindow, node, kSource);
  if (isMemberName(name, "ccbSpriteBlackBG")) return bindMember(m_blackBG, node, kSource);
  if (isMemberName(name, "ccbNodePlaceName")) return bindMember(m_nodePlaceName, node, kSource);
  if (isMemberName(name, "ccbLabelPlaceName")) return bindMember(m_labelPlaceName, node, kSource);
  if (isMemberName(name, "ccbNextButton")) return bindMember(m_nextButton, node, kSource);
  if (isMemberName(name, "ccbMenu")) return bindMember(m_menu, node, kSource);
  if (isMemberName(name, "ccbPartsNovelTitleName")) return bindMember(m_titleName, node, kSource);
  if (isMemberName(name, "ccbMenuButton")) return bindMember(m_menuButton, node, kSource);
  if (isMemberName(name, "ccbAnswer1")) return bindMember(m_answer1, node, kSource);
  if (isMemberName(name, "ccbAnswerLabel1")) return bindMember(m_answerLabel1, node, kSource);
  if (isMemberName(name, "ccbAnswerButton1")) return bindMember(m_answerButton1, node, kSource);
  if (isMemberName(name, "ccbAnswer2")) return bindMember(m_answer2, node, kSource);
  if (isMemberName(name, "ccbAnswerLabel2")) return bindMember(m_answerLabel2, node, kSource);
  if (isMemberName(name, "ccbAnswerButton2")) return bindMember(m_answerButton2, node, kSource);
  if (isMemberName(name, "ccbReviewButton")) return bindMember(m_reviewButton, node, kSource);
  if (isMemberName(name, "ccbDlSprite")) return bindMember(m_dlSprite, node, kSource);
  return false;
}

// ---- entering ----

void CCBSceneNovelScript::onEnter() {
  CCLayer::onEnter();
  // Only the normal mode silences the music already playing; the other modes leave it to the
  // screen around them.
  if (m_mode == kNovelModeNormal) SoundManager::sharedSoundManager()->stopBgm();
  // The button itself is out of use: the whole layer takes touches, and ccTouchesEnded passes them
  // to pressedNextButton.
  show(m_nextButton.get(), false);
  if (m_nextButton) m_nextButton->setEnabled(false);
  setTouchPriority(kTouchPriority);
  setTouchEnabled(true);

  m_characters = std::make_unique<NovelCharacterManager>();
  // Characters stand under the camera node so that they move and zoom with it. A layout without
  // that node puts them straight on this layer.
  m_characters->init(this, m_camera ? m_camera.get() : this);
  m_sounds = std::make_unique<NovelSoundManager>(this);
  m_images = std::make_unique<NovelImageManager>();
  // Backgrounds get their own camera node when the layout has one and otherwise share the
  // characters' camera.
  m_images->init(m_cameraBG ? m_cameraBG.get() : m_camera.get());
  m_effects = std::make_unique<NovelEffectManager>();
  m_effects->init(m_camera ? m_camera.get() : nullptr);
  // The ended report lets the "endNovel" effect release the story. The lambda holds a bare pointer
  // to the scene, which is sound because the scene owns the manager.
  m_effects->ended = [this](const std::string& key, const std::string&) { effectEnded(key); };
  m_novelWork = std::make_unique<Work::NovelWork>();
  if (m_msgWindow) {
    m_msgWindow->setDelegate(this);
    m_msgWindow->initialize();
  }
  show(m_msgWindow.get(), false);
  show(m_blackBG.get(), false);
  setOrder(m_camera.get(), kCameraOrder);
  setOrder(m_blackBG.get(), kBlackOrder);
  setOrder(m_msgWindow.get(), kWindowOrder);
  setOrder(m_nodePlaceName.get(), kFrontOrder);
  setOrder(m_labelPlaceName.get(), kFrontOrder);
  setOrder(m_menu.get(), kFrontOrder);
  setOrder(m_reviewButton.get(), kReviewOrder);
  show(m_nodePlaceName.get(), false);
  show(m_labelPlaceName.get(), false);
  show(m_titleName.get(), false);
  showAnswers(false);
  // The tutorial keeps the layout's own positions even on a tall screen.
  if (m_mode != kNovelModeTutorial) layoutForTallScreen();

  m_engine = std::make_unique<NovelEngine>();
  m_engine->SetCallback(this);
  m_cameraAuto = true;
  m_busy = m_autoPlay = m_voicePlaying = m_realTimeWeather = false;

  if (m_dlSprite) {
    if (m_mode == kNovelModeNormal) {
      // One beat lasts 0.8 seconds: a rest of 0.5, then three steps of 0.1 to 1.05, 0.98 and back
      // to 1.0. It repeats until runScript stops it and hides the sprite.
      auto* pulse = CCSequence::create(CCDelayTime::create(0.5f), CCEaseIn::create(CCScaleTo::create(0.1f, 1.05f), kEaseRate),
                                       CCEaseIn::create(CCScaleTo::create(0.1f, 0.98f), kEaseRate),
                                       CCEaseIn::create(CCScaleTo::create(0.1f, 1.0f), kEaseRate), nullptr);
      m_dlSprite->runAction(CCRepeatForever::create(pulse));
    } else {
      m_dlSprite->setVisible(false);
    }
  }

  Data::NovelGameData record;
  // Without a record there is nothing to play: the player sees the message and goes to My Page,
  // and the early return keeps any script from being selected.
  if (!Data::GameDataManager::sharedManager()->getNovelGameData(&record)) {
    showMessageBox(kNoNovelText, kErrorTitle);
    SceneManager::getInstance()->changeScene(NovelSceneRules::kSceneIdMypage, true);
    return;
  }
  // A record that already names a script plays it directly; one with only ids has to fetch the
  // script first.
  if (!record.scriptPath.empty()) {
    selectScript(record.scriptPath.c_str());
  } else {
    startDownload(record);
  }
  // selectScript only schedules the start, so this speed is in place before the first command
  // runs. The second argument is the same flag that the messageSpeed command passes as keep.
  if (m_mode == kNovelModeTutorial && m_msgWindow) m_msgWindow->setTextSpeed(CCBPartsNovelMsgWindow::kSpeedFaster, true);
}

void CCBSceneNovelScript::layoutForTallScreen() {
  // The shift is relative, so doing it on every entry would push the nodes 32 points further down
  // each time.
  if (m_tallLayoutDone || !ScreenConst::isTallScreen()) return;
  m_tallLayoutDone = true;
  // The list elements need one common type for the loop to deduce, hence the casts of the members
  // that have a more special class. A node at y 100 ends at 68.
  for (CCNode* node : { static_cast<CCNode*>(m_msgWindow.get()), m_blackBG.get(), m_nodePlaceName.get(),
                        static_cast<CCNode*>(m_labelPlaceName.get()), m_menu.get(), m_dlSprite.get() }) {
    moveDown(node, kTallShift);
  }
}

void CCBSceneNovelScript::startDownload(const Data::NovelGameData& record) {
  // There is no story yet for the menu to act on; waitStartScript shows it again once the script
  // is at hand.
  show(m_menu.get(), false);
  if (m_delegate) m_delegate->noticeApiRequestNovelDownload();
  int novelId = static_cast<int>(record.novelId);
  // A chain of stories takes its id from the list, and an index outside the list falls back on the
  // record's own id. With the list 11, 12, 13 an index of 1 downloads 12, while 3 or -1 downloads
  // novelId. The sign is tested first because the cast would turn a negative index into a huge
  // one.
  if (!record.novelIdList.empty() && record.chainIndex >= 0 &&
      static_cast<size_t>(record.chainIndex) < record.novelIdList.size()) {
    novelId = static_cast<int>(record.novelIdList[static_cast<size_t>(record.chainIndex)]);
  }
  // The listener needs its way back to the scene before the request can report to it.
  m_downloadListener.scene = this;
  m_novelWork->setCallback(&m_downloadListener, Work::novelwork_selector(&DownloadListener::done));
  m_novelWork->ApiRequestNovelDownload(novelId, m_mode != kNovelModeCardEpisode);
}

void CCBSceneNovelScript::novelDownloadCallback(Work::NovelWorkCBInfo info) {
  // A failed download leaves for My Page with the server's message. The delegate hears only of a
  // download that succeeded, and only then is a script selected.
  if (!info.result) {
    SceneManager::getInstance()->changeSceneForError(info.message, NovelSceneRules::kSceneIdMypage);
    return;
  }
  if (m_delegate) m_delegate->noticeApiCallbackNovelDownload();
  selectScript(info.scriptPath.c_str());
}

void CCBSceneNovelScript::onEnterTransitionDidFinish() {
  CCLayer::onEnterTransitionDidFinish();
  // The auto-play tick starts only when the transition is over, so that auto-play does not advance
  // a scene that is still sliding in.
  schedule(schedule_selector(&CCBSceneNovelScript::update), kUpdateInterval);
}

void CCBSceneNovelScript::onExit() {
  // The tick stops first so that it cannot run a line on a stage being taken down. clearNovel
  // still needs the character manager, so it has to come before the reset below.
  unschedule(schedule_selector(&CCBSceneNovelScript::update));
  clearNovel();
  // The character manager holds this layer: it goes with the stage, so nothing keeps the scene.
  m_characters.reset();
  // A download may still be under way when the player leaves; its answer must not select a script
  // in a scene that is gone.
  if (m_novelWork) m_novelWork->clearCallBack();
  CCLayer::onExit();
}

// ---- playing ----

void CCBSceneNovelScript::selectScript(const char* scriptName) {
  // A null name becomes an empty path, which the check below refuses like an unsafe one.
  const std::string path = scriptName ? scriptName : "";
  // A path from the hand-over record or an answer must stay inside the resource folders.
  if (path.empty() || !Work::NovelWork::isSafeRelativePath(path)) {
    engine::errorLine("CCBSceneNovelScript: refused the script path " + path);
    // The refusal takes the same way as an error from the engine, with 0 for the line because no
    // script line is involved. The record is zeroed and the copy stops one byte short, so the text
    // always ends in a terminator.
    CmdError error {};
    error.line = 0;
    std::strncpy(error.text, NovelEngine::kLoadFailedText, sizeof error.text - 1);
    NECallbackError(&error);
    return;
  }
  m_scriptPath = path;
  // The timer callback takes no path, so the path waits in m_scriptPath until then.
  scheduleOnce(schedule_selector(&CCBSceneNovelScript::waitStartScript), kStartDelay);
}

void CCBSceneNovelScript::waitStartScript(float /*dt*/) {
  SceneManager::getInstance()->hideLoadingIndicator();
  // clearNovel hides the whole layer, so it has to be made visible again before a script draws on
  // it.
  setVisible(true);
  show(m_menu.get(), true);
  const std::string full = CCFileUtils::sharedFileUtils()->fullPathForFilename(m_scriptPath.c_str());
  m_engine->startScript(full.c_str());
}

void CCBSceneNovelScript::update(float /*dt*/) {
  // Auto-play moves on only when the script has started, the window has finished its text, no
  // voice is playing and nothing holds the story. Any of these failing just waits for the next
  // tick.
  if (!m_engine || !m_engine->isStarted()) return;
  if (m_msgWindow && !m_msgWindow->isComplete()) return;
  if (m_voicePlaying) return;
  if (m_busy || !m_autoPlay) return;
  if (m_engine->isEndScript()) {
    clearNovel();
    m_autoPlay = false;
    return;
  }
  // This sets m_busy, so the following ticks do not ask for another line while the delay runs.
  runScriptLater(kAutoDelay);
}

void CCBSceneNovelScript::runScriptLater(float delay) {
  m_busy = true;  // nothing else runs a line until the timer has
  // A timer still waiting is dropped first, so two requests close together run one line and not
  // two; the later delay counts.
  unschedule(schedule_selector(&CCBSceneNovelScript::runScriptTimer));
  scheduleOnce(schedule_selector(&CCBSceneNovelScript::runScriptTimer), delay);
}

void CCBSceneNovelScript::runScriptTimer(float /*dt*/) { runScript(); }

void CCBSceneNovelScript::runScript() {
  // Effects and quest panels call this directly, so a timer that is still waiting has to go or it
  // would run a second line.
  unschedule(schedule_selector(&CCBSceneNovelScript::runScriptTimer));
  if (m_dlSprite) {
    m_dlSprite->stopAllActions();
    m_dlSprite->setVisible(false);
  }
  // Released before the next command runs, because that command may take the flag again, as a
  // timed wait or a choice does. Clearing it afterwards would undo that hold.
  m_busy = false;
  runNextLine();
}

void CCBSceneNovelScript::runNextLine() {
  if (m_engine) m_engine->runNextCmd();
}

void CCBSceneNovelScript::ccTouchesBegan(CCSet* /*touches*/, CCEvent* /*event*/) {}

// A tap anywhere on the layer counts as the next button.
void CCBSceneNovelScript::ccTouchesEnded(CCSet* /*touches*/, CCEvent* /*event*/) { pressedNextButton(nullptr, 0); }

void CCBSceneNovelScript::pressedNextButton(CCObject* /*sender*/, unsigned int /*event*/) {
  // While a quest panel is up, taps belong to it. The panel is found by its tag, which
  // pressedQuestAnimeSkipButton clears when the panel is done.
  if (getChildByTag(kTagQuestPanel)) return;
  if (!m_engine || !m_engine->isStarted()) return;
  // The first tap goes to the window while its text is still being written; only a tap on a
  // finished text moves the story on.
  if (m_msgWindow && !m_msgWindow->isComplete()) {
    m_msgWindow->tap();
    return;
  }
  if (m_engine->isEndScript()) {
    clearNovel();
    return;
  }
  // A tap does nothing while a choice, popup, effect or timer holds the story, nor in auto-play,
  // where update sets the pace.
  if (!m_busy && !m_autoPlay) runNextLine();
}

// Nothing to do on this report: update and pressedNextButton ask the window itself whether its
// text is complete.
void CCBSceneNovelScript::endNovelMsgWindow() {}

// The end of a voice lifts the hold it had on auto-play. The next line is asked for at once here,
// and since that sets m_busy, update does not ask a second time.
void CCBSceneNovelScript::finishSoundAdx2WithFileName(int /*soundId*/, std::string /*fileName*/) {
  m_voicePlaying = false;
  if (!m_busy && m_autoPlay) runScriptLater(kAutoDelay);
}

// ---- answers ----

void CCBSceneNovelScript::showAnswers(bool shown) {
  show(m_answer1.get(), shown);
  show(m_answer2.get(), shown);
  // Hiding needs no new order. When shown, the answers share order 1500 with the message window,
  // and among siblings of equal order the one reordered last is drawn in front.
  if (!shown) return;
  setOrder(m_answer1.get(), kAnswerOrder);
  setOrder(m_answer2.get(), kAnswerOrder);
}

void CCBSceneNovelScript::chooseAnswer(int index) {
  // Negative means the choice has no target line. It also stops a second press, since both entries
  // are reset by the first.
  if (m_answerLines[index] < 0) return;
  const int line = m_answerLines[index];
  m_answerLines[0] = m_answerLines[1] = -1;
  showAnswers(false);
  m_busy = false;
  m_engine->runCmdWithLine(line);
}

void CCBSceneNovelScript::pressedAns1Button(CCObject* /*sender*/, unsigned int /*event*/) { chooseAnswer(0); }

void CCBSceneNovelScript::pressedAns2Button(CCObject* /*sender*/, unsigned int /*event*/) { chooseAnswer(1); }

// ---- menu, review, skip ----

void CCBSceneNovelScript::pressMenuButton(CCObject* /*sender*/, unsigned int /*event*/) {
  if (!m_engine || !m_engine->isStarted()) return;
  // The story is held while the menu is open. If the popup cannot be made, the hold is lifted at
  // once, since no button would ever do it.
  m_busy = true;
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", "", PopupUtil::kSmallPopup, this);
  if (!popup) {
    m_busy = false;
    return;
  }
  // The popup callbacks are shared by all popups of this scene and tell them apart by this tag.
  popup->setTag(NovelSceneRules::kPopupTagMenu);
  fillMenu(popup);
  // Added to the running scene and not to this layer, so it is not tied to the layer's position or
  // visibility.
  if (CCNode* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(popup);
  if (m_delegate) m_delegate->popupCallBack(true);
}

void CCBSceneNovelScript::requestReview(CCObject* /*sender*/, unsigned int /*event*/) {
  // The key is set on the press alone; nothing here learns whether the player went on to write
  // anything.
  CCUserDefault::sharedUserDefault()->setBoolForKey(kWriteReviewKey, true);
  openReviewStorePage();
}

void CCBSceneNovelScript::selectAuto() {
  // Lifts the hold that the open menu placed, so that auto-play can begin with the next tick.
  m_busy = false;
  m_autoPlay = !m_autoPlay;
  if (m_msgWindow) m_msgWindow->setVisibleAutoIcon(m_autoPlay);
}

// Skipping ends the story the same way as the script's own end command, including the choice of
// the next scene.
void CCBSceneNovelScript::selectSkip() {
  m_busy = false;
  endStory();
}

void CCBSceneNovelScript::pressedSkipButton(CCObject* /*sender*/, unsigned int /*event*/) { selectSkip(); }

// ---- popups ----

void CCBSceneNovelScript::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  // Only the menu's close button is answered here. It lifts the hold from pressMenuButton and
  // tells the delegate that the popup is gone.
  if (!popup || popup->getTag() != NovelSceneRules::kPopupTagMenu) return;
  m_busy = false;
  if (m_delegate) m_delegate->popupCallBack(false);
}

void CCBSceneNovelScript::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  Data::NovelGameData record;
  if (!readRecordOrLeave(&record)) return;
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // Yes to the next story. For auto-play the id was stored in the auto-play record by afterEnd,
  // and the scenes to come from and go to are carried over. For a chain the index goes up by one,
  // so 1 becomes 2 and startDownload takes the third id of the list. Popups with other tags change
  // nothing.
  if (popup->getTag() == NovelSceneRules::kPopupTagAutoPlayNext) {
    Data::NovelAutoPlayGameData autoPlay;
    data->getNovelAutoPlayGameData(&autoPlay);
    data->setNovelGameDataWithNovelId(static_cast<unsigned>(autoPlay.novelId), record.fromSceneId, record.nextSceneId);
  } else if (popup->getTag() == NovelSceneRules::kPopupTagChainNext) {
    data->setNovelChainIndex(record.chainIndex + 1);
  } else {
    return;
  }
  // The next story plays in a fresh load of this same scene, which reads the record just written.
  SceneManager::getInstance()->changeScene(NovelSceneRules::kSceneIdNovel, true);
}

void CCBSceneNovelScript::pressedPopupNegativeButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  Data::NovelGameData record;
  if (!readRecordOrLeave(&record)) return;
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // Declining ends the auto-play run, so its record goes. A chain has no such record to clear.
  if (popup->getTag() == NovelSceneRules::kPopupTagAutoPlayNext) data->clearNovelAutoPlayGameData();
  // Here -1 stands for no next scene, and the player stays where they are.
  if (record.nextSceneId != -1) SceneManager::getInstance()->changeScene(record.nextSceneId, true);
}

void CCBSceneNovelScript::showMessageBox(const std::string& text, const std::string& title) {
  CCLog("CCBSceneNovelScript: %s: %s", title.c_str(), text.c_str());
  LogController::showMessageBox(text.c_str(), title.c_str());
}

void CCBSceneNovelScript::showTwoButtonPopup(int tag) {
  CCBPartsPopupMaster* popup = PopupUtil::YesNoButtonPopup("はい", "いいえ", kNextStoryText, PopupUtil::kSmallPopup, this);
  // Without a popup there is no button to answer, so nothing is tagged or added.
  if (!popup) return;
  popup->setTag(tag);
  if (CCNode* running = CCDirector::sharedDirector()->getRunningScene()) running->addChild(popup);
}

// ---- the end ----

void CCBSceneNovelScript::endStory() {
  // The stage is cleared first, because afterEnd may hand control to the delegate or change the
  // scene.
  clearNovel();
  afterEnd();
}

void CCBSceneNovelScript::afterEnd() {
  // An embedding screen decides for itself what follows, so the records and the scene rules below
  // are left untouched.
  if (m_delegate) {
    m_delegate->EndNovel();
    return;
  }
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::NovelGameData record;
  const bool hasRecord = data->getNovelGameData(&record);
  bool nextOpen = false;
  Data::NovelAutoPlayGameData autoPlay;
  // Auto-play is considered only for a record without an id list; a chain is left to stepAfterEnd.
  // The auto-play record is read in the same condition, so the rule is never asked about an unread
  // one.
  if (hasRecord && record.novelIdList.empty() && data->getNovelAutoPlayGameData(&autoPlay) &&
      NovelSceneRules::autoPlayAsksNextStory(autoPlay)) {
    nextOpen = nextAutoPlayStoryIsOpened(autoPlay);
    // Stored before the question is put, because the yes button reads the next story's id back
    // from this record.
    if (nextOpen) data->setNovelAutoPlayGameData(autoPlay);
  }
  // A missing record goes in as null and leaves the choice of step to the rules.
  const NovelSceneRules::EndStep step = NovelSceneRules::stepAfterEnd(hasRecord ? &record : nullptr, nextOpen);
  switch (step.kind) {
    case NovelSceneRules::EndStep::kAskNextStory:
      showTwoButtonPopup(step.popupTag);
      return;
    case NovelSceneRules::EndStep::kChangeScene:
      if (step.clearAutoPlay) data->clearNovelAutoPlayGameData();
      SceneManager::getInstance()->changeScene(step.sceneId, true);
      return;
    case NovelSceneRules::EndStep::kStay:
      return;
    // Reported to the player before going to My Page, so that the story does not end on a hidden,
    // empty layer.
    case NovelSceneRules::EndStep::kNoNextScene:
      showMessageBox(kNoNextSceneText, kErrorTitle);
      SceneManager::getInstance()->changeScene(NovelSceneRules::kSceneIdMypage, true);
      return;
  }
}

void CCBSceneNovelScript::clearNovel() {
  if (m_characters) m_characters->deleteSpriteAll();
  allRemove();
  // Music stops only in the modes where the story has it to itself; for the others it plays on
  // when the stage is cleared.
  if (m_sounds && (m_mode == kNovelModeNormal || m_mode == kNovelModeCardEpisode)) m_sounds->stopAllBgm();
  if (m_effects) m_effects->remove(NovelEffectManager::kAll);
  if (m_msgWindow) m_msgWindow->setWindowType(CCBPartsNovelMsgWindow::kWindowClosed);
  removeWeather();
  m_log.clear();
  // Every hold goes with the stage, so a late report from an effect finds m_busy false and runs
  // nothing.
  m_busy = m_autoPlay = m_voicePlaying = m_realTimeWeather = false;
  m_cameraAuto = true;
  // Real-time backgrounds are on unless a script turns them off, unlike real-time weather, which
  // starts off.
  m_realTimeBg = true;
  // The layer stays hidden until waitStartScript shows it for a script.
  setVisible(false);
}

// Also a script command of its own, so it empties the stage but keeps what a running story still
// needs: the log, the auto-play state, the music and the effects.
void CCBSceneNovelScript::allRemove() {
  if (m_sounds) {
    m_sounds->stopSe(0);
    m_sounds->stopvoice(0);
  }
  if (m_camera) {
    m_camera->stopAllActions();
    m_camera->setScale(1.0f);
    m_camera->setPosition(CCPoint(160, 0));
  }
  // Has to match the position just set. moveCamera picks its timeline by the point it believes the
  // camera is at, so a stale value would start the next move from the wrong side.
  m_cameraPoint = NovelSceneRules::kCameraCenter;
  if (m_characters) m_characters->removeSpriteAll();
  if (m_voths) m_voths->removeAll();
  if (m_images) m_images->removeImage(NovelImageManager::kAll);
  if (m_msgWindow) {
    m_msgWindow->changeLabel("", "");
    show(m_msgWindow.get(), false);
  }
  removeNavi();
  showAnswers(false);
}

// ---- engine commands ----

void CCBSceneNovelScript::NECallbackNone(CmdNone* record) {
  // Only a result of 1 goes on to the next line; any other leaves the story where it is.
  if (record && record->result == 1) runNextLine();
}

// After showing the error the story does not go on, since the next line is never asked for.
void CCBSceneNovelScript::NECallbackError(CmdError* record) {
  if (!record) return;
  showMessageBox(record->text, NovelSceneRules::scriptErrorTitle(record->line));
}

void CCBSceneNovelScript::NECallbackEnd(CmdNone* /*record*/) { endStory(); }

// Like many commands below, this one is dropped when the window or record is missing, but the next
// line still runs. Without that call the story would stop here until a tap.
void CCBSceneNovelScript::NECallbackMessageWindow(CmdMessageWindow* record) {
  if (m_msgWindow && record) m_msgWindow->setWindowType(record->windowType);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackFontSize(CmdFontSize* record) {
  if (m_msgWindow && record) m_msgWindow->setTextFontSize(record->fontType);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackFontColor(CmdFontColor* record) {
  if (m_msgWindow && record) {
    m_msgWindow->setTextFontColor(NovelSceneRules::fontColor(record->colorName, record->red, record->green, record->blue));
  }
  runNextLine();
}

void CCBSceneNovelScript::NECallbackMessageSpeed(CmdMessageSpeed* record) {
  if (m_msgWindow && record) m_msgWindow->setTextSpeed(record->speed, record->keep != 0);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackTextAnimation(CmdTextAnimation* record) {
  if (m_msgWindow && record) m_msgWindow->playTextAnimation(record->animation);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackTextClear(CmdNone* /*record*/) {
  // Only the text is emptied; the speaker's name stays, because the same character may go on
  // talking.
  if (m_msgWindow) m_msgWindow->changeLabel(m_speakerName.c_str(), "");
  runNextLine();
}

void CCBSceneNovelScript::NECallbackCharaName(CmdCharaName* record) {
  if (!record) return runNextLine();
  // Kept for the messages that follow, which carry no name of their own. Placeholders are replaced
  // here once.
  m_speakerName = Util::replaceMessage(record->name);
  if (m_msgWindow) m_msgWindow->changeLabel(m_speakerName.c_str(), "");
  if (m_characters) m_characters->setCurrentChara(record->charaId);
  // The camera follows the speaker only while the automatic camera is on and the character has a
  // positive id and is on stage. A narrator or an absent speaker leaves it where it is.
  if (m_cameraAuto && record->charaId > 0 && m_characters && m_characters->getChara(record->charaId)) {
    const float x = m_characters->getCharaPosition(record->charaId).x;
    moveCamera(NovelSceneRules::followSpeaker(m_cameraPoint, x));
  }
  runNextLine();
}

void CCBSceneNovelScript::NECallbackMessage(CmdMessage* record) {
  // A message does not ask for the next line: the story rests here until a tap or auto-play moves
  // it on.
  if (!record || !m_msgWindow) return;
  // Only a closed window opens: a translucent one ("messageWindow" type 2) keeps its look.
  if (!m_msgWindow->isVisibleWindow() && !m_msgWindow->isTranslucent()) {
    m_msgWindow->setWindowType(CCBPartsNovelMsgWindow::kWindowOpen);
  }
  show(m_msgWindow.get(), true);
  show(m_blackBG.get(), true);
  // The player's name and the line breaks stand in the text as placeholders.
  const std::string text = Util::replaceMessage(record->text);
  m_msgWindow->changeLabel(m_speakerName.c_str(), text.c_str());
  // A voice command comes before its message, so the log entry takes the voice remembered last. It
  // is then cleared: after voice "a" the first message is logged with "a" and the next one, if
  // unvoiced, with none.
  m_log.push_back({ m_speakerName, text, m_lastVoice });
  m_lastVoice.clear();
}

// This form names the character's picture by path; the one below picks it by costume and pose.
void CCBSceneNovelScript::NECallbackChara(CmdChara* record) {
  if (record && m_characters) {
    m_characters->createSprite(record->charaId, record->path, record->x, record->y, record->scale, record->visible != 0);
  }
  runNextLine();
}

void CCBSceneNovelScript::NECallbackChara_c(CmdChara_c* record) {
  if (record && m_characters) {
    m_characters->createSprite(record->charaId, record->costume, record->pose, record->x, record->y, record->scale,
                               record->visible != 0);
  }
  runNextLine();
}

void CCBSceneNovelScript::NECallbackCharaSetPosition(CmdCharaSetPosition* /*record*/) {}

void CCBSceneNovelScript::NECallbackCharaChangePosition(CmdCharaChangePosition* /*record*/) {}

void CCBSceneNovelScript::NECallbackChangeChara(CmdChangeChara* record) {
  if (record && m_characters) m_characters->setVisible(record->charaId, record->visible != 0, record->opacity, record->zOrder);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackCharaHead(CmdCharaHead* record) {
  if (record && m_characters) m_characters->setExpression(record->charaId, record->face);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackCharaCloseEye(CmdCharaCloseEye* record) {
  if (record && m_characters) m_characters->closeEye(record->charaId);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackCharaAnimation(CmdCharaAnimation* record) {
  if (record && m_characters) m_characters->playAnimation(record->charaId, record->animation);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackCharaEmotion(CmdCharaEmotion* record) {
  if (record && m_characters) {
    const bool tutorial = m_mode == kNovelModeTutorial;
    // The tutorial places emotions at the fixed point 70, 300 whatever the script gives.
    m_characters->playEmotion(record->charaId, record->emotion, tutorial ? 70 : record->x, tutorial ? 300 : record->y);
  }
  runNextLine();
}

void CCBSceneNovelScript::NECallbackCharaRemove(CmdCharaRemove* record) {
  if (record && m_characters) {
    // Id 0 stands for all characters.
    if (record->charaId == 0) {
      m_characters->removeSpriteAll();
    } else {
      m_characters->removeSprite(record->charaId);
    }
  }
  runNextLine();
}

void CCBSceneNovelScript::NECallbackCharaDefSize(CmdCharaDefSize* record) {
  if (record && m_characters) m_characters->setCurrentScale(record->scale);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackImage(CmdImage* record) {
  if (record && m_images) {
    m_images->createImage(record->name, record->file, static_cast<float>(record->x), static_cast<float>(record->y),
                          record->scale, record->visible != 0, record->background != 0, m_realTimeBg);
    if (m_realTimeWeather && record->background != 0) placeWeather("");  // the current weather over it
  }
  runNextLine();
}

void CCBSceneNovelScript::NECallbackChangeImage(CmdChangeImage* record) {
  if (record && m_images) m_images->changeImage(record->name, record->opacity, record->zOrder, record->visible != 0);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackBgAnimation(CmdBgAnimation* record) {
  // The background frame is the scene's own layout: its timeline of that name runs.
  if (record && m_animationManager && m_animationManager->hasSequenceNamed(record->name)) {
    m_animationManager->runAnimationsForSequenceNamed(record->name);
  }
  runNextLine();
}

void CCBSceneNovelScript::NECallbackImageAnimation(CmdImageAnimation* record) {
  if (record && m_images) m_images->runAnimation(record->name, record->animation);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackImageSetAnimation(CmdImageSetAnimation* record) {
  NovelImageManager::Step step;
  // A step of unknown kind is dropped. Known ones are collected under the image's name and do not
  // move anything until the run command below starts them.
  if (record && m_images && NovelImageManager::stepKindOf(record->kind, &step.kind)) {
    step.duration = record->duration;
    step.x = record->x;
    step.y = record->y;
    step.scale = record->scale;
    step.opacity = record->opacity;
    m_images->addStep(record->name, step);
  }
  runNextLine();
}

void CCBSceneNovelScript::NECallbackImageRunAnimation(CmdImageRunAnimation* record) {
  if (record && m_images) m_images->runSteps(record->name);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackImageRemove(CmdImageRemove* record) {
  if (record && m_images) m_images->removeImage(record->name);
  runNextLine();
}

void CCBSceneNovelScript::playEffect(const CmdCCBPlay* record, float x, float y) {
  // The record must not be null; the callers check that before coming here.
  const bool waits = std::strcmp(record->key, NovelEffectManager::kEndNovelKey) == 0;
  const bool played = m_effects && m_effects->play(record->key, record->zOrder, record->file, record->timeline, x, y);
  // The "endNovel" effect holds the story until its timeline ends; a missing one does not.
  if (waits && played) {
    m_busy = true;
    return;
  }
  runNextLine();
}

void CCBSceneNovelScript::effectEnded(const std::string& key) {
  // Other effects end without consequence. The second test ignores an end that comes after the
  // hold was lifted, for example by clearNovel, which would otherwise run a line too many.
  if (key != NovelEffectManager::kEndNovelKey || !m_busy) return;
  runScript();
}

void CCBSceneNovelScript::NECallbackCCBPlay(CmdCCBPlay* record) {
  if (!record) return runNextLine();
  // Without a point of its own the effect plays in the middle of the layer: 160, 240 on a layer of
  // 320 by 480.
  const CCSize size = getContentSize();
  playEffect(record, size.width / 2, size.height / 2);
}

void CCBSceneNovelScript::NECallbackCCBPlayWithPoint(CmdCCBPlay* record) {
  if (!record) return runNextLine();
  playEffect(record, record->x, record->y);
}

void CCBSceneNovelScript::NECallbackCCBPlayReuse(CmdCCBPlay* record) {
  if (!record) return runNextLine();
  const bool waits = std::strcmp(record->key, NovelEffectManager::kEndNovelKey) == 0;
  // The order of the tests matters: the effect is replayed whatever its key, and only then does
  // the key decide whether the story waits. A failed replay does not hold it.
  if (m_effects && m_effects->replay(record->key, record->timeline) && waits) {
    m_busy = true;
    return;
  }
  runNextLine();
}

void CCBSceneNovelScript::NECallbackCCBRemove(CmdCCBRemove* record) {
  if (record && m_effects) m_effects->remove(record->name);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackCharaNameLabel(CmdCharaNameLabel* record) {
  // A missing record or picture shows no label, and the story goes on.
  if (CCSprite* label = record ? CCSprite::create(record->file) : nullptr) {
    // The script's x counts from 160, so 0 lands at 160 and 40 at 200. The height is fixed.
    label->setPosition(CCPoint(static_cast<float>(record->x) + kNameLabelX, kNameLabelY));
    label->setScale(kNameLabelScale);
    label->setOpacity(0);
    addChild(label, kNameLabelOrder);
    // The label fades in from nothing, holds and fades out in 1.0 + 1.5 + 1.0 = 3.5 seconds, then
    // removes itself. The story does not wait for it.
    label->runAction(CCSequence::create(CCFadeIn::create(kNameLabelFadeSeconds), CCDelayTime::create(kNameLabelHoldSeconds),
                                        CCFadeOut::create(kNameLabelFadeSeconds), CCRemoveSelf::create(), nullptr));
  }
  runNextLine();
}

void CCBSceneNovelScript::NECallbackReview(CmdReview* record) {
  if (m_reviewButton) {
    const bool shown = record && record->value != 0;
    // A fade still running from an earlier command would fight with the new one over the opacity.
    m_reviewButton->stopAllActions();
    // A hidden node would not show its fade-in, so it is made visible first.
    if (shown) m_reviewButton->setVisible(true);
    CCActionInterval* fade = shown ? static_cast<CCActionInterval*>(CCFadeIn::create(kReviewFadeSeconds))
                                   : static_cast<CCActionInterval*>(CCFadeOut::create(kReviewFadeSeconds));
    m_reviewButton->runAction(CCEaseIn::create(fade, kEaseRate));
  }
  runNextLine();
}

void CCBSceneNovelScript::NECallbackPlaceName(CmdPlaceName* record) {
  const bool shown = record && record->show != 0;
  // The text changes only when shown, so a hide command needs no name.
  if (shown && m_labelPlaceName) m_labelPlaceName->setString(record->name);
  show(m_nodePlaceName.get(), shown);
  show(m_labelPlaceName.get(), shown);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackBGM(CmdBGM* record) {
  if (record && m_sounds) m_sounds->playBgm(record->soundId, record->file);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackBGMStop(CmdBGMStop* record) {
  if (record && m_sounds) m_sounds->stopBgm(record->soundId);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackSE(CmdSE* record) {
  if (record && m_sounds) m_sounds->playSe(record->soundId, record->file);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackSEStop(CmdSEStop* record) {
  if (record && m_sounds) m_sounds->stopSe(record->soundId);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackSELoop(CmdSELoop* record) {
  if (record && m_sounds) m_sounds->playSeLoop(record->soundId, record->file);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackSELoopStop(CmdSELoopStop* record) {
  if (record && m_sounds) m_sounds->stopSeLoop(record->soundId);
  runNextLine();
}

void CCBSceneNovelScript::NECallbackVoice(CmdVoice* record) {
  // A card episode is cut short by its voices: the command after the last permitted one ends the
  // story instead of playing. With a limit of 1 the first voice plays and the second ends it.
  if (m_mode == kNovelModeCardEpisode && m_voicesPlayed >= kCardEpisodeVoiceLimit) {
    endStory();
    return;
  }
  if (record && m_sounds) {
    ++m_voicesPlayed;
    // Set before the call, so that an end reported during it is not overwritten; the flag would
    // then hold auto-play with no voice left to clear it.
    m_voicePlaying = true;
    m_sounds->playVoice(record->soundId, record->file);
    // Remembered for the log entry of the next message.
    m_lastVoice = record->file;
    if (m_msgWindow) m_msgWindow->setVoiceMark(true);
  }
  runNextLine();
}

void CCBSceneNovelScript::NECallbackVoiceStop(CmdVoiceStop* record) {
  if (record && m_sounds) m_sounds->stopvoice(record->soundId);
  runNextLine();
}

void CCBSceneNovelScript::moveCamera(CameraPoint to) {
  const char* timeline = NovelSceneRules::cameraTimeline(m_cameraPoint, to);
  // No timeline means there is no move between these two points, and the remembered point stays as
  // it is.
  if (!timeline) return;
  // Recorded even if the layout lacks the timeline, so the next move is reckoned from the point
  // last asked for.
  m_cameraPoint = to;
  if (m_animationManager && m_animationManager->hasSequenceNamed(timeline)) {
    m_animationManager->runAnimationsForSequenceNamed(timeline);
  }
}

void CCBSceneNovelScript::NECallbackCamera(CmdCamera* record) {
  // The script's number is checked against the first and last camera point before the cast, so
  // that no value outside them reaches the timeline lookup.
  if (record && record->value >= NovelSceneRules::kCameraCenter && record->value <= NovelSceneRules::kCameraLeft) {
    moveCamera(static_cast<CameraPoint>(record->value));
  }
  runNextLine();
}

void CCBSceneNovelScript::NECallbackCameraZoom(CmdCameraZoom* record) {
  if (record && m_camera) {
    // Zoom and move are separate actions that run together, each with its own duration. The story
    // goes on at once, and m_cameraPoint is not changed by either.
    m_camera->runAction(CCEaseIn::create(CCScaleTo::create(record->scaleDuration, record->scale), kEaseRate));
    m_camera->runAction(CCEaseIn::create(
        CCMoveTo::create(record->moveDuration, CCPoint(static_cast<float>(record->x), static_cast<float>(record->y))),
        kEaseRate));
  }
  runNextLine();
}

void CCBSceneNovelScript::NECallbackCameraAuto(CmdCameraAuto* record) {
  // A missing record counts as off, as it does for the two switches below.
  m_cameraAuto = record && record->value != 0;
  runNextLine();
}

void CCBSceneNovelScript::NECallbackRealTimeBg(CmdRealTimeBg* record) {
  m_realTimeBg = record && record->value != 0;
  runNextLine();
}

void CCBSceneNovelScript::NECallbackRealTimeWeather(CmdRealTimeWeather* record) {
  m_realTimeWeather = record && record->value != 0;
  runNextLine();
}

void CCBSceneNovelScript::NECallbackTutorialAnimation(CmdTutorialAnimation* record) {
  // The tutorial commands hand over to the embedding screen and hold the story, which has to be
  // carried on from there. Without a delegate the hold is not taken, so a tap can still move on.
  if (!m_delegate || !record) return;
  m_busy = true;
  m_delegate->playAnimation(record->name);
}

void CCBSceneNovelScript::NECallbackTutorialPopup(CmdTutorialPopup* record) {
  if (!m_delegate || !record) return;
  m_busy = true;
  m_delegate->showPopup(record->name);
}

void CCBSceneNovelScript::NECallbackTutorialWaitTap(CmdTutorialWaitTap* record) {
  if (!m_delegate || !record) return;
  m_busy = true;
  m_delegate->tutorialWaitTap(record->name);
}

void CCBSceneNovelScript::NECallbackTutorialNon4InchCharaDown(CmdTutorialNon4InchCharaDown* record) {
  // Characters are lowered only on screens that are not tall.
  if (record && m_characters && !ScreenConst::isTallScreen()) m_characters->adjustPositionForNon4Inch(record->value);
  runNextLine();
}

void CCBSceneNovelScript::showQuestPanel(CCNode* panel) {
  // The story is held while the panel plays, and auto-play is switched off with its icon, so
  // afterwards the player taps through again.
  m_busy = true;
  m_autoPlay = false;
  if (m_msgWindow) m_msgWindow->setVisibleAutoIcon(false);
  if (!panel) {
    // Without the panel's layout the story goes on as if it had been skipped.
    engine::errorLine("CCBSceneNovelScript: no quest panel");
    // Also lifts the hold taken above, for which no panel would ever report.
    runScript();
    return;
  }
  // The tag is what makes pressedNextButton ignore taps while the panel is up.
  addChild(panel, kQuestPanelOrder, kTagQuestPanel);
}

void CCBSceneNovelScript::NECallbackQuestOpening(CmdQuestOpening* record) {
  // A missing record asks for panel 0. The panel reports its end or skip through the callback,
  // which lets the story go on.
  showQuestPanel(FeatureServices::get().questOpeningPanel(record ? record->value : 0,
                                                          [this] { pressedQuestAnimeSkipButton(); }));
}

void CCBSceneNovelScript::NECallbackQuestEnding(CmdQuestEnding* record) {
  showQuestPanel(FeatureServices::get().questNextInstallmentPanel(record ? record->value : 0,
                                                                  [this] { pressedQuestAnimeSkipButton(); }));
}

void CCBSceneNovelScript::pressedQuestAnimeSkipButton() {
  if (CCNode* panel = getChildByTag(kTagQuestPanel)) {
    // Removed by an action: the panel's own report is still on the stack.
    panel->runAction(CCRemoveSelf::create());
    // The action removes the panel only on a later step, so the tag goes now; otherwise taps would
    // still be swallowed and a repeated report would find the panel again.
    panel->setTag(0);
  }
  runScript();
}

void CCBSceneNovelScript::NECallbackSelect(CmdSelect* record) {
  if (!record) return;
  m_busy = true;
  if (m_answerLabel1) m_answerLabel1->setString(record->count > 0 ? record->texts[0] : "");
  if (m_answerLabel2) m_answerLabel2->setString(record->count > 1 ? record->texts[1] : "");
  m_answerLines[0] = record->count > 0 ? record->lines[0] : -1;
  m_answerLines[1] = record->count > 1 ? record->lines[1] : -1;
  showAnswers(true);
}

// The wait lies in not asking for the next line: a tap or auto-play does that later.
void CCBSceneNovelScript::NECallbackWaitTap(CmdNone* /*record*/) {}

void CCBSceneNovelScript::NECallbackChangeScene(CmdChangeScene* record) {
  if (!record) return;
  // A script may leave only for a scene of the tables, and for a development scene only where
  // development scenes are allowed.
  if (!WebViewSecurity::isSceneAllowed(record->value)) {
    engine::errorLine(engine::formatLine("CCBSceneNovelScript: refused changeScene %d", record->value));
    return;
  }
  SceneManager::getInstance()->changeScene(record->value, true);
}

void CCBSceneNovelScript::NECallbackWaitTime(CmdWaitTime* record) {
  // The timer holds m_busy, so taps cannot cut the wait short. A missing record waits 0 seconds,
  // which still goes through the scheduler.
  runScriptLater(record ? record->seconds : 0.0f);
}

void CCBSceneNovelScript::NECallbackAuto(CmdAuto* record) {
  // Only the value 1 turns auto-play on; any other value or a missing record turns it off.
  const bool on = record && record->value == 1;
  if (on != m_autoPlay) {
    m_autoPlay = on;
    if (m_msgWindow) m_msgWindow->setVisibleAutoIcon(on);
  }
  runNextLine();
}

void CCBSceneNovelScript::NECallbackSkipBtn(CmdSkipBtn* record) {
  // Made once per scene: a repeated command neither adds a second button nor moves the first.
  if (!m_skipButtonMade) {
    m_skipButtonMade = true;
    // Picture and touch area hang on one holder, so a single position places both.
    CCNode* holder = CCNode::create();
    holder->setTag(kTagSkipButton);
    CCSprite* image = CCSprite::create("ui_skip.png");
    CCSize size = image ? image->getContentSize() : CCSize();
    if (image) holder->addChild(image);
    CCControlButton* button = CCControlButton::create();
    // The button is larger than its picture so that it is easier to hit: a picture of 100 by 40
    // gets a touch area of 130 by 52.
    button->setPreferredSize(CCSize(size.width * kSkipTouchScale, size.height * kSkipTouchScale));
    button->setTouchPriority(kSkipTouchPriority);
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(&CCBSceneNovelScript::pressedSkipButton),
                                                CCControlEventTouchUpInside);
    holder->addChild(button);
    holder->setPosition(NovelSceneRules::skipButtonPosition(record ? record->x : 0, record ? record->y : 0,
                                                            ScreenConst::isTallScreen()));
    addChild(holder, kSkipButtonOrder);
  }
  runNextLine();
}

void CCBSceneNovelScript::NECallbackAllRemove(CmdNone* /*record*/) {
  // Everything leaves the stage, but the script goes straight on and can build the next scene of
  // the story.
  allRemove();
  runNextLine();
}
