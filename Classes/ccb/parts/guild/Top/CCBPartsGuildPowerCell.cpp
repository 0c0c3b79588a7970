// @file One row of the guild top's power and investment rankings.
#include "Classes/ccb/parts/guild/Top/CCBPartsGuildPowerCell.h"

#include <cstdio>

#include "Classes/ccb/scene/guild/GuildTopRules.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/core/LibString.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

// Builds and fills one ranking row in two stages. A new cell first gets its loading look, which
// also fixes everything that depends on being a top rank: colour, mark and background. Filling it
// then replaces the texts and shows the card, but leaves those rank visuals alone. A cell should
// therefore be filled with the same rank it was created with.
const ccColor3B CCBPartsGuildPowerCell::kTopRankColor { 240, 47, 84 };
const ccColor3B CCBPartsGuildPowerCell::kRankColor { 41, 38, 31 };

namespace {
constexpr const char* kSource = "CCBPartsGuildPowerCell.cpp";
constexpr const char* kLoadingText = "読み込み中...";

void setText(CCLabelTTF* label, const char* text) {
  if (label) label->setString(text);
}
}  // namespace

CCBPartsGuildPowerCell* CCBPartsGuildPowerCell::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGuildPowerCell>(parent, reader);
}

CCBPartsGuildPowerCell* CCBPartsGuildPowerCell::createFromCCB(int rank) {
  auto* cell = dynamic_cast<CCBPartsGuildPowerCell*>(
      Util::loadCustomParts(kLayout, CCBPartsGuildPowerCellBuilderLoader::loader()));
  // The loading look comes first because it alone sets the rank's colour, mark and background; the
  // overload below relies on that and only adds the row's data.
  if (cell) cell->setLoading(rank);
  return cell;
}

CCBPartsGuildPowerCell* CCBPartsGuildPowerCell::createFromCCB(const Work::TGuildRankingData& row, int rank,
                                                              bool isInvest) {
  CCBPartsGuildPowerCell* cell = createFromCCB(rank);
  if (cell) cell->setUserData(row, rank, isInvest);
  return cell;
}

void CCBPartsGuildPowerCell::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The row's layout nests a card thumbnail. Its class name has to be registered with the reader's
  // library for the reader to build it as a CCBPartsCardThumbnail, which the binding of
  // "ccbCardThumb_" expects.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsCardThumbnail",
                                                         CCBPartsCardThumbnailBuilderLoader::loader());
}

bool CCBPartsGuildPowerCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNode_")) return bindMember(m_node, node, kSource);
  if (isMemberName(name, "ccbCardThumb_")) return bindMember(m_cardThumb, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_labelName, node, kSource);
  if (isMemberName(name, "ccbLabelPower_")) return bindMember(m_labelPower, node, kSource);
  if (isMemberName(name, "ccbRankLabel_")) return bindMember(m_rankLabel, node, kSource);
  if (isMemberName(name, "ccbRankingMark_")) return bindMember(m_rankingMark, node, kSource);
  if (isMemberName(name, "ccbBackGroundImage_")) return bindMember(m_backGroundImage, node, kSource);
  return false;
}

void CCBPartsGuildPowerCell::setRank(int rank) {
  // 32 bytes hold any int: at most 11 characters, the suffix and the terminator.
  char text[32];
  std::snprintf(text, sizeof text, "%d位", rank);
  setText(m_rankLabel.get(), text);
}

void CCBPartsGuildPowerCell::setLoading(int rank) {
  if (m_cardThumb) m_cardThumb->setVisible(false);
  setText(m_labelName.get(), kLoadingText);
  setText(m_labelPower.get(), kLoadingText);
  setRank(rank);
  // Rank 3 is still top: red text, the mark and child 20. Rank 4, and also 0 or a negative rank,
  // gets the dark text and child 10.
  const bool top = rank >= 1 && rank <= kTopRanks;
  if (m_rankLabel) m_rankLabel->setColor(top ? kTopRankColor : kRankColor);
  if (m_rankingMark) m_rankingMark->setVisible(top);
  if (CCNode* plain = getChildByTag(kPlainBackgroundTag)) plain->setVisible(!top);
  if (CCNode* marked = getChildByTag(kTopRankBackgroundTag)) marked->setVisible(top);
}

void CCBPartsGuildPowerCell::setUserData(const Work::TGuildRankingData& row, int rank, bool isInvest) {
  if (m_cardThumb) {
    // Undoes the hiding done by the loading look.
    m_cardThumb->setVisible(true);
    m_cardThumb->createCardWithCardIdToDetailCardData(row.partner.cardId, row.partner.limitBreakCount, 0, 0);
  }
  char text[128];
  // snprintf stops at the buffer's size, so an overlong name is shortened and never overruns it.
  std::snprintf(text, sizeof text, "Lv.%d %s", row.level, row.name);
  setText(m_labelName.get(), text);
  char digits[32];
  const long long value = GuildTopRules::rankingValue(row, isInvest);
  // A negative value is shown as 0; cast directly to unsigned, -1 would turn into a huge number.
  LibString::GetDigetStringLong(digits, sizeof digits, static_cast<unsigned long>(value < 0 ? 0 : value));
  // The same flag went into rankingValue above, so the caption and the number stay in step.
  std::snprintf(text, sizeof text, isInvest ? "総投資額 %sコイン" : "総戦闘力.%s", digits);
  setText(m_labelPower.get(), text);
  setRank(rank);
}

float CCBPartsGuildPowerCell::getCellHeight() const {
  // The pane stacks rows by this height, so it follows the background's size and falls back to the
  // cell's own content size.
  if (m_backGroundImage) return m_backGroundImage->getContentSize().height;
  return getContentSize().height;
}
