// @file The sale summary.
#include "Classes/ccb/parts/container/CCBPartsCardSellContainer.h"

#include "engine/base/LogGuard.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills a card sale's summary: three labels bound from the CCB layout and, when SR cards are
// chosen, a mark beside the warning text. onAssignCCBMemberVariable takes the labels while the
// layout is read, and setParameter can then be called again whenever the selection changes. Labels
// that were not bound are skipped. The warning lines and the mark are made by static methods that
// touch no member, so another screen can use them without this part.
const char* const kSource = "Classes/ccb/parts/container/CCBPartsCardSellContainer";
constexpr float kMarkGap = 10.0f;

}  // namespace

// The bound members and the mark release themselves.
CCBPartsCardSellContainer::~CCBPartsCardSellContainer() = default;

CCBPartsCardSellContainer* CCBPartsCardSellContainer::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsCardSellContainer>(parent, reader);
}

bool CCBPartsCardSellContainer::init() { return CCNode::init(); }

void CCBPartsCardSellContainer::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

bool CCBPartsCardSellContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsSelectMessage_")) return bindMember(m_selectMessage, node, kSource);
  if (isMemberName(name, "ccbPartsLabelCoin_")) return bindMember(m_labelCoin, node, kSource);
  if (isMemberName(name, "ccbPartsSelectWarning_")) return bindMember(m_selectWarning, node, kSource);
  return false;
}

std::vector<std::string> CCBPartsCardSellContainer::warningLines(const Work::SellWarning& warning) {
  std::vector<std::string> lines;
  if (warning.rareFlag) lines.push_back("R以上の生徒が選択されています。");
  if (warning.superRareFlag) lines.push_back("SR以上の生徒が選択されています。");
  if (warning.kizunaBurstFlag) lines.push_back("キズナ爆発中の生徒が選択されています。");
  if (warning.backFlag) lines.push_back("後衛の生徒が選択されています。");
  return lines;
}

std::string CCBPartsCardSellContainer::warningText(const Work::SellWarning& warning) {
  std::string text;
  // Each line gets its own break, the last one too; with no flag set the text is empty, which
  // clears the label.
  for (const std::string& line : warningLines(warning)) text += line + "\n";
  return text;
}

void CCBPartsCardSellContainer::setParameter(int coin, int count, const Work::SellWarning& warning) {
  if (m_labelCoin) m_labelCoin->setString(std::to_string(coin).c_str());
  if (m_selectMessage) m_selectMessage->setString(engine::formatLine("%d人の生徒が選択されています。", count).c_str());
  if (m_selectWarning) m_selectWarning->setString(warningText(warning).c_str());
  // The old mark goes before a new one is considered, so repeated calls never leave two marks, and
  // dropping the SR cards leaves none.
  if (m_warningMark) {
    m_warningMark->removeFromParent();
    m_warningMark.reset();
  }
  // This follows the label's setString because the mark's x is measured from the label's content
  // size, which can change with its text.
  if (warning.superRareFlag) m_warningMark.reset(addWarningMark(this, m_selectWarning.get(), warning.rareFlag != 0));
}

CCSprite* CCBPartsCardSellContainer::addWarningMark(CCNode* parent, CCLabelTTF* warning, bool rare) {
  if (!parent || !warning) return nullptr;
  if (!CCFileUtils::sharedFileUtils()->isFileExist(kWarningMarkImage)) return nullptr;
  CCSprite* mark = CCSprite::create(kWarningMarkImage);
  if (!mark) return nullptr;
  // The half width assumes a label anchored at its centre: at x 160 and 200 wide the mark lands at
  // 160 - 100 - 10 = 50. `parent` must share the label's coordinate space.
  const float x = warning->getPositionX() - warning->getContentSize().width * 0.5f - kMarkGap;
  mark->setPosition(CCPoint(x, rare ? kMarkYWithRare : kMarkYAlone));
  parent->addChild(mark);
  return mark;
}
