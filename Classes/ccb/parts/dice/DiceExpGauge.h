// @file The dice header's experience gauge without a scene: the level and need shown for a total,
// and the frame-by-frame count of a gain, carrying into the next levels.
#pragma once

#include <functional>

// The need of a level is the `raiseExp` of the next level's row (of its own row at the largest
// level); the gauge shows the total less the experience up to the shown level.
class DiceExpGauge {
 public:
  // The `raiseExp` of a level's row; false when the row is missing.
  using NeedLookup = std::function<bool(int level, int* raiseExp)>;
  // The total experience up to (the start of) a level.
  using TotalUpTo = std::function<int(int level)>;

  DiceExpGauge(NeedLookup need, TotalUpTo totalUpTo);

  void setMaxLevel(int maxLevel) { m_maxLevel = maxLevel; }
  // Shows a level and total at once; true when a shown level above 0 rose (the header plays
  // "LevelUp").
  bool setLevelAndExp(int level, int totalExp);
  // Starts counting towards a new total; false when there is nothing to count (equal total, or
  // the largest level): the owner reports the end at once.
  bool updateTotal(int totalExp);
  // Starts counting a gain; false at the largest level.
  bool addExp(int gain);

  // One frame of counting. Returns what happened in it.
  struct Frame {
    int levelUps { 0 };
    bool finished { false };
  };
  Frame tick();

  bool counting() const { return m_counting; }
  int level() const { return m_level; }
  int total() const { return m_total; }
  int gauge() const { return m_gauge; }
  int need() const { return m_need; }
  int step() const { return m_step; }

 private:
  bool atMax() const { return m_maxLevel > 0 && m_level >= m_maxLevel; }
  void readNeed();
  void countPart();
  void levelUp();

  NeedLookup m_needLookup;
  TotalUpTo m_totalUpTo;
  int m_maxLevel { 0 };
  int m_level { 0 };
  int m_total { 0 };
  int m_gauge { 0 };
  int m_need { 0 };
  int m_target { 0 };
  int m_carried { 0 };
  int m_step { 1 };
  bool m_counting { false };
};
