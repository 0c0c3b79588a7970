// @file The settings screen (scene 10000).
#include "Classes/ccb/scene/mypage/CCBSceneChangeSetting.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/DownLoadWork.h"
#include "Classes/Work/TutorialWork.h"
#include "Classes/ccb/common/ContentViewCommon.h"
#include "Classes/ccb/parts/common/CCBPartsInnerHeader.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/downloading/CCBPartsDLPopup.h"
#include "Classes/ccb/parts/mypage/CCBPartsChangeSetting.h"
#include "Classes/ccb/parts/mypage/CCBPartsChangeSettingPush.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupNameSettingContainer.h"
#include "Classes/ccb/scene/mypage/ChangeSettingRules.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/popup/PopupUtil.h"
#include "data/local/OUserSettingData.h"
#include "data/local/OtherDataManager.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs a settings screen with two tabs, sound levels, a name change and a resource download. Sound
// changes are heard at once but stored in onExit, with the basic panel holding the levels in
// between. The name popup's tag carries the state of the name change from opening to the final
// message. A download reports to downloadCallback until it is complete, and its work object is
// then set aside instead of being destroyed inside its own call.
const char* const kSource = "Classes/ccb/scene/mypage/CCBSceneChangeSetting";
const char* const kTitle = "設定";
const char* const kClose = "閉じる";
constexpr int kTabBasic = CCBPartsTwoTabs::kTabFirst;
// Button tags 800 to 802, both ends included, start the download.
constexpr int kFirstDownloadButton = 800;
constexpr int kLastDownloadButton = 802;
constexpr float kTallViewGrowth = 64;
constexpr float kTallShift = 32;
constexpr float kPopupBelowCentre = 20;
constexpr int kDummyDone = 20;
constexpr int kDummyTotal = 100;
constexpr float kDummySeconds = 60;
constexpr float kGaugeSeconds = 0.1f;

// Popups go onto the running scene, not this layer. With no popup or no running scene the call
// does nothing.
void addToRunningScene(CCNode* node) {
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (node && running) running->addChild(node);
}

void showMessage(const char* text) {
  addToRunningScene(PopupUtil::singleButtonPopup(kClose, text, PopupUtil::kSmallPopup, nullptr));
}

Data::OUserSettingData* soundSettings() { return Data::OtherDataManager::sharedManager()->getOUserSettingData(); }

}  // namespace

CCBSceneChangeSetting::CCBSceneChangeSetting() = default;

// The work objects hold a plain pointer to this screen, so it is withdrawn before the members are
// destroyed. The name request uses a delegate and the downloads a callback, hence the two ways.
CCBSceneChangeSetting::~CCBSceneChangeSetting() {
  if (m_tutorialWork) m_tutorialWork->delegate = nullptr;
  // Covers the active and the finished download work; either may be null.
  for (Work::DownLoadWork* work : { m_downLoadWork.get(), m_finishedDownLoadWork.get() }) {
    if (work) work->setCommonDownLoadCallback(nullptr, nullptr);
  }
}

CCBSceneChangeSetting* CCBSceneChangeSetting::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneChangeSetting>(parent, reader);
}

bool CCBSceneChangeSetting::init() { return CCLayer::init(); }

void CCBSceneChangeSetting::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  // Without a library the screen's own parts cannot be registered, so there is nothing more to do.
  if (!library) return;
  Zorvik::CCB::ContentView::registerSceneLoaders(library);
  library->registerCCNodeLoader("CCBPartsChangeSetting", CCBPartsChangeSettingBuilderLoder::loader());
  library->registerCCNodeLoader("CCBPartsTwoTabs", CCBPartsTwoTabsBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsChangeSettingPush", CCBPartsChangeSettingPushBuilderLoder::loader());
}

// The layout gets no menu or control handlers from this screen; tabs and setting buttons report
// through delegates instead.
SEL_MenuHandler CCBSceneChangeSetting::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBSceneChangeSetting::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBSceneChangeSetting::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names are bound only for this screen as target, so a nested part's member of the same name is
  // not taken by mistake.
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsInnerHeader_")) return bindMember(ccbPartsInnerHeader_, node, kSource);
  if (isMemberName(name, "ccbPartsTwoTabs")) return bindMember(ccbPartsTwoTabs, node, kSource);
  if (isMemberName(name, "ccbBtnTouchGuard_")) return bindMember(ccbBtnTouchGuard_, node, kSource);
  if (isMemberName(name, "ccbChengeSettingScroll")) return bindMember(ccbChengeSettingScroll, node, kSource);
  if (isMemberName(name, "ccbChengePushSettingScroll")) return bindMember(ccbChengePushSettingScroll, node, kSource);
  return false;
}

void CCBSceneChangeSetting::onEnter() {
  CCLayer::onEnter();
  CCLog("CCBSceneChangeSetting: the settings open");
  if (ccbPartsInnerHeader_) {
    ccbPartsInnerHeader_->setHeaderTitle(kTitle);
    ccbPartsInnerHeader_->setHiddenBackButton(true);
  }
  // One below the scene's priority, so the tabs and the guard button receive touches before
  // controls at the scene level.
  const int priority = Util::getTouchPriorityScene() - 1;
  if (ccbPartsTwoTabs) {
    ccbPartsTwoTabs->setButtonTitle("基本設定", "プッシュ設定");
    ccbPartsTwoTabs->setDelegate(this);
    ccbPartsTwoTabs->setCurrentTab(kTabBasic);
    ccbPartsTwoTabs->setTouchPriority(priority);
  }
  m_currentTab = kTabBasic;
  if (ccbBtnTouchGuard_) ccbBtnTouchGuard_->setTouchPriority(priority);

  // The panel is the scroll view's container, not a bound member. If the view is missing or holds
  // another type this stays null, and the later uses check for that.
  m_basicPanel = ccbChengeSettingScroll ? dynamic_cast<CCBPartsChangeSetting*>(ccbChengeSettingScroll->getContainer())
                                        : nullptr;
  if (m_basicPanel) {
    m_basicPanel->setDelegate(this);
    const Data::OUserSettingData* sound = soundSettings();
    // Loads the stored levels into the panel; onExit reads them back from there, so the panel must
    // be filled before the player can leave.
    m_basicPanel->setSoundLevel(sound->getBgmVolumeLevel(), sound->getSeVolumeLevel(), sound->getVoiceVolumeLevel(),
                                sound->isNaviVoiceEnable());
    m_basicPanel->setNameLabel();
  }
  if (ScreenConst::isTallScreen()) {
    // The casts give the three different types a common CCNode pointer for the list; missing nodes
    // are skipped below.
    for (CCNode* node : { static_cast<CCNode*>(ccbPartsInnerHeader_.get()), static_cast<CCNode*>(ccbPartsTwoTabs.get()),
                          static_cast<CCNode*>(ccbBtnTouchGuard_.get()) }) {
      if (node) node->setPositionY(node->getPositionY() + kTallShift);
    }
    adjustPositonScrollParts(ccbChengeSettingScroll.get());
    adjustPositonScrollParts(ccbChengePushSettingScroll.get());
  }
  for (CCScrollView* view : { ccbChengeSettingScroll.get(), ccbChengePushSettingScroll.get() }) {
    // The minimum offset shows the top of the content, and it depends on the view's height. This
    // must follow the tall-screen change: content of 1000 in a view of 500 needs -500, but -436
    // once the view is 564 high.
    if (view) view->setContentOffset(view->minContainerOffset(), false);
  }
  if (ccbChengeSettingScroll) ccbChengeSettingScroll->setVisible(true);
  if (ccbChengePushSettingScroll) {
    // The push settings start hidden, matching the basic tab chosen above; tabClicked swaps the
    // two views from then on.
    ccbChengePushSettingScroll->setVisible(false);
    ccbChengePushSettingScroll->updateInset();
  }
}

// Grows the view by 64 and lowers it by 32, so its upper edge rises by 32 along with the header
// and the tabs.
void CCBSceneChangeSetting::adjustPositonScrollParts(CCScrollView* view) {
  if (!view) return;
  CCSize size = view->getViewSize();
  size.height += kTallViewGrowth;
  view->setViewSize(size);
  view->setPositionY(view->getPositionY() - kTallShift);
}

void CCBSceneChangeSetting::onExit() {
  CCLayer::onExit();
  // Stores all four sound values together on leaving. Without the panel there are no levels to
  // read, and the stored settings stay untouched.
  if (m_basicPanel) {
    soundSettings()->setSoundParams(m_basicPanel->getBgmLevel(), m_basicPanel->getSeLevel(),
                                    m_basicPanel->getVoiceLevel(), m_basicPanel->isNaviVoice());
  }
  // Set on every exit, whether or not a level was changed.
  CCUserDefault::sharedUserDefault()->setBoolForKey("bgmValueChange", true);
  // Writes the defaults out now instead of leaving it to a later flush.
  CCUserDefault::sharedUserDefault()->flush();
}

// Shows exactly one of the two scroll views. Both visibilities follow from the same comparison, so
// they cannot end up equal.
void CCBSceneChangeSetting::tabClicked(CCBPartsTwoTabs::ETabType tab) {
  m_currentTab = tab;
  if (ccbPartsTwoTabs) ccbPartsTwoTabs->setCurrentTab(tab);
  if (ccbChengePushSettingScroll) ccbChengePushSettingScroll->setVisible(tab != kTabBasic);
  if (ccbChengeSettingScroll) ccbChengeSettingScroll->setVisible(tab == kTabBasic);
}

// Applies a bar's level to the running sound without storing it, so the player hears the change at
// once. The panel's level is converted to a volume first, since the sound managers take a float
// volume.
void CCBSceneChangeSetting::changeSoundVolume(int barTag, int level) {
  const float volume = Data::OUserSettingData::convertLevelToVolume(level);
  CCLog("CCBSceneChangeSetting: bar %d at level %d", barTag, level);
  switch (barTag) {
    case CCBPartsChangeSetting::kBarBgm: SoundManager::sharedSoundManager()->setBackGroundMusicVolume(volume); return;
    case CCBPartsChangeSetting::kBarSe: SoundManager::sharedSoundManager()->setJingleMusicVolume(volume); return;
    case CCBPartsChangeSetting::kBarVoice: {
      SoundManagerForAdx2* voices = SoundManagerForAdx2::sharedSoundManagerForAdx2();
      // The volume is set before the sample plays, so the sample is heard at the new level.
      voices->setVoiceVolume(volume);
      voices->playVoiceAndStopFlagWithDurationAdx2(kSampleVoice, 0, nullptr);
      return;
    }
    default: return;
  }
}

void CCBSceneChangeSetting::pressedSettingButton(int buttonTag) {
  // The name button is handled first; of the remaining tags, those in the download range all start
  // the same download, and others are ignored.
  if (buttonTag == kButtonName) {
    openNamePopup();
    return;
  }
  if (buttonTag >= kFirstDownloadButton && buttonTag <= kLastDownloadButton) startDownLoad();
}

// ---- the name change ----

void CCBSceneChangeSetting::openNamePopup() {
  CCBPartsPopupMaster* popup =
      PopupUtil::doubleButtonTitlePopup("変更する", kClose, "", PopupUtil::kMediumHeaderPopup, "名前の変更", this);
  if (!popup) return;
  // Pressing the positive button must not close the popup by itself, because the name still has to
  // be checked and accepted by the server. tutorialRequestSendNameSuccess removes it.
  popup->setPositiveCloseFlag(false);
  popup->setContainer(
      Util::loadCustomParts("CCBPartsPopupNameSettingContainer", CCBPartsPopupNameSettingContainerBuilderLoader::loader()));
  // The tag is how the press handler and the success handler recognise this popup; no pointer to
  // it is kept.
  popup->setTag(kTagNamePopup);
  addToRunningScene(popup);
}

void CCBSceneChangeSetting::pressedPopupPositiveButton(CCBPartsPopupMaster* popup) {
  // This screen may be the delegate of other popups too, so the tag is checked before a name is
  // sent.
  if (popup && popup->getTag() == kTagNamePopup) sendName(popup);
}

// Checks the entered name and sends it if it passes. A rejected name leaves the popup open, so the
// player can correct it.
void CCBSceneChangeSetting::sendName(CCBPartsPopupMaster* popup) {
  auto* panel = dynamic_cast<CCBPartsPopupNameSettingContainer*>(popup->getContainer());
  if (!panel) return;
  const std::string name = panel->getName();
  // Checked first because it has a message of its own; the panel's own errors and an empty name
  // stop the sending without one.
  if (ChangeSettingRules::hasUnusableCharacters(name)) {
    showMessage("使用できない文字が含まれています。");
    return;
  }
  if (panel->hasError() || name.empty()) return;
  // Created for the first name and reused for later attempts, with the delegate set once.
  if (!m_tutorialWork) {
    m_tutorialWork = std::make_unique<Work::TutorialWork>();
    m_tutorialWork->delegate = this;
  }
  m_tutorialWork->ApiRequestSendName(name);
}

void CCBSceneChangeSetting::tutorialRequestSendNameSuccess() {
  SceneManager::getInstance()->hideLoadingIndicator();
  // The label is refreshed before the popup is looked up, so the new name appears even if the
  // popup is already gone.
  if (m_basicPanel) m_basicPanel->setNameLabel();
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  auto* popup = running ? dynamic_cast<CCBPartsPopupMaster*>(running->getChildByTag(kTagNamePopup)) : nullptr;
  if (!popup) return;
  // The new tag marks a close that follows a successful change. It must be set before removePopup,
  // because endRemovePopupAnimation reads it to decide whether to report success.
  popup->setTag(kTagNamePopupClosing);
  popup->removePopup(PopupMasterTypes::kPositive);
}

// Shows the server's message and leaves the name popup tagged and open for another try.
void CCBSceneChangeSetting::tutorialRequestSendNameError(std::string message) {
  SceneManager::getInstance()->hideLoadingIndicator();
  showMessage(message.c_str());
}

void CCBSceneChangeSetting::endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType /*type*/) {
  // A popup closed without a successful change still has its first tag, so no message follows.
  if (popup && popup->getTag() == kTagNamePopupClosing) showMessage("名前の変更が完了しました");
}

// ---- the resource download ----

void CCBSceneChangeSetting::startDownLoad() {
  // Null on the first call and again after a finished download, whose object was moved away; an
  // unfinished one is reused.
  if (!m_downLoadWork) m_downLoadWork = std::make_unique<Work::DownLoadWork>();
  // The popup of an earlier download is taken off the layer before a new one is added, so they do
  // not pile up.
  if (m_dlPopup) {
    m_dlPopup->removeFromParentAndCleanup(true);
    m_dlPopup.reset();
  }
  CCBPartsDLPopup* popup = CCBPartsDLPopup::createFromCCB();
  if (popup) {
    const CCSize size = getContentSize();
    // Centred, then lowered by 20: on a layer 568 high the popup sits at 284 - 20 = 264.
    popup->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f - kPopupBelowCentre));
    addChild(popup, kDownloadPopupZOrder);
    popup->show(false);
    // Asks for 20 of 100 over 60 s before any progress has arrived, so the gauge has something to
    // show while the request starts.
    popup->updateDummy(kDummyDone, kDummyTotal, kDummySeconds);
    // Kept for downloadCallback, which updates and hides it. If the popup could not be created the
    // download still runs, and the callback skips the gauge.
    m_dlPopup.reset(popup);
  }
  SceneManager::getInstance()->showLoadingIndicator(true, false);
  m_downLoadWork->setCommonDownLoadCallback(this,
                                            Work::downloadprogress_selector(&SettingDownloadListener::downloadCallback));
  m_downLoadWork->ApiRequestDownLoadForSettingScene();
}

void CCBSceneChangeSetting::downloadCallback(int done, int total) {
  // Still running: the gauge gets the 20 added as a lead, so 100 of 500 is passed on as 120 of 500
  // with the long duration.
  if (done < total) {
    if (m_dlPopup) m_dlPopup->updateDummy(done + kDummyDone, total, kDummySeconds);
    return;
  }
  if (m_dlPopup) {
    // Complete, which includes a report of 0 of 0. The true values now replace the lead, over 0.1
    // s, and the popup is hidden.
    m_dlPopup->updateDummy(done, total, kGaugeSeconds);
    m_dlPopup->hide();
  }
  // Matches the indicator shown in startDownLoad and is reached only on completion, so it stays up
  // through the progress reports.
  SceneManager::getInstance()->hideLoadingIndicator();
  // The work object is reporting from inside its own answer: it goes with the next download.
  if (m_downLoadWork) m_downLoadWork->setCommonDownLoadCallback(nullptr, nullptr);
  // Moving the object leaves m_downLoadWork null, so startDownLoad creates a new one. A work
  // object kept here from an earlier download is destroyed by this assignment, its callback having
  // been cleared when it finished.
  m_finishedDownLoadWork = std::move(m_downLoadWork);
}
