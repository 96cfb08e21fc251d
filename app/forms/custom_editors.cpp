/*
 * Connects form editors to shared handlers and boils down what the user does to one call,
 * EditorChanged with the editor's tag. The Init methods set the tag and connect signals through
 * Hook; keys, the wheel and plain focus changes come in through eventFilter. Number editors are
 * validated first, and a refused text is kept in FUnreadable under the tag until a valid value or
 * ForgetUnreadable removes it. The Silent setters block the editor's signals, so filling a form
 * does not look like input.
 */
#include "app/forms/custom_editors.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "app/language_resources.h"

namespace app {

namespace {

// The messages when the language library has no text for them.
constexpr const char* kBuiltInBelowMinimum = "The entered value %s is smaller than the minimum; the limits are %s.";
// FormatText fills the two %s in order, the typed text first and the limits second. A text from
// the language library has to keep that order.
constexpr const char* kBuiltInAboveMaximum = "The entered value %s is larger than the maximum; the limits are %s.";
constexpr const char* kBuiltInNotANumber = "The entered text %s is not a number.";

}  // namespace

// Falls back to aBuiltIn, read as UTF-8, so a message box or hint does not end up empty or showing
// a question mark.
QString LanguageTextOr(int aID, const char* aBuiltIn) {
  const std::string text = GetLanguageText(aID);
  // "?" is what the library answers for a text it does not know ("[?] ?" with the aliases shown).
  if (text.empty() || text == "?" || text == "[?] ?") return QString::fromUtf8(aBuiltIn);
  return QString::fromStdString(text);
}

// Fills the %s places from left to right. Arguments left over are dropped, and places left over
// stay in the text as they are.
QString FormatText(QString aFormat, std::initializer_list<QString> aArgs) {
  qsizetype from = 0;
  for (const QString& arg : aArgs) {
    const qsizetype at = aFormat.indexOf(QStringLiteral("%s"), from);
    if (at < 0) break;
    aFormat.replace(at, 2, arg);
    // The search goes on behind the inserted text, so a %s typed by the user is not filled in
    // turn: "%s < %s" with the arguments "%s" and "5" gives "%s < 5".
    from = at + arg.size();
  }
  return aFormat;
}

namespace {

QString ValueLimitMessage(const TValueLimit& aLimit) {
  switch (aLimit.Kind) {
    case TValueLimitKind::vlkBelowMinimum:
      return FormatText(LanguageTextOr(kTextValueBelowMinimum, kBuiltInBelowMinimum),
                        {aLimit.TypedText, aLimit.LimitsText});
    case TValueLimitKind::vlkAboveMaximum:
      return FormatText(LanguageTextOr(kTextValueAboveMaximum, kBuiltInAboveMaximum),
                        {aLimit.TypedText, aLimit.LimitsText});
    case TValueLimitKind::vlkNotANumber:
      // Takes one argument, since a text that is no number is not measured against limits.
      return FormatText(LanguageTextOr(kTextValueNotANumber, kBuiltInNotANumber), {aLimit.TypedText});
  }
  return {};
}

// The limits as the editor shows numbers: "0.0 mm … 1000.0 mm".
QString LimitsText(const TcxCurrencyEditProperties& aProperties) {
  const bool min = aProperties.AssignedMinValue(), max = aProperties.AssignedMaxValue();
  const QString low = aProperties.DisplayText(aProperties.MinValue());
  const QString high = aProperties.DisplayText(aProperties.MaxValue());
  if (min && max) return low + QStringLiteral(" … ") + high;
  // Reached with one limit set, because a value is found too small or too large only against an
  // assigned limit. With just a minimum of 0 the text reads "≥ 0.0 mm".
  return min ? QStringLiteral("≥ ") + low : QStringLiteral("≤ ") + high;
}

// The key of a key press as the character the handlers look at.
char16_t KeyChar(const QKeyEvent* aEvent) {
  // The main and the keypad Enter key both become 13, so the handlers compare with one value and
  // do not depend on the text a platform delivers.
  switch (aEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    default: break;
  }
  const QString text = aEvent->text();
  // Keys without text, such as the arrows, give 0, which eventFilter passes on untouched. Of a
  // longer text the first UTF-16 unit counts.
  return text.isEmpty() ? char16_t{0} : static_cast<char16_t>(text.at(0).unicode());
}

bool IsFocusable(const QWidget* aWidget, const QWidget* aWindow) {
  // A widget with a focus proxy is skipped because it would hand the focus to another one.
  // isVisibleTo leaves out widgets on hidden pages even though they stay in the focus chain.
  return aWidget->window() == aWindow && (aWidget->focusPolicy() & Qt::TabFocus) && !aWidget->focusProxy() &&
         aWidget->isVisibleTo(aWindow) && aWidget->isEnabled();
}

}  // namespace

TCustomEditors::TCustomEditors(QObject* aParent) : QObject(aParent) {}

TCustomEditors::~TCustomEditors() {
  for (const QMetaObject::Connection& c : std::as_const(FHooks)) QObject::disconnect(c);
  for (const QMetaObject::Connection& c : std::as_const(FWatched)) QObject::disconnect(c);
  // The keys are living objects, because Forget removes an editor as soon as it is destroyed.
  // Without that, this loop would call into freed memory.
  for (auto it = FFiltered.cbegin(); it != FFiltered.cend(); ++it) it.key()->removeEventFilter(this);
}

// ---------------------------------------------------------------------------------------------
// Hooks

template <class TSender, class TSignal>
void TCustomEditors::Hook(TSender* aSender, THook aHook, TSignal aSignal, void (TCustomEditors::*aHandler)(QObject*)) {
  // An editor has one connection for each kind of hook. Cutting the old one first means that a
  // second Init call does not report twice, and that the Grafik variants can swap a handler by
  // hooking the same kind again.
  Unhook(aSender, aHook);
  QObject* sender = aSender;
  FHooks.insert({sender, static_cast<int>(aHook)},
                connect(aSender, aSignal, this, [this, sender, aHandler] { (this->*aHandler)(sender); }));
  // One watch per sender is enough for its hooks and filters. It matters because a new object can
  // get the address of a destroyed one and would otherwise inherit its entries.
  if (!FWatched.contains(sender))
    FWatched.insert(sender, connect(sender, &QObject::destroyed, this, [this, sender] { Forget(sender); }));
}

// Does nothing when the kind is not hooked, so callers need not check. The watch on the sender
// stays, as other hooks may still need it.
void TCustomEditors::Unhook(QObject* aSender, THook aHook) {
  const auto it = FHooks.find({aSender, static_cast<int>(aHook)});
  if (it == FHooks.end()) return;
  QObject::disconnect(it.value());
  FHooks.erase(it);
}

// Installs the event filter on first use and hands back the settings to change. The reference
// points into FFiltered, so callers write one field at once and do not keep it.
TCustomEditors::TFilterHandlers& TCustomEditors::Filtered(QObject* aSender) {
  auto it = FFiltered.find(aSender);
  if (it == FFiltered.end()) {
    aSender->installEventFilter(this);
    it = FFiltered.insert(aSender, TFilterHandlers{});
    if (!FWatched.contains(aSender))
      FWatched.insert(aSender, connect(aSender, &QObject::destroyed, this, [this, aSender] { Forget(aSender); }));
  }
  return it.value();
}

// Changes the key handler alone; the wheel and enter settings of the same editor remain.
void TCustomEditors::SetKeyHandler(QObject* aSender, TKeyHandler aHandler) { Filtered(aSender).Key = aHandler; }

void TCustomEditors::SetWheelHandler(QObject* aSender, TWheelHandler aHandler) { Filtered(aSender).Wheel = aHandler; }

void TCustomEditors::SetPlainEnter(QObject* aSender) { Filtered(aSender).PlainEnter = true; }

// Runs while the sender is being destroyed, so the pointer serves as a key and is not
// dereferenced. Qt cuts the connections itself, which leaves just the entries to remove.
void TCustomEditors::Forget(QObject* aSender) {
  for (auto it = FHooks.begin(); it != FHooks.end();) {
    // erase returns the next valid iterator; incrementing the erased one would be undefined.
    if (it.key().first == aSender) it = FHooks.erase(it);
    else ++it;
  }
  FFiltered.remove(aSender);
  FWatched.remove(aSender);
}

bool TCustomEditors::eventFilter(QObject* aWatched, QEvent* aEvent) {
  const auto it = FFiltered.constFind(aWatched);
  if (it == FFiltered.cend()) return QObject::eventFilter(aWatched, aEvent);
  // A copy, since the handlers below call out to code that may add or remove filters and so move
  // the entries of FFiltered.
  const TFilterHandlers handlers = it.value();
  switch (aEvent->type()) {
    case QEvent::KeyPress: {
      if (handlers.Key == TKeyHandler::None) break;
      // The handler gets the key by reference and sets it to 0 when it has used it up. The editor
      // then does not see the key press.
      char16_t key = KeyChar(static_cast<QKeyEvent*>(aEvent));
      if (key == 0) break;
      if (handlers.Key == TKeyHandler::Edit) EditKeyPress(aWatched, key);
      else GrafikEditKeyPress(aWatched, key);
      if (key == 0) return true;
      break;
    }
    case QEvent::Wheel: {
      auto* wheel = static_cast<QWheelEvent*>(aEvent);
      // Stays true without a wheel handler, so the editor scrolls in its usual way.
      bool acts = true;
      switch (handlers.Wheel) {
        case TWheelHandler::None: break;
        case TWheelHandler::Spin: acts = cxSpinEditMouseWheel(aWatched, wheel); break;
        case TWheelHandler::Combo: acts = cxComboBoxMouseWheel(aWatched, wheel); break;
        case TWheelHandler::ImageCombo: acts = cxImageComboBoxMouseWheel(aWatched, wheel); break;
      }
      if (!acts) {
        // Not for this editor: the event goes on to the page, which scrolls.
        wheel->ignore();
        return true;
      }
      break;
    }
    // Serves editors without an Enter signal of their own. Focus that returns because a popup
    // closed is left out, as the user did not enter the editor anew.
    case QEvent::FocusIn:
      if (handlers.PlainEnter && static_cast<QFocusEvent*>(aEvent)->reason() != Qt::PopupFocusReason)
        CheckBoxEnter(aWatched);
      break;
    default: break;
  }
  return QObject::eventFilter(aWatched, aEvent);
}

// ---------------------------------------------------------------------------------------------
// Base operations

void TCustomEditors::SetNoUserAction(bool aValue) {}

// The result may be null when no window of the program is active; EditKeyPress has a fallback for
// that.
QWidget* TCustomEditors::GetWindowHandle() {
  if (FOnGetWindowHandle) return FOnGetWindowHandle();
  return QApplication::activeWindow();
}

// The tag is what goes on from here, not the object. A sender without a tag reports 0.
void TCustomEditors::Report(QObject* aSender) { EditorChanged(GetTag(aSender)); }

void TCustomEditors::EnterEditor(QObject* aSender) {
  if (FOnEditEnter) FOnEditEnter(aSender);
}

// ---------------------------------------------------------------------------------------------
// Initialisers

TcxCurrencyEditProxy TCustomEditors::InitCxCurrencyEdit(TcxCurrencyEditProxy aProxy, int aTag) {
  // With 0 the editor keeps the tag it already carries.
  if (aTag != 0) aProxy.SetTag(aTag);
  if (TcxCurrencyEdit* edit = aProxy.Control()) {
    Hook(edit, THook::Enter, &TcxCurrencyEdit::Enter, &TCustomEditors::cxCurrencyEditEnter);
    Hook(edit, THook::Click, &TcxCurrencyEdit::Click, &TCustomEditors::cxCurrencyEditClick);
    Hook(edit, THook::Exit, &TcxCurrencyEdit::Exit, &TCustomEditors::cxCurrencyEditExit);
    SetKeyHandler(edit, TKeyHandler::Edit);
    // FocusChanged needs no sender and just sets a flag, so it is connected by hand. The Unhook
    // keeps the rule of one connection, and the Hook calls above have already set the watch.
    Unhook(edit, THook::FocusChanged);
    FHooks.insert({edit, static_cast<int>(THook::FocusChanged)},
                  connect(edit, &TcxCurrencyEdit::FocusChanged, this, [this] { FIsFocusChanged = true; }));
  } else if (TcxBarEditItem* item = aProxy.BarItem()) {
    Hook(item, THook::Enter, &TcxBarEditItem::Enter, &TCustomEditors::cxCurrencyEditEnter);
    // A bar item has no validation of its own on leaving, so Change and Exit both lead to the
    // handler that runs the validator.
    Hook(item, THook::Change, &TcxBarEditItem::Change, &TCustomEditors::cxCurrencyEditExit);
    Hook(item, THook::Exit, &TcxBarEditItem::Exit, &TCustomEditors::cxCurrencyEditExit);
    Hook(item, THook::CurChange, &TcxBarEditItem::CurChange, &TCustomEditors::cxBarEditItemCurChange);
  }
  if (TcxCurrencyEditProperties* properties = aProxy.GetProperties()) {
    // The editor may outlive this binder (a page's editors go with the page's widgets).
    const QPointer<TCustomEditors> self(this);
    // An editor control calls this itself; for a bar item cxCurrencyEditExit does. When the binder
    // is gone the callback does nothing and the value passes unchecked.
    properties->SetOnValidate([self](QObject* aSender, QVariant& aDisplayValue, QString& aErrorText, bool& aError) {
      if (self) self->cxCurrencyEditPropertiesValidate(aSender, aDisplayValue, aErrorText, aError);
    });
  }
  return aProxy;
}

// Starts from the normal set-up and then changes it, so the order matters: the Exit hook is
// replaced, the click that selects the text is removed, and Enter or Escape hides the editor
// instead of moving the focus.
void TCustomEditors::InitCxCurrencyEdit_Grafik(TcxCurrencyEdit* aCurrencyEdit, int aTag) {
  InitCxCurrencyEdit(aCurrencyEdit, aTag);
  if (!aCurrencyEdit) return;
  Unhook(aCurrencyEdit, THook::Click);
  Hook(aCurrencyEdit, THook::Exit, &TcxCurrencyEdit::Exit, &TCustomEditors::cxCurrencyEditGrafikExit);
  SetKeyHandler(aCurrencyEdit, TKeyHandler::Grafik);
}

// Changes and leaving share one handler, so a single step can report more than once. With a
// binding, the repeats write nothing because the values already agree.
TcxSpinEditProxy TCustomEditors::InitCxSpinEdit(TcxSpinEditProxy aProxy, int aTag) {
  if (aTag != 0) aProxy.SetTag(aTag);
  if (TcxSpinEdit* edit = aProxy.Control()) {
    Hook(edit, THook::Enter, &TcxSpinEdit::Enter, &TCustomEditors::cxSpinEditEnter);
    Hook(edit, THook::Exit, &TcxSpinEdit::Exit, &TCustomEditors::cxSpinEditExit);
    Hook(edit, THook::PropertiesChange, &TcxSpinEdit::PropertiesChange, &TCustomEditors::cxSpinEditExit);
    SetKeyHandler(edit, TKeyHandler::Edit);
    SetWheelHandler(edit, TWheelHandler::Spin);
  } else if (TcxBarEditItem* item = aProxy.BarItem()) {
    Hook(item, THook::Enter, &TcxBarEditItem::Enter, &TCustomEditors::cxSpinEditEnter);
    Hook(item, THook::Exit, &TcxBarEditItem::Exit, &TCustomEditors::cxSpinEditExit);
    Hook(item, THook::Change, &TcxBarEditItem::Change, &TCustomEditors::cxSpinEditExit);
    // EditorValueChanging emits PropertiesChange and PropertiesEditValueChanged one after the
    // other, so each change by the user reports twice here.
    Hook(item, THook::PropertiesChange, &TcxBarEditItem::PropertiesChange, &TCustomEditors::cxSpinEditExit);
    Hook(item, THook::PropertiesEditValueChanged, &TcxBarEditItem::PropertiesEditValueChanged,
         &TCustomEditors::cxSpinEditExit);
  }
  return aProxy;
}

TcxCheckBoxProxy TCustomEditors::InitCxCheckBox(TcxCheckBoxProxy aProxy, int aTag) {
  if (aTag != 0) aProxy.SetTag(aTag);
  if (TcxCheckBox* box = aProxy.Control()) {
    Hook(box, THook::Enter, &TcxCheckBox::Enter, &TCustomEditors::cxCheckBoxEnter);
    Hook(box, THook::Click, &TcxCheckBox::Click, &TCustomEditors::cxCheckBoxClick);
  } else if (TcxBarEditItem* item = aProxy.BarItem()) {
    Hook(item, THook::Enter, &TcxBarEditItem::Enter, &TCustomEditors::cxCheckBoxEnter);
    // Uses CurChange and not Change: the user's click reports, while SetEditValue from code does
    // not.
    Hook(item, THook::CurChange, &TcxBarEditItem::CurChange, &TCustomEditors::cxCheckBoxClick);
  }
  return aProxy;
}

TcxComboBoxProxy TCustomEditors::InitCxComboBox(TcxComboBoxProxy aProxy, int aTag) {
  if (aTag != 0) aProxy.SetTag(aTag);
  // Clears the selection, so the page has to set the index after this call. Done silently because
  // on a repeated Init the handlers are already connected.
  SilentSetItemIndex_Combo(aProxy, -1);
  if (TcxComboBox* combo = aProxy.Control()) {
    Hook(combo, THook::Enter, &TcxComboBox::Enter, &TCustomEditors::cxComboBoxEnter);
    SetKeyHandler(combo, TKeyHandler::Edit);
    Hook(combo, THook::PropertiesChange, &TcxComboBox::PropertiesChange, &TCustomEditors::cxComboBoxPropertiesChange);
    Hook(combo, THook::Exit, &TcxComboBox::Exit, &TCustomEditors::cxComboBoxExit);
    // Together with the filter this keeps the wheel from changing a closed box while the user
    // scrolls the page.
    SetWheelHandler(combo, TWheelHandler::Combo);
  } else if (TcxBarEditItem* item = aProxy.BarItem()) {
    Hook(item, THook::Enter, &TcxBarEditItem::Enter, &TCustomEditors::cxComboBoxEnter);
    Hook(item, THook::Change, &TcxBarEditItem::Change, &TCustomEditors::cxComboBoxPropertiesChange);
  }
  return aProxy;
}

// Replaces the change and exit hooks of the normal set-up, so both also reach FOnGrafikEditExit
// after the report.
void TCustomEditors::InitCxComboBox_Grafik(TcxComboBox* aComboBox, int aTag) {
  InitCxComboBox(aComboBox, aTag);
  if (!aComboBox) return;
  Hook(aComboBox, THook::PropertiesChange, &TcxComboBox::PropertiesChange,
       &TCustomEditors::cxComboBoxGrafikPropertiesChange);
  Hook(aComboBox, THook::Exit, &TcxComboBox::Exit, &TCustomEditors::cxComboBoxGrafikExit);
}

// Unlike the plain combo box there is no Exit hook; a choice reports through PropertiesChange, and
// leaving the box reports nothing.
TcxImageComboBoxProxy TCustomEditors::InitCxImageComboBox(TcxImageComboBoxProxy aProxy, int aTag) {
  if (aTag != 0) aProxy.SetTag(aTag);
  SilentSetItemIndex_ImageCombo(aProxy, -1);
  if (TcxImageComboBox* combo = aProxy.Control()) {
    Hook(combo, THook::Enter, &TcxImageComboBox::Enter, &TCustomEditors::cxImageComboBoxEnter);
    SetKeyHandler(combo, TKeyHandler::Edit);
    Hook(combo, THook::PropertiesChange, &TcxImageComboBox::PropertiesChange,
         &TCustomEditors::cxImageComboBoxPropertiesChange);
    SetWheelHandler(combo, TWheelHandler::ImageCombo);
  } else if (TcxBarEditItem* item = aProxy.BarItem()) {
    Hook(item, THook::Enter, &TcxBarEditItem::Enter, &TCustomEditors::cxImageComboBoxEnter);
    Hook(item, THook::Change, &TcxBarEditItem::Change, &TCustomEditors::cxImageComboBoxPropertiesChange);
  }
  return aProxy;
}

void TCustomEditors::InitCxTextEdit(TcxTextEdit* aTextEdit, int aTag) {
  if (!aTextEdit) return;
  if (aTag != 0) SetTag(aTextEdit, aTag);
  Hook(aTextEdit, THook::Enter, &TcxTextEdit::Enter, &TCustomEditors::cxTextEditEnter);
  Hook(aTextEdit, THook::Click, &TcxTextEdit::Click, &TCustomEditors::cxTextEditClick);
  Hook(aTextEdit, THook::Exit, &TcxTextEdit::Exit, &TCustomEditors::cxTextEditExit);
  SetKeyHandler(aTextEdit, TKeyHandler::Edit);
  // Connected by hand as in InitCxCurrencyEdit; the flag lets the first click after a focus change
  // select the whole text.
  Unhook(aTextEdit, THook::FocusChanged);
  FHooks.insert({aTextEdit, static_cast<int>(THook::FocusChanged)},
                connect(aTextEdit, &TcxTextEdit::FocusChanged, this, [this] { FIsFocusChanged = true; }));
}

void TCustomEditors::InitCxTextEdit(TcxBarEditItem* aBarEditItem, int aTag) {
  if (!aBarEditItem) return;
  if (aTag != 0) SetTag(aBarEditItem, aTag);
  Hook(aBarEditItem, THook::Enter, &TcxBarEditItem::Enter, &TCustomEditors::cxTextEditEnter);
  // Change comes from SetEditValue and Exit from leaving the editor; both report the text. What
  // the user types in between goes to cxBarEditItemCurChange, which does not report.
  Hook(aBarEditItem, THook::Change, &TcxBarEditItem::Change, &TCustomEditors::cxTextEditExit);
  Hook(aBarEditItem, THook::Exit, &TcxBarEditItem::Exit, &TCustomEditors::cxTextEditExit);
  Hook(aBarEditItem, THook::CurChange, &TcxBarEditItem::CurChange, &TCustomEditors::cxBarEditItemCurChange);
}

// Sets no key handler, so Enter stays with the memo and does not jump to the next control.
void TCustomEditors::InitCxMemo(TcxMemo* aMemo, int aTag) {
  if (!aMemo) return;
  if (aTag != 0) SetTag(aMemo, aTag);
  Hook(aMemo, THook::Enter, &TcxMemo::Enter, &TCustomEditors::cxMemoEnter);
  Hook(aMemo, THook::Click, &TcxMemo::Click, &TCustomEditors::cxMemoClick);
  Hook(aMemo, THook::Exit, &TcxMemo::Exit, &TCustomEditors::cxMemoExit);
}

void TCustomEditors::InitCxDateEdit(TcxDateEdit* aDateEdit, int aTag) {
  if (!aDateEdit) return;
  if (aTag != 0) SetTag(aDateEdit, aTag);
  Hook(aDateEdit, THook::Enter, &TcxDateEdit::Enter, &TCustomEditors::cxDateEditEnter);
  Hook(aDateEdit, THook::Click, &TcxDateEdit::Click, &TCustomEditors::cxDateEditClick);
  Hook(aDateEdit, THook::Exit, &TcxDateEdit::Exit, &TCustomEditors::cxDateEditExit);
  SetKeyHandler(aDateEdit, TKeyHandler::Edit);
  aDateEdit->Properties().SetDateOnError(TDateOnError::deNull);
  // A date reports while it changes, when the calendar closes and on leaving. A listener has to
  // cope with repeats; a binding does so by comparing first.
  Hook(aDateEdit, THook::PropertiesChange, &TcxDateEdit::PropertiesChange, &TCustomEditors::cxDateEditPropertiesChange);
  Hook(aDateEdit, THook::CloseUp, &TcxDateEdit::PropertiesCloseUp, &TCustomEditors::cxDateEditPropertiesCloseUp);
}

void TCustomEditors::InitCheckBox(QCheckBox* aCheckBox, int aTag) {
  if (!aCheckBox) return;
  if (aTag != 0) SetTag(aCheckBox, aTag);
  // A plain QCheckBox has no Enter signal, so entering it is taken from the FocusIn event.
  SetPlainEnter(aCheckBox);
  // toggled also fires when code calls setChecked, so fill the box with SilentCheck_Box if that
  // must not report.
  Hook(aCheckBox, THook::Click, &QCheckBox::toggled, &TCustomEditors::CheckBoxClick);
}

void TCustomEditors::InitRadioButton(QRadioButton* aRadioButton, int aTag) {
  if (!aRadioButton) return;
  if (aTag != 0) SetTag(aRadioButton, aTag);
  // A radio button's click is its becoming checked; the one that goes off does not report.
  Unhook(aRadioButton, THook::Click);
  // Hook cannot be used here because the slot needs the checked state. The steps it takes are
  // repeated by hand: Unhook above, the insert and the watch below.
  QObject* sender = aRadioButton;
  FHooks.insert({sender, static_cast<int>(THook::Click)},
                connect(aRadioButton, &QRadioButton::toggled, this, [this, sender](bool aChecked) {
                  if (aChecked) RadioButtonClick(sender);
                }));
  if (!FWatched.contains(sender))
    FWatched.insert(sender, connect(sender, &QObject::destroyed, this, [this, sender] { Forget(sender); }));
}

void TCustomEditors::InitCxRadioButton(TcxRadioButton* aRadioButton, int aTag) {
  if (!aRadioButton) return;
  if (aTag != 0) SetTag(aRadioButton, aTag);
  Hook(aRadioButton, THook::Click, &TcxRadioButton::Click, &TCustomEditors::cxRadioButtonClick);
}

void TCustomEditors::InitCxRadioGroup(TcxBarEditItem* aRadioGroup, int aTag) {
  if (!aRadioGroup) return;
  // The tag goes to the bar item and to the first entry of the group, because
  // cxRadioGroupPropertiesChange reports the tag of that entry. With 0 both keep what they have,
  // and an empty group gets the tag on the item alone.
  if (aTag != 0) {
    SetTag(aRadioGroup, aTag);
    if (auto* properties = dynamic_cast<TcxRadioGroupProperties*>(aRadioGroup->Properties());
        properties && !properties->Items().empty())
      properties->Items().front().Tag = aTag;
  }
  Hook(aRadioGroup, THook::Enter, &TcxBarEditItem::Enter, &TCustomEditors::cxRadioGroupEnter);
  Hook(aRadioGroup, THook::PropertiesEditValueChanged, &TcxBarEditItem::PropertiesEditValueChanged,
       &TCustomEditors::cxRadioGroupPropertiesChange);
}

// ---------------------------------------------------------------------------------------------
// Handlers

void TCustomEditors::ControlEnter(QObject* aSender) { EnterEditor(aSender); }
void TCustomEditors::ControlChange(QObject* aSender) { Report(aSender); }
void TCustomEditors::CheckBoxEnter(QObject* aSender) { EnterEditor(aSender); }
void TCustomEditors::CheckBoxClick(QObject* aSender) { Report(aSender); }
void TCustomEditors::RadioButtonClick(QObject* aSender) { Report(aSender); }
void TCustomEditors::cxCurrencyEditEnter(QObject* aSender) { EnterEditor(aSender); }

// For a bar item this runs the validator before the report. A control passes straight to Report,
// since its own validation does this work.
void TCustomEditors::cxCurrencyEditExit(QObject* aSender) {
  if (auto* item = qobject_cast<TcxBarEditItem*>(aSender)) {
    const TcxCurrencyEditProxy proxy(item);
    if (const TcxCurrencyEditProperties* properties = proxy.GetProperties(); properties && properties->OnValidate()) {
      // A copy, as the validator turns an accepted text into a number in place. A refused value is
      // not written back, and the item keeps the text the user typed.
      QVariant value = item->EditValue();
      QString errorText;
      bool error = false;
      properties->OnValidate()(item, value, errorText, error);
      if (!error) {
        // Writing back must not run this handler again through Change.
        const QSignalBlocker blocker(item);
        item->SetEditValue(value);
      }
    }
  }
  // Also runs after a refusal: the listener has to learn that the field no longer shows a usable
  // value.
  Report(aSender);
}

void TCustomEditors::cxCurrencyEditGrafikExit(QObject* aSender) {
  cxCurrencyEditExit(aSender);
  // Called after the report, so the listener finds the new value already processed.
  if (FOnGrafikEditExit) FOnGrafikEditExit(aSender);
}

// The first click after a focus change selects the text, and later clicks place the cursor as
// usual. The flag is shared by the editors of this binder, not kept for each one.
void TCustomEditors::cxCurrencyEditClick(QObject* aSender) {
  if (!FIsFocusChanged) return;
  if (auto* edit = qobject_cast<QLineEdit*>(aSender)) edit->selectAll();
  FIsFocusChanged = false;
}

// Ends in one of two ways. An accepted value goes back as a double in aDisplayValue and
// ValueAccepted runs; otherwise aError is set, aDisplayValue stays as it came and ValueLimited
// runs. With limits of 0 and 1000, 250 is accepted and -20 is refused as too small.
void TCustomEditors::cxCurrencyEditPropertiesValidate(QObject* aSender, QVariant& aDisplayValue, QString& aErrorText,
                                                      bool& aError) {
  const TcxCurrencyEditProxy proxy(aSender);
  const TcxCurrencyEditProperties* properties = proxy.GetProperties();
  if (!properties) return;
  TValueLimit limit;
  double value = 0.0;
  bool converted = false;
  // A bar item may already hold a number, for instance one written back by an earlier validation.
  // Its text is then made from the number, so that a message can still quote it.
  if (aDisplayValue.typeId() == QMetaType::Double || aDisplayValue.typeId() == QMetaType::Int) {
    value = aDisplayValue.toDouble(&converted);
    limit.TypedText = properties->EditText(value);
  } else {
    limit.TypedText = aDisplayValue.toString().trimmed();
    converted = properties->TextToValue(limit.TypedText, value);
  }
  // "inf" and "nan" are no values of a field.
  converted = converted && std::isfinite(value);
  // The limits themselves are allowed: 1000 passes with a maximum of 1000. A value that did not
  // convert matches none of the three branches and goes on to the refusal.
  if (properties->AssignedMinValue() && converted && value < properties->MinValue())
    limit.Kind = TValueLimitKind::vlkBelowMinimum;
  else if (properties->AssignedMaxValue() && converted && value > properties->MaxValue())
    limit.Kind = TValueLimitKind::vlkAboveMaximum;
  else if (converted) {
    aDisplayValue = value;
    ValueAccepted(aSender);
    return;
  }
  // Refused, not replaced: a value the user never typed must not reach the design case (a
  // limit in place of a stand-off of -20 mm calculates another case), and the text stays for
  // the user to correct.
  if (limit.Kind != TValueLimitKind::vlkNotANumber) limit.LimitsText = LimitsText(*properties);
  // The value the editor reports at this point, passed along beside the refused text.
  limit.Value = proxy.GetValue();
  // A handler that is set supplies the whole message, and the built-in wording is then not used.
  limit.Message = FOnUnreadableMessage ? FOnUnreadableMessage(aSender, limit) : ValueLimitMessage(limit);
  aErrorText = limit.Message;
  aError = true;
  ValueLimited(aSender, limit);
}

void TCustomEditors::ValueLimited(QObject* aEditor, const TValueLimit& aLimit) {
  // The unreadable text first: forgetting one drops its hint, and the new hint must stay.
  FUnreadable[GetTag(aEditor)] = {aEditor, aLimit.TypedText, aLimit.Message};
  // Tells that the set of refused texts changed, even if no value in the design case did.
  FUnreadableChanged = true;
  if (auto* edit = qobject_cast<TcxCurrencyEdit*>(aEditor)) edit->SetLimitHint(aLimit.Message);
  else if (auto* item = qobject_cast<TcxBarEditItem*>(aEditor)) item->SetLimitHint(aLimit.Message);
  // Comes last, so the listener already finds the text in FUnreadable and the hint on the editor.
  if (FOnValueLimited) FOnValueLimited(aEditor, aLimit);
}

void TCustomEditors::ValueAccepted(QObject* aEditor) {
  // Returns at once when nothing was refused under this tag, which is the usual case. The hint is
  // cleared afterwards either way.
  ForgetUnreadable(GetTag(aEditor));
  if (auto* edit = qobject_cast<TcxCurrencyEdit*>(aEditor)) edit->SetLimitHint({});
  else if (auto* item = qobject_cast<TcxBarEditItem*>(aEditor)) item->SetLimitHint({});
}

namespace {

// Whether an editor still shows the text it refused (a bar item keeps it as its edit value).
bool ShowsUnreadable(const QObject* aEditor) {
  // An entry can be out of date when the editor has been filled with another value since, so the
  // control is asked itself. A bar item counts for as long as it exists.
  if (const auto* edit = qobject_cast<const TcxCurrencyEdit*>(aEditor)) return edit->HoldsTypedText();
  return aEditor != nullptr;
}

}  // namespace

// Leaves out stale entries without erasing them; they remain in FUnreadable until ForgetUnreadable
// or a new text under the same tag.
std::map<int, TCustomEditors::TUnreadable> TCustomEditors::Unreadable() const {
  std::map<int, TUnreadable> shown;
  for (const auto& [tag, unreadable] : FUnreadable)
    if (ShowsUnreadable(unreadable.Editor.data())) shown.emplace(tag, unreadable);
  return shown;
}

// EditorChanged of the anchor editors asks this before it applies a value, so that a field with a
// refused text does not write its old number.
bool TCustomEditors::IsUnreadable(int aTag) const {
  const auto it = FUnreadable.find(aTag);
  return it != FUnreadable.end() && ShowsUnreadable(it->second.Editor.data());
}

void TCustomEditors::ForgetUnreadable(int aTag) {
  const auto it = FUnreadable.find(aTag);
  if (it == FUnreadable.end()) return;
  // Taken before the erase, which destroys the entry. The QPointer is null if the editor is
  // already gone, and the cast below then gives null as well.
  const QPointer<QObject> editor = it->second.Editor;
  FUnreadable.erase(it);
  FUnreadableChanged = true;
  if (auto* edit = qobject_cast<TcxCurrencyEdit*>(editor.data())) edit->DropTypedText();
}

void TCustomEditors::ForgetUnreadable() {
  while (!FUnreadable.empty()) ForgetUnreadable(FUnreadable.begin()->first);
}

void TCustomEditors::cxBarEditItemCurChange(QObject* aSender) {}
void TCustomEditors::cxTextEditEnter(QObject* aSender) { EnterEditor(aSender); }
void TCustomEditors::cxTextEditExit(QObject* aSender) { Report(aSender); }
void TCustomEditors::cxTextEditClick(QObject* aSender) { cxCurrencyEditClick(aSender); }
void TCustomEditors::cxMemoEnter(QObject* aSender) { EnterEditor(aSender); }
void TCustomEditors::cxMemoExit(QObject* aSender) { Report(aSender); }
void TCustomEditors::cxMemoClick(QObject* aSender) {}

void TCustomEditors::cxDateEditEnter(QObject* aSender) {
  // Opens the calendar as soon as the field is entered, before the page is told.
  if (auto* edit = qobject_cast<TcxDateEdit*>(aSender)) edit->DropDown();
  EnterEditor(aSender);
}

void TCustomEditors::cxDateEditExit(QObject* aSender) { Report(aSender); }

void TCustomEditors::cxDateEditClick(QObject* aSender) {
  // Selects the text on each click, without the focus flag that the number editors look at.
  if (auto* edit = qobject_cast<QLineEdit*>(aSender)) edit->selectAll();
}

void TCustomEditors::cxDateEditPropertiesChange(QObject* aSender) { Report(aSender); }
void TCustomEditors::cxDateEditPropertiesCloseUp(QObject* aSender) { Report(aSender); }
void TCustomEditors::cxSpinEditEnter(QObject* aSender) { EnterEditor(aSender); }
void TCustomEditors::cxSpinEditExit(QObject* aSender) { Report(aSender); }

// The answer tells eventFilter whether the editor may have the event. With the pointer outside the
// spin editor the result is false and the page scrolls instead.
bool TCustomEditors::cxSpinEditMouseWheel(QObject* aSender, QWheelEvent* aEvent) {
  auto* edit = qobject_cast<QWidget*>(aSender);
  return edit && edit->rect().contains(aEvent->position().toPoint());
}

void TCustomEditors::cxComboBoxEnter(QObject* aSender) { EnterEditor(aSender); }
void TCustomEditors::cxComboBoxPropertiesChange(QObject* aSender) { Report(aSender); }

void TCustomEditors::cxComboBoxGrafikPropertiesChange(QObject* aSender) {
  cxComboBoxPropertiesChange(aSender);
  // Runs after the report and on each change of the selection, not just on leaving the box.
  if (FOnGrafikEditExit) FOnGrafikEditExit(aSender);
}

void TCustomEditors::cxComboBoxExit(QObject* aSender) { Report(aSender); }

void TCustomEditors::cxComboBoxGrafikExit(QObject* aSender) {
  cxComboBoxExit(aSender);
  if (FOnGrafikEditExit) FOnGrafikEditExit(aSender);
}

namespace {

// The wheel may change a combo box only while its list is open and the pointer is over it.
template <class TCombo>
bool WheelInsideOpenList(QObject* aSender, const QWheelEvent* aEvent) {
  auto* combo = qobject_cast<TCombo*>(aSender);
  // A closed list gives false, so eventFilter holds the wheel back from the box.
  if (!combo || !combo->DroppedDown() || !combo->view()) return false;
  const QWidget* popup = combo->view()->window();
  // The list is a window of its own, so the pointer is compared in screen coordinates; a position
  // relative to the combo box would not fit its frame.
  return popup->isVisible() && popup->frameGeometry().contains(aEvent->globalPosition().toPoint());
}

}  // namespace

bool TCustomEditors::cxComboBoxMouseWheel(QObject* aSender, QWheelEvent* aEvent) {
  return WheelInsideOpenList<TcxComboBox>(aSender, aEvent);
}

void TCustomEditors::cxImageComboBoxEnter(QObject* aSender) { EnterEditor(aSender); }
void TCustomEditors::cxImageComboBoxPropertiesChange(QObject* aSender) { Report(aSender); }

bool TCustomEditors::cxImageComboBoxMouseWheel(QObject* aSender, QWheelEvent* aEvent) {
  return WheelInsideOpenList<TcxImageComboBox>(aSender, aEvent);
}

void TCustomEditors::cxCheckBoxEnter(QObject* aSender) { EnterEditor(aSender); }
void TCustomEditors::cxCheckBoxClick(QObject* aSender) { Report(aSender); }
void TCustomEditors::cxRadioButtonClick(QObject* aSender) { Report(aSender); }
void TCustomEditors::cxRadioGroupEnter(QObject* aSender) { EnterEditor(aSender); }

void TCustomEditors::cxRadioGroupPropertiesChange(QObject* aSender) {
  if (auto* item = qobject_cast<TcxBarEditItem*>(aSender)) {
    if (auto* properties = dynamic_cast<TcxRadioGroupProperties*>(item->Properties());
        properties && !properties->Items().empty()) {
      // Reports the tag of the first entry, whichever entry was chosen. The listener reads the
      // choice from the edit value. Without entries the tag of the bar item is used below.
      EditorChanged(properties->Items().front().Tag);
      return;
    }
  }
  Report(aSender);
}

void TCustomEditors::ItemEnter(QObject* aSender) { EnterEditor(aSender); }
void TCustomEditors::ItemChange(QObject* aSender) { Report(aSender); }
void TCustomEditors::TagChange(QObject* aSender) { EditorChanged(GetTag(aSender)); }

// Enter acts like Tab. Moving the focus makes the editor exit, and that exit is what reports the
// value.
void TCustomEditors::EditKeyPress(QObject* aSender, char16_t& aKey) {
  if (aKey != 13) return;
  QWidget* window = GetWindowHandle();
  // Without a window from the callback or the application, the window of the editor itself is
  // taken.
  if (!window)
    if (auto* widget = qobject_cast<QWidget*>(aSender)) window = widget->window();
  FocusNextControl(window);
  // Marks the key as used, so the editor does not handle Enter a second time.
  aKey = 0;
}

// Enter and Escape both hide the editor and are used up; other keys go on to it.
void TCustomEditors::GrafikEditKeyPress(QObject* aSender, char16_t& aKey) {
  if (aKey != 13 && aKey != 27) return;
  if (auto* widget = qobject_cast<QWidget*>(aSender)) widget->hide();
  aKey = 0;
}

// ---------------------------------------------------------------------------------------------
// Class operations

void TCustomEditors::InitCxCurrencyEditProperties(TcxCurrencyEditProperties* aProperties, int aDecimalPlaces,
                                                  double aMinValue, bool aUseMinValue, double aMaxValue,
                                                  bool aUseMaxValue, const QString& aPrefix, const QString& aSuffix) {
  if (!aProperties) return;
  // A negative number of places counts as 0, which gives the format "0" without a point.
  const int decimals = std::max(0, aDecimalPlaces);
  // Brackets the settings up to EndUpdate, so that they take effect as one change. A return added
  // in between would leave the update open.
  aProperties->BeginUpdate();
  aProperties->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
  aProperties->SetAutoSelect(true);
  aProperties->SetNullable(false);
  aProperties->SetUseThousandSeparator(false);
  aProperties->SetUseLeftAlignmentOnEditing(false);
  QString editFormat = QStringLiteral("0");
  if (decimals > 0) editFormat += u'.' + QString(decimals, u'0');
  // With two decimals and the suffix "mm" the edit format is "0.00" and the display format "0.00
  // mm"; the prefix "d =" makes it "d = 0.00 mm". The unit is thus not part of the text being
  // edited.
  QString displayFormat = editFormat;
  if (!aPrefix.isEmpty()) displayFormat = aPrefix + u' ' + displayFormat;
  if (!aSuffix.isEmpty()) displayFormat += u' ' + aSuffix;
  aProperties->SetEditFormat(editFormat);
  aProperties->SetDisplayFormat(displayFormat);
  aProperties->SetDecimalPlaces(decimals);
  aProperties->SetAssignedDecimalPlaces(true);
  aProperties->SetMinValue(aMinValue);
  // The limit is stored even when it is not in use. Validation and LimitsText look at this flag
  // first, so a filler value does no harm.
  aProperties->SetAssignedMinValue(aUseMinValue);
  aProperties->SetMaxValue(aMaxValue);
  aProperties->SetAssignedMaxValue(aUseMaxValue);
  aProperties->EndUpdate();
}

void TCustomEditors::InitCxCurrencyEditProperties(const TcxCurrencyEditProxy& aProxy, int aDecimalPlaces,
                                                  double aMinValue, bool aUseMinValue, double aMaxValue,
                                                  bool aUseMaxValue, const QString& aPrefix, const QString& aSuffix) {
  InitCxCurrencyEditProperties(aProxy.GetProperties(), aDecimalPlaces, aMinValue, aUseMinValue, aMaxValue,
                               aUseMaxValue, aPrefix, aSuffix);
}

// The blocker silences the whole object, so other listeners of the box miss the change too. It
// restores the earlier state on return, which makes nested use possible.
void TCustomEditors::SilentCheck_Box(QCheckBox* aCheckBox, bool aChecked) {
  if (!aCheckBox) return;
  const QSignalBlocker blocker(aCheckBox);
  aCheckBox->setChecked(aChecked);
}

void TCustomEditors::SilentCheck_Box(TcxBarEditItem* aBarEditItem, bool aChecked) {
  if (!aBarEditItem) return;
  // SetEditValue emits Change, which the Init methods hook for several editor kinds; the blocker
  // holds it back.
  const QSignalBlocker blocker(aBarEditItem);
  aBarEditItem->SetEditValue(aChecked);
}

void TCustomEditors::SilentCheck_Box(const TcxCheckBoxProxy& aProxy, bool aChecked) {
  if (TcxCheckBox* box = aProxy.Control()) SilentCheck_Box(static_cast<QCheckBox*>(box), aChecked);
  else SilentCheck_Box(aProxy.BarItem(), aChecked);
}

void TCustomEditors::SilentCheck_Radio(QRadioButton* aRadioButton, bool aChecked) {
  if (!aRadioButton) return;
  // The button that an exclusive group turns off reports nothing, since only a button that
  // becomes checked reports.
  const QSignalBlocker blocker(aRadioButton);
  aRadioButton->setChecked(aChecked);
}

void TCustomEditors::SilentSetItemIndex_Combo(const TcxComboBoxProxy& aProxy, int aItemIndex, bool aForceSelection) {
  QObject* component = aProxy.Component();
  if (!component) return;
  const QSignalBlocker blocker(component);
  // With three entries, 7 becomes 2 and -5 becomes -1. An empty list has the upper bound -1, so
  // the range stays valid and nothing is selected.
  aProxy.SetItemIndex(std::clamp(aItemIndex, -1, aProxy.ItemCount() - 1));
}

void TCustomEditors::SilentSetItemIndex_ImageCombo(const TcxImageComboBoxProxy& aProxy, int aItemIndex,
                                                   bool aForceSelection) {
  QObject* component = aProxy.Component();
  if (!component) return;
  const QSignalBlocker blocker(component);
  aProxy.SetItemIndex(std::clamp(aItemIndex, -1, aProxy.ItemCount() - 1));
}

void TCustomEditors::SilentSetDate(TcxDateEdit* aDateEdit, const QDate& aDate) {
  if (!aDateEdit) return;
  const QSignalBlocker blocker(aDateEdit);
  aDateEdit->SetDate(aDate);
}

// Converts the stored date and leaves the null check and the blocking to the QDate overload.
void TCustomEditors::SilentSetDate(TcxDateEdit* aDateEdit, persistence::TDate aDate) {
  SilentSetDate(aDateEdit, DateFromTDate(aDate));
}

void TCustomEditors::SilentSetSelectedGroupItem_Gallery(QListWidget* aGallery, QListWidgetItem* aGroupItem) {
  if (!aGallery) return;
  const QSignalBlocker blocker(aGallery);
  aGallery->setCurrentItem(aGroupItem);
}

// Does not call ForgetUnreadable: an earlier refused text keeps its entry, and ShowsUnreadable
// decides whether it still counts.
void TCustomEditors::SilentSetValue(const TcxCurrencyEditProxy& aProxy, double aValue) {
  QObject* component = aProxy.Component();
  if (!component) return;
  const QSignalBlocker blocker(component);
  aProxy.SetValue(aValue);
}

void TCustomEditors::SilentSetValue(const TcxSpinEditProxy& aProxy, double aValue) {
  QObject* component = aProxy.Component();
  if (!component) return;
  const QSignalBlocker blocker(component);
  aProxy.SetValue(aValue);
}

void TCustomEditors::SilentSetText(QLineEdit* aEdit, const QString& aText) {
  if (!aEdit) return;
  const QSignalBlocker blocker(aEdit);
  aEdit->setText(aText);
}

void TCustomEditors::SilentSetText(TcxMemo* aMemo, const QString& aText) {
  if (!aMemo) return;
  const QSignalBlocker blocker(aMemo);
  aMemo->SetText(aText);
}

void TCustomEditors::SetItemIndex_NoUserAction(TcxComboBox* aComboBox, int aItemIndex) {
  if (!aComboBox) return;
  SetNoUserAction(true);
  // Resets the selection without a signal, so that the next line is a real change even if
  // aItemIndex was already selected. Setting 2 over 2 would otherwise leave the handlers silent.
  SilentSetItemIndex_Combo(aComboBox, -1);
  // Not blocked: the handlers run as for a choice by the user, but between the two SetNoUserAction
  // calls. Unlike the silent setter, the index is not clamped here.
  aComboBox->SetItemIndex(aItemIndex);
  SetNoUserAction(false);
}

void TCustomEditors::SetItemIndex_NoUserAction(TcxImageComboBox* aComboBox, int aItemIndex) {
  if (!aComboBox) return;
  SetNoUserAction(true);
  SilentSetItemIndex_ImageCombo(aComboBox, -1);
  aComboBox->SetItemIndex(aItemIndex);
  SetNoUserAction(false);
}

void TCustomEditors::SetSelectedGroupItem_NoUserAction(QListWidget* aGallery, QListWidgetItem* aGroupItem) {
  if (!aGallery) return;
  SetNoUserAction(true);
  // The gallery's signals stay on here, in contrast to SilentSetSelectedGroupItem_Gallery, so its
  // listeners hear of the new item.
  aGallery->setCurrentItem(aGroupItem);
  SetNoUserAction(false);
}

// Judges the text now in the field, not the date stored behind it, so an empty or half-typed entry
// is invalid.
bool TCustomEditors::IsValidDate(TcxDateEdit* aDateEdit) {
  if (!aDateEdit) return false;
  const QString text = aDateEdit->text().trimmed();
  return !text.isEmpty() && aDateEdit->Properties().TextToDate(text).isValid();
}

void TCustomEditors::FocusNextControl(QWidget* aWindow) {
  if (!aWindow) return;
  QWidget* current = aWindow->focusWidget();
  // With nothing focused yet the search starts at the window itself.
  if (!current) current = aWindow;
  // The focus chain is a ring, so coming back to the start ends the search. If no other widget
  // qualifies, the focus stays where it is.
  for (QWidget* w = current->nextInFocusChain(); w && w != current; w = w->nextInFocusChain()) {
    if (IsFocusable(w, aWindow)) {
      // The Tab reason makes the target treat this as keyboard entry, just as if the user had
      // pressed Tab.
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

}  // namespace app
