// @file One row of the shop screens' lists.
#include "Classes/ccb/parts/shop/CCBPartsShopListCell.h"

#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows one list row by passing the given texts and texture to nodes bound from the layout.
// Binding has to come first, since a setter skips a node that is not bound.
const char* const kSource = "Classes/ccb/parts/shop/CCBPartsShopListCell";

void show(CCLabelTTF* label, const char* text) {
  // Null text empties the label, so a row filled again does not keep its former text.
  if (label) label->setString(text ? text : "");
}

}  // namespace

CCBPartsShopListCell::~CCBPartsShopListCell() = default;

CCBPartsShopListCell* CCBPartsShopListCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsShopListCell>(parent, reader);
}

bool CCBPartsShopListCell::init() { return CCNode::init(); }

void CCBPartsShopListCell::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

bool CCBPartsShopListCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelTitle_")) return bindMember(m_title, node, kSource);
  if (isMemberName(name, "ccbLabelPrice_")) return bindMember(m_price, node, kSource);
  if (isMemberName(name, "ccbLabelHeld_")) return bindMember(m_held, node, kSource);
  if (isMemberName(name, "ccbLabelRest_")) return bindMember(m_rest, node, kSource);
  if (isMemberName(name, "ccbSpriteImage_")) return bindMember(m_image, node, kSource);
  return false;
}

void CCBPartsShopListCell::setTitle(const char* text) { show(m_title.get(), text); }

// All three labels are written on every call; a null argument clears its label.
void CCBPartsShopListCell::setArticleTexts(const char* price, const char* held, const char* rest) {
  show(m_price.get(), price);
  show(m_held.get(), held);
  show(m_rest.get(), rest);
}

void CCBPartsShopListCell::setImage(CCTexture2D* texture) {
  // Unlike the texts, a null texture leaves the previous picture in place.
  if (!m_image || !texture) return;
  m_image->setTexture(texture);
  const CCSize size = texture->getContentSize();
  // The rect is set to the whole new texture, so a picture of another size is not cut to the
  // former one's rect.
  m_image->setTextureRect(CCRect(0, 0, size.width, size.height));
}
