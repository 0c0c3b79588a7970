// @file Values that screens keep across scene changes.
#include "Classes/SceneManager/SceneKeepData.h"

#include <cmath>
#include <cstdio>

#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"

SceneKeepData* SceneKeepData::s_instance = nullptr;

SceneKeepData* SceneKeepData::GetInstance() {
  if (!s_instance) s_instance = new SceneKeepData();
  return s_instance;
}

void SceneKeepData::destroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

std::string SceneKeepData::getGMTOffsetString() const {
  const bool negative = m_gmtOffsetHours < 0;
  const long totalMinutes = std::lround(std::fabs(static_cast<double>(m_gmtOffsetHours)) * 60.0);
  const long hours = totalMinutes / 60;
  const long minutes = totalMinutes % 60;
  // Each of the two hour digits has a one-character field: a tens value of two or more digits
  // (the unset 999 hours) gives only its first digit, so the unset offset reads "+99".
  const std::string tens = std::to_string(hours / 10);
  const char units = static_cast<char>('0' + hours % 10);
  // Offsets with minutes (India's +5.5 h) keep them: "GMT+05:30".
  char text[32];
  std::snprintf(text, sizeof(text), "GMT%c%c%c:%02ld", negative ? '-' : '+', tens[0], units, minutes);
  return text;
}

void SceneKeepData::setData(CCDictionary* target, CCDictionary* source) {
  if (!target || target == source) return;
  target->removeAllObjects();
  if (!source) return;
  CCArray* keys = source->allKeys();
  if (!keys) return;
  for (unsigned int index = 0; index < keys->count(); ++index) {
    auto* key = dynamic_cast<CCString*>(keys->objectAtIndex(index));
    if (!key) continue;
    target->setObject(source->objectForKey(key->getCString()), key->getCString());
  }
}
