// @file The materials going into a creation.
#include "Classes/ccb/parts/wish/CCBPartsWishItemConversion.h"

#include <algorithm>
#include <string>

#include "Classes/ccb/parts/wish/CCBPartsWishItemConversionItem.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills a picture with material icons and plays a sound shortly afterwards. The layout binds the
// numbered icon parts to an array, and WishChallengeArrangements turns the number of materials
// into a timeline and a list of places in that array. setData hides all icons, then shows and
// fills those at the listed places, so it can be called again with a different set.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishItemConversion";

}  // namespace

CCBPartsWishItemConversion* CCBPartsWishItemConversion::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishItemConversion>(parent, reader);
}

CCBPartsWishItemConversion* CCBPartsWishItemConversion::createFromCCB() {
  // The cast gives null when the loaded root is not of this class, so callers have to check the
  // result.
  return dynamic_cast<CCBPartsWishItemConversion*>(
      Util::loadCustomParts(kLayout, CCBPartsWishItemConversionBuilderLoader::loader()));
}

CCBPartsWishItemConversion::~CCBPartsWishItemConversion() = default;

void CCBPartsWishItemConversion::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader(CCBPartsWishItemConversionItem::kLayout,
                                                          CCBPartsWishItemConversionItemBuilderLoader::loader());
}

bool CCBPartsWishItemConversion::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeIcon_")) return bindMember(m_iconNode, node, kSource);
  for (int k = 0; k < kItems; ++k) {
    // Member names count from 1 and the array from 0: "ccbItem1_" goes to index 0 and "ccbItem18_"
    // to index 17.
    const std::string member = "ccbItem" + std::to_string(k + 1) + "_";
    if (isMemberName(name, member.c_str())) return bindMember(m_items[static_cast<size_t>(k)], node, kSource);
  }
  return false;
}

void CCBPartsWishItemConversion::onEnter() {
  CCNode::onEnter();
  if (m_tallShiftDone || !m_iconNode || !ScreenConst::isTallScreen()) return;
  // The shift is added to the current position, so a second entry without this flag would raise
  // the icon node by 64 points instead of 32. The flag is set only when the shift is really made.
  m_tallShiftDone = true;
  m_iconNode->setPositionY(m_iconNode->getPositionY() + ScreenConst::kTallScreenShift);
}

CCBPartsWishItemConversionItem* CCBPartsWishItemConversion::getItem(int place) const {
  if (place < 0 || place >= kItems) return nullptr;
  return m_items[static_cast<size_t>(place)].get();
}

void CCBPartsWishItemConversion::setData(const std::vector<Data::TWishChallengeSelectItem>* items) {
  // Icons from an earlier, larger set would otherwise stay visible at places the new arrangement
  // does not use.
  for (const auto& item : m_items) {
    if (item && item->getAll()) item->getAll()->setVisible(false);
  }
  // A null list is handled as zero materials, and the timeline for a count of 0 is still run.
  const int count = items ? static_cast<int>(items->size()) : 0;
  WishPartsSupport::runTimeline(m_animationManager, WishChallengeArrangements::conversionTimeline(count));
  const std::vector<int> places = WishChallengeArrangements::conversionPlaces(count);
  for (size_t j = 0; j < places.size(); ++j) {
    // Material j belongs at places[j], so the list of places must never be longer than the list of
    // materials. A place without a bound icon is skipped, and its material is not drawn.
    CCBPartsWishItemConversionItem* item = getItem(places[j]);
    if (!item) continue;
    if (item->getAll()) item->getAll()->setVisible(true);
    item->setData((*items)[j].itemId, (*items)[j].count);
  }
  scheduleOnce(schedule_selector(&CCBPartsWishItemConversion::playFlushSe), kFlushSeDelaySeconds);
}

void CCBPartsWishItemConversion::playFlushSe(float /*delta*/) { WishPartsSupport::playSe(kFlushSe); }
