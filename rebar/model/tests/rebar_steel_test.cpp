/*
 * Checks the steel grade lists of TRebarSteel: built-in grades found by GUID, the new-steel list
 * that depends on the selected product, and the user's own lists with their files. The fixture
 * redirects the data folder and installs a current case before a test body runs, because
 * TRebarSteel draws on both. User files must be in place before a TRebarSteel is constructed,
 * since they are read then. Getfbdv takes only the grade and gets the load combination from the
 * current case, so a test sets the case first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/directories.h"
#include "rebar/model/rebar_steel.h"
#include "rebar/model/tests/rebar_test_support.h"

namespace rebar::model {
namespace {

using namespace rebar::model::testing;
using enum TConcreteClass;

constexpr const char* kGrade6 = "{9C2E3513-69A3-4979-A257-B648437541D0}";

// Every test gets its own user data folder.
class RebarSteel : public ::testing::Test {
 protected:
  // Puts raw bytes where TRebarSteel looks for the user's list, bypassing its own save. The folder
  // has to be created first, because the file lies in a subfolder that a fresh data home does not
  // have.
  void WriteUserFile(TSteelType aType, const std::string& aBytes) {
    const std::filesystem::path file = TRebarSteel::GetCustomSteelListFilename(aType);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << aBytes;
  }

  // The test's name is part of the folder name, so tests of this fixture do not share files even
  // when they run at the same time.
  ScopedDataHome FDataHomeScope{platform::PrivateTempDirectory() /
                                ("rebar_steel_" +
                                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))};
  // Refers into FDataHomeScope and so must be declared after it.
  const std::filesystem::path& FDataHome = FDataHomeScope.Folder();
  CurrentCase c;
};

// Reads the bond strength stored on the grade itself, without the factor for the combination that
// Getfbdv applies.
double Bond(const TUniversalObject& aSteel, TConcreteClass aClass) {
  double v = 0;
  aSteel.GetPropertyShort_Double(SteelBondPropertyID(aClass), v);
  return v;
}

TEST_F(RebarSteel, BuiltInGradesAndExistingBarBond) {
  TRebarSteel steel;
  EXPECT_EQ(steel.SteelListOld().Count(), 9);
  const TUniversalObject* grade6 = steel.GetOldSteelByGUID(kGrade6);
  ASSERT_NE(grade6, nullptr);
  // Built-in grades carry negative IDs and TypID 0; a grade made by NewCustomSteel has TypID 1.
  EXPECT_EQ(grade6->ID(), -6);
  EXPECT_EQ(grade6->TypID(), 0);
  EXPECT_EQ(Bond(*grade6, C30_37), 1.3);
  EXPECT_EQ(Bond(*grade6, C50_60), 1.7);
  EXPECT_EQ(TRebarSteel::Getfyk(*grade6), 500);
  EXPECT_EQ(TRebarSteel::Getfyk(*steel.GetOldSteelByGUID("{D3925BEF-D84F-4748-BEEA-CCE5A7D8EAF8}")), 220);
  c.Set(C30_37, true);
  EXPECT_DOUBLE_EQ(TRebarSteel::Getfbdv(grade6), 1.625);  // 1.3 x 1.5/1.2
  // The -1 for a missing grade is a marker and is not scaled: with the factor 1.25 of the
  // accidental combination it would come out as -1.25.
  EXPECT_EQ(TRebarSteel::Getfbdv(nullptr), -1.0);
  c.Set(C30_37, false);
  EXPECT_EQ(TRebarSteel::Getfbdv(grade6), 1.3);
  EXPECT_EQ(TRebarSteel::Getfbdv(nullptr), -1.0);
  // The lists are never searched together: the old lookup does not see the new grade's list.
  EXPECT_EQ(steel.GetOldSteelByGUID(kDefaultSteelGUID)->ParentList(), &steel.SteelListOld());
  EXPECT_EQ(steel.GetNewSteelByGUID(kGrade6), nullptr);
  EXPECT_EQ(steel.GetOldSteelName("{00000000-0000-0000-0000-000000000000}"), "");
  EXPECT_EQ(steel.GetOldSteelName(kGrade6), grade6->Name());
  // The GUID compares exactly.
  EXPECT_EQ(steel.GetOldSteelByGUID("{9c2e3513-69a3-4979-a257-b648437541d0}"), nullptr);
}

TEST_F(RebarSteel, NewSteelFollowsTheSelectedProduct) {
  TRebarSteel steel;
  // No product selected: a plain EASF's base table.
  ASSERT_EQ(steel.SteelListNew().Count(), 1);
  EXPECT_EQ(Bond(*steel.SteelListNew().Get(0), C50_60), 4.3);
  EXPECT_EQ(steel.GetInitialNewSteelDMs(), "8;10;12;14;16;20;25;28;32");

  c.products.Add(std::make_unique<TRebarProduct_Plom_EX1_Level2>("", "", "", "", "", ""));
  c.products.SetSelectedProduct(c.products.FirstOrNil());
  // The list made on construction holds the values for no product. Selecting one does not replace
  // them here; the list is rebuilt by this call, so the grade is looked up after it.
  steel.InitSteelListNew();
  ASSERT_EQ(steel.SteelListNew().Count(), 1);
  const TUniversalObject& grade = *steel.GetNewSteelByGUID(kDefaultSteelGUID);
  // The bond strength stops rising at C40_50 for this product, whereas the base table above
  // reaches 4.3 at C50_60.
  for (auto k : {C40_50, C45_55, C50_60}) EXPECT_EQ(Bond(grade, k), 3.7) << ConcreteClassText(k);
  EXPECT_EQ(Bond(grade, C35_45), 3.4);
  EXPECT_EQ(TRebarSteel::Getfyk(grade), 500);
  EXPECT_EQ(grade.ID(), -1);

  c.products.Add(std::make_unique<TRebarProduct_Plom_EASFV_Level2>("", "", "", "", "", ""));
  c.products.SetSelectedProduct(c.products.AllProducts()[1]);
  // The diameters are asked for right after the selection, without InitSteelListNew in between:
  // they follow the selected product directly, and 28 and 32 drop out.
  EXPECT_EQ(steel.GetInitialNewSteelDMs(), "8;10;12;14;16;20;25");
}

TEST_F(RebarSteel, AUserGradeWithABuiltInGuidIsNeverFound) {
  TRebarSteel steel;
  TUniversalObject* own = steel.NewCustomSteel(TSteelType::stOldSteel);
  TUniversalObject* impostor = steel.NewCustomSteel(TSteelType::stOldSteel);
  // The setter takes the value first and the property second; the getter below takes them the
  // other way round.
  impostor->SetPropertyShort_Text(kGrade6, kSteelGUID);
  std::string ownGuid;
  own->GetPropertyShort_Text(kSteelGUID, ownGuid);
  EXPECT_EQ(steel.GetOldSteelByGUID(ownGuid), own);
  // Two grades now share this GUID, and TypID 0 shows that the built-in one wins.
  EXPECT_EQ(steel.GetOldSteelByGUID(kGrade6)->TypID(), 0);
  EXPECT_EQ(own->TypID(), 1);
  EXPECT_NE(own->ID(), impostor->ID());
}

TEST_F(RebarSteel, InitSteelRepairsAnUnknownReference) {
  TRebarSteel steel;
  TUniversalObject* own = steel.NewCustomSteel(TSteelType::stNewSteel);
  std::string ownGuid;
  own->GetPropertyShort_Text(kSteelGUID, ownGuid);
  // A well-formed GUID that no list holds, as a case may carry when its user grade is gone.
  c.parameter.SetBaustoffguete_VorhBewehrung("{11111111-2222-3333-4444-555555555555}");
  c.parameter.SetBaustoffguete_NeuBewehrung(ownGuid);
  steel.InitSteel(TSteelType::stOldSteel);
  steel.InitSteel(TSteelType::stNewSteel);
  EXPECT_EQ(c.parameter.GetBaustoffguete_VorhBewehrung(), kDefaultSteelGUID);
  // The reference to a user grade survives, so InitSteel has to search the custom list as well
  // before it falls back to the default.
  EXPECT_EQ(c.parameter.GetBaustoffguete_NeuBewehrung(), ownGuid);
}

TEST_F(RebarSteel, UserListsAreSavedAndLoadedBack) {
  EXPECT_EQ(TRebarSteel::GetCustomSteelListFilename(TSteelType::stNewSteel),
            (FDataHome / "Velk" / "CustomSteelNew.dat").string());
  EXPECT_EQ(TRebarSteel::GetCustomSteelListFilename(static_cast<TSteelType>(2)), "");
  std::vector<std::uint8_t> saved;
  {
    TRebarSteel steel;
    EXPECT_TRUE(steel.LoadErrors().empty());
    // A user without any saved file is the normal first start: empty lists and no load error.
    EXPECT_EQ(steel.CustomSteelListOld().Count(), 0);
    TUniversalObject* grade = steel.NewCustomSteel(TSteelType::stOldSteel);
    grade->SetName("Mein Stahl");
    grade->SetPropertyShort_Double(2.2, SteelBondPropertyID(C25_30));
    // Left with its initial values, so that the file holds an edited and an untouched grade.
    steel.NewCustomSteel(TSteelType::stOldSteel);
    steel.SaveCustomSteelList(TSteelType::stOldSteel);
    saved = steel.CustomSteelListOld().SaveTo_OleVariant(false, "", 0);
  }
  TRebarSteel again;
  EXPECT_TRUE(again.LoadErrors().empty());
  ASSERT_EQ(again.CustomSteelListOld().Count(), 2);
  EXPECT_EQ(again.CustomSteelListNew().Count(), 0);
  // Comparing the whole streams also covers the properties that are not checked one by one.
  EXPECT_EQ(again.CustomSteelListOld().SaveTo_OleVariant(false, "", 0), saved);
  EXPECT_EQ(again.CustomSteelListOld().Get(0)->Name(), "Mein Stahl");
  EXPECT_EQ(Bond(*again.CustomSteelListOld().Get(0), C25_30), 2.2);
}

TEST_F(RebarSteel, ADamagedUserFileLeavesItsListEmptyAndIsReported) {
  std::string valid;
  {
    TRebarSteel steel;
    steel.NewCustomSteel(TSteelType::stNewSteel);
    steel.SaveCustomSteelList(TSteelType::stNewSteel);
    std::ifstream in(TRebarSteel::GetCustomSteelListFilename(TSteelType::stNewSteel), std::ios::binary);
    valid.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Three kinds of damage: no list at all, a list cut in half, and one that lacks just its last
  // byte. The last one makes sure that a nearly complete list is not accepted in part.
  for (const std::string& damaged : {std::string("not a list stream"), valid.substr(0, valid.size() / 2),
                                     valid.substr(0, valid.size() - 1)}) {
    WriteUserFile(TSteelType::stNewSteel, damaged);
    TRebarSteel steel;
    EXPECT_EQ(steel.CustomSteelListNew().Count(), 0) << damaged.size();
    // Exactly one error: the file of old grades does not exist here, and that is not reported.
    ASSERT_EQ(steel.LoadErrors().size(), 1u) << damaged.size();
    EXPECT_NE(steel.LoadErrors()[0].find("CustomSteelNew.dat"), std::string::npos);
    EXPECT_EQ(steel.SteelListOld().Count(), 9);
  }
  // A file far larger than any list of grades is refused unread.
  WriteUserFile(TSteelType::stOldSteel, "");
  std::filesystem::resize_file(TRebarSteel::GetCustomSteelListFilename(TSteelType::stOldSteel),
                               kMaxCustomSteelFileSize + 1);
  TRebarSteel steel;
  EXPECT_EQ(steel.CustomSteelListOld().Count(), 0);
  // Not a count of one: the loop's last damaged file of new grades is still in the folder and may
  // be reported too. The check of entry 0 below relies on the old list being loaded first.
  ASSERT_FALSE(steel.LoadErrors().empty());
  EXPECT_NE(steel.LoadErrors()[0].find("CustomSteelOld.dat"), std::string::npos);
}

}  // namespace
}  // namespace rebar::model
