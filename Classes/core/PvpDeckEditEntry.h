// @file How the PvP deck editor was opened: from a PvP screen, and the scene it goes back to.
// The PvP screens set it before the change to the editor; the editor reads it. It also holds the
// group that a card picker opened from the party screen edits.
#pragma once

class PvpDeckEditEntry {
 public:
  // Marks the editor as opened from PvP, going back to `returnSceneId`.
  static void openFromPvp(int returnSceneId);
  static bool isFromPvp();
  // 0 while the editor was not opened from PvP.
  static int returnSceneId();
  static void clear();

  // The group of the deck that a card picker edits (the deck number is the deck hand-over's).
  static void setEditGroup(int group);
  static int editGroup();
};
