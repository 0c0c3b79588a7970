// @file The raid party's back line.
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidDeckBackGroup.h"

#include <algorithm>
#include <string>

#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidDeckBackGroupDelegate.h"
#include "Classes/ccb/parts/raid/deck/RaidDeckRules.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
constexpr const char* kSource = "CCBPartsRaidDeckBackGroup.cpp";
}  // namespace

CCBPartsRaidDeckBackGroup* CCBPartsRaidDeckBackGroup::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsRaidDeckBackGroup>(parent, reader);
}

CCBPartsRaidDeckBackGroup::~CCBPartsRaidDeckBackGroup() {
  for (auto& thumb : m_thumbs) {
    if (thumb) thumb->setDelegate(nullptr);
  }
}

void CCBPartsRaidDeckBackGroup::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

bool CCBPartsRaidDeckBackGroup::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this || !name) return false;
  if (isMemberName(name, "ccbLabelRestMemberCount_")) return bindMember(m_restLabel, node, kSource);
  for (int index = 1; index <= kShown; ++index) {
    const std::string member = "ccbPartsThumb" + std::to_string(index) + "_";
    if (isMemberName(name, member.c_str())) return bindMember(m_thumbs[static_cast<size_t>(index - 1)], node, kSource);
  }
  return false;
}

void CCBPartsRaidDeckBackGroup::onEnter() {
  CCNode::onEnter();
  draw();
  setRestMemberCount();
}

CCBPartsThumb* CCBPartsRaidDeckBackGroup::getThumb(int index) const {
  return index >= 1 && index <= kShown ? m_thumbs[static_cast<size_t>(index - 1)].get() : nullptr;
}

void CCBPartsRaidDeckBackGroup::setDeckData(int attribute) {
  Work::RaidWork work;
  showCards(work.getRaidDeckData(attribute).back);
}

void CCBPartsRaidDeckBackGroup::showCards(const std::vector<IUserCard>& back) {
  m_infos = RaidDeckThumbs::infosOf(back, kShown);
  m_restCount = std::max(0, static_cast<int>(back.size()) - kShown);
  draw();
  setRestMemberCount();
}

void CCBPartsRaidDeckBackGroup::draw() {
  for (int index = 1; index <= kShown; ++index) {
    RaidDeckThumbs::draw(getThumb(index), m_infos[static_cast<size_t>(index - 1)], this);
  }
  changeStatusType(m_statusType);
}

void CCBPartsRaidDeckBackGroup::setRestMemberCount() {
  if (!m_restLabel) return;
  m_restLabel->setVisible(m_restCount >= 1);
  if (m_restCount >= 1) m_restLabel->setString(RaidDeckRules::restMemberText(m_restCount).c_str());
}

void CCBPartsRaidDeckBackGroup::changeStatusType(int type) {
  m_statusType = type;
  for (auto& thumb : m_thumbs) {
    if (thumb) thumb->setStatusType(type);
  }
}

void CCBPartsRaidDeckBackGroup::singleTapFromThumb(CCObject* /*sender*/) {
  if (m_delegate) m_delegate->onSingleTapFromBackGroup();
}
