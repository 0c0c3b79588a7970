// @file The content of the released-story popup.
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidStoryReleaseContainer.h"

#include <cstdio>

#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

// Builds the line of text that tells which quest goal released a story and puts it on the label
// found by tag in the layout. releaseText only composes the string, so it works without a loaded
// part; setReleaseText and getText look the label up again on each call instead of keeping a
// pointer.
CCBPartsRaidStoryReleaseContainer* CCBPartsRaidStoryReleaseContainer::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsRaidStoryReleaseContainer>(parent, reader);
}

CCBPartsRaidStoryReleaseContainer* CCBPartsRaidStoryReleaseContainer::createFromCCB() {
  return dynamic_cast<CCBPartsRaidStoryReleaseContainer*>(
      Util::loadCustomParts(kLayoutName, CCBPartsRaidStoryReleaseContainerBuilderLoader::loader()));
}

std::string CCBPartsRaidStoryReleaseContainer::releaseText(const char* questName, int bossSubjugationCount,
                                                           bool reverse) {
  const char* name = questName ? questName : "";
  char text[512];
  if (bossSubjugationCount < 1) {
    std::snprintf(text, sizeof text, "%sクエスト達成！", name);
  } else {
    // For quest "A" and count 5 this gives "Aクエスト討伐数5達成！", or "Aクエストクリア数5達成！" when reverse is set.
    // A count of 0 took the branch above, which shows no number.
    std::snprintf(text, sizeof text, reverse ? "%sクエストクリア数%d達成！" : "%sクエスト討伐数%d達成！", name,
                  bossSubjugationCount);
  }
  return text;
}

void CCBPartsRaidStoryReleaseContainer::setReleaseText(const char* questName, int bossSubjugationCount, bool reverse) {
  // Without a label under that tag nothing is written, and getText returns an empty string.
  if (auto* label = dynamic_cast<CCLabelTTF*>(getChildByTag(kTagText))) {
    label->setString(releaseText(questName, bossSubjugationCount, reverse).c_str());
  }
}

std::string CCBPartsRaidStoryReleaseContainer::getText() const {
  auto* label = dynamic_cast<CCLabelTTF*>(getChildByTag(kTagText));
  return label ? label->getString() : std::string();
}
