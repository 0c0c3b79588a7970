// @file Response records of story downloads, stories, voices and tutorial progress, and the home page's card-voice and promotion entries.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/EventNovelRecords.h"
#include "Classes/Work/RecordLayout.h"
#include "Classes/Work/ResourceData.h"
#include "Classes/Work/ResourceInfo.h"

namespace Work {

// Holds the plain records that replies about stories and voices are read into, each paired with a
// layout that ties reply field names to members. The layouts are specialisations of
// ReplyRecordLayout, so the record's type alone selects the right one. Records nest: a list or
// member of another record type relies on that type's own layout. A new member therefore needs two
// edits, the declaration and a line in the layout, and renaming a member leaves the reply's field
// name untouched.
struct RaidNovel {
  int storyType { 0 };
  int storySeq { 0 };
  int novelId { 0 };
};

// A story to download: its script and the resource archives it needs.
struct APINovelGetParam {
  // Starts at -1 like the version, so a record that was not filled differs from one holding 0.
  int novelId { -1 };
  int version { -1 };
  std::string title;
  std::string scriptPath;
  std::vector<ResourceData> resourceList;
};

// Where the tutorial stands, and the resources its next step needs.
struct ApiTutorialProgressGetParam {
  // Also -1 at first, which keeps a progress type of 0 distinguishable from no answer.
  int progressType { -1 };
  int characterId { -1 };
  ResourceInfo tutorialResource;
};

// The stories an event has released; the record starts afresh for each reply.
struct APIEventStoryGetParam {
  int eventId { 0 };
  int eventType { 0 };
  // StoryWork compares the lists for produce, raid and dice-game character stories with the master
  // tables. A master story missing from its list is still shown, but closed, so an empty list
  // closes the whole group.
  std::vector<ProduceMemoriesLevelNovel> produceMemoriesLevelNovelList;
  std::vector<ProduceRankingPointNovel> produceRankingPointNovelList;
  std::vector<RaidNovel> raidNovelList;
  std::vector<DicegameNovel> dicegameNovelList;
  std::vector<DicegameCharacterNovel> dicegameCharacterNovelList;
};

// One character's voice archive and where to download it.
struct CharacterVoiceResponse {
  int characterId { 0 };
  int voiceGroupType { 0 };
  int version { 0 };
  std::string signedUrl;
  std::string fileName;
  std::string extensionType;
};

// Wraps the list so that the reply has a record, and thereby a layout, of its own.
struct ApiResponseVoiceGet2 {
  std::vector<CharacterVoiceResponse> characterVoiceResourceList;
};

struct CardVoiceResource {
  int cardId { 0 };
  int novelId { 0 };
  // An id held as text, not as a number. The braces zero the array, so an unfilled one reads as an
  // empty string; up to 255 characters fit beside the terminator.
  char userCardId[256] {};
  int limitBreakCount { 0 };
};

// Both ends of the period stay as text, so they must be parsed before they can be compared with a
// clock.
struct Promotion {
  char endDatetime[256] {};
  int novelId { 0 };
  int promotionId { 0 };
  int priority { 0 };
  char startDatetime[256] {};
};

// A specialisation has to be declared before the first use that would instantiate the general
// template, so these stand in the header beside their records.
template <>
struct ReplyRecordLayout<RaidNovel> {
  static const RecordLayout& get() {
    // Built at the first call and kept until the program ends. Callers may hold the returned
    // reference, and the initialisation of a local static is safe when threads race for it.
    static const RecordLayout layout("RaidNovel", {
        field("storyType", &RaidNovel::storyType),
        field("storySeq", &RaidNovel::storySeq),
        field("novelId", &RaidNovel::novelId),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<APINovelGetParam> {
  static const RecordLayout& get() {
    // Plain members use field(), while a vector of records needs recordListField(), which works
    // through the element type's layout.
    static const RecordLayout layout("APINovelGetParam", {
        field("novelId", &APINovelGetParam::novelId),
        field("version", &APINovelGetParam::version),
        field("title", &APINovelGetParam::title),
        field("scriptPath", &APINovelGetParam::scriptPath),
        recordListField("resourceList", &APINovelGetParam::resourceList),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiTutorialProgressGetParam> {
  static const RecordLayout& get() {
    // recordField() is the form for a single nested record held by value, here the ResourceInfo.
    static const RecordLayout layout("ApiTutorialProgressGetParam", {
        field("progressType", &ApiTutorialProgressGetParam::progressType),
        field("characterId", &ApiTutorialProgressGetParam::characterId),
        recordField("tutorialResource", &ApiTutorialProgressGetParam::tutorialResource),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<APIEventStoryGetParam> {
  static const RecordLayout& get() {
    // Five lists with five element types; the layout for RaidNovel is the one defined above.
    static const RecordLayout layout("APIEventStoryGetParam", {
        field("eventId", &APIEventStoryGetParam::eventId),
        field("eventType", &APIEventStoryGetParam::eventType),
        recordListField("produceMemoriesLevelNovelList", &APIEventStoryGetParam::produceMemoriesLevelNovelList),
        recordListField("produceRankingPointNovelList", &APIEventStoryGetParam::produceRankingPointNovelList),
        recordListField("raidNovelList", &APIEventStoryGetParam::raidNovelList),
        recordListField("dicegameNovelList", &APIEventStoryGetParam::dicegameNovelList),
        recordListField("dicegameCharacterNovelList", &APIEventStoryGetParam::dicegameCharacterNovelList),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<CharacterVoiceResponse> {
  static const RecordLayout& get() {
    static const RecordLayout layout("CharacterVoiceResponse", {
        field("characterId", &CharacterVoiceResponse::characterId),
        field("voiceGroupType", &CharacterVoiceResponse::voiceGroupType),
        field("version", &CharacterVoiceResponse::version),
        field("signedUrl", &CharacterVoiceResponse::signedUrl),
        field("fileName", &CharacterVoiceResponse::fileName),
        field("extensionType", &CharacterVoiceResponse::extensionType),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ApiResponseVoiceGet2> {
  static const RecordLayout& get() {
    // The one list in these layouts marked endsAtGap(). Keep the mark when editing the line, or
    // the list falls back to the handling of the unmarked ones.
    static const RecordLayout layout("ApiResponseVoiceGet2", {
        recordListField("characterVoiceResourceList", &ApiResponseVoiceGet2::characterVoiceResourceList).endsAtGap(),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<CardVoiceResource> {
  static const RecordLayout& get() {
    // The character array goes through the same field() call as the integers; the member's type
    // selects the handling.
    static const RecordLayout layout("CardVoiceResource", {
        field("cardId", &CardVoiceResource::cardId),
        field("novelId", &CardVoiceResource::novelId),
        field("userCardId", &CardVoiceResource::userCardId),
        field("limitBreakCount", &CardVoiceResource::limitBreakCount),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<Promotion> {
  static const RecordLayout& get() {
    static const RecordLayout layout("Promotion", {
        field("endDatetime", &Promotion::endDatetime),
        field("novelId", &Promotion::novelId),
        field("promotionId", &Promotion::promotionId),
        field("priority", &Promotion::priority),
        field("startDatetime", &Promotion::startDatetime),
    });
    return layout;
  }
};

}  // namespace Work
