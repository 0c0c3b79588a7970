// @file Facade of the common master data, with the readers of the configuration table.
#include "data/work/CommonDataWork.h"

#include <cstring>

#include "data/master/RowFiller.h"

namespace Data {

MConfig* CommonDataWork::findMConfig(const char* key) {
  if (!key) return nullptr;
  for (MConfig* row : getMConfigListAll()) {
    if (std::strcmp(row->configKeyType, key) == 0) return row;
  }
  return nullptr;
}

const char* CommonDataWork::getMConfigValue(const char* key) {
  const MConfig* row = findMConfig(key);
  return row ? row->value : nullptr;
}

int CommonDataWork::getMConfigValueInt(const char* key) {
  const char* value = getMConfigValue(key);
  return value ? RowFiller::parseInt(value) : -1;
}

bool CommonDataWork::getMConfig(const char* key, MConfig* row) {
  const MConfig* found = findMConfig(key);
  if (!found || !row) return found != nullptr;
  *row = *found;
  return true;
}

}  // namespace Data
