// @file How the PvP deck editor was opened.
#include "Classes/core/PvpDeckEditEntry.h"

namespace {
// Holds the editor's entry state in file-level variables, so it outlives scene changes and stays
// until it is set again or cleared.
bool g_fromPvp = false;
int g_returnSceneId = 0;
int g_editGroup = 0;
}  // namespace

void PvpDeckEditEntry::openFromPvp(int returnSceneId) {
  g_fromPvp = true;
  g_returnSceneId = returnSceneId;
}

bool PvpDeckEditEntry::isFromPvp() { return g_fromPvp; }

int PvpDeckEditEntry::returnSceneId() { return g_returnSceneId; }

// The edit group is left as it was; only setEditGroup changes it.
void PvpDeckEditEntry::clear() {
  g_fromPvp = false;
  g_returnSceneId = 0;
}

void PvpDeckEditEntry::setEditGroup(int group) { g_editGroup = group; }

int PvpDeckEditEntry::editGroup() { return g_editGroup; }
