#pragma once
// The binder of the scene's in-place editor. A value picked in the scene (a dimension chain, a
// load label) is the value of one field of an input page: the editor opens with the design
// case's value in the field's display unit, and Enter hands what was typed to that field and
// leaves it through the page's own binder, so that the page's limits, hints, findings, change
// mark and change codes apply as if it had been typed there. Escape, or a click that opens
// nothing, leaves the design case as it was.

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

#include "app/forms/custom_editors.h"
#include "app/project/page_values.h"

class QWidget;

namespace app {
class TAnchorPosition;
class TcxCurrencyEdit;
}  // namespace app

namespace anchor::ui {

/// The input page whose field shows a value of the scene.
enum class TScenePage { Geometry, AnchorPlate, Loads };

/// The page value of a scene item's identifier (the tag of the page's field); nullptr for one
/// that cannot be edited in the scene.
const app::TPageValue* SceneValueOf(int aTag);
/// The page whose field shows a page value of the scene.
TScenePage ScenePageOf(const app::TPageValue& aValue);

/// The page of each kind; a missing page leaves its items without an editor.
using TScenePages = std::function<QWidget*(TScenePage aPage)>;

class TSceneEditors : public app::TCustomEditors {
  Q_OBJECT
 public:
  explicit TSceneEditors(TScenePages aPages);

  // The page's binder reports; nothing is reported here.
  void Modified() override {}
  void EditorChanged(int) override {}

  /// Shows the value of the item aTag with the number format, unit and limits of its field;
  /// a tag without an item or field shows an empty editor.
  void InitCxCurrencyEdit_Grafik(app::TcxCurrencyEdit* aCurrencyEdit, int aTag) override;
  /// The editor lost the focus: what was typed goes to the field.
  void cxCurrencyEditGrafikExit(QObject* aSender) override;
  /// Enter takes what was typed, Escape drops it; both hide the editor.
  void GrafikEditKeyPress(QObject* aSender, char16_t& aKey) override;

  /// The page's field of the item aTag; nullptr without one.
  app::TcxCurrencyEdit* Field(int aTag) const;

 private:
  /// The typed text of the bound item, once, into its field.
  void Commit();
  void Leave(QObject* aSender);

  TScenePages FPages;
  QPointer<app::TcxCurrencyEdit> FEdit;
  int FTag = 0;
  std::optional<QString> FTyped;
  QMetaObject::Connection FTextEdited;
};

}  // namespace anchor::ui
