#pragma once
// What the design-case model asks of the program's central data module. The data module is
// built on top of this model, so it installs itself here at start-up instead of being called
// by name.

#include <cstdint>

#include "core/base/guid.h"

namespace model {
class TSprache;
class TLandList;
}  // namespace model

namespace app {

class TAnchorPosition;

class IAnchorModelHost {
 public:
  virtual ~IAnchorModelHost() = default;

  /// The design case being edited; nullptr when there is none.
  virtual TAnchorPosition* GetCurrentPosition() const = 0;
  virtual model::TSprache* GetCurrentLanguage() const = 0;
  virtual void SetCurrentLanguage(model::TSprache* aLanguage) = 0;
  /// The product reader's country list; nullptr while no reader is open.
  virtual const model::TLandList* GetLaender() const = 0;
  /// The ID of the loaded anchor whose database ID is aAnchorID (> 0); project files may
  /// store database IDs. aAnchorID itself when no anchor matches or it is not positive.
  virtual std::int32_t ConvertAnchorIdToUniqueAnchorId(std::int32_t aAnchorID) const { return aAnchorID; }
  /// The anchor ID the product database gives an anchor GUID of old project files; -1 when
  /// it knows none.
  virtual std::int32_t GetAnchorIdFromOldGuid(const core::TGUID& aOldGuid) const { return -1; }
};

/// The installed host; nullptr when none is installed. The host is not owned.
IAnchorModelHost* GetAnchorModelHost();
/// Installs aHost (nullptr removes it) and returns the previous one.
IAnchorModelHost* SetAnchorModelHost(IAnchorModelHost* aHost);

}  // namespace app
