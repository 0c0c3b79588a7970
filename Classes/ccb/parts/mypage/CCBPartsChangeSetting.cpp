// @file The basic settings panel.
#include "Classes/ccb/parts/mypage/CCBPartsChangeSetting.h"

#include <cstdlib>

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/PvpWork/PvpUtil.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/mypage/CCBPartsChangeSettingDelegate.h"
#include "Classes/ccb/parts/mypage/CCBPartsSettingBar.h"
#include "data/work/UserDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs the basic settings panel between its layout, its delegate and two stores. Loading binds the
// controls; onEnter makes the panel the bars' delegate and reads the social and PvP states, while
// sound levels and the navigator voice come in through setSoundLevel. Bar and voice changes are
// kept in members and passed to the delegate, the PvP switch is written straight to CCUserDefault,
// and the social switch goes through a server request whose callback reads the stored row again.
// The on/off pairs are drawn by showSwitch, which leaves enabled only the button that would change
// the state.
const char* const kSource = "Classes/ccb/parts/mypage/CCBPartsChangeSetting";

// The on button enabled when the state is off, the off button when it is on.
void showSwitch(CCControlButton* on, CCControlButton* off, bool state) {
  if (on) on->setEnabled(!state);
  if (off) off->setEnabled(state);
}

}  // namespace

CCBPartsChangeSetting::CCBPartsChangeSetting() : m_myUserWork(std::make_unique<Work::MyUserWork>()) {}

CCBPartsChangeSetting::~CCBPartsChangeSetting() {
  // The work object was given this panel as its delegate, so the link is cut before the members
  // are destroyed.
  if (m_settingWork) m_settingWork->setDelegate(nullptr);
}

CCBPartsChangeSetting* CCBPartsChangeSetting::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsChangeSetting>(parent, reader);
}

bool CCBPartsChangeSetting::init() { return CCLayer::init(); }

void CCBPartsChangeSetting::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (!library) return;
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsSettingBar", CCBPartsSettingBarBuilderLoder::loader());
}

SEL_MenuHandler CCBPartsChangeSetting::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsChangeSetting::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsChangeSetting::pressedButton);
  if (isMemberName(name, "pressedNaviVoiceSetting:")) {
    return cccontrol_selector(&CCBPartsChangeSetting::pressedNaviVoiceSetting);
  }
  if (isMemberName(name, "pressedMinivothSetting:")) {
    return cccontrol_selector(&CCBPartsChangeSetting::pressedMinivothSetting);
  }
  if (isMemberName(name, "pressedPvpSetting:")) return cccontrol_selector(&CCBPartsChangeSetting::pressedPvpSetting);
  return nullptr;
}

bool CCBPartsChangeSetting::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSettingBarBGM")) return bindMember(ccbSettingBarBGM, node, kSource);
  if (isMemberName(name, "ccbSettingBarSe")) return bindMember(ccbSettingBarSe, node, kSource);
  if (isMemberName(name, "ccbSettingBarVoice")) return bindMember(ccbSettingBarVoice, node, kSource);
  if (isMemberName(name, "ccbChangeSettingLayer")) return bindMember(ccbChangeSettingLayer, node, kSource);
  if (isMemberName(name, "ccbNameLabel")) return bindMember(ccbNameLabel, node, kSource);
  if (isMemberName(name, "ccbDownloadButton1")) return bindMember(ccbDownloadButton1, node, kSource);
  if (isMemberName(name, "ccbDownloadButtonLabel1")) return bindMember(ccbDownloadButtonLabel1, node, kSource);
  if (isMemberName(name, "ccbDownloadButtonMask1")) return bindMember(ccbDownloadButtonMask1, node, kSource);
  if (isMemberName(name, "ccbSpriteCheck1")) return bindMember(ccbSpriteCheck1, node, kSource);
  if (isMemberName(name, "ccbNaviVoiceOn_")) return bindMember(ccbNaviVoiceOn_, node, kSource);
  if (isMemberName(name, "ccbNaviVoiceOff_")) return bindMember(ccbNaviVoiceOff_, node, kSource);
  if (isMemberName(name, "ccbDownloadNode_")) return bindMember(ccbDownloadNode_, node, kSource);
  if (isMemberName(name, "ccbSpriteBG_")) return bindMember(ccbSpriteBG_, node, kSource);
  if (isMemberName(name, "ccbMinivothOff_")) return bindMember(ccbMinivothOff_, node, kSource);
  if (isMemberName(name, "ccbMinivothOn_")) return bindMember(ccbMinivothOn_, node, kSource);
  if (isMemberName(name, "ccbNodePvp_")) return bindMember(ccbNodePvp_, node, kSource);
  if (isMemberName(name, "ccbPvpOff_")) return bindMember(ccbPvpOff_, node, kSource);
  if (isMemberName(name, "ccbPvpOn_")) return bindMember(ccbPvpOn_, node, kSource);
  return false;
}

// Null comes back both for an unknown tag and for a bar the layout did not bind.
CCBPartsSettingBar* CCBPartsChangeSetting::getBar(int barTag) const {
  switch (barTag) {
    case kBarBgm: return ccbSettingBarBGM.get();
    case kBarSe: return ccbSettingBarSe.get();
    case kBarVoice: return ccbSettingBarVoice.get();
    default: return nullptr;
  }
}

void CCBPartsChangeSetting::onEnter() {
  CCLayer::onEnter();
  // Done on entry, when the layout's bars are already bound; without a delegate a bar could not
  // report its level to the panel.
  for (CCBPartsSettingBar* bar : { ccbSettingBarBGM.get(), ccbSettingBarSe.get(), ccbSettingBarVoice.get() }) {
    if (bar) bar->setDelegate(this);
  }
  readMinivothSetting();
  // When the check fails, the node keeps the visibility it has and the PvP buttons are not
  // updated.
  if (ccbNodePvp_ && PvpUtil::checkAndSetSkipBtnSetting()) {
    ccbNodePvp_->setVisible(true);
    setPvpSetting(CCUserDefault::sharedUserDefault()->getBoolForKey(kPvpSkipKey));
  }
}

void CCBPartsChangeSetting::readMinivothSetting() {
  IUserSettings row;
  const bool found = Data::UserDataWork().getIUserSettings(Work::MyUserWork::getUserId(), kSettingTypeMinivoth, &row);
  // The left side of the test keeps an unfilled row from being read. A value of "0" gives 0 < 1,
  // so social; "1" gives 1 < 1, so not social; text that is no number parses as 0 and also counts
  // as social.
  setMinivothSocial(!found || std::atoi(row.settingValue) < 1);
}

// Takes the levels in from outside: members, bars and voice buttons follow, and this method does
// not tell the delegate.
void CCBPartsChangeSetting::setSoundLevel(int bgm, int se, int voice, bool naviVoice) {
  m_bgmLevel = bgm;
  m_seLevel = se;
  m_voiceLevel = voice;
  m_naviVoice = naviVoice;
  if (ccbSettingBarBGM) ccbSettingBarBGM->setDefaultValue(bgm);
  if (ccbSettingBarSe) ccbSettingBarSe->setDefaultValue(se);
  if (ccbSettingBarVoice) ccbSettingBarVoice->setDefaultValue(voice);
  showSwitch(ccbNaviVoiceOn_.get(), ccbNaviVoiceOff_.get(), naviVoice);
}

void CCBPartsChangeSetting::setNameLabel() {
  if (ccbNameLabel) ccbNameLabel->setString(Work::MyUserWork::getName().c_str());
}

void CCBPartsChangeSetting::setMinivothSocial(bool social) {
  m_minivothSocialOff = !social;
  showSwitch(ccbMinivothOn_.get(), ccbMinivothOff_.get(), social);
}

void CCBPartsChangeSetting::setPvpSetting(bool enable) {
  // On entry this writes back the value just read; on a press it is what stores the choice.
  CCUserDefault::sharedUserDefault()->setBoolForKey(kPvpSkipKey, enable);
  showSwitch(ccbPvpOn_.get(), ccbPvpOff_.get(), enable);
}

// Called by a bar when a level is chosen. Tag 200 with level 3 sets m_seLevel to 3, then calls
// changeSoundVolume(200, 3).
void CCBPartsChangeSetting::pressedSettingButton(int barTag, int level) {
  switch (barTag) {
    case kBarBgm: m_bgmLevel = level; break;
    case kBarSe: m_seLevel = level; break;
    case kBarVoice: m_voiceLevel = level; break;
    // An unknown tag changes no member but is still passed to the delegate.
    default: break;
  }
  if (m_delegate) m_delegate->changeSoundVolume(barTag, level);
}

void CCBPartsChangeSetting::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (node && m_delegate) m_delegate->pressedSettingButton(node->getTag());
}

void CCBPartsChangeSetting::pressedNaviVoiceSetting(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCControlButton*>(sender);
  if (!button) return;
  // Tag 10 means on and any other tag means off, so the on button must carry this tag in the
  // layout.
  const bool on = button->getTag() == kTagNaviVoiceOn;
  // The delegate is told first: isNaviVoice() still gives the old value during this call.
  if (m_delegate) m_delegate->pressedNaviVoiceButton(on);
  m_naviVoice = on;
  showSwitch(ccbNaviVoiceOn_.get(), ccbNaviVoiceOff_.get(), on);
}

// The sender is ignored, since the wanted value follows from the current state. The press itself
// leaves that state and the buttons alone until the callback, so a second press before the answer
// asks for the same value again.
void CCBPartsChangeSetting::pressedMinivothSetting(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // Made on the first press and kept, so the delegate is set once.
  if (!m_settingWork) {
    m_settingWork = std::make_unique<Work::SettingWork>();
    m_settingWork->setDelegate(this);
  }
  // Asks for the opposite of the current state.
  m_settingWork->ApiRequestUserSettingUpdate(kSettingTypeMinivoth, m_minivothSocialOff ? "0" : "1");
}

// Shows what the user data now holds, not what was requested.
void CCBPartsChangeSetting::callbackApiSettingUpdate() { readMinivothSetting(); }

void CCBPartsChangeSetting::pressedPvpSetting(CCObject* sender, CCControlEvent /*event*/) {
  auto* node = dynamic_cast<CCNode*>(sender);
  if (node) setPvpSetting(node->getTag() == kTagPvpOn);
}
