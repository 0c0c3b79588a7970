// @file The guild-battle story list's content.
#include "Classes/ccb/parts/gvg/CCBPartsGvgEventStory.h"

#include <string>

#include "Classes/Work/GvgWork.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/gvg/CCBPartsGvgEventStoryDelegate.h"
#include "Classes/ccb/parts/gvg/GvgEventStoryRules.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Lays out the story list's content, dresses it for an event and forwards presses on its buttons.
// The reader binds the nodes and the button selector, and the first entry shortens the content and
// moves its children. setEventId picks the ending and banner images and needs the bindings made
// beforehand. A press is turned into a story by the button's tag and handed to the delegate.
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsGvgEventStory";
constexpr float kTrimBase = 40.0f;
constexpr float kTrimShare = 0.3f;
}  // namespace

CCBPartsGvgEventStory* CCBPartsGvgEventStory::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgEventStory>(parent, reader);
}

void CCBPartsGvgEventStory::onEnter() {
  CCNode::onEnter();
  // The trim is taken from the current size, so a second entry would shorten the content again and
  // push the children further down.
  if (m_trimmed) return;
  m_trimmed = true;
  const CCSize size = getContentSize();
  m_baseHeight = size.height;
  // A fixed part plus a share of the height: 400 gives 40 + 120 = 160, leaving a content height of
  // 240.
  m_trim = kTrimBase + kTrimShare * m_baseHeight;
  setContentSize(CCSize(size.width, m_baseHeight - m_trim));
  CCArray* children = getChildren();
  if (!children) return;
  for (unsigned int index = 0; index < children->count(); ++index) {
    auto* child = dynamic_cast<CCNode*>(children->objectAtIndex(index));
    // Positions count from the bottom, so moving each child down by the trim keeps its distance to
    // the top edge. With a height of 400, a child at 380 goes to 220, still 20 below the new top
    // at 240.
    if (child) child->setPositionY(child->getPositionY() - m_trim);
  }
}

SEL_CCControlHandler CCBPartsGvgEventStory::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  // The handler is given out just for this name and for this object as target; null leaves any
  // other control unresolved here.
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsGvgEventStory::pressedButton);
  return nullptr;
}

bool CCBPartsGvgEventStory::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbGvgEventStoryNode_")) return bindMember(m_storyNode, node, kSource);
  if (isMemberName(name, "ccbEndingButton_")) return bindMember(m_endingButton, node, kSource);
  if (isMemberName(name, "ccbEndingSprite_")) return bindMember(m_endingSprite, node, kSource);
  if (isMemberName(name, "ccbEventBanner")) return bindMember(m_eventBanner, node, kSource);
  return false;
}

void CCBPartsGvgEventStory::setEventId(int eventId) {
  m_eventId = eventId;
  // While the guild event is enabled the ending is locked: its button takes no presses and its
  // sprite shows the locked image.
  if (Work::GvgWork::isEnableGvgEvent()) {
    if (m_endingButton) m_endingButton->setEnabled(false);
    Zorvik::CCB::Parts::setWholeTexture(m_endingSprite.get(),
                                        Data::ResourceManager::sharedResourceManager()->getDBTexture(
                                            GvgEventStoryRules::kEndingLockedImage, true));
  }
  const std::string banner = GvgEventStoryRules::bannerImage(eventId);
  // If the event has no banner resource, the sprite keeps the image it already has.
  if (!m_eventBanner || !Data::ResourceManager::sharedResourceManager()->isExist(banner)) return;
  Zorvik::CCB::Parts::setWholeTexture(m_eventBanner.get(),
                                      Data::ResourceManager::sharedResourceManager()->getDBTexture(banner, true));
}

void CCBPartsGvgEventStory::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  // The tag that tells the buttons apart belongs to CCNode, so a sender of another type is
  // ignored, as is a press before a delegate is set.
  auto* control = dynamic_cast<CCNode*>(sender);
  if (!control || !m_delegate) return;
  switch (GvgEventStoryRules::storyOfTag(control->getTag())) {
    case GvgEventStoryRules::eOpening: m_delegate->pressedOpening(); return;
    case GvgEventStoryRules::eEnding: m_delegate->pressedEnding(); return;
    // A tag that stands for neither story does nothing.
    case GvgEventStoryRules::eNone: return;
  }
}
