#pragma once
// What the dimension tests read from a regenerated block, and the style of their worked
// examples.
#include "cad/document/cad_tables.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_dimension.h"
#include "cad/entities/cad_line.h"
#include "cad/entities/cad_text.h"
#include "core/geometry/point_utils.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace cad::entities::testing {

// The style of the worked examples: DIMASZ 2.5, DIMGAP 0.625, DIMTXT 2.5, DIMEXO 0.625,
// DIMEXE 1.25, DIMSCALE 1, DIMDEC 2, DIMTAD 1, everything else the decisions read 0, heads "00".
inline void WorkedStyle(document::TCAD_DimStyle& s) {
  s.SetDIMASZ(2.5);
  s.SetDIMGAP(0.625);
  s.SetDIMTXT(2.5);
  s.SetDIMEXO(0.625);
  s.SetDIMEXE(1.25);
  s.SetDIMSCALE(1.0);
  s.SetDIMDEC(2);
  s.SetDIMTAD(1);
  for (auto set : {&document::TCAD_DimStyle::SetDIMTIX, &document::TCAD_DimStyle::SetDIMATFIT, &document::TCAD_DimStyle::SetDIMTOFL,
                   &document::TCAD_DimStyle::SetDIMJUST, &document::TCAD_DimStyle::SetDIMSE1, &document::TCAD_DimStyle::SetDIMSE2,
                   &document::TCAD_DimStyle::SetDIMSD1, &document::TCAD_DimStyle::SetDIMSD2, &document::TCAD_DimStyle::SetDIMSAH,
                   &document::TCAD_DimStyle::SetDIMCLRD, &document::TCAD_DimStyle::SetDIMCLRE})
    (s.*set)(0);
  s.SetDIMTSZ(0.0);
  s.SetDIMTVP(0.0);
  s.SetDIMDLE(0.0);
  s.SetDIMPOST("");
  s.SetDIMBLK("00");
  s.SetDIMBLK1("00");
  s.SetDIMBLK2("00");
}

/// The block's entities of one kind, in block order.
template <class T>
std::vector<T*> BlockEntities(TDimension_& d) {
  std::vector<T*> found;
  TCAD_EntityList& list = d.Block()->EntityList();
  for (int i = 0; i < list.Count(); ++i)
    if (list.GetItem(i)->EntityKind() == T::kKind) found.push_back(static_cast<T*>(list.GetItem(i)));
  return found;
}

inline std::vector<std::pair<TPoint3D, TPoint3D>> BlockLines(TDimension_& d) {
  std::vector<std::pair<TPoint3D, TPoint3D>> lines;
  for (TLine_* l : BlockEntities<TLine_>(d)) lines.emplace_back(l->P1(), l->P2());
  return lines;
}

/// The line a-b (either way round) is in the block; with aColor >= 0 in that colour.
inline bool HasBlockLine(TDimension_& d, const TPoint3D& a, const TPoint3D& b, double tol = 1e-9, int aColor = -1) {
  for (TLine_* l : BlockEntities<TLine_>(d)) {
    const TPoint3D p = l->P1(), q = l->P2();
    if (aColor >= 0 && l->ColIndex() != aColor) continue;
    if ((core::SamePoint3D(p, a, tol) && core::SamePoint3D(q, b, tol)) ||
        (core::SamePoint3D(p, b, tol) && core::SamePoint3D(q, a, tol)))
      return true;
  }
  return false;
}

/// The block's only text.
inline TMText_& BlockText(TDimension_& d) {
  std::vector<TMText_*> texts = BlockEntities<TMText_>(d);
  EXPECT_EQ(texts.size(), 1u);
  return *texts.at(0);
}

/// The first text line's width as the rebuild measured it (times 1.25) and its height.
inline double BlockTextWidth(TDimension_& d) {
  TMText_& t = BlockText(d);
  return t.CalcTextWidth(*t.DecodedText().GetItem(0)) * 1.25;
}
inline double BlockTextHeight(TDimension_& d) {
  TMText_& t = BlockText(d);
  return t.CalcTextHeight(*t.DecodedText().GetItem(0));
}

}  // namespace cad::entities::testing
