// @file The body of the question before an item is taken off its deck character.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemRemoveConfirmContainer.h"

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/core/LayoutFormat.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/LogGuard.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Builds the body of a confirmation: a character picture and a sentence naming that character and
// an item. Loading the layout creates the part and hands its nodes to onAssignCCBMemberVariable;
// createRemoveItemContainer then needs those nodes bound. It starts from one user item id and
// follows a chain of rows, the deck row giving the character id and the owned row giving the
// master item id, so the lookups depend on their order.
const char* const kSource = "CCBPartsVothItemRemoveConfirmContainer";

}  // namespace

CCBPartsVothItemRemoveConfirmContainer* CCBPartsVothItemRemoveConfirmContainer::create(CCNode* parent,
                                                                                       CCBReader* reader) {
  return createPart<CCBPartsVothItemRemoveConfirmContainer>(parent, reader);
}

CCBPartsVothItemRemoveConfirmContainer* CCBPartsVothItemRemoveConfirmContainer::createFromCCB() {
  return dynamic_cast<CCBPartsVothItemRemoveConfirmContainer*>(
      Util::loadCustomParts(kLayout, CCBPartsVothItemRemoveConfirmContainerBuilderLoader::loader()));
}

bool CCBPartsVothItemRemoveConfirmContainer::onAssignCCBMemberVariable(CCObject* target, const char* name,
                                                                       CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbCharaSprite_")) return bindMember(m_charaSprite, node, kSource);
  if (isMemberName(name, "ccbLabelRemove_")) return bindMember(m_removeLabel, node, kSource);
  return false;
}

void CCBPartsVothItemRemoveConfirmContainer::createRemoveItemContainer(const std::string& userMinivothItemId) {
  m_userMinivothItemId = userMinivothItemId;
  Data::MiniVothDataWork data;
  const int userId = Work::MyUserWork::getUserId();
  const char* id = userMinivothItemId.c_str();
  // Filled into the member, not a local, so getDeck() can report it afterwards. Its character id
  // drives the remaining character lookups and the picture.
  if (!data.getIUserMinivothDeckFromUserMinivothItemId(userId, id, &m_deck)) {
    engine::assertFailed(engine::formatLine("そのアイテムは設定されていない userMinivothItemId %s", id));
  }
  // Zeroed up front because minivothItemId is read further down even when this lookup fails.
  IUserMinivothItem owned {};
  if (!data.getIUserMinivothItem(id, &owned)) {
    engine::assertFailed(engine::formatLine("未所持のアイテムの可能性があります userMinivothItemId %s", id));
  }
  IUserMinivothCharacter chara {};
  if (!data.getIUserMinivothCharacter(userId, m_deck.minivothCharacterId, &chara)) {
    engine::assertFailed(
        engine::formatLine("キャラクターを持っていない minivothCharacterId %d", m_deck.minivothCharacterId));
  }
  MMinivothItem item {};
  if (!data.getMMinivothItem(owned.minivothItemId, &item)) engine::assertFailed("ミニヴォスアイテムが見つからない");
  MMinivothCharacter charaMaster {};
  if (!data.getMMinivothCharacter(m_deck.minivothCharacterId, &charaMaster)) {
    engine::assertFailed("ミニヴォスキャラクターが見つからない");
  }
  // The pattern is the label's own text and the result overwrites it. The character's name goes
  // first and the item's second.
  if (m_removeLabel) {
    // The layout's text is outside input: it takes the two names only in its two "%s".
    m_removeLabel->setString(LayoutFormat::fill(m_removeLabel->getString(), { LayoutFormat::text(charaMaster.name),
                                                                             LayoutFormat::text(item.name) })
                                 .c_str());
  }
  // The picture comes last, so a layout without the sprite still gets its text.
  if (!m_charaSprite) return;
  const std::string picture = MiniVothUtil::getMinivothCharacterSprite(m_deck.minivothCharacterId);
  // With no texture the sprite keeps the picture from the layout.
  if (CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(picture, true)) {
    m_charaSprite->setTexture(texture);
  }
}
