// @file The raid party's ten front slots.
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidDeckFrontGroup.h"

#include <cstdio>
#include <string>

#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidDeckFrontGroupDelegate.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows a party's front cards in ten thumbnails and passes a tap on to the delegate. The cards
// come from the saved party or from the caller, and the base class keeps them as records. onEnter
// draws those records again, which fills thumbnails bound after the cards were set.
constexpr const char* kSource = "CCBPartsRaidDeckFrontGroup.cpp";

const std::vector<std::string>& memberNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> made;
    for (int slot = 1; slot <= CCBPartsRaidDeckFrontGroup::kSlots; ++slot) {
      char member[32];
      // The number is padded to two digits to match the layout: slot 1 gives ccbThumbnailDeck01_,
      // slot 10 gives ccbThumbnailDeck10_.
      std::snprintf(member, sizeof member, "ccbThumbnailDeck%02d_", slot);
      made.emplace_back(member);
    }
    return made;
  }();
  return names;
}

}  // namespace

CCBPartsRaidDeckFrontGroup* CCBPartsRaidDeckFrontGroup::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsRaidDeckFrontGroup>(parent, reader);
}

bool CCBPartsRaidDeckFrontGroup::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  return target == this && name && bindThumb(name, node, kSource, memberNames());
}

void CCBPartsRaidDeckFrontGroup::onEnter() {
  CCNode::onEnter();
  draw();
}

void CCBPartsRaidDeckFrontGroup::setDeckData(int attribute) {
  Work::RaidWork work;
  showCards(work.getRaidDeckData(attribute).front);
}

void CCBPartsRaidDeckFrontGroup::singleTapFromThumb(CCObject* /*sender*/) {
  if (m_delegate) m_delegate->onSingleTapFromFrontGroup();
}
