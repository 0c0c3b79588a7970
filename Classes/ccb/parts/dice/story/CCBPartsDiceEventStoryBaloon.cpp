// @file The balloon over the dice story list's entries.
#include "Classes/ccb/parts/dice/story/CCBPartsDiceEventStoryBaloon.h"

#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/render/CCTextureCache.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows a message in a balloon whose picture depends on the kind of list below it. The layout
// binds the sprite and the label, and setData then fills both, so it has to come after loading; a
// part that was not bound is skipped.
const char* const kSource = "Classes/ccb/parts/dice/story/CCBPartsDiceEventStoryBaloon";
}  // namespace

CCBPartsDiceEventStoryBaloon* CCBPartsDiceEventStoryBaloon::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsDiceEventStoryBaloon>(parent, reader);
}

CCBPartsDiceEventStoryBaloon* CCBPartsDiceEventStoryBaloon::createFromCCB() {
  return dynamic_cast<CCBPartsDiceEventStoryBaloon*>(
      Util::loadCustomParts(kLayoutName, CCBPartsDiceEventStoryBaloonBuilderLoader::loader()));
}

bool CCBPartsDiceEventStoryBaloon::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteBaloon_")) return bindMember(m_baloon, node, kSource);
  if (isMemberName(name, "ccbLabelMsg_")) return bindMember(m_message, node, kSource);
  return false;
}

const char* CCBPartsDiceEventStoryBaloon::imageOf(eBaloonType type) {
  // Any value other than kBaloonTypeMain gets the students' picture.
  return type == kBaloonTypeMain ? "ui_produce_event_balloon_003.png" : "ui_produce_event_balloon_002.png";
}

void CCBPartsDiceEventStoryBaloon::setData(eBaloonType type, const char* message) {
  if (m_baloon) {
    // If the image cannot be loaded, the sprite keeps the picture it had.
    if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(imageOf(type))) m_baloon->setTexture(texture);
  }
  // A null message clears the label.
  if (m_message) m_message->setString(message ? message : "");
}
