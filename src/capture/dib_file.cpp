// Writing a packed DIB as a .bmp file: a 14-byte file header, then the DIB as
// it lies in memory. A file is either written whole or removed again.
#include "capture/screen_capture.h"
#include "platform/file_io.h"

namespace {
constexpr WORD kWritten = 0;
constexpr WORD kCannotLock = 3;
constexpr WORD kCannotWrite = 4;
constexpr WORD kNoDib = 20;
}  // namespace

WORD WriteDibFile(HGLOBAL dib, LPCSTR fileName) {
  if (!dib) return kNoDib;
  HANDLE file = CreateFileA(fileName, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return kCannotWrite;

  auto* info = static_cast<BITMAPINFOHEADER*>(GlobalLock(dib));
  if (!info) {
    CloseHandle(file);
    DeleteFileA(fileName);
    return kCannotLock;
  }
  // Only info headers are written; anything else leaves no file behind.
  if (info->biSize != sizeof(BITMAPINFOHEADER)) {
    GlobalUnlock(dib);
    CloseHandle(file);
    DeleteFileA(fileName);
    return kCannotWrite;
  }

  const WORD paletteBytes = DibPaletteBytes(info);
  DWORD dibSize = info->biSize + paletteBytes;
  if (info->biCompression == BI_RLE8 || info->biCompression == BI_RLE4) {
    dibSize += info->biSizeImage;
  } else {
    info->biSizeImage = DibImageBytes(*info);
    dibSize += info->biSizeImage;
  }

  BITMAPFILEHEADER head{};
  head.bfType = 0x4D42;  // "BM"
  head.bfSize = dibSize + sizeof head;
  head.bfOffBits = sizeof head + info->biSize + paletteBytes;

  DWORD headWritten = 0;
  DWORD dibWritten = 0;
  const bool whole = WriteFile(file, &head, sizeof head, &headWritten, nullptr) &&
                     headWritten == sizeof head;
  const bool dibWhole = WriteFile(file, info, dibSize, &dibWritten, nullptr) && dibWritten == dibSize;

  GlobalUnlock(dib);
  CloseHandle(file);
  if (!whole || !dibWhole) {
    DeleteFileA(fileName);
    return kCannotWrite;
  }
  return kWritten;
}
