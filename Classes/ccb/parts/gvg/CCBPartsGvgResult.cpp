// @file One finished guild-battle match of the circle.
#include "Classes/ccb/parts/gvg/CCBPartsGvgResult.h"

#include <cmath>
#include <utility>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GuildManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/gvg/CCBPartsCellGvgRankingList.h"
#include "Classes/ccb/parts/gvg/CCBPartsContainerGvgBattleHistory.h"
#include "Classes/ccb/parts/gvg/GvgResultRules.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Asks for one past match when the part enters the scene and fills the labels, banner, thumbnail
// and ranking from the answer. The layout reader first binds nodes and button handlers by name;
// onEnter then sends the request, and the answer comes back through callbackGvgHistoryResult or,
// on failure, callbackGvgError. m_ranking holds the rows received and m_shownRows how many of them
// may show. Both the answer and the more button end in updateRankingList, which rebuilds the
// cells, resizes the part and corrects the scroll offset. The geometry, texts and row steps are
// worked out by GvgResultRules and applied here.
constexpr const char* kSource = "Classes/ccb/parts/gvg/CCBPartsGvgResult";
// The battle history's content in the large-header popup.
const CCSize kHistorySize(CCBPartsContainerGvgBattleHistory::kRowWidth, 300.0f);

// A label the layout did not bind is null and is skipped, so a layout without it still shows the
// rest.
void write(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

}  // namespace

CCBPartsGvgResult* CCBPartsGvgResult::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgResult>(parent, reader);
}

CCBPartsGvgResult::CCBPartsGvgResult()
    : m_work(std::make_unique<Work::GvgWork>()), m_shownRows(GvgResultRules::kFirstShownRows) {}

// Both the request object and the thumbnail hold a pointer back to this part. The thumbnail is
// reference counted and may outlive it, so the pointers are cleared before the members go.
CCBPartsGvgResult::~CCBPartsGvgResult() {
  m_work->setDelegate(nullptr);
  if (m_opponentThumb) m_opponentThumb->setDelegate(nullptr);
}

// The thumbnail's loader has to be in the library by the time the reader meets a node of that
// class; otherwise no CCBPartsThumb is built for m_opponentThumb to bind.
void CCBPartsGvgResult::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

SEL_CCControlHandler CCBPartsGvgResult::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  // Handlers are resolved just for names the layout addresses to this part itself. The trailing
  // colon belongs to the name and must match the layout's spelling.
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedBattleHistory:")) return cccontrol_selector(&CCBPartsGvgResult::pressedBattleHistory);
  if (isMemberName(name, "pressedEventTop:")) return cccontrol_selector(&CCBPartsGvgResult::pressedEventTop);
  if (isMemberName(name, "pressedGuildBBS:")) return cccontrol_selector(&CCBPartsGvgResult::pressedGuildBBS);
  if (isMemberName(name, "pressedMoreShow:")) return cccontrol_selector(&CCBPartsGvgResult::pressedMoreShow);
  return nullptr;
}

bool CCBPartsGvgResult::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  // Returning false tells the reader that the name was not taken here. A node renamed in the
  // layout therefore leaves its member null, which the later code checks for.
  if (target != this) return false;
  if (isMemberName(name, "ccbEventBanner")) return bindMember(m_eventBanner, node, kSource);
  if (isMemberName(name, "ccbOpponentsGuildName_")) return bindMember(m_opponentName, node, kSource);
  if (isMemberName(name, "ccbMyGuildGP_")) return bindMember(m_myPoint, node, kSource);
  if (isMemberName(name, "ccbOpponentsGP_")) return bindMember(m_opponentPoint, node, kSource);
  if (isMemberName(name, "ccbGvgMatchTime_")) return bindMember(m_matchTime, node, kSource);
  if (isMemberName(name, "ccbGvgCampaignsDetailButton_")) return bindMember(m_detailButton, node, kSource);
  if (isMemberName(name, "ccbEventTopButton_")) return bindMember(m_eventTopButton, node, kSource);
  if (isMemberName(name, "ccbGuildBBSButton_")) return bindMember(m_guildBoardButton, node, kSource);
  if (isMemberName(name, "ccbMoreShow_")) return bindMember(m_moreButton, node, kSource);
  if (isMemberName(name, "ccbOpponentsThumbnail_")) return bindMember(m_opponentThumb, node, kSource);
  if (isMemberName(name, "ccbGvgRankingNode_")) return bindMember(m_rankingNode, node, kSource);
  if (isMemberName(name, "ccbGvgRankingCellNode_")) return bindMember(m_rankingCellNode, node, kSource);
  if (isMemberName(name, "ccbMoreShowButtonNode_")) return bindMember(m_moreNode, node, kSource);
  return false;
}

void CCBPartsGvgResult::onEnter() {
  CCNode::onEnter();
  // The delegate is set before the request goes out, so that the answer has a receiver.
  m_work->setDelegate(this);
  m_work->ApiRequestHistoryResult(Data::GameDataManager::sharedManager()->m_gvgHistorySelection);
}

void CCBPartsGvgResult::callbackGvgHistoryResult(Work::APIGvgHistoryResultParam param) {
  const Work::GvgHistory& match = param.gvgHistory;
  write(m_opponentName.get(), match.enemyGuildName);
  write(m_opponentPoint.get(), std::to_string(match.enemyPt));
  write(m_myPoint.get(), std::to_string(match.pt));
  // Without a partner to show, the thumbnail keeps its layout look and gets no delegate, so taps
  // on it do not reach this part.
  if (m_opponentThumb && GvgResultRules::showsPartner(match.enemyPartner)) {
    m_opponentThumb->setCardId(static_cast<unsigned int>(match.enemyPartner.cardId),
                               match.enemyPartner.limitBreakCount, 0, 0);
    m_opponentThumb->setDelegate(this);
  }
  // Kept for the thumbnail's taps. It is stored in the same call that sets the thumbnail's
  // delegate, so a tap finds the id of the match on display.
  m_enemyGuildId = match.enemyGuildId;
  write(m_matchTime.get(), GvgResultRules::matchTimeText(match.battleDateTime, match.battleName));
  if (m_eventBanner) {
    const std::string banner = GvgResultRules::bannerImage(match.winFlg);
    // The win flag selects the picture. The texture goes in before the sprite is made visible.
    Zorvik::CCB::Parts::setWholeTexture(m_eventBanner.get(),
                                        Data::ResourceManager::sharedResourceManager()->getDBTexture(banner, true));
    m_eventBanner->setVisible(true);
  }
  m_ranking.insert(m_ranking.end(), param.gvgPtRankingList.begin(), param.gvgPtRankingList.end());
  updateRankingList();
}

// Works in three passes: build the cells and collect their heights, let GvgResultRules compute the
// geometry, then apply it. Without the cell node there is nowhere to put rows, and nothing is
// changed.
void CCBPartsGvgResult::updateRankingList() {
  if (!m_rankingCellNode) return;
  // The scroll view is the direct parent, as this part is its container. Under any other parent
  // the cast gives null and the offset step is skipped.
  auto* scroll = dynamic_cast<CCScrollView*>(getParent());
  // Offset and cell height are read before anything is resized; read later, they would already
  // describe the new layout and the growth would come out as zero.
  const float oldOffsetY = scroll ? scroll->getContentOffset().y : 0.0f;
  const float oldCellHeight = m_rankingCellNode->getContentSize().height;
  m_rankingCellNode->removeAllChildrenWithCleanup(true);

  GvgResultRules::RankingInput input;
  // The more node's height is passed in whether or not the node is visible, so hiding the button
  // does not by itself close its space.
  input.moreHeight = m_moreNode ? m_moreNode->getContentSize().height : 0.0f;
  input.rankingNodeHeight = m_rankingNode ? m_rankingNode->getContentSize().height : 0.0f;
  const size_t shown = GvgResultRules::shownRows(m_ranking.size(), m_shownRows);
  std::vector<CCBPartsCellGvgRankingList*> cells;
  for (size_t i = 0; i < shown; ++i) {
    CCBPartsCellGvgRankingList* cell = CCBPartsCellGvgRankingList::createFromCCB();
    // A cell that fails to load is left out of both lists, which keeps heights and cells in step.
    // If the second of three fails, cells 0 and 1 show ranking entries 0 and 2 and the layout
    // leaves no gap.
    if (!cell) continue;
    cell->setData(m_ranking[i]);
    input.cellHeights.push_back(cell->getContentSize().height);
    cells.push_back(cell);
  }
  const GvgResultRules::RankingGeometry geometry = GvgResultRules::layoutRanking(input);
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i]->setPosition(geometry.cellPositions[i]);
    m_rankingCellNode->addChild(cells[i]);
  }
  m_rankingCellNode->setContentSize(CCSize(GvgResultRules::RankingGeometry::kWidth, geometry.cellNodeHeight));
  m_rankingCellNode->setPositionY(geometry.cellNodeY);
  if (m_moreNode) m_moreNode->setPositionY(geometry.moreNodeY);
  if (m_rankingNode) m_rankingNode->setPositionY(geometry.rankingNodeY);
  // Must come before minContainerOffset is asked for below, since that limit depends on the
  // container's height.
  setContentSize(CCSize(GvgResultRules::RankingGeometry::kWidth, geometry.partHeight));
  if (!scroll) return;
  // The container's new height moves the top offset; the view keeps its place from the top.
  const float growth = geometry.cellNodeHeight - oldCellHeight;
  // The offset is measured from the bottom. In a view 400 high, a part growing from 600 to 700
  // moves its top offset from -200 to -300, so an unchanged offset would show a different place.
  const float offsetY =
      GvgResultRules::offsetAfterLayout(shown, oldOffsetY, growth, scroll->minContainerOffset().y);
  scroll->setContentOffset(CCPoint(scroll->getContentOffset().x, offsetY), false);
}

void CCBPartsGvgResult::pressedMoreShow(CCObject* /*sender*/, CCControlEvent /*event*/) {
  const GvgResultRules::MoreStep step = GvgResultRules::pressMore(m_ranking.size(), m_shownRows);
  // Hiding comes before the early return, so the button can disappear even when the press adds no
  // rows.
  if (step.hideMore && m_moreNode) m_moreNode->setVisible(false);
  // An unchanged count needs no rebuild of the cells.
  if (step.shown == m_shownRows) return;
  m_shownRows = step.shown;
  updateRankingList();
}

void CCBPartsGvgResult::pressedBattleHistory(CCObject* /*sender*/, CCControlEvent /*event*/) {
  CCBPartsPopupMaster* popup =
      PopupUtil::singleButtonTitlePopup(kCloseText, kHistoryTitle, "", PopupUtil::kLargeHeaderPopup, this);
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  if (!popup || !running) return;
  // If the history cannot be built the popup still opens, without custom content. A missing popup
  // or running scene has already ended the press above.
  CCBPartsContainerGvgBattleHistory* history = CCBPartsContainerGvgBattleHistory::create(kHistorySize);
  if (history) popup->setCustomContainer(history);
  running->addChild(popup);
}

void CCBPartsGvgResult::pressedEventTop(CCObject* /*sender*/, CCControlEvent /*event*/) {
  SceneManager::getInstance()->changeScene(kSceneIdEventTop, false);
}

void CCBPartsGvgResult::pressedGuildBBS(CCObject* /*sender*/, CCControlEvent /*event*/) {
  SceneManager::getInstance()->changeScene(kSceneIdGuildBoard, false);
}

void CCBPartsGvgResult::singleTapFromThumb(CCObject* /*sender*/) {
  GuildManager::sharedManager()->changeSceneGuildTop(m_enemyGuildId);
}

// A long press does the same as a tap.
void CCBPartsGvgResult::longTapFromThumb(CCObject* /*sender*/) {
  GuildManager::sharedManager()->changeSceneGuildTop(m_enemyGuildId);
}

// The result code is ignored; the message is shown on the way to the event top scene, so this part
// does not stay on screen half filled.
void CCBPartsGvgResult::callbackGvgError(int /*resultCode*/, std::string message) {
  SceneManager::getInstance()->changeSceneForError(message, kSceneIdEventTop, kErrorTitle);
}
