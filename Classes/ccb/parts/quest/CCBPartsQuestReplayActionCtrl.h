// @file The node a figure's timelines show and hide: replays its action each time it is shown from hidden.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"

class CCBPartsQuestReplayAction;

// The avatar's and the boss's controllers share this; each accepts only its own kind of action
// and names the lines it logs.
class CCBPartsQuestReplayActionCtrl : public CCNode {
 public:
  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  // Takes its action child (the one tagged for it) once its children have entered.
  void onEnter() override;
  void setVisible(bool visible) override;

 protected:
  CCBPartsQuestReplayActionCtrl(const char* missingLine, const char* heldLine)
      : m_missingLine(missingLine), m_heldLine(heldLine) {}
  // The child as this controller's kind of action, or null.
  virtual CCBPartsQuestReplayAction* asOwnAction(CCNode* child) const = 0;
  CCBPartsQuestReplayAction* action() const { return m_action.get(); }

 private:
  const char* m_missingLine;
  const char* m_heldLine;
  engine::RetainPtr<CCBPartsQuestReplayAction> m_action;
};
