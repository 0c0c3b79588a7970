// @file What the resource manager tells after every file it saved.
#pragma once

namespace Data {

class ResourceManagerDelegate {
 public:
  virtual ~ResourceManagerDelegate() = default;
  virtual void fileSaved() = 0;
};

}  // namespace Data
