// @file The raise screen's parameter block.
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseParameters.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/DicegameWork/DicegameWork.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseAllocateCell.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseCell.h"
#include "Classes/ccb/parts/dice/raise/CCBPartsRaiseParametersDelegate.h"
#include "Classes/core/Util.h"
#include "data/work/DicegameDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCScale9Sprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Lays out the raise screen's cells for one card and tracks the points the player allocates in
// them. setDiceGameData builds a plan, then shows, places, fills and locks the planned cells; the
// rows share one totals object that the caller owns. A row's press comes back through its cell to
// pressedButton and ends in the delegate or in updateView. The enhance request and the previewed
// card are read from the rows on demand. Row lookups go through the plan, so they give nothing
// before setDiceGameData.
const char* const kSource = "Classes/ccb/parts/dice/raise/CCBPartsRaiseParameters";
// The order has to match cellIndexOf, because the position in this list is the index into m_cells.
const char* const kCellNames[] = { "ccbCellOffense_", "ccbCellDefense_", "ccbCellSkill1_",
                                   "ccbCellSkill2_", "ccbCellSupportSkill1_", "ccbCellSupportSkill2_" };

// The block's cell of a raise type: offense, defense, then each skill's range over its power.
int cellIndexOf(int raiseType) {
  if (raiseType == 1 || raiseType == 2) return raiseType - 1;
  // Two types share a cell through the integer division: 3 and 4 give 2, 5 and 6 give 3, 7 and 8
  // give 4, 9 and 10 give 5.
  if (raiseType >= 3 && raiseType <= 10) return 2 + (raiseType - 3) / 2;
  // No cell belongs to the type; rowOf tests for this before it indexes m_cells.
  return -1;
}

void enable(CCBPartsButtonSoundTap* button, bool enabled) {
  if (button) button->setEnabled(enabled);
}

}  // namespace

CCBPartsRaiseParameters* CCBPartsRaiseParameters::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsRaiseParameters>(parent, reader);
}

CCBPartsRaiseParameters* CCBPartsRaiseParameters::createFromCCB() {
  return dynamic_cast<CCBPartsRaiseParameters*>(
      Util::loadCustomParts(kLayoutName, CCBPartsRaiseParametersBuilderLoader::loader()));
}

void CCBPartsRaiseParameters::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  CCNodeLoaderLibrary* library = reader ? reader->getCCNodeLoaderLibrary() : nullptr;
  // The block's layout nests custom buttons and cells, whose loaders are registered here; the
  // cells in turn register the loader of their rows.
  if (!library) return;
  library->registerCCNodeLoader("CCBPartsButtonSoundTap", CCBPartsButtonSoundTapBuilderLoader::loader());
  library->registerCCNodeLoader("CCBPartsRaiseCell", CCBPartsRaiseCellBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsRaiseParameters::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedAuto:")) return cccontrol_selector(&CCBPartsRaiseParameters::pressedAuto);
  if (isMemberName(name, "pressedReset:")) return cccontrol_selector(&CCBPartsRaiseParameters::pressedReset);
  if (isMemberName(name, "pressedDecision:")) return cccontrol_selector(&CCBPartsRaiseParameters::pressedDecision);
  if (isMemberName(name, "pressedMap:")) return cccontrol_selector(&CCBPartsRaiseParameters::pressedMap);
  return nullptr;
}

bool CCBPartsRaiseParameters::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeRoot_")) return bindMember(m_root, node, kSource);
  if (isMemberName(name, "ccbScale9SpriteBG_")) return bindMember(m_background, node, kSource);
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (isMemberName(name, kCellNames[cell])) return bindMember(m_cells[cell], node, kSource);
  }
  if (isMemberName(name, "ccbNodeBtns_")) return bindMember(m_buttons, node, kSource);
  if (isMemberName(name, "ccbCtlBtnReset_")) return bindMember(m_reset, node, kSource);
  if (isMemberName(name, "ccbCtlBtnDecision_")) return bindMember(m_decision, node, kSource);
  if (isMemberName(name, "ccbCtlBtnMap_")) return bindMember(m_map, node, kSource);
  return false;
}

void CCBPartsRaiseParameters::onEnter() {
  CCNode::onEnter();
  takeCells();
}

// Repeating this is harmless. It is called both on entering and after new data, so presses arrive
// here in either order of the two.
void CCBPartsRaiseParameters::takeCells() {
  for (const auto& cell : m_cells) {
    if (cell) cell->setDelegate(this);
  }
}

void CCBPartsRaiseParameters::setDiceGameData(const IUserRaiseCard& card, int raiseLevel,
                                              Work::RaiseAllocationTotals* totals) {
  m_card = card;
  m_raiseLevel = raiseLevel;
  // Kept as a plain pointer and also handed to the rows, so the totals must outlive their use by
  // this block. Null is allowed here: the reset and decision buttons then stay disabled and
  // automatic allocation does nothing.
  m_totals = totals;
  // Measured before the plan is built, since the plan takes the button row's height as an input.
  const float buttonRowHeight = m_buttons ? m_buttons->getContentSize().height : 0.0f;
  m_plan = Work::RaiseParameterPlan::build(card, raiseLevel, buttonRowHeight);
  for (const auto& cell : m_cells) {
    // Hiding the cells first keeps those of an earlier card from staying on screen when the new
    // plan does not use them; updateView also skips hidden cells.
    if (cell) cell->setVisible(false);
  }
  for (const Work::RaiseParameterCellPlan& planned : m_plan.cells) {
    // Relies on the plan holding top types from 1 to 10, for which the index lies between 0 and 5.
    CCBPartsRaiseCell* cell = m_cells[cellIndexOf(planned.topType)].get();
    if (!cell) continue;
    cell->setVisible(true);
    cell->setPositionY(planned.y);
    if (planned.isDouble()) {
      cell->setDouble();
    } else {
      cell->setSingle();
    }
    const int types[] = { planned.topType, planned.bottomType };
    for (int type : types) {
      // rowOf reads m_plan, which is already the new one here. A type outside 1 to 10 has no row
      // and is passed over.
      CCBPartsRaiseAllocateCell* row = rowOf(type);
      if (!row) continue;
      row->setState(Work::RaiseAllocateCellState::fromMaster(
                        type, card, Work::RaiseAllocateCellState::baseOf(type, card.cardId)), totals);
    }
    // Applied after the rows have received their state, and also when the cell is not locked, so
    // that a lock node shown for an earlier card is hidden.
    cell->setLock(planned.locked, planned.lockLevel);
  }
  if (m_background) m_background->setContentSize(CCSize(m_background->getContentSize().width, m_plan.backgroundHeight));
  if (m_buttons) m_buttons->setPositionY(m_plan.buttonRowY);
  // The root's position and the content height come from the same planned value, so they have to
  // change together.
  if (m_root) m_root->setPositionY(m_plan.blockHeight);
  setContentSize(CCSize(getContentSize().width, m_plan.blockHeight));
  takeCells();
}

CCBPartsRaiseAllocateCell* CCBPartsRaiseParameters::rowOf(int raiseType) const {
  const int index = cellIndexOf(raiseType);
  if (index < 0) return nullptr;
  bool shown = false;
  for (const Work::RaiseParameterCellPlan& planned : m_plan.cells) {
    // A cell counts only if the present plan contains it, so a row left over from another card is
    // not returned even though it is still bound.
    shown = shown || cellIndexOf(planned.topType) == index;
  }
  CCBPartsRaiseCell* cell = m_cells[index].get();
  if (!shown || !cell) return nullptr;
  if (raiseType <= 2) return cell->cellOf(CCBPartsRaiseCell::kCellTypeSingle);
  // Odd types are ranges in the top row and even ones powers in the bottom row. Type 6, for
  // example, has index 3 and gives the bottom row of ccbCellSkill2_.
  return cell->cellOf(raiseType % 2 == 1 ? CCBPartsRaiseCell::kCellTypeDoubleTop : CCBPartsRaiseCell::kCellTypeDoubleBottom);
}

void CCBPartsRaiseParameters::updateView() {
  for (const auto& cell : m_cells) {
    if (cell && cell->isVisible()) cell->updateView();
  }
  // Resetting and deciding make sense only with points allocated; the map button depends instead
  // on whether the card's event is in session.
  const bool allocated = m_totals && m_totals->allocated > 0;
  enable(m_reset.get(), allocated);
  enable(m_decision.get(), allocated);
  enable(m_map.get(), Work::DicegameWork::isInSession(static_cast<unsigned>(m_card.eventId)));
}

void CCBPartsRaiseParameters::reset() {
  // The shared count is cleared before the refresh, so updateView already reads zero and disables
  // the reset and decision buttons.
  if (m_totals) m_totals->allocated = 0;
  updateView();
}

Work::ApiRequestDicegameRaiseCardEnhance CCBPartsRaiseParameters::getEnhanceRequest() const {
  return Work::raiseCardEnhanceRequest(m_card.cardId, [this](int type) {
    const CCBPartsRaiseAllocateCell* row = rowOf(type);
    // A type without a shown row contributes 0 points, so the request can ask about types this
    // card does not have.
    return row ? row->getRaisePoint() : 0;
  });
}

IUserRaiseCard CCBPartsRaiseParameters::getUserRaiseCard() const {
  // Works on the stored card and the rows' present points and returns a new row; m_card keeps its
  // points from before the raise.
  return Work::raiseCardWithPoints(m_card, getEnhanceRequest());
}

// Asks the master data and not the plan, so the answer depends on the card alone and not on which
// cells are showing.
bool CCBPartsRaiseParameters::isExist(int raiseType) const {
  return Data::DicegameDataWork().isExistRaiseType(static_cast<unsigned>(m_card.eventId),
                                                   static_cast<unsigned>(m_card.cardId),
                                                   static_cast<unsigned>(raiseType));
}

// Resets, then presses plus once per step of the order of preference that the free points can pay.
void CCBPartsRaiseParameters::pressedAuto(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (!m_totals) return;
  // Frees the points allocated by hand first, so that the order of preference decides over the
  // full amount.
  reset();
  const std::vector<MRaiseCardPoint> priority = Data::DicegameDataWork().getPrioritySortRaiseCardPointList(
      static_cast<unsigned>(m_card.eventId), static_cast<unsigned>(m_card.cardId), m_card,
      static_cast<unsigned>(m_raiseLevel));
  for (const MRaiseCardPoint& step : priority) {
    // A type may occur several times in the list, once per step, and its row is then asked each
    // time. Types without a shown row are skipped and the loop goes on with the next step.
    if (CCBPartsRaiseAllocateCell* row = rowOf(step.raiseType)) row->autoAllocate();
  }
}

void CCBPartsRaiseParameters::pressedReset(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // A delegate takes over the whole press: nothing is reset here, so it has to call reset itself
  // when the points should be cleared.
  if (m_delegate) {
    m_delegate->pressedReset();
    return;
  }
  reset();
}

void CCBPartsRaiseParameters::pressedDecision(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedDecision();
}

void CCBPartsRaiseParameters::pressedMap(CCObject* /*sender*/, CCControlEvent /*event*/) {
  SceneManager::getInstance()->changeScene(kSceneIdDicegame, true);
}

// Direction and type are dropped because the refresh covers the whole block: one row's press
// changes the shared totals that the other rows and the buttons depend on.
void CCBPartsRaiseParameters::pressedButton(bool /*plus*/, int /*raiseType*/) { changed(); }

void CCBPartsRaiseParameters::changed() {
  // With a delegate the block does not refresh itself; the delegate has to call updateView for the
  // rows and buttons to follow the new totals.
  if (m_delegate) {
    m_delegate->changedValue();
    return;
  }
  updateView();
}
