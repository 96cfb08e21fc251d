#pragma once
// The editor controls of the input pages, on Qt widgets. Each one reports the events the
// binders hook as signals of its own:
//   Enter / Exit    the editor got or lost the focus (not when only its own drop-down opened)
//   Click           a click into the editor; for check boxes and radio buttons a change of
//                   the checked state, by the user or the program (as their click events run)
//   FocusChanged    the focus came or went
//   Properties...   the value changed (the events that the editor's properties carry)
// Editing a value in place shows the edit format; otherwise an editor shows its display format.

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>

#include <optional>

#include "app/forms/cx_properties.h"
#include "persistence/date_time.h"

class QCalendarWidget;

namespace app {

/// A number edit with a fixed number of decimals and a unit suffix.
class TcxCurrencyEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TcxCurrencyEdit(QWidget* aParent = nullptr);
  ~TcxCurrencyEdit() override;

  TcxCurrencyEditProperties& Properties() { return FProperties; }
  const TcxCurrencyEditProperties& Properties() const { return FProperties; }

  double Value() const { return FValue; }
  /// Shows the value; a value other than the current one drops a limit hint.
  void SetValue(double aValue);

  /// Takes the typed text as the value: the properties' validation first, then the number.
  /// Runs when the editor is left; text that is no number (and that the validation leaves
  /// so) keeps the value. Text that the validation refuses (an error) stays in the editor as
  /// it was typed, over the value it keeps, until a number is typed, the program sets another
  /// value or DropTypedText.
  void ValidateEdit();
  /// Whether the editor shows a text that its validation refused.
  bool HoldsTypedText() const { return FTypedText.has_value(); }
  /// Shows the value again in place of a refused text, without its hint.
  void DropTypedText();

  /// Tells the user that the typed value was replaced: the text becomes the editor's tool
  /// tip, shown at once, and the editor is marked until the hint is dropped (empty text).
  void SetLimitHint(const QString& aText);
  const QString& LimitHint() const { return FLimitHint; }

 signals:
  void Enter();
  void Exit();
  void Click();
  void FocusChanged();
  void EditValueChanged();

 protected:
  void focusInEvent(QFocusEvent* aEvent) override;
  void focusOutEvent(QFocusEvent* aEvent) override;
  void mouseReleaseEvent(QMouseEvent* aEvent) override;

 private:
  void UpdateText();
  void PropertiesChanged();

  TcxCurrencyEditProperties FProperties;
  double FValue = 0.0;
  bool FEditing = false;
  std::optional<QString> FTypedText;
  QString FLimitHint;
  QString FToolTipBeforeHint;
  QPalette FPaletteBeforeHint;
};

class TcxSpinEdit : public QDoubleSpinBox {
  Q_OBJECT

 public:
  explicit TcxSpinEdit(QWidget* aParent = nullptr);

  TcxSpinEditProperties& Properties() { return FProperties; }
  const TcxSpinEditProperties& Properties() const { return FProperties; }

  double Value() const { return value(); }
  void SetValue(double aValue) { setValue(aValue); }

 signals:
  void Enter();
  void Exit();
  void PropertiesChange();

 protected:
  void focusInEvent(QFocusEvent* aEvent) override;
  void focusOutEvent(QFocusEvent* aEvent) override;

 private:
  void PropertiesChanged();

  TcxSpinEditProperties FProperties;
};

class TcxTextEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TcxTextEdit(QWidget* aParent = nullptr);

  TcxTextEditProperties& Properties() { return FProperties; }

 signals:
  void Enter();
  void Exit();
  void Click();
  void FocusChanged();

 protected:
  void focusInEvent(QFocusEvent* aEvent) override;
  void focusOutEvent(QFocusEvent* aEvent) override;
  void mouseReleaseEvent(QMouseEvent* aEvent) override;

 private:
  TcxTextEditProperties FProperties;
};

class TcxMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TcxMemo(QWidget* aParent = nullptr);

  QString Text() const { return toPlainText(); }
  void SetText(const QString& aValue) { setPlainText(aValue); }

 signals:
  void Enter();
  void Exit();
  void Click();

 protected:
  void focusInEvent(QFocusEvent* aEvent) override;
  void focusOutEvent(QFocusEvent* aEvent) override;
  void mouseReleaseEvent(QMouseEvent* aEvent) override;
};

/// A date typed as text or picked from a drop-down calendar; empty ("null") is a value too.
class TcxDateEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TcxDateEdit(QWidget* aParent = nullptr);
  ~TcxDateEdit() override;

  TcxDateEditProperties& Properties() { return FProperties; }
  const TcxDateEditProperties& Properties() const { return FProperties; }

  /// The date; invalid while the editor is empty.
  QDate Date() const { return FDate; }
  void SetDate(const QDate& aDate);
  persistence::TDate DateValue() const;
  void SetDateValue(persistence::TDate aDate);

  /// Takes the typed text as the date; text that is no date follows DateOnError.
  void ValidateEdit();

  bool DroppedDown() const;
  void DropDown();
  void CloseUp();
  /// The drop-down calendar (created on first use).
  QCalendarWidget* Calendar();

 signals:
  void Enter();
  void Exit();
  void Click();
  void PropertiesChange();
  void PropertiesCloseUp();
  void PropertiesEditValueChanged();

 protected:
  void focusInEvent(QFocusEvent* aEvent) override;
  void focusOutEvent(QFocusEvent* aEvent) override;
  void mouseReleaseEvent(QMouseEvent* aEvent) override;
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

 private:
  void StoreDate(const QDate& aDate);

  TcxDateEditProperties FProperties;
  QDate FDate;
  QCalendarWidget* FCalendar = nullptr;
};

class TcxCheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit TcxCheckBox(QWidget* aParent = nullptr);
  explicit TcxCheckBox(const QString& aCaption, QWidget* aParent = nullptr);

  TcxCheckBoxProperties& Properties() { return FProperties; }

 signals:
  void Enter();
  void Exit();
  void Click();

 protected:
  void focusInEvent(QFocusEvent* aEvent) override;
  void focusOutEvent(QFocusEvent* aEvent) override;

 private:
  TcxCheckBoxProperties FProperties;
};

class TcxRadioButton : public QRadioButton {
  Q_OBJECT

 public:
  explicit TcxRadioButton(QWidget* aParent = nullptr);
  explicit TcxRadioButton(const QString& aCaption, QWidget* aParent = nullptr);

 signals:
  /// The button became checked.
  void Click();
};

/// What the drop-down lists share: the selection as an index, whether the list is open, and
/// Enter / Exit that pass over the focus going to the list's own drop-down.
class TcxCustomComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit TcxCustomComboBox(QWidget* aParent = nullptr);

  int ItemIndex() const { return currentIndex(); }
  void SetItemIndex(int aValue) { setCurrentIndex(aValue); }

  bool DroppedDown() const { return FDroppedDown; }
  void showPopup() override;
  void hidePopup() override;

 signals:
  void Enter();
  void Exit();
  void PropertiesChange();

 protected:
  void focusInEvent(QFocusEvent* aEvent) override;
  void focusOutEvent(QFocusEvent* aEvent) override;

 private:
  bool FDroppedDown = false;
};

/// A drop-down list of texts; the items may carry data (an enumeration's ordinal, say).
class TcxComboBox : public TcxCustomComboBox {
  Q_OBJECT

 public:
  explicit TcxComboBox(QWidget* aParent = nullptr) : TcxCustomComboBox(aParent) {}

  TcxComboBoxProperties& Properties() { return FProperties; }

 private:
  TcxComboBoxProperties FProperties;
};

/// A drop-down list whose items stand for values (the item data); the edit value is the
/// selected item's value.
class TcxImageComboBox : public TcxCustomComboBox {
  Q_OBJECT

 public:
  explicit TcxImageComboBox(QWidget* aParent = nullptr) : TcxCustomComboBox(aParent) {}

  TcxImageComboBoxProperties& Properties() { return FProperties; }

  void AddItem(const QString& aDescription, const QVariant& aValue, const QIcon& aImage = {});
  QVariant ItemValue(int aIndex) const { return itemData(aIndex); }
  /// The selected item's value; empty without a selection.
  QVariant EditValue() const { return currentIndex() >= 0 ? itemData(currentIndex()) : QVariant(); }

 private:
  TcxImageComboBoxProperties FProperties;
};

class TcxLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TcxLabel(QWidget* aParent = nullptr);

  bool Transparent() const { return FTransparent; }
  /// A transparent label shows its parent's background.
  void SetTransparent(bool aValue);

 private:
  bool FTransparent = false;
};

/// A progress bar over a range of floating-point numbers; the marquee mode shows activity
/// without a position.
class TcxProgressBar : public QProgressBar {
  Q_OBJECT

 public:
  explicit TcxProgressBar(QWidget* aParent = nullptr);

  double Min() const { return FMin; }
  void SetMin(double aValue);
  double Max() const { return FMax; }
  void SetMax(double aValue);
  double Position() const { return FPosition; }
  void SetPosition(double aValue);
  bool Marquee() const { return FMarquee; }
  void SetMarquee(bool aValue);

  /// The part of the range the position has reached, 0 to 1.
  double Fraction() const;

  /// Steps of the underlying bar over the whole range.
  static constexpr int kResolution = 1000;

 signals:
  void PositionChanged(double aPosition);

 private:
  void UpdateBar();

  double FMin = 0.0;
  double FMax = 100.0;
  double FPosition = 0.0;
  bool FMarquee = false;
};

/// A date of the stored formats (days since 1899-12-30) as a calendar date, and back.
QDate DateFromTDate(persistence::TDate aDate);
persistence::TDate TDateFromDate(const QDate& aDate);

}  // namespace app
