// @file The raid party's ten front slots.
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidDeckFrontGroup.h"

#include <cstdio>

#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidDeckFrontGroupDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;

namespace {
constexpr const char* kSource = "CCBPartsRaidDeckFrontGroup.cpp";
}  // namespace

CCBPartsRaidDeckFrontGroup* CCBPartsRaidDeckFrontGroup::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsRaidDeckFrontGroup>(parent, reader);
}

CCBPartsRaidDeckFrontGroup::~CCBPartsRaidDeckFrontGroup() {
  for (auto& thumb : m_thumbs) {
    if (thumb) thumb->setDelegate(nullptr);
  }
}

void CCBPartsRaidDeckFrontGroup::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

bool CCBPartsRaidDeckFrontGroup::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this || !name) return false;
  for (int slot = 1; slot <= kSlots; ++slot) {
    char member[32];
    std::snprintf(member, sizeof member, "ccbThumbnailDeck%02d_", slot);
    if (isMemberName(name, member)) return bindMember(m_thumbs[static_cast<size_t>(slot - 1)], node, kSource);
  }
  return false;
}

void CCBPartsRaidDeckFrontGroup::onEnter() {
  CCNode::onEnter();
  draw();
}

CCBPartsThumb* CCBPartsRaidDeckFrontGroup::getThumb(int slot) const {
  return slot >= 1 && slot <= kSlots ? m_thumbs[static_cast<size_t>(slot - 1)].get() : nullptr;
}

void CCBPartsRaidDeckFrontGroup::setDeckData(int attribute) {
  Work::RaidWork work;
  showCards(work.getRaidDeckData(attribute).front);
}

void CCBPartsRaidDeckFrontGroup::showCards(const std::vector<IUserCard>& front) {
  m_infos = RaidDeckThumbs::infosOf(front, kSlots);
  draw();
}

void CCBPartsRaidDeckFrontGroup::draw() {
  for (int slot = 1; slot <= kSlots; ++slot) {
    RaidDeckThumbs::draw(getThumb(slot), m_infos[static_cast<size_t>(slot - 1)], this);
  }
  changeStatusType(m_statusType);
}

void CCBPartsRaidDeckFrontGroup::changeStatusType(int type) {
  m_statusType = type;
  for (auto& thumb : m_thumbs) {
    if (thumb) thumb->setStatusType(type);
  }
}

void CCBPartsRaidDeckFrontGroup::singleTapFromThumb(CCObject* /*sender*/) {
  if (m_delegate) m_delegate->onSingleTapFromFrontGroup();
}
