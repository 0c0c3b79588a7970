// @file A school-map mission cell that stacks text lines with their bullets and sizes itself.
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionLines.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCScale9Sprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// How far below the cell's top edge the first line and its bullet stand.
constexpr float kLineTop = 9;
constexpr float kBulletTop = 16;

// The 1-based index of "<prefix><n>" among 1..count, or 0.
int indexedMember(const char* name, const char* prefix, int count) {
  // Room for the longest name asked for here, "ccbLabelPoint6" with its terminator; a longer
  // prefix would be cut by snprintf and never match.
  char expected[32];
  for (int n = 1; n <= count; ++n) {
    std::snprintf(expected, sizeof expected, "%s%d", prefix, n);
    if (isMemberName(name, expected)) return n;
  }
  return 0;
}

}  // namespace

// The count is capped at kMaxLines because it bounds every index into the fixed arrays of labels
// and bullets.
CCBPartsCellSchoolMapMissionLines::CCBPartsCellSchoolMapMissionLines(int lineCount, float lineWidth, float padding,
                                                                     const char* source)
    : m_lineCount(std::min(lineCount, kMaxLines)), m_lineWidth(lineWidth), m_padding(padding), m_source(source) {}

CCBPartsCellSchoolMapMissionLines::~CCBPartsCellSchoolMapMissionLines() = default;

bool CCBPartsCellSchoolMapMissionLines::init() { return CCNode::init(); }
void CCBPartsCellSchoolMapMissionLines::onLoadCCB(CCNode*, CCBReader*) {}
SEL_MenuHandler CCBPartsCellSchoolMapMissionLines::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsCellSchoolMapMissionLines::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }

bool CCBPartsCellSchoolMapMissionLines::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteBg")) return bindMember(m_background, node, m_source);
  // indexedMember answers from 1, so that 0 can mean "no match"; "ccbLabelPoint1" therefore lands
  // in slot 0.
  if (const int n = indexedMember(name, "ccbLabelPoint", m_lineCount)) return bindMember(m_bullets[n - 1], node, m_source);
  if (const int n = indexedMember(name, "ccbLabel", m_lineCount)) return bindMember(m_lines[n - 1], node, m_source);
  return false;
}

CCLabelTTF* CCBPartsCellSchoolMapMissionLines::getLine(int n) const {
  return (n >= 1 && n <= m_lineCount) ? m_lines[n - 1].get() : nullptr;
}

CCLabelTTF* CCBPartsCellSchoolMapMissionLines::getBullet(int n) const {
  return (n >= 1 && n <= m_lineCount) ? m_bullets[n - 1].get() : nullptr;
}

void CCBPartsCellSchoolMapMissionLines::setMissionData(const SchoolMapMissionData* mission) {
  m_mission = mission;
  // Hiding comes first because showLines only turns on the lines it fills; going from four lines
  // to two would otherwise leave two old ones visible.
  hideLines();
  // A null record still goes through showLines with an empty list, which shrinks the cell to its
  // minimum height.
  showLines(mission ? linesOf(*mission) : std::vector<std::string>());
}

void CCBPartsCellSchoolMapMissionLines::hideLines() {
  for (int i = 0; i < m_lineCount; ++i) {
    if (m_lines[i]) m_lines[i]->setVisible(false);
    if (m_bullets[i]) m_bullets[i]->setVisible(false);
  }
}

void CCBPartsCellSchoolMapMissionLines::showLines(const std::vector<std::string>& lines) {
  const int shown = std::min(static_cast<int>(lines.size()), m_lineCount);
  // Zeroed, so an unbound label adds nothing to the total and does not push the later lines down.
  float heights[kMaxLines] {};
  float total = 0;
  for (int i = 0; i < shown; ++i) {
    CCLabelTTF* line = m_lines[i].get();
    if (!line) continue;
    const float width = m_lineWidth > 0 ? m_lineWidth : line->getDimensions().width;
    // Height 0 lets the label grow with its wrapped text, so the height read below is that of the
    // real number of rows.
    line->setDimensions(CCSize(width, 0));
    line->setString(lines[static_cast<size_t>(i)].c_str());
    line->setVisible(true);
    heights[i] = line->getContentSize().height;
    total += heights[i];
  }
  // With padding 16, two lines of 20 give 56 and are raised to 60; three give 76.
  const float height = std::max(kMinHeight, total + m_padding);
  if (m_background) m_background->setPreferredSize(CCSize(m_background->getContentSize().width, height));
  setContentSize(CCSize(getContentSize().width, height));
  // A second pass, because positions count down from a top edge known only after the sum. At
  // height 76 with lines of 20, the labels stand at 67, 47 and 27 and the bullets at 60, 40 and
  // 20.
  float above = 0;
  for (int i = 0; i < shown; ++i) {
    if (m_lines[i]) m_lines[i]->setPositionY(height - kLineTop - above);
    if (m_bullets[i]) {
      m_bullets[i]->setPositionY(height - kBulletTop - above);
      m_bullets[i]->setVisible(true);
    }
    above += heights[i];
  }
}
