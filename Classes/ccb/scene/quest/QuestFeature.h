// @file The quests' registration: the chapter opening and next-installment panels.
#pragma once

// Called once from the app entry's feature list.
class QuestFeature {
 public:
  // Registers the panels' scene classes and offers the panels to the story scene.
  static void registerFeature();
};
