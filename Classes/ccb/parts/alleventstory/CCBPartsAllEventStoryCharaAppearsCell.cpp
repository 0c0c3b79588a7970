// @file The characters that appear in an event, as thumbnails.
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryCharaAppearsCell.h"

#include <string>

#include "Classes/ccb/parts/thumbnail/CCBPartsCharaThumb.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using Zorvik::CCB::Parts::bindMember;

namespace {

// Shows up to five characters in thumbnail slots that the layout provides. The slots are bound by
// numbered names while the layout loads; setData then fills them in order from the id list and
// hides those left over. Slots the layout did not bind are skipped.
const char* const kSource = "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryCharaAppearsCell";

}  // namespace

CCBPartsAllEventStoryCharaAppearsCell::~CCBPartsAllEventStoryCharaAppearsCell() = default;

CCBPartsAllEventStoryCharaAppearsCell* CCBPartsAllEventStoryCharaAppearsCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsAllEventStoryCharaAppearsCell>(parent, reader);
}

CCBPartsAllEventStoryCharaAppearsCell* CCBPartsAllEventStoryCharaAppearsCell::createFromCCB() {
  return dynamic_cast<CCBPartsAllEventStoryCharaAppearsCell*>(Util::loadCustomParts(
      "CCBPartsAllEventStoryCharaAppearsCell", CCBPartsAllEventStoryCharaAppearsCellBuilderLoader::loader()));
}

bool CCBPartsAllEventStoryCharaAppearsCell::init() { return CCNode::init(); }

void CCBPartsAllEventStoryCharaAppearsCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsCharaThumb", CCBPartsCharaThumbBuilderLoader::loader());
}

bool CCBPartsAllEventStoryCharaAppearsCell::onAssignCCBMemberVariable(CCObject* target, const char* name,
                                                                     CCNode* node) {
  // The null check is needed here because the loop builds a std::string from name, which is
  // undefined for a null pointer.
  if (target != this || !name) return false;
  for (int i = 0; i < kThumbCount; ++i) {
    // Layout names count from 1 and the array from 0: "ccbPartsThumb1_" binds m_thumbs[0] and
    // "ccbPartsThumb5_" binds m_thumbs[4].
    if (std::string(name) == "ccbPartsThumb" + std::to_string(i + 1) + "_") return bindMember(m_thumbs[i], node, kSource);
  }
  return false;
}

void CCBPartsAllEventStoryCharaAppearsCell::setData(const std::vector<int>& characterIds) {
  m_characterIds = characterIds;
  for (int i = 0; i < kThumbCount; ++i) {
    if (!m_thumbs[i]) continue;
    // With three ids, slots 0 to 2 are shown and slots 3 and 4 hidden; with seven, all five are
    // shown and the last two ids get no thumbnail.
    const bool shown = static_cast<size_t>(i) < characterIds.size();
    m_thumbs[i]->setVisible(shown);
    if (shown) m_thumbs[i]->setCharacterId(static_cast<unsigned>(characterIds[static_cast<size_t>(i)]));
  }
}
