// @file The shape of the super-cooperation layouts that are coloured by side: every bound
// member not named by the part is kept as a (name, node) pair for the colour dictionary
// "SCSkillEffect<Enemy|Player><n>.plist".
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/PvpWork/TCCBArchive.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpTimelinePart.h"
#include "engine/base/CCDictionary.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsSCSkillColoredPart : public CCBPartsPvpTimelinePart {
 public:
  // The colour dictionary of the side and number; null (logged) when it cannot be read.
  static CCDictionary* loadColorDictionary(bool enemy, int number);

  // Applies the side's dictionary 0 to the kept members.
  void loadColor(bool enemy);
  const std::vector<PvpCommon::TCCBArchive>& getArchives() const { return m_archives; }

 protected:
  // Keeps the node under its name (the node is retained by its layout).
  bool keepMember(const char* name, CCNode* node);
  void applyColors(CCDictionary* colors);

  std::vector<PvpCommon::TCCBArchive> m_archives;
};
