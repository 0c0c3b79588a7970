// @file The user-data tests' fixture (private database files, fixed clock, third time zone), built into this program too.
// Each test folder is its own program; this one shares the fixture source of the user-data
// tests instead of keeping a copy of it.
#include "tests/userdata/UserDataTestSupport.cpp"  // NOLINT(bugprone-suspicious-include)
