// @file The PvP top's panel of the running event's advantages.
#include "Classes/ccb/parts/pvp/top/CCBPartsPvpEventAdvantageous.h"

#include <cstdio>

#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/ccb/parts/pvp/PvpWebPagePopup.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Presents an event's effects, a student count and the day of the event. Labels and sprites are
// bound while the layout loads, and setPvpExtraBattleInfo then fills them from one record. The day
// does not come from that record: it is worked out from the opened event's start and the current
// Japan time. A press on the detail control opens a web page and leaves the panel unchanged.
const char* const kSource = "Classes/ccb/parts/pvp/top/CCBPartsPvpEventAdvantageous";

void show(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

void write(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}
}  // namespace

CCBPartsPvpEventAdvantageous* CCBPartsPvpEventAdvantageous::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpEventAdvantageous>(parent, reader);
}

CCBPartsPvpEventAdvantageous* CCBPartsPvpEventAdvantageous::createFromCCB() {
  return dynamic_cast<CCBPartsPvpEventAdvantageous*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpEventAdvantageousBuilderLoader::loader()));
}

int CCBPartsPvpEventAdvantageous::eventDay(long start, long now) {
  // Taking off four hours before cutting to the day puts a start before 04:00 in the previous game
  // day. A start at 03:00 on the 10th becomes 23:00 on the 9th, so the first day begins at 04:00
  // on the 9th, and 04:00 on the 10th already counts as day 2.
  const long firstDay = ZelvothTime::timeConvertDay(start - kDayStartSeconds) + kDayStartSeconds;
  const long elapsed = now - firstDay;
  // Before the first game day (a clock behind the start) the event is still on its first day.
  if (elapsed < 0) return 1;
  // Whole days are counted from zero, hence the added 1: one second short of a full day still
  // gives 1, and exactly one day gives 2.
  return static_cast<int>(elapsed / ZelvothTime::kSecondsPerDay) + 1;
}

std::string CCBPartsPvpEventAdvantageous::dayText(int day) {
  char text[32];
  std::snprintf(text, sizeof text, "%d日目", day);
  return text;
}

std::string CCBPartsPvpEventAdvantageous::studentText(int count) {
  // The fixed text takes 51 bytes in UTF-8 and an int at most 11 more, so with the terminator 63
  // of the 96 bytes are needed.
  char text[96];
  std::snprintf(text, sizeof text, "パーティに含まれる有利生徒人数：%d人", count);
  return text;
}

SEL_MenuHandler CCBPartsPvpEventAdvantageous::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsPvpEventAdvantageous::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // The trailing colon belongs to the selector name in the layout and has to be kept for the press
  // to resolve.
  if (target != this || !isMemberName(name, "pressedAdvantageousDetail:")) return nullptr;
  return cccontrol_selector(&CCBPartsPvpEventAdvantageous::pressedAdvantageousDetail);
}

bool CCBPartsPvpEventAdvantageous::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteAdvantageous1_")) return bindMember(m_sprite1, node, kSource);
  if (isMemberName(name, "ccbSpriteAdvantageous2_")) return bindMember(m_sprite2, node, kSource);
  if (isMemberName(name, "ccbLabelAdvantageousEffect1_")) return bindMember(m_effect1, node, kSource);
  if (isMemberName(name, "ccbLabelAdvantageousEffect2_")) return bindMember(m_effect2, node, kSource);
  if (isMemberName(name, "ccbSpriteLine_")) return bindMember(m_line, node, kSource);
  if (isMemberName(name, "ccbLabelAdvantageousStudent_")) return bindMember(m_student, node, kSource);
  if (isMemberName(name, "ccbLabelDay_")) return bindMember(m_day, node, kSource);
  return false;
}

void CCBPartsPvpEventAdvantageous::setPvpExtraBattleInfo(const Work::PvpExtraBattleInfo& info) {
  showDay();
  write(m_student.get(), studentText(info.specialCardNumber));
  showEffects(info.effectList);
}

void CCBPartsPvpEventAdvantageous::showDay() {
  MEvent event;
  // Without an open event the day label keeps the text it already has.
  if (!Work::PvpWork::getOpenedPvpEvent(&event)) return;
  const long start = ZelvothTime::getTimeFromAPIFormatJST(event.startDatetime);
  write(m_day.get(), dayText(eventDay(start, ZelvothTime::sharedTime()->getNowTimeJST())));
}

void CCBPartsPvpEventAdvantageous::showEffects(const std::vector<std::string>& effects) {
  // An empty list leaves the labels and sprites untouched.
  if (effects.empty()) return;
  write(m_effect1.get(), effects[0]);
  // A single effect hides the second label and its sprite, so the layout's sample content for them
  // does not show.
  if (effects.size() < 2) {
    show(m_effect2.get(), false);
    show(m_sprite2.get(), false);
    return;
  }
  // Two effects need room for both lines, so the first moves to a fixed height. The position is
  // absolute, so filling the panel again does not shift it further. Sprite 2 then replaces sprite
  // 1, and a third or later effect is not shown.
  if (m_effect1) m_effect1->setPositionY(kTwoTextsFirstY);
  write(m_effect2.get(), effects[1]);
  show(m_effect2.get(), true);
  show(m_sprite1.get(), false);
  show(m_sprite2.get(), true);
}

void CCBPartsPvpEventAdvantageous::pressedAdvantageousDetail(CCObject* /*sender*/, CCControlEvent /*event*/) {
  PvpWebPagePopup::open("有利生徒", PvpWebPagePopup::kAdvantage);
}

CCBPartsPvpEventAdvantageous::~CCBPartsPvpEventAdvantageous() = default;
