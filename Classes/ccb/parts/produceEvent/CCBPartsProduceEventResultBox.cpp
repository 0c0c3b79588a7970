// @file The communication's result box.
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceEventResultBox.h"

#include <cstdio>

#include "Classes/ccb/parts/produceEvent/CCBPartsProduceEventResultBoxDelegate.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/scene/FontConfig.h"
#include "engine/scene/TextLayout.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills the result labels and centres each line by measuring its text. The setters change only the
// text or visibility of their labels; setCentering then places them, so it has to be called after
// the setters and again after each change. Whether there are rewards decides both the reward
// controls and the height of the block. The button's press goes to the delegate.
const char* const kSource = "Classes/ccb/parts/produceEvent/CCBPartsProduceEventResultBox";
const char* const kMeasureFont = "Helvetica-Bold";

// Lays the text out off screen to get its width; the zero size sets no box to wrap in. Widths are
// in the measuring font, whatever font the label itself uses.
float widthOf(const std::string& text, float fontSize) {
  if (text.empty()) return 0;
  const engine::TextLayout layout(text, engine::FontConfig::fontFileForName(kMeasureFont), fontSize, CCSizeZero,
                                  kCCTextAlignmentLeft, kCCVerticalTextAlignmentTop);
  return layout.size().width;
}

}  // namespace

CCBPartsProduceEventResultBox* CCBPartsProduceEventResultBox::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsProduceEventResultBox>(parent, reader);
}

CCBPartsProduceEventResultBox::~CCBPartsProduceEventResultBox() = default;

SEL_CCControlHandler CCBPartsProduceEventResultBox::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "checkRewardClicked:")) {
    return cccontrol_selector(&CCBPartsProduceEventResultBox::checkRewardClicked);
  }
  return nullptr;
}

bool CCBPartsProduceEventResultBox::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  // These strings are the layout's member names, trailing underscore included, and have to change
  // together with it.
  if (isMemberName(name, "ccbNodeTop_")) return bindMember(m_top, node, kSource);
  if (isMemberName(name, "ccbLabelResultStatus_")) return bindMember(m_resultStatus, node, kSource);
  if (isMemberName(name, "ccbLabelResultStatusConcat_")) return bindMember(m_resultStatusConcat, node, kSource);
  if (isMemberName(name, "ccbLabelRankingPointGet_")) return bindMember(m_rankingPointGet, node, kSource);
  if (isMemberName(name, "ccbLabelRankingPointGetConcat_")) return bindMember(m_rankingPointGetConcat, node, kSource);
  if (isMemberName(name, "ccbLabelRankingPointGetConcat2_")) {
    return bindMember(m_rankingPointGetConcat2, node, kSource);
  }
  if (isMemberName(name, "ccbLabelTotalRankingPoint_")) return bindMember(m_totalRankingPoint, node, kSource);
  if (isMemberName(name, "ccbLabelCardPoint_")) return bindMember(m_cardPoint, node, kSource);
  if (isMemberName(name, "ccbLabelCardPoint2_")) return bindMember(m_cardPoint2, node, kSource);
  if (isMemberName(name, "ccbLabelCheckReward_")) return bindMember(m_checkReward, node, kSource);
  if (isMemberName(name, "ccbSpriteRankingPtBG_")) return bindMember(m_rankingPtBG, node, kSource);
  if (isMemberName(name, "ccbButtonCheckReward_")) return bindMember(m_checkRewardButton, node, kSource);
  return false;
}

// Grade 0 is a success, 1 a great one and 2 the highest. Any other grade gives an empty text,
// which clears the label. The table is static, so the returned pointer stays valid.
const char* CCBPartsProduceEventResultBox::gradeText(int grade) {
  static const char* const kTexts[3] = { "成功", "大成功", "超大成功" };
  return grade >= 0 && grade <= 2 ? kTexts[grade] : "";
}

void CCBPartsProduceEventResultBox::setResultStatusText(int grade) {
  if (m_resultStatus) m_resultStatus->setString(gradeText(grade));
}

void CCBPartsProduceEventResultBox::setGetRankingPoint(int points) {
  if (m_rankingPointGet) m_rankingPointGet->setString(std::to_string(points).c_str());
}

void CCBPartsProduceEventResultBox::setTotalRankingPoint(unsigned long points) {
  if (m_totalRankingPoint) m_totalRankingPoint->setString(std::to_string(points).c_str());
}

void CCBPartsProduceEventResultBox::setCardPoint(int points) {
  // Zero hides both card labels and leaves the old text in place; 120 shows them with "+120pt".
  // The visibility set here also tells setCentering whether to lay out that line.
  const bool shown = points != 0;
  if (m_cardPoint) m_cardPoint->setVisible(shown);
  if (m_cardPoint2) {
    m_cardPoint2->setVisible(shown);
    if (shown) {
      char text[32];
      std::snprintf(text, sizeof text, "+%dpt", points);
      m_cardPoint2->setString(text);
    }
  }
}

// Centres the labels as one line around x = 0 of their parent, one space apart. With texts 40 and
// 60 wide and a space of 5, the total is 105: the first label starts at -52.5, the second at -7.5,
// and the line ends at 52.5. An empty list or a null first label moves nothing and returns 0.
float CCBPartsProduceEventResultBox::layOutLine(const std::vector<CCLabelTTF*>& labels) {
  if (labels.empty() || !labels[0]) return 0;
  // The first label's size is used for every width in the line, so its labels should share one
  // font size.
  const float size = labels[0]->getFontSize();
  std::string joined;
  for (CCLabelTTF* label : labels) {
    if (!joined.empty()) joined += ' ';
    joined += label ? label->getString() : "";
  }
  const float total = widthOf(joined, size);
  // The difference between the two texts is the width of one space as it stands between letters.
  const float space = widthOf("a a", size) - widthOf("aa", size);
  float x = -total / 2;
  for (CCLabelTTF* label : labels) {
    if (!label) continue;
    // The left edge becomes the anchor, so that x is where the text begins.
    label->setAnchorPoint(ccp(0, 0.5f));
    label->setPositionX(x);
    x += widthOf(label->getString(), size) + space;
  }
  return total;
}

void CCBPartsProduceEventResultBox::setCentering() {
  layOutLine({ m_resultStatus.get(), m_resultStatusConcat.get(), m_rankingPointGet.get() });
  // A hidden card line keeps its old position; it is laid out by the next call after it is shown.
  if (m_cardPoint && m_cardPoint->isVisible()) layOutLine({ m_cardPoint.get(), m_cardPoint2.get() });
  if (m_checkReward) m_checkReward->setVisible(m_hasRewards);
  if (m_checkRewardButton) m_checkRewardButton->setVisible(m_hasRewards);
  // Without rewards their label and button are hidden, and the rest moves down: the top node by
  // 19, from 114 to 95, and the total by 18, from 72 to 54.
  if (m_top) m_top->setPosition(m_hasRewards ? ccp(150, 114) : ccp(150, 95));
  if (m_totalRankingPoint) m_totalRankingPoint->setPositionY(m_hasRewards ? 72 : 54);
}

void CCBPartsProduceEventResultBox::checkRewardClicked(CCObject* /*sender*/, CCControlEvent /*event*/) {
  // The box changes nothing of its own on a press; what follows is up to the delegate, and without
  // one the press has no effect.
  if (m_delegate) m_delegate->pressedResultBox(0);
}
