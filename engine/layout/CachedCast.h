// @file Type checks of the layout reader, answered once per dynamic type.
#pragma once

#include <cstddef>
#include <typeinfo>
#include <unordered_map>

namespace engine {

// The same as dynamic_cast<Target*>(object). The reader asks the same few questions of every
// node (is it a placeholder, an assigner, a listener), and between classes of different
// libraries each such cast ends in comparisons of type names. Where an object's Target part
// lies (or that it has none) depends only on its dynamic type, so the cast runs once per type
// and later answers come from that. No library is unloaded while the process runs, so a
// type's identity stays the same.
template <class Target, class Source>
Target* cachedCast(Source* object) {
  if (!object) return nullptr;
  struct Answer {
    bool found { false };
    std::ptrdiff_t offset { 0 };
  };
  // The few types a layout has are looked up in a short list first, without hashing; the map
  // keeps every type met. Per thread: layouts may be read off the GL thread.
  struct Recent {
    const std::type_info* type { nullptr };
    Answer answer;
  };
  constexpr size_t kRecent = 8;
  static thread_local Recent recent[kRecent];
  static thread_local size_t nextRecent = 0;
  static thread_local std::unordered_map<const std::type_info*, Answer> answers;
  const std::type_info* type = &typeid(*object);
  const Answer* answer = nullptr;
  for (const Recent& entry : recent) {
    if (entry.type == type) {
      answer = &entry.answer;
      break;
    }
  }
  if (!answer) {
    auto known = answers.find(type);
    if (known == answers.end()) {
      Target* cast = dynamic_cast<Target*>(object);
      Answer fresh;
      fresh.found = cast != nullptr;
      if (cast) fresh.offset = reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(object);
      known = answers.emplace(type, fresh).first;
    }
    Recent& slot = recent[nextRecent];
    nextRecent = (nextRecent + 1) % kRecent;
    slot.type = type;
    slot.answer = known->second;
    answer = &slot.answer;
  }
  if (!answer->found) return nullptr;
  return reinterpret_cast<Target*>(reinterpret_cast<char*>(object) + answer->offset);
}

}  // namespace engine
