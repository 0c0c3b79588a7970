// @file The fixed text tables of the guild battle and of network errors.
#pragma once

// Index of a guild-battle text (0 to 119).
using STRING_ID_GB = int;
// Index of a network-error text (0 to 85).
using STRING_ID_NETWORK_API = int;

// The text of the index; an index past the end logs an assertion and gives "".
const char* getStringDataForGuildBattle(STRING_ID_GB id);
const char* getStringDataForNetworkAPI(STRING_ID_NETWORK_API id);
