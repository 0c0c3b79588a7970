// @file One line of the raise confirmation.
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseConfirmCell.h"

#include <string>

#include "Classes/Work/DicegameWork/RaiseAllocateCellState.h"
#include "Classes/core/Util.h"
#include "data/master/dicegame/MRaiseCardPoint.h"
#include "data/work/DicegameDataWork.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Fills one confirmation line that compares a raise type's value before and after the raise.
// setRaisePoint does the work: it picks the number or the text view by type, looks up the step for
// each card's points and writes the labels. When the points are equal, the parts for the new value
// are hidden and the text view's line sprite is adjusted. The layout must be bound before that
// call, because unbound members are skipped silently.
const char* const kSource = "Classes/ccb/parts/dice/raise/CCBPartsRaiseConfirmCell";

// Indexed by raise type; index 0 belongs to no type.
const char* const kRaiseTypeTbl[] = { "",
                                      "・最大攻撃力",
                                      "・最大防御力",
                                      "・スキル範囲",
                                      "・スキル威力",
                                      "・ダブルスキル範囲",
                                      "・ダブルスキル威力",
                                      "・サポートスキル範囲",
                                      "・サポートスキル威力",
                                      "・サポートスキル範囲",
                                      "・サポートスキル威力" };

bool isNumberType(int raiseType) { return raiseType == 1 || raiseType == 2; }

// The step the card's points of the type stand on; false without one.
bool stepOf(const IUserRaiseCard& card, int raiseType, MRaiseCardPoint* out) {
  // The card stores points per type, and the step is looked up by event, card, type and those
  // points. The caller may use the output only when the result is true.
  const unsigned points = Data::DicegameDataWork::getRaisePointFromRaiseType(raiseType, card);
  return Data::DicegameDataWork().getMRaiseCardPoint(static_cast<unsigned>(card.eventId),
                                                     static_cast<unsigned>(card.cardId),
                                                     static_cast<unsigned>(raiseType), points, out);
}

void showNode(CCNode* node, bool visible) {
  if (node) node->setVisible(visible);
}

void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

}  // namespace

CCBPartsRaiseConfirmCell* CCBPartsRaiseConfirmCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsRaiseConfirmCell>(parent, reader);
}

CCBPartsRaiseConfirmCell* CCBPartsRaiseConfirmCell::createFromCCB() {
  return dynamic_cast<CCBPartsRaiseConfirmCell*>(
      Util::loadCustomParts(kLayoutName, CCBPartsRaiseConfirmCellBuilderLoader::loader()));
}

bool CCBPartsRaiseConfirmCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeRoot_")) return bindMember(m_root, node, kSource);
  if (isMemberName(name, "ccbLabelRaiseType_")) return bindMember(m_raiseType, node, kSource);
  if (isMemberName(name, "ccbNodeNumberView_")) return bindMember(m_numberView, node, kSource);
  if (isMemberName(name, "ccbLabelNumberBefore_")) return bindMember(m_numberBefore, node, kSource);
  if (isMemberName(name, "ccbNodeNumberChanged_")) return bindMember(m_numberChanged, node, kSource);
  if (isMemberName(name, "ccbLabelNumberAfter_")) return bindMember(m_numberAfter, node, kSource);
  if (isMemberName(name, "ccbNodeStringView_")) return bindMember(m_stringView, node, kSource);
  if (isMemberName(name, "ccbLabelStringBefore_")) return bindMember(m_stringBefore, node, kSource);
  if (isMemberName(name, "ccbNodeStringChanged_")) return bindMember(m_stringChanged, node, kSource);
  if (isMemberName(name, "ccbLabelStringAfter_")) return bindMember(m_stringAfter, node, kSource);
  if (isMemberName(name, "ccbSpriteStringLine_")) return bindMember(m_line, node, kSource);
  return false;
}

const char* CCBPartsRaiseConfirmCell::raiseTypeText(int raiseType) {
  // Keeps the index inside the table's eleven entries; index 0 is a filler so that the type can be
  // used directly.
  if (raiseType < 1 || raiseType > 10) return "";
  return kRaiseTypeTbl[raiseType];
}

void CCBPartsRaiseConfirmCell::setRaisePoint(const IUserRaiseCard* before, const IUserRaiseCard* after, int raiseType) {
  // With either card missing the line keeps its present look and height.
  if (!before || !after) return;
  const bool numbers = isNumberType(raiseType);
  // Types 1 and 2 take a height of 25, the skill types 75. The width stays as the layout set it.
  setContentSize(CCSize(getContentSize().width, numbers ? kNumberLineHeight : kStringLineHeight));
  showNode(m_numberView.get(), numbers);
  showNode(m_stringView.get(), !numbers);
  setText(m_raiseType.get(), raiseTypeText(raiseType));
  // One base serves both values, so the two cards must be the same card in different raise states.
  const int base = Work::RaiseAllocateCellState::baseOf(raiseType, before->cardId);
  MRaiseCardPoint step;
  // Number and text labels are both written, though only one view is visible. With a base of 1000
  // and a step value of 50 the number reads 1050. Without a step the labels keep their former
  // text.
  if (stepOf(*before, raiseType, &step)) {
    setText(m_numberBefore.get(), std::to_string(base + step.raiseValue));
    setText(m_stringBefore.get(), step.raiseValueName);
  }
  // The raise points decide, not the shown values, so different points count as a change even if
  // two steps read the same.
  const bool unchanged = Data::DicegameDataWork::getRaisePointFromRaiseType(raiseType, *before) ==
                         Data::DicegameDataWork::getRaisePointFromRaiseType(raiseType, *after);
  showNode(m_numberChanged.get(), !unchanged);
  showNode(m_stringChanged.get(), !unchanged);
  if (unchanged) {
    if (!numbers && m_line) {
      // The rise is added to the sprite's present position, so it expects the position from the
      // layout: a line at 10 goes to 44.
      m_line->setPositionY(m_line->getPositionY() + kUnchangedLineRise);
      m_line->setContentSize(CCSize(m_line->getContentSize().width, kUnchangedLineHeight));
    }
    // The labels for the new value are not written here, as their nodes were just hidden.
    return;
  }
  if (stepOf(*after, raiseType, &step)) {
    setText(m_numberAfter.get(), std::to_string(base + step.raiseValue));
    setText(m_stringAfter.get(), step.raiseValueName);
  }
}
