// @file The PvP top's panel of the running event's advantages: the effect texts, the number of
// advantaged students in the party and the event's day.
#pragma once

#include <string>

#include "Classes/Work/PvpRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCLabelTTF;
class CCSprite;

class CCBPartsPvpEventAdvantageous : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpEventAdvantageous";
  static constexpr float kTwoTextsFirstY = 118;
  // A game day begins at this hour, Japan time.
  static constexpr long kDayStartSeconds = 4 * 3600;

  static CCBPartsPvpEventAdvantageous* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpEventAdvantageous* createFromCCB();

  // The game day of `now` counted from the game day of `start` (both Japan time), that day
  // being the first; game days begin at 04:00.
  static int eventDay(long start, long now);
  // "%d日目".
  static std::string dayText(int day);
  // "パーティに含まれる有利生徒人数：%d人".
  static std::string studentText(int count);

  ~CCBPartsPvpEventAdvantageous() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Fills the panel: the day (while a PvP event is open), the student count and the effects.
  void setPvpExtraBattleInfo(const Work::PvpExtraBattleInfo& info);
  // "pressedAdvantageousDetail:": the advantaged students' page.
  void pressedAdvantageousDetail(CCObject* sender, CCControlEvent event);

  CCSprite* getSprite(int index) const { return index == 0 ? m_sprite1.get() : m_sprite2.get(); }
  CCLabelTTF* getEffectLabel(int index) const { return index == 0 ? m_effect1.get() : m_effect2.get(); }
  CCLabelTTF* getStudentLabel() const { return m_student.get(); }
  CCLabelTTF* getDayLabel() const { return m_day.get(); }

 private:
  void showDay();
  void showEffects(const std::vector<std::string>& effects);

  engine::RetainPtr<CCSprite> m_sprite1;
  engine::RetainPtr<CCSprite> m_sprite2;
  engine::RetainPtr<CCLabelTTF> m_effect1;
  engine::RetainPtr<CCLabelTTF> m_effect2;
  engine::RetainPtr<CCSprite> m_line;
  engine::RetainPtr<CCLabelTTF> m_student;
  engine::RetainPtr<CCLabelTTF> m_day;
};

class CCBPartsPvpEventAdvantageousBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpEventAdvantageousBuilderLoader,
                                                   CCBPartsPvpEventAdvantageous, CCNodeLoader> {};
