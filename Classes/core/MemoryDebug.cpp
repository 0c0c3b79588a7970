// @file The memory monitor: free and resident memory snapshots with their extremes.
#include "Classes/core/MemoryDebug.h"

#include <algorithm>

#include "Classes/core/bridge/PlatformUtil.h"

// Keeps one lazily made monitor whose snapshots track current, lowest and highest memory figures.
// Call create or start before check, because they set the extremes that check then widens.
MemoryDebug* MemoryDebug::s_instance = nullptr;

MemoryDebug* MemoryDebug::sharedMemoryDebug() {
  if (!s_instance) s_instance = new MemoryDebug();
  return s_instance;
}

// Pointers obtained earlier become invalid here; the next sharedMemoryDebug call makes a new
// monitor.
void MemoryDebug::destroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

void MemoryDebug::create() { snapshot(true); }

void MemoryDebug::start() { snapshot(true); }

void MemoryDebug::check() { snapshot(false); }

void MemoryDebug::snapshot(bool first) {
  m_free = PlatformUtil::getFreeMemorySize();
  m_resident = PlatformUtil::getResidentMemorySize();
  // Starting from the current figures keeps the initial zeros from standing as minimums.
  if (first) {
    m_minFree = m_maxFree = m_free;
    m_minResident = m_maxResident = m_resident;
    return;
  }
  m_minFree = std::min(m_minFree, m_free);
  m_maxFree = std::max(m_maxFree, m_free);
  m_minResident = std::min(m_minResident, m_resident);
  m_maxResident = std::max(m_maxResident, m_resident);
}
