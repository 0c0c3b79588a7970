// @file The wish event's story page.
#include "Classes/ccb/parts/wish/CCBPartsWishEventStory.h"

#include <cstdio>

#include "Classes/Work/WishWork.h"
#include "Classes/ccb/parts/common/PartsContentShrink.h"
#include "Classes/ccb/parts/wish/CCBPartsWishEventStoryDelegate.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills the story page from an event id and passes its button taps on to the delegate. The layout
// reader hands over the nodes and the button handler by name while the page loads. setEventId
// works on those nodes, so it belongs after loading; a node the layout did not supply is skipped.
// Taps on both buttons arrive in one handler, which sorts them by tag.
const char* const kSource = "Classes/ccb/parts/wish/CCBPartsWishEventStory";

}  // namespace

CCBPartsWishEventStory::~CCBPartsWishEventStory() = default;

CCBPartsWishEventStory* CCBPartsWishEventStory::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishEventStory>(parent, reader);
}

CCBPartsWishEventStory* CCBPartsWishEventStory::createFromCCB() {
  return dynamic_cast<CCBPartsWishEventStory*>(
      Util::loadCustomParts("CCBPartsWishEventStory", CCBPartsWishEventStoryBuilderLoader::loader()));
}

SEL_CCControlHandler CCBPartsWishEventStory::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsWishEventStory::pressedButton);
  return nullptr;
}

bool CCBPartsWishEventStory::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbWishEventStoryNode_")) return bindMember(m_storyNode, node, kSource);
  if (isMemberName(name, "ccbEndingButton_")) return bindMember(m_endingButton, node, kSource);
  if (isMemberName(name, "ccbEndingSprite_")) return bindMember(m_endingSprite, node, kSource);
  if (isMemberName(name, "ccbEventBanner")) return bindMember(m_eventBanner, node, kSource);
  return false;
}

// The page gives up the top 40 points and 30 % of its height: it shrinks and its children move down.
void CCBPartsWishEventStory::onEnter() {
  CCNode::onEnter();
  if (m_laidOut) return;
  // The amount comes from the current height, so a second entry would shrink the page again: at
  // 400 points the first run takes 40 + 120 = 160.
  m_laidOut = true;
  Zorvik::CCB::Parts::shrinkFromTop(this, 40.0f + 0.3f * getContentSize().height);
}

void CCBPartsWishEventStory::setEventId(int eventId) {
  m_eventId = eventId;
  // With -1 the button is disabled and the sprite takes the locked picture; with another value
  // both stay as they are.
  if (Work::WishWork::getPublicEndWishEventId() == -1) {
    if (m_endingButton) m_endingButton->setEnabled(false);
    if (m_endingSprite) {
      CCTexture2D* locked = Data::ResourceManager::sharedResourceManager()->getDBTexture(kLockedImage, true);
      if (locked) m_endingSprite->setTexture(locked);
    }
  }
  // For event 12 the name is "event_12_wish_header_story.jpg"; even the longest 32-bit id fits in
  // the 64 bytes.
  char banner[64];
  std::snprintf(banner, sizeof banner, kBannerFormat, eventId);
  // Without a banner file for this event the sprite keeps the picture it already has.
  if (!m_eventBanner || !CCFileUtils::sharedFileUtils()->isFileExist(banner)) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(banner, true);
  if (texture) m_eventBanner->setTexture(texture);
}

void CCBPartsWishEventStory::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  // A tap before setDelegate, or from a sender that is not a node, is dropped.
  if (!button || !m_delegate) return;
  if (button->getTag() == kTagOpening) m_delegate->pressedOpening();
  if (button->getTag() == kTagEnding) m_delegate->pressedEnding();
}
