#pragma once
// Project information: name, number, deadline, comment and the three parties.

#include <memory>
#include <string>

#include "app/project/custom_parameter.h"
#include "model/enums/common_types.h"

namespace app {

/// One party of the project: company, client or planner.
class TCustomInfo : public TCustomParameter {
 public:
  /// The kind is fixed for the object's life.
  explicit TCustomInfo(model::TInfoTyp aInfoTyp = model::TInfoTyp::itNone) : FInfoTyp(aInfoTyp) {}

  model::TInfoTyp InfoTyp() const { return FInfoTyp; }

 protected:
  model::TInfoTyp FInfoTyp;
  MODEL_PROPERTY(std::string, Name);
  MODEL_PROPERTY(std::string, Contact);
  MODEL_PROPERTY(std::string, Address);
  MODEL_PROPERTY(std::string, Phone);
  MODEL_PROPERTY(std::string, Fax);
  MODEL_PROPERTY(std::string, EMail);

 public:
  /// All texts empty; the company gets the logged-on user's name as its contact.
  void Init() override;
  /// Copies the texts (the kind stays).
  void Assign(const TCustomParameter& aSource) override;
  /// Nothing entered: the contact counts as empty while the company's still holds the
  /// logged-on user's name.
  bool IsEmpty() const;

  /// The name of the logged-on user; empty when the system does not tell it.
  static std::string GetLogonUserName();

  PERSIST_FRIEND(TCustomInfo);
};
PERSIST_CLASS(TCustomInfo, APP_PROJECT_UNIT, TCustomParameter) {
  d.Field("FInfoTyp", &TCustomInfo::FInfoTyp);
  d.Field("FName", &TCustomInfo::FName);
  d.Field("FContact", &TCustomInfo::FContact);
  d.Field("FAddress", &TCustomInfo::FAddress);
  d.Field("FPhone", &TCustomInfo::FPhone);
  d.Field("FFax", &TCustomInfo::FFax);
  d.Field("FEMail", &TCustomInfo::FEMail);
}

class TProjectInfo : public TCustomParameter {
 public:
  TProjectInfo();

 protected:
  MODEL_PROPERTY(std::string, Name);
  MODEL_PROPERTY(std::string, Nummer);
  MODEL_PROPERTY(TDate, Deadline);
  MODEL_PROPERTY(std::string, Comment);
  std::unique_ptr<TCustomInfo> FFirma;
  std::unique_ptr<TCustomInfo> FBauherr;
  std::unique_ptr<TCustomInfo> FPlaner;

 public:
  TCustomInfo& Firma() const { return *FFirma; }
  TCustomInfo& Bauherr() const { return *FBauherr; }
  TCustomInfo& Planer() const { return *FPlaner; }

  /// Texts empty, deadline today, the parties initialised.
  void Init() override;
  void Assign(const TCustomParameter& aSource) override;
  /// Nothing entered: the parties empty, texts blank and the deadline today.
  bool IsEmpty() const;

  PERSIST_FRIEND(TProjectInfo);
};
PERSIST_CLASS(TProjectInfo, APP_PROJECT_UNIT, TCustomParameter) {
  d.Field("FName", &TProjectInfo::FName);
  d.Field("FNummer", &TProjectInfo::FNummer);
  d.Field("FDeadline", &TProjectInfo::FDeadline);
  d.Field("FComment", &TProjectInfo::FComment);
  d.Field("FFirma", &TProjectInfo::FFirma);
  d.Field("FBauherr", &TProjectInfo::FBauherr);
  d.Field("FPlaner", &TProjectInfo::FPlaner);
}

}  // namespace app
