#include "core/tables/TextAsset.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include "core/tables/ContentDirectory.h"

namespace {

// Closes the file however the read ends.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Reads a whole file into the memory room(size) gives. The tables are read with plain system
// calls: on files this small a stream's buffering and seeks cost about as much as the read.
template <typename Room>
std::string_view ReadFile(const std::filesystem::path& path, Room room) {
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  if (file.get() < 0 || ::fstat(file.get(), &info) != 0) {
    throw std::runtime_error("cannot read table file " + path.string());
  }
  const auto size = static_cast<std::size_t>(info.st_size);
  char* const data = room(size);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::read(file.get(), data + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) throw std::runtime_error("cannot read table file " + path.string());
    done += static_cast<std::size_t>(got);
  }
  return {data, size};
}

}  // namespace

char* TextBuffer::Room(std::size_t size) {
  if (size > size_) {
    data_.reset();  // the old room goes first, so the two are never held at once
    data_ = std::make_unique_for_overwrite<char[]>(size);
    size_ = size;
  }
  return data_.get();
}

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
      std::string text;
      ReadFile(ContentDirectory::TablesDirectory() / name_, [&text](std::size_t size) {
        text.resize(size);
        return text.data();
      });
      return text;
    }
    case Kind::Unbound:
      break;
  }
  throw NotBound();
}

std::string_view TextAsset::ReadText(TextBuffer& buffer) const {
  switch (kind_) {
    case Kind::Text:
      return text_;
    case Kind::File:
      return ReadFile(ContentDirectory::TablesDirectory() / name_,
                      [&buffer](std::size_t size) { return buffer.Room(size); });
    case Kind::Unbound:
      break;
  }
  throw NotBound();
}

std::runtime_error TextAsset::NotBound() const {
  return std::runtime_error("text asset " + (name_.empty() ? std::string("(unnamed)") : name_) + " is not bound");
}
