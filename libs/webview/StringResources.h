// @file The string-resource table of user-facing texts that many screens read by id.
#pragma once

constexpr int kStringResourceCount = 205;

// The text of row `id` (0 to 204); an id outside the table gives the empty text.
const char* GetStringFromResources(int id);
