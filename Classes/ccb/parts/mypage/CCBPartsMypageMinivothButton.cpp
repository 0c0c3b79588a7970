// @file The home menu's button to the mini room.
#include "Classes/ccb/parts/mypage/CCBPartsMypageMinivothButton.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/VothTutorialWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonImages.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaCircleIcon.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/Work/MinivothLockMessage.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/popup/PopupUtil.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "data/master/common/MConfigKey.h"
#include "data/master/school/MMainMission.h"
#include "data/work/CommonDataWork.h"
#include "data/work/SchoolDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "platform/RunningScene.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Keeps the home menu's mini-room button in step with the tutorial and acts on a tap. Each onEnter
// reads the lock state afresh, chooses the round icon, the button picture and the lock mark from
// it, and starts a repeating task that onExit stops. The stored state then decides what a tap
// does: an unlocked button changes the scene, a locked one puts a popup with the lock message on
// the running scene.
const char* const kSource = "Classes/ccb/parts/mypage/CCBPartsMypageMinivothButton";

}  // namespace

// Defined here, where the headers of the retained types are included; the class's own header only
// forward-declares them.
CCBPartsMypageMinivothButton::~CCBPartsMypageMinivothButton() = default;

CCBPartsMypageMinivothButton* CCBPartsMypageMinivothButton::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsMypageMinivothButton>(parent, reader);
}

bool CCBPartsMypageMinivothButton::init() { return CCNode::init(); }

void CCBPartsMypageMinivothButton::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsVothCharaCircleIcon",
                                                         CCBPartsVothCharaCircleIconBuilderLoader::loader());
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsMypageMinivothButton::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsMypageMinivothButton::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The layout's handler name includes the colon. Any other name gets null and so no handler.
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsMypageMinivothButton::pressed);
  return nullptr;
}

bool CCBPartsMypageMinivothButton::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLockIcon_")) return bindMember(m_lockIcon, node, kSource);
  if (isMemberName(name, "ccbVothButton_")) return bindMember(m_vothButton, node, kSource);
  if (isMemberName(name, "ccbVothCharaIcon_")) return bindMember(m_charaIcon, node, kSource);
  if (isMemberName(name, "ccbScaleNode_")) return bindMember(m_scaleNode, node, kSource);
  return false;
}

void CCBPartsMypageMinivothButton::onEnter() {
  CCNode::onEnter();
  // Read on every entry, so tutorial progress made on another scene shows when the player comes
  // back.
  setMinivothStatus();
  // The flag hides the whole button, whether it is locked or not.
  if (Data::GameDataManager::sharedManager()->getAppVersionFlag()) setVisible(false);
  schedule(schedule_selector(&CCBPartsMypageMinivothButton::followScale));
}

void CCBPartsMypageMinivothButton::onExit() {
  // Pairs with the schedule call in onEnter, so the task does not go on while the button is off
  // stage and each new entry starts it afresh.
  unschedule(schedule_selector(&CCBPartsMypageMinivothButton::followScale));
  CCNode::onExit();
}

// m_enabled is a snapshot that pressed relies on. If the tutorial moves on while the button stays
// on stage, this has to be called again before picture and tap behaviour change.
void CCBPartsMypageMinivothButton::setMinivothStatus() {
  // Unlocked once the mini-room tutorial progress is above 10; an unlocked button shows the
  // room leader's thumbnail, a locked one the no-data icon.
  m_enabled = Work::VothTutorialWork::isMiniVothButtonEnable();
  if (m_charaIcon) {
    // While locked, the leader is not looked up at all and id 0 is passed on.
    const int leader = m_enabled ? MiniVothUtil::getVothLeaderCharacterId(Work::MyUserWork::getUserId()) : 0;
    m_charaIcon->createIcon(CCBPartsVothCharaCircleIcon::kTypeThumbnail, leader, true);
  }
  Zorvik::CCB::Parts::setButtonImageForAllStates(m_vothButton.get(), m_enabled ? kEnabledImage : kDisabledImage);
  if (m_lockIcon) m_lockIcon->setVisible(!m_enabled);
}

// Copies the button's scale to a separate node, so that what hangs under that node grows and
// shrinks with the button: at a button scale of 1.1 the node is set to 1.1 on the next tick. Equal
// scales skip the write.
void CCBPartsMypageMinivothButton::followScale(float /*dt*/) {
  if (!m_scaleNode || !m_vothButton) return;
  if (m_scaleNode->getScale() != m_vothButton->getScale()) m_scaleNode->setScale(m_vothButton->getScale());
}

int CCBPartsMypageMinivothButton::unlockedScene(bool accessible) { return accessible ? kSceneMinivoth : kSceneSchoolMap; }

std::string CCBPartsMypageMinivothButton::lockMessage() { return MinivothLockMessage::text(); }

void CCBPartsMypageMinivothButton::pressed(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_enabled) {
    // Unlike the lock state, access to the room is asked for at the moment of the tap: scene 30000
    // when it is granted, 5000 when it is not.
    SceneManager::getInstance()->changeScene(unlockedScene(Work::VothTutorialWork::isAccessibleMinivoth()), false);
    return;
  }
  // The temporary string lives until the end of this statement, so the pointer passed here is good
  // for the duration of the call only.
  CCBPartsPopupMaster* popup = PopupUtil::naviCharaPopup(lockMessage().c_str(), nullptr, false, "", nullptr);
  if (CCScene* scene = RunningScene::scene(); popup && scene) scene->addChild(popup);
}
