// @file The create-challenge selector.
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelect.h"

#include <algorithm>

#include "Classes/ccb/parts/common/CCBPartsArrow.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeMaterialTab.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectCell.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectGroup.h"
#include "Classes/ccb/parts/wish/WishChallengeSelectRules.h"
#include "Classes/ccb/parts/wish/WishUtil.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
using Rules = WishChallengeSelectRules;

namespace {

// Shows an event's challenges as one strip of cells per group, with a tab for each group, and
// keeps the counts the player picks. setData copies the challenge records into m_parameters first,
// then builds the tabs, strips and cells from them. A count changed in a cell comes back through
// pressCellButton, which stores it in m_parameters, works out the shared material use again and
// redraws the other cells. Arrow presses page inside the current strip and move to the next group
// at its ends, while a tab jumps straight to its group. During a group slide m_moving blocks
// arrows and tabs until endMove runs.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishChallengeSelect";
constexpr float kTallOffsetY = 24;
constexpr float kTallTextDrop = 12;
constexpr float kEaseRate = 3.0f;

// The target is absolute with y fixed at 0, so strips are expected to lie on the y 0 line of their
// parent.
CCAction* slideTo(float seconds, float x) {
  return CCEaseInOut::create(CCMoveTo::create(seconds, ccp(x, 0)), kEaseRate);
}

}  // namespace

CCBPartsWishChallengeSelect* CCBPartsWishChallengeSelect::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishChallengeSelect>(parent, reader);
}

// The cast gives null when the loaded root is not of this class, so callers have to test the
// result.
CCBPartsWishChallengeSelect* CCBPartsWishChallengeSelect::createFromCCB() {
  return dynamic_cast<CCBPartsWishChallengeSelect*>(
      Util::loadCustomParts(kLayout, CCBPartsWishChallengeSelectBuilderLoader::loader()));
}

// Tabs and cells hold a bare pointer to this object and may be retained elsewhere for longer. The
// cells in m_cells are still alive here because m_groups is released only after this body has run.
CCBPartsWishChallengeSelect::~CCBPartsWishChallengeSelect() {
  for (auto& tab : m_tabs) tab->setDelegate(nullptr);
  for (CCBPartsWishChallengeSelectCell* cell : m_cells) cell->setDelegate(nullptr);
}

void CCBPartsWishChallengeSelect::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // Both loaders have to be in the reader's library before it meets nodes of these classes in the
  // layout.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsButtonSoundTap",
                                                          CCBPartsButtonSoundTapBuilderLoader::loader());
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsArrow", CCBPartsArrowBuilderLoader::loader());
}

void CCBPartsWishChallengeSelect::onEnter() {
  CCNode::onEnter();
  // The prompt text is shown in place of the buttons until pressCellButton first finds a total
  // above 0 and swaps them.
  if (m_buttonNode) m_buttonNode->setVisible(false);
  if (m_text) m_text->setVisible(true);
  if (!ScreenConst::isTallScreen()) return;
  if (m_offset) m_offset->setPositionY(kTallOffsetY);
  if (m_text) m_text->setPositionY(m_text->getPositionY() - kTallTextDrop);
}

// Nothing here is driven by menu items; the buttons are controls and are resolved below.
SEL_MenuHandler CCBPartsWishChallengeSelect::onResolveCCBCCMenuItemSelector(CCObject*, const char*) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsWishChallengeSelect::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // One handler serves the arrows, reset and create; pressedButton tells them apart by tag.
  if (target != this || !isMemberName(name, "pressedButton:")) return nullptr;
  return cccontrol_selector(&CCBPartsWishChallengeSelect::pressedButton);
}

// A name that is not matched leaves its member null, which is why the methods below test the nodes
// they use.
bool CCBPartsWishChallengeSelect::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeCellGroup_")) return bindMember(m_cellGroup, node, kSource);
  if (isMemberName(name, "ccbNodeTab_")) return bindMember(m_tabNode, node, kSource);
  if (isMemberName(name, "ccbNodeButton_")) return bindMember(m_buttonNode, node, kSource);
  if (isMemberName(name, "ccbNodeOffset_")) return bindMember(m_offset, node, kSource);
  if (isMemberName(name, "ccbLayerColorBg_")) return bindMember(m_bg, node, kSource);
  if (isMemberName(name, "ccbSpriteSelectTitle_")) return bindMember(m_title, node, kSource);
  if (isMemberName(name, "ccbSpriteText_")) return bindMember(m_text, node, kSource);
  if (isMemberName(name, "ccbButtonReset_")) return bindMember(m_reset, node, kSource);
  if (isMemberName(name, "ccbButtonCreate_")) return bindMember(m_create, node, kSource);
  if (isMemberName(name, "ccbPartsArrowR_")) return bindMember(m_arrowR, node, kSource);
  if (isMemberName(name, "ccbPartsArrowL_")) return bindMember(m_arrowL, node, kSource);
  if (isMemberName(name, "ccbButtonL_")) return bindMember(m_buttonL, node, kSource);
  if (isMemberName(name, "ccbButtonR_")) return bindMember(m_buttonR, node, kSource);
  return false;
}

// The pointers lead into m_parameters itself, so the rules can write results back through them.
// They hold only until the vector changes, so the list is made anew for each use.
std::vector<Data::TWishChallengeParameter*> CCBPartsWishChallengeSelect::parameterPointers() {
  std::vector<Data::TWishChallengeParameter*> pointers;
  for (Data::TWishChallengeParameter& parameter : m_parameters) pointers.push_back(&parameter);
  return pointers;
}

// Gives null outside the range, including index 0 before any group exists, so callers can pass
// m_currentGroup unchecked.
CCBPartsWishChallengeSelectGroup* CCBPartsWishChallengeSelect::getGroup(int index) const {
  return index >= 0 && index < getGroupCount() ? m_groups[index].get() : nullptr;
}

CCBPartsWishChallengeMaterialTab* CCBPartsWishChallengeSelect::getTab(int index) const {
  return index >= 0 && index < static_cast<int>(m_tabs.size()) ? m_tabs[index].get() : nullptr;
}

// Starts from nothing on each call, so it can be used again for another event. A null list leaves
// the selector empty with m_lastGroup at -1.
void CCBPartsWishChallengeSelect::setData(int eventId, const std::vector<Data::TWishChallengeGroupData>* groups) {
  m_eventId = eventId;
  if (m_cellGroup) m_cellGroup->removeAllChildren();
  if (m_tabNode) m_tabNode->removeAllChildren();
  m_parameters.clear();
  m_tabs.clear();
  m_groups.clear();
  // These are bare pointers to cells owned by the strips just released, so they must go together
  // with m_groups.
  m_cells.clear();
  m_currentGroup = 0;
  m_lastGroup = groups ? static_cast<int>(groups->size()) - 1 : -1;
  if (!groups) return;
  // All records are gathered before any strip is built. The loop below takes addresses inside
  // m_parameters, and a later push_back could move the elements and leave those addresses
  // dangling.
  for (const Data::TWishChallengeGroupData& group : *groups) {
    for (int challengeId : group.challengeIdList) {
      Data::TWishChallengeParameter parameter;
      // A challenge whose lookup fails is left out and gets no cell.
      if (WishUtil::getTWishChallengeParameter(eventId, challengeId, &parameter)) m_parameters.push_back(parameter);
    }
  }
  const int count = static_cast<int>(groups->size());
  for (int index = 0; index < count; ++index) {
    const Data::TWishChallengeGroupData& group = (*groups)[index];
    CCBPartsWishChallengeMaterialTab* tab = CCBPartsWishChallengeMaterialTab::createFromCCB();
    if (tab && m_tabNode) {
      m_tabNode->addChild(tab);
      tab->setDelegate(this);
      tab->setData(eventId, group.group.challengeGroupId, group.group.imagePath, index == 0);
      tab->setPositionX(Rules::tabX(index, count));
      // Tabs are added in group order because pressMaterialTab and selectTab take a tab's position
      // in m_tabs as its group index.
      m_tabs.emplace_back(tab);
    }
    std::vector<Data::TWishChallengeParameter*> members;
    // Walking the id list on the outside gives the strip its cells in the order the group names
    // them.
    for (int challengeId : group.challengeIdList) {
      for (Data::TWishChallengeParameter& parameter : m_parameters) {
        if (parameter.challenge.challengeId == challengeId) members.push_back(&parameter);
      }
    }
    CCBPartsWishChallengeSelectGroup* strip = CCBPartsWishChallengeSelectGroup::create();
    strip->setTag(index);
    strip->setVisible(index == 0);
    if (m_cellGroup) m_cellGroup->addChild(strip);
    // Passing this makes the selector the delegate of the strip's cells. Their pointers are
    // collected only after this call has filled the strip.
    strip->setData(eventId, members, this);
    for (const auto& cell : strip->getCells()) m_cells.push_back(cell.get());
    m_groups.emplace_back(strip);
  }
  // Reset and create stay off until a cell press brings the total above 0.
  setButtonsEnabled(false);
}

// Builds its own list of const pointers, since parameterPointers is not const and hands out
// writable ones.
std::vector<Data::TWishChallengeSelectItem> CCBPartsWishChallengeSelect::getSelectItemList() const {
  std::vector<const Data::TWishChallengeParameter*> pointers;
  for (const Data::TWishChallengeParameter& parameter : m_parameters) pointers.push_back(&parameter);
  return Rules::selectItemList(pointers);
}

// Pages within the strip, or changes group at its ends. With 3 cells, left at index 0 goes to the
// previous group and right at index 2 to the next; at index 1 both only page. Presses during a
// group slide or the strip's own move are dropped.
void CCBPartsWishChallengeSelect::execArrowButton(int direction) {
  CCBPartsWishChallengeSelectGroup* strip = getGroup(m_currentGroup);
  if (m_moving || !strip || strip->isMoving()) return;
  if (direction == kTagLeft) {
    if (strip->getIndex() == 0) {
      changeGroup(-1);
    } else {
      strip->pageMove(0);
    }
    return;
  }
  // For a strip without cells the bound is -1, so index 0 already moves on to the next group.
  if (strip->getIndex() >= strip->getCellCount() - 1) {
    changeGroup(1);
  } else {
    strip->pageMove(1);
  }
}

// Slides the current strip out and the neighbour in at the same time. With fewer than 2 groups
// there is nowhere to go and the press does nothing.
void CCBPartsWishChallengeSelect::changeGroup(int step) {
  const int count = getGroupCount();
  if (count < 2 || m_moving) return;
  CCBPartsWishChallengeSelectGroup* old = getGroup(m_currentGroup);
  // Adding count keeps the left side from going negative, as % keeps the sign in C++. With 3
  // groups, left from 0 gives (0 - 1 + 3) % 3 = 2 and right from 2 gives (2 + 1 + 3) % 3 = 0.
  const int next = (m_currentGroup + step + count) % count;
  CCBPartsWishChallengeSelectGroup* shown = getGroup(next);
  if (step < 0) {
    old->runAction(slideTo(kGroupSlideSeconds, Rules::stripLeftOutX(old->getIndex())));
    // Going back opens the earlier group on its last cell, so further left presses run through it
    // in reverse. With 4 cells that is index 3; max turns the -1 of an empty strip into 0.
    shown->setIndex(std::max(0, shown->getCellCount() - 1));
    shown->setPositionX(-Rules::kStripOut);
  } else {
    old->runAction(slideTo(kGroupSlideSeconds, Rules::stripRightOutX(old->getCellCount(), old->getIndex())));
    // Going forward opens on the first cell and starts from the opposite side.
    shown->setIndex(0);
    shown->setPositionX(Rules::kStripOut);
  }
  shown->runAction(slideTo(kGroupSlideSeconds, 0));
  shown->setVisible(true);
  m_moving = true;
  // The delay runs on this node and lasts as long as both slides, so endMove lifts the block when
  // the strips have arrived.
  runAction(CCSequence::createWithTwoActions(
      CCDelayTime::create(kGroupSlideSeconds),
      CCCallFunc::create(this, callfunc_selector(&CCBPartsWishChallengeSelect::endMove))));
  // The current group changes when the slide starts, not when it ends, so the tab lights up at
  // once.
  m_currentGroup = next;
  selectTab(next);
}

void CCBPartsWishChallengeSelect::selectTab(int group) {
  for (size_t index = 0; index < m_tabs.size(); ++index) m_tabs[index]->setSelect(static_cast<int>(index) == group);
}

// Switches groups without a slide. Presses during a slide, on the current group's tab or from a
// tab not in m_tabs are ignored.
void CCBPartsWishChallengeSelect::pressMaterialTab(CCBPartsWishChallengeMaterialTab* tab) {
  if (m_moving || !tab) return;
  const auto found = std::find_if(m_tabs.begin(), m_tabs.end(), [tab](const auto& held) { return held.get() == tab; });
  if (found == m_tabs.end()) return;
  const int group = static_cast<int>(found - m_tabs.begin());
  if (group == m_currentGroup) return;
  CCBPartsWishChallengeSelectGroup* shown = getGroup(group);
  CCBPartsWishChallengeSelectGroup* old = getGroup(m_currentGroup);
  if (!shown || !old) return;
  shown->setIndex(0);
  shown->stopAllActions();
  // A strip that changeGroup slid out is still parked at its outer position, so x has to return to
  // 0 before it is shown.
  shown->setPositionX(0);
  shown->setVisible(true);
  old->setVisible(false);
  m_currentGroup = group;
  selectTab(group);
}

// Called by a cell after its count has changed. The order matters: the new count must be in
// m_parameters before the uses are refreshed, and the uses must be right before the other cells
// copy them.
void CCBPartsWishChallengeSelect::pressCellButton(CCBPartsWishChallengeSelectCell* cell) {
  if (!cell) return;
  for (Data::TWishChallengeParameter& parameter : m_parameters) {
    if (parameter.challenge.challengeId == cell->getParameter().challenge.challengeId) {
      parameter.selectCount = cell->getSelectCount();
    }
  }
  const std::vector<Data::TWishChallengeParameter*> pointers = parameterPointers();
  Rules::refreshOtherUses(pointers);
  for (CCBPartsWishChallengeSelectCell* other : m_cells) {
    // The pressed cell has already redrawn itself, and its own new count does not alter what the
    // other choices use.
    if (other == cell) continue;
    for (const Data::TWishChallengeParameter& parameter : m_parameters) {
      if (parameter.challenge.challengeId == other->getParameter().challenge.challengeId) {
        // The record carries the other cell's own count too, so the redraw keeps it and changes
        // only what is left for it.
        other->setData(&parameter, m_eventId);
      }
    }
  }
  const int total = Rules::totalCount(pointers);
  setButtonsEnabled(total > 0);
  // When the total falls back to 0 the two buttons are turned off, but the button node stays
  // visible and the prompt stays hidden.
  if (total < 1) return;
  if (m_buttonNode) m_buttonNode->setVisible(true);
  if (m_text) m_text->setVisible(false);
}

void CCBPartsWishChallengeSelect::setButtonsEnabled(bool enabled) {
  if (m_reset) m_reset->setEnabled(enabled);
  if (m_create) m_create->setEnabled(enabled);
}

// Counts live both in m_parameters and in each cell's copy, so both are cleared. If only the cells
// were, getSelectItemList would still report the old choices.
void CCBPartsWishChallengeSelect::reset() {
  for (Data::TWishChallengeParameter& parameter : m_parameters) {
    parameter.selectCount = 0;
    parameter.otherUseCounts.fill(0);
  }
  for (CCBPartsWishChallengeSelectCell* cell : m_cells) cell->resetSelectCount();
  setButtonsEnabled(false);
}

// The sender is cast to a node to read its tag; other senders and unknown tags are ignored. Create
// changes nothing here and is passed on to the delegate.
void CCBPartsWishChallengeSelect::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  if (!button) return;
  switch (button->getTag()) {
    case kTagLeft: execArrowButton(kTagLeft); break;
    case kTagRight: execArrowButton(kTagRight); break;
    case kTagReset: reset(); break;
    case kTagCreate:
      if (m_delegate) m_delegate->pressCreateButton();
      break;
    default: break;
  }
}
