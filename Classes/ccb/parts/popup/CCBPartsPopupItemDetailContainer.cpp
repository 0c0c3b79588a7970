// @file The item-detail panel of a popup.
#include "Classes/ccb/parts/popup/CCBPartsPopupItemDetailContainer.h"

#include <string>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills the labels and picture of an item panel from a dictionary. Loading the layout passes its
// nodes to onAssignCCBMemberVariable, which stores the four it knows by name; setData then writes
// into whichever of them were bound. Data set before the layout is loaded is therefore lost, since
// nothing keeps the dictionary for later.
const char* const kSource = "Classes/ccb/parts/popup/CCBPartsPopupItemDetailContainer";

// Null both for a missing key and for a value that is not a CCString, so a number object under
// "count" is treated as absent.
const char* textOf(CCDictionary* item, const char* key) {
  auto* text = dynamic_cast<CCString*>(item->objectForKey(key));
  return text ? text->getCString() : nullptr;
}

}  // namespace

CCBPartsPopupItemDetailContainer::~CCBPartsPopupItemDetailContainer() = default;

CCBPartsPopupItemDetailContainer* CCBPartsPopupItemDetailContainer::create() {
  return engine::createAutoreleased<CCBPartsPopupItemDetailContainer>(
      [](CCBPartsPopupItemDetailContainer* made) { return made->init(); });
}

CCBPartsPopupItemDetailContainer* CCBPartsPopupItemDetailContainer::create(CCNode* /*parent*/, CCBReader* /*reader*/) {
  return create();
}

bool CCBPartsPopupItemDetailContainer::init() { return CCLayer::init(); }

bool CCBPartsPopupItemDetailContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Names are compared only when the layout's target is this panel; another target's members are
  // left for it to claim.
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteItem")) return bindMember(m_itemImage, node, kSource);
  if (isMemberName(name, "ccbLabelName")) return bindMember(m_nameLabel, node, kSource);
  if (isMemberName(name, "ccbLabelComment")) return bindMember(m_commentLabel, node, kSource);
  if (isMemberName(name, "ccbLabelCount")) return bindMember(m_countLabel, node, kSource);
  return false;
}

void CCBPartsPopupItemDetailContainer::setData(CCDictionary* item) {
  if (!item) return;
  if (const char* name = textOf(item, "name"); name && m_nameLabel) m_nameLabel->setString(name);
  if (const char* comment = textOf(item, "comment"); comment && m_commentLabel) m_commentLabel->setString(comment);
  if (const char* count = textOf(item, "count"); count && m_countLabel) m_countLabel->setString(count);
  const char* imagePath = textOf(item, "imagePath");
  // An empty path counts as no picture: the sprite keeps the image of the item shown before, while
  // the labels above have already changed.
  if (!imagePath || !*imagePath || !m_itemImage) return;
  Zorvik::CCB::Parts::setWholeTexture(m_itemImage.get(),
                                      Data::ResourceManager::sharedResourceManager()->getDBTexture(imagePath, true));
}
