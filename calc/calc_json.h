#pragma once
// The calculation JSON of the parameter, anchor and result objects: written compact and
// uncompressed with the framework's fixed options, read strictly. The parameters and results
// read through the JSON library's back end, the calculation anchors through the platform's.
//
// A calculation library must not go on with data it could not read, so reading raises where
// the back ends would only answer false or fall back silently: for text that is no JSON object
// (persistence::EJsonParserException), for a list item whose "@Type" names no known class
// (persistence::ETypeNotFound) or a class of another kind (persistence::EInvalidCast), for an
// object-list item that is no object or names a class that cannot be made
// (persistence::EListItemNotRead: a lost edge or anchor changes the answer), for a member whose
// key is missing or whose value does not convert (a string for a number, null into an existing
// object, a list object without its item array: persistence::EMissingDataForFieldOrProp), and
// for an enumeration name that names no member (EConvertError, as for a number outside an
// enumeration). Each message ends with the place ("Current path: ..."). The target is left as
// it was in every such case. A value-list item is read as ever, and the lenient read of a
// result skips what it cannot read.
//
// Every read, the lenient one of a result too, also refuses with the place (EKeyGivenTwice,
// EConvertError) what no writer of these texts gives: an object with a key twice, null for a
// number, and "NaN", "Infinity" or "-Infinity" for a double, but for the infinities of the
// fields whose rows allow them (X_UNBOUNDED: an anchor's unlimited lengths, a force set's
// neutral-axis points when there is none, an edge verification's distances to no edge).

#include "persistence/persist.h"
#include "persistence/rtti/rtti.h"

#include <string>
#include <string_view>

namespace calc {

enum class TCalcJsonBackEnd {
  cjbLibrary,   // JSON library: parameters, results
  cjbPlatform,  // platform JSON: calculation anchors
};

// What a failed read leaves behind. A library reads into objects it has just made and drops
// when the read fails: it needs no record to undo the read, which otherwise costs about one
// allocation per member read.
enum class TCalcJsonTarget {
  cjtExisting,  // the target is left as it was
  cjtNew,       // the target was just made and is dropped on failure: no undo
};

/// The options of the engine of a strict read (a test reads with them through either reader).
void CalcJson_StrictOptions(persistence::TPersist::TOptions& aOptions);
/// What every read of these texts refuses, the lenient read of a result as well: keys given
/// twice, null for numbers, doubles that are not finite where their rows allow none.
void CalcJson_ValueOptions(persistence::TPersist::TOptions& aOptions);
std::string CalcJson_Save(persistence::TInstance aSource, TCalcJsonBackEnd aBackEnd);
void CalcJson_Load(std::string_view aText, persistence::TInstance aTarget, TCalcJsonBackEnd aBackEnd,
                   TCalcJsonTarget aTargetKind = TCalcJsonTarget::cjtExisting);
// The lenient read of a result: text that is no JSON object answers false and changes nothing.
bool CalcJson_LoadResult(std::string_view aText, persistence::TInstance aTarget, TCalcJsonTarget aTargetKind);
/// Why a text that CalcJson_LoadResult answered false for is no JSON object, with its place (a
/// size limit, a parse error with its line and column, a top that is no object); empty when it
/// is one.
std::string CalcJson_ObjectRefusal(std::string_view aText);

}  // namespace calc
