// @file The chest layout of a treasure chance.
#include "Classes/ccb/parts/wish/CCBPartsWishTreasurePosition.h"

#include <string>

#include "Classes/ccb/parts/wish/CCBPartsWishTreasurePositionDelegate.h"
#include "Classes/core/Util.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Fills the places of a layout with chests and carries events between them and the delegate.
// place() hangs a tagged chest on each bound place, and the other methods find it again through
// treasureAt. A press stores its index and goes to the delegate; openTreasure then acts on that
// stored index, and the end of the opening timeline is reported as openedTreasure. The chests must
// therefore be placed before anything else is asked of them.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishTreasurePosition";
}  // namespace

CCBPartsWishTreasurePosition* CCBPartsWishTreasurePosition::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishTreasurePosition>(parent, reader);
}

// With 4 chests the file is "CCBPartsWishTreasurePosition4". The cast also gives null when the
// loaded root is of another class.
CCBPartsWishTreasurePosition* CCBPartsWishTreasurePosition::createFromCCB(int chests) {
  const std::string file = std::string(kLayout) + std::to_string(chests);
  return dynamic_cast<CCBPartsWishTreasurePosition*>(
      Util::loadCustomParts(kLayout, file.c_str(), CCBPartsWishTreasurePositionBuilderLoader::loader()));
}

// The chests were given this object as their delegate, so the pointer is cleared in case one of
// them outlives the layout.
CCBPartsWishTreasurePosition::~CCBPartsWishTreasurePosition() {
  for (int index = 0; index < kPlaces; ++index) {
    if (CCBPartsWishTreasure* chest = treasureAt(index)) chest->setDelegate(nullptr);
  }
}

void CCBPartsWishTreasurePosition::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

bool CCBPartsWishTreasurePosition::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodePositions_")) return bindMember(m_positions, node, kSource);
  for (int index = 0; index < kPlaces; ++index) {
    // Member names count from 1 and the array from 0: "ccbNodePos1_" fills m_places[0].
    const std::string member = "ccbNodePos" + std::to_string(index + 1) + "_";
    if (isMemberName(name, member.c_str())) return bindMember(m_places[index], node, kSource);
  }
  return false;
}

CCNode* CCBPartsWishTreasurePosition::placeAt(int index) const {
  return index >= 0 && index < kPlaces ? m_places[index].get() : nullptr;
}

CCBPartsWishTreasure* CCBPartsWishTreasurePosition::treasureAt(int index) const {
  CCNode* spot = placeAt(index);
  return spot ? dynamic_cast<CCBPartsWishTreasure*>(spot->getChildByTag(CCBPartsWishTreasure::kPlaceTag)) : nullptr;
}

void CCBPartsWishTreasurePosition::setTreasures(int /*count*/) { place(nullptr); }

void CCBPartsWishTreasurePosition::resumeTreasures(int /*count*/, const std::vector<OUserWishTreasureOpen>& openings) {
  place(&openings);
}

void CCBPartsWishTreasurePosition::place(const std::vector<OUserWishTreasureOpen>* openings) {
  for (int index = 0; index < kPlaces; ++index) {
    CCNode* spot = placeAt(index);
    // A layout with fewer places leaves the rest null, and those indexes get no chest.
    if (!spot) continue;
    auto* chest = dynamic_cast<CCBPartsWishTreasure*>(
        Util::loadCustomParts(CCBPartsWishTreasure::kLayout, CCBPartsWishTreasureBuilderLoader::loader()));
    if (!chest) continue;
    chest->setDelegate(this);
    chest->setIndex(index);
    // treasureAt searches by this tag; without it the chest would be visible but could not be
    // opened, enabled or removed.
    chest->setTag(CCBPartsWishTreasure::kPlaceTag);
    const OUserWishTreasureOpen* stored = nullptr;
    if (openings) {
      for (const OUserWishTreasureOpen& opening : *openings) {
        // The stored index counts from 0, like the places. The search runs on after a match, so
        // the last of several openings for one chest wins.
        if (opening.treasure_idx == index) stored = &opening;
      }
    }
    if (stored) {
      chest->setReward(*stored);
      chest->playAnimation(CCBPartsWishTreasure::kLoop);
    } else {
      chest->playAnimation(CCBPartsWishTreasure::kIn);
    }
    spot->addChild(chest);
  }
}

void CCBPartsWishTreasurePosition::openTreasure(const Work::Reward& reward) {
  // Before the first press the index is -1, which treasureAt turns into null, so nothing opens.
  CCBPartsWishTreasure* chest = treasureAt(m_pressedIndex);
  if (!chest) return;
  chest->setReward(reward);
  chest->playAnimation(CCBPartsWishTreasure::kOpen);
}

void CCBPartsWishTreasurePosition::setTreasuresEnabled(bool enabled) {
  for (int index = 0; index < kPlaces; ++index) {
    CCBPartsWishTreasure* chest = treasureAt(index);
    if (chest && !chest->isOpened()) chest->setBtnEnabled(enabled);
  }
}

void CCBPartsWishTreasurePosition::removeTreasures() {
  for (int index = 0; index < kPlaces; ++index) {
    // This only starts the closing timeline; the chests stay children of their places.
    if (CCBPartsWishTreasure* chest = treasureAt(index)) chest->playAnimation(CCBPartsWishTreasure::kOut);
  }
}

std::vector<Work::Reward> CCBPartsWishTreasurePosition::getOpenedRewardList() const {
  std::vector<Work::Reward> rewards;
  for (int index = 0; index < kPlaces; ++index) {
    CCBPartsWishTreasure* chest = treasureAt(index);
    if (chest && chest->isOpened()) rewards.push_back(chest->getReward());
  }
  return rewards;
}

void CCBPartsWishTreasurePosition::wishTreasureAnimationEnded(CCBPartsWishTreasure::eWishTreasurerAnimType kind) {
  // Only the end of an opening is passed on; the ends of the other timelines are dropped here.
  if (kind == CCBPartsWishTreasure::kOpen && m_delegate) m_delegate->openedTreasure();
}

void CCBPartsWishTreasurePosition::pressedTreasure(int index) {
  // Stored before the delegate is told, so that a delegate calling openTreasure straight away
  // reaches the right chest.
  m_pressedIndex = index;
  if (m_delegate) m_delegate->pressedAnyTreasure(index);
}
