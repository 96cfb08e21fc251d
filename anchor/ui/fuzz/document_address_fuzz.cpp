// libFuzzer target: any bytes as a document path from the product database and as a country's
// host name from the installation. An address is accepted only in its safe forms; an exception,
// a crash or a sanitizer report is a bug. Built only with clang (-DSUITE_FUZZ=ON).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QDir>

#include "anchor/ui/result_editors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  static const std::string folder = QDir::tempPath().toStdString() + "/document_address_fuzz_doc/";
  if (const auto address = anchor::ui::DocumentAddress(bytes, folder)) {
    const QString scheme = address->scheme();
    if (scheme != "http" && scheme != "https" && scheme != "file") std::abort();
    if (scheme != "file" && address->host().isEmpty()) std::abort();
  }
  const QUrl link = anchor::ui::CountryLinkAddress(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (!link.isEmpty() && (link.scheme() != "https" || link.host().isEmpty() || link.path() != "/")) std::abort();
  return 0;
}
