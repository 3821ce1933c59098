/*
 * Builds text assets that hold either a file name or the text itself, and resolves them on
 * reading. A shipped asset stores only its name; its file is opened anew at each ReadText, so a
 * missing file shows up then and not when the asset is made.
 */
#include "core/TextAsset.h"

#include <fstream>
#include <stdexcept>

#include "core/ContentDirectory.h"

TextAsset TextAsset::Shipped(std::string fileName) {
  TextAsset asset;
  asset.kind_ = Kind::File;
  asset.name_ = std::move(fileName);
  return asset;
}

TextAsset TextAsset::FromText(std::string name, std::string text) {
  TextAsset asset;
  asset.kind_ = Kind::Text;
  asset.name_ = std::move(name);
  asset.text_ = std::move(text);
  return asset;
}

std::string TextAsset::ReadText() const {
  switch (kind_) {
    case Kind::Text:
      return text_;
    case Kind::File: {
      const auto path = ContentDirectory::TablesDirectory() / name_;
      // Opened at the end so that tellg gives the size, and in binary so that this size matches
      // the bytes read.
      std::ifstream in(path, std::ios::binary | std::ios::ate);
      if (!in) throw std::runtime_error("cannot read table file " + path.string());
      std::string text(static_cast<std::size_t>(in.tellg()), '\0');
      in.seekg(0);
      if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        throw std::runtime_error("cannot read table file " + path.string());
      }
      return text;
    }
    case Kind::Unbound:
      break;
  }
  throw std::runtime_error("text asset " + (name_.empty() ? std::string("(unnamed)") : name_) + " is not bound");
}
