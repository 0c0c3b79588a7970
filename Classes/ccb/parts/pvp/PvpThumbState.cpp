// @file The rules of a card on the battle replay field.
#include "Classes/ccb/parts/pvp/PvpThumbState.h"

#include <algorithm>

using namespace ZelvothCommon;

namespace {
// Keeps one card's hit points and status turns during the replay and tells its display what to
// show. changeHp moves the hit points and picks gauge and voice; addStatus fills a map from status
// to turn counts, which useParalysisTurn, tickTurnEnd and takeRecovered run down or clear and
// badgeLayout reads. Paralysis holds one count that a new one replaces, while other statuses stack
// one count per addition.
constexpr float kThresholdLow = 0.3f;
constexpr float kThresholdHigh = 0.7f;
// Lets turns() return a reference even for a status without an entry.
const std::vector<int> kNoTurns;
}  // namespace

float PvpThumbState::ratio(int hp, int maxHp) {
  if (maxHp <= 0) return 0.0f;
  return static_cast<float>(hp) / static_cast<float>(maxHp);
}

// Of 100, falling from 80 to 20 crosses both thresholds, and the lower is tested first, so only
// kVoiceBelow30 results. Going from 20 to 10 crosses neither and gives kVoiceNone.
int PvpThumbState::voiceCategoryFor(int oldHp, int delta, int maxHp) {
  const int newHp = oldHp + delta;
  if (newHp <= 0) return kVoiceFainted;
  const float before = ratio(oldHp, maxHp);
  const float after = ratio(newHp, maxHp);
  if (before >= kThresholdLow && after < kThresholdLow) return kVoiceBelow30;
  if (before >= kThresholdHigh && after < kThresholdHigh) return kVoiceBelow70;
  return kVoiceNone;
}

const char* PvpThumbState::imageWord(int status) {
  static const char* const kWords[kStatusCount] = { "", "paralyze", "avoid", "counter", "poison", "regenerate" };
  return isKnownStatus(status) ? kWords[status] : "";
}

void PvpThumbState::reset() {
  m_hp = m_maxHp = kDefaultHp;
  m_dead = false;
  m_turns.clear();
  m_recovered.clear();
}

PvpThumbState::HpChange PvpThumbState::changeHp(int delta) {
  HpChange change;
  // Must come before the change, because it compares the old hit points with the new.
  change.voiceCategory = voiceCategoryFor(m_hp, delta, m_maxHp);
  m_hp += delta;
  if (m_hp <= 0) {
    change.gaugeVisible = false;
    change.gaugeScale = 0.0f;
    return change;
  }
  m_hp = std::min(m_hp, m_maxHp);
  change.gaugeScale = std::min(ratio(m_hp, m_maxHp), 1.0f);
  return change;
}

PvpThumbState::AddResult PvpThumbState::addStatus(const std::vector<Work::PvpAddStatus>& added) {
  if (added.empty()) return AddResult::kRefused;
  // Only the first entry counts; later ones are ignored.
  const Work::PvpAddStatus& first = added.front();
  if (!isKnownStatus(first.pvpStatusType)) return AddResult::kRefused;
  if (first.pvpStatusType == kPvpStatusParalysis) {
    if (first.addTurnCount < 0) return AddResult::kRefused;
    if (first.addTurnCount == 0) return AddResult::kParalysisFailed;
    m_turns[kPvpStatusParalysis] = { first.addTurnCount };
    return AddResult::kParalysisSucceeded;
  }
  m_turns[first.pvpStatusType].push_back(first.addTurnCount);
  return AddResult::kStacked;
}

const std::vector<int>& PvpThumbState::turns(int status) const {
  const auto found = m_turns.find(status);
  return found == m_turns.end() ? kNoTurns : found->second;
}

// True only on the turn that ends the paralysis: 2 goes to 1 and gives false, 1 goes to 0 and
// gives true.
bool PvpThumbState::useParalysisTurn() {
  auto found = m_turns.find(kPvpStatusParalysis);
  if (found == m_turns.end() || found->second.empty()) return false;
  if (--found->second.front() > 0) return false;
  found->second.clear();
  return true;
}

// Counts 1 and 3 become 0 and 2, and the 0 is dropped.
void PvpThumbState::tickTurnEnd(int status) {
  auto found = m_turns.find(status);
  if (found == m_turns.end()) return;
  std::vector<int>& counts = found->second;
  for (int& count : counts) --count;
  counts.erase(std::remove_if(counts.begin(), counts.end(), [](int count) { return count <= 0; }), counts.end());
}

void PvpThumbState::clearStatus(int status) { m_turns.erase(status); }

void PvpThumbState::clearAllStatuses() { m_turns.clear(); }

std::vector<PvpThumbState::BadgePlace> PvpThumbState::badgeLayout(bool enemy, float badgeHeight) const {
  std::vector<BadgePlace> places;
  for (int status = kPvpStatusNone; status < kStatusCount; ++status) {
    if (status == kPvpStatusParalysis || !hasStatus(status)) continue;
    BadgePlace place;
    place.status = static_cast<ePvpStatusType>(status);
    place.number = static_cast<int>(turns(status).size());
    place.x = enemy ? -kBadgeX : kBadgeX;
    // The size before the push is the badge's row: with a height of 20 the first sits at
    // kBadgeBaseY, the second 20 further.
    place.y = static_cast<float>(places.size()) * badgeHeight + kBadgeBaseY;
    places.push_back(place);
  }
  return places;
}

std::vector<Work::PvpRecoveredStatus> PvpThumbState::takeRecovered() {
  std::vector<Work::PvpRecoveredStatus> taken;
  // The swap empties the member, so each entry is handed out once.
  taken.swap(m_recovered);
  for (const auto& entry : taken) {
    if (entry.successFlg) clearStatus(entry.pvpStatusType);
  }
  return taken;
}
