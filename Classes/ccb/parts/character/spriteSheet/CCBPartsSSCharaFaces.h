// @file The default faces of the characters and the timeline names of the sprite-sheet characters.
#pragma once

// The default face id of a character's stand image (type 0) or thumbnail (type 1); 1 for a
// character that is not in the master data, an id outside 1-63 or another type. Costume and
// pose do not change it.
int getCharaStandImageDefaultFace(int type, int characterId, int costumeType, int poseType);
int getCharaThumbnailDefaultFace(int type, int characterId, int costumeType);

// The timeline name at `index` of the sprite-sheet characters' list ("normal-idle",
// "happy-in", "happy-in2"); "" past its end.
const char* GetSSCharaBaseAnimeName(int index);
