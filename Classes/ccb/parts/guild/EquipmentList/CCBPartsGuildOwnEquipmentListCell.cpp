// @file One facility of the player's own guild in the facility list.
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildOwnEquipmentListCell.h"

#include "Classes/ccb/parts/guild/EquipmentList/GuildArticleLabels.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
constexpr const char* kSource = "CCBPartsGuildOwnEquipmentListCell.cpp";
}

CCBPartsGuildOwnEquipmentListCell* CCBPartsGuildOwnEquipmentListCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGuildOwnEquipmentListCell>(parent, reader);
}

CCBPartsGuildOwnEquipmentListCell* CCBPartsGuildOwnEquipmentListCell::createFromCCB() {
  return dynamic_cast<CCBPartsGuildOwnEquipmentListCell*>(
      Util::loadCustomParts(kLayout, CCBPartsGuildOwnEquipmentListCellBuilderLoader::loader()));
}

void CCBPartsGuildOwnEquipmentListCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

bool CCBPartsGuildOwnEquipmentListCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbThumb_")) return bindMember(m_thumb, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbLabelExplanation_")) return bindMember(m_labelExplanation, node, kSource);
  if (isMemberName(name, "ccbLabelLevel_")) return bindMember(m_labelLevel, node, kSource);
  return false;
}

void CCBPartsGuildOwnEquipmentListCell::setDataOwnEquipment(const MShopArticle& article) {
  if (m_thumb) m_thumb->setDelegate(this);
  GuildArticleLabels::fill(article, m_thumb.get(), m_labelName.get(), m_labelExplanation.get(), m_labelLevel.get());
}
