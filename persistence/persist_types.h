/*
 * Defines the settings that say how instances are persisted and how the saved text is laid out.
 * The instance settings start as "Unchanged", so a set built for one purpose can name a single
 * choice and leave the rest to whatever it is merged with. The save settings have no such value:
 * they start at a concrete choice and stand on their own. Everything here is a plain value without
 * ownership.
 */
#pragma once
// Option types of the persistence framework.

#include <cstdint>

#include "core/base/enums.h"

namespace persistence {

SUITE_ENUM(TPersistInstanceData, pidNone, pidFields, pidDeclaredFields, pidProperties, pidDeclaredProperties,
           pidUnchanged)
SUITE_ENUM(TPersistInstanceNested, pinExcludeNestedInstances, pinIncludedNestedInstances, pinUnchanged)
SUITE_ENUM(TPersistInstanceCreate, picNeverCreate, picCreateIfNil, picUnchanged)
SUITE_ENUM(TPersistInstanceTypeName, pitNeverSaveType, pitAlwaysSaveType, pitSaveTypeInObjectList, pitUnchanged)
SUITE_ENUM(TPersistSaveCompressed, pscCompressed, pscUncompressed)
SUITE_ENUM(TPersistSaveOutput, psoCompact, psoPrettyPrint)
SUITE_ENUM(TPersistNameConversion, pncNone, pncPascalCase_CamelCase)

/// Which members of an instance are persisted, whether nested instances are followed and
/// created, and where type names are written. "Unchanged" values inherit when merged.
struct TPersistInstanceOptions {
  // A default-constructed set is "Unchanged" in all four members, so it overrides nothing when
  // merged.
  TPersistInstanceData PersistInstanceData = TPersistInstanceData::pidUnchanged;
  TPersistInstanceNested PersistInstanceNested = TPersistInstanceNested::pinUnchanged;
  TPersistInstanceCreate PersistInstanceCreate = TPersistInstanceCreate::picUnchanged;
  TPersistInstanceTypeName PersistInstanceTypeName = TPersistInstanceTypeName::pitUnchanged;

  constexpr TPersistInstanceOptions() = default;
  constexpr TPersistInstanceOptions(TPersistInstanceData aInstanceData, TPersistInstanceNested aInstanceNested,
                                    TPersistInstanceCreate aInstanceCreate,
                                    TPersistInstanceTypeName aInstanceTypeName)
      : PersistInstanceData(aInstanceData),
        PersistInstanceNested(aInstanceNested),
        PersistInstanceCreate(aInstanceCreate),
        PersistInstanceTypeName(aInstanceTypeName) {}
  // Each one-argument constructor sets its own member and leaves the other three "Unchanged". They
  // are explicit, so a bare enumeration value is not turned into a whole option set by accident.
  constexpr explicit TPersistInstanceOptions(TPersistInstanceData a) : PersistInstanceData(a) {}
  constexpr explicit TPersistInstanceOptions(TPersistInstanceNested a) : PersistInstanceNested(a) {}
  constexpr explicit TPersistInstanceOptions(TPersistInstanceCreate a) : PersistInstanceCreate(a) {}
  constexpr explicit TPersistInstanceOptions(TPersistInstanceTypeName a) : PersistInstanceTypeName(a) {}

  static constexpr TPersistInstanceOptions Create(TPersistInstanceData a, TPersistInstanceNested b,
                                                  TPersistInstanceCreate c, TPersistInstanceTypeName d) {
    return {a, b, c, d};
  }
  // Compares the stored values only: "Unchanged" equals just "Unchanged", not the value it would
  // inherit.
  bool operator==(const TPersistInstanceOptions&) const = default;
};

struct TPersistSaveOptions {
  TPersistSaveCompressed Compression = TPersistSaveCompressed::pscUncompressed;
  TPersistSaveOutput Text = TPersistSaveOutput::psoCompact;
  bool operator==(const TPersistSaveOptions&) const = default;
};

}  // namespace persistence
