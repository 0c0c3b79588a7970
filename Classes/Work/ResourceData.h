// @file One downloadable file of the resource list: its signed address and its kind of file.
#pragma once

#include <string>

#include "Classes/Work/RecordLayout.h"

namespace Work {

struct ResourceData {
  std::string signedUrl;     // from "signedUrl"
  char extensionType[2] {};  // from "extensionType": the number's text, one character
};

template <>
struct ReplyRecordLayout<ResourceData> {
  static const RecordLayout& get() {
    static const RecordLayout layout("ResourceData", {
        field("signedUrl", &ResourceData::signedUrl),
        field("extensionType", &ResourceData::extensionType),
    });
    return layout;
  }
};

}  // namespace Work
