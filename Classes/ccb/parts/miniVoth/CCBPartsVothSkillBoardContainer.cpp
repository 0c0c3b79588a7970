// @file One page of the skill board.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoardContainer.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoardRoad.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoardStone.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCTexture2D.h"
#include "engine/ui/CCScale9Sprite.h"

using namespace Zorvik::CCB::Parts;
using Rules = VothSkillBoardRules;

namespace {

// Draws one board page from the master rows and the player's own rows, and hands stone taps on to
// the delegate. setSkillBoard empties the stone parent, works out the state of the board and then
// settles each stone's status before building its part. addLink shares in that: it draws the
// connection to the preceding stone and may turn the status into releasable, so it has to run
// before setStone picks the picture. Links and stones are children of the same parent and use the
// same scale, which keeps their ends together.
bool hasReleased(int userId, int minivothCharacterId, int stoneNumber) {
  IUserMinivothCharacterBoardStone row;
  return Data::MiniVothDataWork().getIUserMinivothCharacterBoardStone(userId, minivothCharacterId, stoneNumber, &row);
}

// Both coordinates must be zero to match: (0, 40) counts as a placed stone, (0, 0) does not.
bool atOrigin(const MMinivothCharacterBoardStone& stone) { return stone.positionX == 0 && stone.positionY == 0; }

// The stretchable line picture: 9 wide, `length` long, borders of 2, anchored at its centre.
CCScale9Sprite* makeLine(const char* image, float length) {
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(image, true);
  // With no texture the caller gets null and adds no line; the stones themselves are still drawn.
  if (!texture) return nullptr;
  const CCSize size = texture->getContentSize();
  CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, size.width, size.height));
  CCScale9Sprite* line = frame ? CCScale9Sprite::createWithSpriteFrame(frame) : nullptr;
  if (!line) return nullptr;
  // The insets mark the borders that a nine-part sprite keeps from stretching, so the ends of the
  // line look the same at any length.
  line->setInsetLeft(Rules::kLineInset);
  line->setInsetTop(Rules::kLineInset);
  line->setInsetRight(Rules::kLineInset);
  line->setInsetBottom(Rules::kLineInset);
  line->setContentSize(CCSize(Rules::kLineWidth, length));
  line->setAnchorPoint(CCPoint(0.5f, 0.5f));
  // The anchor is the centre, so lifting the line by half its length puts its lower end on the
  // holder's origin: a length of 70 gives y = 35 and a line from 0 to 70. Turning the holder then
  // swings the line around the stone.
  line->setPosition(CCPoint(0, length / 2));
  return line;
}

}  // namespace

CCBPartsVothSkillBoardContainer::~CCBPartsVothSkillBoardContainer() { m_delegate = nullptr; }

CCBPartsVothSkillBoardContainer* CCBPartsVothSkillBoardContainer::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothSkillBoardContainer>(parent, reader);
}

CCBPartsVothSkillBoardContainer* CCBPartsVothSkillBoardContainer::createFromCCB() {
  // The cast yields null both for a failed load and for a root node of another type.
  return dynamic_cast<CCBPartsVothSkillBoardContainer*>(
      Util::loadCustomParts(kLayout, CCBPartsVothSkillBoardContainerBuilderLoader::loader()));
}

bool CCBPartsVothSkillBoardContainer::init() {
  if (!CCNode::init()) return false;
  // Set here so that getBoardWidth already fits the screen before a board is drawn or the node
  // enters the scene.
  m_boardWidth = Rules::boardWidth(ScreenConst::isTallScreen());
  return true;
}

bool CCBPartsVothSkillBoardContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeStoneParent_")) return bindMember(m_stoneParent, node, kLayout);
  return false;
}

// The position is computed anew on each entry to the scene, so one that a caller set beforehand is
// overwritten.
void CCBPartsVothSkillBoardContainer::onEnter() {
  CCNode::onEnter();
  const bool tall = ScreenConst::isTallScreen();
  m_boardWidth = Rules::boardWidth(tall);
  setPosition(CCPoint(Rules::margin(m_boardWidth), Rules::containerY(m_boardWidth, tall)));
}

bool CCBPartsVothSkillBoardContainer::setSkillBoard(int minivothCharacterId, int boardNumber) {
  // Without the parent node from the layout there is nothing to draw on. The answer is still true,
  // because false is kept for the case where the next board has to be opened.
  if (!m_stoneParent) return true;
  // Clearing first lets the same container be reused for another board. It also means that the
  // false return below leaves the page empty.
  m_stoneParent->removeAllChildren();
  m_boardNumber = boardNumber;
  m_boardWidth = Rules::boardWidth(ScreenConst::isTallScreen());
  const int userId = Work::MyUserWork::getUserId();
  Data::MiniVothDataWork room;
  IUserMinivothCharacterBoard boardRow;
  const bool hasRow = room.getIUserMinivothCharacterBoard(userId, minivothCharacterId, &boardRow);
  // hasRow goes along with the number so that the rule can tell a player without a board row from
  // one who is on a given board.
  const Rules::eBoardState state = Rules::boardState(hasRow, boardRow.minivothCharacterBoardNumber, boardNumber);
  const std::vector<MMinivothCharacterBoardStone> stones =
      room.getMMinivothCharacterBoardStoneListByBoardNumber(minivothCharacterId, boardNumber);
  if (state == Rules::kBoardCurrent) {
    const size_t released = room.getIUserMinivothCharacterBoardStoneListByCharacterId(minivothCharacterId).size();
    const std::vector<MMinivothCharacterBoard> boards = room.getMMinivothCharacterBoardListByCharacterId(minivothCharacterId);
    // Strictly greater than the player's own board: on board 2 of 3 this is true, on board 3 of 3
    // it is false, so a finished last board is still drawn.
    const bool later = std::any_of(boards.begin(), boards.end(), [&](const MMinivothCharacterBoard& board) {
      return board.minivothCharacterBoardNumber > boardRow.minivothCharacterBoardNumber;
    });
    if (Rules::needsBoardCheck(state, released, stones.size(), later)) return false;
  }
  const float unit = Rules::unit(m_boardWidth);
  for (const MMinivothCharacterBoardStone& stone : stones) {
    // The release row is looked up for the current board alone; on other boards released stays
    // false and the board state has to decide the status.
    const bool released = state == Rules::kBoardCurrent && hasReleased(userId, minivothCharacterId, stone.stoneNumber);
    Rules::eStoneStatus status = Rules::stoneStatus(state, released, stone.stoneType == Rules::kStoneStart, false);
    if (atOrigin(stone)) {
      engine::assertFailed(engine::formatLine("positionX,Y > 0 item.stoneNumber = %d", stone.stoneNumber));
    }
    // The start stone has no predecessor, so it gets no link. For the others the status goes in by
    // pointer, since addLink may change it to releasable before setStone reads it.
    if (stone.stoneType != Rules::kStoneStart) addLink(minivothCharacterId, stone, state, released, &status);
    CCBPartsVothSkillBoardStone* part = CCBPartsVothSkillBoardStone::createFromCCB();
    if (!part) continue;
    // The stone keeps a plain pointer, so this container must stay alive for as long as its stones
    // can be tapped.
    part->setDelegate(this);
    part->setStone(stone.stoneType, status);
    part->setStoneNumber(stone.stoneNumber);
    // Text that does not begin with a number becomes 0, and for 0 setStonePoint leaves the label
    // as it is.
    part->setStonePoint(std::atoi(stone.value));
    // Master units become points here: on the 224 wide board the factor is 0.7, so a master x of
    // 160 lands at 112.
    part->setPosition(CCPoint(stone.positionX * unit, stone.positionY * unit));
    m_stoneParent->addChild(part);
  }
  return true;
}

// Hangs a holder node at the stone and puts either a road or a plain line in it, reaching towards
// the preceding stone. The stone becomes releasable when the board is current, the stone itself is
// not released and its predecessor is the start stone or has been released.
void CCBPartsVothSkillBoardContainer::addLink(int minivothCharacterId, const MMinivothCharacterBoardStone& stone,
                                              Rules::eBoardState state, bool released, Rules::eStoneStatus* status) {
  Data::MiniVothDataWork room;
  MMinivothCharacterBoardStone before;
  const bool hasBefore =
      room.getMMinivothCharacterBoardStone(minivothCharacterId, m_boardNumber, stone.beforeStoneNumber, &before);
  if (!hasBefore) {
    engine::assertFailed(
        engine::formatLine("getMMinivothCharacterBoardStone fail item.beforeStoneNumber = %d", stone.beforeStoneNumber));
  } else if (atOrigin(before)) {
    engine::assertFailed(
        engine::formatLine("positionX,Y > 0 dstMMinivothCharacterBoardStone.stoneNumber = %d", before.stoneNumber));
  }
  const float unit = Rules::unit(m_boardWidth);
  const Rules::Link link = Rules::link(stone.positionX, stone.positionY, before.positionX, before.positionY, unit);
  CCNode* holder = CCNode::create();
  holder->setPosition(CCPoint(stone.positionX * unit, stone.positionY * unit));
  // The negative order keeps links below the stones, which are added with the default order 0,
  // even though both are added in turn within one loop.
  m_stoneParent->addChild(holder, kLinkZOrder);
  if (state == Rules::kBoardCurrent && !released) {
    if (!hasBefore) {
      engine::assertFailed(engine::formatLine(
          "getMMinivothCharacterBoardStone fail characterId = %d, skillBoardNumber_ = %d, item.beforeStoneNumber = %d",
          minivothCharacterId, m_boardNumber, stone.beforeStoneNumber));
    }
    const bool beforeStart = hasBefore && before.stoneType == Rules::kStoneStart;
    // The start stone counts as open by its type, without a release row; the lookup is made just
    // for other types.
    const bool beforeOpen =
        beforeStart || hasReleased(Work::MyUserWork::getUserId(), minivothCharacterId, stone.beforeStoneNumber);
    if (beforeOpen) {
      *status = Rules::kStatusReleasable;
      // The status is already set at this point, so a road that fails to load costs the picture
      // but not the releasable state.
      if (CCBPartsVothSkillBoardRoad* road = CCBPartsVothSkillBoardRoad::createFromCCB()) {
        road->setScaleSpriteWidth(link.length);
        road->setRotation(link.angle);
        holder->addChild(road);
      }
      // The road carries the rotation itself. Going on from here would turn the holder by the same
      // angle again and lay a plain line over the road.
      return;
    }
  }
  if (CCScale9Sprite* line = makeLine(Rules::lineImage(*status == Rules::kStatusReleased), link.length)) {
    holder->addChild(line);
  }
  holder->setRotation(link.angle);
}

void CCBPartsVothSkillBoardContainer::pressedStone(int stoneNumber, Rules::eStoneStatus status) {
  // The stone knows its own number but not its board, so the board number is added here.
  if (m_delegate) m_delegate->stoneClickCallback(m_boardNumber, stoneNumber, status);
}
