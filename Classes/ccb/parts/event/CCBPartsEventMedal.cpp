// @file One medal of a medal challenge row.
#include "Classes/ccb/parts/event/CCBPartsEventMedal.h"

#include <cstdio>

#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows one medal from a record: its image on a sprite and its count on a label. Both nodes are
// bound by name while the layout loads, so setEventTopBoxInfo belongs after createFromCCB. Each
// node is optional, and one that is absent does not stop the other from being filled.
const char* const kSource = "jni/../../Classes/ccb/parts/event/CCBPartsEventMedal";
}  // namespace

CCBPartsEventMedal* CCBPartsEventMedal::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsEventMedal>(parent, reader);
}

CCBPartsEventMedal* CCBPartsEventMedal::createFromCCB() {
  // The cast gives null when loading gave null or a root of another class, so callers have to test
  // the result.
  return dynamic_cast<CCBPartsEventMedal*>(Util::loadCustomParts(kLayout, CCBPartsEventMedalBuilderLoader::loader()));
}

std::string CCBPartsEventMedal::countText(int count) {
  // In UTF-8 the sign and space take 3 bytes and the longest int 11, so 15 bytes with the
  // terminator are enough.
  char text[32];
  std::snprintf(text, sizeof text, "× %d", count);
  return text;
}

bool CCBPartsEventMedal::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteMedal_")) return bindMember(m_medal, node, kSource);
  if (isMemberName(name, "ccbLabelCount_")) return bindMember(m_count, node, kSource);
  return false;
}

void CCBPartsEventMedal::setEventTopBoxInfo(const Work::EventTopBoxInfo& info) {
  if (m_medal) {
    CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(info.imgPath, true);
    // Without a texture the sprite keeps the image it already has.
    if (texture) m_medal->setTexture(texture);
  }
  if (m_count) m_count->setString(countText(info.count).c_str());
}

CCBPartsEventMedal::~CCBPartsEventMedal() = default;
