#pragma once
// Verification classes as the calculation libraries declare them, for the tests.

#include "calc/custom_nachweis.h"
#include "calc/nachweise_ec.h"

#include <string>

namespace calc {

// Verification classes as the calculation libraries declare them.
class TTestZug : public TCustomNachweis {
  CALC_NACHWEIS_CLASS(TTestZug);

 public:
  TTestZug() {
    FNachweisType = TNachweisType::nwtTension;
    FFailureKind = TFailureKind::fkSteel;
    FNachweisKind = TNachweisKind::nkStahlversagenTR029;
  }
  std::string ShortName() const override { return "β_N,s"; }
  void Assign(const TCustomNachweis& aSource) override {
    TCustomNachweis::Assign(aSource);
    if (const auto* s = NachweisAs<TTestZug>(aSource)) FNrks = s->FNrks;
  }
  void UpdateReport(TReportFormat aReportFormat) override {
    TCustomNachweis::UpdateReport(aReportFormat);
    FReportResult->AddLine("N_Rk,s", "=", "", ValueStrForce(FNrks), TLineType::ltInput, "");
  }
  double FNrks = 0.0;
};
CALC_NACHWEIS_PERSIST(TTestZug, "TestNachweise", TCustomNachweis) { d.Field("FNrks", &TTestZug::FNrks); }

class TTestInteraktion : public TCustomNachweisInteraktion {
  CALC_NACHWEIS_CLASS(TTestInteraktion);
};
CALC_NACHWEIS_PERSIST(TTestInteraktion, "TestNachweise", TCustomNachweisInteraktion) {}

class TTestVerschiebung : public TCustomNachweisVerschiebungen {
  CALC_NACHWEIS_CLASS(TTestVerschiebung);

 public:
  TTestVerschiebung() { FNachweisType = TNachweisType::nwtVerschiebung; }

 protected:
  TPeriodType GetPeriodType() const override { return TPeriodType::ptShort; }
};
CALC_NACHWEIS_PERSIST(TTestVerschiebung, "TestNachweise", TCustomNachweisVerschiebungen) {}

// A library's copy of the edge-failure base (the program's is calc::TCustomNachweisBetonkantenbruch).
// The library's copy lives in another deliverable with its own persistence registry, so here it
// gets its class record only.
#define LIBRARY_CLASS_RECORD(T, Unit, Base)                                                      \
  inline const TNachweisClassInfo& T::StaticClass() {                                            \
    static const TNachweisClassInfo info{Unit, #T, &Base::StaticClass(), detail::NachweisFactory<T>()}; \
    return info;                                                                                 \
  }                                                                                              \
  inline const TNachweisClassInfo& T::ClassType() const { return StaticClass(); }

namespace library {
class TCustomNachweisBetonkantenbruch : public TCustomNachweis {
  CALC_NACHWEIS_CLASS(TCustomNachweisBetonkantenbruch);
};
LIBRARY_CLASS_RECORD(TCustomNachweisBetonkantenbruch, "CalcNachweiseEC", TCustomNachweis)

class TNachweisBetonkantenbruchTR029 : public TCustomNachweisBetonkantenbruch {
  CALC_NACHWEIS_CLASS(TNachweisBetonkantenbruchTR029);
};
LIBRARY_CLASS_RECORD(TNachweisBetonkantenbruchTR029, "CalcNachweiseTR029", TCustomNachweisBetonkantenbruch)
}  // namespace library

}  // namespace calc
