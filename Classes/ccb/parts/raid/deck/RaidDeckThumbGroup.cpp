// @file What both raid party groups are.
#include "Classes/ccb/parts/raid/deck/RaidDeckThumbGroup.h"

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;

// Keeps a fixed number of thumbnails with one record for each, and redraws them together. Both
// vectors have the same size, and infosOf returns exactly that many records, which lets draw use
// one index for both. Thumbnails are bound by name and are null until then, so records may be
// stored first and shown by a later draw.
RaidDeckThumbGroup::RaidDeckThumbGroup(size_t count) : m_thumbs(count), m_infos(count) {}

RaidDeckThumbGroup::~RaidDeckThumbGroup() {
  // draw gave each thumbnail a pointer to this group; one that is retained elsewhere would outlive
  // the group and call into it.
  for (auto& thumb : m_thumbs) {
    if (thumb) thumb->setDelegate(nullptr);
  }
}

void RaidDeckThumbGroup::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

bool RaidDeckThumbGroup::bindThumb(const char* name, CCNode* node, const char* source,
                                   const std::vector<std::string>& names) {
  for (size_t i = 0; i < names.size() && i < m_thumbs.size(); ++i) {
    if (isMemberName(name, names[i].c_str())) return bindMember(m_thumbs[i], node, source);
  }
  return false;
}

CCBPartsThumb* RaidDeckThumbGroup::getThumb(int index) const {
  // Callers count from 1, the vector from 0: index 1 is m_thumbs[0], and index 0 gives null.
  return index >= 1 && index <= static_cast<int>(m_thumbs.size()) ? m_thumbs[static_cast<size_t>(index - 1)].get()
                                                                   : nullptr;
}

void RaidDeckThumbGroup::showInfos(const std::vector<IUserCard>& cards) {
  m_infos = RaidDeckThumbs::infosOf(cards, m_thumbs.size());
  draw();
}

void RaidDeckThumbGroup::draw() {
  for (size_t i = 0; i < m_thumbs.size(); ++i) RaidDeckThumbs::draw(m_thumbs[i].get(), m_infos[i], this);
  // Comes after the loop so that newly drawn cards also get the group's current status.
  changeStatusType(m_statusType);
}

void RaidDeckThumbGroup::changeStatusType(int type) {
  m_statusType = type;
  for (auto& thumb : m_thumbs) {
    if (thumb) thumb->setStatusType(type);
  }
}
