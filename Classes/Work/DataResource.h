// @file Response record of the resource list ("/data/each/get"): the resource kinds with their files.
#pragma once

#include <vector>

#include "Classes/Work/RecordLayout.h"
#include "Classes/Work/ResourceInfo.h"

namespace Work {

// Decoded with Work::readRecord. The integer field is read under the empty key, so it reads -1
// until the server's key for it is known.
struct DataResource {
  int resourceCount { -1 };              // from ""
  std::vector<ResourceInfo> resource;    // from "resource"
};

template <>
struct ReplyRecordLayout<DataResource> {
  static const RecordLayout& get() {
    static const RecordLayout layout("DataResource", {
        field("", &DataResource::resourceCount),
        recordListField("resource", &DataResource::resource).endsAtGap(),
    });
    return layout;
  }
};

}  // namespace Work
