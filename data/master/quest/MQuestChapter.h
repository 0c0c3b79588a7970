// @file Master row MQuestChapter of the quest master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Gathers what one quest chapter needs for display and play: texts, image names, an open period,
// costs and reward groups. The layout exposes the members by column name, so code templated on the
// row type needs no knowledge of the struct itself.
struct MQuestChapter {
  // Twelve 256-byte arrays and ten ints make a row of 3112 bytes where int is four bytes, so pass
  // rows by reference or pointer instead of copying them.
  char chapterDescription[256] {};
  char fromDatetime[256] {};
  char chapterTopBgImg[256] {};
  char chapterTitle[256] {};
  char updateDatetime[256] {};
  char chapterTelop[256] {};
  int chapterId {};
  int chapterType {};
  char chapterTitleImg2[256] {};
  int perExp {};
  int questCardCompRewardGroupId {};
  char insertDatetime[256] {};
  int precondMissionId {};
  int chapterCharacterCardId {};
  // End of the period that fromDatetime opens; the two are independent text members, and the row
  // itself does not check their order.
  char toDatetime[256] {};
  int deckSupportKizunaPoint {};
  char bannerImagePath[256] {};
  char chapterTitleImg1[256] {};
  int chapterSeq {};
  int vitalCost {};
  int rewardGroupId {};
  char characterAttackEffectImagePrefix[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MQuestChapter> {
  static const TableLayout& get() {
    // Only chapterId is in the final list, whereas MQuestArea lists chapterType beside it. Both
    // tables spell the column the same way, which matters to code that joins them by chapter.
    static const TableLayout layout("MQuestChapter", {
        field("chapterDescription", &MQuestChapter::chapterDescription),
        field("fromDatetime", &MQuestChapter::fromDatetime),
        field("chapterTopBgImg", &MQuestChapter::chapterTopBgImg),
        field("chapterTitle", &MQuestChapter::chapterTitle),
        field("updateDatetime", &MQuestChapter::updateDatetime),
        field("chapterTelop", &MQuestChapter::chapterTelop),
        field("chapterId", &MQuestChapter::chapterId),
        field("chapterType", &MQuestChapter::chapterType),
        field("chapterTitleImg2", &MQuestChapter::chapterTitleImg2),
        field("perExp", &MQuestChapter::perExp),
        field("questCardCompRewardGroupId", &MQuestChapter::questCardCompRewardGroupId),
        field("insertDatetime", &MQuestChapter::insertDatetime),
        field("precondMissionId", &MQuestChapter::precondMissionId),
        field("chapterCharacterCardId", &MQuestChapter::chapterCharacterCardId),
        field("toDatetime", &MQuestChapter::toDatetime),
        field("deckSupportKizunaPoint", &MQuestChapter::deckSupportKizunaPoint),
        field("bannerImagePath", &MQuestChapter::bannerImagePath),
        field("chapterTitleImg1", &MQuestChapter::chapterTitleImg1),
        field("chapterSeq", &MQuestChapter::chapterSeq),
        field("vitalCost", &MQuestChapter::vitalCost),
        field("rewardGroupId", &MQuestChapter::rewardGroupId),
        field("characterAttackEffectImagePrefix", &MQuestChapter::characterAttackEffectImagePrefix),
    }, {"chapterId"});
    return layout;
  }
};

}  // namespace Data
