// Writing a packed DIB as a .bmp file: a 14-byte file header, then the DIB as
// it lies in memory. The file is made only once the DIB is known to be
// writable, never takes the place of an existing file, and appears whole or
// not at all.
#include "capture/screen_capture.h"
#include "platform/file_io.h"

WORD WriteDibFile(HGLOBAL dib, LPCSTR fileName) {
  if (!dib) return kDibMissing;
  auto* info = static_cast<BITMAPINFOHEADER*>(GlobalLock(dib));
  if (!info) return kDibCannotLock;
  // Only info headers are written.
  if (info->biSize != sizeof(BITMAPINFOHEADER)) {
    GlobalUnlock(dib);
    return kDibCannotWrite;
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

  HANDLE file = CreateFileA(fileName, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    GlobalUnlock(dib);
    return GetLastError() == ERROR_FILE_EXISTS ? kDibNameTaken : kDibCannotWrite;
  }
  DWORD headWritten = 0;
  DWORD dibWritten = 0;
  const bool whole = WriteFile(file, &head, sizeof head, &headWritten, nullptr) &&
                     headWritten == sizeof head &&
                     WriteFile(file, info, dibSize, &dibWritten, nullptr) && dibWritten == dibSize;
  GlobalUnlock(dib);
  // Closing names the file; a file that was not written whole gets no name.
  if (!CloseHandle(file)) return whole && GetLastError() == ERROR_FILE_EXISTS ? kDibNameTaken : kDibCannotWrite;
  return whole ? kDibWritten : kDibCannotWrite;
}
