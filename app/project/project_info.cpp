/*
 * Resets, copies and tests the project's descriptive data and its three parties. TProjectInfo owns
 * the parties and passes Init, Assign and IsEmpty on to them. IsEmpty is the counterpart of Init:
 * the values Init fills in by itself, the company's contact and today's deadline, do not count as
 * entered, so a change to one needs the same change in the other.
 */
#include "app/project/project_info.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/date_time.h"

namespace app {

namespace {

// Trim as the system does it: every character up to the blank counts as white space.
std::string Trimmed(const std::string& aText) {
  // The kept range is [b, e). For " ab " b stops at 1 and e at 3, which gives substr(1, 2); for
  // blank text b reaches e and the result is empty. The cast keeps bytes above 127 from turning
  // negative and being trimmed where char is signed.
  std::size_t b = 0, e = aText.size();
  while (b < e && static_cast<unsigned char>(aText[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(aText[e - 1]) <= ' ') --e;
  return aText.substr(b, e - b);
}

}  // namespace

std::string TCustomInfo::GetLogonUserName() {
  // The account of the effective user decides; the environment is asked only when the system has
  // no entry for it.
  if (const passwd* pw = ::getpwuid(::geteuid()); pw != nullptr && pw->pw_name != nullptr) return pw->pw_name;
  for (const char* variable : {"USER", "LOGNAME"})
    if (const char* value = std::getenv(variable); value != nullptr) return value;
  return {};
}

void TCustomInfo::Init() {
  FName.clear();
  FContact = FInfoTyp == model::TInfoTyp::itFirma ? GetLogonUserName() : std::string();
  FAddress.clear();
  FPhone.clear();
  FFax.clear();
  FEMail.clear();
}

void TCustomInfo::Assign(const TCustomParameter& aSource) {
  // A source of another type, a null cast, leaves this object unchanged without any message.
  const auto* source = dynamic_cast<const TCustomInfo*>(&aSource);
  if (!source || source == this) return;
  FName = source->FName;
  FContact = source->FContact;
  FAddress = source->FAddress;
  FPhone = source->FPhone;
  FFax = source->FFax;
  FEMail = source->FEMail;
}

bool TCustomInfo::IsEmpty() const {
  const std::string contact = Trimmed(FContact);
  // The comparison uses the untrimmed contact, so the user's name with a blank added counts as
  // entered.
  const bool contactEmpty =
      contact.empty() || (FInfoTyp == model::TInfoTyp::itFirma && FContact == GetLogonUserName());
  return Trimmed(FName).empty() && contactEmpty && Trimmed(FPhone).empty() && Trimmed(FFax).empty() &&
         Trimmed(FEMail).empty() && Trimmed(FAddress).empty();
}

TProjectInfo::TProjectInfo()
    : FFirma(std::make_unique<TCustomInfo>(model::TInfoTyp::itFirma)),
      FBauherr(std::make_unique<TCustomInfo>(model::TInfoTyp::itBauherr)),
      FPlaner(std::make_unique<TCustomInfo>(model::TInfoTyp::itPlaner)) {}

void TProjectInfo::Init() {
  FName.clear();
  FNummer.clear();
  FComment.clear();
  FDeadline = TDate(platform::CurrentDate());
  FFirma->Init();
  FBauherr->Init();
  FPlaner->Init();
}

void TProjectInfo::Assign(const TCustomParameter& aSource) {
  const auto* source = dynamic_cast<const TProjectInfo*>(&aSource);
  if (!source || source == this) return;
  FName = source->FName;
  FNummer = source->FNummer;
  FDeadline = source->FDeadline;
  FComment = source->FComment;
  FFirma->Assign(*source->FFirma);
  FBauherr->Assign(*source->FBauherr);
  FPlaner->Assign(*source->FPlaner);
}

bool TProjectInfo::IsEmpty() const {
  return FFirma->IsEmpty() && FBauherr->IsEmpty() && FPlaner->IsEmpty() && Trimmed(FComment).empty() &&
         Trimmed(FName).empty() && Trimmed(FNummer).empty() && FDeadline.Value == platform::CurrentDate();
}

}  // namespace app
