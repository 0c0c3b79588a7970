// @file One event banner of the archive's page.
#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryTopCell.h"

#include "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryTopDelegate.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Connects a banner cell to its layout, fills it and reports its presses. While the layout is
// read, the two name hooks bind the button, the banner node and both labels, and tie the press
// selector to the cell. The owner then sets the delegate, the picture and the texts; each setter
// skips a node that was not bound, so filling has an effect only after the layout is loaded.
const char* const kSource = "Classes/ccb/parts/alleventstory/CCBPartsAllEventStoryTopCell";

}  // namespace

CCBPartsAllEventStoryTopCell::~CCBPartsAllEventStoryTopCell() = default;

CCBPartsAllEventStoryTopCell* CCBPartsAllEventStoryTopCell::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsAllEventStoryTopCell>(parent, reader);
}

CCBPartsAllEventStoryTopCell* CCBPartsAllEventStoryTopCell::createFromCCB() {
  // Gives null when the root of the loaded layout is not this cell type.
  return dynamic_cast<CCBPartsAllEventStoryTopCell*>(
      Util::loadCustomParts("CCBPartsAllEventStoryTopCell", CCBPartsAllEventStoryTopCellBuilderLoader::loader()));
}

bool CCBPartsAllEventStoryTopCell::init() { return CCNode::init(); }

SEL_CCControlHandler CCBPartsAllEventStoryTopCell::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedEventStory:")) return cccontrol_selector(&CCBPartsAllEventStoryTopCell::pressedEventStory);
  return nullptr;
}

bool CCBPartsAllEventStoryTopCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbButtonEventStory_")) return bindMember(m_button, node, kSource);
  if (isMemberName(name, "ccbNodeBanner_")) return bindMember(m_bannerNode, node, kSource);
  if (isMemberName(name, "ccbLabel1_")) return bindMember(m_label1, node, kSource);
  if (isMemberName(name, "ccbLabel2_")) return bindMember(m_label2, node, kSource);
  return false;
}

void CCBPartsAllEventStoryTopCell::setBannerSprite(const char* path) {
  if (!m_bannerNode || !path || !*path) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(path, true);
  if (!texture) return;
  // The old picture goes only once the new texture is in hand, so an empty path or a failed load
  // keeps the banner that was there. Everything under the node is removed, including children
  // placed there by the layout.
  m_bannerNode->removeAllChildren();
  m_bannerNode->addChild(CCSprite::createWithTexture(texture));
}

void CCBPartsAllEventStoryTopCell::setLabel(const char* first, const char* second) {
  // Null becomes an empty text, which also clears what the label showed before.
  if (m_label1) m_label1->setString(first ? first : "");
  if (m_label2) m_label2->setString(second ? second : "");
}

void CCBPartsAllEventStoryTopCell::pressedEventStory(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The delegate gets the cell instead of the pressed button, so it can read the event id from the
  // tag.
  if (m_delegate) m_delegate->pressedEventStory(this);
}
