/*
 * Looks up a fixed strength for ten of the member strength classes.
 */
#include "calc/calc_parameter_beton_ec.h"

namespace calc {

double TCalcParameterConcrete::Rbn() const {
  using enum model::TMemberStrengthClassType;
  switch (FFestigkeitsklasse) {
    case B15: return 11.0;
    case B20: return 15.0;
    case B25: return 18.5;
    case B30: return 22.0;
    case B35: return 25.5;
    case B40: return 29.0;
    case B45: return 32.0;
    case B50: return 36.0;
    case B55: return 39.5;
    case B60: return 43.0;
    // A new concrete object has class C20_25 and ends here, so test for 0 before dividing.
    default: return 0.0;
  }
}

}  // namespace calc
