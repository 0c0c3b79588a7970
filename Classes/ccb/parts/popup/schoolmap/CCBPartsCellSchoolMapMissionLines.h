// @file A school-map mission cell that stacks text lines, each with its bullet, on a nine-slice
// background and sizes itself to them: the shared body of the reward and appearance cells.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"

class CCLabelTTF;
class CCScale9Sprite;
struct SchoolMapMissionData;

class CCBPartsCellSchoolMapMissionLines : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr int kMaxLines = 6;
  static constexpr float kMinHeight = 60;

  ~CCBPartsCellSchoolMapMissionLines() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  // "ccbSpriteBg", and "ccbLabel%d" / "ccbLabelPoint%d" from 1 to the cell's line count.
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Shows the record's lines and sizes the cell; a null record hides every line.
  void setMissionData(const SchoolMapMissionData* mission);
  const SchoolMapMissionData* getMission() const { return m_mission; }

  // Line `n` (1-based) and its bullet; null past the cell's line count or when unbound.
  CCLabelTTF* getLine(int n) const;
  CCLabelTTF* getBullet(int n) const;
  CCScale9Sprite* getBackground() const { return m_background.get(); }

 protected:
  // `lineWidth` 0 keeps each label's own width from the layout; `padding` is added to the sum
  // of the line heights; `source` names the cell in load errors.
  CCBPartsCellSchoolMapMissionLines(int lineCount, float lineWidth, float padding, const char* source);

 private:
  // The cell's lines for the mission, in order; only the first lineCount are shown.
  virtual std::vector<std::string> linesOf(const SchoolMapMissionData& mission) const = 0;
  void showLines(const std::vector<std::string>& lines);
  void hideLines();

  const int m_lineCount;
  const float m_lineWidth;
  const float m_padding;
  const char* m_source;
  engine::RetainPtr<CCScale9Sprite> m_background;
  engine::RetainPtr<CCLabelTTF> m_lines[kMaxLines];
  engine::RetainPtr<CCLabelTTF> m_bullets[kMaxLines];
  const SchoolMapMissionData* m_mission { nullptr };  // not owned
};
