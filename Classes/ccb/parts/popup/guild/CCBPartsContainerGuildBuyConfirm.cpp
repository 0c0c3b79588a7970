// @file The guild shop purchase confirmation.
#include "Classes/ccb/parts/popup/guild/CCBPartsContainerGuildBuyConfirm.h"

#include <string>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Presents a guild shop purchase for confirmation: item name, price, the guild's holding and a
// picture. The layout reader binds the nodes by name first, then setData fills them. Each label is
// optional and handled separately, and the picture comes last because a missing node or image ends
// the method.
const char* const kSource = "Classes/ccb/parts/popup/guild/CCBPartsContainerGuildBuyConfirm";
}  // namespace

CCBPartsContainerGuildBuyConfirm::~CCBPartsContainerGuildBuyConfirm() = default;

CCBPartsContainerGuildBuyConfirm* CCBPartsContainerGuildBuyConfirm::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsContainerGuildBuyConfirm>(parent, reader);
}

bool CCBPartsContainerGuildBuyConfirm::init() { return CCNode::init(); }
void CCBPartsContainerGuildBuyConfirm::onLoadCCB(CCNode*, CCBReader*) {}
SEL_MenuHandler CCBPartsContainerGuildBuyConfirm::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsContainerGuildBuyConfirm::onResolveCCBCCControlSelector(CCObject*, const char*) {
  return nullptr;
}

bool CCBPartsContainerGuildBuyConfirm::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Only names addressed to this node are bound; returning false tells the caller that the member
  // was not taken here.
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeImage_")) return bindMember(m_nodeImage, node, kSource);
  if (isMemberName(name, "ccbLabelConfirm_")) return bindMember(m_labelConfirm, node, kSource);
  if (isMemberName(name, "ccbLabelPrice_")) return bindMember(m_labelPrice, node, kSource);
  if (isMemberName(name, "ccbLabelGuildHolding_")) return bindMember(m_labelGuildHolding, node, kSource);
  return false;
}

void CCBPartsContainerGuildBuyConfirm::setData(const char* name, unsigned int price, unsigned int guildHolding,
                                               const char* imagePath) {
  // A null name is replaced by an empty string, since building a std::string from null is
  // undefined. The label then shows just the fixed question.
  if (m_labelConfirm) m_labelConfirm->setString((std::string(name ? name : "") + "を購入しますか？").c_str());
  if (m_labelPrice) m_labelPrice->setString(std::to_string(price).c_str());
  if (m_labelGuildHolding) m_labelGuildHolding->setString(std::to_string(guildHolding).c_str());
  if (!m_nodeImage) return;
  CCSprite* image = CCSprite::create();
  // Without a picture the sprite is not attached, and the texts set above remain.
  if (!showLookedUpImage(image, imagePath)) return;
  // Scaling works about the anchor point, so with the anchor at the lower left that corner stays
  // on the node's origin whatever kImageScale is.
  image->setAnchorPoint(CCPointZero);
  image->setScale(kImageScale);
  // The sprite is added beside any existing children and none is removed, so setData should fill a
  // panel once.
  m_nodeImage->addChild(image);
}
