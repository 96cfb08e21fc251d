#pragma once
// The translated texts of the per-anchor checks, by language-text ID. The main window fills
// the table on the main thread whenever it loads its texts, before a calculation starts; the
// checks read it when they add a message. An ID without a text keeps the built-in text.

#include <functional>
#include <string>

#include "calc/local_plausibility_text.h"

namespace calc {

/// The 40 IDs whose texts replace the built-in check texts, in the order they are loaded.
extern const int kCheckTextIDs[40];

/// Fills the table from aLookup (one call per ID of kCheckTextIDs); an empty text leaves the
/// built-in text in place.
void SetCheckTexts(const std::function<std::string(int aID)>& aLookup);
/// Empties the table: every check writes its built-in text again.
void ClearCheckTexts();
/// The text a check writes: the table's text for aText's ID, else the built-in text.
std::string CheckText(const TLocalPlausibilityText& aText);

}  // namespace calc
