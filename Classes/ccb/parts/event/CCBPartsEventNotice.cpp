// @file The PvP event's notice.
#include "Classes/ccb/parts/event/CCBPartsEventNotice.h"

#include <cctype>
#include <cstdlib>
#include <map>

#include "Classes/core/Util.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCLabelTTF.h"

namespace {

// Turns a marked-up notice into a column of labels. setDescription splits the text into lines,
// parseLine takes each one apart, and colourNamed looks up its colour, giving null for an unknown
// name. Labels are first stacked downwards from y = 0, and only when the total height is known are
// all children lifted together.
const ccColor3B* colourNamed(const std::string& name) {
  static const std::map<std::string, ccColor3B> kColours = {
    { "RED", { 240, 47, 84 } },
    { "BLUE", { 0, 122, 208 } },
    { "BLACK", { 41, 38, 31 } },
  };
  const auto found = kColours.find(name);
  return found == kColours.end() ? nullptr : &found->second;
}

// A size of digits only, above 0 and of a sensible length.
bool parseSize(const std::string& piece, int* size) {
  // With at most four digits the value cannot pass 9999, so atoi below cannot overflow.
  if (piece.empty() || piece.size() > 4) return false;
  for (char c : piece) {
    // isdigit is undefined for negative values other than EOF, which bytes of non-ASCII text can
    // be where char is signed; hence the cast.
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  *size = std::atoi(piece.c_str());
  // "0" and "0000" pass the digit test and are refused here.
  return *size > 0;
}

}  // namespace

CCBPartsEventNotice* CCBPartsEventNotice::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsEventNotice>(parent, reader);
}

CCBPartsEventNotice* CCBPartsEventNotice::createFromCCB() {
  return dynamic_cast<CCBPartsEventNotice*>(Util::loadCustomParts(kLayout, CCBPartsEventNoticeBuilderLoader::loader()));
}

std::vector<std::string> CCBPartsEventNotice::split(const std::string& text, const std::string& separator) {
  // The shared split gives no piece at all for an empty text; the notice reads one empty line.
  if (text.empty()) return { std::string() };
  return Util::split(text, separator);
}

std::vector<std::string> CCBPartsEventNotice::split(const std::string& text, char separator) {
  return split(text, std::string(1, separator));
}

bool CCBPartsEventNotice::parseLine(const std::string& line, Line* out) {
  // "$RED$24$Hello" gives "", "RED", "24" and "Hello"; the leading '$' is why the colour is piece
  // 1 and not 0. Pieces after the fourth are ignored, so a '$' inside the text ends it.
  const std::vector<std::string> pieces = split(line, '$');
  if (pieces.size() < 4) return false;
  if (!parseSize(pieces[2], &out->size)) return false;
  out->colour = pieces[1];
  out->text = pieces[3];
  return true;
}

void CCBPartsEventNotice::setDescription(const std::string& description) {
  float stacked = 0;
  for (const std::string& text : split(description, '\n')) {
    Line line;
    if (!parseLine(text, &line)) {
      CCLogAssert("%s", kMalformedLine);
      continue;
    }
    // A height of 0 lets the label wrap at the fixed width and grow as tall as its text needs,
    // which is why the height is read back afterwards.
    CCLabelTTF* label = CCLabelTTF::create(line.text.c_str(), kFont, static_cast<float>(line.size),
                                           CCSize(kLabelWidth, 0), kCCTextAlignmentLeft);
    if (!label) continue;
    // An unknown colour name is no error; the label keeps its default colour.
    if (const ccColor3B* colour = colourNamed(line.colour)) label->setColor(*colour);
    // Anchored at its top left corner, a label hangs down from its position, so stepping y by each
    // height stacks the labels without overlap.
    label->setAnchorPoint(CCPoint(0, 1));
    label->setPosition(CCPoint(kLabelX, -stacked));
    addChild(label);
    const float height = label->getContentSize().height;
    const CCSize size = getContentSize();
    setContentSize(CCSize(size.width, size.height + height));
    stacked += height;
  }
  CCArray* children = getChildren();
  if (!children) return;
  for (unsigned i = 0; i < children->count(); ++i) {
    auto* child = dynamic_cast<CCNode*>(children->objectAtIndex(i));
    // Two labels 30 and 40 high sit at 0 and -30; lifting by 70 + 15 puts them at 85 and 55, with
    // the lowest edge at 15. The layout's own children rise by the same 85, as do labels from an
    // earlier call. If no line was usable, children still rise by 15.
    if (child) child->setPositionY(child->getPositionY() + stacked + kTopMargin);
  }
}

CCBPartsEventNotice::~CCBPartsEventNotice() = default;
