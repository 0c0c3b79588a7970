// @file The battle log window of the guild-battle screen.
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleLogWindow.h"

#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows one log entry at a time on the player's or the enemy's side of the layout. The reader
// binds each side's name label and two line holders; setHistoryLabel then starts that side's "In"
// timeline, writes the name and rebuilds the lines from the coloured segments GvgBattleTexts
// returns. The side is remembered, because hideLogWindow takes no argument and has to close the
// one shown last.
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsGvgBattleLogWindow";
}  // namespace

CCBPartsGvgBattleLogWindow* CCBPartsGvgBattleLogWindow::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgBattleLogWindow>(parent, reader);
}

void CCBPartsGvgBattleLogWindow::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) m_animationManager = reader->getAnimationManager();
}

bool CCBPartsGvgBattleLogWindow::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int side = 0; side < 2; ++side) {
    const std::string suffix = side ? "Enemy_" : "Player_";
    if (isMemberName(name, ("ccbLabelName" + suffix).c_str())) return bindMember(m_sides[side].name, node, kSource);
    for (int line = 0; line < 2; ++line) {
      if (isMemberName(name, ("ccbNodeLine" + std::to_string(line + 1) + suffix).c_str())) {
        return bindMember(m_sides[side].lines[line], node, kSource);
      }
    }
  }
  return false;
}

CCNode* CCBPartsGvgBattleLogWindow::getLine(bool enemySide, int line) const {
  // A line outside 0 and 1 gives null, as does a holder that was never bound; clearLines and
  // buildLine both accept that.
  if (line < 0 || line > 1) return nullptr;
  return m_sides[enemySide ? 1 : 0].lines[line].get();
}

void CCBPartsGvgBattleLogWindow::setHistoryLabel(int type, bool enemySide, const char* name, const char* name2, int a,
                                                 int b, int c) {
  PvpParts::runTimeline(m_animationManager, sideName(enemySide) + "In");
  m_lastEnemySide = enemySide;
  // A std::string must not be built from a null pointer, so a missing name becomes an empty text.
  const std::string first = name ? name : "";
  if (CCLabelTTF* label = getNameLabel(enemySide)) label->setString(first.c_str());
  // buildLine just adds labels, so without this the new row would lie over the previous entry's.
  clearLines(enemySide);
  const std::vector<GvgBattleTexts::Line> lines =
      GvgBattleTexts::historyLines(type, enemySide, first, name2 ? name2 : "", a, b, c);
  // Lines past the second are dropped; with fewer than two, the remaining holder stays empty from
  // the clearing above.
  for (int line = 0; line < 2 && line < static_cast<int>(lines.size()); ++line) {
    buildLine(getLine(enemySide, line), lines[static_cast<size_t>(line)]);
  }
}

void CCBPartsGvgBattleLogWindow::hideLogWindow() {
  // Before any entry was shown the remembered side is the player's. The lines go as soon as the
  // timeline is started, while the name label keeps its text.
  PvpParts::runTimeline(m_animationManager, sideName(m_lastEnemySide) + "Out");
  clearLines(m_lastEnemySide);
}

void CCBPartsGvgBattleLogWindow::setColorHistoryUserNameLabel(CCLabelTTF* label, bool ownSide) {
  if (label) label->setColor(GvgBattleTexts::nameColor(ownSide));
}

void CCBPartsGvgBattleLogWindow::clearLines(bool enemySide) {
  for (int line = 0; line < 2; ++line) {
    if (CCNode* holder = getLine(enemySide, line)) holder->removeAllChildren();
  }
}

// Works in two passes, because the row's full width must be known before its first label can be
// placed. Labels 30 and 50 wide make 80: the first starts at -40, the second at -10, and the row
// ends at 40.
void CCBPartsGvgBattleLogWindow::buildLine(CCNode* holder, const GvgBattleTexts::Line& line) {
  if (!holder || line.empty()) return;
  std::vector<CCLabelTTF*> labels;
  float width = 0;
  for (const GvgBattleTexts::Segment& segment : line) {
    CCLabelTTF* label = CCLabelTTF::create(segment.text.c_str(), kFont, kFontSize);
    // A label that could not be made adds no width either, so the rest stay centred without a gap.
    if (!label) continue;
    label->setColor(segment.color);
    // With the anchor at the left edge and half the height, x is where the label begins and the
    // row is centred vertically on the holder.
    label->setAnchorPoint(CCPoint(0, 0.5f));
    width += label->getContentSize().width;
    labels.push_back(label);
  }
  float x = -width / 2;
  for (CCLabelTTF* label : labels) {
    label->setPosition(CCPoint(x, 0));
    x += label->getContentSize().width;
    holder->addChild(label);
  }
}
