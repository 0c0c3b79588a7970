// @file How a guild article fills a facility cell.
#include "Classes/ccb/parts/guild/EquipmentList/GuildArticleLabels.h"

#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/ccb/scene/guild/GuildShopRules.h"
#include "engine/scene/CCLabelTTF.h"

namespace GuildArticleLabels {

// Writes one article into whichever cell nodes the caller has, skipping the null ones, and keeps
// no state between calls.
void fill(const MShopArticle& article, CCBPartsThumb* thumb, CCLabelTTF* name, CCLabelTTF* explanation, CCLabelTTF* level) {
  if (thumb) thumb->createCharacterImageTexture(article.articleImagePath);
  // The title is split once: the first piece is the name, the second the level, so both labels
  // come from the same string.
  const auto pieces = GuildShopRules::splitTitle(article.title);
  if (name) name->setString(pieces.first.c_str());
  if (level) level->setString(pieces.second.c_str());
  if (explanation) explanation->setString(article.description);
}

}  // namespace GuildArticleLabels
