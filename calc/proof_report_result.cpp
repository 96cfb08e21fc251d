/*
 * Appends and copies report lines, and supplies the two hooks with which field lists fill a report
 * with distinct values and turn it into text. Copying goes through the same append routine as
 * ordinary building, while both hooks walk a line through one shared visitor and so cover the same
 * fields in the same order.
 */
#include "calc/proof_report_result.h"

#include "core/base/field_list.h"

#include <memory>

namespace calc {

int TProofReportResult::AddLine(const std::string& aZeichen, const std::string& aVergleichsOperator,
                                const std::string& aFormel, const std::string& aErgebnis, TLineType aZeilenTyp,
                                const std::string& aZeilenZusatz) {
  auto line = std::make_unique<TProofReportLine>();
  line->FZeichen = aZeichen;
  line->FVergleichsOperator = aVergleichsOperator;
  line->FFormel = aFormel;
  line->FErgebnis = aErgebnis;
  line->FZeilenTyp = aZeilenTyp;
  line->FZeilenZusatz = aZeilenZusatz;
  Add(std::move(line));
  // The new line is last, so the first line of an empty list gets index 0.
  return Count() - 1;
}

void TProofReportResult::Assign(const TProofReportResult& aSource) {
  // Without this check, assigning a report to itself would clear the lines before they are read.
  if (&aSource == this) return;
  Clear();
  for (const TProofReportLine* l : aSource)
    AddLine(l->FZeichen, l->FVergleichsOperator, l->FFormel, l->FErgebnis, l->FZeilenTyp, l->FZeilenZusatz);
}

namespace {
/// Hands every field of the line to aVisit, in declaration order; the binding names every
/// field, so one added to the line without being added here does not compile.
template <class L, class F>
void ForEachLineField(L& aLine, F aVisit) {
  auto& [zeichen, vergleichsOperator, formel, ergebnis, zeilenTyp, zeilenZusatz, description] = aLine;
  aVisit(zeichen);
  aVisit(vergleichsOperator);
  aVisit(formel);
  aVisit(ergebnis);
  aVisit(zeilenTyp);
  aVisit(zeilenZusatz);
  aVisit(description);
}
}  // namespace

void SetDistinct(std::unique_ptr<TProofReportResult>& aField, int aSeed) {
  if (!aField) aField = std::make_unique<TProofReportResult>();
  for (int i = 0; i < 2; ++i) {
    auto line = std::make_unique<TProofReportLine>();
    // The seed advances once per field and runs on into the second line: with aSeed 1 the first
    // line takes 1 to 7, the second 8 to 14.
    ForEachLineField(*line, [&aSeed](auto& aLineField) { core::fields::SetDistinct(aLineField, aSeed++); });
    aField->Add(std::move(line));
  }
}

std::string FieldText(const std::unique_ptr<TProofReportResult>& aField) {
  if (!aField) return "null";
  std::string text = "[";
  for (const TProofReportLine* line : *aField) {
    text += "(";
    // A comma follows the last field too. An empty report gives "[]", which keeps it apart from an
    // absent one.
    ForEachLineField(*line, [&text](const auto& aLineField) { text += core::fields::FieldText(aLineField) + ","; });
    text += ")";
  }
  return text + "]";
}

}  // namespace calc
