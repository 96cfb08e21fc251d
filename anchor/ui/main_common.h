#pragma once
// What the main window's source files share: the action tags, the design-method numbers of the
// settings and the configuration, the language lookup as a QString (which the result page and
// its documents use too).

#include <QString>

#include <algorithm>

#include "app/language_resources.h"

namespace anchor::ui::detail {

// The tags of the ribbon actions (21, 23, 28 and 29 are not used).
enum TTag {
  tagNextTab = 13, tagPrevTab = 14, tagCalculate = 15, tagUnitSystemMetric = 16, tagUnitSystemImperial = 17,
  tagDesignMethodACI318_08 = 18, tagDesignMethodACI318_11 = 19, tagDesignMethodTR029 = 20, tagInfo = 22,
  tagNewProject = 24, tagSaveProject = 25, tagSaveProjectAs = 26, tagOpenProject = 27, tagUpdate = 30,
  tagLanguage = 31, tagCountry = 32, tagDesignMethod = 33, tagUnitSystem = 34, tagHelp = 35,
  tagDesignMethodACI318_14 = 36
};

// Design methods by their stored numbers.
constexpr int kMethodTR029 = 8;
constexpr int kMethodACI318 = 14;

/// The application title of captions and file filters.
inline QString ApplicationTitle() { return QString("%1 - %2").arg("Velk", "Anchors"); }

inline QString Text(int aID) { return QString::fromStdString(app::GetLanguageText(aID)); }

template <typename TList>
bool Contains(const TList& aList, int aValue) {
  return std::find(aList.begin(), aList.end(), aValue) != aList.end();
}

}  // namespace anchor::ui::detail
