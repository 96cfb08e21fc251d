#pragma once
// Reading JSON text into a value tree or a document, and converting between the two, with the
// rules of the two back ends (they differ in how they map numbers).

#include <memory>
#include <string>
#include <string_view>

#include "platform/json_limits.h"
#include "persistence/backend/json_printers.h"
#include "persistence/persist.h"

namespace persistence {

enum class TJsonFlavor {
  jfPlatform,  // every number becomes a 64-bit float
  jfLibrary,   // unsigned 64-bit values beyond the signed range are left out
};

enum class TJsonParseResult { jprObject, jprNotAnObject, jprInvalid };

/// Deeper nesting is refused: no calculation object nests that deep, and the tree and its
/// printers are recursive.
constexpr int kMaxJsonNesting = static_cast<int>(platform::kDocumentJsonLimits.MaxDepth);

/// Parses aText; with an object at the top, aRoot is a new object node of aPersist (not yet
/// owned by it). aError describes invalid text.
TJsonParseResult ParseJsonToTree(std::string_view aText, TPersist* aPersist, TJsonFlavor aFlavor,
                                 std::unique_ptr<TPersistValue_Object>& aRoot, std::string& aError);
TJsonParseResult ParseJsonToDocument(std::string_view aText, TJsonDocument& aDocument, std::string& aError);

/// Adds the pairs of a document object to an object node.
void DocumentToTree(const TJsonDocument& aDocument, TPersistValue_Object* aTarget, TJsonFlavor aFlavor);
/// The document of an object node (natural key order where the node asks for it).
void TreeToDocument(const TPersistValue_Object* aSource, TJsonDocument& aDocument);

bool IsValidUtf8(std::string_view aText);

/// Why aText is no JSON object, with the place: a limit it breaks ("it holds more than 1000000
/// values"), the parse error ("parse error at line 1, column 9: ..."), or that its top-level
/// value is none; empty when it is one. For the callers' messages once a read has refused it.
std::string JsonObjectRefusal(std::string_view aText);

namespace detail {
/// The two readers behind ParseJsonToTree, apart for the tests and the fuzzer to compare. The
/// direct one reads a text with an object at the top in one pass and answers false for every
/// text it cannot vouch for (invalid, over the limits, a number beyond a double's range, no
/// object at the top); ParseJsonToTree then reads it with the JSON library, which also makes
/// the error message.
bool ParseJsonObjectDirect(std::string_view aText, TPersist* aPersist, TJsonFlavor aFlavor,
                           std::unique_ptr<TPersistValue_Object>& aRoot);
TJsonParseResult ParseJsonToTreeByLibrary(std::string_view aText, TPersist* aPersist, TJsonFlavor aFlavor,
                                          std::unique_ptr<TPersistValue_Object>& aRoot, std::string& aError);
/// Fills aTarget from aText without a value tree, as the tree's walk fills it from the tree of
/// the text, and rolls back on failure as the engine says; false, with nothing read or changed,
/// for a text the tree's reader does not take as it stands (then also for a key given twice in
/// an object or written with escapes) and for engines whose options check for keys no member
/// takes, convert names or read untyped lists. With every member required, a text it refuses
/// is false too, so that the tree's walk refuses it for the same fault (the first in member
/// order); the target is then as a failed load leaves it.
bool LoadJsonObjectDirect(std::string_view aText, TPersist& aPersist, TJsonFlavor aFlavor, TInstance aTarget,
                          const TPersistInstanceOptions& aOptions);
/// The same kinds, keys in the same order and the same values (numbers bit for bit, so 0 and -0
/// differ; meta entries are not compared).
bool SameValueTree(const TPersistValue* a, const TPersistValue* b);
}  // namespace detail

}  // namespace persistence
