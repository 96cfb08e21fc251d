#pragma once
// Report lines of a verification (unit ProofReportResult): what UpdateReport of a verification
// produces and the report prints, one line per symbol, formula and result.

#include "calc/calc_fields.h"
#include "calc/object_list.h"
#include "core/base/enums.h"
#include "persistence/rtti/declare.h"

#include <memory>
#include <string>

namespace calc {

/// The kind of a line (general, input, utilisation, design value, ...) or the document it cites.
SUITE_ENUM(TLineType,
  ltGeneral, ltApproval, ltInput, ltETAG001C, ltTR029, ltAuslastung, ltBeton, ltBemessungswert,
  ltTR020, ltTR045, ltDuebelnummer, ltMassgebendeDuebel, ltKante, ltFinalResult, ltCenTS2, ltEC5,
  ltETAG029B, ltETAG029C, ltETAG020, ltApprovalETAG001C, ltETAG001_6, ltSATS101, ltAS4100,
  ltApprovalSATS101, ltDIBt, ltTR054, ltEN1992_4, ltEN1992_1, ltEN1992_1_1, ltD525, ltAS5216,
  ltApprovalAS5216, ltACI318_11, ltACI318_14, ltApprovalACI, ltEN1992_1_2, ltHeft615,
  ltGutachten, ltEC3, ltEN1995_1_1, ltEN1995_1_1NAD, ltEN1992_4_G2, ltDIBT2019,
  ltApprovalCSA_A23_3, ltCSAA23_3, ltTR051, ltTR053, ltJobSiteTests, ltTR064, ltTR069,
  ltEN1991_1_4, ltDIN_EN1991_1_4, ltNF_EN1991_1_4, ltByDefault)
PERSIST_ENUM(TLineType, "ProofReportResult")

#define TProofReportLine_FIELDS(X, ...)                      \
  X(F, std::string, Zeichen, )            /* symbol */        \
  X(F, std::string, VergleichsOperator, ) /* between formula and result */ \
  X(F, std::string, Formel, )                                 \
  X(F, std::string, Ergebnis, )                               \
  X(F, TLineType, ZeilenTyp, TLineType::ltGeneral)            \
  X(F, std::string, ZeilenZusatz, )                           \
  X(F, std::string, Description, )

class TProofReportLine {
  CALC_FIELD_MEMBERS(TProofReportLine_FIELDS)
};
CALC_FIELDS_DESCRIBE(TProofReportLine, "ProofReportResult", persistence::TObject, TProofReportLine_FIELDS)

class TProofReportResult : public TObjectList<TProofReportLine> {
 public:
  TProofReportResult() : TObjectList<TProofReportLine>(true) {}

  /// Appends a line (its description empty) and returns its index.
  int AddLine(const std::string& aZeichen, const std::string& aVergleichsOperator, const std::string& aFormel,
              const std::string& aErgebnis, TLineType aZeilenTyp, const std::string& aZeilenZusatz);
  /// Replaces the lines by copies of the source's, made with AddLine (so without descriptions).
  void Assign(const TProofReportResult& aSource);
};

// For the field lists that own a report (core/base/field_list.h), found by argument-dependent
// lookup: a distinct report has two lines whose every field differs from a new line's; the text
// gives every field of every line, "null" for no report.
void SetDistinct(std::unique_ptr<TProofReportResult>& aField, int aSeed);
std::string FieldText(const std::unique_ptr<TProofReportResult>& aField);

PERSIST_CLASS(TProofReportResult, "ProofReportResult", TObjectList<TProofReportLine>) {}

}  // namespace calc
