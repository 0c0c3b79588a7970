// @file Response records of the community board and the guild board: topics, responses and their posters.
#pragma once

#include <vector>

#include "Classes/Work/PartnerRecords.h"
#include "Classes/Work/RecordLayout.h"
#include "data/user/IBbsResponse.h"
#include "data/user/IBbsTopic.h"

namespace Work {

// A topic of the long list; its id is a number here (a text in the cached topic row).
struct BbsLightTopic {
  // The size is in bytes and includes the terminator, so multi-byte text fits fewer than 127
  // characters.
  char title[128] {};
  int ownerUserId { 0 };
  int bbsTopicId { 0 };
  // The capital T matches the name used in the layout below, unlike the neighbouring fields.
  int TopicType { 0 };
};

struct ABbsTopicGetLongParam {
  // Comes from its own reply field and is not computed from the list. Loop over the list's size,
  // not over this number.
  int totalTopicCount { 0 };
  std::vector<BbsLightTopic> bbsLightTopicList;
};

// A page of topics; element i of the owner list posted element i of the topic list.
struct ABbsTopicGetParam {
  // Independent of the size of either list below, as in the long list.
  int totalTopicCount { 0 };
  std::vector<IBbsTopic> bbsTopicList;
  // Matched to the topics by index alone, so sorting, filtering or erasing in one list must be
  // done in the other too.
  std::vector<OwnerUser> bbsTopicOwnerUserList;
};

// The topics the player created or answered come as a topic page.
using ABbsUserTopicCreateGetParam = ABbsTopicGetParam;
using ABbsUserTopicResponseGetParam = ABbsTopicGetParam;

// A topic page plus the topic that was deleted. The page fields repeat those of ABbsTopicGetParam,
// but the types are unrelated, so code taking one does not accept the other.
struct ABbsTopicDeleteParam {
  int totalTopicCount { 0 };
  // The empty braces value-initialise the row, so that its plain fields do not start with
  // indeterminate values.
  IBbsTopic deleteBbsTopic {};
  std::vector<IBbsTopic> bbsTopicList;
  std::vector<OwnerUser> bbsTopicOwnerUserList;
};

// Holds two separate index-matched pairs: topics with their owners, and responses with theirs. An
// index from one pair means nothing in the other.
struct ABbsTopicCreateParam {
  int totalTopicCount { 0 };
  std::vector<IBbsTopic> bbsTopicList;
  std::vector<OwnerUser> bbsTopicOwnerUserList;
  std::vector<IBbsResponse> bbsResponseList;
  std::vector<OwnerUser> bbsResponseOwnerUserList;
};

// A topic's responses; element i of the owner list posted element i of the response list.
struct ABbsResponseGetParam {
  IBbsTopic bbsTopic {};
  // The poster of the one topic above, kept apart from the response owners, whose indexes
  // therefore start at the first response.
  OwnerUser bbsTopicOwnerUser;
  std::vector<IBbsResponse> bbsResponseList;
  std::vector<OwnerUser> bbsResponseOwnerUserList;
};

// The response-creation reply comes as a topic's responses.
using ABbsResponseCreateParam = ABbsResponseGetParam;

// ABbsResponseGetParam's four fields with the deleted response in front.
struct ABbsResponseDeleteParam {
  IBbsResponse deleteBbsResponse {};
  IBbsTopic bbsTopic {};
  OwnerUser bbsTopicOwnerUser;
  std::vector<IBbsResponse> bbsResponseList;
  std::vector<OwnerUser> bbsResponseOwnerUserList;
};

// The guild board after a post or a deletion ("deletedBbsResponse" comes with a deletion only).
struct ApiGuildBbs {
  // Spelled "deleted" here but "delete" in ABbsResponseDeleteParam, in the member and in the reply
  // name, so the two layouts are not interchangeable.
  IBbsResponse deletedBbsResponse {};
  IBbsTopic bbsTopic {};
  OwnerUser bbsTopicOwnerUser;
  std::vector<IBbsResponse> bbsResponseList;
  std::vector<OwnerUser> bbsResponseOwnerUserList;
};

// Must stay above the layout of ABbsTopicGetLongParam, which lists records of this type: a
// specialisation has to be declared before the first use that would instantiate it.
template <>
struct ReplyRecordLayout<BbsLightTopic> {
  static const RecordLayout& get() {
    static const RecordLayout layout("BbsLightTopic", {
        field("title", &BbsLightTopic::title),
        field("ownerUserId", &BbsLightTopic::ownerUserId),
        field("bbsTopicId", &BbsLightTopic::bbsTopicId),
        field("TopicType", &BbsLightTopic::TopicType),
    });
    return layout;
  }
};

// The list uses recordListField because BbsLightTopic is a reply record with its own layout in
// this file.
template <>
struct ReplyRecordLayout<ABbsTopicGetLongParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ABbsTopicGetLongParam", {
        field("totalTopicCount", &ABbsTopicGetLongParam::totalTopicCount),
        recordListField("bbsLightTopicList", &ABbsTopicGetLongParam::bbsLightTopicList).gapAddsDefault(),
    });
    return layout;
  }
};

// Also serves ABbsUserTopicCreateGetParam and ABbsUserTopicResponseGetParam, which are aliases of
// this type; a specialisation for either would be a redefinition. Should one of those replies gain
// a field of its own, it first needs its own struct.
template <>
struct ReplyRecordLayout<ABbsTopicGetParam> {
  static const RecordLayout& get() {
    // Topics are cached-row types and go through rowListField, owners are reply records and go
    // through recordListField. Both carry gapAddsDefault, and the pairing depends on equal
    // treatment: with topics A, B, C, losing only B's owner would put C's owner beside B.
    static const RecordLayout layout("ABbsTopicGetParam", {
        field("totalTopicCount", &ABbsTopicGetParam::totalTopicCount),
        rowListField("bbsTopicList", &ABbsTopicGetParam::bbsTopicList).gapAddsDefault(),
        recordListField("bbsTopicOwnerUserList", &ABbsTopicGetParam::bbsTopicOwnerUserList).gapAddsDefault(),
    });
    return layout;
  }
};

// The deleted topic is a single row, hence rowField; gapAddsDefault is set on the lists only.
template <>
struct ReplyRecordLayout<ABbsTopicDeleteParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ABbsTopicDeleteParam", {
        field("totalTopicCount", &ABbsTopicDeleteParam::totalTopicCount),
        rowField("deleteBbsTopic", &ABbsTopicDeleteParam::deleteBbsTopic),
        rowListField("bbsTopicList", &ABbsTopicDeleteParam::bbsTopicList).gapAddsDefault(),
        recordListField("bbsTopicOwnerUserList", &ABbsTopicDeleteParam::bbsTopicOwnerUserList).gapAddsDefault(),
    });
    return layout;
  }
};

// All four lists carry gapAddsDefault, since each belongs to one of the two index-matched pairs.
template <>
struct ReplyRecordLayout<ABbsTopicCreateParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ABbsTopicCreateParam", {
        field("totalTopicCount", &ABbsTopicCreateParam::totalTopicCount),
        rowListField("bbsTopicList", &ABbsTopicCreateParam::bbsTopicList).gapAddsDefault(),
        recordListField("bbsTopicOwnerUserList", &ABbsTopicCreateParam::bbsTopicOwnerUserList).gapAddsDefault(),
        rowListField("bbsResponseList", &ABbsTopicCreateParam::bbsResponseList).gapAddsDefault(),
        recordListField("bbsResponseOwnerUserList", &ABbsTopicCreateParam::bbsResponseOwnerUserList).gapAddsDefault(),
    });
    return layout;
  }
};

// Used for the creation reply as well, through the alias ABbsResponseCreateParam. The topic and
// its owner are single values, read with rowField and recordField.
template <>
struct ReplyRecordLayout<ABbsResponseGetParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ABbsResponseGetParam", {
        rowField("bbsTopic", &ABbsResponseGetParam::bbsTopic),
        recordField("bbsTopicOwnerUser", &ABbsResponseGetParam::bbsTopicOwnerUser),
        rowListField("bbsResponseList", &ABbsResponseGetParam::bbsResponseList).gapAddsDefault(),
        recordListField("bbsResponseOwnerUserList", &ABbsResponseGetParam::bbsResponseOwnerUserList).gapAddsDefault(),
    });
    return layout;
  }
};

// Apart from the deleted response, the entries match those of ABbsResponseGetParam; a change to
// the shared part of the reply has to be made in both layouts, and in ApiGuildBbs too.
template <>
struct ReplyRecordLayout<ABbsResponseDeleteParam> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ABbsResponseDeleteParam", {
        rowField("deleteBbsResponse", &ABbsResponseDeleteParam::deleteBbsResponse),
        rowField("bbsTopic", &ABbsResponseDeleteParam::bbsTopic),
        recordField("bbsTopicOwnerUser", &ABbsResponseDeleteParam::bbsTopicOwnerUser),
        rowListField("bbsResponseList", &ABbsResponseDeleteParam::bbsResponseList).gapAddsDefault(),
        recordListField("bbsResponseOwnerUserList", &ABbsResponseDeleteParam::bbsResponseOwnerUserList)
            .gapAddsDefault(),
    });
    return layout;
  }
};

// One layout covers both a post and a deletion on the guild board, so the presence of the struct's
// deleted row does not by itself tell which of the two was answered.
template <>
struct ReplyRecordLayout<ApiGuildBbs> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ApiGuildBbs", {
        rowField("deletedBbsResponse", &ApiGuildBbs::deletedBbsResponse),
        rowField("bbsTopic", &ApiGuildBbs::bbsTopic),
        recordField("bbsTopicOwnerUser", &ApiGuildBbs::bbsTopicOwnerUser),
        rowListField("bbsResponseList", &ApiGuildBbs::bbsResponseList).gapAddsDefault(),
        recordListField("bbsResponseOwnerUserList", &ApiGuildBbs::bbsResponseOwnerUserList).gapAddsDefault(),
    });
    return layout;
  }
};

}  // namespace Work
