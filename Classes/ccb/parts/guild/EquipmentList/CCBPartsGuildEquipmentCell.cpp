// @file One facility on another guild's page.
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildEquipmentCell.h"

#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Loads a facility cell from its layout and fills it with one article, leaving the common members
// to the base class.
constexpr const char* kSource = "CCBPartsGuildEquipmentCell.cpp";
}

CCBPartsGuildEquipmentCell* CCBPartsGuildEquipmentCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGuildEquipmentCell>(parent, reader);
}

CCBPartsGuildEquipmentCell* CCBPartsGuildEquipmentCell::createFromCCB(const MShopArticle& article, int index) {
  // The cast gives null both when loading fails and when the layout's root is of another class.
  auto* cell = dynamic_cast<CCBPartsGuildEquipmentCell*>(
      Util::loadCustomParts(kLayout, CCBPartsGuildEquipmentCellBuilderLoader::loader()));
  if (!cell) return nullptr;
  cell->setTag(index);
  // The labels are bound during loading, so the article can be filled in only after it.
  cell->setUserData(article);
  return cell;
}

bool CCBPartsGuildEquipmentCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target == this && isMemberName(name, "ccbNode_")) return bindMember(m_node, node, kSource);
  // Names other than "ccbNode_" must reach the base, or the picture and labels stay unbound.
  return CCBPartsGuildArticleCell::onAssignCCBMemberVariable(target, name, node);
}
