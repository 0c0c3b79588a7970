// @file The home menu's daily mission button.
#include "Classes/ccb/parts/mypage/CCBPartsMypageDailyMissionButton.h"

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageDailyMissionButtonDelegate.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows the state of the daily mission as a badge on a home menu button and passes taps on. The
// owner turns a mission into a kind with kindOf and gives both to setData, which stores them and
// picks the badge image. A tap sends the stored pair to the delegate, so the listener sees what
// was last set.
const char* const kSource = "Classes/ccb/parts/mypage/CCBPartsMypageDailyMissionButton";

}  // namespace

// Indexed by kind, so the order has to follow kNotAccepted, kInProgress, kAchieved.
const char* const CCBPartsMypageDailyMissionButton::markImageName[kMarkCount] = {
  "ui_mypagedakai_badge_dailymission_001.png",
  "ui_mypagedakai_badge_dailymission_002.png",
  "ui_mypagedakai_badge_dailymission_003.png",
};

CCBPartsMypageDailyMissionButton::~CCBPartsMypageDailyMissionButton() { m_delegate = nullptr; }

CCBPartsMypageDailyMissionButton* CCBPartsMypageDailyMissionButton::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsMypageDailyMissionButton>(parent, reader);
}

bool CCBPartsMypageDailyMissionButton::init() { return CCNode::init(); }
void CCBPartsMypageDailyMissionButton::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

SEL_MenuHandler CCBPartsMypageDailyMissionButton::onResolveCCBCCMenuItemSelector(CCObject* /*target*/,
                                                                                const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsMypageDailyMissionButton::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedDailyMissionButton:")) {
    return cccontrol_selector(&CCBPartsMypageDailyMissionButton::pressedDailyMissionButton);
  }
  return nullptr;
}

bool CCBPartsMypageDailyMissionButton::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteIcon_")) return bindMember(m_spriteIcon, node, kSource);
  if (isMemberName(name, "ccbButton_")) return bindMember(m_button, node, kSource);
  return false;
}

int CCBPartsMypageDailyMissionButton::kindOf(const Work::Mission& mission) {
  // An id of 0 stands for no mission, whatever its status. Id 12 with status 1 gives 1; id 0 with
  // status 1 gives 3, and so does id 12 with status 5.
  if (mission.missionId == 0 || mission.missionStatus < kNotAccepted || mission.missionStatus > kAchieved) return kNone;
  return mission.missionStatus;
}

void CCBPartsMypageDailyMissionButton::setData(int kind, const Work::Mission& mission) {
  // Stored before the icon check, so a tap reports the right mission even if the layout has no
  // icon.
  m_kind = kind;
  m_mission = mission;
  if (!m_spriteIcon) return;
  // Keeps the table index within 0 to 2; kNone, which is 3, hides the icon instead.
  const bool marked = kind >= kNotAccepted && kind < kMarkCount;
  if (marked) Zorvik::CCB::Parts::showLookedUpImage(m_spriteIcon.get(), markImageName[kind]);
  m_spriteIcon->setVisible(marked);
}

void CCBPartsMypageDailyMissionButton::pressedDailyMissionButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The tap is reported for kNone too, so the listener has to handle a kind without a mission.
  if (m_delegate) m_delegate->pressedDailyMissionButton(m_kind, m_mission);
}
