// @file The area panel of a (high) magical chance chapter.
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoBurst.h"

#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/quest/QuestText.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestItemBoostTime.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoDelegate.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills the area panel of a chance chapter and runs its count-down. setDataInfo passes the chapter
// record through the shared setters and then gives the timer the event's end. onEnter makes this
// panel the timer's delegate, and endQuestItemTime passes the end of the time on with the chapter
// id. The banner name, the area number and the end time are virtual steps that a derived panel can
// replace.
const char* const kSource = "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoBurst";
constexpr float kTimeFontSize = 10;

}  // namespace

CCBPartsQuestRizerAreaInfoBurst::CCBPartsQuestRizerAreaInfoBurst() = default;
CCBPartsQuestRizerAreaInfoBurst::~CCBPartsQuestRizerAreaInfoBurst() {
  // The timer is retained and may outlive the panel if something else holds it too, so its plain
  // pointer back to this object is cleared here.
  if (m_boostTime) m_boostTime->setDelegate(nullptr);
}

CCBPartsQuestRizerAreaInfoBurst* CCBPartsQuestRizerAreaInfoBurst::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestRizerAreaInfoBurst>(parent, reader);
}

CCBPartsQuestRizerAreaInfoBurst* CCBPartsQuestRizerAreaInfoBurst::createFromCCB() {
  return dynamic_cast<CCBPartsQuestRizerAreaInfoBurst*>(Util::loadCustomParts(
      "CCBPartsQuestRizerAreaInfoBurst", CCBPartsQuestRizerAreaInfoBurstBuilderLoader::loader()));
}

bool CCBPartsQuestRizerAreaInfoBurst::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbTopBannerImage_")) return bindMember(m_topBannerImage, node, kSource);
  if (isMemberName(name, "ccbPartsBoostTime_")) return bindMember(m_boostTime, node, kSource);
  return CCBPartsQuestRizerAreaInfoBase::onAssignCCBMemberVariable(target, name, node);
}

void CCBPartsQuestRizerAreaInfoBurst::onEnter() {
  CCBPartsQuestRizerAreaInfoBase::onEnter();
  if (!m_boostTime) return;
  m_boostTime->setDelegate(this);
  m_boostTime->setFontSize(kTimeFontSize);
  m_boostTime->setFontColor(kHighlightColor);
}

void CCBPartsQuestRizerAreaInfoBurst::endQuestItemTime() {
  if (m_delegate) m_delegate->questRizerAreaInfoTimeOut(m_chapterId);
}

void CCBPartsQuestRizerAreaInfoBurst::setDataInfo(const Work::tagChaperInfo& info) {
  // Has to come first, because bannerName reads the chapter id that this call stores.
  setChapter(info.chapterId, info.locked);
  setBannerImage(info.chapterType);
  setAreaOf(info);
  setQuepCost(info.vitalCost);
  setObtainableExp(info.experience);
  setBoostTime();
  setAdvanceOf(info.bossAreaNow, info.areaTapTotal, info.tapsDone);
  // Runs after setBoostTime on the same timer, so the event's end is the limit that stays, even in
  // the beginner period.
  if (m_boostTime) m_boostTime->setLimitTime(eventEndTime(), CCBPartsQuestItemBoostTime::eTEXT_MODE_REST);
}

std::string CCBPartsQuestRizerAreaInfoBurst::bannerName(int chapterType) const {
  // Chapter 7 of type 5 gives "ui_quest_banner_reward_hichancemode_007.jpg"; with another type it
  // is "ui_quest_banner_reward_chancemode_007.jpg".
  const char* pattern = chapterType == kHighChanceType ? "ui_quest_banner_reward_hichancemode_%03u.jpg"
                                                       : "ui_quest_banner_reward_chancemode_%03u.jpg";
  return QuestText::format(pattern, m_chapterId);
}

void CCBPartsQuestRizerAreaInfoBurst::setBannerImage(int chapterType) {
  Zorvik::CCB::Parts::showFoundImage(m_topBannerImage.get(), bannerName(chapterType).c_str());
}

void CCBPartsQuestRizerAreaInfoBurst::setBoostTime() {
  Work::MyUserWork user;
  // Outside the beginner period the timer keeps the limit it already has.
  if (!m_boostTime || !user.isBeginnerQuest()) return;
  m_boostTime->setLimitTime(user.getLimitTimeBeginnerQuest(), CCBPartsQuestItemBoostTime::eTEXT_MODE_REST);
}

long CCBPartsQuestRizerAreaInfoBurst::eventEndTime() const {
  // Asks the shared manager at each call, so a later setDataInfo picks up changed event
  // information.
  return ZelvothTime::getTimeFromAPIFormatJST(MyPageManager::sharedManager()->getQuestEventInfo().burstInfo.endDatetime);
}
