// @file A list of downloaded folders in which a file may have a themed copy.
#include "Classes/core/shader/Theme.h"

#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/platform/CCFileUtils.h"
#include "platform/FeatureServices.h"

// Keeps theme folders as a stack: validate pushes one, invalidate pops the newest, and apply
// searches them from the oldest. If two folders both hold ok.png, the one validated first
// therefore wins.
void Theme::validate(const std::string& name) {
  std::string folder = FeatureServices::get().resourceDefaultPath() + name;
  if (folder.empty() || folder.back() != '/') folder += '/';
  m_folders.push_back(folder);
}

void Theme::invalidate() {
  if (!m_folders.empty()) m_folders.pop_back();
}

std::string Theme::apply(const std::string& path) const {
  // Only the bare file name is looked up: "ui/btn/ok.png" is searched as "ok.png" directly inside
  // each folder.
  size_t slash = path.rfind('/');
  const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  CCFileUtils* files = CCFileUtils::sharedFileUtils();
  for (const std::string& folder : m_folders) {
    std::string candidate = folder + file;
    if (files->isFileExist(candidate)) return candidate;
  }
  return path;
}

void Theme::validateFromMasterData() { engine::assertFailed("使われていません。"); }
