// @file How a guild article fills a facility cell: its picture, the title's name and level pieces and its explanation.
#pragma once

#include "data/master/shop/MShopArticle.h"

class CCBPartsThumb;
class CCLabelTTF;

namespace GuildArticleLabels {

// Any of the nodes may be missing. The picture goes through the resource manager's checked lookup.
void fill(const MShopArticle& article, CCBPartsThumb* thumb, CCLabelTTF* name, CCLabelTTF* explanation, CCLabelTTF* level);

}  // namespace GuildArticleLabels
