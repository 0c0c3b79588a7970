// @file One box medal won in a PvP battle.
#include "Classes/ccb/parts/container/CCBPartsCellGetMedal.h"

#include <cstdio>

#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/event/MEventItem.h"
#include "data/work/EventDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Shows one medal as a picture and a count on nodes bound from the CCB layout. The battle record
// carries only the item's id, so one setMedal looks up the image path in the event's item data and
// hands a TMedalGet to the other, which does the drawing. Call either one after the layout is
// loaded, since unbound nodes are skipped.
const char* const kSource = "Classes/ccb/parts/container/CCBPartsCellGetMedal";
}  // namespace

CCBPartsCellGetMedal* CCBPartsCellGetMedal::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCellGetMedal>(parent, reader);
}

CCBPartsCellGetMedal* CCBPartsCellGetMedal::createFromCCB() {
  return dynamic_cast<CCBPartsCellGetMedal*>(
      Util::loadCustomParts(kLayout, CCBPartsCellGetMedalBuilderLoader::loader()));
}

bool CCBPartsCellGetMedal::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteMedal_")) return bindMember(m_medal, node, kSource);
  if (isMemberName(name, "ccbLabelCount_")) return bindMember(m_count, node, kSource);
  return false;
}

void CCBPartsCellGetMedal::setMedal(const Work::PvpBoxMedal& medal, int eventId) {
  TMedalGet made;
  made.text = medal.name;
  made.count = medal.count;
  MEventItem row;
  if (Data::EventDataWork().getMEventItem(eventId, medal.itemId, &row)) {
    made.imageFileName = row.imgPath;
  } else {
    // The image name stays empty here, yet the call below still runs, so the count is shown
    // without a row.
    CCLog("CCBPartsCellGetMedal: no event item %d of event %d", medal.itemId, eventId);
  }
  setMedal(made);
}

void CCBPartsCellGetMedal::setMedal(const TMedalGet& medal) {
  // An empty name or a texture that cannot be had leaves the sprite with the picture it already
  // has.
  if (m_medal && !medal.imageFileName.empty()) {
    CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(medal.imageFileName, true);
    if (texture) m_medal->setTexture(texture);
  }
  if (!m_count) return;
  char text[32];
  // The sign takes two bytes in UTF-8 and an int at most eleven characters, so with the terminator
  // 14 of the 32 bytes suffice.
  std::snprintf(text, sizeof text, "×%d", medal.count);
  m_count->setString(text);
}

CCBPartsCellGetMedal::~CCBPartsCellGetMedal() = default;
