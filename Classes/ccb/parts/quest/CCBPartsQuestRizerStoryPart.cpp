// @file What the story parts of the main-mission panel share.
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryPart.h"

#include "engine/scene/CCLabelTTF.h"

CCBPartsQuestRizerStoryPart::~CCBPartsQuestRizerStoryPart() = default;

void CCBPartsQuestRizerStoryPart::setLabel(CCLabelTTF* label, const char* text) {
  if (label) label->setString(text ? text : "");
}
