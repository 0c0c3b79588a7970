// @file An item row of the list popup.
#include "Classes/ccb/parts/cell/quest/CCBPartsCellQuestItem.h"

#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

namespace Zorvik::CCB::Parts::Cell {

namespace {

// Binds the nodes of a loaded layout to the row's members by name, then fills them on request.
// Each setter checks the member it is about to touch, so a row whose layout lacks a label or
// sprite still takes its data and skips that part. The icon holder can be filled with a ready node
// or by texture name; both ways empty it first, so the last call decides what it shows.
const char* const kSource = "Classes/ccb/parts/cell/quest/CCBPartsCellQuestItem";

void setText(CCLabelTTF* label, const char* text) {
  // A null text becomes an empty one, so the label drops what an earlier call put there.
  if (label) label->setString(text ? text : "");
}

}  // namespace

CCBPartsCellQuestItem::~CCBPartsCellQuestItem() = default;

CCBPartsCellQuestItem* CCBPartsCellQuestItem::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCellQuestItem>(parent, reader);
}

CCBPartsCellQuestItem* CCBPartsCellQuestItem::createFromCCB() {
  return dynamic_cast<CCBPartsCellQuestItem*>(
      Util::loadCustomParts("CCBPartsCellQuestItem", CCBPartsCellQuestItemBuilderLoader::loader()));
}

bool CCBPartsCellQuestItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // A name is matched only when this row is the target; members meant for another object are left
  // to it.
  if (target != this) return false;
  if (isMemberName(name, "_ccbSpriteCell")) return bindMember(m_spriteCell, node, kSource);
  if (isMemberName(name, "_ccbLabelPoint")) return bindMember(m_point, node, kSource);
  if (isMemberName(name, "_ccbLabelPointLabel")) return bindMember(m_pointLabel, node, kSource);
  if (isMemberName(name, "_ccbLabelItemName")) return bindMember(m_itemName, node, kSource);
  if (isMemberName(name, "_ccbLabelDitail")) return bindMember(m_detail, node, kSource);
  if (isMemberName(name, "_ccbThumbnail")) return bindMember(m_thumbnail, node, kSource);
  return false;
}

void CCBPartsCellQuestItem::setData(const char* name, const char* point, const char* detail) {
  setText(m_itemName.get(), name);
  setText(m_point.get(), point);
  setText(m_detail.get(), detail);
}

void CCBPartsCellQuestItem::setVisiblePointLabel(bool visible) {
  if (m_pointLabel) m_pointLabel->setVisible(visible);
  if (m_point) m_point->setVisible(visible);
}

void CCBPartsCellQuestItem::setBackGroundImage(bool gold) {
  if (!gold || !m_spriteCell) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(kGoldBackground, true);
  if (texture) m_spriteCell->setTexture(texture);
}

void CCBPartsCellQuestItem::setImageObject(CCNode* node) {
  if (!m_thumbnail) return;
  m_thumbnail->removeAllChildrenWithCleanup(true);
  if (!node) return;
  // Held across the move, because leaving the old parent may drop the last other reference and
  // free the node before addChild takes its own.
  node->retain();
  // No cleanup here, so the node keeps its running actions and scheduled callbacks under the new
  // parent.
  node->removeFromParentAndCleanup(false);
  m_thumbnail->addChild(node);
  node->release();
}

void CCBPartsCellQuestItem::setTexture(const char* fileName) {
  if (!m_thumbnail) return;
  m_thumbnail->removeAllChildrenWithCleanup(true);
  // With no name or no texture the holder stays empty, as the old icon is already gone.
  CCTexture2D* texture = fileName ? Data::ResourceManager::sharedResourceManager()->getDBTexture(fileName, true) : nullptr;
  if (texture) m_thumbnail->addChild(CCSprite::createWithTexture(texture));
}

}  // namespace Zorvik::CCB::Parts::Cell
