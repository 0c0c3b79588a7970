// @file One line of the raid quest's guide character.
#pragma once

// Texts are NUL-terminated and cut to their buffers.
struct RaidQuestMessageData {
  char text[256] {};
  int faceId { 0 };
  char actionName[64] {};
  char emotionName[64] {};
  int voiceId { 0 };
};
