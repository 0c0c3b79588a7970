// @file One facility on another guild's page.
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildEquipmentCell.h"

#include "Classes/ccb/parts/guild/EquipmentList/GuildArticleLabels.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
constexpr const char* kSource = "CCBPartsGuildEquipmentCell.cpp";
}

CCBPartsGuildEquipmentCell* CCBPartsGuildEquipmentCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGuildEquipmentCell>(parent, reader);
}

CCBPartsGuildEquipmentCell* CCBPartsGuildEquipmentCell::createFromCCB(const MShopArticle& article, int index) {
  auto* cell = dynamic_cast<CCBPartsGuildEquipmentCell*>(
      Util::loadCustomParts(kLayout, CCBPartsGuildEquipmentCellBuilderLoader::loader()));
  if (!cell) return nullptr;
  cell->setTag(index);
  cell->setUserData(article);
  return cell;
}

void CCBPartsGuildEquipmentCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

bool CCBPartsGuildEquipmentCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNode_")) return bindMember(m_node, node, kSource);
  if (isMemberName(name, "ccbThumb_")) return bindMember(m_thumb, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbLabelExplanation_")) return bindMember(m_labelExplanation, node, kSource);
  if (isMemberName(name, "ccbLabelLevel_")) return bindMember(m_labelLevel, node, kSource);
  return false;
}

void CCBPartsGuildEquipmentCell::setUserData(const MShopArticle& article) {
  if (m_thumb) m_thumb->setDelegate(this);
  GuildArticleLabels::fill(article, m_thumb.get(), m_labelName.get(), m_labelExplanation.get(), m_labelLevel.get());
}
