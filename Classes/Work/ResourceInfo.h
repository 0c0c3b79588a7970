// @file One kind of resource in the resource list: its kind, its version and its files.
#pragma once

#include <vector>

#include "Classes/Work/RecordLayout.h"
#include "Classes/Work/ResourceData.h"

namespace Work {

struct ResourceInfo {
  int resourceType { -1 };                // from "resourceType"
  int version { -1 };                     // from "version"
  std::vector<ResourceData> resourceList;  // from "resourceList"
};

template <>
struct ReplyRecordLayout<ResourceInfo> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ResourceInfo", {
        field("resourceType", &ResourceInfo::resourceType),
        field("version", &ResourceInfo::version),
        recordListField("resourceList", &ResourceInfo::resourceList).endsAtGap(),
    });
    return layout;
  }
};

}  // namespace Work
