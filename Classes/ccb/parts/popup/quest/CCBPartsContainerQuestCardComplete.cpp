// @file The notice that every student of a chapter was met.
#include "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestCardComplete.h"

#include "Classes/core/Util.h"
#include "data/work/ItemDataWork.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Fills a two-line notice, one line saying whose students have all been met and one naming the
// item received. createFromCCB loads the layout and binds both labels; setData then builds the
// texts through two static helpers, which need no panel and can be called alone. The item is the
// same for all chapters, and its name is looked up in the item data on each call.
const char* const kSource = "Classes/ccb/parts/popup/quest/CCBPartsContainerQuestCardComplete";
constexpr int kNormalChapter = 1;
}  // namespace

CCBPartsContainerQuestCardComplete::~CCBPartsContainerQuestCardComplete() = default;

CCBPartsContainerQuestCardComplete* CCBPartsContainerQuestCardComplete::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsContainerQuestCardComplete>(parent, reader);
}

CCBPartsContainerQuestCardComplete* CCBPartsContainerQuestCardComplete::createFromCCB() {
  return dynamic_cast<CCBPartsContainerQuestCardComplete*>(Util::loadCustomParts(
      "CCBPartsContainerQuestCardComplete", CCBPartsContainerQuestCardCompleteBuilderLoader::loader()));
}

bool CCBPartsContainerQuestCardComplete::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelComplete_")) return bindMember(m_labelComplete, node, kSource);
  if (isMemberName(name, "ccbLabelReward_")) return bindMember(m_labelReward, node, kSource);
  return false;
}

std::string CCBPartsContainerQuestCardComplete::completeText(int chapterType, int chapterSeq) {
  // Only a normal chapter uses chapterSeq: type 1 with 12 gives "12話で…", while other types get the
  // general wording whatever the number.
  if (chapterType != kNormalChapter) return "このクエストで出会える生徒全員と遭遇";
  return engine::formatLine("%d話で出会える生徒全員と遭遇", chapterSeq);
}

std::string CCBPartsContainerQuestCardComplete::rewardText(const char* itemName) {
  // A null name is replaced by an empty one because "%s" must not be given a null pointer.
  return engine::formatLine("「%s」を獲得しました！", itemName ? itemName : "");
}

void CCBPartsContainerQuestCardComplete::setData(int chapterType, int chapterSeq) {
  if (m_labelComplete) {
    // Set in code, so this size replaces the one the layout gives the label.
    m_labelComplete->setFontSize(kFontSize);
    m_labelComplete->setString(completeText(chapterType, chapterSeq).c_str());
  }
  MConsumeItem item;
  // The lookup runs even when the reward label is missing, so a failure is reported with the item
  // id in either case.
  if (!Data::ItemDataWork().getMConsumeItem(&item, kRewardItemId)) {
    engine::assertFailed(engine::formatLine("アイテムの情報が取得できない(itemId = %d)", kRewardItemId));
  }
  if (m_labelReward) m_labelReward->setString(rewardText(item.name).c_str());
}
