// @file The memory monitor: free and resident memory snapshots with their extremes.
#pragma once

#include <cstdint>

// Made on first use (sharedMemoryDebug) and kept for the process; the figures come from the
// platform utilities.
class MemoryDebug {
 public:
  static MemoryDebug* sharedMemoryDebug();
  // Whether the monitor has been made, without making it.
  static bool isCreated() { return s_instance != nullptr; }
  // Drops the monitor; for tests.
  static void destroyInstance();

  // create and start each take a first snapshot.
  void create();
  void start();
  // Takes a new snapshot and keeps the minimum and maximum of each figure.
  void check();
  // The report of the debug tools; nothing is written in this build.
  void reportTolog() {}

  int64_t getFreeMemory() const { return m_free; }
  int64_t getResidentMemory() const { return m_resident; }
  int64_t getMinFreeMemory() const { return m_minFree; }
  int64_t getMaxFreeMemory() const { return m_maxFree; }
  int64_t getMinResidentMemory() const { return m_minResident; }
  int64_t getMaxResidentMemory() const { return m_maxResident; }

 private:
  MemoryDebug() = default;
  void snapshot(bool first);

  static MemoryDebug* s_instance;

  int64_t m_free { 0 };
  int64_t m_resident { 0 };
  int64_t m_minFree { 0 };
  int64_t m_maxFree { 0 };
  int64_t m_minResident { 0 };
  int64_t m_maxResident { 0 };
};
