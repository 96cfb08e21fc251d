#include "calc/proof_report_result.h"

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
  return Count() - 1;
}

void TProofReportResult::Assign(const TProofReportResult& aSource) {
  if (&aSource == this) return;
  Clear();
  for (const TProofReportLine* l : aSource)
    AddLine(l->FZeichen, l->FVergleichsOperator, l->FFormel, l->FErgebnis, l->FZeilenTyp, l->FZeilenZusatz);
}

}  // namespace calc
