// @file Tearing down the data layer between tests.
#pragma once

namespace testsupport {

// Destroys the user-data cache, the device tables, the user settings, the master-data manager,
// the game-data manager and the master database connection, in that order (each may be absent).
void destroyDataSingletons();

}  // namespace testsupport
