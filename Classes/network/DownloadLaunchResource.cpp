// @file The resource update: the delete list, the download pipeline and its reports.
#include "Classes/network/DownloadLaunchResource.h"

#include <cstdio>
#include <cstdlib>

#include "Classes/Work/DownLoadWork.h"
#include "Classes/network/DownloadLaunchResourceDelegate.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/network/ResourcesDownloader.h"
#include "engine/actions/CCScheduler.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCDirector.h"

namespace Data {

namespace {

// Carries out one resource update: it deletes the listed files, runs a downloader over the
// download list and reports the outcome to the delegate. The lists and versions must be set before
// startResourcesUpdate(). After that downloadCheck() polls the downloader, and finish() saves the
// versions on success and reports, while stop() ends the run silently. m_finished blocks further
// checks after either.
CCScheduler* scheduler() { return CCDirector::sharedDirector()->getScheduler(); }

void keep(CCObject*& slot, CCObject* value) {
  // Retained before the old value is released, so setting the object already held cannot free it.
  CC_SAFE_RETAIN(value);
  CC_SAFE_RELEASE(slot);
  slot = value;
}

}  // namespace

DownloadLaunchResource::DownloadLaunchResource() = default;

DownloadLaunchResource::~DownloadLaunchResource() {
  if (m_scheduled) scheduler()->unscheduleUpdateForTarget(this);
  // The downloader was given m_downloadList, so it goes before that list is released.
  m_downloader.reset();
  CC_SAFE_RELEASE(m_downloadList);
  CC_SAFE_RELEASE(m_deleteList);
  CC_SAFE_RELEASE(m_versions);
}

void DownloadLaunchResource::setDownloadList(CCArray* list) {
  CCObject* slot = m_downloadList;
  keep(slot, list);
  // keep() needs a CCObject*&, which a CCArray* member cannot bind to; the result must be copied
  // back or the member would still point to the released list.
  m_downloadList = static_cast<CCArray*>(slot);
}

void DownloadLaunchResource::setDeleteList(CCArray* list) {
  CCObject* slot = m_deleteList;
  keep(slot, list);
  m_deleteList = static_cast<CCArray*>(slot);
}

void DownloadLaunchResource::setVersions(CCDictionary* versions) {
  CCObject* slot = m_versions;
  keep(slot, versions);
  m_versions = static_cast<CCDictionary*>(slot);
}

void DownloadLaunchResource::deleteListedFiles() {
  ResourceManager* files = ResourceManager::sharedResourceManager();
  for (unsigned int index = 0; m_deleteList && index < m_deleteList->count(); ++index) {
    if (auto* name = dynamic_cast<CCString*>(m_deleteList->objectAtIndex(index))) files->deleteFile(name->getCString());
  }
}

void DownloadLaunchResource::startResourcesUpdate() {
  m_finished = false;
  m_errorReported = false;
  // Deletion comes before the download, so a name in both lists does not lose its newly fetched
  // file.
  deleteListedFiles();
  m_downloader = std::make_unique<ResourcesDownloader>();
  m_downloader->setDownloadList(m_downloadList);
  if (m_downloader->fileCount() == 0) {
    // Nothing to fetch counts as success and is reported before this method returns.
    finish(true);
    return;
  }
  m_downloader->beginUpdate();
  if (!m_scheduled) {
    scheduler()->scheduleUpdateForTarget(this, 0, false);
    m_scheduled = true;
  }
}

void DownloadLaunchResource::downloadCheck() {
  if (m_finished || !m_downloader) return;
  if (m_downloader->isComplete()) {
    finish(true);
    return;
  }
  if (m_downloader->hasGivenUp()) {
    finish(false);
    return;
  }
  // A pause is reported once per run; later checks send progress again, and only
  // startResourcesUpdate() rearms the report.
  if (m_downloader->isSavingPaused() && !m_errorReported) {
    m_errorReported = true;
    if (m_delegate) m_delegate->resourcesUpdateError();
    return;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%f", m_downloader->getUpdateProgressRate());
  if (m_delegate) m_delegate->notificationDownloadProgress(text);
}

void DownloadLaunchResource::stop() {
  m_finished = true;
  if (m_scheduled) {
    m_scheduled = false;
    scheduler()->unscheduleUpdateForTarget(this);
  }
  m_downloader.reset();
}

void DownloadLaunchResource::finish(bool success) {
  // Set before the delegate is called, so a downloadCheck() made from its callback does nothing.
  m_finished = true;
  if (m_scheduled) {
    scheduler()->unscheduleUpdateForTarget(this);
    m_scheduled = false;
  }
  // A failed run leaves the stored versions untouched. On success a key "2" with value "15"
  // becomes saveVersion(2, 15); values that are not strings are skipped.
  if (success && m_versions) {
    for (unsigned int index = 0; CCDictElement* element = m_versions->elementAt(index); ++index) {
      auto* version = dynamic_cast<CCString*>(element->getObject());
      if (version) Work::DownLoadWork::saveVersion(std::atoi(element->getStrKey()), version->intValue());
    }
  }
  if (!m_delegate) return;
  if (success) {
    m_delegate->resourcesUpdateSuccess();
  } else {
    m_delegate->resourcesUpdateFailed();
  }
}

}  // namespace Data
