// @file The PvP work object's helpers that reach the screens: the replay's sounds and voices, and the reward entries of reward popups.
#include "Classes/Work/PvpWork/PvpWork.h"

#include <string>

#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/core/RewardUtil.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "Classes/network/ResourceManager.h"
#include "data/work/CardDataWork.h"
#include "data/work/ItemDataWork.h"
#include "data/work/VoiceDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCSprite.h"
#include "engine/platform/Random.h"

namespace Work {

namespace {

// Carries the choices of the PvP helpers to the sound managers and builds the entries that reward
// popups show. Most voices take one path: card or character ids become a pool of files, and
// playOneVoiceOf plays a single random one. The line-up voice skips the pool and uses the first
// row of its category. Rewards become one dictionary each, with the keys "detail", "name", "count"
// and "imageObject", of which only "detail" is certain to be there.
constexpr int kLineUpCharacter = 999;
constexpr int kVoiceLineUp = 2009;
constexpr int kVoiceSkillAttack = 2001;
constexpr int kVoiceBackMember = 2002;
constexpr int kVoiceStart = 2003;
constexpr int kVoiceWin = 2004;
constexpr int kVoiceLose = 2005;
constexpr int kStayReward = 1;
// Shared by sprites and card thumbnails so that mixed rewards appear at one scale.
constexpr float kRewardImageScale = 0.75f;

// One of the files on the device, drawn at random; nothing when none is.
CCSprite* rewardSprite(const std::string& path) {
  CCSprite* sprite = CCSprite::createWithTexture(Data::ResourceManager::sharedResourceManager()->getDBTexture(path, true));
  // The sprite may be null; that is passed on, and the callers then leave the image out.
  if (sprite) sprite->setScale(kRewardImageScale);
  return sprite;
}

// A CCDictionary stores objects, not plain numbers, so the count travels as a string object.
CCString* countText(int count) { return CCString::createWithFormat("%d", count); }

}  // namespace

void PvpWork::playOneVoiceOf(const std::vector<std::string>& files) {
  // Has to come before the draw, because an empty pool has no index to offer.
  if (files.empty()) return;
  // The whole pool is one draw, so a character with more files is heard more often.
  const uint32_t index = engine::Random::getInstance()->nextBelow(static_cast<uint32_t>(files.size()));
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceWithDurationAdx2(files[index].c_str(), 0.0f, nullptr);
}

void PvpWork::playSEVoice(int cardBattleSkillEffectId) {
  const std::string file = getSEFileName(cardBattleSkillEffectId);
  // Unknown effects and categories without a sound end here quietly.
  if (file.empty()) return;
  SoundManager::sharedSoundManager()->playSe(file.c_str(), false);
}

// Looks up one fixed character id instead of the deck's characters, and takes the first row
// without a draw.
void PvpWork::playVoiceSeiretu() {
  std::vector<MVoice> rows;
  Data::VoiceDataWork().getMVoiceListAtCategory(&rows, kLineUpCharacter, kVoiceLineUp);
  if (rows.empty()) return;
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->playVoiceWithDurationAdx2(rows.front().voicePath, 0.0f, nullptr);
}

void PvpWork::playSkillAttackVoice(int characterId) { playOneVoiceOf(getVoiceCandidates({ characterId }, kVoiceSkillAttack)); }

// Starts from a card id, so the character is looked up first; an unknown card plays nothing.
void PvpWork::playBackMemberVoice(int cardId) {
  MCard card;
  if (!Data::CardDataWork().getMCard(&card, cardId)) return;
  playOneVoiceOf(getVoiceCandidates({ card.characterId }, kVoiceBackMember));
}

// One voice for the whole deck: the characters' files form a common pool and a single file is
// played.
void PvpWork::playStartVoice(const std::vector<BattleCard>& cards) {
  playOneVoiceOf(getVoiceCandidates(getCardCharacters(cards), kVoiceStart));
}

// Differs from the start voice only in the category, which the outcome selects.
void PvpWork::playEndBattleVoice(bool win, const std::vector<BattleCard>& cards) {
  playOneVoiceOf(getVoiceCandidates(getCardCharacters(cards), win ? kVoiceWin : kVoiceLose));
}

// Returns false only for a null `out`. With no rewards it adds nothing and still returns true.
bool PvpWork::createRewardListArray(CCArray* out, const std::vector<PvpReward>& rewards) {
  if (!out) return false;
  for (const PvpReward& reward : rewards) {
    CCDictionary* entry = CCDictionary::create();
    // Type 1 gets the stay text; every other value falls to the match text.
    entry->setObject(CCString::create(reward.pvpRewardType == kStayReward ? "滞在報酬です" : "対抗戦報酬です"), "detail");
    if (reward.rewardType == RewardUtil::REWARD_TYPE_CONSUME_ITEM) {
      MConsumeItem item;
      Data::ItemDataWork().getMConsumeItem(&item, reward.rewardId);
      entry->setObject(CCString::create(item.name), "name");
      // The key is set only when a sprite exists, so a reader has to expect it to be absent.
      if (CCSprite* sprite = rewardSprite(item.imagePath)) entry->setObject(sprite, "imageObject");
      entry->setObject(countText(reward.count), "count");
    } else if (reward.rewardType == RewardUtil::REWARD_TYPE_CARD) {
      MCardEvolution card;
      // Asks for the row of evolution 0 to get the name; the count still comes from the reward.
      Data::CardDataWork().getMCardEvolution(&card, reward.rewardId, 0);
      entry->setObject(CCString::create(card.name), "name");
      entry->setObject(countText(reward.count), "count");
      // The layout loader's result is narrowed to the thumbnail class; if that yields null, the
      // entry keeps its name and count without an image.
      auto* thumb = dynamic_cast<CCBPartsCardThumbnail*>(
          Util::loadCustomParts("CCBPartsCardThumbnail", CCBPartsCardThumbnailBuilderLoader::loader()));
      if (thumb) {
        thumb->createCardWithCardIdToDetailCardData(reward.rewardId, 0, 0, 0);
        thumb->setAnchorPoint(ccp(0.5f, 0.5f));
        thumb->setScale(kRewardImageScale);
        entry->setObject(thumb, "imageObject");
      }
    } else {
      const RewardUtil::Reward shown = RewardUtil::getRewardItem(reward.rewardType, reward.rewardId, 0);
      // A reward without a known name keeps only its "detail" text.
      if (!shown.name.empty()) {
        entry->setObject(CCString::create(shown.name), "name");
        entry->setObject(countText(reward.count), "count");
        if (CCSprite* sprite = rewardSprite(shown.thumbnailPath)) {
          sprite->setAnchorPoint(ccp(0.5f, 0.5f));
          entry->setObject(sprite, "imageObject");
        }
      }
    }
    // Added in every case, even with only the "detail" text, so `out` grows by exactly one entry
    // per reward, in the same order.
    out->addObject(entry);
  }
  return true;
}

}  // namespace Work
