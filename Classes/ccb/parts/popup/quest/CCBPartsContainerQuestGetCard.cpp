// @file The notice of a card obtained on a quest.
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestGetCard.h"

#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/core/Util.h"
#include "data/work/CardDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScale9Sprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows an obtained card by filling nodes that a layout supplies. The nodes arrive one at a time
// through onAssignCCBMemberVariable, and setData then writes the name and thumbnail into them, so
// it must run after the layout has been read. A node the layout did not bind stays null and its
// step is skipped. Without overflow the layout's own positions stand; with it, fixed coordinates
// replace them.
const char* const kSource = "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestGetCard";
constexpr float kCentreX = 135;
constexpr float kMessageBgScaleY = 0.5555556f;
constexpr float kMessageBgHeight = 101;

}  // namespace

CCBPartsContainerQuestGetCard::~CCBPartsContainerQuestGetCard() = default;

CCBPartsContainerQuestGetCard* CCBPartsContainerQuestGetCard::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsContainerQuestGetCard>(parent, reader);
}

bool CCBPartsContainerQuestGetCard::init() { return CCNode::init(); }
void CCBPartsContainerQuestGetCard::onLoadCCB(CCNode*, CCBReader*) {}
SEL_MenuHandler CCBPartsContainerQuestGetCard::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsContainerQuestGetCard::onResolveCCBCCControlSelector(CCObject*, const char*) {
  return nullptr;
}

bool CCBPartsContainerQuestGetCard::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names are matched only for this node itself; false reports that the variable was not taken
  // here.
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeIcon")) return bindMember(m_nodeIcon, node, kSource);
  if (isMemberName(name, "ccbNodeTitle")) return bindMember(m_nodeTitle, node, kSource);
  if (isMemberName(name, "ccbLabelGetName")) return bindMember(m_labelGetName, node, kSource);
  if (isMemberName(name, "ccbLabelOverName")) return bindMember(m_labelOverName, node, kSource);
  if (isMemberName(name, "ccbSpriteMessageBg")) return bindMember(m_spriteMessageBg, node, kSource);
  if (isMemberName(name, "ccbScaleSpriteMessageBg")) return bindMember(m_scaleSpriteMessageBg, node, kSource);
  return false;
}

// Meant for one call per panel: a call adds a new thumbnail child, and a later call without
// overflow does not move the parts back.
void CCBPartsContainerQuestGetCard::setData(unsigned int cardId, bool overflow) {
  MCardEvolution evolution;
  if (Data::CardDataWork().getMCardEvolution(&evolution, static_cast<int>(cardId), 0)) {
    if (m_labelGetName) m_labelGetName->setString(evolution.name);
  } else {
    // An unknown card is reported with its id and the name label is left as it was.
    engine::assertFailed(engine::formatLine("!!![card_id = %d] card_data Noting!!!", static_cast<int>(cardId)));
  }
  if (m_nodeIcon) {
    auto* art = dynamic_cast<CCBPartsCardThumbnail*>(
        Util::loadCustomParts("CCBPartsCardThumbnail", CCBPartsCardThumbnailBuilderLoader::loader()));
    // The cast gives null both for a failed load and for a node of another type, and a directly
    // created thumbnail then takes its place.
    if (!art) art = CCBPartsCardThumbnail::create();
    art->createCardWithCardIdToDetailCardData(static_cast<int>(cardId), 0, 0, 0);
    // With the anchor in the middle, the thumbnail is centred on the icon node's origin and
    // shrinks around that point.
    art->setAnchorPoint(CCPoint(0.5f, 0.5f));
    art->setScale(kIconScale);
    m_nodeIcon->addChild(art);
  }
  if (!overflow) return;
  if (m_labelOverName) m_labelOverName->setVisible(true);
  if (m_nodeIcon) m_nodeIcon->setPosition(CCPoint(kCentreX, 70));
  if (m_nodeTitle) m_nodeTitle->setPosition(CCPoint(kCentreX, 121));
  if (m_labelGetName) m_labelGetName->setPosition(CCPoint(kCentreX, 30));
  if (m_spriteMessageBg) {
    m_spriteMessageBg->setPosition(CCPoint(kCentreX, 54));
    m_spriteMessageBg->setScaleY(kMessageBgScaleY);
  }
  if (m_scaleSpriteMessageBg) {
    m_scaleSpriteMessageBg->setPosition(CCPoint(kCentreX, 54));
    // The plain sprite above is squeezed by scale, while this one gets a new content height, so
    // its end caps are not distorted. Its width is kept.
    m_scaleSpriteMessageBg->setContentSize(CCSize(m_scaleSpriteMessageBg->getContentSize().width, kMessageBgHeight));
  }
}
