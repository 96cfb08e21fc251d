/*
 * Holds the settings of the editors and turns numbers and dates into text and back. The setters
 * made by the macro compare, store and then report through Changed, which calls the editor's hook
 * at once or, between BeginUpdate and EndUpdate, leaves a flag for EndUpdate to act on. Number
 * text rests on FindMask in both directions: it splits a format into prefix, number and suffix,
 * writing replaces the number part, and reading strips the other two before it parses.
 */
#include "app/forms/cx_properties.h"

#include <cmath>

#include "core/base/errors.h"
#include "core/format/number_format.h"
#include "model/formula/parse_class.h"

namespace app {

// The count is tested before it is lowered, so an EndUpdate without a BeginUpdate does nothing.
// Nested pairs report when the outermost one ends, and only if a setting changed meanwhile.
void TcxCustomEditProperties::EndUpdate() {
  if (FUpdateCount > 0 && --FUpdateCount == 0 && FChangedInUpdate) {
    // Cleared before the hook runs: a hook with its own BeginUpdate and EndUpdate would otherwise
    // find the flag still set and call itself again.
    FChangedInUpdate = false;
    if (FOnChanged) FOnChanged();
  }
}

void TcxCustomEditProperties::Changed() {
  if (FUpdateCount > 0) {
    FChangedInUpdate = true;
    return;
  }
  if (FOnChanged) FOnChanged();
}

namespace {

// The field is written before aChanged runs, so the hook already reads the new setting. A NaN
// never equals itself and therefore counts as a change each time.
template <class T>
void Assign(T& aField, const T& aValue, const std::function<void()>& aChanged) {
  if (aField == aValue) return;
  aField = aValue;
  aChanged();
}

bool IsMaskChar(QChar c) { return c == u'0' || c == u'#'; }

// The number mask inside a format: [aStart, aEnd), its decimals and whether it groups.
struct TMask {
  qsizetype Start = -1;
  qsizetype End = -1;
  int Decimals = 0;
  bool Grouped = false;
};

// "0.00 mm" gives Start 0, End 4 and two decimals, which leaves " mm" as the suffix. Start stays
// -1 when there is no mask, and callers must test that before they cut the format.
TMask FindMask(const QString& aFormat) {
  TMask m;
  qsizetype i = 0;
  while (i < aFormat.size() && !IsMaskChar(aFormat[i])) ++i;
  if (i == aFormat.size()) return m;
  m.Start = i;
  // A comma anywhere in the mask groups the thousands, also one before its first digit (",0").
  while (m.Start > 0 && aFormat[m.Start - 1] == u',') {
    --m.Start;
    m.Grouped = true;
  }
  while (i < aFormat.size() && (IsMaskChar(aFormat[i]) || aFormat[i] == u',')) {
    if (aFormat[i] == u',') m.Grouped = true;
    ++i;
  }
  // The point belongs to the mask only with a digit place behind it; in "0." the mask ends after
  // the zero and the point stays literal text.
  if (i + 1 < aFormat.size() && aFormat[i] == u'.' && IsMaskChar(aFormat[i + 1])) {
    ++i;
    // '#' counts like '0' here, so "0.##" asks for two decimals just as "0.00" does.
    while (i < aFormat.size() && IsMaskChar(aFormat[i])) {
      ++m.Decimals;
      ++i;
    }
  }
  m.End = i;
  return m;
}

QString FormatMaskNumber(double aValue, const TMask& aMask) {
  const std::string text =
      aMask.Grouped ? core::FormatNumber(aValue, aMask.Decimals) : core::FormatFixed(aValue, aMask.Decimals);
  return QString::fromStdString(text);
}

// The edit format when none is set: the decimal places as a mask.
QString DefaultMask(int aDecimals) {
  // 2 gives "0.00"; 0 or less gives "0" without a point.
  QString mask = QStringLiteral("0");
  if (aDecimals > 0) mask += u'.' + QString(aDecimals, u'0');
  return mask;
}

}  // namespace

QString FormatNumberMask(const QString& aFormat, double aValue) {
  const TMask mask = FindMask(aFormat);
  if (mask.Start < 0) return aFormat;
  return aFormat.left(mask.Start) + FormatMaskNumber(aValue, mask) + aFormat.mid(mask.End);
}

#define APP_CX_SETTER(Class, Type, Name)                       \
  void Class::Set##Name(Type aValue) {                         \
    Assign(F##Name, aValue, [this] { Changed(); });            \
  }

APP_CX_SETTER(TcxCurrencyEditProperties, Qt::Alignment, Alignment)
APP_CX_SETTER(TcxCurrencyEditProperties, bool, AutoSelect)
APP_CX_SETTER(TcxCurrencyEditProperties, bool, Nullable)
APP_CX_SETTER(TcxCurrencyEditProperties, bool, UseThousandSeparator)
APP_CX_SETTER(TcxCurrencyEditProperties, bool, UseLeftAlignmentOnEditing)
APP_CX_SETTER(TcxCurrencyEditProperties, const QString&, EditFormat)
APP_CX_SETTER(TcxCurrencyEditProperties, const QString&, DisplayFormat)
APP_CX_SETTER(TcxCurrencyEditProperties, int, DecimalPlaces)
APP_CX_SETTER(TcxCurrencyEditProperties, bool, AssignedDecimalPlaces)
APP_CX_SETTER(TcxCurrencyEditProperties, double, MinValue)
APP_CX_SETTER(TcxCurrencyEditProperties, bool, AssignedMinValue)
APP_CX_SETTER(TcxCurrencyEditProperties, double, MaxValue)
APP_CX_SETTER(TcxCurrencyEditProperties, bool, AssignedMaxValue)

QString TcxCurrencyEditProperties::EditText(double aValue) const {
  // An edit format wins over the decimals setting: with "0.0" set and DecimalPlaces at 2, one
  // decimal is written.
  const QString format = FEditFormat.isEmpty() ? DefaultMask(FDecimalPlaces) : FEditFormat;
  return FormatNumberMask(format, aValue);
}

QString TcxCurrencyEditProperties::DisplayText(double aValue) const {
  if (FDisplayFormat.isEmpty()) return EditText(aValue);
  return FormatNumberMask(FDisplayFormat, aValue);
}

// aValue is written only on success, so the caller's number survives a False. The minimum and
// maximum are not applied here.
bool TcxCurrencyEditProperties::TextToValue(const QString& aText, double& aValue) const {
  QString text = aText.trimmed();
  // A number typed with the unit still behind it is the number.
  const QString& format = FDisplayFormat.isEmpty() ? FEditFormat : FDisplayFormat;
  const TMask mask = FindMask(format);
  if (mask.Start >= 0) {
    // Trimmed on both sides, so that with "0.00 mm" the text "5mm" is read as well as "5 mm".
    const QString prefix = format.left(mask.Start).trimmed();
    const QString suffix = format.mid(mask.End).trimmed();
    if (!prefix.isEmpty() && text.startsWith(prefix)) text = text.mid(prefix.size()).trimmed();
    if (!suffix.isEmpty() && text.endsWith(suffix)) text = text.left(text.size() - suffix.size()).trimmed();
  }
  if (text.isEmpty()) return false;
  const core::TFormatSettings settings = core::ResolveFormatSettings(core::GetFormatSettings());
  // The other of point and comma is a decimal separator too where the program's format does
  // not group thousands with it ("5.5" in a culture of "5,5" and spaced thousands). Where it
  // groups thousands it stays unreadable: "5,5" in "1,234.5" could mean 55 as well.
  const QChar decimal(settings.DecimalSeparator);
  const QChar other = decimal == u',' ? QChar(u'.') : QChar(u',');
  // With a decimal comma and spaced thousands "5.5" becomes "5,5". "1.2.3" has two points and goes
  // to the parser as typed.
  if (other != decimal && other.unicode() != settings.ThousandSeparator && !text.contains(decimal) &&
      text.count(other) == 1)
    text.replace(other, decimal);
  try {
    const double value = model::StrToFloatFS(text.toStdString(), settings);
    if (!std::isfinite(value)) return false;
    aValue = value;
    return true;
  } catch (const core::EConvertError&) {
    return false;
  }
}

APP_CX_SETTER(TcxSpinEditProperties, double, MinValue)
APP_CX_SETTER(TcxSpinEditProperties, double, MaxValue)
APP_CX_SETTER(TcxSpinEditProperties, double, Increment)
APP_CX_SETTER(TcxSpinEditProperties, TcxSpinEditValueType, ValueType)
APP_CX_SETTER(TcxSpinEditProperties, int, DecimalPlaces)

APP_CX_SETTER(TcxTextEditProperties, int, MaxLength)

APP_CX_SETTER(TcxCheckBoxProperties, const QString&, Caption)

APP_CX_SETTER(TcxComboBoxProperties, const QStringList&, Items)

void TcxImageComboBoxProperties::SetItems(std::vector<TcxImageComboBoxItem> aValue) {
  // The item struct has no equality operator, so there is no comparison as in the other setters:
  // setting the same list again also reports a change.
  FItems = std::move(aValue);
  Changed();
}

void TcxRadioGroupProperties::SetItems(std::vector<TcxRadioGroupItem> aValue) {
  FItems = std::move(aValue);
  Changed();
}

APP_CX_SETTER(TcxDateEditProperties, TDateOnError, DateOnError)
APP_CX_SETTER(TcxDateEditProperties, const QString&, DisplayFormat)

#undef APP_CX_SETTER

QString TcxDateEditProperties::DateToText(const QDate& aDate) const {
  return aDate.isValid() ? aDate.toString(FDisplayFormat) : QString();
}

// DateOnError plays no part here; the caller gets an invalid date and has to apply that setting
// itself.
QDate TcxDateEditProperties::TextToDate(const QString& aText) const {
  const QString text = aText.trimmed();
  if (text.isEmpty()) return {};
  return QDate::fromString(text, FDisplayFormat);
}

}  // namespace app
