#pragma once
// The compact JSON text of an object written in one pass, straight from the object walk,
// without the value tree in between: the same text, character for character, as the tree and
// its compact printer give. Where the walk meets something only the tree handles exactly (an
// instance or interface interceptor, a list written by index, a member name converted or given
// twice, a diagnostic that may raise, nesting beyond the engine's limit) it gives up, and the
// caller writes the text through the tree as before.

#include <string>

#include "persistence/persist.h"

namespace persistence::detail {

/// aOut := the compact text of aSource as written with aPersist's options; false when the
/// tree must write it (aOut is then unspecified).
bool SaveJsonDirect(TPersist& aPersist, TInstance aSource, const TPersistInstanceOptions& aOptions,
                    std::string& aOut);

}  // namespace persistence::detail
