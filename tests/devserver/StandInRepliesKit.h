// @file What the stand-in reply tests share: a reply read from the reply folders as the stand-in finds it, its values as text, and a master table's rows filled as the download fills them.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/db/DBTypes.h"
#include "data/master/RowFiller.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCNumber.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"
#include "tools/dev-server/ReplyFolders.h"

namespace standin {

// The reply the stand-in gives with these folders, parsed; null when none answers.
inline CCDictionary* replyOf(const std::vector<std::string>& folders, const char* path, const std::string& body) {
  const devserver::ReplyFolders replies(folders);
  const devserver::ReplyFolders::Lookup found = replies.lookUp(path, body);
  if (found.outcome != devserver::ReplyFolders::Lookup::Outcome::Found) return nullptr;
  std::ifstream in(found.file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return CCJSONConverter::sharedConverter()->dictionaryFrom(bytes.str().c_str());
}

inline std::string textOf(CCObject* value) {
  if (auto* number = dynamic_cast<CCNumber*>(value)) return std::to_string(number->getIntValue());
  if (auto* flag = dynamic_cast<CCBool*>(value)) return flag->getValue() ? "1" : "0";
  auto* string = dynamic_cast<CCString*>(value);
  return string ? string->getCString() : std::string();
}

// The rows of one master table as the master reply holds them, filled through the table's
// layout as the download fills the database.
template <class Row>
std::vector<Row> masterRows(const std::vector<std::string>& folders) {
  const Data::TableLayout& layout = Data::MasterRowLayout<Row>::get();
  const std::string table = layout.table();
  CCDictionary* reply = replyOf(folders, "/data/master/get/", "{\"masterNameSet\":[\"" + table + "\"]}");
  auto* map = reply ? dynamic_cast<CCDictionary*>(reply->objectForKey("masterDataMap")) : nullptr;
  auto* rows = map ? dynamic_cast<CCArray*>(map->objectForKey(table)) : nullptr;
  std::vector<Row> out;
  for (unsigned i = 0; rows && i < rows->count(); ++i) {
    auto* source = dynamic_cast<CCDictionary*>(rows->objectAtIndex(i));
    Data::STRMAP values;
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(source, element) values[element->getStrKey()] = textOf(element->getObject());
    Row row {};
    Data::RowFiller::fillFromMap(layout, values, &row);
    out.push_back(row);
  }
  return out;
}

}  // namespace standin
