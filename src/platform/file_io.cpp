// File handles over POSIX descriptors. Open handles are kept in a table, so a
// stale or foreign handle is refused instead of followed. The bytes go to a
// temporary file beside the target, so a crash or kill while writing leaves
// nothing under the target's name; closing renames the file into place, never
// over an existing file unless the caller asked to replace it.
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "platform/host.h"
#include "platform/path_map.h"

namespace {

struct OpenFile {
  int fd;
  std::string temporary;  // where the bytes go
  std::string target;     // the name the file gets when it is closed whole
  bool replace;           // CREATE_ALWAYS
  bool broken = false;    // a write failed: the file is dropped when closed
};

std::set<OpenFile*>& Files() {
  static std::set<OpenFile*> files;
  return files;
}

OpenFile* Known(HANDLE file) {
  auto* f = static_cast<OpenFile*>(file);
  return Files().count(f) ? f : nullptr;
}

// A failure the host injected stands for a refusing file system.
void HostRefused() { SetLastErrorFromHost(EIO); }

bool Taken(const std::string& path) {
  struct stat entry;
  return lstat(path.c_str(), &entry) == 0;
}

// The capture folder is made on the first file written into it. The working
// directory is never made: a game run in a folder that has gone writes nothing.
bool MakeCaptureFolder() {
  const std::string& folder = FoldersInUse().captures;
  if (folder.empty()) return true;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) SetLastErrorFromHost(error.value());
  return !error;
}

// A new hidden file beside `target` ("Shots/.old.bmp.<pid>-<n>"), opened for
// writing with the permissions any new file gets; -1 on failure.
int CreateTemporary(const std::string& target, std::string* temporary) {
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  static unsigned serial = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    *temporary = folder + "." + base + "." + std::to_string(getpid()) + "-" + std::to_string(serial++);
    const int fd = open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Gives `from` the name `to` unless `to` exists; errno EEXIST when it does.
// renameat2 decides atomically; a file system without it gets a hard link,
// which never replaces either; one without hard links gets a look first, then
// a plain rename.
bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
  if (link(from.c_str(), to.c_str()) == 0) {
    unlink(from.c_str());
    return true;
  }
  if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP && errno != EMLINK) return false;
  if (Taken(to)) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
}

// Closes the descriptor and names the file; the temporary file is gone
// whatever comes of it.
bool Finish(OpenFile* f, bool keep) {
  const bool closed = close(f->fd) == 0;
  if (keep && !closed) SetLastErrorFromHost(errno);
  bool named = false;
  if (keep && closed) {
    named = f->replace ? std::rename(f->temporary.c_str(), f->target.c_str()) == 0
                       : RenameNoReplace(f->temporary, f->target);
    if (!named) SetLastErrorFromHost(errno);
  }
  if (!named) unlink(f->temporary.c_str());
  return named;
}

}  // namespace

HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD, void*, DWORD disposition, DWORD, HANDLE) {
  if (!host().Call("CreateFileA")) {
    HostRefused();
    return INVALID_HANDLE_VALUE;
  }
  if (!name || access != GENERIC_WRITE || (disposition != CREATE_NEW && disposition != CREATE_ALWAYS)) {
    SetLastErrorFromHost(EINVAL);
    return INVALID_HANDLE_VALUE;
  }
  const std::string target = MapWritePath(name);
  // Told early, so that no bytes are written for a name that is taken; closing
  // checks again.
  if (disposition == CREATE_NEW && Taken(target)) {
    SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
  }
  if (!MakeCaptureFolder()) return INVALID_HANDLE_VALUE;
  std::string temporary;
  const int fd = CreateTemporary(target, &temporary);
  if (fd < 0) {
    SetLastErrorFromHost(errno);
    return INVALID_HANDLE_VALUE;
  }
  auto* file = new OpenFile{fd, temporary, target, disposition == CREATE_ALWAYS};
  Files().insert(file);
  return file;
}

BOOL WriteFile(HANDLE file, const void* buffer, DWORD bytes, DWORD* written, void*) {
  if (written) *written = 0;
  OpenFile* f = Known(file);
  if (!host().Call("WriteFile", file)) {
    HostRefused();
    if (f) f->broken = true;
    return FALSE;
  }
  if (!f || (!buffer && bytes > 0)) {
    SetLastErrorFromHost(f ? EINVAL : EBADF);
    return FALSE;
  }
  const auto* from = static_cast<const char*>(buffer);
  DWORD done = 0;
  while (done < bytes) {
    const ssize_t n = write(f->fd, from + done, bytes - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      SetLastErrorFromHost(n < 0 ? errno : ENOSPC);
      f->broken = true;
      break;
    }
    done += static_cast<DWORD>(n);
  }
  if (written) *written = done;
  return done == bytes ? TRUE : FALSE;
}

BOOL CloseHandle(HANDLE file) {
  OpenFile* f = Known(file);
  const bool allowed = host().Call("CloseHandle", file);
  if (!f) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!allowed) HostRefused();
  Files().erase(f);
  const bool named = Finish(f, allowed && !f->broken);
  delete f;
  return named ? TRUE : FALSE;
}

BOOL DeleteFileA(LPCSTR name) {
  if (!host().Call("DeleteFileA") || !name) return FALSE;
  return unlink(MapWritePath(name).c_str()) == 0 ? TRUE : FALSE;
}
