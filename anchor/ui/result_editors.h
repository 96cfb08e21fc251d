#pragma once
// The editors of the result page's filters (7001 mechanical, 7002 adhesive, 7003 diameter
// series, 7005 rebar, 7006 threaded rod) and the checked addresses of its product documents.
//
// A filter change by the user writes the design case's filter, marks the project changed
// (which queues the editor's id) and queues a new calculation (15); a new diameter series also
// queues 23 between the two, so that the candidate list drops its column filters.

#include <QString>
#include <QUrl>

#include <optional>
#include <string>

#include "app/forms/custom_anchor_editors.h"

namespace app {
class TFilter;
}

namespace anchor::ui {

enum TResultEditorID : int {
  kFilterMechanical = 7001,
  kFilterAdhesive = 7002,
  kFilterDiameterUnit = 7003,
  kFilterRebar = 7005,
  kFilterThreadedRod = 7006,
};

class TResultEditors : public app::TCustomAnchorEditors {
  Q_OBJECT
 public:
  using TCustomAnchorEditors::TCustomAnchorEditors;

  /// The base binding, then the box shows its flag of the filter (silently).
  app::TcxCheckBoxProxy InitCxCheckBox(app::TcxCheckBoxProxy aProxy, int aTag) override;
  /// The two diameter series (objects 0 fractional, 1 metric); the stored one is selected silently.
  void InitFilterDiameterUnit(app::TcxComboBox* aComboBox, int aTag);

  void cxComboBoxPropertiesChange(QObject* aSender) override;
  void cxCheckBoxClick(QObject* aSender) override;

  /// The current design case's filter; nullptr without one.
  app::TFilter* Filter() const;
};

/// Where a product document's path leads: an http or https address with a host, or a regular,
/// not executable file with a document extension (pdf, html, htm, txt, rtf) whose canonical
/// path lies inside aDirectoryDoc. nullopt for anything else (a path out of the folder, an
/// absolute path, a program, a missing file, an address without host).
std::optional<QUrl> DocumentAddress(const std::string& aPfad, const std::string& aDirectoryDoc);

/// The https address of a host name from the database or the installation ("host/"); an empty
/// address when aHost is not a valid host name.
QUrl CountryLinkAddress(const QString& aHost);

}  // namespace anchor::ui
