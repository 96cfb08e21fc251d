// Text forms of the persistence framework: dates and times ("yyyy-mm-dd", "hh:nn:ss.zzz",
// ISO 8601), numbers, colours and Base64, all independent of regional settings.

#include <charconv>
#include <cmath>
#include <limits>

#include "persistence/date_time.h"
#include "persistence/float_format.h"
#include "persistence/persist.h"

namespace persistence {

namespace {

// Without a persist object the process-wide options decide, so both callers of a text must use the
// same source of options to read back what they wrote.
bool UseIso(const TPersist* aPersist) {
  return aPersist ? aPersist->Options().fPersistDateTimeAsIsoString : TPersist::GlobalOptions().fPersistDateTimeAsIsoString;
}

// Gives the position for an error message, or nothing when there is no persist object to ask.
std::string Path(const TPersist* aPersist) { return aPersist ? aPersist->Path_Print() : std::string(); }

// Pads with zeros on the left up to the width: 7 at width 3 becomes "007". A longer number is
// written whole, not cut, and the size test also keeps the unsigned subtraction from wrapping.
void AppendDigits(std::string& s, int v, int width) {
  std::string d = std::to_string(v);
  if (static_cast<int>(d.size()) < width) s.append(width - d.size(), '0');
  s += d;
}

std::string DateText(const TDateParts& p) {
  std::string s;
  AppendDigits(s, p.Year, 4);
  s += '-';
  AppendDigits(s, p.Month, 2);
  s += '-';
  AppendDigits(s, p.Day, 2);
  return s;
}

std::string TimeText(const TDateParts& p) {
  std::string s;
  AppendDigits(s, p.Hour, 2);
  s += ':';
  AppendDigits(s, p.Minute, 2);
  s += ':';
  AppendDigits(s, p.Second, 2);
  s += '.';
  AppendDigits(s, p.Millisecond, 3);
  return s;
}

// Writes date and time with milliseconds and a "Z", even when the time is midnight. The value is
// taken as UTC already; no zone shift happens here. A value that cannot be decoded gives an empty
// text.
std::string IsoText(double aValue) {
  TDateParts p;
  if (!DecodeDateTime(aValue, p)) return {};
  std::string s = DateText(p);
  s += 'T';
  s += TimeText(p);
  s += 'Z';
  return s;
}

// A small scanner over a text.
struct TScanner {
  // Only a view: the scanned text must outlive the scanner.
  std::string_view s;
  std::size_t pos = 0;
  bool AtEnd() const { return pos >= s.size(); }
  // Moves on only when the character matches, so callers can try optional parts one after another.
  bool Accept(char c) {
    if (pos < s.size() && s[pos] == c) { ++pos; return true; }
    return false;
  }
  // 1..maxDigits decimal digits
  bool Number(int& v, int aMinDigits, int aMaxDigits, int* aDigits = nullptr) {
    // Stops after aMaxDigits even if more digits follow; the rest then fails the caller's next
    // step. With a maximum of 4, "12345-" reads 1234 and leaves "5-", so the following Accept('-')
    // refuses it. The small maxima used here also keep v from overflowing.
    int n = 0;
    v = 0;
    while (pos < s.size() && n < aMaxDigits && s[pos] >= '0' && s[pos] <= '9') {
      v = v * 10 + (s[pos] - '0');
      ++pos;
      ++n;
    }
    // Reports the digits read, which a fraction needs: "5" and "005" have the same value but not
    // the same scale.
    if (aDigits) *aDigits = n;
    return n >= aMinDigits;
  }
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Lenient form: one digit is enough for month and day, so "2024-3-7" is accepted. The calendar
// check comes last, when all three parts are known. Text after the day is left for the caller to
// judge.
bool ScanDate(TScanner& sc, TDateParts& p) {
  return sc.Number(p.Year, 1, 4) && sc.Accept('-') && sc.Number(p.Month, 1, 2) && sc.Accept('-') &&
         sc.Number(p.Day, 1, 2) && IsValidDate(p.Year, p.Month, p.Day);
}

bool ScanTime(TScanner& sc, TDateParts& p) {
  // Seconds and milliseconds are optional in the text, so they are cleared first: "12:30" means
  // 12:30:00.000.
  p.Second = p.Millisecond = 0;
  if (!(sc.Number(p.Hour, 1, 2) && sc.Accept(':') && sc.Number(p.Minute, 1, 2))) return false;
  if (sc.Accept(':')) {
    if (!sc.Number(p.Second, 1, 2)) return false;
    // The digits after the point are taken as a plain count of milliseconds, matching the three
    // padded digits TimeText writes.
    if (sc.Accept('.') && !sc.Number(p.Millisecond, 1, 3)) return false;
  }
  return IsValidTime(p.Hour, p.Minute, p.Second, p.Millisecond);
}

// ISO 8601: date, optionally "T" and a time with optional fraction, optionally "Z" or an offset.
bool ScanIso(std::string_view text, double& aValue) {
  TScanner sc{Trim(text)};
  TDateParts p;
  if (!(sc.Number(p.Year, 4, 4) && sc.Accept('-') && sc.Number(p.Month, 2, 2) && sc.Accept('-') &&
        sc.Number(p.Day, 2, 2) && IsValidDate(p.Year, p.Month, p.Day)))
    return false;
  int offsetMinutes = 0;
  // A date alone is complete: the time fields then keep their TDateParts defaults and the offset
  // stays 0.
  if (sc.Accept('T') || sc.Accept('t')) {
    if (!(sc.Number(p.Hour, 2, 2) && sc.Accept(':') && sc.Number(p.Minute, 2, 2))) return false;
    if (sc.Accept(':')) {
      if (!sc.Number(p.Second, 2, 2)) return false;
      if (sc.Accept('.') || sc.Accept(',')) {
        int digits = 0, frac = 0;
        // At most three digits count. They are scaled to milliseconds below: ".5" reads 5 with one
        // digit and becomes 50, then 500. Further digits are skipped, not rounded.
        if (!sc.Number(frac, 1, 3, &digits)) return false;
        while (digits++ < 3) frac *= 10;
        p.Millisecond = frac;
        while (!sc.AtEnd() && sc.s[sc.pos] >= '0' && sc.s[sc.pos] <= '9') ++sc.pos;  // finer digits
      }
    }
    // ISO 8601 lets a day end at 24:00:00, which IsValidTime is not relied on to accept.
    if (!IsValidTime(p.Hour, p.Minute, p.Second, p.Millisecond) && !(p.Hour == 24 && p.Minute == 0 && p.Second == 0))
      return false;
    // "Z" only has to be consumed: the time is UTC already, so the offset stays 0. A time with
    // neither "Z" nor an offset is taken the same way.
    if (sc.Accept('Z') || sc.Accept('z')) {
    } else if (!sc.AtEnd() && (sc.s[sc.pos] == '+' || sc.s[sc.pos] == '-')) {
      const int sign = sc.s[sc.pos++] == '-' ? -1 : 1;
      int h = 0, m = 0;
      if (!sc.Number(h, 2, 2)) return false;
      // The colon and the minutes are optional, so "+02:00", "+0200" and "+02" all give 120
      // minutes.
      sc.Accept(':');
      if (!sc.AtEnd() && !sc.Number(m, 2, 2)) return false;
      if (h > 23 || m > 59) return false;
      offsetMinutes = sign * (h * 60 + m);
    }
  }
  // Anything left over makes the whole text invalid. aValue is written only below this point, so a
  // refused text leaves it untouched.
  if (!sc.AtEnd()) return false;
  double date = EncodeDate(p.Year, p.Month, p.Day);
  // A fraction of a day, summed directly: 24:00:00 gives 86400000 / 86400000 = 1.0, the midnight
  // that starts the next day. The offset is subtracted afterwards, so 12:00+02:00 becomes 10:00
  // UTC.
  double time = (p.Hour * 3600000.0 + p.Minute * 60000.0 + p.Second * 1000.0 + p.Millisecond) / 86400000.0;
  // Local time with an offset becomes UTC.
  aValue = date + time - offsetMinutes / 1440.0;
  return true;
}

const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of kBase64. Returns -1 for any other character, including "=", which the caller must
// handle first.
int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

// In ISO mode the text carries the time part too; otherwise only the date is written and a time of
// day in the value is dropped.
std::string TPersist::TUtils::String_FromDate(double aValue, const TPersist* aPersist) {
  if (UseIso(aPersist)) return IsoText(aValue);
  TDateParts p;
  if (!DecodeDateTime(aValue, p)) return {};
  return DateText(p);
}

std::string TPersist::TUtils::String_FromDateTime(double aValue, const TPersist* aPersist) {
  if (UseIso(aPersist)) return IsoText(aValue);
  TDateParts p;
  if (!DecodeDateTime(aValue, p)) return {};
  std::string s = DateText(p);
  // A time of exactly midnight is left out, so such a value reads like a pure date.
  // String_ToDateTime accepts both forms.
  if (p.Hour || p.Minute || p.Second || p.Millisecond) {
    s += ' ';
    s += TimeText(p);
  }
  return s;
}

// The ISO option has no influence here: a time alone has one form, "hh:nn:ss.zzz".
std::string TPersist::TUtils::String_FromTime(double aValue, const TPersist* aPersist) {
  TDateParts p;
  if (!DecodeDateTime(aValue, p)) return {};
  return TimeText(p);
}

double TPersist::TUtils::String_ToDate(std::string_view aValue, const TPersist* aPersist) {
  double v = 0;
  bool ok;
  if (UseIso(aPersist)) {
    // ScanIso also takes a time part and an offset, and the result keeps them as the fraction of
    // the day.
    ok = ScanIso(aValue, v);
  } else {
    TScanner sc{Trim(aValue)};
    TDateParts p;
    // Requiring the end of the text refuses a date followed by a time in the plain form.
    ok = ScanDate(sc, p) && sc.AtEnd();
    if (ok) v = EncodeDate(p.Year, p.Month, p.Day);
  }
  if (ok) return v;
  // Failure is raised only when a persist object is given and its option asks for it. Otherwise
  // the result is 0, which the caller cannot tell from a text that really means 0.
  if (aPersist && aPersist->Options().fDiag_DateTimeConvertError)
    throw EConvertError("TPersist.TUtils.String_ToDate: String could not be converted to date (" + std::string(aValue) +
                        ")" + Path(aPersist));
  return 0;
}

double TPersist::TUtils::String_ToDateTime(std::string_view aValue, const TPersist* aPersist) {
  double v = 0;
  bool ok;
  if (UseIso(aPersist)) {
    ok = ScanIso(aValue, v);
  } else {
    TScanner sc{Trim(aValue)};
    TDateParts p;
    ok = ScanDate(sc, p);
    // The time is optional, but once anything follows the date it must be one space and a complete
    // time up to the end.
    if (ok && !sc.AtEnd()) ok = sc.Accept(' ') && ScanTime(sc, p) && sc.AtEnd();
    if (ok) v = EncodeDateTime(p);
  }
  if (ok) return v;
  if (aPersist && aPersist->Options().fDiag_DateTimeConvertError)
    throw EConvertError("TPersist.TUtils.String_ToDateTime: String could not be converted to datetime (" +
                        std::string(aValue) + ")" + Path(aPersist));
  return 0;
}

double TPersist::TUtils::String_ToTime(std::string_view aValue, const TPersist* aPersist) {
  TScanner sc{Trim(aValue)};
  TDateParts p;
  if (ScanTime(sc, p) && sc.AtEnd()) return EncodeTime(p.Hour, p.Minute, p.Second, p.Millisecond);
  if (aPersist && aPersist->Options().fDiag_DateTimeConvertError)
    throw EConvertError("TPersist.TUtils.String_ToTime: String could not be converted to time (" + std::string(aValue) +
                        ")" + Path(aPersist));
  return 0;
}

// Accepts a decimal number with a point, independent of locale, and reports failure as NaN rather
// than 0, so a caller can still tell it from a real zero.
double TPersist::TUtils::String_ToDouble(std::string_view aValue, const TPersist* aPersist) {
  std::string_view t = Trim(aValue);
  bool valid = !t.empty();
  // Only decimal numbers; from_chars alone would also take "inf" and "nan".
  for (char c : t)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) valid = false;
  // from_chars refuses a leading plus. Testing valid first matters, because front() must not be
  // called on an empty text.
  if (valid && t.front() == '+') t.remove_prefix(1);
  double v = 0;
  if (valid) {
    auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be used up: "1.5-2" passes the character test but stops after "1.5". A
    // number outside the range of double fails through ec.
    valid = res.ec == std::errc() && res.ptr == t.data() + t.size();
  }
  if (valid) return v;
  if (aPersist && aPersist->Options().fDiag_NumberConvertError)
    throw EConvertError("TPersist.TUtils.String_ToDouble: String could not be converted to float (" +
                        std::string(aValue) + ")" + Path(aPersist));
  return std::numeric_limits<double>::quiet_NaN();
}

std::string TPersist::TUtils::String_FromDouble(double aValue) { return FloatToStrGeneral15(aValue); }

// Matches only the preamble with an empty media type.
bool TPersist::TUtils::IsBase64String(std::string_view aString) { return aString.starts_with("data:;base64,"); }

std::string TPersist::TUtils::SaveBytesToBase64String(const TBytes& aBytes, bool aIncludeDataUriPreamble,
                                                      std::string_view aMediaType) {
  std::string out;
  if (aIncludeDataUriPreamble) out = "data:" + std::string(aMediaType) + ";base64,";
  // Four characters for each three bytes, two for each line break (57 bytes fill one line of 76),
  // and 8 to cover the padded last group and rounding.
  out.reserve(out.size() + aBytes.size() / 3 * 4 + aBytes.size() / 57 * 2 + 8);
  std::size_t column = 0;
  auto put = [&](char c) {
    // The break is written just before the 77th character, so the text never ends with one. The
    // preamble is not counted in the first line's width.
    if (column == 76) {
      out += "\r\n";
      column = 0;
    }
    out += c;
    ++column;
  };
  std::size_t i = 0;
  for (; i + 2 < aBytes.size(); i += 3) {
    // Packs three bytes into 24 bits and cuts them into four groups of six: "Man" (77, 97, 110)
    // gives 19, 22, 5, 46, which is "TWFu".
    std::uint32_t v = (aBytes[i] << 16) | (aBytes[i + 1] << 8) | aBytes[i + 2];
    put(kBase64[(v >> 18) & 63]);
    put(kBase64[(v >> 12) & 63]);
    put(kBase64[(v >> 6) & 63]);
    put(kBase64[v & 63]);
  }
  // One byte left over gives two characters and two "=": "M" becomes "TQ==". Two bytes left over
  // give three characters and one "=": "Ma" becomes "TWE=".
  if (i + 1 == aBytes.size()) {
    std::uint32_t v = aBytes[i] << 16;
    put(kBase64[(v >> 18) & 63]);
    put(kBase64[(v >> 12) & 63]);
    put('=');
    put('=');
  } else if (i + 2 == aBytes.size()) {
    std::uint32_t v = (aBytes[i] << 16) | (aBytes[i + 1] << 8);
    put(kBase64[(v >> 18) & 63]);
    put(kBase64[(v >> 12) & 63]);
    put(kBase64[(v >> 6) & 63]);
    put('=');
  }
  return out;
}

std::string TPersist::TUtils::SaveStreamToBase64String(const TStream* aSourceStream, bool aIncludeDataUriPreamble,
                                                       std::string_view aMediaType) {
  if (!aSourceStream) return {};
  // A memory stream hands out its bytes directly, so its position is not touched.
  if (auto* memory = dynamic_cast<const TMemoryStream*>(aSourceStream))
    return SaveBytesToBase64String(memory->Bytes(), aIncludeDataUriPreamble, aMediaType);
  // Reading moves the position, hence the cast. The position is put back afterwards, so the caller
  // sees the stream as it was, while the text covers it from the start.
  auto* stream = const_cast<TStream*>(aSourceStream);
  std::int64_t position = stream->Position();
  stream->SetPosition(0);
  TBytes bytes = stream->ReadToEnd();
  stream->SetPosition(position);
  return SaveBytesToBase64String(bytes, aIncludeDataUriPreamble, aMediaType);
}

bool TPersist::TUtils::LoadStreamFromBase64String(std::string_view aText, TStream* aTargetStream) {
  if (!aTargetStream) return false;
  // 13 is the length of the preamble IsBase64String tests for.
  if (IsBase64String(aText)) aText.remove_prefix(13);
  TBytes bytes;
  bytes.reserve(aText.size() / 4 * 3);
  std::uint32_t buffer = 0;
  int bits = 0;
  bool padding = false;
  for (char c : aText) {
    if (c == '\r' || c == '\n' || c == ' ' || c == '\t') continue;
    if (c == '=') {
      padding = true;
      continue;
    }
    int v = Base64Value(c);
    // Nothing has been written to the target yet, so a refused text leaves the stream as it was.
    if (v < 0 || padding) return false;  // not Base64, or data after the padding
    // Six bits come in per character and a byte goes out once eight are waiting: "TW" gives 19 *
    // 64 + 22 = 1238 with 12 bits, so 1238 >> 4 = 77 is written and 4 bits wait. Older bits drift
    // out at the top and do no harm; bits left at the end are dropped.
    buffer = (buffer << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
    }
  }
  // Writes at the target's current position and does not rewind; a caller who wants to read the
  // data must do so.
  aTargetStream->Write(bytes.data(), bytes.size());
  return true;
}

// Finds which declared interface of the object the pointer stands for. It walks from the object's
// type up through its bases and takes the first entry whose Query yields the very same pointer,
// then returns a copy of the reference with that interface as DeclaredType.
TInterfaceRef TPersist::TUtils::GetInterfaceType(const TInterfaceRef& aInterface) {
  if (!aInterface || !aInterface.Object) return aInterface;
  void* object = aInterface.Object.Ptr;
  for (const TRttiType* t = aInterface.Object.Type; t; t = t->BaseType) {
    for (const TImplementedInterface& i : t->Interfaces) {
      if (i.Query(object) == aInterface.Ptr) {
        TInterfaceRef r = aInterface;
        r.DeclaredType = i.InterfaceFn();
        return r;
      }
    }
    if (!t->BaseType) break;
    // A base part may lie at another address than the whole object, so the pointer is converted
    // along with the type before the base's entries are queried.
    object = t->ToBase ? t->ToBase(object) : object;
  }
  // Without a declared implementation the member's own interface type stands.
  return aInterface;
}

std::string TPersist::TUtils::String_FromColor(TColor aColor) {
  const std::int32_t rgb = ColorToRGB(aColor);
  const char* hex = "0123456789ABCDEF";
  std::string s = "#";
  // The lowest byte is written first, so the RGB value 0x0000FF becomes "#FF0000".
  for (int shift : {0, 8, 16}) {
    int c = (rgb >> shift) & 0xFF;
    s += hex[c >> 4];
    s += hex[c & 0xF];
  }
  return s;
}

// Reads the form String_FromColor writes; the "#" may be missing and lower case is accepted.
// Unlike the other conversions it throws on bad input regardless of options.
TColor TPersist::TUtils::String_ToColor(std::string_view aValue) {
  std::string_view s = aValue;
  if (!s.empty() && s.front() == '#') s.remove_prefix(1);
  int parts[3];
  // Length and characters are checked first, because from_chars would also take a minus sign as
  // part of a pair. The loop below runs only while ok holds, so parts is read only when all three
  // are set.
  bool ok = s.size() == 6;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'))) ok = false;
  for (int i = 0; ok && i < 3; ++i) {
    auto res = std::from_chars(s.data() + 2 * i, s.data() + 2 * i + 2, parts[i], 16);
    ok = res.ec == std::errc() && res.ptr == s.data() + 2 * i + 2;
  }
  if (!ok) throw EConvertError("Ungültiger Farb-String");
  return RGBColor(parts[0], parts[1], parts[2]);
}

}  // namespace persistence
