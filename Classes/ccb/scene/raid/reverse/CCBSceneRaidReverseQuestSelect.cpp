// @file The rescue raid's quest select scene (14504): the raid's behaviour with the rescue variant.
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseQuestSelect.h"

#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

CCBSceneRaidReverseQuestSelect::CCBSceneRaidReverseQuestSelect() : CCBSceneRaidQuestSelect(kReverse) {}

CCBSceneRaidReverseQuestSelect::~CCBSceneRaidReverseQuestSelect() = default;
