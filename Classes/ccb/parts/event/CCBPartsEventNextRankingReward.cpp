// @file The next ranking reward of the PvP event.
#include "Classes/ccb/parts/event/CCBPartsEventNextRankingReward.h"

#include <cstdio>

#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Presents the next reward as a name with a number, a picture and a point count. The reward type
// first chooses the layout in createFromCCB, and setNextReward later uses it to choose between a
// card thumbnail and a downloaded image. The point text is not built in code: the label's own text
// is the template, and pointText fills it in without ever passing it to a printf function.
const char* const kSource = "jni/../../Classes/ccb/parts/event/CCBPartsEventNextRankingReward";
// The formatted point text is cut to this many characters.
const size_t kPointTextLimit = 255;
}  // namespace

CCBPartsEventNextRankingReward* CCBPartsEventNextRankingReward::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsEventNextRankingReward>(parent, reader);
}

CCBPartsEventNextRankingReward* CCBPartsEventNextRankingReward::createFromCCB(int nextRewardType) {
  // Type 50 takes the badge layout and every other type, cards included, the plain one. Both go
  // through the same loader, so the class is the same either way.
  const char* layout = nextRewardType == kBadgeRewardType ? kBadgeLayout : kLayout;
  return dynamic_cast<CCBPartsEventNextRankingReward*>(
      Util::loadCustomParts(layout, CCBPartsEventNextRankingRewardBuilderLoader::loader()));
}

std::string CCBPartsEventNextRankingReward::rewardNameText(const char* name, int number) {
  // snprintf stops at 319 bytes plus the terminator, so a very long name is cut rather than
  // overrunning the buffer.
  char text[320];
  std::snprintf(text, sizeof text, "%s × %d", name ? name : "", number);
  return text;
}

// Reads the text once from left to right, copying plain characters and handling each '%' together
// with the character after it. With 30 points, "%d pt (100%%)" becomes "30 pt (100%)". A text
// without any "%d" is accepted and comes back without a number.
bool CCBPartsEventNextRankingReward::pointText(const std::string& layoutText, int points, std::string* out) {
  std::string result;
  int numbers = 0;
  for (size_t i = 0; i < layoutText.size(); ++i) {
    const char c = layoutText[i];
    if (c != '%') {
      result += c;
      continue;
    }
    // A '%' at the very end pairs with '\0', which matches neither accepted form, so the text is
    // refused.
    const char next = i + 1 < layoutText.size() ? layoutText[i + 1] : '\0';
    if (next == '%') {
      // Only "%%" and the first "%d" are accepted; a second "%d", or a form such as "%s" or "%5d",
      // ends in the refusal below.
      result += '%';
    } else if (next == 'd' && numbers == 0) {
      result += std::to_string(points);
      ++numbers;
    } else {
      *out = layoutText;
      return false;
    }
    // Steps over the second character of the pair, which has already been dealt with.
    ++i;
  }
  // The cut comes after the number is in place, and size() counts bytes, so a multi-byte character
  // uses up more than one of the 255.
  if (result.size() > kPointTextLimit) result.resize(kPointTextLimit);
  *out = result;
  return true;
}

void CCBPartsEventNextRankingReward::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

bool CCBPartsEventNextRankingReward::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteReward_")) return bindMember(m_reward, node, kSource);
  if (isMemberName(name, "ccbLabelRewardName_")) return bindMember(m_name, node, kSource);
  if (isMemberName(name, "ccbLabelNextRewardPoint_")) return bindMember(m_point, node, kSource);
  if (isMemberName(name, "ccbPartsThumb_")) return bindMember(m_thumb, node, kSource);
  return false;
}

void CCBPartsEventNextRankingReward::setNextReward(const Work::PvpRankingInfo& info) {
  if (m_name) m_name->setString(rewardNameText(info.nextRewardName, info.nextRewardNumber).c_str());
  // Type 2 shows the card through the thumbnail. Any other type uses the sprite and hides the
  // thumbnail, so that a card does not show beside the image.
  if (info.nextRewardType == kCardRewardType) {
    if (m_thumb) {
      m_thumb->setCardId(static_cast<unsigned>(info.nextRewardId), 0, 0, 0);
      m_thumb->setVisible(true);
    }
  } else {
    if (m_reward) {
      CCTexture2D* texture =
          Data::ResourceManager::sharedResourceManager()->getDBTexture(info.nextRewardImgPath, true);
      if (texture) m_reward->setTexture(texture);
      m_reward->setVisible(true);
    }
    if (m_thumb) m_thumb->setVisible(false);
  }
  showPoint(info.nextRewardPoint);
}

void CCBPartsEventNextRankingReward::showPoint(int points) {
  if (!m_point) return;
  // The label's current text is the template, so the number goes in on the first call; a text
  // already filled in has no "%d" left and keeps its number. The copy is taken before setString
  // replaces the label's text.
  const std::string layoutText = m_point->getString() ? m_point->getString() : "";
  std::string text;
  if (!pointText(layoutText, points, &text)) {
    // The refused text is passed as an argument to "%s", so its own '%' signs are not interpreted
    // here either.
    CCLogError("%s: the next reward point text \"%s\" is not a one-number text; left as laid out", kSource,
               layoutText.c_str());
    return;
  }
  m_point->setString(text.c_str());
}

CCBPartsEventNextRankingReward::~CCBPartsEventNextRankingReward() = default;
