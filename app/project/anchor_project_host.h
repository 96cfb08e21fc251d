#pragma once
// What the editor binders and forms ask of the program's central data module: the open
// project. The data module is built above the forms' base layer, so it installs itself here at
// start-up instead of being called by name (the design case it exposes comes through
// IAnchorModelHost).

namespace app {

class TAnchorProject;

class IAnchorProjectHost {
 public:
  virtual ~IAnchorProjectHost() = default;

  /// The open project; nullptr when there is none.
  virtual TAnchorProject* GetProject() const = 0;
};

/// The installed host; nullptr when none is installed. The host is not owned.
IAnchorProjectHost* GetAnchorProjectHost();
/// Installs aHost (nullptr removes it) and returns the previous one.
IAnchorProjectHost* SetAnchorProjectHost(IAnchorProjectHost* aHost);

}  // namespace app
