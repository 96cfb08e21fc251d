// The complete name table of every persisted enumeration, pinned in one golden text: the
// database stores ordinals and compares its lookup tables with the names, project files and
// the result JSON store names. Reordering, renaming or dropping a member fails here.
// Set SUITE_UPDATE_GOLDEN=1 to rewrite the file after a deliberate change of a stored format.

#include "app/project/old_file_loader.h"
#include "app/project/report.h"
#include "app/project/save_parameter.h"
#include "app/update_settings.h"
#include "calc/custom_nachweis.h"
#include "calc/nachweis_kind.h"
#include "calc/plausibility.h"
#include "calc/proof_report_result.h"
#include "calc/result.h"
#include "calc/schnittkraft.h"
#include "calc/tests/golden_file.h"
#include "core/base/enums.h"
#include "core/units/unit_enums.h"
#include "model/enums/anchor_types.h"
#include "model/enums/common_types.h"
#include "model/enums/db_base_types.h"
#include "model/enums/duebel_types.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace calc {
namespace {

// clang-format off
#define PERSISTED_ENUMS(X) \
  X(model::TMemberCategoryType) \
  X(model::TMemberMaterialType) \
  X(model::TMemberStrengthClassType) \
  X(model::TVerankerungsgrundMaterialType) \
  X(model::TVerankerungsgrundFormatType) \
  X(model::TBetonType) \
  X(model::TWuerfelZylinderType) \
  X(model::TFlaechenbewehrungType) \
  X(model::TRandbewehrungType) \
  X(model::TZusatzbewehrungType) \
  X(model::TZusatzbewehrungQuerType) \
  X(model::TACI_ConcreteCompressiveStrength) \
  X(model::TACI_ConcreteType) \
  X(model::TACI_ConcreteCondition) \
  X(model::TACI_Inspection) \
  X(model::TArtikelType) \
  X(model::TZubehoerartikelType) \
  X(model::TMoertelartikelType) \
  X(model::TBildType) \
  X(model::TVerbindungType) \
  X(model::TMontageType) \
  X(model::TMaterialType) \
  X(model::TFestigkeitsklasseType) \
  X(model::TProfilType) \
  X(model::THeadVersions) \
  X(model::TWasherUsageType) \
  X(model::TKrafteinleitungType) \
  X(model::TAnchorDiameterType) \
  X(model::TSteelDuctility) \
  X(model::TACI_AnchorCategory) \
  X(model::TInstallationType) \
  X(model::TBohrverfahrenType) \
  X(model::TBohrlochType) \
  X(model::TReinigungsType) \
  X(model::TMontageArt) \
  X(model::TAnchorInstallDirection) \
  X(model::TDuebelBiegungType) \
  X(model::TSlottedHoleSizeType) \
  X(model::TNutzungsdauer) \
  X(model::TAnchorPlateShape) \
  X(model::TAnchorGroupLayout) \
  X(model::TLoadType) \
  X(model::TGrenzZustandType) \
  X(model::TLoadKind) \
  X(model::TDynamicType) \
  X(model::TAmerica_LoadFactors) \
  X(model::TVerfahrenSelect) \
  X(model::TBemessungsmethodeType) \
  X(model::TCalcType) \
  X(model::TWiderstandsermittlungType) \
  X(model::TUnitSystem) \
  X(model::TErdbebenLeistungskategorieType) \
  X(model::TErdbebenLastermittlungsArtType) \
  X(model::TErdbebenVerfahrenType) \
  X(model::TACI_SeismicCategory) \
  X(model::TACI_SeismicTensionType) \
  X(model::TACI_SeismicShearType) \
  X(model::TFeuerwiderstandsklasseType) \
  X(model::TFeuerwiderstand) \
  X(model::TFeuerArtType) \
  X(model::TDuebelPlausibilityType) \
  X(model::TLangloch) \
  X(model::TAnchorArrangement) \
  X(model::TDesignMethodACI318Type) \
  X(model::TDateType) \
  X(model::TInfoTyp) \
  X(model::TLoadProjectStatus) \
  X(model::TEinheitenType) \
  X(model::TDokumentType) \
  X(core::TLengthUnit) \
  X(core::TLengthUnit_Large) \
  X(core::TLengthUnit_VeryLarge) \
  X(core::TSurfaceUnit) \
  X(core::TSurfaceUnit_Large) \
  X(core::TSectionModulusUnit) \
  X(core::TVolumeUnit) \
  X(core::TAreaMomentOfInertiaUnit) \
  X(core::TForceUnit) \
  X(core::TMomentUnit) \
  X(core::TWeightUnit) \
  X(core::TLineLoadUnit) \
  X(core::TLineMomentUnit) \
  X(core::TStressUnit) \
  X(core::TStressUnit_Large) \
  X(core::TDensityUnit) \
  X(core::TSpecificWeightUnit) \
  X(core::TTemperatureUnit) \
  X(core::TSpeedUnit) \
  X(core::TSpeedUnit_Large) \
  X(calc::TSeverityType) \
  X(calc::TPlausibilityValueKind) \
  X(calc::TNachweisType) \
  X(calc::TFailureKind) \
  X(calc::TPeriodType) \
  X(calc::TReportFormat) \
  X(calc::TNachweisKind) \
  X(calc::TLastfallItemType) \
  X(calc::TSKNachweisType) \
  X(calc::TLineType) \
  X(app::TZoomSettingType) \
  X(app::TSoftwareType) \
  X(app::TOld_InfoTyp) \
  X(app::TOld_SeismicCategory) \
  X(app::TOld_Inspection) \
  X(app::TOld_ConcreteCondition) \
  X(app::TOld_LoadFactors) \
  X(app::TOld_InstallationDirection) \
  X(app::TOld_Langloch) \
  X(app::TOld_AnchorArrangement) \
  X(app::TOld_EingabeStatus) \
  X(app::TSettings_AllowCheckForUpdates) \
  X(app::TSettings_IntervalCheckForUpdates) \
  X(app::TSettings_AllowDownload) \
  X(app::TSettings_AskInstallOption) \
  X(app::TSettings_NotificationStyle)
// clang-format on

// "ordinal name" per member, one a line.
template <core::NamedEnum E>
std::string MemberLines() {
  // Two members a and b give "  0 a" and "  1 b", each ended by a newline. The leading blanks
  // matter: Sections uses them to tell member lines from headings.
  std::string text;
  // The position in the name table is written as the ordinal, so swapping two members changes two
  // lines and inserting one changes all lines after it.
  const auto& names = core::EnumNames<E>();
  for (std::size_t i = 0; i < names.size(); ++i) text += "  " + std::to_string(i) + " " + std::string(names[i]) + "\n";
  return text;
}

// Turns the list of enumerations into pairs of heading and member text, in the order of the list.
// An enumeration that is not in PERSISTED_ENUMS is not checked at all, so a newly stored one has
// to be entered there and in the golden file.
std::vector<std::pair<std::string, std::string>> Tables() {
  std::vector<std::pair<std::string, std::string>> tables;
// #E yields the name exactly as spelled in the list, namespace included. Writing the same type
// differently there would therefore change its heading, and the lookup in the golden text would
// miss it.
#define PERSISTED_ENUM_TABLE(E) tables.emplace_back(#E, MemberLines<E>());
  PERSISTED_ENUMS(PERSISTED_ENUM_TABLE)
#undef PERSISTED_ENUM_TABLE
  return tables;
}

// The golden text's sections: a line with the enumeration's name, then its member lines.
std::map<std::string, std::string> Sections(const std::string& aText) {
  // The result is keyed by heading, so the order of sections in the golden file does not matter,
  // whereas the order of the lines within a section does.
  std::map<std::string, std::string> sections;
  std::istringstream in(aText);
  // Until the first heading is read, current is empty, so stray member lines at the top would
  // gather under an empty name and show up as a surplus section.
  std::string line, current;
  // getline strips the newline, and the code below puts it back so that a section equals the text
  // of MemberLines character by character.
  while (std::getline(in, line)) {
    // Skipping blank lines also guarantees that line[0] below is a real character.
    if (line.empty()) continue;
    // For a heading, the mere access to sections[current] creates the entry, so an enumeration
    // without members still counts as present.
    if (line[0] != ' ')
      current = line, sections[current];
    else
      sections[current] += line + "\n";
  }
  return sections;
}

// Compares in both directions: each listed enumeration must have an identical section, and the
// golden text must not hold sections beyond the list.
TEST(PersistedEnumerations, NameTablesMatchTheirGoldenText) {
  const std::string kFile = "enum_names.txt";
  const auto tables = Tables();
  // Only the presence of the variable counts, not its value, so setting it to 0 rewrites the file
  // as well.
  if (std::getenv("SUITE_UPDATE_GOLDEN")) {
    // Binary mode keeps the plain newlines on Windows too. The stream lives only in this block, so
    // it is flushed and closed before the file is read again below.
    std::ofstream out(golden::kGoldenDir / kFile, std::ios::binary);
    for (const auto& [name, members] : tables) out << name << "\n" << members;
  }
  const std::map<std::string, std::string> golden = Sections(golden::ReadGolden(kFile));
  // Stops at once when there is nothing to compare; otherwise each enumeration would be reported
  // as missing.
  ASSERT_FALSE(golden.empty()) << kFile;
  for (const auto& [name, members] : tables) {
    const auto it = golden.find(name);
    if (it == golden.end()) {
      // A non-fatal failure followed by continue lets one run report all differences, and it keeps
      // the end iterator from being dereferenced.
      ADD_FAILURE() << name << " is missing from " << kFile;
      continue;
    }
    EXPECT_EQ(members, it->second) << name;
  }
  // The loop has already reported listed names without a section, so a difference in size without
  // such a report means that the golden text has a section left over, for example after an
  // enumeration was removed from the list.
  EXPECT_EQ(golden.size(), tables.size()) << kFile << " names an enumeration the list does not";
}

}  // namespace
}  // namespace calc
