// @file The choosing panel of the daily ranking prediction.
#include "Classes/ccb/parts/election/CCBPartsElectionDailyPrefigureContainer.h"

#include <cstdio>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/election/ElectionCharaIcon.h"
#include "Classes/ccb/parts/election/ElectionPrefigureRules.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/core/Util.h"
#include "data/master/common/MBanner.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

using Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker;

namespace {

// Builds the choosing panel and keeps the picks in m_predictions. setData() creates a row per
// prediction and setCharacterList() supplies the candidates; a row's button then opens the picker,
// whose answer goes through pickerClose() to choose(). Predictions, rows and button tags share one
// index, and m_pickingRow remembers it while the picker is open. The popup's button is evaluated
// in setPopup() and choose() but not in setData(), so setPopup() belongs after setData().
constexpr float kBeltY = 70.0f;
constexpr float kButtonY = 35.0f;
constexpr float kIconX = 40.0f;

// The image of the first daily-prediction banner shown now; empty without one.
std::string dailyBannerImage() {
  for (const MBanner& banner : Data::CommonDataWork::getMBannerEnableList(
           CCBPartsElectionDailyPrefigureContainer::kBannerGroup)) {
    if (banner.actionType == CCBPartsElectionDailyPrefigureContainer::kBannerKindDaily) return banner.bannerImagePath;
  }
  return std::string();
}

}  // namespace

CCBPartsElectionDailyPrefigureContainer::~CCBPartsElectionDailyPrefigureContainer() = default;

CCBPartsElectionDailyPrefigureContainer* CCBPartsElectionDailyPrefigureContainer::create(CCNode* parent,
                                                                                        CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsElectionDailyPrefigureContainer>(parent, reader);
}

CCBPartsElectionDailyPrefigureContainer* CCBPartsElectionDailyPrefigureContainer::createFromCCB() {
  return dynamic_cast<CCBPartsElectionDailyPrefigureContainer*>(Util::loadCustomParts(
      "CCBPartsElectionDailyPrefigureContainer", CCBPartsElectionDailyPrefigureContainerBuilderLoader::loader()));
}

bool CCBPartsElectionDailyPrefigureContainer::init() { return CCNode::init(); }
void CCBPartsElectionDailyPrefigureContainer::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

void CCBPartsElectionDailyPrefigureContainer::setData(const std::vector<Work::DailyRankingPrefigure>* predictions) {
  // The panel edits its own copy, which the owner reads back with getPrefigureList(). Null gives a
  // panel with no rows.
  m_predictions = predictions ? *predictions : std::vector<Work::DailyRankingPrefigure> {};
  // Must come before layoutRows(), which reads the new rows and the banner's visibility and scale.
  build();
  layoutRows();
}

void CCBPartsElectionDailyPrefigureContainer::setCharacterList(const std::vector<int>* characterIds) {
  // The picker lists its names in this order, so the index it returns is used directly as an index
  // into m_candidates.
  m_candidates = ElectionPrefigureRules::sortedCandidates(characterIds ? *characterIds : std::vector<int> {});
}

void CCBPartsElectionDailyPrefigureContainer::build() {
  // Lets setData() be called again: the parent holds the nodes too, so clearing the vector alone
  // would leave the old rows on screen.
  for (Row& row : m_rows) row.node->removeFromParentAndCleanup(true);
  m_rows.clear();
  if (m_banner) m_banner->removeFromParentAndCleanup(true);
  if (m_notice) m_notice->removeFromParentAndCleanup(true);
  const float width = getContentSize().width;

  CCSprite* banner = CCSprite::create();
  const std::string image = dailyBannerImage();
  const bool shown = !image.empty() && Zorvik::CCB::Parts::showLookedUpImage(banner, image.c_str());
  banner->setVisible(shown);
  // Fits the image to the panel's width: a 600 wide image in a 300 wide panel gets scale 0.5. The
  // width check avoids a division by zero.
  if (shown && banner->getContentSize().width > 0) banner->setScale(width / banner->getContentSize().width);
  m_banner.reset(banner);
  addChild(banner);

  CCLabelTTF* notice = CCLabelTTF::create(kNotice, kFontName, kNoticeFontSize);
  notice->setColor({ 255, 255, 255 });
  m_notice.reset(notice);
  addChild(notice);

  for (size_t index = 0; index < m_predictions.size(); ++index) {
    Row row;
    row.node.reset(CCNode::create());
    row.node->setContentSize(CCSize(width, kRowHeight));
    CCSprite* belt = CCSprite::create();
    belt->setVisible(Zorvik::CCB::Parts::showLookedUpImage(belt, kBelt));
    belt->setPosition(CCPoint(width / 2, kBeltY));
    row.node->addChild(belt);
    // The longest int takes 11 characters and the three Japanese characters of the format 9 bytes
    // in UTF-8, so 21 bytes with the terminator fit.
    char title[32];
    std::snprintf(title, sizeof title, kRowTitleFormat, m_predictions[index].prefigureRanking);
    CCLabelTTF* label = CCLabelTTF::create(title, kFontName, kNoticeFontSize + 1);
    label->setPosition(CCPoint(width / 2, kBeltY));
    row.node->addChild(label);
    CCScale9Sprite* background = CCScale9Sprite::create(kSelectButton);
    CCLabelTTF* text = CCLabelTTF::create(kSelectText, kFontName, kNoticeFontSize + 1);
    // Without the background image a plain button is made and given its title separately, so the
    // row can still be pressed.
    CCControlButton* button = background ? CCControlButton::create(text, background) : CCControlButton::create();
    if (!background) button->setTitleForState(kSelectText, CCControlStateNormal);
    button->setPosition(CCPoint(width / 2, kButtonY));
    // pressedButton() reads the row's index back from this tag.
    button->setTag(static_cast<int>(index));
    button->addTargetWithActionForControlEvents(
        this, cccontrol_selector(&CCBPartsElectionDailyPrefigureContainer::pressedButton), CCControlEventTouchUpInside);
    row.node->addChild(button);
    row.button.reset(button);
    row.iconHolder.reset(CCNode::create());
    row.iconHolder->setPosition(CCPoint(kIconX, kButtonY));
    row.node->addChild(row.iconHolder.get());
    addChild(row.node.get());
    m_rows.push_back(row);
  }
}

// From the top: the banner, the notice, then the rows; the panel is as high as they are.
void CCBPartsElectionDailyPrefigureContainer::layoutRows() {
  ++m_layoutCount;
  const float width = getContentSize().width;
  // boundingBox() includes the scale set in build(), which the content size does not. A hidden
  // banner takes no height.
  const float bannerHeight = m_banner && m_banner->isVisible() ? m_banner->boundingBox().size.height : 0.0f;
  // With a banner 100 high and two rows this gives 100 + 24 + 180 = 304.
  const float height = bannerHeight + kNoticeHeight + kRowHeight * static_cast<float>(m_rows.size());
  setContentSize(CCSize(width, height));
  // y grows upwards, so top starts at the full height and is lowered past each part. In the
  // example of 304 the banner's centre is at 254, the notice's at 192, and the rows start at 90
  // and 0.
  float top = height;
  if (m_banner) m_banner->setPosition(CCPoint(width / 2, top - bannerHeight / 2));
  top -= bannerHeight;
  if (m_notice) m_notice->setPosition(CCPoint(width / 2, top - kNoticeHeight / 2));
  top -= kNoticeHeight;
  for (Row& row : m_rows) {
    top -= kRowHeight;
    row.node->setPosition(CCPoint(0, top));
  }
}

int CCBPartsElectionDailyPrefigureContainer::candidateIndexOf(int characterId) const {
  for (size_t index = 0; index < m_candidates.size(); ++index) {
    if (m_candidates[index].characterId == characterId) return static_cast<int>(index);
  }
  return -1;
}

void CCBPartsElectionDailyPrefigureContainer::pressedButton(CCObject* sender, CCControlEvent /*event*/) {
  auto* button = dynamic_cast<CCNode*>(sender);
  // With no candidates the picker would have nothing to offer, so the press is ignored.
  if (!button || m_candidates.empty()) return;
  const int row = button->getTag();
  if (row < 0 || static_cast<size_t>(row) >= m_predictions.size()) return;
  // The picker is added outside this panel: to the frame node when one is set, otherwise to the
  // parent.
  CCNode* holder = m_frameNode ? m_frameNode : getParent();
  CCBPartsScrollPicker* picker = CCBPartsScrollPicker::createFromCCB();
  // Checked before m_pickingRow changes, so a picker that cannot be shown leaves no row pending.
  if (!holder || !picker) return;
  CCArray* names = CCArray::create();
  for (const MCharacter& candidate : m_candidates) names->addObject(CCString::create(candidate.name));
  picker->createList(names, kPickerRowHeight, kPickerFontSize);
  const int chosen = candidateIndexOf(m_predictions[row].characterId);
  // Opens on the student the row already has, or on the first candidate when that student is not
  // in the list.
  picker->setContentIndexOffset(chosen < 0 ? 0 : chosen);
  picker->delegate = this;
  // The picker answers with a candidate index only, so the row it was opened for is kept here.
  m_pickingRow = row;
  holder->addChild(picker, CCBPartsScrollPicker::kRaisedZOrder);
}

void CCBPartsElectionDailyPrefigureContainer::pickerClose(CCString* /*value*/, int index) {
  const int row = m_pickingRow;
  // Reset before choosing, so another close without a new press passes -1, which choose() rejects.
  m_pickingRow = -1;
  choose(row, index);
}

void CCBPartsElectionDailyPrefigureContainer::choose(int row, int candidate) {
  if (row < 0 || static_cast<size_t>(row) >= m_predictions.size()) return;
  // An index outside the candidates, such as a negative one, leaves the row as it was.
  if (candidate < 0 || static_cast<size_t>(candidate) >= m_candidates.size()) return;
  const int characterId = m_candidates[candidate].characterId;
  if (m_predictions[row].characterId == characterId) return;
  m_predictions[row].characterId = characterId;
  // m_rows has one entry per prediction since build(), so the row check above covers this access
  // as well.
  ElectionCharaIcon::placeIn(m_rows[row].iconHolder.get(), characterId);
  layoutRows();
  updateFirstButton();
}

void CCBPartsElectionDailyPrefigureContainer::setPopup(CCBPartsPopupMaster* popup) {
  m_popup = popup;
  updateFirstButton();
}

void CCBPartsElectionDailyPrefigureContainer::updateFirstButton() {
  // Checks the whole list again after each pick. Without a popup the picks are still stored, and
  // setPopup() catches up on the button.
  if (m_popup) m_popup->setButtonEnable(PopupMasterTypes::kPositive, ElectionPrefigureRules::allChosen(m_predictions));
}

CCControlButton* CCBPartsElectionDailyPrefigureContainer::getRowButton(size_t row) const {
  return row < m_rows.size() ? m_rows[row].button.get() : nullptr;
}

CCNode* CCBPartsElectionDailyPrefigureContainer::getRowIconHolder(size_t row) const {
  return row < m_rows.size() ? m_rows[row].iconHolder.get() : nullptr;
}
