// @file The home screen's menu panel.
#include "Classes/ccb/parts/mypage/CCBPartsMypageMenuContainer.h"

#include <cstring>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageDailyMissionButton.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageElectionBadge.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageEventScroll.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageFooterScroll.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageMenuContainerDelegate.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageMinivothButton.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageNoticeIcon.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidNoticeBtn.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/core/sound/SceneMusicManager.h"
#include "Classes/popup/PopupUtil.h"
#include "data/local/OMyPageLogData.h"
#include "data/local/OtherDataManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCScene.h"
#include "platform/RunningScene.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Builds the home menu from its layout and runs its entry sequence. While the layout is read, the
// loaders of the nested parts are registered and the named nodes are bound; the first onEnter then
// wires listeners, touch priorities and badges. Typing the news icon there starts a chain through
// the icon callback: news icon, info icon, then the panel's own entry animation. Finished
// timelines come back by name and are passed on to the panel's listener and the footer scroll.
// Nested parts are tested for null before use, so a node the layout does not bind is passed over.
const char* const kSource = "Classes/ccb/parts/mypage/CCBPartsMypageMenuContainer";

constexpr int kElectionNone = -1;

// The move is relative, so two calls move the node twice. Null is ignored, which lets callers pass
// an unbound member or an empty getChildByTag result straight in.
void moveY(CCNode* node, float dy) {
  if (node) node->setPositionY(node->getPositionY() + dy);
}

}  // namespace

// The icons and the animation manager may be held elsewhere too, so their back pointers to this
// panel are cleared first; a late callback would otherwise reach a destroyed object. The members
// are still alive in this body and are released after it.
CCBPartsMypageMenuContainer::~CCBPartsMypageMenuContainer() {
  m_delegate = nullptr;
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
  if (m_noticeIconNews) m_noticeIconNews->setDelegate(nullptr);
  if (m_noticeIconInfo) m_noticeIconInfo->setDelegate(nullptr);
}

CCBPartsMypageMenuContainer* CCBPartsMypageMenuContainer::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsMypageMenuContainer>(parent, reader);
}

CCBPartsMypageMenuContainer* CCBPartsMypageMenuContainer::createFromCCB() {
  // The cast gives null when the loaded root is not of this type, so callers have to test the
  // result.
  return dynamic_cast<CCBPartsMypageMenuContainer*>(
      Util::loadCustomParts("CCBPartsMypageMenuContainer", CCBPartsMypageMenuContainerBuilderLoader::loader()));
}

bool CCBPartsMypageMenuContainer::init() { return CCNode::init(); }

void CCBPartsMypageMenuContainer::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  // The reader builds a nested custom class through the loader registered under its name, so a new
  // kind of child part needs its own line here.
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsMypageNoticeIcon", CCBPartsMypageNoticeIconBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsMypageEventScroll", CCBPartsMypageEventScrollBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsMypageFooterScroll", CCBPartsMypageFooterScrollBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsMypageDailyMissionButton",
                                CCBPartsMypageDailyMissionButtonBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsMypageMinivothButton", CCBPartsMypageMinivothButtonBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
}

SEL_MenuHandler CCBPartsMypageMenuContainer::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsMypageMenuContainer::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                               const char* /*name*/) {
  return nullptr;
}

bool CCBPartsMypageMenuContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsNoticeIconInfo_")) return bindMember(m_noticeIconInfo, node, kSource);
  if (isMemberName(name, "ccbPartsNoticeIconNews_")) return bindMember(m_noticeIconNews, node, kSource);
  if (isMemberName(name, "ccbUpperNode_")) return bindMember(m_upperNode, node, kSource);
  if (isMemberName(name, "ccbDownNode_")) return bindMember(m_downNode, node, kSource);
  if (isMemberName(name, "ccbPartsMypageFooterScroll_")) return bindMember(m_footerScroll, node, kSource);
  if (isMemberName(name, "ccbPartsMypageEventScroll_")) return bindMember(m_eventScroll, node, kSource);
  if (isMemberName(name, "ccbRaidNode_")) return bindMember(m_raidNode, node, kSource);
  if (isMemberName(name, "ccbPartsDailyMissionButton_")) return bindMember(m_dailyMissionButton, node, kSource);
  // CCBPartsMypageMinivothButton uses the same layout name for its round icon. Here it means the
  // whole button, and the target test above keeps the two apart.
  if (isMemberName(name, "ccbVothCharaIcon_")) return bindMember(m_minivothButton, node, kSource);
  return false;
}

void CCBPartsMypageMenuContainer::onEnter() {
  CCNode::onEnter();
  // A node enters again each time it is put back on stage, but the rest must run once: a second
  // pass would shift the groups by another 32 and add further badges to the raid slot.
  if (m_entered) return;
  m_entered = true;
  if (m_animationManager) m_animationManager->setDelegate(this);
  if (ScreenConst::isTallScreen()) {
    // The groups move apart, 32 up and 32 down, so the gap between them grows by 64.
    moveY(m_upperNode.get(), kTallShift);
    moveY(m_downNode.get(), -kTallShift);
  }
  const int priority = Util::getTouchPriorityScene() + kPriorityOffset;
  if (m_footerScroll) m_footerScroll->setTouchPriority(priority);
  if (m_eventScroll) m_eventScroll->setTouchPriority(priority);
  // The info icon needs its listener before the news icon is typed below. That call comes back at
  // once and types the info icon, whose own callback must also reach this panel.
  if (m_noticeIconInfo) {
    m_noticeIconInfo->setDelegate(this);
    m_noticeIconInfo->setTouchPriority(priority);
  }
  if (m_noticeIconNews) {
    m_noticeIconNews->setDelegate(this);
    m_noticeIconNews->setTouchPriority(priority);
    m_noticeIconNews->setIconType(CCBPartsMypageNoticeIcon::kIconNews);
  }
  // The raid button goes in first, because the election badge looks it up by tag to move it.
  setRaidBadge();
  setElectionBadge();
}

// Runs once for each typed icon. At count 1 it types the info icon, which re-enters this method
// with count 2 before the first call has returned; the inner call starts "in" and tells the
// listener. Typing an icon again later gives 3 or more and has no effect here.
void CCBPartsMypageMenuContainer::callbackMypageNoticeIconLoaded() {
  ++m_loadedIcons;
  if (m_loadedIcons == 1) {
    if (m_noticeIconInfo) m_noticeIconInfo->setIconType(CCBPartsMypageNoticeIcon::kIconInfo);
    return;
  }
  if (m_loadedIcons != 2) return;
  play("in");
  if (m_delegate) m_delegate->loadedMenuTextureIcon();
}

void CCBPartsMypageMenuContainer::setRaidBadge() {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // An appeared boss or a relief request is enough on its own; with neither, the slot gets no raid
  // button.
  if (!m_raidNode || (!data->isRaidBossAppear() && !data->isRaidReliefRequest())) return;
  CCBPartsRaidNoticeBtn* button = CCBPartsRaidNoticeBtn::createFromCCB();
  if (!button) return;
  button->setTag(kRaidButtonTag);
  m_raidNode->addChild(button);
}

void CCBPartsMypageMenuContainer::setElectionBadge() {
  setElectionBadge(MyPageManager::sharedManager()->getMypageApiElectionStatus());
}

void CCBPartsMypageMenuContainer::setElectionBadge(int phase) {
  if (phase == kElectionNone || !m_raidNode) return;
  CCBPartsMypageElectionBadge* badge = CCBPartsMypageElectionBadge::createFromCCB();
  if (!badge) return;
  badge->setBadgeStatus(phase);
  m_raidNode->addChild(badge);
  // Makes room for the badge: a raid button at y 0 ends at -90. With no raid button the lookup
  // finds nothing and nothing moves.
  moveY(m_raidNode->getChildByTag(kRaidButtonTag), -kElectionDrop);
}

// A timeline the layout lacks is skipped silently, so no completion call follows and a listener
// waiting for the end of "out" hears nothing.
void CCBPartsMypageMenuContainer::play(const char* timeline) {
  if (m_animationManager && m_animationManager->hasSequenceNamed(timeline)) {
    m_animationManager->runAnimationsForSequenceNamed(timeline);
  }
}

void CCBPartsMypageMenuContainer::runAnimation(bool out) { play(out ? "out" : "allIn"); }

// The listener hears of the end of "allIn" and "out" only; for "in" it was already told through
// loadedMenuTextureIcon at the start. The footer scroll is set going after either entry timeline,
// once the panel has arrived.
void CCBPartsMypageMenuContainer::completedAnimationSequenceNamed(const char* name) {
  if (!name) return;
  if (std::strcmp(name, "allIn") == 0) {
    if (m_delegate) m_delegate->endAnimationCallbackMypageContainer(false);
    if (m_footerScroll) m_footerScroll->playAnimation(true);
  } else if (std::strcmp(name, "in") == 0) {
    if (m_footerScroll) m_footerScroll->playAnimation(true);
  } else if (std::strcmp(name, "out") == 0) {
    if (m_delegate) m_delegate->endAnimationCallbackMypageContainer(true);
  }
}

void CCBPartsMypageMenuContainer::setDailyMissionButton(CCBPartsMypageDailyMissionButtonDelegate* delegate) {
  if (!m_dailyMissionButton) return;
  // One reading of the status gives both the button's kind and its data, so the two always agree.
  // A later change of the mission shows only after another call.
  const Work::Mission mission = MyPageManager::sharedManager()->getDailyMissionStatus();
  m_dailyMissionButton->setData(CCBPartsMypageDailyMissionButton::kindOf(mission), mission);
  m_dailyMissionButton->setDelegate(delegate);
}

void CCBPartsMypageMenuContainer::updateNoticeBadge() {
  if (m_noticeIconNews) m_noticeIconNews->setBadge();
  if (m_noticeIconInfo) m_noticeIconInfo->setBadge();
}

void CCBPartsMypageMenuContainer::pressedNoticeIcon(int type) {
  if (type == CCBPartsMypageNoticeIcon::kIconNews) {
    CCBPartsPopupMaster* popup = PopupUtil::noticePopup(this);
    if (CCScene* scene = RunningScene::scene(); popup && scene) scene->addChild(popup);
    return;
  }
  // Other types, such as the shop icon's, are ignored.
  if (type == CCBPartsMypageNoticeIcon::kIconInfo) showInfoPopup();
}

// Despite its name this changes to scene 600 and adds no popup.
void CCBPartsMypageMenuContainer::showInfoPopup() {
  SceneManager::getInstance()->changeScene(kSceneNotice, false);
  SceneMusicManager::sharedSceneMusicManager()->playSceneVoice(kSceneVoiceNotice, kNoticeVoiceDelay);
  // The read time must be stored before the badge is refreshed, since the icon compares it with
  // the latest issue time: reading at 1200 clears the mark for a notice issued at 1000, and one
  // issued at 1300 brings it back.
  OMyPageLogTime read {};
  read.logType = CCBPartsMypageNoticeIcon::kLogTypeInfo;
  read.logDatetime = static_cast<int>(ZelvothTime::sharedTime()->getNowTimeJST());
  Data::OtherDataManager::sharedManager()->getOMyPageLogData()->setOMyPageLogTime(read);
  if (m_noticeIconInfo) m_noticeIconInfo->setBadge();
}

void CCBPartsMypageMenuContainer::updateData() {
  if (m_noticeIconNews) m_noticeIconNews->setBadge();
}
