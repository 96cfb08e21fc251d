// make_product_db: writes an encrypted sample product database (VelkAnchor.db from
// data/product-db; VelkRebar.db from data/rebar-db with the schema and lookups of the first).
//
//   make_product_db --data DIR --key-file FILE --output FILE [--schema DIR [--shared FILE]...] [--scale N]
//   make_product_db --create-key FILE
//
// The key file gets a new random key when it does not exist. The key itself is never printed.

#include "db/product_db_key.h"
#include "tools/product_db_generator.h"

#include <charconv>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

namespace {

int Usage() {
  std::cerr << "usage: make_product_db --data DIR --key-file FILE --output FILE [--schema DIR [--shared FILE]...] [--scale N]\n"
               "       make_product_db --create-key FILE\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  tools::TProductDBOptions options;
  std::string createKey;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (arg == "--data" && (v = value())) options.DataDir = v;
    else if (arg == "--schema" && (v = value())) options.SchemaDir = v;
    else if (arg == "--shared" && (v = value())) options.SharedSources.push_back(v);
    else if (arg == "--output" && (v = value())) options.Output = v;
    else if (arg == "--key-file" && (v = value())) options.KeyFile = v;
    else if (arg == "--create-key" && (v = value())) createKey = v;
    else if (arg == "--scale" && (v = value())) {
      auto r = std::from_chars(v, v + std::strlen(v), options.Scale);
      if (r.ec != std::errc() || *r.ptr != '\0' || options.Scale < 1) return Usage();
    } else {
      return Usage();
    }
  }
  try {
    if (!createKey.empty()) {
      if (db::EnsureProductDBKey(createKey)) std::cout << "New product database key in " << createKey << "\n";
      return 0;
    }
    if (options.DataDir.empty() || options.Output.empty() || options.KeyFile.empty()) return Usage();
    auto summary = tools::GenerateProductDB(options);
    std::cout << "Wrote " << options.Output.string() << ": " << summary.Tables << " tables, "
              << summary.Rows << " rows from " << summary.SourceFiles << " sources";
    if (options.Scale > 1) std::cout << ", families x" << options.Scale;
    std::cout << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "make_product_db: " << e.what() << "\n";
    return 1;
  }
}
