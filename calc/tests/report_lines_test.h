#pragma once
// The report lines of a verification as text, for the golden line-list tests of the writers.

#include "calc/custom_nachweis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calc {

using Lines = std::vector<std::string>;

/// The report as "Zeichen | Op | Formel | Ergebnis | Ref | Kind"; rebuilding it gives the same.
inline Lines Report(TCustomNachweis& n) {
  Lines result;
  for (int pass = 0; pass < 2; ++pass) {
    n.UpdateReport(TReportFormat::rfDefault);
    Lines lines;
    for (const TProofReportLine* l : *n.ReportResult())
      lines.push_back(l->FZeichen + " | " + l->FVergleichsOperator + " | " + l->FFormel + " | " + l->FErgebnis +
                      " | " + l->FZeilenZusatz + " | " + std::string(core::EnumName(l->FZeilenTyp)));
    if (pass == 1) {
      EXPECT_EQ(lines, result) << "rebuilt report differs";
    }
    result = lines;
  }
  return result;
}

}  // namespace calc
