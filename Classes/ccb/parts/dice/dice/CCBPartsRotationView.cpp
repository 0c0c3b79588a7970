// @file The special-dice carousel.
#include "Classes/ccb/parts/dice/dice/CCBPartsRotationView.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItem.h"
#include "Classes/ccb/parts/dice/dice/CCBPartsRotationViewDelegate.h"
#include "Classes/ccb/parts/dice/dice/DiceItemRules.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;
namespace rules = DiceItemRules;

namespace {
// Shows a list of dice through three reused slots, with the selected die in the centre and its
// neighbours at the sides. Dragging moves the slots together; on release a per-frame snap settles
// them, changes the index if a neighbour was reached, and puts the slots back at rest with new
// contents. The arrows reach the same selection through layout animations. Each selection is
// reported to the delegate, marked as made by the player or by loading a list.
constexpr const char* kSource = "Classes/ccb/parts/dice/dice/CCBPartsRotationView";
constexpr float kHeightLow = 60.0f;
constexpr float kHeightHigh = 90.0f;

void showRow(CCBPartsDiceItem* item, const MDicegameDice& row) {
  // Text that does not start with a number gives 0 from atoi.
  if (item) item->showBelongCount(row.diceType, std::atoi(row.diceEffectValue));
}
}  // namespace

CCBPartsRotationView::CCBPartsRotationView() = default;
CCBPartsRotationView::~CCBPartsRotationView() = default;

CCBPartsRotationView* CCBPartsRotationView::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRotationView>(parent, reader);
}

void CCBPartsRotationView::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  if (CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary())
    library->registerCCNodeLoader(CCBPartsDiceItem::kLayout, CCBPartsDiceItemBuilderLoader::loader());
}

bool CCBPartsRotationView::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsDiceItemLeft_")) return bindMember(m_left, node, kSource);
  if (isMemberName(name, "ccbPartsDiceItemCenter_")) return bindMember(m_center, node, kSource);
  if (isMemberName(name, "ccbPartsDiceItemRight_")) return bindMember(m_right, node, kSource);
  return false;
}

void CCBPartsRotationView::onEnter() {
  CCNode::onEnter();
  // The base for every later drag and lift, so the centre slot must be at its layout position
  // here.
  if (m_center) m_centerX = m_center->getPositionX();
}

void CCBPartsRotationView::onExit() {
  // Drops a snap or fall in progress, so it cannot report a selection after the carousel has left.
  unscheduleAllSelectors();
  CCNode::onExit();
}

// Reads the list without a range check; m_centerIndex must be valid whenever the list is not
// empty.
void CCBPartsRotationView::showDice() {
  const int count = static_cast<int>(m_list.size());
  if (count == 0) return;
  showRow(m_center.get(), m_list[m_centerIndex]);
  showRow(m_right.get(), m_list[rules::nextIndex(m_centerIndex, count)]);
  showRow(m_left.get(), m_list[rules::previousIndex(m_centerIndex, count)]);
}

void CCBPartsRotationView::selectIndex(int index) {
  m_centerIndex = index;
  showDice();
  if (m_delegate && !m_list.empty()) m_delegate->selectedDice(m_list[m_centerIndex], true);
}

void CCBPartsRotationView::setDiceList(std::vector<MDicegameDice> list) {
  m_list = std::move(list);
  if (m_list.empty()) {
    m_centerIndex = 0;
    for (CCNode* item : { static_cast<CCNode*>(m_left.get()), static_cast<CCNode*>(m_center.get()),
                          static_cast<CCNode*>(m_right.get()) })
      if (item) item->setVisible(false);
    return;
  }
  // Keeps the selection across a reload when it still fits: index 3 stays with five dice but
  // becomes 0 with two.
  if (m_centerIndex >= static_cast<int>(m_list.size())) m_centerIndex = 0;
  showDice();
  if (m_center) m_center->setVisible(true);
  // The neighbours stay hidden at rest until placeAt next decides their visibility from their x.
  if (m_left) m_left->setVisible(false);
  if (m_right) m_right->setVisible(false);
  if (m_delegate) m_delegate->selectedDice(m_list[m_centerIndex], false);
}

// Holds x at rest while the die is lifted, so a height of 40 puts it at (75, 115). The sides
// shrink to nothing; the snap after release restores their scale through checkScale.
void CCBPartsRotationView::prepareThrowDice(float height) {
  // The layout's rest x and y are both 75, so the rest x serves as the height's base.
  if (m_center) {
    m_center->setPosition(CCPoint(m_centerX, m_centerX + height));
    m_center->setScale(1);
  }
  if (m_left) m_left->setScale(0);
  if (m_right) m_right->setScale(0);
}

CCPoint CCBPartsRotationView::getCenterPosition() const { return m_center ? m_center->getPosition() : CCPoint(); }

// Visibility, scale and y all follow from x, so x must be set first, and any lift is overwritten.
void CCBPartsRotationView::checkScale(CCNode* item) {
  if (!item) return;
  const rules::SlotLook look = rules::slotLook(item->getPositionX());
  item->setVisible(look.visible);
  item->setScale(look.scale);
  item->setPositionY(look.y);
}

void CCBPartsRotationView::placeAt(float centre) {
  if (m_left) m_left->setPositionX(centre - rules::kSpacing);
  if (m_center) m_center->setPositionX(centre);
  if (m_right) m_right->setPositionX(centre + rules::kSpacing);
  checkScale(m_left.get());
  checkScale(m_center.get());
  checkScale(m_right.get());
}

void CCBPartsRotationView::updateChildPositionHorizontal(float dx, float base) {
  if (m_list.empty()) return;
  // Counted from the rest position rather than the last one, so repeated moves do not add up.
  placeAt(m_centerX + dx + base);
}

void CCBPartsRotationView::touchEnd(bool thrown) {
  if (m_list.empty() || !m_center) return;
  m_target = rules::snapTarget(m_center->getPositionX());
  if (thrown) m_center->setVisible(false);
  unschedule(schedule_selector(&CCBPartsRotationView::updateSnap));
  schedule(schedule_selector(&CCBPartsRotationView::updateSnap));
  // A target other than rest means a neighbour is coming in, and the fall back to rest height is
  // not needed.
  if (m_target != rules::kRestX) return;
  unschedule(schedule_selector(&CCBPartsRotationView::updateHeight));
  schedule(schedule_selector(&CCBPartsRotationView::updateHeight));
}

void CCBPartsRotationView::updateSnap(float /*dt*/) {
  if (!m_center || m_list.empty()) {
    unschedule(schedule_selector(&CCBPartsRotationView::updateSnap));
    return;
  }
  // The step is per frame and ignores the elapsed time.
  const float centre = rules::stepTowards(m_center->getPositionX(), m_target, rules::kSnapStep);
  if (!rules::nearTarget(centre, m_target)) {
    placeAt(centre);
    return;
  }
  // Lands exactly on the target before the selection changes.
  placeAt(m_target);
  const int count = static_cast<int>(m_list.size());
  // Contents change first and the slots return to rest in the same call, so the die that slid in
  // is now drawn by the centre slot.
  if (m_target != rules::kRestX) selectIndex(rules::indexAfterSnap(m_centerIndex, count, m_target));
  m_target = rules::kRestX;
  placeAt(rules::kRestX);
  unschedule(schedule_selector(&CCBPartsRotationView::updateSnap));
}

void CCBPartsRotationView::updateHeight(float /*dt*/) {
  if (!m_center) {
    unschedule(schedule_selector(&CCBPartsRotationView::updateHeight));
    return;
  }
  const float y = rules::stepTowards(m_center->getPositionY(), rules::kRestX, rules::kHeightStep);
  // Anything from 60 to 90 counts as landed and jumps to the rest height: a die at 95 keeps
  // falling, one at 88 settles.
  if (y < kHeightLow || y > kHeightHigh) {
    m_center->setPositionY(y);
    return;
  }
  m_center->setPositionY(rules::kRestX);
  m_center->setVisible(true);
  unschedule(schedule_selector(&CCBPartsRotationView::updateHeight));
}

void CCBPartsRotationView::clickArrow(bool right) {
  // Ignores clicks until the running sequence reports its end, so one animation gives one step.
  if (m_arrowState != kArrowIdle || !m_animationManager || m_list.empty()) return;
  m_arrowState = right ? kArrowRight : kArrowLeft;
  m_animationManager->runAnimationsForSequenceNamed(right ? "right" : "left");
}

void CCBPartsRotationView::completedAnimationSequenceNamed(const char* name) {
  const bool right = name && std::strcmp(name, "right") == 0;
  const bool left = name && std::strcmp(name, "left") == 0;
  if (!right && !left) {
    m_arrowState = kArrowIdle;
    return;
  }
  const int count = static_cast<int>(m_list.size());
  // The "right" sequence selects the die that showDice put in the left slot, and "left" the one in
  // the right slot.
  if (count > 0) selectIndex(right ? rules::previousIndex(m_centerIndex, count) : rules::nextIndex(m_centerIndex, count));
  m_arrowState = kArrowIdle;
  // Returns the slots to their starting layout after their contents have been changed.
  if (m_animationManager) m_animationManager->runAnimationsForSequenceNamed("Default Timeline");
}
