// @file The dice answers kept between the dice scenes, cleared with the dice data group.
#include "Classes/Work/DicegameWork/DicegameHandOver.h"

#include <memory>

#include "Classes/core/GameDataManager.h"

namespace Work {

namespace {

std::unique_ptr<DicegameHandOverData>& held() {
  static std::unique_ptr<DicegameHandOverData> record;
  return record;
}

}  // namespace

bool DicegameHandOver::get(DicegameHandOverData* out) {
  if (!out || !held()) return false;
  *out = *held();
  return true;
}

void DicegameHandOver::set(const DicegameHandOverData& data) {
  // Registered once; adding the same clearer again changes nothing.
  Data::GameDataManager::addGroupClearer(Data::GameDataManager::GAME_DATA_GROUP_DICE, &DicegameHandOver::clear);
  held() = std::make_unique<DicegameHandOverData>(data);
}

void DicegameHandOver::clear() { held().reset(); }

}  // namespace Work
