// @file The shape of the super-cooperation layouts that are coloured by side.
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillColoredPart.h"

#include <cstdio>

#include "Classes/Work/PvpWork/PvpUtil.h"
#include "engine/base/LogGuard.h"
#include "engine/platform/CCFileUtils.h"

// Colours the members that a part has collected, using a dictionary chosen by side and number: the
// enemy side with number 2 reads "SCSkillEffectEnemy2.plist". Members have to be collected by
// keepMember while the layout is bound, since applyColors reaches just those kept by then.
CCDictionary* CCBPartsSCSkillColoredPart::loadColorDictionary(bool enemy, int number) {
  char name[64];
  std::snprintf(name, sizeof name, "SCSkillEffect%s%d.plist", enemy ? "Enemy" : "Player", number);
  const std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(name);
  CCDictionary* colors = path.empty() ? nullptr : CCDictionary::createWithContentsOfFile(path.c_str());
  if (!colors) return engine::errorLineReturn<CCDictionary*>(nullptr, std::string("no colour dictionary ") + name);
  return colors;
}

void CCBPartsSCSkillColoredPart::loadColor(bool enemy) { applyColors(loadColorDictionary(enemy, 0)); }

bool CCBPartsSCSkillColoredPart::keepMember(const char* name, CCNode* node) {
  if (!name || !node) return false;
  m_archives.push_back({ name, node });
  return true;
}

void CCBPartsSCSkillColoredPart::applyColors(CCDictionary* colors) {
  // Without a dictionary the members keep the colours they already have, so a failed load does not
  // stop the presentation.
  if (!colors) return;
  for (const PvpCommon::TCCBArchive& archive : m_archives)
    PvpUtil::loadColor(archive.name.c_str(), archive.node, colors);
}
