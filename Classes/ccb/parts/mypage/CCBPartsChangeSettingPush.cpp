// @file The push-notification settings panel.
#include "Classes/ccb/parts/mypage/CCBPartsChangeSettingPush.h"

#include <string>

#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "platform/OSPluginManager.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows a master push switch and one on/off pair for each notification kind. Tables indexed by
// kind tie together a kind's selector, storage key, notification type and button members, so the
// layout callbacks and the enter and exit code can loop over the kinds. onEnter loads the states
// from CCUserDefault; flipKind changes a kind in memory only, and onExit writes the kinds back and
// cancels the local notifications of those that are off. The master switch differs: it is stored
// and flushed at the press.
const char* const kSource = "Classes/ccb/parts/mypage/CCBPartsChangeSettingPush";

// The row number is the kind, so kOnNames, kOffNames and kKindSelectors must keep the same order.
// The last number is the notification type, which is not the kind: kind 1 has type 3 and kind 2
// has type 2.
const CCBPartsChangeSettingPush::KindInfo kKindInfo[CCBPartsChangeSettingPush::kKinds] = {
  { "pressedVothAtSetting:", "TalkMypageNoticeEnable", 1 },
  { "pressedCommunitySetting:", "CommunityNoticeEnable", 3 },
  { "pressedAppointmentSetting:", "AppointmentNoticeEnable", 2 },
  { "pressedQuestPSetting:", "QuestPNoticeEnable", 4 },
  { "pressedBPSetting:", "BPNoticeEnable", 5 },
  { "pressedRPSetting:", "RPNoticeEnable", 6 },
};
// The members of each kind's pair, in kind order.
const char* const kOnNames[CCBPartsChangeSettingPush::kKinds] = {
  "ccbTalkNoticeOn_", "ccbCommunityNoticeOn_", "ccbAppointmentNoticeOn_", "ccbQPNoticeOn_", "ccbBPNoticeOn_",
  "ccbRPNoticeOn_",
};
const char* const kOffNames[CCBPartsChangeSettingPush::kKinds] = {
  "ccbTalkNoticeOff_", "ccbCommunityNoticeOff_", "ccbAppointmentNoticeOff_", "ccbQPNoticeOff_", "ccbBPNoticeOff_",
  "ccbRPNoticeOff_",
};
// Each handler must stand at the same index as its selector name in kKindInfo; a swap would send a
// button's press to another kind's handler.
const SEL_CCControlHandler kKindSelectors[CCBPartsChangeSettingPush::kKinds] = {
  cccontrol_selector(&CCBPartsChangeSettingPush::pressedVothAtSetting),
  cccontrol_selector(&CCBPartsChangeSettingPush::pressedCommunitySetting),
  cccontrol_selector(&CCBPartsChangeSettingPush::pressedAppointmentSetting),
  cccontrol_selector(&CCBPartsChangeSettingPush::pressedQuestPSetting),
  cccontrol_selector(&CCBPartsChangeSettingPush::pressedBPSetting),
  cccontrol_selector(&CCBPartsChangeSettingPush::pressedRPSetting),
};

CCUserDefault* defaults() { return CCUserDefault::sharedUserDefault(); }

void showSwitch(CCControlButton* on, CCControlButton* off, bool state) {
  if (on) on->setEnabled(!state);
  if (off) off->setEnabled(state);
}

}  // namespace

// No range check: the kind must be 0 or more and below kKinds. getOnButton and getOffButton answer
// null outside that range.
const CCBPartsChangeSettingPush::KindInfo& CCBPartsChangeSettingPush::kindInfo(int kind) { return kKindInfo[kind]; }

CCBPartsChangeSettingPush* CCBPartsChangeSettingPush::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsChangeSettingPush>(parent, reader);
}

bool CCBPartsChangeSettingPush::init() { return CCLayer::init(); }

void CCBPartsChangeSettingPush::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  if (library) library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsChangeSettingPush::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsChangeSettingPush::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The index that matches the name picks the handler: "pressedBPSetting:" matches at 4 and gives
  // kKindSelectors[4].
  for (int kind = 0; kind < kKinds; ++kind) {
    if (isMemberName(name, kKindInfo[kind].selector)) return kKindSelectors[kind];
  }
  if (isMemberName(name, "pressedPushSetting:")) return cccontrol_selector(&CCBPartsChangeSettingPush::pressedPushSetting);
  return nullptr;
}

bool CCBPartsChangeSettingPush::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int kind = 0; kind < kKinds; ++kind) {
    if (isMemberName(name, kOnNames[kind])) return bindMember(m_on[kind], node, kSource);
    if (isMemberName(name, kOffNames[kind])) return bindMember(m_off[kind], node, kSource);
  }
  if (isMemberName(name, "ccbPushOn_")) return bindMember(ccbPushOn_, node, kSource);
  if (isMemberName(name, "ccbPushOff_")) return bindMember(ccbPushOff_, node, kSource);
  if (isMemberName(name, "ccbPushNode_")) return bindMember(ccbPushNode_, node, kSource);
  if (isMemberName(name, "ccbNodeAdjustNode_")) return bindMember(ccbNodeAdjustNode_, node, kSource);
  if (isMemberName(name, "ccbSpriteBG_")) return bindMember(ccbSpriteBG_, node, kSource);
  return false;
}

CCControlButton* CCBPartsChangeSettingPush::getOnButton(int kind) const {
  return kind >= 0 && kind < kKinds ? m_on[kind].get() : nullptr;
}

CCControlButton* CCBPartsChangeSettingPush::getOffButton(int kind) const {
  return kind >= 0 && kind < kKinds ? m_off[kind].get() : nullptr;
}

void CCBPartsChangeSettingPush::onEnter() {
  CCLayer::onEnter();
  for (int kind = 0; kind < kKinds; ++kind) {
    // A key never stored counts as on, and onExit then writes the state out.
    m_kindOn[kind] = defaults()->getBoolForKey(kKindInfo[kind].key, true);
    showKind(kind);
  }
  setPushStatus(defaults()->getBoolForKey(kPushKey, true));
  if (ccbPushNode_) ccbPushNode_->setVisible(true);
  if (ccbNodeAdjustNode_) ccbNodeAdjustNode_->setPosition(CCPoint(0, 0));
}

void CCBPartsChangeSettingPush::onExit() {
  CCLayer::onExit();
  for (int kind = 0; kind < kKinds; ++kind) defaults()->setBoolForKey(kKindInfo[kind].key, m_kindOn[kind]);
  // Kinds that are off are cancelled on each exit, even when they were already off on entry. Kind
  // 3 off cancels type 4.
  for (int kind = 0; kind < kKinds; ++kind) {
    if (!m_kindOn[kind]) OSPluginManager::cancelLocalNotificationType(kKindInfo[kind].notificationType);
  }
}

// Sets the member and the buttons only; storing the choice is left to pressedPushSetting.
void CCBPartsChangeSettingPush::setPushStatus(bool on) {
  m_pushOn = on;
  showSwitch(ccbPushOn_.get(), ccbPushOff_.get(), on);
}

void CCBPartsChangeSettingPush::showKind(int kind) { showSwitch(m_on[kind].get(), m_off[kind].get(), m_kindOn[kind]); }

// Not stored here: the new state reaches CCUserDefault when onExit runs.
void CCBPartsChangeSettingPush::flipKind(int kind) {
  m_kindOn[kind] = !m_kindOn[kind];
  showKind(kind);
}

void CCBPartsChangeSettingPush::pressedPushSetting(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCControlButton*>(sender);
  if (!button) return;
  const bool on = button->getTag() == kTagPushOn;
  // The pressed button is disabled and its partner enabled below, the same picture showSwitch
  // gives.
  button->setEnabled(false);
  m_pushOn = on;
  if (on) {
    if (ccbPushOff_) ccbPushOff_->setEnabled(true);
  } else {
    if (ccbPushOn_) ccbPushOn_->setEnabled(true);
    // Turning the master switch off cancels the local notifications of all kinds but leaves
    // m_kindOn alone, so the choice made for each kind survives.
    OSPluginManager::cancelLocalNotificationAll();
  }
  defaults()->setBoolForKey(kPushKey, on);
  // Writes the choice out now instead of waiting for a later flush.
  defaults()->flush();
}
