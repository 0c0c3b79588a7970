// @file What the head and foot belts of the guild-battle screen share: an end time, a resonance
// chance with its remaining count that ends at that time, and the circle's combo.
#pragma once

#include <string>

#include "Classes/ccb/parts/gvg/GvgBattleTimelinePart.h"
#include "engine/layout/RetainPtr.h"

class CCLabelTTF;

// Members "ccbLabelEndTime_", "ccbLabelCount_" and "ccbLabelCombo_"; timelines "resonance",
// "resonanceEnd", "combo" and "comboOwn". While the resonance runs, each frame checks the end time;
// once it has passed "resonanceEnd" runs and `resonanceEnded` is called, once.
class GvgBattleBeltTerop : public GvgBattleTimelinePart {
 public:
  ~GvgBattleBeltTerop() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  // "%02d:%02d" of the hour and minute of an API time (Japan time); an empty time empties the label.
  void setEndTime(const std::string& apiTime);
  // The count shows when above 0.
  void startResonance(int remaining);
  // The combo count; `own` when the player made it.
  void showCombo(int combo, bool own);
  bool isResonating() const { return m_resonating; }

  CCLabelTTF* getEndTimeLabel() const { return m_endTime.get(); }
  CCLabelTTF* getCountLabel() const { return m_count.get(); }
  CCLabelTTF* getComboLabel() const { return m_combo.get(); }

 protected:
  virtual const char* source() const = 0;
  virtual void resonanceEnded() {}

 private:
  engine::RetainPtr<CCLabelTTF> m_endTime;
  engine::RetainPtr<CCLabelTTF> m_count;
  engine::RetainPtr<CCLabelTTF> m_combo;
  long m_end { 0 };
  bool m_resonating { false };
};
