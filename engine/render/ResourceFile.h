// @file Reading a resource (image, sheet, shader) found through the search order, quietly.
#pragma once

#include <string>

namespace engine {

// Callers log their own single line when a resource is missing, so the lookup itself is quiet.
class ResourceFile {
 public:
  // The file's bytes and full path; false when it does not exist or is empty.
  static bool read(const std::string& name, std::string& bytes, std::string& fullPath);
};

}  // namespace engine
