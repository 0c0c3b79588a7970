// @file Popup content: a consumable item got.
#include "Classes/ccb/parts/container/CCBPartsContainerItemGet.h"

#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "data/work/ItemDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Fills a popup's content with the picture, name and count of one item. Loading the layout binds
// the sprite and the labels, and setData then looks the item up and writes to them. It skips
// members that are not bound, so it has to run after loading to have an effect.
const char* const kSource = "Classes/ccb/parts/container/CCBPartsContainerItemGet";
}  // namespace

CCBPartsContainerItemGet::~CCBPartsContainerItemGet() = default;

CCBPartsContainerItemGet* CCBPartsContainerItemGet::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerItemGet>(parent, reader);
}

CCBPartsContainerItemGet* CCBPartsContainerItemGet::createFromCCB() {
  return dynamic_cast<CCBPartsContainerItemGet*>(
      Util::loadCustomParts("CCBPartsContainerItemGet", CCBPartsContainerItemGetBuilderLoader::loader()));
}

bool CCBPartsContainerItemGet::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteIcon_")) return bindMember(m_spriteIcon, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbLabelCount_")) return bindMember(m_labelCount, node, kSource);
  return false;
}

// A count of 3 gives "×3".
std::string CCBPartsContainerItemGet::countText(int count) { return "×" + std::to_string(count); }

void CCBPartsContainerItemGet::setData(unsigned int itemId, int count) {
  // Written before the lookup, so the count shows even when the item is not found.
  if (m_labelCount) m_labelCount->setString(countText(count).c_str());
  MConsumeItem item;
  if (!Data::ItemDataWork().getMConsumeItem(&item, static_cast<int>(itemId))) {
    engine::assertFailed(engine::formatLine("アイテムの情報が取得できない(itemId = %u)", itemId));
    // Clears the layout's placeholder or the name left by an earlier call.
    if (m_labelName) m_labelName->setString("");
    return;
  }
  if (m_labelName) m_labelName->setString(item.name);
  // An empty path leaves the sprite's present picture in place.
  if (!m_spriteIcon || !*item.imagePath) return;
  if (CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(item.imagePath, true)) {
    m_spriteIcon->setTexture(texture);
    // Changing the texture does not change the area drawn from it. Without this, a 128×128 picture
    // on a sprite with a 64×64 area would show only one quarter.
    m_spriteIcon->setTextureRect(CCRect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
  }
}
