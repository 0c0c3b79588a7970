// @file The development master database: the packaged "MasterDB.db" of the development assets.
#pragma once

#include <string>

namespace devlayouts {

// Writes "MasterDB.db" into the folder (ending in "/"), replacing any earlier one: keyed with the
// master-database passphrase of the settings, holding empty tables, made from the row layouts,
// for the master and user tables the stand-in server's game start and master replies fill and
// those the road's screens read on the way home.
// False when it cannot be written.
bool writeMasterDB(const std::string& folder);

}  // namespace devlayouts
