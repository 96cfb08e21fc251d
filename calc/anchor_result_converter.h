#pragma once
// Copies a design case into the calculation parameters that the calculation libraries read:
// which values of the case reach a calculation, in which units (mm for a metric case, in for
// an imperial one), and which fields a design method fixes.

namespace app {
class TAnchorPosition;
}

namespace calc {

class TCustomCalcParameter;
class TCalcParameterForces;
class TCalcParameterBetonEC;
class TCalcParameterTR029;
class TCustomCalcParameterACI318;

class TAnchorResultConverter {
 public:
  // The operations without a design case convert the data module's current one (through the
  // installed model host); without a host, a current case or a parameter object they do
  // nothing. Fields not named by a conversion keep their constructor values.

  void Convert_Forces(TCalcParameterForces* aParameter) const;
  void Convert_TR029(TCalcParameterTR029* aParameter) const;
  void Convert_ACI318(TCustomCalcParameterACI318* aParameter) const;

  void Convert_Forces(const app::TAnchorPosition& aCase, TCalcParameterForces* aParameter) const;
  void Convert_TR029(const app::TAnchorPosition& aCase, TCalcParameterTR029* aParameter) const;
  void Convert_ACI318(const app::TAnchorPosition& aCase, TCustomCalcParameterACI318* aParameter) const;

 private:
  static void ConvertCommon(const app::TAnchorPosition& aCase, TCustomCalcParameter& aParameter);
  static void ConvertBetonEC(const app::TAnchorPosition& aCase, TCalcParameterBetonEC& aParameter);
};

}  // namespace calc
