// @file One notice icon of the home menu with its count badge.
#include "Classes/ccb/parts/mypage/CCBPartsMypageNoticeIcon.h"

#include <algorithm>
#include <vector>

#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/ShopWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonImages.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageNoticeIconDelegate.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "data/local/OMyPageLogData.h"
#include "data/local/OtherDataManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one notice icon whose type decides its picture, its badge text and what a tap reports.
// setIconType is the entry point: it stores the type, sets the picture, works out the badge, plays
// the entry timeline and then tells the listener. The badge is worked out again from the managers'
// data on each setBadge call, as a count for news and as a fixed mark for the other known types. A
// tap only passes the type on, so the listener decides what opens.
const char* const kSource = "Classes/ccb/parts/mypage/CCBPartsMypageNoticeIcon";

// An unknown type gives null, and setIconType then leaves the button's picture as it is.
const char* iconImage(int type) {
  switch (type) {
    case CCBPartsMypageNoticeIcon::kIconNews: return "ui_mypagedakai_btn_info.png";
    case CCBPartsMypageNoticeIcon::kIconInfo: return "ui_mypagedakai_btn_notice.png";
    case CCBPartsMypageNoticeIcon::kIconShop: return "ui_mypagedakai_btn_shop.png";
    default: return nullptr;
  }
}

}  // namespace

// The animation manager was given this icon as its listener in onLoadCCB, so that pointer is taken
// back before the icon goes.
CCBPartsMypageNoticeIcon::~CCBPartsMypageNoticeIcon() {
  m_delegate = nullptr;
  if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

CCBPartsMypageNoticeIcon* CCBPartsMypageNoticeIcon::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsMypageNoticeIcon>(parent, reader);
}

bool CCBPartsMypageNoticeIcon::init() { return CCNode::init(); }

void CCBPartsMypageNoticeIcon::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                         CCBPartsButtonSoundTapBuilderLoader::loader());
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsMypageNoticeIcon::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsMypageNoticeIcon::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressed:")) return cccontrol_selector(&CCBPartsMypageNoticeIcon::pressed);
  return nullptr;
}

bool CCBPartsMypageNoticeIcon::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbBadgeNode_")) return bindMember(m_badgeNode, node, kSource);
  if (isMemberName(name, "ccbBadgeNum_")) return bindMember(m_badgeNum, node, kSource);
  if (isMemberName(name, "ccbMainNode_")) return bindMember(m_mainNode, node, kSource);
  if (isMemberName(name, "ccbNoticeButton_")) return bindMember(m_noticeButton, node, kSource);
  return false;
}

void CCBPartsMypageNoticeIcon::setIconType(int type) {
  // Stored first, because setBadge below chooses its text by m_type.
  m_type = type;
  if (const char* image = iconImage(type)) Zorvik::CCB::Parts::setButtonImageForAllStates(m_noticeButton.get(), image);
  setBadge();
  if (m_animationManager && m_animationManager->hasSequenceNamed("in")) m_animationManager->runAnimationsForSequenceNamed("in");
  // Comes last, as the listener may act at once: the home menu types its next icon or starts its
  // own animation from inside this call. The listener must therefore be set before setIconType.
  if (m_delegate) m_delegate->callbackMypageNoticeIconLoaded();
}

// Zero or less gives an empty text, which hides the badge. Above kBadgeMax the full count stays in
// the text and a plus follows it.
std::string CCBPartsMypageNoticeIcon::newsBadgeText(int count) {
  if (count <= 0) return std::string();
  return std::to_string(count) + (count > kBadgeMax ? "+" : "");
}

// Counts the entries that have something new, not the sum of their counts: entries of 3, 0 and 2
// give 2.
int CCBPartsMypageNoticeIcon::getNewsCount() const {
  const std::vector<Work::NewArrivals> entries = MyPageManager::sharedManager()->getNewArrivalsList();
  return static_cast<int>(
      std::count_if(entries.begin(), entries.end(), [](const Work::NewArrivals& entry) { return entry.count != 0; }));
}

bool CCBPartsMypageNoticeIcon::isInfoNewIcon() const {
  const long issued = ZelvothTime::getTimeFromAPIFormatJST(MyPageManager::sharedManager()->getLatestInformationIssueDatetime());
  const OMyPageLogTime* read = Data::OtherDataManager::sharedManager()->getOMyPageLogData()->getOMyPageLogTime(kLogTypeInfo);
  // With no stored reading the comparison is against 0, so any issue time above 0 counts as new.
  // An issue time equal to the reading does not.
  return issued > (read ? read->logDatetime : 0);
}

// An empty text means that no badge is wanted, which is also the answer for an unknown type.
std::string CCBPartsMypageNoticeIcon::badgeText() const {
  switch (m_type) {
    case kIconInfo:
      return isInfoNewIcon() ? kNewText : "";
    case kIconShop:
      return Work::ShopWork::isAriicleNewAllShop() ? kNewText : "";
    case kIconNews:
      return newsBadgeText(getNewsCount());
    default:
      return std::string();
  }
}

void CCBPartsMypageNoticeIcon::setBadge() {
  // The news count takes in the talk rooms' new talks first.
  if (m_type == kIconNews) MyPageManager::sharedManager()->addNewTalkArrivals();
  const std::string text = badgeText();
  // An empty text leaves the label's old string in place; that does not show, because the node
  // around it is hidden in the same call.
  if (m_badgeNum && !text.empty()) m_badgeNum->setString(text.c_str());
  if (m_badgeNode) m_badgeNode->setVisible(!text.empty());
}

void CCBPartsMypageNoticeIcon::setTouchPriority(int priority) {
  // Without a bound button the priority is dropped, so it has to be set after the layout is
  // loaded.
  if (m_noticeButton) m_noticeButton->setTouchPriority(priority);
}

void CCBPartsMypageNoticeIcon::pressed(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The type tells the listener which icon was tapped, so one listener can serve several icons.
  if (m_delegate) m_delegate->pressedNoticeIcon(m_type);
}
