// File handles over POSIX descriptors. Open handles are kept in a table, so a
// stale or foreign handle is refused instead of followed.
#include "platform/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <set>

#include "platform/host.h"
#include "platform/path_map.h"

namespace {

struct OpenFile {
  int fd;
};

std::set<OpenFile*>& Files() {
  static std::set<OpenFile*> files;
  return files;
}

OpenFile* Known(HANDLE file) {
  auto* f = static_cast<OpenFile*>(file);
  return Files().count(f) ? f : nullptr;
}

}  // namespace

HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD, void*, DWORD disposition, DWORD, HANDLE) {
  if (!host().Call("CreateFileA") || !name || access != GENERIC_WRITE || disposition != CREATE_ALWAYS) {
    return INVALID_HANDLE_VALUE;
  }
  const int fd = open(MapPath(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return INVALID_HANDLE_VALUE;
  auto* file = new OpenFile{fd};
  Files().insert(file);
  return file;
}

BOOL WriteFile(HANDLE file, const void* buffer, DWORD bytes, DWORD* written, void*) {
  if (written) *written = 0;
  OpenFile* f = Known(file);
  if (!host().Call("WriteFile", file) || !f || (!buffer && bytes > 0)) return FALSE;
  const auto* from = static_cast<const char*>(buffer);
  DWORD done = 0;
  while (done < bytes) {
    const ssize_t n = write(f->fd, from + done, bytes - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<DWORD>(n);
  }
  if (written) *written = done;
  return done == bytes ? TRUE : FALSE;
}

BOOL CloseHandle(HANDLE file) {
  OpenFile* f = Known(file);
  if (!host().Call("CloseHandle", file) || !f) return FALSE;
  Files().erase(f);
  const bool closed = close(f->fd) == 0;
  delete f;
  return closed ? TRUE : FALSE;
}

BOOL DeleteFileA(LPCSTR name) {
  if (!host().Call("DeleteFileA") || !name) return FALSE;
  return unlink(MapPath(name).c_str()) == 0 ? TRUE : FALSE;
}
