// @file The part pattern shared by every part class: member binding with its class check, the
// create idiom, and the loader that makes a part for its class name.
#pragma once

#include <cstring>

#include "engine/base/Autoreleased.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBReader;

namespace Zorvik {
namespace CCB {
namespace Parts {

// Logs the failed binding of a layout member: "<source> function:onAssignCCBMemberVariable
// line:<line>" at error priority. Loading goes on with the member null.
void reportMemberBindingError(const char* source, int line);

// A part holds each node bound from its layout in an engine::RetainPtr member, so the node is
// released with the part and no destructor releases it by hand.
//
// The member-assigner rule, for every part: onAssignCCBMemberVariable answers
// `bindMember(member, node, kSource)` for a name the part owns, and false for any other name or
// another target, so that the reader asks its fallback assigner.
//
// bindMember binds a layout node to the member when it is a T (the member retains it and
// releases a different previous value). A node of another class leaves the member null and logs
// the binding error. Always answers true: the name was the part's.
template <class T>
bool bindMember(engine::RetainPtr<T>& member, CCNode* node, const char* source, int line = __builtin_LINE()) {
  T* typed = dynamic_cast<T*>(node);
  if (!typed) {
    reportMemberBindingError(source, line);
  }
  member.reset(typed);
  return true;
}

// Gives every control button among the direct children of `parent` this touch priority.
void setChildButtonsTouchPriority(CCNode* parent, int priority);
// Gives `priority` to every control button in the whole tree under `root` (root included).
void setTreeButtonsTouchPriority(CCNode* root, int priority);

inline bool isMemberName(const char* name, const char* expected) {
  return name && std::strcmp(name, expected) == 0;
}

// The create idiom of a part: construct, init(), then onLoadCCB(parent, reader), autoreleased;
// null when init() fails.
template <class Part>
Part* createPart(CCNode* parent, CCBReader* reader) {
  Part* part = engine::createAutoreleased<Part>([](Part* made) { return made->init(); });
  if (part) part->onLoadCCB(parent, reader);
  return part;
}

// The loader of a part: derives from the engine loader of the part's node kind and makes the
// part through Part::create. `Derived` is the part's own ...BuilderLoader class.
template <class Derived, class Part, class BaseLoader>
class PartBuilderLoader : public BaseLoader {
 public:
  static Derived* loader() {
    return engine::createAutoreleased<Derived>([](Derived*) { return true; });
  }

  CCNode* createCCNode(CCNode* parent, CCBReader* reader) override { return Part::create(parent, reader); }
};

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
