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
  // Per thread: layouts may be read off the GL thread.
  static thread_local std::unordered_map<const std::type_info*, Answer> answers;
  auto known = answers.find(&typeid(*object));
  if (known == answers.end()) {
    Target* cast = dynamic_cast<Target*>(object);
    Answer answer;
    answer.found = cast != nullptr;
    if (cast) answer.offset = reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(object);
    known = answers.emplace(&typeid(*object), answer).first;
  }
  if (!known->second.found) return nullptr;
  return reinterpret_cast<Target*>(reinterpret_cast<char*>(object) + known->second.offset);
}

}  // namespace engine
