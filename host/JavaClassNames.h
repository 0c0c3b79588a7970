// @file The Java classes of the app's Java side that the desktop host stands in for.
#pragma once

// The game's own class paths, so that the host answers exactly where the game calls.
#include "platform/JavaClassNames.h"

namespace host {

// The app's bridge class: web views, billing, device texts, notifications, the indicator,
// the media player, the secure store.
constexpr const char* kBridgeClass = kJavaBridgeClass;
// Where the system-memory figure is looked up, apart from the bridge.
constexpr const char* kSystemInfoClass = kJavaMemoryClass;
// The engine's helper class, to which the app adds device methods.
constexpr const char* kEngineHelperClass = kJavaHelperClass;
// The class of the activity object the bridge hands out; the full-screen movie methods are
// its instance methods.
constexpr const char* kActivityClass = "org/zelvoth/app/ZelvothActivity";

}  // namespace host
