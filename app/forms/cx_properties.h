#pragma once
// Settings objects of the editors ("properties"): the same object serves an editor control and
// a ribbon bar item that hosts the same kind of editor, so the binders can treat both alike.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

#include "core/base/enums.h"

class QObject;

namespace app {

/// What the validation of a typed value may change: the value to take (a number or text), an
/// error text and whether the input is refused.
using TcxEditValidateEvent =
    std::function<void(QObject* aSender, QVariant& aDisplayValue, QString& aErrorText, bool& aError)>;

class TcxCustomEditProperties {
 public:
  TcxCustomEditProperties() = default;
  virtual ~TcxCustomEditProperties() = default;
  TcxCustomEditProperties(const TcxCustomEditProperties&) = delete;
  TcxCustomEditProperties& operator=(const TcxCustomEditProperties&) = delete;

  /// Changes between BeginUpdate and EndUpdate reach the editor once, at the end.
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate();
  /// The editor's own hook: called after every change of a setting.
  void SetOnChanged(std::function<void()> aValue) { FOnChanged = std::move(aValue); }

 protected:
  void Changed();

 private:
  int FUpdateCount = 0;
  bool FChangedInUpdate = false;
  std::function<void()> FOnChanged;
};

/// A number with a fixed format: "0.00" while it is edited, "0.00 mm" while it is shown.
class TcxCurrencyEditProperties : public TcxCustomEditProperties {
 public:
  Qt::Alignment Alignment() const { return FAlignment; }
  void SetAlignment(Qt::Alignment aValue);
  bool AutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool aValue);
  bool Nullable() const { return FNullable; }
  void SetNullable(bool aValue);
  bool UseThousandSeparator() const { return FUseThousandSeparator; }
  void SetUseThousandSeparator(bool aValue);
  bool UseLeftAlignmentOnEditing() const { return FUseLeftAlignmentOnEditing; }
  void SetUseLeftAlignmentOnEditing(bool aValue);

  /// Number masks in the run time's notation ("0", "0.00"), with literal text around them.
  const QString& EditFormat() const { return FEditFormat; }
  void SetEditFormat(const QString& aValue);
  const QString& DisplayFormat() const { return FDisplayFormat; }
  void SetDisplayFormat(const QString& aValue);

  int DecimalPlaces() const { return FDecimalPlaces; }
  void SetDecimalPlaces(int aValue);
  bool AssignedDecimalPlaces() const { return FAssignedDecimalPlaces; }
  void SetAssignedDecimalPlaces(bool aValue);

  double MinValue() const { return FMinValue; }
  void SetMinValue(double aValue);
  bool AssignedMinValue() const { return FAssignedMinValue; }
  void SetAssignedMinValue(bool aValue);
  double MaxValue() const { return FMaxValue; }
  void SetMaxValue(double aValue);
  bool AssignedMaxValue() const { return FAssignedMaxValue; }
  void SetAssignedMaxValue(bool aValue);

  const TcxEditValidateEvent& OnValidate() const { return FOnValidate; }
  void SetOnValidate(TcxEditValidateEvent aValue) { FOnValidate = std::move(aValue); }

  /// The value as the edit format writes it (the number without prefix and suffix).
  QString EditText(double aValue) const;
  /// The value as the display format writes it.
  QString DisplayText(double aValue) const;
  /// Reads typed text with the program's number format; the display format's prefix and
  /// suffix may stand around the number. The other of point and comma counts as the decimal
  /// separator as well when the format does not separate thousands with it. False when the
  /// text is no finite number.
  bool TextToValue(const QString& aText, double& aValue) const;

 private:
  Qt::Alignment FAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  bool FAutoSelect = true;
  bool FNullable = true;
  bool FUseThousandSeparator = false;
  bool FUseLeftAlignmentOnEditing = true;
  QString FEditFormat;
  QString FDisplayFormat;
  int FDecimalPlaces = 2;
  bool FAssignedDecimalPlaces = false;
  double FMinValue = 0.0;
  bool FAssignedMinValue = false;
  double FMaxValue = 0.0;
  bool FAssignedMaxValue = false;
  TcxEditValidateEvent FOnValidate;
};

/// Writes aValue by a number mask: the first run of '0' and '#' (with ',' for grouping and '.'
/// for the decimals) is the number, everything around it literal text. A format without a
/// mask is written as it stands.
QString FormatNumberMask(const QString& aFormat, double aValue);

SUITE_ENUM(TcxSpinEditValueType, vtInt, vtFloat)

class TcxSpinEditProperties : public TcxCustomEditProperties {
 public:
  /// Both 0: no limits.
  double MinValue() const { return FMinValue; }
  void SetMinValue(double aValue);
  double MaxValue() const { return FMaxValue; }
  void SetMaxValue(double aValue);
  double Increment() const { return FIncrement; }
  void SetIncrement(double aValue);
  TcxSpinEditValueType ValueType() const { return FValueType; }
  void SetValueType(TcxSpinEditValueType aValue);
  /// Decimals shown for vtFloat.
  int DecimalPlaces() const { return FDecimalPlaces; }
  void SetDecimalPlaces(int aValue);

 private:
  double FMinValue = 0.0;
  double FMaxValue = 0.0;
  double FIncrement = 1.0;
  TcxSpinEditValueType FValueType = TcxSpinEditValueType::vtInt;
  int FDecimalPlaces = 2;
};

class TcxTextEditProperties : public TcxCustomEditProperties {
 public:
  /// 0: any length.
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int aValue);

 private:
  int FMaxLength = 0;
};

class TcxCheckBoxProperties : public TcxCustomEditProperties {
 public:
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& aValue);

 private:
  QString FCaption;
};

/// The item list is the combo box's own for a control; a bar item keeps it here.
class TcxComboBoxProperties : public TcxCustomEditProperties {
 public:
  const QStringList& Items() const { return FItems; }
  void SetItems(const QStringList& aValue);

 private:
  QStringList FItems;
};

struct TcxImageComboBoxItem {
  QString Description;
  QVariant Value;
  int ImageIndex = -1;
};

/// As the combo box: a control keeps its items itself (the value as item data).
class TcxImageComboBoxProperties : public TcxCustomEditProperties {
 public:
  const std::vector<TcxImageComboBoxItem>& Items() const { return FItems; }
  void SetItems(std::vector<TcxImageComboBoxItem> aValue);

 private:
  std::vector<TcxImageComboBoxItem> FItems;
};

struct TcxRadioGroupItem {
  QString Caption;
  QVariant Value;
  int Tag = 0;
};

class TcxRadioGroupProperties : public TcxCustomEditProperties {
 public:
  const std::vector<TcxRadioGroupItem>& Items() const { return FItems; }
  std::vector<TcxRadioGroupItem>& Items() { return FItems; }
  void SetItems(std::vector<TcxRadioGroupItem> aValue);

 private:
  std::vector<TcxRadioGroupItem> FItems;
};

/// What an invalid typed date becomes.
SUITE_ENUM(TDateOnError, deNoChange, deNull, deToday)

class TcxDateEditProperties : public TcxCustomEditProperties {
 public:
  TDateOnError DateOnError() const { return FDateOnError; }
  void SetDateOnError(TDateOnError aValue);
  /// Qt date format of the text ("yyyy-MM-dd").
  const QString& DisplayFormat() const { return FDisplayFormat; }
  void SetDisplayFormat(const QString& aValue);

  QString DateToText(const QDate& aDate) const;
  /// An invalid date for text that is empty or no date.
  QDate TextToDate(const QString& aText) const;

 private:
  TDateOnError FDateOnError = TDateOnError::deNoChange;
  QString FDisplayFormat = QStringLiteral("yyyy-MM-dd");
};

}  // namespace app
