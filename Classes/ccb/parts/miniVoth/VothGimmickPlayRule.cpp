// @file The room's rule that at most one high-rarity gimmick plays at a time.
#include "Classes/ccb/parts/miniVoth/VothGimmickPlayRule.h"

#include "data/master/minivoth/MMinivothGimmick.h"
#include "data/work/CommonDataWork.h"
#include "data/work/MiniVothDataWork.h"

// Lets one high-rarity gimmick run at a time by means of a single flag. checkGimmickPlayable sets
// the flag when it permits such a gimmick, so that start must be followed by
// updateGimmickPlayableFlg or clear, or later ones stay refused.
void VothGimmickPlayRule::loadThreshold() {
  const int value = Data::CommonDataWork::getMConfigValueInt(kThresholdConfig);
  if (value > 0) m_threshold = value;
}

int VothGimmickPlayRule::rarityOf(int gimmickId) {
  MMinivothGimmick gimmick;
  // Rarity 0 is below any threshold held here, so such a gimmick may play and leaves the flag
  // alone.
  if (!Data::MiniVothDataWork().getMMinivothGimmick(gimmickId, &gimmick)) return 0;
  return gimmick.gimmickRarityType;
}

bool VothGimmickPlayRule::checkGimmickPlayable(int gimmickId) {
  if (rarityOf(gimmickId) < m_threshold) return true;
  if (m_highRarityPlaying) return false;
  m_highRarityPlaying = true;
  return true;
}

void VothGimmickPlayRule::updateGimmickPlayableFlg(int gimmickId) {
  if (m_highRarityPlaying && rarityOf(gimmickId) >= m_threshold) m_highRarityPlaying = false;
}
