// @file The content of the stone release confirmation.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoardConfirm.h"

#include <cstdlib>

#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoardStone.h"
#include "Classes/ccb/parts/miniVoth/VothSkillBoardRules.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/core/Util.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"

using namespace Zorvik::CCB::Parts;
using Rules = VothSkillBoardRules;

CCBPartsVothSkillBoardConfirm* CCBPartsVothSkillBoardConfirm::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothSkillBoardConfirm>(parent, reader);
}

// Gives null when the layout yields no node of this class. The panel then shows its popup without
// this body.
CCBPartsVothSkillBoardConfirm* CCBPartsVothSkillBoardConfirm::createFromCCB() {
  return dynamic_cast<CCBPartsVothSkillBoardConfirm*>(
      Util::loadCustomParts(kLayout, CCBPartsVothSkillBoardConfirmBuilderLoader::loader()));
}

void CCBPartsVothSkillBoardConfirm::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  // The layout contains a stone part, which the reader can build only if its loader is registered.
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader(CCBPartsVothSkillBoardStone::kLayout,
                                                         CCBPartsVothSkillBoardStoneBuilderLoader::loader());
}

bool CCBPartsVothSkillBoardConfirm::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsVothSkillBoardStone_")) return bindMember(m_stone, node, kLayout);
  if (isMemberName(name, "ccbNodeParameterInfo_")) return bindMember(m_parameterInfo, node, kLayout);
  if (isMemberName(name, "ccbLabelParamBefore_")) return bindMember(m_paramBefore, node, kLayout);
  if (isMemberName(name, "ccbLabelParamResult_")) return bindMember(m_paramResult, node, kLayout);
  if (isMemberName(name, "ccbLabelParameterComment_")) return bindMember(m_comment, node, kLayout);
  if (isMemberName(name, "ccbLabelParameterCommentTop_")) return bindMember(m_commentTop, node, kLayout);
  if (isMemberName(name, "ccbLabelUseBoardPt_")) return bindMember(m_useBoardPt, node, kLayout);
  if (isMemberName(name, "ccbLabelNowBoardPt_")) return bindMember(m_nowBoardPt, node, kLayout);
  if (isMemberName(name, "ccbNodeNowBoardPt_")) return bindMember(m_nowBoardPtNode, node, kLayout);
  if (isMemberName(name, "ccbLabelNotEnoughPt_")) return bindMember(m_notEnoughPt, node, kLayout);
  return false;
}

// A label the layout does not name is skipped, so setBoardConfirmData needs no test for each text.
void CCBPartsVothSkillBoardConfirm::setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

// Fills the body for one of two kinds of stone. Announced stones show the owner and what is
// unlocked, the others show a parameter before and after; cost, owned points and the stone picture
// are set for both.
void CCBPartsVothSkillBoardConfirm::setBoardConfirmData(const ConfirmData& data) {
  const std::string status = MiniVothUtil::getMinivothStatusStringFromStoneType(data.stoneType);
  Data::MiniVothDataWork room;
  if (Rules::isAnnounced(data.stoneType)) {
    // The before and after numbers have no meaning for these stones, so their node is hidden.
    if (m_parameterInfo) m_parameterInfo->setVisible(false);
    MMinivothCharacter chara;
    if (room.getMMinivothCharacter(data.minivothCharacterId, &chara)) {
      setText(m_commentTop.get(), Rules::ownerText(chara.name));
    } else {
      engine::assertFailed(
          engine::formatLine("dstMMinivothCharacter is null data.minivothCharacterId = %d", data.minivothCharacterId));
    }
    if (data.stoneType == Rules::kStoneVoice) {
      setText(m_comment.get(), Rules::voiceComment(status));
    } else {
      MMinivothGimmick gimmick;
      // The value is the gimmick's id as text. An id that is not found gives the comment an empty
      // name instead of stopping.
      const bool found = room.getMMinivothGimmick(std::atoi(data.value.c_str()), &gimmick);
      setText(m_comment.get(), Rules::gimmickComment(found ? gimmick.name : ""));
    }
  } else {
    // Shown explicitly, so the body is right even if it was filled for an announced stone before.
    if (m_parameterInfo) m_parameterInfo->setVisible(true);
    setText(m_paramBefore.get(), engine::formatLine("%d", data.before));
    setText(m_paramResult.get(), engine::formatLine("%d", data.after));
    // The comment gets the gain, not the total: 120 before and 135 after gives 15.
    setText(m_comment.get(), Rules::parameterComment(status, data.after - data.before));
  }
  setText(m_useBoardPt.get(), Rules::ptText(data.cost));
  // Owning exactly the cost is enough: with 30 points a stone for 30 shows the owned points, and
  // one for 31 shows the shortage label instead.
  const bool enough = data.ownPoints >= data.cost;
  if (m_nowBoardPtNode) m_nowBoardPtNode->setVisible(enough);
  // The label sits unused when the points are short, so its text is only set when it will be seen.
  if (enough) setText(m_nowBoardPt.get(), Rules::ptText(data.ownPoints));
  if (m_notEnoughPt) m_notEnoughPt->setVisible(!enough);
  if (m_stone) {
    m_stone->setStone(data.stoneType, Rules::kStatusPicture);
    // atoi gives 0 for text that does not start with a number, so such a value sets 0 points on
    // the stone.
    m_stone->setStonePoint(std::atoi(data.value.c_str()));
  }
}
