// @file The room's rule that at most one high-rarity gimmick plays at a time.
#pragma once

// Gimmicks whose master gimmickRarityType is at or above the threshold are "high rarity".
class VothGimmickPlayRule {
 public:
  static constexpr int kDefaultThreshold = 31;
  static constexpr const char* kThresholdConfig = "MINIVOTH_GIMMICK_NOT_CONCURRENT_PLAY_RARITY_TYPE";

  // Takes the master config's threshold when it is above 0; keeps the current one otherwise.
  void loadThreshold();
  int threshold() const { return m_threshold; }
  bool isHighRarityPlaying() const { return m_highRarityPlaying; }

  // Whether the gimmick may start now; a permitted high-rarity one sets the flag. A gimmick
  // without a master row counts as rarity 0.
  bool checkGimmickPlayable(int gimmickId);
  // A gimmick ended: a high-rarity one clears the flag.
  void updateGimmickPlayableFlg(int gimmickId);
  // A walker tap clears the flag.
  void clear() { m_highRarityPlaying = false; }

 private:
  static int rarityOf(int gimmickId);

  int m_threshold { kDefaultThreshold };
  bool m_highRarityPlaying { false };
};
