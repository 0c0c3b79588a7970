// @file Temporary writable and bundle folders for the file utilities.
#include "tests/support/ScopedFileSandbox.h"

#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCUserDefault.h"

namespace testsupport {

ScopedFileSandbox::ScopedFileSandbox() {
  resetSingletons();
  CCFileUtils* files = CCFileUtils::sharedFileUtils();
  files->setWritablePath(m_writable.path());
  files->setDefaultResourceRootPath(m_bundle.path());
}

ScopedFileSandbox::~ScopedFileSandbox() {
  resetSingletons();
}

void ScopedFileSandbox::restartUserDefaults() const {
  CCUserDefault::purgeSharedUserDefault();
}

void ScopedFileSandbox::resetSingletons() {
  // The store goes first: it writes into the writable folder it was opened in.
  CCUserDefault::purgeSharedUserDefault();
  CCFileUtils::purgeFileUtils();
}

}  // namespace testsupport
