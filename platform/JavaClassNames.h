// @file Class paths of the app's Java side that the library calls.
#pragma once

#include "engine/scene/CCApplication.h"

// The app's Java bridge class: web views, movies, billing, device facts, notifications, the
// loading indicator, mail and share, the media player and the secure credential store.
constexpr const char* kJavaBridgeClass = "org/zelvoth/app/ZelvothBridge";
// The engine's Java helper class, to which the app adds a few static methods of its own
// (UUID, device model, OS version, GMT offset, vibration).
constexpr const char* kJavaHelperClass = engine::kEngineHelperClass;
// The class that answers the memory figure (getSystemMemory), apart from the bridge class.
constexpr const char* kJavaMemoryClass = "org/zelvoth/app/ZelvothMemory";
