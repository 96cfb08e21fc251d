#pragma once
// The reinforcing-steel grades a design case refers to by GUID: nine built-in grades for
// existing bars, the one grade for new bars that the selected mortar product defines, and the
// user's own grades for either kind, kept in "CustomSteelOld.dat" and "CustomSteelNew.dat" under
// the user's data folder ($XDG_DATA_HOME/Velk/).
//
// A grade is one universal object: object id (-1..-9 built in), type id (0 built in, 1 the
// user's), name, LongInt 1 ordinal, Byte 2 surface (1 ribbed, 2 profiled, 3 smooth), Byte 3 0,
// Double 4..10, 12, 13 f_bd for C12/15..C50/60, Double 14 f_yk, Text 100 the GUID.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/object/universal_object.h"
#include "core/base/enums.h"

namespace rebar::model {

using cad::object::TUniversalList;
using cad::object::TUniversalObject;

SUITE_ENUM(TSteelType, stOldSteel, stNewSteel)

/// The key of built-in grade -1 and of the new-steel grade: the default reference.
inline constexpr const char* kDefaultSteelGUID = "{EBB0BC88-2B6B-4036-AC62-EB0AE3D95388}";

// Property ids of a grade.
inline constexpr std::int32_t kSteelOrdinal = 1;
inline constexpr std::int32_t kSteelSurface = 2;
inline constexpr std::int32_t kSteelReserved = 3;
inline constexpr std::int32_t kSteelFyk = 14;
inline constexpr std::int32_t kSteelGUID = 100;

/// A user grade file larger than this is refused unread (a list of grades is a few kB).
inline constexpr std::uintmax_t kMaxCustomSteelFileSize = 4u << 20;

class TRebarSteel {
 public:
  /// Builds the built-in and the new-steel list and loads the user lists from their files.
  TRebarSteel();
  TRebarSteel(const TRebarSteel&) = delete;
  TRebarSteel& operator=(const TRebarSteel&) = delete;

  TUniversalList& SteelListOld() const { return *FSteelListOld; }
  TUniversalList& SteelListNew() const { return *FSteelListNew; }
  TUniversalList& CustomSteelListOld() const { return *FCustomSteelListOld; }
  TUniversalList& CustomSteelListNew() const { return *FCustomSteelListNew; }
  // The steel dialog hands in edited lists; a null list is refused.
  void SetSteelListOld(std::unique_ptr<TUniversalList> aValue) { Replace(FSteelListOld, std::move(aValue)); }
  void SetSteelListNew(std::unique_ptr<TUniversalList> aValue) { Replace(FSteelListNew, std::move(aValue)); }
  void SetCustomSteelListOld(std::unique_ptr<TUniversalList> aValue) { Replace(FCustomSteelListOld, std::move(aValue)); }
  void SetCustomSteelListNew(std::unique_ptr<TUniversalList> aValue) { Replace(FCustomSteelListNew, std::move(aValue)); }
  /// The user list of the kind.
  TUniversalList& CustomSteelList(TSteelType aSteelType) const;

  /// Full path of the user file of the kind; '' for a value outside the enumeration.
  static std::string GetCustomSteelListFilename(TSteelType aSteelType);
  /// The first object of a depth-first walk whose Text 100 equals aGUID exactly.
  static TUniversalObject* FindSteelByGUID(const TUniversalList& aList, const std::string& aGUID);

  /// Built-in grades first: a user grade with a built-in GUID is never found.
  TUniversalObject* GetOldSteelByGUID(const std::string& aGUID) const;
  TUniversalObject* GetNewSteelByGUID(const std::string& aGUID) const;
  std::string GetOldSteelName(const std::string& aSteelGUID) const;
  std::string GetNewSteelName(const std::string& aSteelGUID) const;

  /// f_bd of an existing bar for the current case; exactly -1.0 without a positive value.
  static double Getfbdv(const TUniversalObject* aSteel);
  /// Double 14, 0 when missing.
  static double Getfyk(const TUniversalObject& aSteel);

  /// Repairs the current case's grade reference of the kind to the default when no list has it.
  void InitSteel(TSteelType aSteelType) const;
  /// Rebuilds the new-steel grade from the selected product (a plain EASF when none).
  void InitSteelListNew();
  /// The selected product's bar diameters as "8;10;12;...".
  std::string GetInitialNewSteelDMs() const;

  /// Replaces the user list of the kind by its file's content. A missing file leaves it empty;
  /// a file that cannot be read leaves it empty too and adds a message to LoadErrors. False
  /// then.
  bool LoadCustomSteelList(TSteelType aSteelType);
  /// Writes the user list of the kind (packed), creating the folder; the file is replaced
  /// atomically. Raises EUniListError (or std::filesystem::filesystem_error) on failure.
  void SaveCustomSteelList(TSteelType aSteelType) const;
  /// A new user grade: name of text 20000726, ordinal 1, ribbed, f_bd of the selected product's
  /// base table, f_yk 500, a fresh GUID.
  TUniversalObject* NewCustomSteel(TSteelType aSteelType);

  /// Messages of the user files that could not be read, in order.
  const std::vector<std::string>& LoadErrors() const { return FLoadErrors; }

 private:
  static void Replace(std::unique_ptr<TUniversalList>& aList, std::unique_ptr<TUniversalList> aValue) {
    if (aValue) aList = std::move(aValue);
  }

  std::unique_ptr<TUniversalList> FSteelListOld = std::make_unique<TUniversalList>();
  std::unique_ptr<TUniversalList> FSteelListNew = std::make_unique<TUniversalList>();
  std::unique_ptr<TUniversalList> FCustomSteelListOld = std::make_unique<TUniversalList>();
  std::unique_ptr<TUniversalList> FCustomSteelListNew = std::make_unique<TUniversalList>();
  std::vector<std::string> FLoadErrors;
};

}  // namespace rebar::model
