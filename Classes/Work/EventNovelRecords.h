// @file Response records of the event stories that the story and item replies nest: dice game, produce event.
#pragma once

#include "Classes/Work/RecordLayout.h"

namespace Work {

struct DicegameNovel {
  int storyType { 0 };
  int storySeq { 0 };
  int novelId { 0 };
};

struct DicegameCharacterNovel {
  int characterId { 0 };
  int storySeq { 0 };
  int novelId { 0 };
};

// A produce-event story released at a memories level of a produce quest.
struct ProduceMemoriesLevelNovel {
  int produceQuestId { 0 };
  int memoriesLevel { 0 };
  int novelId { 0 };
};

// A produce-event story released at a ranking point.
struct ProduceRankingPointNovel {
  int rankingPoint { 0 };
  int novelId { 0 };
};

template <>
struct ReplyRecordLayout<DicegameNovel> {
  static const RecordLayout& get() {
    static const RecordLayout layout("DicegameNovel", {
        field("storyType", &DicegameNovel::storyType),
        field("storySeq", &DicegameNovel::storySeq),
        field("novelId", &DicegameNovel::novelId),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<DicegameCharacterNovel> {
  static const RecordLayout& get() {
    static const RecordLayout layout("DicegameCharacterNovel", {
        field("characterId", &DicegameCharacterNovel::characterId),
        field("storySeq", &DicegameCharacterNovel::storySeq),
        field("novelId", &DicegameCharacterNovel::novelId),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ProduceMemoriesLevelNovel> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ProduceMemoriesLevelNovel", {
        field("produceQuestId", &ProduceMemoriesLevelNovel::produceQuestId),
        field("memoriesLevel", &ProduceMemoriesLevelNovel::memoriesLevel),
        field("novelId", &ProduceMemoriesLevelNovel::novelId),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<ProduceRankingPointNovel> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ProduceRankingPointNovel", {
        field("rankingPoint", &ProduceRankingPointNovel::rankingPoint),
        field("novelId", &ProduceRankingPointNovel::novelId),
    });
    return layout;
  }
};

}  // namespace Work
