// @file Scene 102: a tutorial story step.
#include "Classes/ccb/scene/noveltutorial/CCBSceneTutorial.h"

#include <cstring>
#include <functional>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/TutorialWork.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsInputNameContainer.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialPopupContents.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsContainerSchoolMapReward.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolmapChangeTime.h"
#include "Classes/ccb/scene/novelScript/CCBSceneNovelScript.h"
#include "Classes/ccb/scene/noveltutorial/TutorialManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/network/DataUpdateManager.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCTexture2D.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Plays one story step of the tutorial and passes control back and forth with an embedded story
// player. Entering the scene starts the player on the tutorial manager's current script; the
// player then calls back with named commands that light a tap target, open a popup or start an
// animation. Pressing the target, closing the popup or the end of the animation lets the script
// run on, or ends the step and moves to the next scene. Name entry is a longer loop of popups and
// server requests before the story resumes. Layout nodes apart from the skip button are looked up
// by tag at the moment of use.
const char* const kSource = "Classes/ccb/scene/noveltutorial/CCBSceneTutorial";
const char* const kImageCloseTexture = "ui_popup_btn_l_blue.png";
const char* const kSchoolMapHelpImage = "tutorial_schoolmap_help_01_2.jpg";
const char* const kChatReward = "1000コイン獲得！";
const char* const kAppointmentReward = "25000コイン獲得！";
constexpr float kPopScale = 1.025f;
// A duration in seconds, not a scale: the time both popIn and popOut take to reach kPopScale.
constexpr float kPopOvershoot = 0.05f;
constexpr float kPopSettle = 0.1f;
constexpr float kPopShrink = 0.05f;
// Serves twice: the scale at which a popup starts before popIn, and the scale popOut shrinks it to
// before it is hidden.
constexpr float kPopStart = 0.1f;
// In cocos2d-x a lower priority is asked first, so the close button gets a touch before layers at
// the default priority 0.
constexpr int kImageCloseTouchPriority = -100;
constexpr float kNightX = 0;
constexpr float kNightY = 548;
constexpr int kNightOrder = 10;
constexpr float kAppointmentScaleTime = 0.2f;
constexpr float kHelpWidth = 320;
constexpr float kPulseWait = 3.0f;
constexpr float kPulseStep = 0.1f;
// The exponent of the eases. Below 1 it turns them round: halfway through, CCEaseIn stands at
// 0.5^0.8, about 0.57, and CCEaseOut at 0.5^1.25, about 0.42.
constexpr float kPulseRate = 0.8f;

// Accepts null, so callers can pass the result of node() straight in and a layout without that tag
// just shows nothing.
void show(CCNode* node, bool shown) {
  if (node) node->setVisible(shown);
}

CCNode* runningScene() { return CCDirector::sharedDirector()->getRunningScene(); }

}  // namespace

// Has three results: 1 shows the button, 0 hides it, -1 tells applySkipRule to leave it alone.
// With type 2, skipping allowed and downloads still running, the result is 0; it becomes 1 once
// they have finished.
int CCBSceneTutorial::skipButtonVisibility(int skipType, bool skipAllowed, bool finished) {
  switch (skipType) {
    case 0:
      return 0;
    case 1:
      return skipAllowed ? 1 : 0;
    case 2:
      return skipAllowed && finished ? 1 : 0;
    default:
      return -1;
  }
}

bool CCBSceneTutorial::downloadsFinished() {
  // Compares for equality, so every state other than 3 counts as not finished.
  return Data::DataUpdateManager::sharedDataUpdateManager()->getUpdateState() == kDownloadsFinished;
}

CCBSceneTutorial* CCBSceneTutorial::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneTutorial>(parent, reader);
}

CCBSceneTutorial* CCBSceneTutorial::createFromCCB() {
  return dynamic_cast<CCBSceneTutorial*>(Util::loadCustomParts(kLayout, CCBSceneTutorialBuilderLoader::loader()));
}

CCBSceneTutorial::~CCBSceneTutorial() {
  // The work, the night animation and the story player hold plain pointers back to this scene.
  // They are cut here, while the child nodes still live: the base class releases its children
  // after this body.
  if (m_work) m_work->delegate = nullptr;
  if (m_changeTime) m_changeTime->setDelegate(nullptr);
  if (m_novel) m_novel->setDelegate(nullptr);
  Data::DataUpdateManager* updates = Data::DataUpdateManager::existingDataUpdateManager();
  // Another screen may have registered itself since onEnter, so the delegate is cleared only if it
  // is still this scene.
  if (m_registeredForUpdates && updates && updates->getDelegate() == this) updates->setDelegate(nullptr);
}

void CCBSceneTutorial::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // Lets the reader build popup buttons named in the layout; showPopup and imagePopupShown find
  // them again by casting to this class.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsPopupButton", CCBPartsPopupButtonBuilderLoader::loader());
}

SEL_MenuHandler CCBSceneTutorial::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBSceneTutorial::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBSceneTutorial::pressed);
  return nullptr;
}

bool CCBSceneTutorial::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSkipButton")) return bindMember(m_skipButton, node, kSource);
  return false;
}

// Searches the whole subtree, including the embedded story player and the night animation once
// they are added, so the values of Tag must not be reused by nodes that come earlier in it.
// Returns null if no node has the tag.
CCNode* CCBSceneTutorial::node(int tag) const {
  // Tagged nodes stand anywhere in the layout: the first of the tag, depth first.
  std::function<CCNode*(CCNode*)> find = [&](CCNode* parent) -> CCNode* {
    CCArray* children = parent->getChildren();
    // A node without children may have no array at all, hence the null test in the loop condition.
    for (unsigned i = 0; children && i < children->count(); ++i) {
      auto* child = dynamic_cast<CCNode*>(children->objectAtIndex(i));
      if (!child) continue;
      if (child->getTag() == tag) return child;
      if (CCNode* found = find(child)) return found;
    }
    return nullptr;
  };
  return find(const_cast<CCBSceneTutorial*>(this));
}

// ---- entering ----

void CCBSceneTutorial::onEnter() {
  CCLayer::onEnter();
  // A node can enter more than once. An existing player means the step is already set up and must
  // not start again.
  if (m_novel) return;
  TutorialManager* tutorial = TutorialManager::sharedManager();
  const std::string script = tutorial->getScriptFileName();
  // The script path and the follow-up scene 100 reach the player through the shared game data;
  // createFromCCB takes no arguments.
  Data::GameDataManager::sharedManager()->setNovelGameDataWithScriptPath(script, kSceneIdTutorialNext,
                                                                          kSceneIdTutorialNext);
  m_novel = CCBSceneNovelScript::createFromCCB();
  if (m_novel) {
    // Delegate and mode are set before addChild, because adding a node to a running parent makes
    // it enter at once and its first callbacks must find this scene.
    m_novel->setDelegate(this);
    m_novel->setNovelMode(CCBSceneNovelScript::kNovelModeTutorial);
  }
  Data::DataUpdateManager::sharedDataUpdateManager()->setDelegate(this);
  // Remembered for the destructor, which touches the update manager's delegate only after this
  // registration.
  m_registeredForUpdates = true;
  CCNode* container = node(kTagNovelContainer);
  if (m_novel) (container ? container : this)->addChild(m_novel);
  show(node(kTagImageClose), false);
  showSkipButton(true);
  if (m_novel) m_novel->invertSkipAllowed();

  if (script == kLastStory) {
    // In the last story skipping stays forbidden until the invitation request has been answered;
    // while it is false, skip types 1 and 2 both give 0.
    m_skipAllowed = false;
    showSkipButton(false);
    m_work = std::make_unique<Work::TutorialWork>();
  }
  SoundManager::sharedSoundManager()->stopBgm();
  show(node(kTagMissionClearButton), false);
  show(node(kTagMissionStartButton), false);
  // Runs after the plain showing above so that the step's skip type has the last word on
  // visibility. The enabled state is not changed by it.
  applySkipRule();
  applyDownloadingRule();
}

void CCBSceneTutorial::showSkipButton(bool shown) {
  // Visibility and enabling change together here. Elsewhere they are split: showPopup disables the
  // button but leaves it visible, popupCallBack hides it without disabling it.
  if (!m_skipButton) return;
  m_skipButton->setVisible(shown);
  m_skipButton->setEnabled(shown);
}

void CCBSceneTutorial::applySkipRule() {
  const int visible = skipButtonVisibility(TutorialManager::sharedManager()->getCurrentSceneData().skipType,
                                           m_skipAllowed, downloadsFinished());
  // A result of -1 fails the first test, so an unknown skip type keeps the button as the earlier
  // calls left it.
  if (visible >= 0 && m_skipButton) m_skipButton->setVisible(visible == 1);
}

void CCBSceneTutorial::applyDownloadingRule() {
  CCNode* image = node(kTagDownloading);
  if (!image) return;
  // This method runs on entering and again from finishResourceDL; without the stop a second pulse
  // would be stacked on the first, and a hidden image would go on pulsing.
  image->stopAllActions();
  if (!TutorialManager::sharedManager()->getCurrentSceneData().dlImageInvisible && !downloadsFinished()) {
    image->setVisible(true);
    // One round lasts 3.3 seconds: a wait of 3, then 0.1 each to 0.95, 0.88 and back to the
    // resting scale 0.9. The closing nullptr ends the argument list.
    auto* pulse = CCSequence::create(
        CCDelayTime::create(kPulseWait), CCEaseIn::create(CCScaleTo::create(kPulseStep, 0.95f), kPulseRate),
        CCEaseOut::create(CCScaleTo::create(kPulseStep, 0.88f), kPulseRate),
        CCEaseOut::create(CCScaleTo::create(kPulseStep, 0.9f), kPulseRate), nullptr);
    image->runAction(CCRepeatForever::create(pulse));
    return;
  }
  image->setVisible(false);
}

void CCBSceneTutorial::finishResourceDL() {
  // The end of the downloads can change both results: a type 2 skip button may appear, and the
  // downloading image goes away.
  applySkipRule();
  applyDownloadingRule();
}

// ---- the story player ----

void CCBSceneTutorial::continueNovel() {
  // Goes on without touching the wait flag. The arrow toggle, the appointment list and the
  // appointment reward take this way; tap targets, image and mission popups and the name entry go
  // through resumeNovel.
  if (m_novel) m_novel->runScript();
}

void CCBSceneTutorial::resumeNovel() {
  if (!m_novel) return;
  // Has to come before runScript, which is called with the flag already changed.
  m_novel->invertWaitFlag();
  m_novel->runScript();
}

void CCBSceneTutorial::novelTouches(bool enabled) {
  if (m_novel) m_novel->setNovelTouchEnabled(enabled);
}

void CCBSceneTutorial::EndNovel() {
  if (m_novel) {
    // The story may be telling its end from inside its own call: it lives to the frame's end.
    m_novel->retain();
    m_novel->autorelease();
    // The player outlives this call until the autorelease pool drains, so it is cut off from the
    // scene to keep late callbacks out.
    m_novel->setDelegate(nullptr);
    m_novel->removeFromParentAndCleanup(true);
    // With the pointer cleared, continueNovel, resumeNovel and novelTouches turn into no-ops, for
    // instance when a popup animation ends after the story.
    m_novel = nullptr;
  }
  showSkipButton(false);
  SceneManager::getInstance()->changeScene(kSceneIdTutorialNext, true);
}

void CCBSceneTutorial::SetNovelDelegate(CCBSceneNovelScriptDelegate* delegate) {
  if (!m_novel) return;
  // From here on the story's commands go to the other screen, while the buttons and popups of this
  // scene still report here.
  m_novel->setDelegate(delegate);
  m_novel->setNovelMode(CCBSceneNovelScript::kNovelModeNormal);
}

void CCBSceneTutorial::tutorialWaitTap(const char* name) {
  // Story touches go off first, so a tap on the screen cannot advance the script while it waits
  // for the target. An unknown or null name turns them on again and lights nothing.
  novelTouches(false);
  const std::string target = name ? name : "";
  int button = 0, highlight = 0;
  if (target == "main") {
    button = kTagMainTarget;
    highlight = kTagMainHighlight;
  } else if (target == "school") {
    button = kTagSchoolTarget;
    highlight = kTagSchoolHighlight;
  } else {
    novelTouches(true);
    return;
  }
  // The target is made pressable here; pressed() disables it again after the tap but leaves it
  // visible.
  if (auto* control = dynamic_cast<CCControlButton*>(node(button))) {
    control->setVisible(true);
    control->setEnabled(true);
  }
  show(node(highlight), true);
}

void CCBSceneTutorial::popupCallBack(bool shown) {
  // Two calls form a pair: true hides the skip button, one highlight and one popup and remembers
  // their tags, false brings them back. With the school highlight and the image popup showing, 501
  // and 50 are stored, and the closing call restores 501, 50 and the close button 700.
  if (!shown) {
    if (m_skipButton) m_skipButton->setVisible(true);
    if (m_hiddenHighlight) show(node(m_hiddenHighlight), true);
    if (m_hiddenPopup) show(node(m_hiddenPopup), true);
    // The close button is a node of its own, not part of the image, so it has to be hidden and
    // restored along with it.
    if (m_hiddenPopup == kTagImagePopup) show(node(kTagImageClose), true);
    m_hiddenHighlight = m_hiddenPopup = 0;
    return;
  }
  if (m_skipButton) m_skipButton->setVisible(false);
  // Zero stands for nothing hidden, which works because no layout tag is 0. Clearing first keeps a
  // tag of an earlier call from being restored.
  m_hiddenHighlight = m_hiddenPopup = 0;
  for (int tag : { kTagMainHighlight, kTagNewsArrow, kTagSchoolHighlight }) {
    CCNode* found = node(tag);
    if (found && found->isVisible()) {
      found->setVisible(false);
      m_hiddenHighlight = tag;
      break;
    }
  }
  for (int tag : { kTagMissionClear, kTagMissionStart, kTagImagePopup }) {
    CCNode* found = node(tag);
    if (found && found->isVisible()) {
      found->setVisible(false);
      if (tag == kTagImagePopup) show(node(kTagImageClose), false);
      m_hiddenPopup = tag;
      break;
    }
  }
}

// ---- animations ----

void CCBSceneTutorial::playAnimation(const char* name) {
  const std::string animation = name ? name : "";
  if (animation == "arrowNews") {
    // The command is a toggle: the first call shows the arrow, the next one hides it. The story
    // runs on at once, even if the layout has no arrow.
    if (CCNode* arrow = node(kTagNewsArrow)) arrow->setVisible(!arrow->isVisible());
    continueNovel();
    return;
  }
  if (animation != "toNight") return;
  novelTouches(false);
  TutorialManager::TutorialStandData stand;
  if (TutorialManager::sharedManager()->getCharacterStandData(stand)) {
    m_changeTime = CCBPartsSchoolmapChangeTime::createFromCCB(kNightLayout);
  }
  // Covers both failures, no stand data for the character and a layout that did not load. No end
  // callback would come then, so the story is resumed on the spot.
  if (!m_changeTime) {
    resumeNovel();
    novelTouches(true);
    return;
  }
  m_changeTime->setPosition(CCPoint(kNightX, kNightY));
  // Registered before the animation starts, since endChangeTimeAnimetion is what resumes the
  // story.
  m_changeTime->setDelegate(this);
  addChild(m_changeTime, kNightOrder);
  m_changeTime->setAnimationByCharaId(stand.characterId, stand.headOffsetX, stand.headOffsetY);
}

void CCBSceneTutorial::endChangeTimeAnimetion() {
  if (m_changeTime) {
    // The pointer is cleared before the story resumes, because the script can call back from
    // within runScript and may ask for the next animation.
    m_changeTime->setDelegate(nullptr);
    m_changeTime->removeFromParentAndCleanup(true);
    m_changeTime = nullptr;
  }
  resumeNovel();
  novelTouches(true);
}

// ---- the story's popups ----

void CCBSceneTutorial::popIn(CCNode* target, SEL_CallFunc end) {
  if (!target) return;
  // Ends a pop still running on this node, so two scale animations do not pull against each other
  // and an old end callback does not fire.
  target->stopAllActions();
  // Without a callback a delay of zero takes the last place, so one sequence serves both cases.
  CCFiniteTimeAction* last = end ? static_cast<CCFiniteTimeAction*>(CCCallFunc::create(this, end))
                                 : static_cast<CCFiniteTimeAction*>(CCDelayTime::create(0));
  target->runAction(CCSequence::create(CCScaleTo::create(kPopOvershoot, kPopScale), CCScaleTo::create(kPopSettle, 1.0f),
                                       last, nullptr));
}

void CCBSceneTutorial::popOut(CCNode* target) {
  if (!target) return;
  target->stopAllActions();
  // Grows for 0.05 seconds, shrinks for 0.05, then calls popOutEnded, which hides the node and
  // resumes the story.
  target->runAction(CCSequence::create(CCScaleTo::create(kPopOvershoot, kPopScale), CCScaleTo::create(kPopShrink, kPopStart),
                                       CCCallFunc::create(this, callfunc_selector(&CCBSceneTutorial::popOutEnded)),
                                       nullptr));
}

void CCBSceneTutorial::popOutEnded() {
  // The callback does not say which node it belongs to, so the first visible one of the three is
  // taken. This relies on one such popup being open at a time.
  for (int tag : { kTagMissionClear, kTagMissionStart, kTagImagePopup }) {
    CCNode* found = node(tag);
    if (found && found->isVisible()) {
      found->setVisible(false);
      break;
    }
  }
  resumeNovel();
}

void CCBSceneTutorial::imagePopupShown() {
  // Runs as the end callback of popIn, so the close button appears only after the image has
  // reached its full size.
  auto* close = dynamic_cast<CCBPartsPopupButton*>(node(kTagImageClose));
  if (!close) return;
  close->setVisible(true);
  close->setTextureButton(kImageCloseTexture);
  close->setButtonTitle("閉じる");
  close->setDelegate(this);
  close->setTouchPriority(kImageCloseTouchPriority);
  close->setEnabled(true);
}

void CCBSceneTutorial::showImagePopup(const char* image) {
  auto* sprite = dynamic_cast<CCSprite*>(node(kTagImagePopup));
  if (!sprite) return;
  // If the picture does not load, the sprite keeps the one it has and still opens, so the close
  // button can still resume the story.
  if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(image)) {
    sprite->setTexture(texture);
    // setTexture leaves the old rectangle in place; without this a picture of another size would
    // be cut to the previous one.
    sprite->setTextureRect(CCRect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
  }
  sprite->setScale(kPopStart);
  sprite->setVisible(true);
  popIn(sprite, callfunc_selector(&CCBSceneTutorial::imagePopupShown));
}

void CCBSceneTutorial::showPopup(const char* name) {
  const std::string popup = name ? name : "";
  // Touches and the skip button are blocked before the name is examined. Branches that do not wait
  // for the user have to release them again themselves.
  novelTouches(false);
  if (m_skipButton) m_skipButton->setEnabled(false);
  if (popup == "missionStart" || popup == "missionClear") {
    const bool start = popup == "missionStart";
    CCNode* target = node(start ? kTagMissionStart : kTagMissionClear);
    // The button is wired up apart from its panel, and before popIn, so it can answer as soon as
    // the panel is visible.
    if (auto* button = dynamic_cast<CCBPartsPopupButton*>(node(start ? kTagMissionStartButton : kTagMissionClearButton))) {
      button->setVisible(true);
      button->setDelegate(this);
      button->setEnabled(true);
    }
    if (target) {
      target->setScale(kPopStart);
      target->setVisible(true);
      popIn(target);
    }
    return;
  }
  if (popup == "appointmentList" || popup == "appointmentListRemove") {
    // The list is an overlay rather than a question: the story goes on beside it until
    // appointmentListRemove hides it.
    if (CCNode* overlay = node(kTagAppointmentList)) {
      if (popup == "appointmentList") {
        overlay->setScale(kPopStart);
        overlay->setVisible(true);
        overlay->runAction(CCScaleTo::create(kAppointmentScaleTime, 1.0f));
      } else {
        overlay->setVisible(false);
      }
    }
    novelTouches(true);
    if (m_skipButton) m_skipButton->setEnabled(true);
    continueNovel();
    return;
  }
  if (popup == "inputName") {
    // With this flag set no name is asked, and the story resumes as it does after a name was
    // accepted.
    if (Data::GameDataManager::sharedManager()->getAppVersionFlag()) {
      showSkipButton(true);
      novelTouches(true);
      resumeNovel();
      return;
    }
    openNameEntry();
    return;
  }
  if (popup == "matomeGacha") {
    CCNode* scene = runningScene();
    // Looks among the direct children of the running scene, so popup tag 500 does not clash with
    // the layout's own kTagSchoolTarget, also 500.
    if (auto* open = scene ? dynamic_cast<CCBPartsPopupMaster*>(scene->getChildByTag(kPopupMatome)) : nullptr) {
      open->removePopup(PopupMasterTypes::kNeutral);
    }
    showImagePopup("ui_tutorial_popup_002.png");
    return;
  }
  if (popup == "matomeMission") return showImagePopup("ui_tutorial_popup_003.png");
  if (popup == "matomeRealTime") return showImagePopup("ui_tutorial_popup_004.png");
  if (popup == "matomeRizerSchoolMap") return showSchoolMapHelp();
  if (popup == "schoolmapChatReward") return showRewardPopup(kPopupChatReward, kChatReward);
  if (popup == "schoolmapAppointmentReward") return showRewardPopup(kPopupAppointmentReward, kAppointmentReward);
}

void CCBSceneTutorial::addPopup(CCBPartsPopupMaster* popup, int tag) {
  if (!popup) return;
  // The tag is how the popup callbacks tell this scene's popups apart. They hang on the running
  // scene, not on this layer, so node() does not find them.
  popup->setTag(tag);
  if (CCNode* scene = runningScene()) scene->addChild(popup);
}

void CCBSceneTutorial::openSingleButtonPopup(int tag, const char* button, const char* text, CCNode* content, int size) {
  CCBPartsPopupMaster* popup =
      PopupUtil::singleButtonPopup(button, text, static_cast<PopupUtil::PopUpSize>(size), this);
  if (!popup) return;
  if (content) popup->setContainer(content);
  addPopup(popup, tag);
}

void CCBSceneTutorial::openNameEntry() {
  CCBPartsInputNameContainer* entry = CCBPartsInputNameContainer::createFromCCB();
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("決定", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  if (entry) {
    // On a second round, after going back or after a refused name, the entry opens with what was
    // typed before. The invitation code is restored together with a non-empty name.
    if (!m_name.empty()) entry->setInitValue(m_name, m_introId);
    popup->setContainer(entry);
  }
  popup->setScreenClickEnable(false);
  addPopup(popup, kPopupNameEntry);
}

void CCBSceneTutorial::openNameConfirm() {
  CCBPartsPopupMaster* popup = PopupUtil::doubleButtonPopup("決定", "戻る", "", PopupUtil::kSmallPopup, this);
  if (!popup) return;
  // The contents only display the name; the popup opens without them too, and its buttons then
  // still send the name or go back.
  if (CCBPartsTutorialPopupContents* contents = CCBPartsTutorialPopupContents::createFromCCB()) {
    contents->setUserName(m_name);
    popup->setContainer(contents);
  }
  addPopup(popup, kPopupNameConfirm);
}

void CCBSceneTutorial::showRewardPopup(int tag, const char* text) {
  CCBPartsContainerSchoolMapReward* reward = CCBPartsContainerSchoolMapReward::createFromCCB();
  if (reward) reward->setRewardLabel(text);
  // The text appears once: in the reward container if it could be created, otherwise as the
  // popup's own message.
  openSingleButtonPopup(tag, "閉じる", reward ? "" : text, reward, PopupUtil::kSmallPopup);
}

void CCBSceneTutorial::showSchoolMapHelp() {
  CCBPartsPopupMaster* popup = PopupUtil::singleButtonPopup("閉じる", "", PopupUtil::kFullSizePopup, this);
  if (!popup) return;
  CCNode* content = CCNode::create();
  if (CCSprite* image = CCSprite::create(kSchoolMapHelpImage)) {
    // The content is 320 wide and as high as the picture, which sits in its centre: a height of
    // 800 gives the position (160, 400).
    const float height = image->getContentSize().height;
    content->setContentSize(CCSize(kHelpWidth, height));
    image->setPosition(CCPoint(kHelpWidth / 2, height / 2));
    content->addChild(image);
  } else {
    // A missing picture still yields an empty popup, because its close button is what ends this
    // step.
    content->setContentSize(CCSize(kHelpWidth, 0));
  }
  popup->setContainer(content);
  popup->setHeaderPositionDownForCommonBar();
  addPopup(popup, kPopupSchoolMapHelp);
}

// ---- buttons ----

void CCBSceneTutorial::pressed(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  // A sender that is not a node gives 0, which matches no case and falls to the default.
  const int tag = button ? button->getTag() : 0;
  // Keeps a target from being tapped a second time and resuming the story twice.
  auto disable = [button] {
    if (auto* control = dynamic_cast<CCControlButton*>(button)) control->setEnabled(false);
  };
  switch (tag) {
    case kTagSkipButton:
      EndNovel();
      return;
    case kTagMainTarget:
      show(node(kTagMainHighlight), false);
      show(node(kTagSchoolHighlight), false);
      disable();
      resumeNovel();
      return;
    case kTagSchoolTarget:
      show(node(kTagSchoolHighlight), false);
      disable();
      resumeNovel();
      return;
    case kTagNewsTarget:
      show(node(kTagMainHighlight), false);
      disable();
      resumeNovel();
      novelTouches(true);
      return;
    default:
      novelTouches(true);
      return;
  }
}

void CCBSceneTutorial::pressedPopupButton(CCBPartsPopupButton* button) {
  if (!button) return;
  switch (button->getTag()) {
    case kTagMissionClearButton:
      popOut(node(kTagMissionClear));
      return;
    case kTagMissionStartButton:
      popOut(node(kTagMissionStart));
      return;
    case kTagImageClose:
      // The button is taken away before the image shrinks, so it neither hangs beside it nor can
      // start a second popOut.
      button->setVisible(false);
      button->setEnabled(false);
      popOut(node(kTagImagePopup));
      return;
    default:
      return;
  }
}

void CCBSceneTutorial::pressedPopupNeutralButton(CCBPartsPopupMaster* popup) {
  if (!popup) return;
  switch (popup->getTag()) {
    case kPopupNameEntry:
      // Name and code are copied while the popup still owns the entry; the confirmation, the
      // request and a reopened entry all read the copies.
      if (auto* entry = dynamic_cast<CCBPartsInputNameContainer*>(popup->getContainer())) {
        m_name = entry->getName();
        m_introId = entry->getIntroId();
      }
      openNameConfirm();
      return;
    case kPopupSchoolMapHelp:
    case kPopupChatReward:
      // These two popups close the whole step, unlike the appointment reward below, after which
      // the script runs on.
      EndNovel();
      return;
    case kPopupAppointmentReward:
      novelTouches(true);
      continueNovel();
      return;
    default:
      return;
  }
}

void CCBSceneTutorial::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  if (!popup || popup->getTag() != kPopupNameConfirm) return;
  // Already created by onEnter in the last story, and made on demand when another script asks for
  // a name.
  if (!m_work) m_work = std::make_unique<Work::TutorialWork>();
  m_work->delegate = this;
  // Sends just the name. The invitation code follows from tutorialRequestSendNameSuccess, so it is
  // not sent for a refused name.
  m_work->ApiRequestSendName(m_name);
}

void CCBSceneTutorial::pressedPopupNegativeButton(CCBPartsPopupMaster* /*popup*/) {
  // "戻る" of the confirmation: the entry opens again once the popup has gone.
}

// Blocks story touches again once a popup has finished opening, in case they were turned on
// meanwhile.
void CCBSceneTutorial::endPopupAnimation(CCBPartsPopupMaster* /*popup*/) { novelTouches(false); }

void CCBSceneTutorial::endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) {
  const int tag = popup ? popup->getTag() : 0;
  // Both ways back lead to the entry: any closing of the refusal, and the negative button of the
  // confirmation. Tag 900 closed with the positive button goes on to the line that enables the
  // skip button.
  if (tag == kPopupNameRefused || (tag == kPopupNameConfirm && type == PopupMasterTypes::kNegative)) {
    openNameEntry();
    return;
  }
  if (m_skipButton) m_skipButton->setEnabled(true);
}

// ---- the name and the invitation ----

void CCBSceneTutorial::tutorialRequestSendNameSuccess() {
  // The code is optional. Without one the story resumes here, otherwise it stays blocked until the
  // invitation request is answered.
  if (m_introId.empty()) {
    showSkipButton(true);
    novelTouches(true);
    resumeNovel();
    return;
  }
  m_work->ApiRequestInvite(m_introId);
}

void CCBSceneTutorial::tutorialRequestSendNameError(std::string message) {
  // The tag matters: when this popup has closed, endRemovePopupAnimation recognises it and reopens
  // the name entry.
  openSingleButtonPopup(kPopupNameRefused, "閉じる", message.c_str(), nullptr, PopupUtil::kSmallPopup);
}

void CCBSceneTutorial::tutorialRequestIntroIdSuccess() {
  // Lifts the ban that onEnter sets for the last story, before the skip rule is applied again.
  m_skipAllowed = true;
  applySkipRule();
  showSkipButton(true);
  novelTouches(true);
  resumeNovel();
}

void CCBSceneTutorial::tutorialRequestIntroIdError(std::string /*message*/) {
  // A refused code is not shown: the tutorial goes on as with an accepted one.
  tutorialRequestIntroIdSuccess();
}
