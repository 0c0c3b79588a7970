// @file The tests' entry point: every test, then the leak check while the process is still whole.
// At exit, libraries stop their worker threads, and a thread ending while the leak checker
// suspends the process can crash the checker; checking at the end of main avoids that moment.
// After each suite the data singletons go, so that no suite sees what an earlier one left
// behind: a program runs whole as it runs one suite a process.
#include <gtest/gtest.h>

#include "tests/support/DataSingletons.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

class SuiteDataReset : public testing::EmptyTestEventListener {
  void OnTestSuiteEnd(const testing::TestSuite&) override { testsupport::destroyDataSingletons(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new SuiteDataReset);
  const int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
  // Reports leaks and exits non-zero if there are any; the check at exit is then skipped.
  __lsan_do_leak_check();
#endif
  return result;
}
