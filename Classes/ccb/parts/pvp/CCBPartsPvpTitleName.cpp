// @file The PvP rank emblem that every PvP screen places.
#include "Classes/ccb/parts/pvp/CCBPartsPvpTitleName.h"

#include <cstdio>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace Zorvik {
namespace {
// Turns a rank id into an emblem image name and shows that image on the bound sprite. setTitleId
// asks imageNameForRank for the name, where an empty result means there is no emblem, and then
// loads the texture. The name is stored even when no sprite is bound.
constexpr const char* kSource = "CCBPartsPvpTitleName.cpp";

std::string formatImage(const char* format, int number) {
  char name[64];
  std::snprintf(name, sizeof name, format, number);
  return name;
}
}  // namespace

CCBPartsPvpTitleName* CCBPartsPvpTitleName::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsPvpTitleName>(parent, reader);
}

CCBPartsPvpTitleName* CCBPartsPvpTitleName::createFromCCB() {
  return dynamic_cast<CCBPartsPvpTitleName*>(Util::loadCustomParts(kLayout, CCBPartsPvpTitleNameBuilderLoader::loader()));
}

std::string CCBPartsPvpTitleName::imageNameForRank(int id, bool season) {
  if (season) return formatImage("ui_pvp_season_rank_%03d.png", id);
  // The first series counts down from 20 and the later one counts up from it: a first-series id of
  // 5 gives "ui_pvp_rank_015.png", a later id of 23 gives "ui_pvp_rank2_003.png".
  const int number = id > kLastFirstSeriesRank ? id - 20 : 20 - id;
  // A negative number has no image; the empty name makes setTitleId hide the sprite. Season ids
  // return earlier and skip this check.
  if (number < 0) return std::string();
  return formatImage(id > kLastFirstSeriesRank ? "ui_pvp_rank2_%03d.png" : "ui_pvp_rank_%03d.png", number);
}

bool CCBPartsPvpTitleName::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteRank_")) return bindMember(m_spriteRank, node, kSource);
  if (isMemberName(name, "ccbSpriteBaloon_")) return bindMember(m_spriteBaloon, node, kSource);
  if (isMemberName(name, "ccbLabelTooltip_")) return bindMember(m_labelTooltip, node, kSource);
  return false;
}

bool CCBPartsPvpTitleName::setTitleId(int id, bool season) {
  m_imageName = imageNameForRank(id, season);
  if (m_imageName.empty()) {
    if (m_spriteRank) m_spriteRank->setVisible(false);
    return false;
  }
  Data::ResourceManager* resources = Data::ResourceManager::sharedResourceManager();
  if (m_spriteRank) {
    setWholeTexture(m_spriteRank.get(), resources->getDBTexture(m_imageName, true));
    m_spriteRank->setVisible(true);
  }
  // For a season the result is true without a look at the resources; otherwise it tells whether
  // the image exists. The sprite has been made visible either way.
  return season || resources->isExist(m_imageName);
}

}  // namespace Zorvik
