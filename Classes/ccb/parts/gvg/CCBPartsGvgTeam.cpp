// @file One side of the guild-battle versus panel.
#include "Classes/ccb/parts/gvg/CCBPartsGvgTeam.h"

#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/Util.h"
#include "engine/base/CCArray.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Fills a team panel with a name and a row of card thumbnails. The label and card node must be
// bound by the layout reader first, since the setters keep no copy of what they are given while
// those are absent. The card node's children are the sole record of the thumbnails, and getThumbs
// reads them back from there.
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsGvgTeam";
}

CCBPartsGvgTeam* CCBPartsGvgTeam::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgTeam>(parent, reader);
}

void CCBPartsGvgTeam::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

bool CCBPartsGvgTeam::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTeamName_")) return bindMember(m_teamName, node, kSource);
  if (isMemberName(name, "ccbCardNode_")) return bindMember(m_cardNode, node, kSource);
  return false;
}

void CCBPartsGvgTeam::setTeamName(const std::string& name) {
  if (m_teamName) m_teamName->setString(name.c_str());
}

void CCBPartsGvgTeam::setCardList(const std::vector<Work::GvgBattleCard>& cards) {
  if (!m_cardNode) return;
  // Cleared first, since the new row starts again at x 0 and would otherwise lie over the old one.
  m_cardNode->removeAllChildrenWithCleanup(true);
  float x = 0.0f;
  for (const Work::GvgBattleCard& card : cards) {
    auto* thumb = dynamic_cast<CCBPartsThumb*>(Util::loadCustomParts("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader()));
    // A thumbnail that cannot be loaded takes no space, so the following cards close up and their
    // place in getThumbs no longer equals their place in the card list.
    if (!thumb) continue;
    thumb->setCardId(static_cast<unsigned int>(card.ci), card.lb, 0, 0);
    // The panel only shows the cards: a long press opens nothing.
    thumb->openDetail = false;
    thumb->setPosition(CCPoint(x, 0.0f));
    m_cardNode->addChild(thumb);
    // With thumbnails 100 wide the positions are 0, 104 and 208.
    x += thumb->getContentSize().width + kCardGap;
  }
}

// The pointers are not retained here; the next setCardList removes these thumbnails from the
// panel.
std::vector<CCBPartsThumb*> CCBPartsGvgTeam::getThumbs() const {
  std::vector<CCBPartsThumb*> thumbs;
  CCArray* children = m_cardNode ? m_cardNode->getChildren() : nullptr;
  for (unsigned i = 0; children && i < children->count(); ++i) {
    if (auto* thumb = dynamic_cast<CCBPartsThumb*>(children->objectAtIndex(i))) thumbs.push_back(thumb);
  }
  return thumbs;
}
