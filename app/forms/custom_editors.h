#pragma once
// Binds the editors of a page by their numeric tags: an initialiser gives an editor its tag
// and hooks its events; every change of an editor ends in one report, EditorChanged(tag),
// which the page's binder turns into an edit of the design case.
//
// An event of an editor has one handler here, as the editors' own events had: binding an
// editor again replaces its handlers. The silent setters fill an editor from the model
// without running any handler.

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <utility>

#include "app/forms/bar_edit_item.h"
#include "app/forms/cx_editors.h"
#include "app/forms/editor_proxies.h"
#include "core/base/enums.h"

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
class QWheelEvent;
class QWidget;

namespace app {

/// Why a typed text was refused.
SUITE_ENUM(TValueLimitKind, vlkBelowMinimum, vlkAboveMaximum, vlkNotANumber)

/// A typed text that the editor refused: what was typed, the value the editor keeps and the
/// editor's limits.
struct TValueLimit {
  TValueLimitKind Kind = TValueLimitKind::vlkNotANumber;
  QString TypedText;
  /// The value the editor (and the design case) keeps.
  double Value = 0.0;
  /// The limits as the editor shows numbers ("0.0 mm … 1000.0 mm"); empty for text that is
  /// no number.
  QString LimitsText;
  /// The text told to the user (from the language library).
  QString Message;
};

/// The language library's text aID; aBuiltIn when the library does not know it.
QString LanguageTextOr(int aID, const char* aBuiltIn);
/// Puts the arguments in place of the "%s" of a language text, in order.
QString FormatText(QString aFormat, std::initializer_list<QString> aArgs);

/// Text IDs of the messages about refused values.
inline constexpr int kTextValueBelowMinimum = 20090008;
inline constexpr int kTextValueAboveMaximum = 20090009;
inline constexpr int kTextValueNotANumber = 20090003;

class TCustomEditors : public QObject {
  Q_OBJECT

 public:
  using TGetWindowHandleEvent = std::function<QWidget*()>;
  using TComponentEvent = std::function<void(QObject* aComponent)>;
  using TValueLimitedEvent = std::function<void(QObject* aEditor, const TValueLimit& aLimit)>;
  using TUnreadableMessageEvent = std::function<QString(QObject* aEditor, const TValueLimit& aLimit)>;

  /// All callbacks empty, FIsFocusChanged false.
  explicit TCustomEditors(QObject* aParent = nullptr);
  ~TCustomEditors() override;

  const TGetWindowHandleEvent& OnGetWindowHandle() const { return FOnGetWindowHandle; }
  void SetOnGetWindowHandle(TGetWindowHandleEvent aValue) { FOnGetWindowHandle = std::move(aValue); }
  const TComponentEvent& OnEditEnter() const { return FOnEditEnter; }
  void SetOnEditEnter(TComponentEvent aValue) { FOnEditEnter = std::move(aValue); }
  const TComponentEvent& OnGrafikEditExit() const { return FOnGrafikEditExit; }
  void SetOnGrafikEditExit(TComponentEvent aValue) { FOnGrafikEditExit = std::move(aValue); }
  /// Called whenever a typed text was refused (a number beyond the limits, a text that is no
  /// number), after the editor itself shows the message; a page may show it besides.
  const TValueLimitedEvent& OnValueLimited() const { return FOnValueLimited; }
  void SetOnValueLimited(TValueLimitedEvent aValue) { FOnValueLimited = std::move(aValue); }
  /// Words what the user is told about a refused text (the editor's hint and the page's
  /// finding); the texts without the field's name when not set.
  void SetOnUnreadableMessage(TUnreadableMessageEvent aValue) { FOnUnreadableMessage = std::move(aValue); }
  bool IsFocusChanged() const { return FIsFocusChanged; }

  // --- the report and its hooks ---------------------------------------------------------
  /// The design case was changed through an editor.
  virtual void Modified() = 0;
  /// The editor with this tag changed.
  virtual void EditorChanged(int aTag) = 0;
  /// Around selections made by the program; empty here.
  virtual void SetNoUserAction(bool aValue);
  /// The window whose next control gets the focus on the Enter key: OnGetWindowHandle when
  /// assigned, else the active window.
  virtual QWidget* GetWindowHandle();

  // --- initialisers (the proxies are made from the control or bar item passed) -----------
  virtual TcxCurrencyEditProxy InitCxCurrencyEdit(TcxCurrencyEditProxy aProxy, int aTag);
  virtual TcxSpinEditProxy InitCxSpinEdit(TcxSpinEditProxy aProxy, int aTag);
  virtual TcxCheckBoxProxy InitCxCheckBox(TcxCheckBoxProxy aProxy, int aTag);
  virtual TcxComboBoxProxy InitCxComboBox(TcxComboBoxProxy aProxy, int aTag);
  virtual TcxImageComboBoxProxy InitCxImageComboBox(TcxImageComboBoxProxy aProxy, int aTag);

  // --- event handlers ---------------------------------------------------------------------
  virtual void ControlEnter(QObject* aSender);
  virtual void ControlChange(QObject* aSender);
  virtual void CheckBoxEnter(QObject* aSender);
  virtual void CheckBoxClick(QObject* aSender);
  virtual void RadioButtonClick(QObject* aSender);
  virtual void cxCurrencyEditEnter(QObject* aSender);
  /// For a bar item the typed value is validated and written back first; then the report.
  virtual void cxCurrencyEditExit(QObject* aSender);
  virtual void cxCurrencyEditGrafikExit(QObject* aSender);
  virtual void cxCurrencyEditClick(QObject* aSender);
  /// Takes the typed number when it lies within the editor's limits. A number beyond them, and
  /// a text that is no number, is refused: it stays in the editor, marked, and the value stays
  /// as it was. A limit never stands in for what was typed: it would calculate a case the user
  /// did not give.
  virtual void cxCurrencyEditPropertiesValidate(QObject* aSender, QVariant& aDisplayValue, QString& aErrorText,
                                                bool& aError);
  virtual void cxBarEditItemCurChange(QObject* aSender);
  virtual void cxTextEditEnter(QObject* aSender);
  virtual void cxTextEditExit(QObject* aSender);
  virtual void cxTextEditClick(QObject* aSender);
  virtual void cxMemoEnter(QObject* aSender);
  virtual void cxMemoExit(QObject* aSender);
  virtual void cxMemoClick(QObject* aSender);
  virtual void cxDateEditEnter(QObject* aSender);
  virtual void cxDateEditExit(QObject* aSender);
  virtual void cxDateEditClick(QObject* aSender);
  virtual void cxDateEditPropertiesChange(QObject* aSender);
  virtual void cxDateEditPropertiesCloseUp(QObject* aSender);
  virtual void cxSpinEditEnter(QObject* aSender);
  virtual void cxSpinEditExit(QObject* aSender);
  /// Wheel guards: whether the wheel may act on the editor; otherwise the wheel event passes
  /// on to the page, which scrolls.
  virtual bool cxSpinEditMouseWheel(QObject* aSender, QWheelEvent* aEvent);
  virtual void cxComboBoxEnter(QObject* aSender);
  virtual void cxComboBoxPropertiesChange(QObject* aSender);
  virtual void cxComboBoxGrafikPropertiesChange(QObject* aSender);
  virtual void cxComboBoxExit(QObject* aSender);
  virtual void cxComboBoxGrafikExit(QObject* aSender);
  virtual bool cxComboBoxMouseWheel(QObject* aSender, QWheelEvent* aEvent);
  virtual void cxImageComboBoxEnter(QObject* aSender);
  virtual void cxImageComboBoxPropertiesChange(QObject* aSender);
  virtual bool cxImageComboBoxMouseWheel(QObject* aSender, QWheelEvent* aEvent);
  virtual void cxCheckBoxEnter(QObject* aSender);
  virtual void cxCheckBoxClick(QObject* aSender);
  virtual void cxRadioButtonClick(QObject* aSender);
  virtual void cxRadioGroupEnter(QObject* aSender);
  /// Reports the tag of the group's first item.
  virtual void cxRadioGroupPropertiesChange(QObject* aSender);
  virtual void ItemEnter(QObject* aSender);
  virtual void ItemChange(QObject* aSender);
  virtual void TagChange(QObject* aSender);
  /// Key presses as characters; a key set to 0 is swallowed. Enter (13) moves the focus to
  /// the next control of GetWindowHandle.
  virtual void EditKeyPress(QObject* aSender, char16_t& aKey);
  /// Enter (13) and Escape (27) hide the editor over the drawing.
  virtual void GrafikEditKeyPress(QObject* aSender, char16_t& aKey);

  virtual void InitCxCurrencyEdit_Grafik(TcxCurrencyEdit* aCurrencyEdit, int aTag);
  virtual void InitCxTextEdit(TcxTextEdit* aTextEdit, int aTag);
  virtual void InitCxTextEdit(TcxBarEditItem* aBarEditItem, int aTag);
  virtual void InitCxMemo(TcxMemo* aMemo, int aTag);
  virtual void InitCxDateEdit(TcxDateEdit* aDateEdit, int aTag);
  /// A plain check box (any QCheckBox).
  virtual void InitCheckBox(QCheckBox* aCheckBox, int aTag);
  virtual void InitCxComboBox_Grafik(TcxComboBox* aComboBox, int aTag);
  /// A plain radio button (any QRadioButton).
  virtual void InitRadioButton(QRadioButton* aRadioButton, int aTag);
  virtual void InitCxRadioButton(TcxRadioButton* aRadioButton, int aTag);
  /// A bar item with radio-group properties; the tag goes to its first item as well.
  virtual void InitCxRadioGroup(TcxBarEditItem* aRadioGroup, int aTag);

  /// A typed text was refused: the editor shows Message as its own hint, then OnValueLimited
  /// runs.
  virtual void ValueLimited(QObject* aEditor, const TValueLimit& aLimit);
  /// The typed value was taken as it is: the editor's hint goes.
  virtual void ValueAccepted(QObject* aEditor);

  /// A number editor whose typed text was refused (no number, or beyond the limits), by tag:
  /// the editor, the text and what the user is told about it. The text stands in the field
  /// while the model keeps its value: the pages report it as an error that holds the
  /// calculation back until a value within the limits is typed.
  struct TUnreadable {
    QPointer<QObject> Editor;
    QString TypedText;
    QString Message;
  };
  /// Those still shown: a field the program has since given another value shows a number.
  std::map<int, TUnreadable> Unreadable() const;
  /// Whether the editor with that tag shows a text that is no number.
  bool IsUnreadable(int aTag) const;
  /// Forgets the unreadable text of one editor (the model's value replaced it) or of all;
  /// the field shows its value again.
  void ForgetUnreadable(int aTag);
  void ForgetUnreadable();

  // --- class operations ---------------------------------------------------------------------
  /// Text right-aligned, selected on entry, not nullable, no thousands separator; edit format
  /// "0" with aDecimalPlaces decimals, display format with prefix and suffix around it;
  /// limits set and marked as assigned as asked.
  static void InitCxCurrencyEditProperties(TcxCurrencyEditProperties* aProperties, int aDecimalPlaces,
                                           double aMinValue, bool aUseMinValue, double aMaxValue, bool aUseMaxValue,
                                           const QString& aPrefix = {}, const QString& aSuffix = {});
  static void InitCxCurrencyEditProperties(const TcxCurrencyEditProxy& aProxy, int aDecimalPlaces, double aMinValue,
                                           bool aUseMinValue, double aMaxValue, bool aUseMaxValue,
                                           const QString& aPrefix = {}, const QString& aSuffix = {});
  /// The same with the decimal places and the suffix of the display unit of the value class
  /// TValue (core::TLengthValue, core::TForceValue, ...), as they are now.
  template <class TValue>
  static void InitCxCurrencyEditPropertiesForUnit(const TcxCurrencyEditProxy& aProxy, double aMinValue,
                                                  bool aUseMinValue, double aMaxValue, bool aUseMaxValue) {
    InitCxCurrencyEditProperties(aProxy, TValue::GetDecimalPlaces(), aMinValue, aUseMinValue, aMaxValue,
                                 aUseMaxValue, QString(), QString::fromStdString(TValue::GetUnitSuffix()));
  }

  // Silent setters: the value changes, no handler runs.
  static void SilentCheck_Box(QCheckBox* aCheckBox, bool aChecked);
  static void SilentCheck_Box(TcxBarEditItem* aBarEditItem, bool aChecked);
  static void SilentCheck_Box(const TcxCheckBoxProxy& aProxy, bool aChecked);
  static void SilentCheck_Radio(QRadioButton* aRadioButton, bool aChecked);
  /// The index is clamped to -1 .. item count - 1; aForceSelection has no effect.
  static void SilentSetItemIndex_Combo(const TcxComboBoxProxy& aProxy, int aItemIndex, bool aForceSelection = false);
  static void SilentSetItemIndex_ImageCombo(const TcxImageComboBoxProxy& aProxy, int aItemIndex,
                                            bool aForceSelection = false);
  static void SilentSetDate(TcxDateEdit* aDateEdit, const QDate& aDate);
  static void SilentSetDate(TcxDateEdit* aDateEdit, persistence::TDate aDate);
  static void SilentSetSelectedGroupItem_Gallery(QListWidget* aGallery, QListWidgetItem* aGroupItem);
  /// The value written through the proxy without a handler running (not a system operation:
  /// the pages fill number editors with it).
  static void SilentSetValue(const TcxCurrencyEditProxy& aProxy, double aValue);
  static void SilentSetValue(const TcxSpinEditProxy& aProxy, double aValue);
  static void SilentSetText(QLineEdit* aEdit, const QString& aText);
  static void SilentSetText(TcxMemo* aMemo, const QString& aText);

  /// Selections by the program with the handlers active: the handler runs even when the
  /// index was selected already.
  void SetItemIndex_NoUserAction(TcxComboBox* aComboBox, int aItemIndex);
  void SetItemIndex_NoUserAction(TcxImageComboBox* aComboBox, int aItemIndex);
  void SetSelectedGroupItem_NoUserAction(QListWidget* aGallery, QListWidgetItem* aGroupItem);

  /// The editor's text is not empty and is a date.
  static bool IsValidDate(TcxDateEdit* aDateEdit);

  /// Moves the focus to the control after the focused one in aWindow's tab order.
  static void FocusNextControl(QWidget* aWindow);

 protected:
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

  /// EditorChanged with the sender's tag.
  void Report(QObject* aSender);
  /// OnEditEnter with the sender.
  void EnterEditor(QObject* aSender);

 private:
  // The events of an editor that have one handler each.
  enum class THook { Enter, Exit, Click, Change, CurChange, PropertiesChange, PropertiesEditValueChanged, CloseUp,
                     FocusChanged };
  enum class TKeyHandler { None, Edit, Grafik };
  enum class TWheelHandler { None, Spin, Combo, ImageCombo };
  struct TFilterHandlers {
    TKeyHandler Key = TKeyHandler::None;
    TWheelHandler Wheel = TWheelHandler::None;
    bool PlainEnter = false;
  };

  // Connects aSignal of aSender to aHandler(aSender) as the one handler of aHook.
  template <class TSender, class TSignal>
  void Hook(TSender* aSender, THook aHook, TSignal aSignal, void (TCustomEditors::*aHandler)(QObject*));
  void Unhook(QObject* aSender, THook aHook);
  void SetKeyHandler(QObject* aSender, TKeyHandler aHandler);
  void SetWheelHandler(QObject* aSender, TWheelHandler aHandler);
  void SetPlainEnter(QObject* aSender);
  TFilterHandlers& Filtered(QObject* aSender);
  void Forget(QObject* aSender);

 protected:
  /// Whether an unreadable text came or went since the flag was last taken.
  bool TakeUnreadableChanged() { return std::exchange(FUnreadableChanged, false); }

 private:
  std::map<int, TUnreadable> FUnreadable;
  bool FUnreadableChanged = false;

  TGetWindowHandleEvent FOnGetWindowHandle;
  TComponentEvent FOnEditEnter;
  TComponentEvent FOnGrafikEditExit;
  TValueLimitedEvent FOnValueLimited;
  TUnreadableMessageEvent FOnUnreadableMessage;
  bool FIsFocusChanged = false;

  QHash<QPair<QObject*, int>, QMetaObject::Connection> FHooks;
  QHash<QObject*, TFilterHandlers> FFiltered;
  QHash<QObject*, QMetaObject::Connection> FWatched;  // destroyed() of every bound object
};

}  // namespace app
