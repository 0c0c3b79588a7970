// @file The check panel of the daily ranking prediction.
#include "Classes/ccb/parts/election/CCBPartsElectionDailyPrefigureCheckContainer.h"

#include "Classes/ccb/parts/election/ElectionCharaIcon.h"
#include "Classes/core/Util.h"

namespace {

// Fills a fixed set of layout slots from a list of predictions. The nodes are bound by name while
// the layout loads, after which setData() writes the title, the places and the icons. The title,
// slots and place labels are kept by m_slots, while the icon holders are kept here under the same
// slot index.
const char* const kSource = "Classes/ccb/parts/election/CCBPartsElectionDailyPrefigureCheckContainer";
constexpr int kSlots = ElectionPrefigureRules::kShownRows;

}  // namespace

CCBPartsElectionDailyPrefigureCheckContainer::~CCBPartsElectionDailyPrefigureCheckContainer() = default;

CCBPartsElectionDailyPrefigureCheckContainer* CCBPartsElectionDailyPrefigureCheckContainer::create(CCNode* parent,
                                                                                                  CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsElectionDailyPrefigureCheckContainer>(parent, reader);
}

CCBPartsElectionDailyPrefigureCheckContainer* CCBPartsElectionDailyPrefigureCheckContainer::createFromCCB() {
  return dynamic_cast<CCBPartsElectionDailyPrefigureCheckContainer*>(
      Util::loadCustomParts("CCBPartsElectionDailyPrefigureCheckContainer",
                            CCBPartsElectionDailyPrefigureCheckContainerBuilderLoader::loader()));
}

bool CCBPartsElectionDailyPrefigureCheckContainer::init() { return CCNode::init(); }
void CCBPartsElectionDailyPrefigureCheckContainer::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

bool CCBPartsElectionDailyPrefigureCheckContainer::onAssignCCBMemberVariable(CCObject* target, const char* name,
                                                                             CCNode* node) {
  if (target != this) return false;
  // The holders are tried only when m_slots does not take the name; false reports that neither
  // did.
  return m_slots.bind(name, node, kSource) ||
         ElectionPrefigureSlots::bindHolder(m_iconHolders, name, "ccbNodeIcon", node, kSource);
}

void CCBPartsElectionDailyPrefigureCheckContainer::setData(int mode,
                                                           const std::vector<Work::DailyRankingPrefigure>* predictions) {
  // A null list counts as no rows, so the title is still set and no slot is filled.
  const size_t rows = predictions ? predictions->size() : 0;
  m_slots.show(ElectionPrefigureRules::checkTitle(mode), rows);
  // Bounded by the slots and by the rows: two predictions fill slots 0 and 1, and rows beyond the
  // last slot are ignored.
  for (int slot = 0; slot < kSlots && static_cast<size_t>(slot) < rows; ++slot) {
    const Work::DailyRankingPrefigure& row = (*predictions)[slot];
    // The place comes from the record, while the order of the list alone decides which slot it
    // goes to.
    m_slots.showRank(slot, row.prefigureRanking);
    ElectionCharaIcon::placeIn(m_iconHolders[slot].get(), row.characterId);
  }
}
