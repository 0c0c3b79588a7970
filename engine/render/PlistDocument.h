// @file A parsed property list (XML or binary) and lenient readers of its values.
#pragma once

#include <plist/plist.h>

#include <string>
#include <utility>
#include <vector>

namespace engine {

// Owns the tree parsed from one property list. Values are read leniently, as sheet files
// write numbers and flags as <real>, <integer>, <true/> or text alike.
class PlistDocument {
 public:
  PlistDocument() = default;
  ~PlistDocument();
  PlistDocument(const PlistDocument&) = delete;
  PlistDocument& operator=(const PlistDocument&) = delete;

  // XML or binary; false with the reason in `error` for anything else.
  bool parse(const std::string& bytes, std::string& error);
  plist_t root() const { return m_root; }

  static bool isDict(plist_t node);
  static bool isArray(plist_t node);
  // The value under the key; null when the node is not a dictionary or lacks the key.
  static plist_t item(plist_t dict, const char* key);
  // Entries in the file's order.
  static std::vector<std::pair<std::string, plist_t>> entries(plist_t dict);
  static std::vector<plist_t> elements(plist_t array);
  // Text of a string, or a number written as text; empty otherwise.
  static std::string text(plist_t node);
  // A real, an integer or a numeric string; `fallback` otherwise.
  static double number(plist_t node, double fallback = 0);
  // A boolean, a non-zero number, or the text "true"/"yes"/a non-zero number.
  static bool boolean(plist_t node);

 private:
  plist_t m_root { nullptr };
};

}  // namespace engine
