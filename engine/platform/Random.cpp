// @file The seedable random source.
#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Hands out pseudo-random numbers from one process-wide generator, with a queue of scripted values
// that goes first. A draw takes the mutex, asks takeScripted for a queued value and clamps it into
// that entry point's range; only an empty queue lets the generator advance. The libc-style
// functions at the end forward to the singleton, so they share one seed and one script: srand also
// changes what drand48 returns next.
constexpr double kMaxPositive = 2147483647.0;
constexpr double kMaxWord = 4294967295.0;

// Scripted values are returned as written, pulled into the range of the entry point.
double clampScripted(double value, double low, double high) {
  // NaN compares false with everything, so max and min would let it through to the integer casts,
  // where it has no defined result.
  if (std::isnan(value)) return low;
  return std::min(std::max(value, low), high);
}

}  // namespace

Random* Random::getInstance() {
  static Random random;
  return &random;
}

void Random::seed(uint32_t value) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Queued scripted values survive a new seed and are still returned first.
  m_generator.seed(value);
}

void Random::script(const std::vector<double>& values) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_script.insert(m_script.end(), values.begin(), values.end());
}

void Random::clearScript() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_script.clear();
}

size_t Random::scriptedCount() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_script.size();
}

void Random::reset() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_generator.seed(kDefaultSeed);
  m_script.clear();
}

// Call with m_mutex held; locking here again would deadlock, as std::mutex is not recursive.
// Leaves value unset when it returns false.
bool Random::takeScripted(double& value) {
  if (m_script.empty()) return false;
  value = m_script.front();
  m_script.pop_front();
  return true;
}

uint32_t Random::nextWord() {
  std::lock_guard<std::mutex> lock(m_mutex);
  double scripted;
  if (takeScripted(scripted)) return static_cast<uint32_t>(clampScripted(scripted, 0.0, kMaxWord));
  return static_cast<uint32_t>(m_generator());
}

int32_t Random::nextPositive() {
  std::lock_guard<std::mutex> lock(m_mutex);
  double scripted;
  if (takeScripted(scripted)) return static_cast<int32_t>(clampScripted(scripted, 0.0, kMaxPositive));
  // Dropping the lowest bit keeps the cast non-negative: 4294967295 becomes 2147483647.
  return static_cast<int32_t>(m_generator() >> 1);
}

double Random::nextUnit() {
  std::lock_guard<std::mutex> lock(m_mutex);
  double scripted;
  // The upper limit is the largest double below 1, so a scripted 1.0 stays inside the half-open
  // range.
  if (takeScripted(scripted)) return clampScripted(scripted, 0.0, std::nextafter(1.0, 0.0));
  return static_cast<double>(m_generator()) / 4294967296.0;
}

uint32_t Random::nextBelow(uint32_t bound) {
  std::lock_guard<std::mutex> lock(m_mutex);
  double scripted;
  if (takeScripted(scripted)) {
    // The scripted value is used up even so; bound - 1 would wrap to 4294967295 here.
    if (bound == 0) return 0;
    return static_cast<uint32_t>(clampScripted(scripted, 0.0, static_cast<double>(bound - 1)));
  }
  if (bound < 2) return 0;
  // Reject the low values that would make some results more likely than others.
  uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
  // The threshold is 2^32 mod bound. For bound 10 it is 6, which leaves 4294967290 accepted words,
  // a multiple of 10, so each remainder is equally likely.
  for (;;) {
    auto word = static_cast<uint32_t>(m_generator());
    if (word >= threshold) return word % bound;
  }
}

int rand() {
  return Random::getInstance()->nextPositive();
}

void srand(unsigned int seed) {
  Random::getInstance()->seed(seed);
}

long lrand48() {
  return Random::getInstance()->nextPositive();
}

void srand48(long seed) {
  // Keeps the low 32 bits, so seeds that differ only above them start the same sequence.
  Random::getInstance()->seed(static_cast<uint32_t>(seed));
}

double drand48() {
  return Random::getInstance()->nextUnit();
}

long random() {
  return Random::getInstance()->nextPositive();
}

void srandom(unsigned int seed) {
  Random::getInstance()->seed(seed);
}

uint32_t arc4random() {
  return Random::getInstance()->nextWord();
}

uint32_t arc4random_uniform(uint32_t upperBound) {
  return Random::getInstance()->nextBelow(upperBound);
}

}  // namespace engine
