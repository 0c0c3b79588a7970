// @file The one seedable random source behind the libc-style random functions game code calls.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <random>
#include <vector>

namespace engine {

// Every entry point below draws on one Mersenne Twister (std::mt19937). Tests seed it,
// or script the values that the next calls return, whichever entry point they go through.
class Random {
 public:
  static constexpr uint32_t kDefaultSeed = 5489u;

  static Random* getInstance();

  void seed(uint32_t value);
  // Queues values that the next calls return as they are (clamped into the caller's range),
  // before the generator is used again.
  void script(const std::vector<double>& values);
  void clearScript();
  size_t scriptedCount() const;
  // Default seed, empty script.
  void reset();

  // A raw 32-bit draw, or the next scripted value.
  uint32_t nextWord();
  // A draw in [0, 2^31), as rand, lrand48 and random return.
  int32_t nextPositive();
  // A draw in [0, 1).
  double nextUnit();
  // A uniform draw in [0, bound), without modulo bias; 0 when bound is 0.
  uint32_t nextBelow(uint32_t bound);

 private:
  Random() = default;
  bool takeScripted(double& value);

  mutable std::mutex m_mutex;
  std::mt19937 m_generator { kDefaultSeed };
  std::deque<double> m_script;
};

// Drop-in replacements for the libc calls.
int rand();
void srand(unsigned int seed);
long lrand48();
void srand48(long seed);
double drand48();
long random();
void srandom(unsigned int seed);
uint32_t arc4random();
uint32_t arc4random_uniform(uint32_t upperBound);

}  // namespace engine
