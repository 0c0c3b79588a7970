// @file Property lists through libplist.
#include "engine/render/PlistDocument.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace engine {

namespace {

// Turns property-list bytes into a libplist tree and reads values from it without insisting on
// their stored type. parse chooses the binary or XML reader and keeps the root; the nodes that
// item, entries and elements return still belong to that tree, so they must not be used after the
// next parse or after the document is gone. A null or unsuitable node gives an empty result or the
// fallback. Strings allocated by libplist are copied and freed at once.
std::string takeString(char* value) {
  std::string text = value ? value : "";
  std::free(value);
  return text;
}

}  // namespace

PlistDocument::~PlistDocument() {
  if (m_root) plist_free(m_root);
}

bool PlistDocument::parse(const std::string& bytes, std::string& error) {
  // A document can be parsed into again. Clearing m_root after the free keeps a failed parse from
  // leaving a pointer the destructor would free a second time.
  if (m_root) plist_free(m_root);
  m_root = nullptr;
  if (bytes.empty() || bytes.size() > 0xFFFFFFFFu) {
    error = "empty property list";
    return false;
  }
  const auto length = static_cast<uint32_t>(bytes.size());
  if (plist_is_binary(bytes.data(), length)) {
    plist_from_bin(bytes.data(), length, &m_root);
  } else {
    // A NUL byte is never valid XML, and libplist aborts the process on a text holding one.
    if (bytes.find('\0') != std::string::npos) {
      error = "property list text holds a NUL byte";
      return false;
    }
    plist_from_xml(bytes.data(), length, &m_root);
  }
  // Success is judged by the tree alone: a reader that fails leaves m_root null.
  if (!m_root) {
    error = "not a property list";
    return false;
  }
  return true;
}

bool PlistDocument::isDict(plist_t node) {
  return node && plist_get_node_type(node) == PLIST_DICT;
}

bool PlistDocument::isArray(plist_t node) {
  return node && plist_get_node_type(node) == PLIST_ARRAY;
}

plist_t PlistDocument::item(plist_t dict, const char* key) {
  // A null dictionary gives null, so item calls can be nested without checking each step.
  if (!isDict(dict) || !key) return nullptr;
  return plist_dict_get_item(dict, key);
}

std::vector<std::pair<std::string, plist_t>> PlistDocument::entries(plist_t dict) {
  std::vector<std::pair<std::string, plist_t>> result;
  if (!isDict(dict)) return result;
  plist_dict_iter iterator = nullptr;
  plist_dict_new_iter(dict, &iterator);
  if (!iterator) return result;
  for (;;) {
    char* key = nullptr;
    plist_t value = nullptr;
    plist_dict_next_item(dict, iterator, &key, &value);
    // A null value marks the end of the dictionary.
    if (!value) {
      std::free(key);
      break;
    }
    // takeString frees the key; the value is only borrowed from the tree.
    result.emplace_back(takeString(key), value);
  }
  std::free(iterator);
  return result;
}

std::vector<plist_t> PlistDocument::elements(plist_t array) {
  std::vector<plist_t> result;
  if (!isArray(array)) return result;
  const uint32_t count = plist_array_get_size(array);
  for (uint32_t i = 0; i < count; ++i) result.push_back(plist_array_get_item(array, i));
  return result;
}

std::string PlistDocument::text(plist_t node) {
  if (!node) return std::string();
  switch (plist_get_node_type(node)) {
    case PLIST_STRING:
    case PLIST_KEY: {
      char* value = nullptr;
      plist_get_string_val(node, &value);
      return takeString(value);
    }
    case PLIST_UINT: {
      uint64_t value = 0;
      plist_get_uint_val(node, &value);
      // The cast restores the sign: a stored 18446744073709551615 becomes "-1".
      return std::to_string(static_cast<long long>(value));
    }
    case PLIST_REAL: {
      double value = 0;
      plist_get_real_val(node, &value);
      char buffer[64];
      // %g keeps six significant digits and drops trailing zeros: 0.5 gives "0.5", 1234567 gives
      // "1.23457e+06".
      std::snprintf(buffer, sizeof(buffer), "%g", value);
      return buffer;
    }
    default:
      return std::string();
  }
}

double PlistDocument::number(plist_t node, double fallback) {
  if (!node) return fallback;
  switch (plist_get_node_type(node)) {
    case PLIST_REAL: {
      double value = 0;
      plist_get_real_val(node, &value);
      return value;
    }
    case PLIST_UINT: {
      // Integers are stored as 64 bits; negative values come back in two's complement.
      uint64_t value = 0;
      plist_get_uint_val(node, &value);
      return static_cast<double>(static_cast<int64_t>(value));
    }
    case PLIST_BOOLEAN:
      return boolean(node) ? 1 : 0;
    case PLIST_STRING: {
      const std::string value = text(node);
      char* end = nullptr;
      const double parsed = std::strtod(value.c_str(), &end);
      // strtod stops at the first character it cannot use, so "12px" gives 12; "abc" and "" leave
      // end at the start and give the fallback.
      return end == value.c_str() ? fallback : parsed;
    }
    default:
      return fallback;
  }
}

bool PlistDocument::boolean(plist_t node) {
  if (!node) return false;
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
      uint8_t value = 0;
      plist_get_bool_val(node, &value);
      return value != 0;
    }
    case PLIST_REAL:
    case PLIST_UINT:
      // Cannot loop: number calls back into boolean only for boolean nodes.
      return number(node) != 0;
    case PLIST_STRING: {
      const std::string value = text(node);
      if (strcasecmp(value.c_str(), "true") == 0 || strcasecmp(value.c_str(), "yes") == 0) return true;
      // Other text counts by its leading number: "1" and "0.5" are true, "no" and "0" are false.
      return std::atof(value.c_str()) != 0;
    }
    default:
      return false;
  }
}

}  // namespace engine
