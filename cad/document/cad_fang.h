#pragma once
// The document's snap object as far as the entities read it: the colour style of selected and
// highlighted constructions, its colours and the selected and highlighted construction IDs.

#include "cad/object/number_lists.h"
#include "core/base/enums.h"

#include <cstdint>

namespace cad::document {

class TCAD_Document;

SUITE_ENUM(TCADFang_Style, fsFangBold, fsRedAndGrey, fsBlinking, fsRed_and_Bold, fsBlendedAndBold,
           fsBlendedAndBold_OnlyBlendTextures)

SUITE_ENUM(TCADSearch_Type, ftNone, ftObject, ftEntities, ftObjectAndEntities)

class TCAD_Fang {
 public:
  explicit TCAD_Fang(TCAD_Document* aDocument) : FDocument(aDocument) {}

  TCAD_Document* Document() const { return FDocument; }
  TCADFang_Style FangStyle() const { return FFangStyle; }
  void SetFangStyle(TCADFang_Style aValue) { FFangStyle = aValue; }

  std::uint8_t SelectionColorBlendIntensity = 128;
  /// Colour indices of the colour table.
  int SelectionColor = 1;
  int HighlightColor = 11;
  int NotSelectionColor = 9;
  cad::object::TIntegerList SelectedConstr;
  cad::object::TIntegerList HighlightedConstr;

 private:
  TCAD_Document* FDocument;
  TCADFang_Style FFangStyle = TCADFang_Style::fsRedAndGrey;
};

}  // namespace cad::document
