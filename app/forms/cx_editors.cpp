/*
 * Turns Qt's focus, mouse and change notifications into the signals of each editor, and keeps the
 * values that stand behind the shown text. The currency and date editors hold a value apart from
 * their text: typing changes the text alone, and losing the focus runs ValidateEdit, which commits
 * the text or falls back. That commit comes before the base class handler and before Exit, so
 * listeners read the settled value. Focus changes caused by a popup reach the base class but
 * neither commit nor report anything. Most editors also hook a callback into their properties
 * object, which brings the widget in line when a property changes.
 */
#include "app/forms/cx_editors.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/tolerance.h"

namespace app {

namespace {

// Opening an editor's own drop-down moves the focus to the popup and back; that is neither
// leaving nor entering the editor.
bool IsPopupFocus(const QFocusEvent* aEvent) { return aEvent->reason() == Qt::PopupFocusReason; }

// The release must still lie inside the widget, so pressing and then dragging out cancels the
// click.
bool IsClick(const QWidget* aWidget, const QMouseEvent* aEvent) {
  return aEvent->button() == Qt::LeftButton && aWidget->rect().contains(aEvent->position().toPoint());
}

// The marker colour of an editor whose typed value was replaced.
const QColor kLimitedBackground(0xFF, 0xF2, 0xCC);

}  // namespace

// ---------------------------------------------------------------------------------------------
// TcxCurrencyEdit

TcxCurrencyEdit::TcxCurrencyEdit(QWidget* aParent) : QLineEdit(aParent) {
  FProperties.SetOnChanged([this] { PropertiesChanged(); });
  PropertiesChanged();
}

TcxCurrencyEdit::~TcxCurrencyEdit() = default;

// Emits EditValueChanged even when the value stays the same, unlike ValidateEdit. A slot on that
// signal must therefore not call SetValue on the same editor unconditionally, or it would recurse
// without end.
void TcxCurrencyEdit::SetValue(double aValue) {
  // The value the refused text stood over stays under it: only another value replaces it.
  if (!core::SameValue(aValue, FValue)) {
    FTypedText.reset();
    if (!FLimitHint.isEmpty()) SetLimitHint({});
  }
  FValue = aValue;
  UpdateText();
  emit EditValueChanged();
}

// Emits no signal, because FValue kept its value all the time the refused text was shown.
void TcxCurrencyEdit::DropTypedText() {
  if (!FTypedText) return;
  FTypedText.reset();
  SetLimitHint({});
  UpdateText();
}

void TcxCurrencyEdit::ValidateEdit() {
  QVariant displayValue = text();
  QString errorText;
  bool error = false;
  // The field holds the text while it is checked: what a refusal sets off (the pages' findings,
  // which mark the fields) sees a field that shows a refused text, not its value.
  FTypedText = text();
  // The handler may rewrite displayValue, as text or as a number, or set error to refuse it.
  if (FProperties.OnValidate()) FProperties.OnValidate()(this, displayValue, errorText, error);
  // Refused, the text stays as it was typed, so that the user sees what was refused.
  if (error) return;
  FTypedText.reset();
  // Starts from the current value, so the editor has something to fall back on if no number comes
  // out.
  double value = FValue;
  bool ok = false;
  // A double or int put there by the handler is taken directly, without a detour through formatted
  // text. Anything else is parsed as text.
  if (displayValue.typeId() == QMetaType::Double || displayValue.typeId() == QMetaType::Int) {
    value = displayValue.toDouble(&ok);
  } else {
    ok = FProperties.TextToValue(displayValue.toString(), value);
  }
  // Slots run before the text is refreshed: they read the new Value() while text() still holds
  // what was typed.
  if (ok && !core::SameValue(value, FValue)) {
    FValue = value;
    emit EditValueChanged();
  }
  // Runs after a failed parse too. With 12.5 stored and "abc" typed and not refused, the field
  // goes back to 12.5 in its display format.
  UpdateText();
}

void TcxCurrencyEdit::SetLimitHint(const QString& aText) {
  // Repeating the same hint just pops the tip up again; the marking is already in place.
  if (aText == FLimitHint) {
    if (!aText.isEmpty() && isVisible()) QToolTip::showText(mapToGlobal(QPoint(0, height())), aText, this);
    return;
  }
  // The original look is saved when the first hint arrives. If one hint followed another and this
  // ran again, the marked palette would be saved as the original and the marking could not be
  // removed.
  if (FLimitHint.isEmpty()) {
    FToolTipBeforeHint = toolTip();
    FPaletteBeforeHint = palette();
  }
  FLimitHint = aText;
  if (aText.isEmpty()) {
    setToolTip(FToolTipBeforeHint);
    setPalette(FPaletteBeforeHint);
    setProperty("valueLimited", false);
    return;
  }
  QPalette marked = FPaletteBeforeHint;
  marked.setColor(QPalette::Base, kLimitedBackground);
  setPalette(marked);
  setToolTip(aText);
  setProperty("valueLimited", true);
  if (isVisible()) QToolTip::showText(mapToGlobal(QPoint(0, height())), aText, this);
}

void TcxCurrencyEdit::focusInEvent(QFocusEvent* aEvent) {
  QLineEdit::focusInEvent(aEvent);
  if (IsPopupFocus(aEvent)) return;
  // Must be set before UpdateText, which picks the edit format by it. The selection comes after
  // that, since setText clears it.
  FEditing = true;
  UpdateText();
  if (FProperties.AutoSelect()) selectAll();
  emit FocusChanged();
  emit Enter();
}

void TcxCurrencyEdit::focusOutEvent(QFocusEvent* aEvent) {
  // FEditing stays true here, so a popup such as the context menu leaves the half-typed text
  // alone.
  if (IsPopupFocus(aEvent)) {
    QLineEdit::focusOutEvent(aEvent);
    return;
  }
  // Cleared before validating, so that the committed value is written in the display format.
  FEditing = false;
  ValidateEdit();
  QLineEdit::focusOutEvent(aEvent);
  emit FocusChanged();
  emit Exit();
}

void TcxCurrencyEdit::mouseReleaseEvent(QMouseEvent* aEvent) {
  QLineEdit::mouseReleaseEvent(aEvent);
  if (IsClick(this, aEvent)) emit Click();
}

void TcxCurrencyEdit::UpdateText() {
  // While editing, just the horizontal part may be swapped: right and vertically centred becomes
  // left and vertically centred.
  const Qt::Alignment alignment =
      FEditing && FProperties.UseLeftAlignmentOnEditing()
          ? (FProperties.Alignment() & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft
          : FProperties.Alignment();
  setAlignment(alignment);
  // A refused text wins over the value, so entering the field again or changing a property does
  // not wipe it.
  if (FTypedText) setText(*FTypedText);
  else setText(FEditing ? FProperties.EditText(FValue) : FProperties.DisplayText(FValue));
}

void TcxCurrencyEdit::PropertiesChanged() { UpdateText(); }

// ---------------------------------------------------------------------------------------------
// TcxSpinEdit

TcxSpinEdit::TcxSpinEdit(QWidget* aParent) : QDoubleSpinBox(aParent) {
  FProperties.SetOnChanged([this] { PropertiesChanged(); });
  PropertiesChanged();
  connect(this, &QDoubleSpinBox::valueChanged, this, [this] { emit PropertiesChange(); });
}

void TcxSpinEdit::PropertiesChanged() {
  // Minimum and maximum both 0 stand for no limits; the spin box needs some range, so it gets plus
  // and minus 1e15.
  const bool unlimited = FProperties.MinValue() == 0.0 && FProperties.MaxValue() == 0.0;
  const double big = 1e15;
  const bool isInt = FProperties.ValueType() == TcxSpinEditValueType::vtInt;
  // Decimals go first because Qt rounds the limits to the current precision. Set at two decimals,
  // a limit of 0.125 would already have lost its last digit.
  setDecimals(isInt ? 0 : std::max(0, FProperties.DecimalPlaces()));
  // If the current value falls outside the new range, Qt moves it inside, and that change is
  // reported as PropertiesChange.
  setRange(unlimited ? -big : FProperties.MinValue(), unlimited ? big : FProperties.MaxValue());
  setSingleStep(FProperties.Increment());
}

void TcxSpinEdit::focusInEvent(QFocusEvent* aEvent) {
  QDoubleSpinBox::focusInEvent(aEvent);
  if (!IsPopupFocus(aEvent)) emit Enter();
}

void TcxSpinEdit::focusOutEvent(QFocusEvent* aEvent) {
  QDoubleSpinBox::focusOutEvent(aEvent);
  if (!IsPopupFocus(aEvent)) emit Exit();
}

// ---------------------------------------------------------------------------------------------
// TcxTextEdit

TcxTextEdit::TcxTextEdit(QWidget* aParent) : QLineEdit(aParent) {
  // A maximum of 0 or less means no limit of its own, which is Qt's default length of 32767.
  FProperties.SetOnChanged([this] { setMaxLength(FProperties.MaxLength() > 0 ? FProperties.MaxLength() : 32767); });
}

void TcxTextEdit::focusInEvent(QFocusEvent* aEvent) {
  QLineEdit::focusInEvent(aEvent);
  if (IsPopupFocus(aEvent)) return;
  emit FocusChanged();
  emit Enter();
}

void TcxTextEdit::focusOutEvent(QFocusEvent* aEvent) {
  QLineEdit::focusOutEvent(aEvent);
  if (IsPopupFocus(aEvent)) return;
  emit FocusChanged();
  emit Exit();
}

void TcxTextEdit::mouseReleaseEvent(QMouseEvent* aEvent) {
  QLineEdit::mouseReleaseEvent(aEvent);
  if (IsClick(this, aEvent)) emit Click();
}

// ---------------------------------------------------------------------------------------------
// TcxMemo

TcxMemo::TcxMemo(QWidget* aParent) : QPlainTextEdit(aParent) {}

void TcxMemo::focusInEvent(QFocusEvent* aEvent) {
  QPlainTextEdit::focusInEvent(aEvent);
  if (!IsPopupFocus(aEvent)) emit Enter();
}

void TcxMemo::focusOutEvent(QFocusEvent* aEvent) {
  QPlainTextEdit::focusOutEvent(aEvent);
  if (!IsPopupFocus(aEvent)) emit Exit();
}

void TcxMemo::mouseReleaseEvent(QMouseEvent* aEvent) {
  QPlainTextEdit::mouseReleaseEvent(aEvent);
  // Takes a left release wherever the pointer is, so ending a text selection outside the memo
  // counts as a click too.
  if (aEvent->button() == Qt::LeftButton) emit Click();
}

// ---------------------------------------------------------------------------------------------
// TcxDateEdit

QDate DateFromTDate(persistence::TDate aDate) {
  // Checked before the cast below, since converting NaN or a huge number to an integer is
  // undefined. Such input gives an invalid date.
  if (!std::isfinite(aDate.Value) || std::fabs(aDate.Value) > 3.0e6) return {};
  // Rounding down drops the time of day, before the base date as well: 2.75 gives 1900-01-01 and
  // -0.25 gives 1899-12-29.
  return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(aDate.Value)));
}

// An invalid date and 1899-12-30 itself both give 0.
persistence::TDate TDateFromDate(const QDate& aDate) {
  if (!aDate.isValid()) return persistence::TDate(0.0);
  return persistence::TDate(static_cast<double>(QDate(1899, 12, 30).daysTo(aDate)));
}

TcxDateEdit::TcxDateEdit(QWidget* aParent) : QLineEdit(aParent) {
  // Typing changes the text, not yet the date: the date follows when the editor is left.
  connect(this, &QLineEdit::textEdited, this, [this] { emit PropertiesChange(); });
}

TcxDateEdit::~TcxDateEdit() = default;

void TcxDateEdit::SetDate(const QDate& aDate) {
  // The text is set first, so slots on the signals that follow find text and date in agreement.
  // Setting text from code does not raise textEdited, hence the explicit PropertiesChange.
  setText(FProperties.DateToText(aDate));
  StoreDate(aDate);
  emit PropertiesChange();
}

persistence::TDate TcxDateEdit::DateValue() const { return TDateFromDate(FDate); }

void TcxDateEdit::SetDateValue(persistence::TDate aDate) { SetDate(DateFromTDate(aDate)); }

void TcxDateEdit::StoreDate(const QDate& aDate) {
  // Invalid dates are all stored as the null date, so clearing an empty editor compares equal and
  // reports nothing.
  const QDate date = aDate.isValid() ? aDate : QDate();
  if (date == FDate) return;
  FDate = date;
  emit PropertiesEditValueChanged();
}

void TcxDateEdit::ValidateEdit() {
  const QString typed = text().trimmed();
  QDate date = FProperties.TextToDate(typed);
  // Blank text is not an error and skips DateOnError.
  if (!typed.isEmpty() && !date.isValid()) {
    switch (FProperties.DateOnError()) {
      case TDateOnError::deNull: date = QDate(); break;
      case TDateOnError::deToday: date = QDate::currentDate(); break;
      // The previous date returns: its text is written again, and StoreDate sees no change and
      // stays silent.
      case TDateOnError::deNoChange: date = FDate; break;
    }
  }
  setText(FProperties.DateToText(date));
  StoreDate(date);
}

QCalendarWidget* TcxDateEdit::Calendar() {
  if (!FCalendar) {
    FCalendar = new QCalendarWidget(this);
    // The calendar stays a child of the editor, which deletes it, but as a popup it is a window of
    // its own.
    FCalendar->setWindowFlags(Qt::Popup);
    // A popup can also close by a click elsewhere, without CloseUp; watching its hide event covers
    // both ways.
    FCalendar->installEventFilter(this);
    // The date is stored before closing, so slots on PropertiesCloseUp already read the picked
    // one.
    connect(FCalendar, &QCalendarWidget::clicked, this, [this](const QDate& aDate) {
      SetDate(aDate);
      CloseUp();
    });
    // Choosing with the Enter key raises activated instead of clicked.
    connect(FCalendar, &QCalendarWidget::activated, this, [this](const QDate& aDate) {
      SetDate(aDate);
      CloseUp();
    });
  }
  return FCalendar;
}

bool TcxDateEdit::DroppedDown() const { return FCalendar && FCalendar->isVisible(); }

void TcxDateEdit::DropDown() {
  if (DroppedDown()) return;
  QCalendarWidget* calendar = Calendar();
  // Starts from the stored date; text typed but not yet committed is not considered.
  calendar->setSelectedDate(FDate.isValid() ? FDate : QDate::currentDate());
  calendar->adjustSize();
  // Window positions are screen coordinates, so the editor's lower left corner is mapped first.
  calendar->move(mapToGlobal(QPoint(0, height())));
  calendar->show();
}

void TcxDateEdit::CloseUp() {
  if (DroppedDown()) FCalendar->hide();  // the hide event reports the close-up
}

bool TcxDateEdit::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aWatched == FCalendar && aEvent->type() == QEvent::Hide) emit PropertiesCloseUp();
  return QLineEdit::eventFilter(aWatched, aEvent);
}

void TcxDateEdit::focusInEvent(QFocusEvent* aEvent) {
  QLineEdit::focusInEvent(aEvent);
  if (!IsPopupFocus(aEvent)) emit Enter();
}

void TcxDateEdit::focusOutEvent(QFocusEvent* aEvent) {
  if (IsPopupFocus(aEvent)) {
    QLineEdit::focusOutEvent(aEvent);
    return;
  }
  // Commits ahead of the base handler, which raises editingFinished, and ahead of Exit.
  ValidateEdit();
  QLineEdit::focusOutEvent(aEvent);
  emit Exit();
}

void TcxDateEdit::mouseReleaseEvent(QMouseEvent* aEvent) {
  QLineEdit::mouseReleaseEvent(aEvent);
  if (IsClick(this, aEvent)) emit Click();
}

// ---------------------------------------------------------------------------------------------
// Check box, radio button

TcxCheckBox::TcxCheckBox(QWidget* aParent) : TcxCheckBox(QString(), aParent) {}

TcxCheckBox::TcxCheckBox(const QString& aCaption, QWidget* aParent) : QCheckBox(aCaption, aParent) {
  FProperties.SetOnChanged([this] { setText(FProperties.Caption()); });
  // Hooked to toggled, so setting the state it already has emits nothing.
  connect(this, &QCheckBox::toggled, this, [this] { emit Click(); });
}

void TcxCheckBox::focusInEvent(QFocusEvent* aEvent) {
  QCheckBox::focusInEvent(aEvent);
  if (!IsPopupFocus(aEvent)) emit Enter();
}

void TcxCheckBox::focusOutEvent(QFocusEvent* aEvent) {
  QCheckBox::focusOutEvent(aEvent);
  if (!IsPopupFocus(aEvent)) emit Exit();
}

TcxRadioButton::TcxRadioButton(QWidget* aParent) : TcxRadioButton(QString(), aParent) {}

TcxRadioButton::TcxRadioButton(const QString& aCaption, QWidget* aParent) : QRadioButton(aCaption, aParent) {
  // Switching within an exclusive group toggles two buttons; reporting just the checked one gives
  // a single Click.
  connect(this, &QRadioButton::toggled, this, [this](bool aChecked) {
    if (aChecked) emit Click();
  });
}

// ---------------------------------------------------------------------------------------------
// Combo boxes

TcxCustomComboBox::TcxCustomComboBox(QWidget* aParent) : QComboBox(aParent) {
  // Filling the list can raise this too: the first item added to an empty list becomes the current
  // one.
  connect(this, &QComboBox::currentIndexChanged, this, [this] { emit PropertiesChange(); });
}

void TcxCustomComboBox::showPopup() {
  // Set before the list opens and cleared after it has closed, so code running during either step
  // sees it as open.
  FDroppedDown = true;
  QComboBox::showPopup();
}

void TcxCustomComboBox::hidePopup() {
  QComboBox::hidePopup();
  FDroppedDown = false;
}

void TcxCustomComboBox::focusInEvent(QFocusEvent* aEvent) {
  QComboBox::focusInEvent(aEvent);
  if (!IsPopupFocus(aEvent)) emit Enter();
}

void TcxCustomComboBox::focusOutEvent(QFocusEvent* aEvent) {
  QComboBox::focusOutEvent(aEvent);
  if (!IsPopupFocus(aEvent)) emit Exit();
}

void TcxImageComboBox::AddItem(const QString& aDescription, const QVariant& aValue, const QIcon& aImage) {
  // The value goes into the item's user data, where ItemValue and EditValue read it back.
  addItem(aImage, aDescription, aValue);
}

// ---------------------------------------------------------------------------------------------
// Label, progress bar

TcxLabel::TcxLabel(QWidget* aParent) : QLabel(aParent) {}

void TcxLabel::SetTransparent(bool aValue) {
  FTransparent = aValue;
  // The two settings must stay opposite: an opaque label fills its own background, a transparent
  // one leaves the parent's visible.
  setAutoFillBackground(!aValue);
  setAttribute(Qt::WA_NoSystemBackground, aValue);
}

TcxProgressBar::TcxProgressBar(QWidget* aParent) : QProgressBar(aParent) {
  setTextVisible(false);
  UpdateBar();
}

void TcxProgressBar::SetMin(double aValue) {
  // Limits may be set in any order. With a minimum of 200 and the maximum still 100, the bar just
  // shows empty until the maximum follows.
  FMin = aValue;
  UpdateBar();
}

void TcxProgressBar::SetMax(double aValue) {
  FMax = aValue;
  UpdateBar();
}

void TcxProgressBar::SetPosition(double aValue) {
  // Stored as given, without clamping: in a range of 0 to 100, 150 stays the Position() while the
  // bar shows full.
  FPosition = aValue;
  UpdateBar();
  emit PositionChanged(FPosition);
}

void TcxProgressBar::SetMarquee(bool aValue) {
  FMarquee = aValue;
  UpdateBar();
}

double TcxProgressBar::Fraction() const {
  // Covers an empty or reversed range and NaN limits, and keeps the division below from dividing
  // by zero.
  if (!(FMax > FMin)) return 0.0;
  return std::clamp((FPosition - FMin) / (FMax - FMin), 0.0, 1.0);
}

void TcxProgressBar::UpdateBar() {
  if (FMarquee) {
    setRange(0, 0);  // a busy indicator
    return;
  }
  // Set again each time because marquee mode leaves the range at 0 to 0. The position was kept
  // meanwhile, so the bar returns to it.
  setRange(0, kResolution);
  // QProgressBar counts in integers, so the fraction is scaled: 30 in a range of 20 to 60 is 0.25,
  // which gives step 250 of 1000.
  setValue(static_cast<int>(std::lround(Fraction() * kResolution)));
}

}  // namespace app
