#pragma once
// Local checks of the European design methods and of TR 029.

#include "calc/local_plausibilities.h"

namespace model {
class TCustomDuebelEU;
class TDuebel_TR029;
}  // namespace model

namespace calc {

class TCalcAnchorEN;
class TCalcAnchorEN_Concrete;
class TCalcParameterBetonEC;
class TCalcParameterTR029;

class TCustomLocalPlausibilitiesEU : public TCustomLocalPlausibilities {
 public:
  using TCustomLocalPlausibilities::TCustomLocalPlausibilities;

  void CheckBeforCalc(TLocalCheckCandidate& aDuebelResult) override;
  void CheckAfterCalc(TLocalCheckCandidate& aDuebelResult) override;
  virtual void CheckStrictEdgeCondition();
  virtual void CheckSplittingArea();

  const TCalcAnchorEN* CalcAnchor() const;
  const model::TCustomDuebelEU* GetDuebel() const;
  static TMinValues CalcCminSmin(const TCalcAnchorEN& aAnchor);

 protected:
  /// The depth the calculation uses, in mm: the user-defined one when the group asks for it,
  /// else the optimised one.
  double UsedHefMM() const;
  void CheckKlemmung();
  void CheckAbstandsmontage();
  void CheckWorkingLife();
};

class TCustomLocalPlausibilitiesBetonEC : public TCustomLocalPlausibilitiesEU {
 public:
  using TCustomLocalPlausibilitiesEU::TCustomLocalPlausibilitiesEU;

  void CheckBeforCalc(TLocalCheckCandidate& aDuebelResult) override;
  void CheckAfterCalc(TLocalCheckCandidate& aDuebelResult) override;

  const TCalcAnchorEN_Concrete* CalcAnchor() const;
  const TCalcParameterBetonEC* CalcParameter() const;

 protected:
  void CheckFireResistance(model::TFeuerwiderstandsklasseType aClass);
  void CheckDrillingMethod();
  void CheckConcreteCondition();
  void CheckDrillHoleCondition();
};

class TTR029LocalPlausibilities : public TCustomLocalPlausibilitiesBetonEC {
 public:
  using TCustomLocalPlausibilitiesBetonEC::TCustomLocalPlausibilitiesBetonEC;

  double GetDnom() const override;
  void CheckBeforCalc(TLocalCheckCandidate& aDuebelResult) override;
  void CheckAfterCalc(TLocalCheckCandidate& aDuebelResult) override;
  /// An anchor with articles gets the article with the smallest maximum fixture thickness that
  /// still takes the fixture at the result's depth (GetBestArtikelByTFix); when none takes it,
  /// the one with the largest maximum (the first of equals), so that CheckTfixMax names its
  /// limit. An anchor without articles keeps the result's article.
  void SelectAnchorArticle(TLocalCheckCandidate& aDuebelResult) override;
  virtual void CheckHefMax();

  const model::TDuebel_TR029* Duebel() const;
  const TCalcParameterTR029* CalcParameter() const;

  /// The minimum member thickness in mm from the anchor's formula, with hef and h1 the
  /// user-defined depth when aIsUserHef, else the anchor's hef, and d0, do, d its drill
  /// diameter. A formula the parser cannot evaluate raises EParserException.
  static double Get_hmin(const model::TDuebel_TR029& aDuebel, bool aIsUserHef, double aUserHefMM);

 protected:
  void CheckCmin();
  void CheckSmin();
  void CheckHmin();
  void CheckTemperatureRange();
  void CheckSeismic(model::TErdbebenLeistungskategorieType aCategory);
  void CheckSeismicOptionB();
  void CheckWaterFilledCleaning();
  void CheckShimThickness();
  void CheckHangerReinforcement();
  void CheckCminSminHef(bool aSpacing);
  void CheckHefMin();
  /// The fixture thickness against the largest one of the result's article.
  void CheckTfixMax();
  /// The fixture thickness without the washer in mm (0 without a plate): the plate and a
  /// stand-off, as the article's maximum counts them.
  double FixtureThicknessMM() const;
};

}  // namespace calc
