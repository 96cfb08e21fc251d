/*
 * Supplies the rebar program's display texts, folders, document paths and mortar volumes as
 * stateless class functions. Enumeration values are mapped to ids in the language library, and
 * values without a text give an empty string. Folders and document lookup are passed on to
 * TAnchorUtils, with the document list taken from the running data module.
 */
#include "rebar/model/rebar_utils.h"

#include <array>
#include <utility>

#include "app/anchor_utils.h"
#include "app/language_resources.h"
#include "core/base/tolerance.h"
#include "model/records/dokument.h"
#include "rebar/model/dm_rebar.h"

namespace rebar::model {

namespace {

std::string Text(int aID) { return app::GetLanguageText(aID); }

}  // namespace

std::string TRebarUtils::GetApplication(TApplication aApplication) {
  const int ordinal = core::EnumOrdinal(aApplication);
  // The id is computed from the ordinal: aFigure1 is 1 and gives 20000686, aFigure5 gives
  // 20000690. Reordering the enumeration would silently swap texts.
  return aApplication == TApplication::aNone || !core::EnumInRange<TApplication>(ordinal) ? std::string()
                                                                                          : Text(20000685 + ordinal);
}

std::string TRebarUtils::GetApplicationLong(TApplication aApplication) {
  const int ordinal = core::EnumOrdinal(aApplication);
  // Same scheme, with ids 20000691 to 20000695. Without the aNone test, ordinal 0 would yield
  // 20000690, which is the short text of aFigure5.
  return aApplication == TApplication::aNone || !core::EnumInRange<TApplication>(ordinal) ? std::string()
                                                                                          : Text(20000690 + ordinal);
}

std::string TRebarUtils::GetApplicationType(TApplicationType aApplicationType) {
  switch (aApplicationType) {
    case TApplicationType::atWallSlab: return Text(20000671);
    case TApplicationType::atBeamColumn: return Text(20000670);
  }
  // Reached only by a value outside the enumeration, such as one cast from an integer.
  return {};
}

std::string TRebarUtils::GetConcreteClass(TConcreteClass aConcreteClass) {
  return std::string(ConcreteClassText(aConcreteClass));
}

std::string TRebarUtils::GetDrillingMethod(TBohrverfahren aDrillingMethod) {
  switch (aDrillingMethod) {
    case TBohrverfahren::bvHammerOhne: return Text(20000709);
    case TBohrverfahren::bvPressluftOhne: return Text(20000710);
    case TBohrverfahren::bvDiamantbohrenOhne: return Text(20000872);
    // Covers the methods with drilling aid as well as values outside the enumeration.
    default: return {};
  }
}

std::string TRebarUtils::GetBondArea(TVerbundbereich aBondArea) {
  switch (aBondArea) {
    case TVerbundbereich::vbGut: return Text(20000666);
    case TVerbundbereich::vbMaeszig: return Text(20000667);
  }
  return {};
}

std::string TRebarUtils::GetLoadCombination(TKombination aLoadCombination) {
  switch (aLoadCombination) {
    case TKombination::koGrundKombination: return Text(20000673);
    case TKombination::koAuszergewoehnlicheKombination: return Text(20000674);
  }
  return {};
}

// Both programs live in the same installation folder.
std::string TRebarUtils::GetDLLDirectoryData() { return app::TAnchorUtils::GetDLLDirectoryData(); }
std::string TRebarUtils::GetDirectoryDoc() { return app::TAnchorUtils::GetDirectoryDoc(); }

// Each stage may be absent: no data module, no reader or no document list all end in an empty
// path. The local list variable is kept until the other overload has returned.
std::string TRebarUtils::GetDocument(::model::TDokumentType aDokumentType, const ::model::TSprache* aSprache) {
  const TdmRebar* dm = dmRebar();
  const db::TBaseDBReader* reader = dm ? dm->DBReader() : nullptr;
  const ::model::IDokumentNummerList dokumente = reader ? reader->Dokumente() : nullptr;
  return dokumente ? GetDocument(*dokumente, aDokumentType, aSprache, GetDirectoryDoc()) : std::string();
}

// Takes the list and folder as arguments, so it can run against a folder other than the program's
// own.
std::string TRebarUtils::GetDocument(const ::model::TDokumentNummerList& aDokumente,
                                     ::model::TDokumentType aDokumentType, const ::model::TSprache* aSprache,
                                     const std::string& aDirectoryDoc) {
  // The checked resolver keeps a database path inside the documentation folder.
  return app::TAnchorUtils::GetDocument(aDokumente, aDokumentType, aSprache, aDirectoryDoc);
}

// The factor is volume per mm of depth, so 20 mm at 250 mm gives 0.24586727 x 250 = 61.4668175.
// There is no interpolation between diameters.
double TRebarUtils::GetVolume(double aRebarDiameter, double aDrillHoleDepth) {
  static constexpr std::array<std::pair<double, double>, 10> kFactors{{{8, 0.041931818},
                                                                       {10, 0.055087209},
                                                                       {12, 0.116764705},
                                                                       {14, 0.140360169},
                                                                       {16, 0.157164179},
                                                                       {20, 0.24586727},
                                                                       {25, 0.430243013},
                                                                       {28, 0.478117519},
                                                                       {32, 0.625640535},
                                                                       {40, 0.974586432}}};
  for (const auto& [diameter, factor] : kFactors)
    if (core::SameValue(aRebarDiameter, diameter)) return factor * aDrillHoleDepth;
  // An unlisted diameter such as 18 gives 0, the same result as a depth of 0, so callers cannot
  // tell the two apart.
  return 0;
}

}  // namespace rebar::model
