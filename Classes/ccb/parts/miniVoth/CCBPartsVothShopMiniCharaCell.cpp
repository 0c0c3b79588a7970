// @file One invitation row.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopMiniCharaCell.h"

#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/core/CharacterAttributeUtil.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Loads an invitation row from its layout, fills it with one shop character and passes a press of
// its button on to the delegate. The layout reader hands each named node to
// onAssignCCBMemberVariable, and setData then writes into the nodes that were bound. The two ids
// setData stores are the ones a later press reports, so the row has to be filled before its button
// is of use.
const char* const kSource = "CCBPartsVothShopMiniCharaCell";

}  // namespace

CCBPartsVothShopMiniCharaCell* CCBPartsVothShopMiniCharaCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothShopMiniCharaCell>(parent, reader);
}

CCBPartsVothShopMiniCharaCell* CCBPartsVothShopMiniCharaCell::createFromCCB() {
  // The cast gives null both when nothing was loaded and when the layout's root is not this class.
  return dynamic_cast<CCBPartsVothShopMiniCharaCell*>(
      Util::loadCustomParts(kLayout, CCBPartsVothShopMiniCharaCellBuilderLoader::loader()));
}

SEL_CCControlHandler CCBPartsVothShopMiniCharaCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Names meant for another target are turned down here, so only the row's own button is wired to
  // it.
  if (target != this) return nullptr;
  // The trailing colon is part of the name being matched; without it the button would resolve to
  // no handler.
  if (isMemberName(name, "pressedInviteButton:")) {
    return cccontrol_selector(&CCBPartsVothShopMiniCharaCell::pressedInviteButton);
  }
  return nullptr;
}

bool CCBPartsVothShopMiniCharaCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbClassBadgeSprite_")) return bindMember(m_badgeSprite, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbLabelLove_")) return bindMember(m_love, node, kSource);
  if (isMemberName(name, "ccbLabelTrust_")) return bindMember(m_trust, node, kSource);
  // This spelling is the key itself. getLabel looks the label up under the same string, so the two
  // have to change together, along with the layout.
  if (isMemberName(name, "ccbLabelFriednShip_")) return bindMember(m_friendship, node, kSource);
  if (isMemberName(name, "ccbLabelSum_")) return bindMember(m_sum, node, kSource);
  if (isMemberName(name, "ccbLabelPrice_")) return bindMember(m_price, node, kSource);
  if (isMemberName(name, "ccbLabelBuyText_")) return bindMember(m_buyText, node, kSource);
  if (isMemberName(name, "ccbSpriteChara_")) return bindMember(m_charaSprite, node, kSource);
  if (isMemberName(name, "ccbSpriteNew_")) return bindMember(m_newSprite, node, kSource);
  if (isMemberName(name, "ccbNodeButton_")) return bindMember(m_buttonNode, node, kSource);
  if (isMemberName(name, "ccbButtonBuy_")) return bindMember(m_buyButton, node, kSource);
  return false;
}

// Compares names by content, so any equal string works. Null comes back for an unknown name and
// for a label the layout did not supply; the name passed in must not be null.
CCLabelTTF* CCBPartsVothShopMiniCharaCell::getLabel(const char* member) const {
  const struct {
    const char* member;
    CCLabelTTF* label;
  } labels[] = {
    { "ccbLabelName_", m_name.get() }, { "ccbLabelLove_", m_love.get() }, { "ccbLabelTrust_", m_trust.get() },
    { "ccbLabelFriednShip_", m_friendship.get() }, { "ccbLabelSum_", m_sum.get() },
    { "ccbLabelPrice_", m_price.get() }, { "ccbLabelBuyText_", m_buyText.get() },
  };
  for (const auto& entry : labels) {
    if (std::string(entry.member) == member) return entry.label;
  }
  return nullptr;
}

// Without a texture the sprite keeps the image it already had.
void CCBPartsVothShopMiniCharaCell::showTexture(CCSprite* sprite, const std::string& name) {
  if (!sprite) return;
  if (CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true)) {
    sprite->setTexture(texture);
  }
}

// Can be called again to refill the row, as each value is overwritten. Nodes that were not bound
// are skipped, so a layout lacking some of them still works.
void CCBPartsVothShopMiniCharaCell::setData(const Data::TVothShopCharacterInfo& info, int medals) {
  const MMinivothCharacter& chara = info.mMinivothCharacter;
  m_shopArticleId = info.mShopArticle.shopArticleId;
  m_minivothCharacterId = chara.minivothCharacterId;
  const auto show = [](CCLabelTTF* label, const std::string& text) {
    if (label) label->setString(text.c_str());
  };
  show(m_name.get(), chara.name);
  show(m_love.get(), std::to_string(chara.initialLovePoint));
  show(m_trust.get(), std::to_string(chara.initialTrustPoint));
  show(m_friendship.get(), std::to_string(chara.initialFriendshipPoint));
  // The sum is worked out here from the three points: 10, 20 and 5 show as "35".
  show(m_sum.get(), std::to_string(chara.initialLovePoint + chara.initialTrustPoint + chara.initialFriendshipPoint));
  show(m_price.get(), std::to_string(info.mShopArticle.price) + "枚");
  showTexture(m_badgeSprite.get(), CharacterAttributeUtil::getAttributeIconPath(info.attribute));
  showTexture(m_charaSprite.get(), MiniVothUtil::getMinivothCharacterSprite(chara.minivothCharacterId));
  if (m_newSprite) m_newSprite->setVisible(info.isNew);
  // Reaching the price exactly is enough: with a price of 30, 30 medals show the button and 29
  // show the text. Both nodes are set on each call, so a refilled row can switch either way.
  const bool affordable = medals >= info.mShopArticle.price;
  if (m_buyButton) m_buyButton->setVisible(affordable);
  if (m_buyText) m_buyText->setVisible(!affordable);
}

// Reports the ids from the last setData, or two zeros if there was none. Without a delegate the
// press does nothing.
void CCBPartsVothShopMiniCharaCell::pressedInviteButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_delegate) m_delegate->pressedInviteButton(m_shopArticleId, m_minivothCharacterId);
}
