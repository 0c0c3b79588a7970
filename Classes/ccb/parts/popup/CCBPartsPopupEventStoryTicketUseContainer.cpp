// @file Popup content of the story-ticket use.
#include "Classes/ccb/parts/popup/CCBPartsPopupEventStoryTicketUseContainer.h"

#include <cstdio>

#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace Popup {

namespace {

// Fills a popup panel with a ticket's picture and two counts, one held and one needed. The layout
// reader hands over the nodes through onAssignCCBMemberVariable, which matches them by name, and
// the setters then write into whatever was bound. A setter whose node is missing does nothing, so
// values belong after createFromCCB.
const char* const kSource = "Classes/ccb/parts/popup/CCBPartsPopupEventStoryTicketUseContainer";

// The longest int takes 11 characters and 枚 three bytes in UTF-8, so 32 bytes always hold the text
// and its terminator.
void setCount(CCLabelTTF* label, int count) {
  if (!label) return;
  char text[32];
  std::snprintf(text, sizeof(text), "%d枚", count);
  label->setString(text);
}

}  // namespace

CCBPartsPopupEventStoryTicketUseContainer::~CCBPartsPopupEventStoryTicketUseContainer() = default;

CCBPartsPopupEventStoryTicketUseContainer* CCBPartsPopupEventStoryTicketUseContainer::create(CCNode* parent,
                                                                                           CCBReader* reader) {
  return createPart<CCBPartsPopupEventStoryTicketUseContainer>(parent, reader);
}

CCBPartsPopupEventStoryTicketUseContainer* CCBPartsPopupEventStoryTicketUseContainer::createFromCCB() {
  // The cast gives null when the loaded root is of another class, so callers check the result.
  return dynamic_cast<CCBPartsPopupEventStoryTicketUseContainer*>(
      Util::loadCustomParts("CCBPartsPopupEventStoryTicketUseContainer",
                            CCBPartsPopupEventStoryTicketUseContainerBuilderLoader::loader()));
}

bool CCBPartsPopupEventStoryTicketUseContainer::init() { return CCNode::init(); }

bool CCBPartsPopupEventStoryTicketUseContainer::onAssignCCBMemberVariable(CCObject* target, const char* name,
                                                                          CCNode* node) {
  // Names are matched only for variables aimed at this panel; false tells the caller that the name
  // was not taken here.
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeImage_")) return bindMember(m_imageNode, node, kSource);
  if (isMemberName(name, "ccbLabelHaveCount_")) return bindMember(m_haveCount, node, kSource);
  if (isMemberName(name, "ccbLabelNecessaryCount_")) return bindMember(m_necessaryCount, node, kSource);
  return false;
}

void CCBPartsPopupEventStoryTicketUseContainer::setImageSprite(const char* path) {
  if (!m_imageNode || !path || !*path) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(path, true);
  if (!texture) return;
  // The old picture goes only once the new texture is there: a failed load keeps what was shown,
  // and repeated calls do not stack sprites.
  m_imageNode->removeAllChildren();
  m_imageNode->addChild(CCSprite::createWithTexture(texture));
}

void CCBPartsPopupEventStoryTicketUseContainer::setHaveCount(int count) { setCount(m_haveCount.get(), count); }

void CCBPartsPopupEventStoryTicketUseContainer::setNecessaryCount(int count) { setCount(m_necessaryCount.get(), count); }

}  // namespace Popup
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
