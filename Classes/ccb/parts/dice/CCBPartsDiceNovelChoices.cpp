// @file The answers of a novel square.
#include "Classes/ccb/parts/dice/CCBPartsDiceNovelChoices.h"

#include "Classes/ccb/parts/dice/CCBPartsDiceNovelChoice.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceNovelChoicesDelegate.h"
#include "Classes/core/Util.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Builds a column of answers and lets a single tap through to its delegate. createChoices replaces
// the earlier column, makes this object the delegate of each answer and reopens the list by
// clearing m_choiced; pressedChoice sets that flag and forwards the number. hideChoices only plays
// the closing timelines: the answers stay in the node and in m_choices until the next
// createChoices.
const char* const kSource = "Classes/ccb/parts/dice/CCBPartsDiceNovelChoices";
}  // namespace

CCBPartsDiceNovelChoices* CCBPartsDiceNovelChoices::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceNovelChoices>(parent, reader);
}

CCBPartsDiceNovelChoices* CCBPartsDiceNovelChoices::createFromCCB() {
  return dynamic_cast<CCBPartsDiceNovelChoices*>(
      Util::loadCustomParts(kLayout, CCBPartsDiceNovelChoicesBuilderLoader::loader()));
}

bool CCBPartsDiceNovelChoices::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this || !isMemberName(name, "ccbNodeChoices_")) return false;
  return bindMember(m_choicesNode, node, kSource);
}

void CCBPartsDiceNovelChoices::createChoices(const std::vector<MDicegameNovelChoiceAnimation>& rows) {
  if (!m_choicesNode) return;
  // The node and m_choices both hold references to the old answers, so both are emptied to let go
  // of them.
  m_choicesNode->removeAllChildren();
  m_choices.clear();
  m_choiced = false;
  for (size_t i = 0; i < rows.size(); ++i) {
    CCBPartsDiceNovelChoice* choice = CCBPartsDiceNovelChoice::createFromCCB();
    // An answer that fails to load is skipped, but the positions still count its row, so its place
    // stays empty.
    if (!choice) continue;
    choice->setChoiceData(&rows[i]);
    choice->setPosition(CCPoint(0, -kChoiceGap * static_cast<float>(i)));
    choice->setDelegate(this);
    m_choicesNode->addChild(choice, 0, static_cast<int>(i));
    // Played after addChild, because entering the scene turns the button off and the end of this
    // timeline turns it on.
    choice->playAnimation(CCBPartsDiceNovelChoice::kAnimScaleIn);
    m_choices.emplace_back(choice);
  }
  // Centres the column by the number of rows: three rows stand at 0, -70 and -140 while the holder
  // moves up to 105.
  m_choicesNode->setPosition(CCPoint(0, kChoiceGap / 2 * static_cast<float>(rows.size())));
}

void CCBPartsDiceNovelChoices::hideChoices(int selectNo) {
  for (const auto& choice : m_choices) {
    choice->setTouchEnabled(false);
    // Matches on the row's answer number, not on its place in the list. A number that no row has
    // scales every answer out.
    const bool chosen = choice->getChoiceData().selectNo == selectNo;
    choice->playAnimation(chosen ? CCBPartsDiceNovelChoice::kAnimSelected : CCBPartsDiceNovelChoice::kAnimScaleOut);
  }
}

void CCBPartsDiceNovelChoices::pressedChoice(int selectNo) {
  // A tapped answer turns off only its own button, so a second answer can still be tapped; this
  // flag drops that tap.
  if (m_choiced) return;
  m_choiced = true;
  if (m_delegate) m_delegate->sendSelectNo(selectNo);
}
