/*
 * Gives the input pages their rows, groups and popup edit, and words what the user is told about a
 * field whose value cannot be calculated. Rows come from NewRow and are stacked by TPageGroup;
 * FieldCaption later reads a row's children back to name its editor when no page value does.
 * Findings come from two passes over the current case: one over the editors holding refused text,
 * one over the stored page values. The second skips the fields of the first, so a field is not
 * reported twice.
 */
#include "anchor/ui/page_layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include "anchor/data/dm_anchor.h"
#include "anchor/graphics/formel_editor.h"
#include "app/forms/control_tag.h"
#include "app/forms/custom_editors.h"
#include "app/forms/frm_custom.h"
#include "app/project/anchor_position.h"
#include "app/project/page_values.h"
#include "calc/plausibility.h"

namespace anchor::ui {

namespace {

constexpr int kTextNotANumberField = 20090006;
constexpr const char* kBuiltInNotANumberField =
    "%s: the entered text %s is not a number. No calculation runs until a number is entered.";
constexpr int kTextBeyondLimitsField = 20090010;
// The placeholders take the caption, the typed text and the limits, in that order; a translated
// text has to keep it.
constexpr const char* kBuiltInBeyondLimitsField =
    "%s: the entered value %s lies outside the limits %s. No calculation runs until a value within the limits is "
    "entered.";
constexpr int kTextStoredBeyondLimits = 20090011;
// Here the second placeholder is the stored value written out in the case's units, not something
// the user typed.
constexpr const char* kBuiltInStoredBeyondLimits =
    "%s: the value %s lies outside the limits %s. No calculation runs until a value within the limits is entered.";

}  // namespace

QString FieldCaption(const QWidget* aEditor) {
  // Only the direct parent counts as the row, so an editor nested in a further container is named
  // by the texts of that container alone.
  const QWidget* row = aEditor ? aEditor->parentWidget() : nullptr;
  if (!row) return {};
  QStringList parts;
  // Children come in the order they were added, so the caption that NewRow is given first also
  // reads first.
  for (const QObject* child : row->children()) {
    if (const auto* label = qobject_cast<const QLabel*>(child)) {
      // Formula captions of labels are rich text ("<i>y<sub>1</sub></i>").
      const QString text = Qt::mightBeRichText(label->text())
                               ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                               : label->text();
      if (!text.isEmpty()) parts << text;
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(child)) {
      // The editor is itself a child of the row, so a tick box or radio button contributes its own
      // text to its name.
      if (!button->text().isEmpty()) parts << button->text();
    } else if (const auto* formula = qobject_cast<const graphics::TFormelEditor*>(child)) {
      // "{N}_{d}" reads "N_d", as the loads' limit messages name their field.
      if (!formula->Formel().isEmpty()) parts << QString(formula->Formel()).remove('{').remove('}');
    }
  }
  return parts.join(u' ');
}

QString PageValueCaption(int aTag) {
  // An empty result is what makes EditorCaption fall back to the row's texts.
  const app::TPageValue* row = app::PageValueOf(aTag);
  return row ? QString::fromStdString(app::PageValueCaption(*row, CurrentCase())) : QString();
}

QString EditorCaption(const QObject* aEditor) {
  if (!aEditor) return {};
  const QString caption = PageValueCaption(app::GetTag(aEditor));
  return caption.isEmpty() ? FieldCaption(qobject_cast<const QWidget*>(aEditor)) : caption;
}

void NameUnreadableFields(app::TCustomEditors& aEditors, std::function<QString(int)> aCaption) {
  // The callback can run after this function has returned, so it owns aCaption instead of
  // referring to it.
  aEditors.SetOnUnreadableMessage([aCaption = std::move(aCaption)](QObject* aEditor, const app::TValueLimit& aLimit) {
    // Names are tried from the most specific on: the page's own, then the page value's caption,
    // then the texts of the row.
    QString caption = aCaption ? aCaption(app::GetTag(aEditor)) : QString();
    if (caption.isEmpty()) caption = EditorCaption(aEditor);
    if (aLimit.Kind == app::TValueLimitKind::vlkNotANumber)
      return app::FormatText(app::LanguageTextOr(kTextNotANumberField, kBuiltInNotANumberField),
                             {caption, aLimit.TypedText});
    return app::FormatText(app::LanguageTextOr(kTextBeyondLimitsField, kBuiltInBeyondLimitsField),
                           {caption, aLimit.TypedText, aLimit.LimitsText});
  });
}

// Value and range are written in the same unit system, so that the two numbers in the message can
// be compared.
std::string StoredValueBeyondLimitsText(const app::TPageValue& aRow, double aValue, model::TUnitSystem aUnitSystem) {
  return app::FormatText(app::LanguageTextOr(kTextStoredBeyondLimits, kBuiltInStoredBeyondLimits),
                         {QString::fromStdString(app::PageValueCaption(aRow, CurrentCase())),
                          QString::fromStdString(app::PageValueText(aRow, aValue, aUnitSystem)),
                          QString::fromStdString(app::PageValueRangeText(aRow, aUnitSystem))})
      .toStdString();
}

void AddStoredValuesBeyondLimits(const app::TCustomEditors& aEditors, const QWidget& aPage, app::TValuePage aPageKind,
                                 calc::TDuebelPlausibilityList& aList) {
  const app::TAnchorPosition* position = CurrentCase();
  for (const app::TPageValue& row : app::PageValues()) {
    // Rows without a getter hold no number to check, and rows without limits cannot be beyond
    // them.
    if (row.Page != aPageKind || !row.Get || row.Limits == app::TValueLimits::None) continue;
    // The number fields are marked; the turn's spin edit shows its value within its own limits,
    // but a stored turn beyond them holds the calculation back all the same.
    auto* field = app::FindByTag<app::TcxCurrencyEdit>(const_cast<QWidget*>(&aPage), row.Tag);
    // A field showing a refused text has its own finding; the case keeps its value under it.
    if (aEditors.IsUnreadable(row.Tag)) continue;
    // Without a case the unit system and the 0.0 only fill the variables: the next condition tests
    // position first and compares neither.
    const model::TUnitSystem system = position ? position->GetUnitSystem() : model::TUnitSystem::usMetric;
    const double value = position ? row.Get(*position) : 0.0;
    // A value back within its limits, or a missing case, takes the mark away again. Fields with
    // refused text were skipped above, so their hint is not wiped here.
    if (!position || app::IsWithinLimits(row, value, system)) {
      // Only this check marks a field whose text is a number.
      if (field && !field->LimitHint().isEmpty()) field->SetLimitHint({});
      continue;
    }
    // From here on there is a case, since the branch above leaves the round without one; the later
    // dereference relies on that.
    const QString message = QString::fromStdString(StoredValueBeyondLimitsText(row, value, system));
    // The field shows the stored value, marked, and tells why.
    if (field && field->LimitHint() != message) field->SetLimitHint(message);
    // A value the case does not use is not calculated (its field is hidden): it holds nothing back.
    if (app::IsPageValueUsed(row, *position)) aList.AddError(message.toStdString());
  }
}

// For editors that are no page value, isVisibleTo asks whether the field would show if aPage did.
// A page that is not on screen at the moment therefore still reports its fields.
void AddUnreadableFields(const app::TCustomEditors& aEditors, const QWidget& aPage,
                         calc::TDuebelPlausibilityList& aList) {
  const app::TAnchorPosition* position = CurrentCase();
  for (const auto& [tag, unreadable] : aEditors.Unreadable()) {
    const auto* editor = qobject_cast<const QWidget*>(unreadable.Editor.data());
    // The entry's pointer can be null, and then there is no field left to report.
    if (!editor) continue;
    // A value the case does not use is not calculated (its field is hidden): it holds nothing
    // back. A field that is no page value goes by whether it shows.
    const bool used = app::PageValueOf(tag) && position ? app::IsPageValueUsed(tag, *position)
                                                         : editor->isVisibleTo(&aPage);
    if (!used) continue;
    // The words of the field's own hint, so that the field and the panel say the same.
    aList.AddError(unreadable.Message.toStdString());
  }
}

// Looked up anew on each call, so callers should ask again rather than keep the pointer while the
// current case may change.
app::TAnchorPosition* CurrentCase() {
  app::TdmAnchor* dm = app::dmAnchor();
  return dm ? dm->GetCurrentPosition() : nullptr;
}

void InitInputPageLook(app::TfrmCustom& aPage) {
  aPage.SetLookAndFeel(app::lfAnchorInputForm());
  aPage.setAutoFillBackground(true);
  QPalette palette = aPage.palette();
  constexpr int kBackground = 15000803;  // stored as blue, green, red
  // 15000803 is 0xE4E4E3: the lowest byte E3 gives red 227, the two above it, E4 each, give green
  // and blue 228.
  palette.setColor(QPalette::Window, QColor(kBackground & 0xFF, (kBackground >> 8) & 0xFF, (kBackground >> 16) & 0xFF));
  aPage.setPalette(palette);
}

TPageGroup::TPageGroup(const char* aName, QWidget* aParent) : QGroupBox(aParent) {
  setObjectName(aName);
  FForm = new QFormLayout(this);
  FForm->setContentsMargins(5, 5, 5, 5);
  FForm->setVerticalSpacing(3);
  FForm->setRowWrapPolicy(QFormLayout::DontWrapRows);
  FForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  // Qt hands a widget's font down to its children, so this bold would reach the rows too if AddRow
  // did not counter it.
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
}

// Indent and space are added to the margins the row already has: a NewRow row starts at 0, so an
// indent of 20 and a space of 6 give left 20 and top 6. A row without a layout is appended with
// neither.
QWidget* TPageGroup::AddRow(QWidget* aRow, int aIndent, int aSpaceAbove) {
  if (aIndent > 0 || aSpaceAbove > 0) {
    if (QLayout* layout = aRow->layout()) {
      QMargins m = layout->contentsMargins();
      layout->setContentsMargins(m.left() + aIndent, m.top() + aSpaceAbove, m.right(), m.bottom());
    }
  }
  aRow->setParent(this);
  // Only the caption is bold: the rows take the normal weight back explicitly.
  QFont normal = font();
  // The weight set on the row wins over the one inherited from the group, and the row's children
  // then inherit from the row.
  normal.setBold(false);
  aRow->setFont(normal);
  // A single widget spans both columns of the form, so caption and editor form one form row that
  // SetRowVisible can hide as a whole.
  FForm->addRow(aRow);
  return aRow;
}

// Returns the row, not the editor; the row is what SetRowVisible and IsRowShown expect.
QWidget* TPageGroup::AddRow(const char* aName, QWidget* aCaption, QWidget* aEditor, int aIndent) {
  return AddRow(NewRow(aName, {aCaption, aEditor}), aIndent);
}

QWidget* NewRow(const char* aName, std::initializer_list<QWidget*> aWidgets, QWidget* aParent) {
  auto* row = new QWidget(aParent);
  row->setObjectName(aName);
  // The layout is installed on the row before widgets are added, so each added widget becomes the
  // row's child and is deleted with it.
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  const std::vector<QWidget*> widgets(aWidgets);
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    // The stretch sits before the last widget: three widgets a, b, c give a, b, gap, c. A single
    // widget gets no gap in front.
    if (i + 1 == widgets.size() && widgets.size() > 1) layout->addStretch(1);
    layout->addWidget(widgets[i], 0, Qt::AlignVCenter);
  }
  return row;
}

QLabel* NewCaption(const char* aName, QWidget* aParent) {
  auto* label = new QLabel(aParent);
  label->setObjectName(aName);
  return label;
}

void SetRowVisible(QWidget* aRow, bool aVisible) {
  if (!aRow) return;
  auto* group = qobject_cast<TPageGroup*>(aRow->parentWidget());
  // The index is -1 for a child of the group that is no row of its form; such a widget is shown or
  // hidden directly. IsRowShown makes the same distinction, so change both together.
  if (group && group->Form()->indexOf(aRow) >= 0) group->Form()->setRowVisible(aRow, aVisible);
  else aRow->setVisible(aVisible);
}

// ---------------------------------------------------------------------------------------------

TPopupEdit::TPopupEdit(QWidget* aParent) : QLineEdit(aParent) {
  setReadOnly(true);
  // As a Qt::Popup window the frame is closed by Qt itself on a click outside or on Escape,
  // without passing through ClosePopup.
  FPopup = new QFrame(this, Qt::Popup);
  FPopup->setFrameShape(QFrame::Box);
  (new QVBoxLayout(FPopup))->setContentsMargins(1, 1, 1, 1);
  FPopup->installEventFilter(this);
}

bool TPopupEdit::DroppedDown() const { return FPopup->isVisible(); }

// The order matters: InitPopup lets the page fill the popup first, then it is measured and placed,
// and Showed follows once it is on screen.
void TPopupEdit::DropDown() {
  if (DroppedDown()) return;
  emit InitPopup();
  FPopup->adjustSize();
  QPoint at = mapToGlobal(QPoint(0, height()));
  // The popup is at least as wide as the edit.
  FPopup->resize(std::max(FPopup->sizeHint().width(), width()), FPopup->sizeHint().height());
  if (const QScreen* s = screen()) {
    const QRect area = s->availableGeometry();
    // Too little room below puts the popup above the edit. With the area ending at 1039, an edit
    // 24 high at 900 and a popup of 200, 924 + 200 is too far, so it opens at 700.
    if (at.y() + FPopup->height() > area.bottom()) at.setY(mapToGlobal(QPoint(0, 0)).y() - FPopup->height());
    // The left edge is applied last, so a popup wider than the screen starts at the left and runs
    // out on the right.
    at.setX(std::max(area.left(), std::min(at.x(), area.right() - FPopup->width())));
  }
  FPopup->move(at);
  FPopup->show();
  emit Showed();
}

void TPopupEdit::ClosePopup() {
  if (DroppedDown()) FPopup->hide();
}

void TPopupEdit::mousePressEvent(QMouseEvent* aEvent) {
  QLineEdit::mousePressEvent(aEvent);
  DropDown();
}

void TPopupEdit::keyPressEvent(QKeyEvent* aEvent) {
  // Down needs Alt, while F4 works with or without modifiers. A handled key does not reach
  // QLineEdit.
  if ((aEvent->key() == Qt::Key_Down && (aEvent->modifiers() & Qt::AltModifier)) || aEvent->key() == Qt::Key_F4) {
    DropDown();
    return;
  }
  QLineEdit::keyPressEvent(aEvent);
}

bool TPopupEdit::eventFilter(QObject* aWatched, QEvent* aEvent) {
  // Listening for the hide event reports a closing by Qt as well as one by ClosePopup. The event
  // is only observed and goes on to the popup.
  if (aWatched == FPopup && aEvent->type() == QEvent::Hide) emit CloseUp();
  return QLineEdit::eventFilter(aWatched, aEvent);
}

}  // namespace anchor::ui
