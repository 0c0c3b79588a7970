// @file The base of the facility cells.
#include "Classes/ccb/parts/guild/EquipmentList/CCBPartsGuildArticleCell.h"

#include "Classes/ccb/parts/guild/EquipmentList/GuildArticleLabels.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Gives the facility cells their shared picture and labels and fills them from an article. Loading
// registers the picture's loader, the reader then binds the members, and a subclass calls
// fillArticle once that is done.
constexpr const char* kSource = "CCBPartsGuildArticleCell.cpp";
}

CCBPartsGuildArticleCell::~CCBPartsGuildArticleCell() = default;

void CCBPartsGuildArticleCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The layout names CCBPartsThumb as a custom class, so its loader must be known before the
  // reader meets that node.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

bool CCBPartsGuildArticleCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbThumb_")) return bindMember(m_thumb, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbLabelExplanation_")) return bindMember(m_labelExplanation, node, kSource);
  if (isMemberName(name, "ccbLabelLevel_")) return bindMember(m_labelLevel, node, kSource);
  // A subclass with more members tests its own names and passes the rest to this method.
  return false;
}

void CCBPartsGuildArticleCell::fillArticle(const MShopArticle& article) {
  // The cell takes the picture's taps itself, and its handlers for them are empty.
  if (m_thumb) m_thumb->setDelegate(this);
  GuildArticleLabels::fill(article, m_thumb.get(), m_labelName.get(), m_labelExplanation.get(), m_labelLevel.get());
}
