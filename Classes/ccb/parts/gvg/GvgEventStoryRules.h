// @file The guild-battle story list's rules: which story a button asks for, the novel id of an
// event's story, the banner, and where back leads.
#pragma once

#include <string>

struct MGvgOpeningNovel;

namespace GvgEventStoryRules {

constexpr int kOpeningTag = 10;
constexpr int kEndingTag = 20;
constexpr int kSceneIdStoryList = 16007;
constexpr int kSceneIdEventTop = 16000;
constexpr int kSceneIdNovel = 150;
constexpr const char* kEndingLockedImage = "ui_produce_event_list_text_003.png";

enum eStory { eNone, eOpening, eEnding };

// Tag 10 the opening, 20 the ending, others nothing.
eStory storyOfTag(int tag);
// The novel id of the story in the event's row; 0 without a row or for no story.
int novelIdOf(const MGvgOpeningNovel* row, eStory story);
// What is logged when the event has no row.
std::string missingRowText(eStory story);
// "event_%d_gvg_header_story.jpg" of the event id.
std::string bannerImage(int eventId);
// Back from the list: after a story the event top, else the previous scene.
int backScene(int previousScene);

}  // namespace GvgEventStoryRules
