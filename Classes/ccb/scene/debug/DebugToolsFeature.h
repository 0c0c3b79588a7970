// @file The debug tools' registration: the debug scene classes and the debug menu's row.
#pragma once

// Called once from the app entry's feature list, in development builds only.
class DebugToolsFeature {
 public:
  // Registers the debug scene classes with the scene loader registry and the debug menu's row
  // (kind 1002) with the popup list.
  static void registerFeature();
};
