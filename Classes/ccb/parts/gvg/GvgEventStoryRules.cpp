// @file The guild-battle story list's rules.
#include "Classes/ccb/parts/gvg/GvgEventStoryRules.h"

#include "data/master/gvg/MGvgOpeningNovel.h"

namespace GvgEventStoryRules {

// Decides which story a button tag opens, which novel id and banner belong to it, and where back
// leads, using only the arguments it is given.
eStory storyOfTag(int tag) {
  if (tag == kOpeningTag) return eOpening;
  if (tag == kEndingTag) return eEnding;
  return eNone;
}

int novelIdOf(const MGvgOpeningNovel* row, eStory story) {
  if (!row) return 0;
  if (story == eOpening) return row->openingNovelId;
  if (story == eEnding) return row->endingNovelId;
  return 0;
}

std::string missingRowText(eStory story) {
  return story == eEnding ? "Assert failed: endingNoveId不正" : "Assert failed: openingNoveId不正";
}

std::string bannerImage(int eventId) { return "event_" + std::to_string(eventId) + "_gvg_header_story.jpg"; }

// Going back to the novel scene would replay the story just left, so that case leads to the event
// top.
int backScene(int previousScene) { return previousScene == kSceneIdNovel ? kSceneIdEventTop : previousScene; }

}  // namespace GvgEventStoryRules
