// @file The battle log's skills tab.
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainerSkill.h"

#include <algorithm>

#include "Classes/Work/PvpWork/EPvpCooperationSkillType.h"
#include "Classes/Work/PvpWork/PvpUtil.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBattleResultCell.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainerSkillDelegate.h"
#include "Classes/ccb/parts/pvp/PvpBattleLogCells.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsCellPvpDeckCooperationSkill.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/Util.h"
#include "data/master/card/MCooperationSkill.h"
#include "data/master/card/MSuperCooperationSkill.h"
#include "data/work/CardDataWork.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Builds the skills tab as three stacked sections: cooperation skills, support skills and skills.
// The setters trim their input to a few rows and only store it. The cells are made by
// layOutSections, which runs once, on the first onEnter or on an earlier direct call, so the lists
// and the layout's nodes must be in place by then. Each section is filled from its bottom row
// upward, and the height it gains widens its background, enlarges the whole node and lifts the
// sections above it. Presses on the three list buttons go to the delegate, told apart by the
// button's tag.
const char* const kSource = "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainerSkill";

template <class Action>
std::vector<Action> firstThree(const std::vector<Action>& actions) {
  // A shorter list is kept whole and an empty one gives an empty vector, so the end iterator below
  // never passes the end of the input.
  const size_t shown = std::min(actions.size(), PvpBattleLogCells::kShownRows);
  return std::vector<Action>(actions.begin(), actions.begin() + static_cast<long>(shown));
}

// Adds to the present height and keeps the width, so the effect piles up if it is called twice for
// the same rows.
void growHeight(CCScale9Sprite* background, float by) {
  if (!background) return;
  const CCSize size = background->getContentSize();
  background->setPreferredSize(CCSize(size.width, size.height + by));
}

void moveUp(CCNode* node, float by) {
  if (node) node->setPositionY(node->getPositionY() + by);
}

}  // namespace

CCBPartsPvpResultListContainerSkill* CCBPartsPvpResultListContainerSkill::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpResultListContainerSkill>(parent, reader);
}

CCBPartsPvpResultListContainerSkill* CCBPartsPvpResultListContainerSkill::createFromCCB(bool wish) {
  // Both layouts are loaded as this class; only the second argument changes with wish. The cast
  // answers null when the loaded root is not of this class, so callers have to test the result.
  return dynamic_cast<CCBPartsPvpResultListContainerSkill*>(Util::loadCustomParts(
      kLayout, wish ? kWishLayout : kLayout, CCBPartsPvpResultListContainerSkillBuilderLoader::loader()));
}

// Any kind other than kSuperCooperationKind is looked up as a plain cooperation skill. The two
// lookups take their arguments in opposite order: id first for the super table, row first for the
// other. When no row is found, the cell is still requested, with an empty name and effect id 0.
CCNode* CCBPartsPvpResultListContainerSkill::createCooperationCell(const CooperationEntry& entry) {
  Data::CardDataWork cards;
  if (entry.second == kSuperCooperationKind) {
    MSuperCooperationSkill row;
    const bool found = cards.getMSuperCooperationSkill(entry.first, &row);
    return PvpUtil::createCooperationCellSkillEffect(found ? row.name : "", found ? row.cardBattleSkillEffect1Id : 0,
                                                     PvpCommon::kPvpSuperCooperationSkill);
  }
  MCooperationSkill row;
  const bool found = cards.getMCooperationSkill(&row, entry.first);
  return PvpUtil::createCooperationCellSkillEffect(found ? row.name : "", found ? row.cardBattleSkillEffect1Id : 0,
                                                   PvpCommon::kPvpCooperationSkill);
}

SEL_CCControlHandler CCBPartsPvpResultListContainerSkill::onResolveCCBCCControlSelector(CCObject* target,
                                                                                       const char* name) {
  if (target != this) return nullptr;
  // The string is the key compared with the layout's selector name, colon included, so it must
  // keep this spelling although the method is called pressedButton. All three list buttons can
  // share it because the handler reads their tags.
  if (isMemberName(name, "presseButton:")) return cccontrol_selector(&CCBPartsPvpResultListContainerSkill::pressedButton);
  return nullptr;
}

bool CCBPartsPvpResultListContainerSkill::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Only names addressed to this object are bound. A member whose name never arrives stays null,
  // which is why the code below tests each node before using it.
  if (target != this) return false;
  if (isMemberName(name, "ccbCooperationSkillNode_")) return bindMember(m_cooperationNode, node, kSource);
  if (isMemberName(name, "ccbCooperationSkillAddNode_")) return bindMember(m_cooperationAdd, node, kSource);
  if (isMemberName(name, "ccbShowCooperationSkillList_")) return bindMember(m_cooperationButton, node, kSource);
  if (isMemberName(name, "ccbNotCooperationSkillLabel_")) return bindMember(m_cooperationNone, node, kSource);
  if (isMemberName(name, "ccbSupportSkillNode_")) return bindMember(m_supportNode, node, kSource);
  if (isMemberName(name, "ccbSupportSkillAddNode_")) return bindMember(m_supportAdd, node, kSource);
  if (isMemberName(name, "ccbShowSupportSkillList_")) return bindMember(m_supportButton, node, kSource);
  if (isMemberName(name, "ccbNotSupportSkillLabel_")) return bindMember(m_supportNone, node, kSource);
  if (isMemberName(name, "ccbSkillNode_")) return bindMember(m_skillNode, node, kSource);
  if (isMemberName(name, "ccbSkillAddNode_")) return bindMember(m_skillAdd, node, kSource);
  if (isMemberName(name, "ccbShowSkillList_")) return bindMember(m_skillButton, node, kSource);
  if (isMemberName(name, "ccbNotSkillLabel_")) return bindMember(m_skillNone, node, kSource);
  if (isMemberName(name, "ccbHeaderPositionNode_")) return bindMember(m_headerPosition, node, kSource);
  if (isMemberName(name, "ccbCenterPositionNode_")) return bindMember(m_centerPosition, node, kSource);
  return false;
}

void CCBPartsPvpResultListContainerSkill::setSkillList(const std::vector<Work::PvpBattleAction>& actions) {
  m_skills = firstThree(actions);
}

void CCBPartsPvpResultListContainerSkill::setSupportSkillList(const std::vector<Work::PvpBattleAction>& actions) {
  m_supports = firstThree(actions);
}

void CCBPartsPvpResultListContainerSkill::setCooperationSkillList(
    const std::vector<Work::PvpBattleAction>& superActions,
    const std::vector<Work::PvpBattleCooperationSkillAction>& cooperationActions) {
  // The clear makes a repeated call replace the entries rather than append to them. Super entries
  // must be added first, because addCooperationSkillList only fills the room they leave.
  m_cooperation.clear();
  addSuperCooperationSkillList(superActions);
  addCooperationSkillList(cooperationActions);
}

void CCBPartsPvpResultListContainerSkill::addSuperCooperationSkillList(
    const std::vector<Work::PvpBattleAction>& superActions) {
  for (const Work::PvpBattleAction& action : firstThree(superActions)) {
    m_cooperation.emplace_back(action.superCooperationSkillId, kSuperCooperationKind);
  }
}

void CCBPartsPvpResultListContainerSkill::addCooperationSkillList(
    const std::vector<Work::PvpBattleCooperationSkillAction>& cooperationActions) {
  for (const Work::PvpBattleCooperationSkillAction& action : cooperationActions) {
    // The limit counts both kinds together: after two super entries only one cooperation entry is
    // taken, and after three none.
    if (m_cooperation.size() >= PvpBattleLogCells::kShownRows) return;
    m_cooperation.emplace_back(action.cooperationSkillId, kCooperationKind);
  }
}

void CCBPartsPvpResultListContainerSkill::setTouchPriority(int priority) {
  // The priority is not stored, so a call made before the buttons are bound has no effect on them.
  for (CCControlButton* button : { m_cooperationButton.get(), m_supportButton.get(), m_skillButton.get() }) {
    if (button) button->setTouchPriority(priority);
  }
}

CCControlButton* CCBPartsPvpResultListContainerSkill::getListButton(int tag) const {
  if (tag == kCooperationTag) return m_cooperationButton.get();
  if (tag == kSupportTag) return m_supportButton.get();
  return tag == kSkillTag ? m_skillButton.get() : nullptr;
}

CCLabelTTF* CCBPartsPvpResultListContainerSkill::getNoEntryLabel(int tag) const {
  if (tag == kCooperationTag) return m_cooperationNone.get();
  if (tag == kSupportTag) return m_supportNone.get();
  return tag == kSkillTag ? m_skillNone.get() : nullptr;
}

CCNode* CCBPartsPvpResultListContainerSkill::getAddNode(int tag) const {
  if (tag == kCooperationTag) return m_cooperationAdd.get();
  if (tag == kSupportTag) return m_supportAdd.get();
  return tag == kSkillTag ? m_skillAdd.get() : nullptr;
}

void CCBPartsPvpResultListContainerSkill::onEnter() {
  // A node can enter a running scene more than once; the flag in layOutSections keeps the later
  // entries from adding the cells again.
  CCNode::onEnter();
  layOutSections();
}

void CCBPartsPvpResultListContainerSkill::layOutSections() {
  // Everything below adds to current sizes and positions, so a second pass would duplicate the
  // rows and stretch the backgrounds again. It also means that lists set after this point no
  // longer reach the screen.
  if (m_laidOut) return;
  m_laidOut = true;
  // The counts and tags are parallel arrays; the order cooperation, support, skill has to stay the
  // same in both.
  const size_t counts[] = { m_cooperation.size(), m_supports.size(), m_skills.size() };
  const int tags[] = { kCooperationTag, kSupportTag, kSkillTag };
  for (size_t i = 0; i < 3; ++i) {
    // The lists are already trimmed, so equality means full. The button therefore also appears
    // when the battle had exactly as many entries as are shown.
    if (CCControlButton* button = getListButton(tags[i])) button->setVisible(counts[i] == PvpBattleLogCells::kShownRows);
    if (CCLabelTTF* none = getNoEntryLabel(tags[i])) none->setVisible(counts[i] == 0);
  }
  const float sum = layOutCooperation();
  const float total = layOutActions(m_supportAdd.get(), m_supports, true);
  const float t = layOutActions(m_skillAdd.get(), m_skills, false);
  growHeight(m_skillNode.get(), t);
  growHeight(m_supportNode.get(), total);
  setContentSize(CCSize(getContentSize().width, getContentSize().height + sum + total + t));
  // Each marker rises by the growth of the sections below it. If the skills add 100 and the
  // supports 60, the centre rises by 100 and the header by 160. The cooperation growth moves
  // neither; it counts only in its own background and the total height.
  moveUp(m_headerPosition.get(), t + total);
  moveUp(m_centerPosition.get(), t);
}

float CCBPartsPvpResultListContainerSkill::layOutCooperation() {
  float sum = 0;
  // Walks backward because y grows upward: the last entry lands at 0 and the first ends on top.
  // Three cells 40 high are placed at 0, 40 and 80, and the sum is 120.
  for (auto entry = m_cooperation.rbegin(); entry != m_cooperation.rend(); ++entry) {
    CCNode* cell = createCooperationCell(*entry);
    // A skipped row adds no height, so neither a gap nor an enlarged background is left for it.
    if (!cell || !m_cooperationAdd) continue;
    cell->setPositionY(sum);
    m_cooperationAdd->addChild(cell);
    sum += cell->getContentSize().height;
  }
  growHeight(m_cooperationNode.get(), sum);
  return sum;
}

float CCBPartsPvpResultListContainerSkill::layOutActions(CCNode* holder, const std::vector<Work::PvpBattleAction>& actions,
                                                         bool support) {
  float height = 0;
  const PvpBattleLogCells::Lines lines = support ? PvpBattleLogCells::Lines::kSupport : PvpBattleLogCells::Lines::kSkill;
  for (auto action = actions.rbegin(); action != actions.rend(); ++action) {
    CCBPartsPvpBattleResultCell* cell = CCBPartsPvpBattleResultCell::createFromCCB();
    if (!cell || !holder) continue;
    // The anchor is the middle of the bottom edge, so the position below centres the row and puts
    // its foot exactly at the height reached so far.
    cell->setAnchorPoint(CCPoint(0.5f, 0));
    cell->setPosition(CCPoint(getContentSize().width / 2, height));
    PvpBattleLogCells::fillAction(cell, *action, lines);
    holder->addChild(cell);
    // The advance is asked for only after fillAction has put the action's lines into the cell. The
    // gap follows every row, the top one included, so the returned height already holds the space
    // above the section's last cell.
    height += PvpBattleLogCells::advance(cell) + PvpBattleLogCells::kRowGap;
  }
  return height;
}

void CCBPartsPvpResultListContainerSkill::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  // The delegate is a plain pointer that this class does not own; it must be reset or outlive this
  // node. Without one, presses are ignored.
  if (!button || !m_delegate) return;
  switch (button->getTag()) {
    case kCooperationTag: m_delegate->presseShowCooperationSkillList(); break;
    case kSupportTag: m_delegate->presseShowSupportSkillList(); break;
    case kSkillTag: m_delegate->presseShowSkillList(); break;
    default: break;
  }
}

// Defaulted here, where the includes complete the sprite, label and button types that the class
// header only forward-declares for its RetainPtr members.
CCBPartsPvpResultListContainerSkill::~CCBPartsPvpResultListContainerSkill() = default;
