// @file The banner of an event's archive view with its period.
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryBannerCell.h"

#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills a banner node and a period label that the CCB layout supplies. The layout's named nodes
// arrive through onAssignCCBMemberVariable and are kept in m_banner and m_label. Both setters do
// nothing while their node is unbound, so they take effect only on a cell whose layout has been
// loaded, as createFromCCB does.
const char* const kSource = "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryBannerCell";

}  // namespace

CCBPartsAllEventStoryBannerCell::~CCBPartsAllEventStoryBannerCell() = default;

CCBPartsAllEventStoryBannerCell* CCBPartsAllEventStoryBannerCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsAllEventStoryBannerCell>(parent, reader);
}

CCBPartsAllEventStoryBannerCell* CCBPartsAllEventStoryBannerCell::createFromCCB() {
  return dynamic_cast<CCBPartsAllEventStoryBannerCell*>(Util::loadCustomParts(
      "CCBPartsAllEventStoryBannerCell", CCBPartsAllEventStoryBannerCellBuilderLoader::loader()));
}

bool CCBPartsAllEventStoryBannerCell::init() { return CCNode::init(); }

bool CCBPartsAllEventStoryBannerCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeBanner_")) return bindMember(m_banner, node, kSource);
  if (isMemberName(name, "ccbLabelPeriod_")) return bindMember(m_label, node, kSource);
  return false;
}

void CCBPartsAllEventStoryBannerCell::setBannerSprite(const char* path) {
  if (!m_banner || !path || !*path) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(path, true);
  // The texture is fetched before the old children are removed, so an empty path or a failed load
  // leaves the previous banner in place.
  if (!texture) return;
  m_banner->removeAllChildren();
  m_banner->addChild(CCSprite::createWithTexture(texture));
}

void CCBPartsAllEventStoryBannerCell::setLabel(const char* text) {
  // A null text clears the label, so setString is not handed a null pointer.
  if (m_label) m_label->setString(text ? text : "");
}
