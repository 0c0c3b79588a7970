// @file Values that screens keep across scene changes: popup depth, community list state, GMT offset.
#pragma once

#include <map>
#include <string>

#include "engine/base/CCGeometry.h"

class CCDictionary;

// One process-wide object, created on first use. The screens read and write its members directly.
class SceneKeepData {
 public:
  static constexpr float kGMTOffsetUnset = 999.0f;

  static SceneKeepData* GetInstance();
  // Drops the instance; for tests.
  static void destroyInstance();

  // "GMT+09:00" style text of the GMT offset (hours); the unset offset gives "GMT+99:00".
  std::string getGMTOffsetString() const;
  // Empties `target` and copies every entry of `source` (when given) into it.
  static void setData(CCDictionary* target, CCDictionary* source);

  // Number of popup layers open.
  int m_popupDepth { 0 };
  // The community topic last chosen in the topic list (owned by the community screens).
  void* m_selectedTopic { nullptr };
  std::string m_text;
  // Remembered scroll offsets of the community top list, by list key.
  std::map<int, CCPoint> m_scrollOffsets;
  // Key of the list whose offset is remembered next.
  int m_scrollKey { 0 };
  // The device's offset from GMT in hours.
  float m_gmtOffsetHours { kGMTOffsetUnset };

 private:
  SceneKeepData() = default;

  static SceneKeepData* s_instance;
};
