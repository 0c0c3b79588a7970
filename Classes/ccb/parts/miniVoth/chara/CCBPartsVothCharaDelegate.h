// @file The listener of a mini character: its timeline endings, errors, voices and downloads.
#pragma once

// Implemented by the screens that place a mini character. Every slot but the first does nothing
// by default.
class CCBPartsVothCharaDelegate {
 public:
  virtual ~CCBPartsVothCharaDelegate() = default;

  virtual void endAnimVothChara(const char* timeline, int gimmickId, bool isLastTimeline) = 0;
  virtual void errorCharaCcbiLoad(const char* name, int gimmickId, int first, int second) {
    (void)name;
    (void)gimmickId;
    (void)first;
    (void)second;
  }
  virtual void errorSetChara(int minivothCharacterId) { (void)minivothCharacterId; }
  virtual void errorSetAnim(int gimmickId) { (void)gimmickId; }
  virtual void endCharaVoice() {}
  virtual void errorVoiceAction() {}
  virtual void errorSetCostume(int costumeItemId) { (void)costumeItemId; }
  virtual void endVothCharaDL(int minivothCharacterId) { (void)minivothCharacterId; }
};
