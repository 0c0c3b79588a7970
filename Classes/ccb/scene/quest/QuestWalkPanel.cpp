// @file One background layer of the walk.
#include "Classes/ccb/scene/quest/QuestWalkPanel.h"

#include "Classes/ccb/scene/quest/QuestWalkRules.h"
#include "Classes/customView/ParallaxNode.h"

// Keeps a background layer endless with two copies of one layout. attach sets the copies side by
// side and must run before update, which moves them through place only when the copy index under
// the view changes.
void QuestWalkPanel::attach(ParallaxNode* field, CCNode* first, CCNode* second, int zOrder, const CCPoint& ratio,
                            const CCPoint& offset, bool visible) {
  m_field = field;
  m_copies[0].reset(first);
  m_copies[1].reset(second);
  m_ratio = ratio;
  m_offset = offset;
  m_width = first ? first->getContentSize().width : 0;
  m_copyIndex = 0;
  for (int i = 0; i < 2; ++i) {
    CCNode* copy = m_copies[i].get();
    if (!copy || !field) continue;
    copy->setVisible(visible);
    field->addChild(copy, zOrder, ratio, CCPoint(offset.x + m_width * i, offset.y));
  }
}

bool QuestWalkPanel::update(float viewX) {
  // A missing first copy leaves the width at 0, and the index cannot be worked out from that.
  if (m_width <= 0 || !m_field) return false;
  const int index = QuestWalk::QuestWalkRules::panelCopyIndex(m_ratio.x, viewX, m_width);
  if (index == m_copyIndex) return false;
  place(index);
  return true;
}

void QuestWalkPanel::place(int copyIndex) {
  m_copyIndex = copyIndex;
  // The copy of the index's parity stands under the view, the other one right after it.
  for (int i = 0; i < 2; ++i) {
    // Index 3 puts copy 1 at three widths and copy 0 at four.
    CCNode* copy = m_copies[(copyIndex + i) & 1].get();
    if (copy) m_field->setChildOffset(copy, CCPoint(m_offset.x + m_width * (copyIndex + i), m_offset.y));
  }
}
