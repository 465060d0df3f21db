/*
 * Opens a BMP file, checks it is a regular file, reads its start into a stack buffer and hands it
 * to ReadBmpLayout; only a layout that passes leads to a bitmap. The pixel rows are then read in
 * chunks of up to kChunkBytes, and a BmpRowConverter turns each row straight into the bitmap row
 * it belongs to, bottom-up files filling from the last row. Every failure returns null and sets
 * why.
 */
#include "platform/bmp_load.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>

#include "platform/bmp_header.h"
#include "platform/bmp_rows.h"
#include "platform/gdi_objects.h"

namespace {

// The widest row is 4096 pixels at 32 bits, 16384 bytes, so rowsPerChunk is at least 4 and never
// 0.
constexpr std::size_t kChunkBytes = 64 * 1024;  // four rows of the widest picture at least

class File {
 public:
  explicit File(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
  ~File() {
    if (fd_ >= 0) close(fd_);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  int fd() const { return fd_; }

  // All `size` bytes from `offset`, or false.
  bool ReadAt(std::uint64_t offset, std::uint8_t* to, std::size_t size) const {
    while (size > 0) {
      const ssize_t n = pread(fd_, to, size, static_cast<off_t>(offset));
      // A read cut short by a signal is retried; a read of zero bytes means the file ended first
      // and counts as failure.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      to += n;
      offset += static_cast<std::uint64_t>(n);
      size -= static_cast<std::size_t>(n);
    }
    return true;
  }

 private:
  int fd_;
};

}  // namespace

Bitmap* LoadBmpFile(const std::string& path, std::string* why) {
  // Not blocking on open: a named pipe in place of a picture is refused below.
  const File file(path);
  struct stat info {};
  // When open fails the descriptor is -1 and errno comes from open; otherwise it comes from fstat.
  if (file.fd() < 0 || fstat(file.fd(), &info) != 0) {
    *why = std::strerror(errno);
    return nullptr;
  }
  if (!S_ISREG(info.st_mode)) {
    *why = "not a regular file";
    return nullptr;
  }
  const auto fileSize = static_cast<std::uint64_t>(info.st_size);
  std::uint8_t head[kBmpHeadBytes];
  // A file shorter than the buffer is read whole; ReadBmpLayout then checks each part against that
  // size.
  const std::size_t headSize = static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, sizeof head));
  BmpLayout layout;
  if (!file.ReadAt(0, head, headSize)) {
    *why = "unreadable";
    return nullptr;
  }
  if (const char* refused = ReadBmpLayout(head, headSize, fileSize, &layout)) {
    *why = refused;
    return nullptr;
  }

  try {
    // Every pixel is written below: no need to clear them first.
    std::unique_ptr<Bitmap> bitmap(new Bitmap(layout.width, layout.height, PixelMemory::Start::Unwritten));
    const BmpRowConverter converter(layout);
    const int rowsPerChunk = static_cast<int>(kChunkBytes / layout.rowBytes);
    std::unique_ptr<std::uint8_t[]> chunk(new std::uint8_t[kChunkBytes]);
    for (int done = 0; done < layout.height;) {
      // The last chunk may hold fewer rows.
      const int rows = std::min(rowsPerChunk, layout.height - done);
      // Rows follow each other from pixelOffset in the order the file stores them, so one read
      // fills a chunk.
      if (!file.ReadAt(layout.pixelOffset + std::uint64_t{layout.rowBytes} * done, chunk.get(),
                       layout.rowBytes * rows)) {
        *why = "the file ends before its last row";
        return nullptr;
      }
      for (int i = 0; i < rows; ++i) {
        const int fileRow = done + i;
        // Bottom-up files store the picture's last row first: with height 3, file row 0 goes to y
        // = 2.
        const int y = layout.topDown ? fileRow : layout.height - 1 - fileRow;
        converter.Convert(chunk.get() + layout.rowBytes * i, bitmap->RowToWrite(y));
      }
      done += rows;
    }
    // Ownership passes to the caller.
    return bitmap.release();
  } catch (const std::bad_alloc&) {
    *why = "out of memory";
    return nullptr;
  }
}
