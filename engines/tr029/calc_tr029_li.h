#pragma once
// The subgroup method variant of the TR 029 calculation (unit CalcTR029_Li_class), chosen for
// the design methods Li and Buhler: concrete failure is verified per subgroup of neighbouring
// anchors and the governing subgroup kept; edge failure per group of overlapping edge cones of
// the rows SplitEdgeRows forms, at c1 and, in a narrow thin member, at c1' (the smaller
// utilisation counts); the steel values come from the steel grade.

#include "engines/tr029/calc_tr029.h"

#include <functional>
#include <memory>

namespace engines::tr029 {

class TCalcTR029Li : public TCalcTR029 {
 public:
  double GetGammaMsN() override;
  double GetGammaMsV() override;
  double GetGammaMsVM() override;
  /// As · fuk with As from the stress diameter (the stored stress cross-section without one).
  double GetNRks() const override;
  double GetVRks() const override;
  double GetMRks0() const override;
  double GetVRks0Seis(bool aC2) const override;
  /// As the plain calculation, capped at 20 d as well as at the product's hefmax.
  int GetHefMax() override;
  bool SpaltenNichtErforderlich(const calc::TSchnittkraefte& aSchnittkraefte, double aCcrSp) override;

  void CalcHerausziehenBetonausbruch(calc::TSchnittkraefte& aSchnittkraefte) override;
  void CalcBetonausbruch(calc::TSchnittkraefte& aSchnittkraefte) override;
  void CalcSpalten(calc::TSchnittkraefte& aSchnittkraefte) override;
  void CalcHerausziehenBetonausbruchGerissen(calc::TSchnittkraefte& aSchnittkraefte) override;
  void CalcBetonausbruchGerissen(calc::TSchnittkraefte& aSchnittkraefte) override;
  void CalcPryoutGruppe(calc::TSchnittkraefte& aSchnittkraefte) override;
  void CalcBetonkantenbruch(calc::TSchnittkraftList& aSchnittkraftList) override;
  void CalcHerausziehenBetonausbruchSeismic(calc::TSchnittkraefte& aSchnittkraefte) override;
  void CalcBetonausbruchSeismic(calc::TSchnittkraefte& aSchnittkraefte) override;
  void CalcSpaltenSeismic(calc::TSchnittkraefte& aSchnittkraefte) override;
  void CalcHerausziehenBetonausbruchSeismicGerissen(calc::TSchnittkraefte& aSchnittkraefte) override;
  void CalcBetonausbruchSeismicGerissen(calc::TSchnittkraefte& aSchnittkraefte) override;
  void CalcPryoutGruppeSeismic(calc::TSchnittkraefte& aSchnittkraefte) override;
  void CalcBetonkantenbruchSeismic(calc::TSchnittkraftList& aSchnittkraftList) override;

 private:
  /// A steel partial factor from the grade; the stored one only without strengths; 0 flags
  /// the error.
  double GradeFactor(double aStored, double (*aFromSteel)(double fyk, double fuk));
  using TStep = std::function<void(calc::TSchnittkraefte&)>;
  /// aStep on every subgroup of aSet (anchors within aD of each other) into a local list; a
  /// copy of the governing verification joins the current list and is returned. Without any
  /// subgroup (nothing loaded) aStep runs on aSet itself.
  calc::TCustomNachweis* Untergruppen(calc::TSchnittkraefte& aSet, double aD, const TStep& aStep);
  double ScrNp();
  double ScrSp() const;
  void Spalten(calc::TSchnittkraefte& aSet, bool aSeismic);
  void Kantenbruch(calc::TSchnittkraftList& aSchnittkraftList, bool aSeismic);
};

/// The calculation class the parameter's design method asks for: the subgroup variant for Li
/// and Buhler, the plain one for Default and any other value.
std::unique_ptr<TCalcTR029> NewCalcTR029(const calc::TCustomCalcParameter& aParameter);

}  // namespace engines::tr029
